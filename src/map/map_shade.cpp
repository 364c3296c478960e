#include "map/map_shade.h"

#include "sun/daylight.h"

#include <QRectF>
#include <QSizeF>

namespace orbisco::map {

std::vector<QRect> MapShade::showAt(const QDateTime &instant, const QRect &band, qreal ratio)
{
    const QSize size = (QSizeF(band.size()) * ratio).toSize();
    if (size.isEmpty() || !instant.isValid()) {
        const bool shown = !isEmpty();
        m_size = QSize();
        m_instant = QDateTime();
        return shown ? std::vector<QRect>{band} : std::vector<QRect>{};
    }
    const bool fresh = size != m_size || band != m_band || ratio != m_ratio;
    if (!fresh && instant == m_instant)
        return {};
    m_instant = instant;
    m_band = band;
    m_ratio = ratio;
    // Into the last shade's memory where it has the size: fresh megabytes cost the system more to
    // hand over at every tick than the shade costs to compute.
    const sun::SunPosition sun = sun::sunAt(instant.toMSecsSinceEpoch());
    if (fresh) {
        m_size = size;
        m_stride = (qsizetype(size.width()) + 3) / 4 * 4;
        m_pixels.resize(size_t(m_stride) * size_t(size.height()));
        sun::shadeBand(sun, m_pixels, size.width(), size.height(), m_stride);
        return {band};
    }
    // Only where the twilight moved: a few blocks along the two edges of the night, in device
    // pixels, each taken to the logical pixels that hold it.
    std::vector<QRect> areas;
    for (const QRect &area :
         sun::reshadeBand(sun, m_pixels, size.width(), size.height(), m_stride)) {
        areas.push_back(QRectF(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio)
                            .toAlignedRect()
                            .translated(band.topLeft()));
    }
    return areas;
}

} // namespace orbisco::map
