#include "window/map_widget.h"

#include "map/map_model.h"
#include "viewmodel/window_model.h"
#include "window/input_codes.h"
#include "window/look.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>
#include <QWheelEvent>

namespace orbisco::ui {

namespace {

// The shown country: the picture half way to white, and an outline that stands out on every
// colour of the picture and of the night, white on a dark halo.
constexpr int kLitOpacity = 128;
const QColor kOutline(Qt::white);
const QColor kOutlineHalo(0x20, 0x20, 0x20);

} // namespace

MapWidget::MapWidget(viewmodel::WindowModel &model, QWidget *parent)
    : QLabel(parent)
    , m_model(model)
    , m_map(model.map())
{
    for (const auto changed : {&map::MapModel::dotsChanged, &map::MapModel::shadeChanged,
                               &map::MapModel::highlightChanged})
        connect(&m_map, changed, this, &MapWidget::repaint);
    connect(&m_map, &map::MapModel::countryChanged, this, &MapWidget::drawCountry);
    // Qt announces the changed description to screen readers.
    connect(&m_map, &map::MapModel::focusDescriptionChanged, this,
            &QWidget::setAccessibleDescription);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleDescription(m_map.columnDescription(m_map.focusZone()));
}

void MapWidget::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    m_map.setGeometry(contentsRect(), devicePixelRatioF());
}

void MapWidget::repaint(const std::vector<QRect> &areas)
{
    // A region takes on rectangles given in its own order at no cost, and asks for one repaint.
    QRegion region;
    for (const QRect &area : areas)
        region += area;
    update(region);
}

void MapWidget::drawCountry(const std::vector<QRect> &repaintAreas)
{
    QPainterPath area;
    area.setFillRule(Qt::OddEvenFill); // holes stay unlit
    for (const std::vector<QPointF> &ring : m_map.countryRings()) {
        QPolygonF polygon(ring.begin(), ring.end());
        polygon.append(polygon.front());
        area.addPolygon(polygon);
    }
    // Drawn once for each country, into pictures at the screen's density that each paint only
    // lays over the map: the area lit, and its outline with the ring.
    const QRect &around = m_map.countryBounds();
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(around.size()) * ratio).toSize();
    const auto layer = [&](QImage &buffer, const auto &draw) {
        if (around.isEmpty())
            return QImage();
        QImage image = reused(buffer, size, ratio);
        QPainter painter(&image);
        painter.translate(-around.topLeft());
        draw(painter);
        return image;
    };
    m_litLayer = layer(m_litBuffer, [&area](QPainter &painter) {
        painter.fillPath(area, QColor(255, 255, 255, kLitOpacity));
    });
    const QImage line = layer(m_lineBuffer, [&](QPainter &painter) { drawOutline(painter, area); });
    m_outlineLayer
        = line.isNull() ? QImage() : withHalo(line, reused(m_outlineBuffer, size, ratio));
    repaint(repaintAreas);
}

QImage MapWidget::reused(QImage &buffer, QSize size, qreal ratio)
{
    // A country's layers are drawn anew at each change into the same memory: fresh megabytes
    // cost the system more to hand over (at twice the density) than the drawing itself.
    if (buffer.width() < size.width() || buffer.height() < size.height())
        buffer = QImage(size.expandedTo(buffer.size()), QImage::Format_ARGB32_Premultiplied);
    QImage image(buffer.bits(), size.width(), size.height(), buffer.bytesPerLine(),
                 buffer.format());
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void MapWidget::drawOutline(QPainter &painter, const QPainterPath &area) const
{
    // One device pixel wide at any density: a cosmetic pen one device pixel wide, which Qt draws
    // as lines rather than stroking a shape.
    QPen pen(kOutline, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(area);
    if (const std::optional<QPointF> &marker = m_map.countryMarker()) {
        constexpr double kRing = map::MapModel::kMarkerRadius;
        painter.drawEllipse(*marker, kRing, kRing);
    }
}

QImage MapWidget::withHalo(const QImage &line, QImage haloed)
{
    // A dark halo a device pixel wider than the line on every side: the line laid a device pixel
    // up, down, left and right and darkened. Stroking the line four times so shifted gives the
    // same but for a pixel here and there where the rounding of a shifted segment differs, at
    // the cost of four strokes of the largest outlines rather than four copies of a picture.
    // In device pixels, so that each copy is one of whole pixels.
    const QImage source(line.constBits(), line.width(), line.height(), line.bytesPerLine(),
                        line.format());
    const qreal ratio = haloed.devicePixelRatio();
    haloed.setDevicePixelRatio(1);
    {
        QPainter painter(&haloed);
        for (const QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            painter.drawImage(shift, source);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(haloed.rect(), kOutlineHalo);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(QPoint(), source);
    }
    haloed.setDevicePixelRatio(ratio);
    return haloed;
}

void MapWidget::drawHereRing(QPointF here)
{
    // Drawn once where it stands, to the fraction of a pixel, and copied at each paint: stroked
    // anew, its two circles cost more than the rest of a pointer's move.
    const qreal ratio = devicePixelRatioF();
    if (!m_hereRing.isNull() && here == m_hereRingCentre && ratio == m_hereRing.devicePixelRatio())
        return;
    constexpr double kRadius = map::MapModel::kHereRadius;
    m_hereRingCentre = here;
    const QRect area = map::MapModel::hereRingArea(here);
    m_hereRing = QPixmap(area.size() * ratio);
    m_hereRing.setDevicePixelRatio(ratio);
    m_hereRing.fill(Qt::transparent);
    QPainter painter(&m_hereRing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    // A ring, dark outside and light inside, that the country's white dots are not.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kOutlineHalo, kRadius * 0.4));
    painter.drawEllipse(here, kRadius * 0.8, kRadius * 0.8);
    painter.setPen(QPen(kOutline, kRadius * 0.4));
    painter.drawEllipse(here, kRadius * 0.4, kRadius * 0.4);
}

bool MapWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (const std::optional<map::MapModel::ToolTip> tip = m_map.toolTipAt(help->pos()))
            QToolTip::showText(help->globalPos(), tip->text, this, tip->area);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void MapWidget::mousePressEvent(QMouseEvent *event)
{
    m_map.press(event->position(), buttonCode(event->button()), shiftState(event->modifiers()));
    event->accept();
}

void MapWidget::mouseMoveEvent(QMouseEvent *event)
{
    m_map.hover(event->position());
    QLabel::mouseMoveEvent(event);
}

void MapWidget::leaveEvent(QEvent *event)
{
    m_map.hover(std::nullopt);
    QLabel::leaveEvent(event);
}

void MapWidget::wheelEvent(QWheelEvent *event)
{
    m_model.wheel(event->angleDelta(), event->modifiers() & Qt::ShiftModifier);
    event->accept();
}

void MapWidget::keyPressEvent(QKeyEvent *event)
{
    if (!m_model.mapKey(event->key(), event->modifiers() & Qt::ShiftModifier))
        QLabel::keyPressEvent(event);
}

void MapWidget::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    m_map.takeFocus();
    update();
}

void MapWidget::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

void MapWidget::paintEvent(QPaintEvent *event)
{
    // On a screen of another density, the shade is made anew for it.
    m_map.setGeometry(contentsRect(), devicePixelRatioF());
    QPainter painter(this);
    drawFrame(&painter);
    // The picture a rectangle of what is painted at a time: where the clip is one rectangle Qt
    // copies the picture's rows, where it is several it blends span after span (and hands long
    // runs of spans to other threads).
    const QPoint pictureAt = contentsRect().topLeft();
    for (const QRect &rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawPixmap(pictureAt, pixmap());
    }
    painter.setClipRect(contentsRect());
    const QPoint countryAt = m_map.countryBounds().topLeft();
    if (!m_litLayer.isNull())
        painter.drawImage(countryAt, m_litLayer);
    if (const map::MapShade &shade = m_map.shade(); !shade.isEmpty()) {
        QImage image(shade.pixels(), shade.size().width(), shade.size().height(), shade.stride(),
                     QImage::Format_Alpha8);
        image.setDevicePixelRatio(shade.ratio());
        painter.drawImage(m_map.bandRect().topLeft(), image);
    }
    if (!m_outlineLayer.isNull())
        painter.drawImage(countryAt, m_outlineLayer);
    if (const std::optional<qint16> &hover = m_map.hoverZone()) {
        QColor light = palette().color(QPalette::Base);
        light.setAlpha(70);
        painter.fillRect(m_map.columnRect(*hover), light);
    }
    if (hasFocus()) {
        QColor highlight = palette().color(QPalette::Highlight);
        highlight.setAlpha(90);
        painter.fillRect(m_map.columnRect(m_map.focusZone()), highlight);
    }
    // Marks are stroked shapes, costly even where the clip leaves nothing of them: only those
    // that meet what is painted.
    const QRect painted = event->rect();
    if (const std::optional<QPointF> &here = m_map.hereMark();
        here && painted.intersects(map::MapModel::hereRingArea(*here))) {
        drawHereRing(*here);
        painter.drawPixmap(map::MapModel::hereRingArea(*here).topLeft(), m_hereRing);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    painter.setBrush(Qt::white);
    constexpr double kDot = map::MapModel::kDotRadius;
    for (const std::optional<QPointF> &dot : m_map.dots()) {
        if (dot && painted.intersects(map::MapModel::markArea(*dot, kDot)))
            painter.drawEllipse(*dot, kDot, kDot);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (hasFocus())
        drawFocusFrame(this, painter, contentsRect());
}

} // namespace orbisco::ui
