/*
 * Holds the countries' outlines as a stream of 16-bit numbers. The constructor checks every number
 * and splits the stream into one entry per country. Each entry is read into rings, boxes, picture
 * points, area and centre only on first request, and cached in m_read. Lookups by code, by record
 * code and by place all go through outline(), so any of them may fill the cache. A place is
 * matched by ray crossing on each ring, at its longitude wrapped onto the map and one turn either
 * side; where several countries hold it, the smallest area wins.
 */
#include "geo/country_outlines.h"

#include "data/builtin_data.h"
#include "data/country_codes.h"
#include "geo/degrees.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace orbisco::geo {

namespace {

// The stream's numbers are hundredths of a degree: 4512 reads as 45.12°, and the constructor's
// bound of 90 * 100 = 9000 keeps latitudes within ±90°.
constexpr double kHundredths = 100.0;

// The ring's area and the sum of its points weighted by area, in pixels of the picture at its own
// size; the area is signed by the ring's direction.
struct Moments
{
    double area = 0;
    double x = 0;
    double y = 0;
};

Moments momentsOf(const OutlineRing &ring)
{
    Moments moments;
    const std::vector<PicturePoint> &points = ring.onPicture;
    // The shoelace sum over each edge from point j to point i, with j starting at the last point
    // so the closing edge counts. For the pixel square (0,0), (1,0), (1,1), (0,1), the crosses are
    // 0, 0, 1, 1: area 1, x moment 0.5 and y moment 0.5, so the centre is (0.5, 0.5).
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const double x0 = points[j].x * kPictureWidth;
        const double y0 = points[j].y * kPictureHeight;
        const double x1 = points[i].x * kPictureWidth;
        const double y1 = points[i].y * kPictureHeight;
        const double cross = x0 * y1 - x1 * y0;
        moments.area += cross / 2;
        moments.x += (x0 + x1) * cross / 6;
        moments.y += (y0 + y1) * cross / 6;
    }
    return moments;
}

GeoBox boxOf(const std::vector<GeoPoint> &points)
{
    // Starts from an inverted box, so the first point sets every side; an empty list leaves it
    // inverted, and then it contains no place.
    GeoBox box{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
               std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (const GeoPoint &point : points) {
        box.south = std::min(box.south, point.latitude);
        box.north = std::max(box.north, point.latitude);
        box.west = std::min(box.west, point.longitude);
        box.east = std::max(box.east, point.longitude);
    }
    return box;
}

// Ray crossing in latitude and longitude: how many edges a ray due east of the place crosses.
bool ringContains(const OutlineRing &ring, GeoPoint place)
{
    // A place outside the ring's box cannot be inside it, so most rings are passed over without
    // walking their edges.
    if (!ring.box.contains(place))
        return false;
    bool inside = false;
    const std::vector<GeoPoint> &points = ring.points;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const GeoPoint &a = points[i];
        const GeoPoint &b = points[j];
        // An edge counts only when its ends lie on opposite sides of the place's latitude. The
        // strict > puts each end on exactly one side, and it also keeps the division below from
        // being by zero.
        if ((a.latitude > place.latitude) == (b.latitude > place.latitude))
            continue;
        // The edge's longitude at the place's latitude; each crossing east of the place flips
        // inside, so an odd number of crossings means inside.
        const double crossing = a.longitude
            + (place.latitude - a.latitude) * (b.longitude - a.longitude)
                / (b.latitude - a.latitude);
        if (place.longitude < crossing)
            inside = !inside;
    }
    return inside;
}

// The country's area and centre, from its rings.
void measure(CountryOutline &country)
{
    Moments total;
    for (const OutlineRing &ring : country.rings) {
        Moments moments = momentsOf(ring);
        // Outer rings add, holes take away, whichever way round each is drawn.
        const double sign = (moments.area < 0) != ring.hole ? -1.0 : 1.0;
        total.area += sign * moments.area;
        total.x += sign * moments.x;
        total.y += sign * moments.y;
    }
    // A total that comes out negative is stored as zero; with no positive area the centre falls
    // back to the middle of the box.
    country.area = std::max(total.area, 0.0);
    if (total.area > 0) {
        country.centre
            = {total.x / total.area / kPictureWidth, total.y / total.area / kPictureHeight};
    } else {
        const GeoBox &box = country.box;
        country.centre
            = unwrappedPicturePoint({(box.south + box.north) / 2, (box.west + box.east) / 2});
    }
    // Keeps only the fraction of x: a centre at 1.02, past the right edge, moves to 0.02.
    country.centre.x -= std::floor(country.centre.x); // on the map, whatever its rings run past
}

} // namespace

bool CountryOutline::contains(GeoPoint place) const
{
    if (!std::isfinite(place.latitude) || !std::isfinite(place.longitude))
        return false;
    // Round the world from the map's left edge, and once more a turn east and west, for the
    // rings that run past the edges.
    const double east = turned(place.longitude - kWestEdge);
    for (const double longitude :
         {kWestEdge + east, kWestEdge + east + 360, kWestEdge + east - 360}) {
        const GeoPoint at{place.latitude, longitude};
        if (!box.contains(at))
            continue;
        bool inside = false;
        // XOR over the rings: a place inside an outer ring and inside a hole within it flips twice
        // and counts as outside.
        for (const OutlineRing &ring : rings)
            inside ^= ringContains(ring, at);
        if (inside)
            return true;
    }
    return false;
}

CountryOutlines::CountryOutlines(std::span<const qint16> stream)
{
    // Each country's extent, every number checked but nothing read into rings yet.
    size_t at = 0;
    // take hands out the next count numbers and moves at past them, or gives an empty span when
    // fewer remain. The subtraction cannot wrap, since at never passes the stream's size.
    const auto take = [&](size_t count) {
        const bool enough = stream.size() - at >= count;
        return enough ? stream.subspan(std::exchange(at, at + count), count)
                      : std::span<const qint16>();
    };
    while (at < stream.size()) {
        const std::span<const qint16> head = take(3);
        // A short head, or a ring count of zero or less, ends the stream here.
        if (head.empty() || head[2] <= 0)
            break;
        const QChar letters[] = {QChar(char16_t(head[0])), QChar(char16_t(head[1]))};
        if (!isCapitalCode(QStringView(letters, 2), 2))
            break;
        // The entry's span starts after the code and ring count, which is where outline() begins
        // reading.
        const size_t first = at;
        bool whole = true;
        for (int r = 0; r < head[2] && whole; ++r) {
            const std::span<const qint16> ring = take(2);
            // A point count below three, or too few numbers left for the points, gives an empty
            // span, which makes the country unreadable.
            const std::span<const qint16> numbers = ring.empty() || ring[1] < 3
                ? std::span<const qint16>()
                : take(size_t(ring[1]) * 2);
            whole = !numbers.empty() && (ring[0] == 0 || ring[0] == 1);
            // Only latitudes, at the even positions, are bounded; longitudes are left unchecked.
            for (size_t i = 0; whole && i < numbers.size(); i += 2)
                whole = std::abs(int(numbers[i])) <= 90 * int(kHundredths);
        }
        // A broken country ends the stream, and the entries before it stay.
        if (!whole)
            break;
        m_entries.push_back({QString(letters, 2), stream.subspan(first, at - first), head[2]});
    }
    // One empty cache slot per entry, filled by outline(). m_read is never resized after this, so
    // the addresses that outline() hands out stay valid.
    m_read.resize(m_entries.size());
}

const CountryOutline &CountryOutlines::outline(size_t index) const
{
    // outline() is const but m_read is mutable. The first call reads the country and later calls
    // return the same object.
    std::optional<CountryOutline> &read = m_read[index];
    if (read)
        return *read;
    const Entry &entry = m_entries[index];
    CountryOutline country;
    country.code = entry.code;
    std::span<const qint16> numbers = entry.rings;
    std::vector<GeoPoint> all;
    for (int r = 0; r < entry.ringCount; ++r) {
        OutlineRing ring;
        // numbers walks the entry's span ring by ring: a flag, a count, then count latitude and
        // longitude pairs. The constructor has already checked that they all fit.
        ring.hole = numbers[0] == 1;
        const auto count = size_t(numbers[1]);
        for (size_t i = 0; i < count; ++i) {
            ring.points.push_back(
                {numbers[2 + 2 * i] / kHundredths, numbers[3 + 2 * i] / kHundredths});
        }
        numbers = numbers.subspan(2 + 2 * count);
        ring.box = boxOf(ring.points);
        ring.onPicture = pictureRing(ring.points);
        // Every point of every ring is gathered for the country's box.
        all.insert(all.end(), ring.points.begin(), ring.points.end());
        country.rings.push_back(std::move(ring));
    }
    country.box = boxOf(all);
    // The box must be set before measure, which uses it for the centre when the area is not
    // positive.
    measure(country);
    return read.emplace(std::move(country));
}

const CountryOutlines &CountryOutlines::builtIn()
{
    // A function-local static, built from the built-in stream on the first call.
    static const CountryOutlines outlines(kCountryOutlines);
    return outlines;
}

const CountryOutline *CountryOutlines::find(QStringView code) const
{
    // A linear search by exact code; if a code repeats, the first entry wins.
    const auto found = std::ranges::find(m_entries, code, &Entry::code);
    return found == m_entries.end() ? nullptr : &outline(size_t(found - m_entries.begin()));
}

std::vector<const CountryOutline *> CountryOutlines::all() const
{
    std::vector<const CountryOutline *> countries;
    for (size_t i = 0; i < m_entries.size(); ++i)
        countries.push_back(&outline(i));
    return countries;
}

std::vector<const CountryOutline *> CountryOutlines::of(QStringView recordCode) const
{
    std::vector<const CountryOutline *> outlines;
    for (const QStringView code : currentCodes(recordCode)) {
        if (const CountryOutline *outline = find(code))
            outlines.push_back(outline);
    }
    return outlines;
}

const CountryOutline *CountryOutlines::at(GeoPoint place) const
{
    // Written as !(abs <= 90) so that a NaN latitude, which compares false, is refused too.
    if (!(std::abs(place.latitude) <= 90.0) || !std::isfinite(place.longitude))
        return nullptr;
    const CountryOutline *smallest = nullptr;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CountryOutline &country = outline(i);
        // Every country is read on the way, so the first call reads them all. The area test comes
        // first, so a country no smaller than the best so far skips contains; a tie keeps the
        // earlier country.
        if ((!smallest || country.area < smallest->area) && country.contains(place))
            smallest = &country;
    }
    return smallest;
}

std::vector<PicturePoint> pictureRing(const std::vector<GeoPoint> &points)
{
    std::vector<PicturePoint> onPicture;
    onPicture.reserve(points.size());
    for (const GeoPoint &point : points)
        onPicture.push_back(unwrappedPicturePoint(point));
    return onPicture;
}

} // namespace orbisco::geo
