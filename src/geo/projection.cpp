/*
 * Converts between places and picture fractions through Miller's projection. y is scaled so that
 * the map band's top is the north edge and its bottom the south edge. x is the longitude's way
 * east of the west edge, over 360.
 */
#include "geo/projection.h"

#include "geo/degrees.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbisco::geo {

namespace {

// Miller's ordinate of a latitude, in units of the Earth's radius.
double millerY(double latitude)
{
    // Miller's formula, 1.25 ln tan(π/4 + 0.4φ): 0 at the equator, and it grows without bound
    // towards the poles.
    return 1.25 * std::log(std::tan(std::numbers::pi / 4.0 + 0.4 * latitude * kDegree));
}

double millerLatitude(double y)
{
    // The inverse of millerY: it divides by 1.25, takes the arctangent of the exponential and
    // undoes the 0.4 scale.
    return (std::atan(std::exp(y / 1.25)) - std::numbers::pi / 4.0) / 0.4 / kDegree;
}

const double kNorthY = millerY(kNorthEdge);
const double kSouthY = millerY(kSouthEdge);

} // namespace

std::optional<PicturePoint> picturePoint(GeoPoint place)
{
    if (!std::isfinite(place.latitude) || !std::isfinite(place.longitude)
        || place.latitude > kNorthEdge || place.latitude < kSouthEdge)
        return std::nullopt;
    const double east = turned(place.longitude - kWestEdge);
    // band is 0 at the north edge and 1 at the south edge. At 84° N it is 0, so y is 14/358.
    const double band = (kNorthY - millerY(place.latitude)) / (kNorthY - kSouthY);
    return PicturePoint{east / 360.0, kBandTop + band * (kBandBottom - kBandTop)};
}

PicturePoint unwrappedPicturePoint(GeoPoint place)
{
    // Miller's ordinate is finite up to the poles, just short of them.
    constexpr double kNearestPole = 89.999;
    // Latitudes are clamped to within 89.999°, where the tangent stays finite; nearer the poles
    // they are not refused.
    const double latitude = std::clamp(place.latitude, -kNearestPole, kNearestPole);
    const double band = (kNorthY - millerY(latitude)) / (kNorthY - kSouthY);
    return {(place.longitude - kWestEdge) / 360.0, kBandTop + band * (kBandBottom - kBandTop)};
}

double longitudeAt(double x)
{
    // x of 0.5 gives -172.5 + 180 = 7.5°; x of 1.25 wraps to 90 and gives -82.5°.
    return kWestEdge + turned(x * 360.0);
}

double latitudeAtBand(double bandFraction)
{
    const double band = std::clamp(bandFraction, 0.0, 1.0);
    return millerLatitude(kNorthY - band * (kNorthY - kSouthY));
}

GeoPoint geoPoint(PicturePoint point)
{
    return {latitudeAtBand((point.y - kBandTop) / (kBandBottom - kBandTop)), longitudeAt(point.x)};
}

} // namespace orbisco::geo
