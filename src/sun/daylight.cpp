#include "sun/daylight.h"

#include "geo/degrees.h"
#include "geo/projection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace orbisco::sun {

namespace {

// The opacity by the sine of the sun's altitude, in even steps of the sine from astronomical night
// (step 0) to the horizon (the last step): the band asks for it per pixel, so it looks the
// altitude up rather than computing it. Below the first step it is night, above the last day.
struct TwilightTable
{
    static constexpr int kSteps = 4096;
    double night = std::sin(kNightAltitude * geo::kDegree);
    double day = std::sin(kHorizonAltitude * geo::kDegree);
    std::array<uchar, kSteps + 1> opacity{};

    TwilightTable()
    {
        for (int i = 0; i <= kSteps; ++i) {
            const double sine = night + (day - night) * i / kSteps;
            opacity[size_t(i)]
                = uchar(i == kSteps ? 0 : shadeOpacity(std::asin(sine) / geo::kDegree));
        }
    }
};

} // namespace

int shadeOpacity(double sunAltitude)
{
    if (!(sunAltitude < kHorizonAltitude))
        return 0;
    const double depth = (kHorizonAltitude - sunAltitude) / (kHorizonAltitude - kNightAltitude);
    return int(std::lround(kNightOpacity * std::min(depth, 1.0)));
}

namespace {

// Calls fill(begin, end) for the pixel columns of a row `width` wide whose centres lie between
// `from` and `to` (in columns, from <= to), the row being a circle: what runs off one end comes
// in at the other.
template <typename Fill>
void forColumnsBetween(double from, double to, int width, Fill &&fill)
{
    if (to - from >= width - 1) {
        fill(0, width);
        return;
    }
    auto first = qint64(std::ceil(from));
    const auto last = qint64(std::floor(to));
    if (last < first)
        return;
    // Into [0, width): the wrapped part first.
    const qint64 turns = first >= 0 ? first / width : (first - width + 1) / width;
    first -= turns * width;
    const qint64 end = last - turns * width + 1;
    if (end <= width) {
        fill(int(first), int(end));
    } else {
        fill(int(first), width);
        fill(0, int(end - width));
    }
}

} // namespace

namespace {

using Pixel = quint8;

void fillPixels(Pixel *from, Pixel *to, Pixel value)
{
    if (to > from)
        std::memset(from, value, size_t(to - from));
}

// The band's rows for one sun: each row's pixels from its latitude. A row at a time, into any
// memory: the band itself, or a row's worth to compare with what the band holds.
class RowShader
{
public:
    RowShader(const SunPosition &sun, int width, int height)
        : m_width(width)
        , m_height(height)
        , m_columnCosines(size_t(width), 0.0)
        , m_columnsPerDegree(width / 360.0)
    {
        // sin(altitude) = sin φ sin δ + cos φ cos δ cos(λ - λsun): per row a term and a factor,
        // per column a cosine; the table's step is linear in the sine, so in the cosine too.
        for (int x = 0; x < width; ++x) {
            const double longitude = geo::longitudeAt((x + 0.5) / width);
            m_columnCosines[size_t(x)]
                = std::cos((longitude - sun.subsolar.longitude) * geo::kDegree);
        }
        // The column under the sun.
        m_noon = (sun.subsolar.longitude - geo::kWestEdge) * m_columnsPerDegree - 0.5;
        if (!std::isfinite(m_noon))
            m_noon = 0;
        m_sinDeclination = std::sin(sun.declination * geo::kDegree);
        m_cosDeclination = std::cos(sun.declination * geo::kDegree);
    }

    void shade(int y, Pixel *row) const
    {
        static const TwilightTable kTable;
        constexpr int kSteps = TwilightTable::kSteps;
        const double stepsPerSine = kSteps / (kTable.day - kTable.night);
        const auto opacityAt = [](double step) {
            // Not a number, as much as anything below the table, is night.
            const double at = step > 0 ? std::min(step, double(kSteps)) : 0.0;
            return Pixel(kTable.opacity[size_t(at)]);
        };
        const double latitude = geo::latitudeAtBand((y + 0.5) / m_height) * geo::kDegree;
        const double offset = (std::sin(latitude) * m_sinDeclination - kTable.night) * stepsPerSine;
        const double slope = std::cos(latitude) * m_cosDeclination * stepsPerSine;
        const auto compute = [&](int begin, int end) {
            for (int x = begin; x < end; ++x)
                row[x] = opacityAt(offset + slope * m_columnCosines[size_t(x)]);
        };
        if (!(slope > 1e-9)) { // at a pole, or not a number: the same all round
            compute(0, m_width);
            return;
        }
        // Night where the step is below the table, day above it; between the two, how far the
        // twilight reaches from noon's column on either side. A column of margin on each edge,
        // where the pixels themselves decide.
        const auto reach = [&](double step) {
            return std::acos(std::clamp((step - offset) / slope, -1.0, 1.0)) / geo::kDegree
                * m_columnsPerDegree;
        };
        const double twilight = reach(0) + 1;
        const double day = reach(kSteps) - 1;
        fillPixels(row, row + m_width, opacityAt(-1));
        if (day <= 0) {
            forColumnsBetween(m_noon - twilight, m_noon + twilight, m_width, compute);
            return;
        }
        forColumnsBetween(m_noon - twilight, m_noon - day, m_width, compute);
        forColumnsBetween(m_noon + day, m_noon + twilight, m_width, compute);
        forColumnsBetween(m_noon - day, m_noon + day, m_width,
                          [row](int begin, int end) { fillPixels(row + begin, row + end, 0); });
    }

private:
    int m_width;
    int m_height;
    std::vector<double> m_columnCosines;
    double m_columnsPerDegree;
    double m_noon = 0;
    double m_sinDeclination = 0;
    double m_cosDeclination = 1;
};

bool fits(std::span<const quint8> pixels, int width, int height, qsizetype stride)
{
    return width > 0 && height > 0 && stride >= width
        && qsizetype(pixels.size()) >= stride * height;
}

} // namespace

void shadeBand(const SunPosition &sun, std::span<quint8> pixels, int width, int height,
               qsizetype stride)
{
    if (!fits(pixels, width, height, stride))
        return;
    const RowShader shader(sun, width, height);
    for (int y = 0; y < height; ++y)
        shader.shade(y, pixels.data() + y * stride);
}

std::vector<QRect> reshadeBand(const SunPosition &sun, std::span<quint8> pixels, int width,
                               int height, qsizetype stride)
{
    std::vector<QRect> areas;
    if (!fits(pixels, width, height, stride))
        return areas;
    // Each row shaded beside the band and compared with it block by block: only what changed is
    // written, and the band is read once rather than written whole and then compared.
    const RowShader shader(sun, width, height);
    std::vector<Pixel> row(static_cast<size_t>(width));
    const int blocks = (width + kChangeBlock - 1) / kChangeBlock;
    std::vector<bool> changed(size_t(blocks), false);
    for (int top = 0; top < height; top += kChangeBlock) {
        const int bottom = std::min(height, top + kChangeBlock);
        std::fill(changed.begin(), changed.end(), false);
        for (int y = top; y < bottom; ++y) {
            shader.shade(y, row.data());
            Pixel *band = pixels.data() + y * stride;
            for (int block = 0; block < blocks; ++block) {
                const int left = block * kChangeBlock;
                const size_t bytes = size_t(std::min(kChangeBlock, width - left)) * sizeof(Pixel);
                if (std::memcmp(band + left, row.data() + left, bytes) != 0) {
                    std::memcpy(band + left, row.data() + left, bytes);
                    changed[size_t(block)] = true;
                }
            }
        }
        for (int block = 0; block < blocks;) {
            if (!changed[size_t(block)]) {
                ++block;
                continue;
            }
            const int first = block;
            while (block < blocks && changed[size_t(block)])
                ++block;
            const int left = first * kChangeBlock;
            const int right = std::min(width, block * kChangeBlock);
            areas.emplace_back(left, top, right - left, bottom - top);
        }
    }
    return areas;
}

} // namespace orbisco::sun
