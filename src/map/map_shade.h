#pragma once

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <vector>

namespace orbisco::map {

// The night's shade over the map band as the screen shows it, with no display: at the screen's
// density, the opacity of the black laid over each pixel of the picture, a byte a pixel (a fourth
// of the memory of a picture in colour, some 600 KB fewer at the window's size). Kept from one
// shown instant to the next and remade only where the twilight moved; what changed is said in
// the widget's own pixels.
class MapShade
{
public:
    // The shade for the sun at `instant` over `band` (the map band in the widget, in logical
    // pixels) at `ratio` device pixels a logical one. Returns what has to be painted anew, in
    // the widget: the whole band where the shade is new (the first, or at another size or
    // density) or taken away (an invalid instant), the blocks where the twilight moved, nothing
    // for the same instant again.
    std::vector<QRect> showAt(const QDateTime &instant, const QRect &band, qreal ratio);

    bool isEmpty() const { return m_size.isEmpty(); }
    // The shade's size in device pixels, its pixels row after row, stride() bytes apart (a
    // multiple of four, as a picture's rows are), and the device pixels a logical one.
    QSize size() const { return m_size; }
    const quint8 *pixels() const { return m_pixels.data(); }
    qsizetype stride() const { return m_stride; }
    qreal ratio() const { return m_ratio; }

private:
    std::vector<quint8> m_pixels;
    QSize m_size;
    qsizetype m_stride = 0;
    qreal m_ratio = 1;
    QRect m_band;
    QDateTime m_instant;
};

} // namespace orbisco::map
