#pragma once

#include <cmath>
#include <numbers>

namespace orbisco::geo {

// One degree in radians. (Not for headers that moc reads: Qt 6.4's moc cannot parse <numbers>.)
inline constexpr double kDegree = std::numbers::pi / 180.0;

// An angle in degrees taken round the circle into [0°, 360°): a longitude's or an hour angle's
// way east of where it is counted from.
inline double turned(double degrees)
{
    const double within = std::fmod(degrees, 360.0);
    return within < 0 ? within + 360.0 : within;
}

} // namespace orbisco::geo
