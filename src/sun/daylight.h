#pragma once

#include "sun/sun.h"

#include <QRect>
#include <QtGlobal>

#include <span>
#include <vector>

namespace orbisco::sun {

// How dark the map is drawn where the sun is down: the opacity (0 to 255) of black laid over the
// picture. None where the sun's centre is above the horizon altitude; at night, more than 18°
// below the horizon, enough to leave at most half the picture's brightness; in the twilight
// between, darker the deeper the sun.
inline constexpr int kNightOpacity = 140;
int shadeOpacity(double sunAltitude);

// The shade of the whole map band for the sun at one instant: `width` by `height` pixels, row
// after row, each row `stride` pixels from the one before. Every pixel takes the place at its
// centre. A pixel is the opacity of the black laid over the picture there: a picture of alpha
// alone, a quarter of the memory of one in colour.
void shadeBand(const SunPosition &sun, std::span<quint8> pixels, int width, int height,
               qsizetype stride);

// Makes pixels that hold a shade of the band (of the same size) the shade for sun, and says where
// they changed: rectangles of whole blocks (kChangeBlock pixels square, clipped to the band)
// holding every pixel that changed, strip by strip from the top and left to right within a
// strip, one for each run of changed blocks. A minute moves the twilight by a few pixels: only
// there does the map need painting anew.
inline constexpr int kChangeBlock = 16;
std::vector<QRect> reshadeBand(const SunPosition &sun, std::span<quint8> pixels, int width,
                               int height, qsizetype stride);

} // namespace orbisco::sun
