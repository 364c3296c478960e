/*
 * Turns the shown country's outlines into rings in picture fractions, adding copies shifted by one
 * map width for rings that cross the left or right edge. When the outlines' total area falls below
 * kSmallArea, it places a marker at the area-weighted centre.
 */
#include "followers/country_on_map.h"

#include <algorithm>

namespace orbisco::followers {

CountryOnMap::CountryOnMap(const geo::CountryOutlines &(*source)(), QObject *parent)
    : Follower(parent)
    , m_outlines(source)
{}

CountryShape CountryOnMap::resultFor(const ShownCountry &country, const ShownTime & /*time*/)
{
    CountryShape shape;
    shape.code = country.code;
    const std::vector<const geo::CountryOutline *> outlines = m_outlines().of(shape.code);
    double area = 0;
    geo::PicturePoint centre;
    for (const geo::CountryOutline *outline : outlines) {
        for (const geo::OutlineRing &ring : outline->rings) {
            std::vector<geo::PicturePoint> points = ring.onPicture;
            // west and east are the points of least and greatest x; an x outside 0 to 1 means the
            // ring runs off an edge.
            const auto [west, east] = std::ranges::minmax(points, {}, &geo::PicturePoint::x);
            for (const double turn : {-1.0, 1.0}) {
                // A ring past the right edge gets a copy shifted left by one width, and a ring
                // past the left edge gets one shifted right; a ring past both edges gets both
                // copies.
                if ((turn < 0 && east.x > 1.0) || (turn > 0 && west.x < 0.0)) {
                    std::vector<geo::PicturePoint> copy = points;
                    for (geo::PicturePoint &point : copy)
                        point.x += turn;
                    shape.rings.push_back(std::move(copy));
                }
            }
            shape.rings.push_back(std::move(points));
        }
        // The centre is weighted by area: outlines of area 3 and 1 centred at x 0.2 and 0.6 give x
        // = (0.6 + 0.6) / 4 = 0.3.
        centre.x += outline->centre.x * outline->area;
        centre.y += outline->centre.y * outline->area;
        area += outline->area;
    }
    // When the total area is zero, there is nothing to weight by, so the marker falls back to the
    // first outline's centre.
    if (!outlines.empty() && area < kSmallArea) {
        shape.markedCode = outlines.front()->code;
        shape.marker = area > 0 ? geo::PicturePoint{centre.x / area, centre.y / area}
                                : outlines.front()->centre;
    }
    return shape;
}

} // namespace orbisco::followers
