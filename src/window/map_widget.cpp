#include "window/map_widget.h"

#include "app/form1.h"
#include "controls/event_codes.h"
#include "map/map_model.h"
#include "sun/daylight.h"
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

#include <cmath>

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
    // Nothing of the sun or the zones before the clock starts, after the first paint.
    connect(&model.clock(), &localtime::MinuteClock::ticked, this, &MapWidget::shadeFor);
    connect(&m_map, &map::MapModel::dotsChanged, this, &MapWidget::updateAreas);
    connect(&m_map, &map::MapModel::countryChanged, this, &MapWidget::outlineCountry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleDescription(m_map.columnDescription(m_focusZone));
}

QRectF MapWidget::pictureRect() const
{
    return m_map.pictureRect();
}

QRect MapWidget::bandRect() const
{
    return m_map.bandRect();
}

const std::vector<std::optional<QPointF>> &MapWidget::dots() const
{
    return m_map.dots();
}

const std::optional<QPointF> &MapWidget::countryMarker() const
{
    return m_map.countryMarker();
}

void MapWidget::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    m_map.setInside(contentsRect());
}

void MapWidget::shadeFor(const ShownTime &time)
{
    const QRect band = bandRect();
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(band.size()) * ratio).toSize();
    if (size.isEmpty() || !time.instant.isValid()) {
        m_shade = QImage();
        update(band);
        return;
    }
    // Black of the shade's opacity, in the format the screen blends fastest; into the last
    // shade's pixels where it has the size, since fresh megabytes cost the system more to hand
    // over at every tick than the shade costs to compute.
    const sun::SunPosition sun = sun::sunAt(time.instant.toMSecsSinceEpoch());
    const bool fresh
        = m_shade.size() != size || m_shade.format() != QImage::Format_ARGB32_Premultiplied;
    if (fresh)
        m_shade = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_shade.setDevicePixelRatio(ratio);
    const std::span<quint32> pixels(reinterpret_cast<quint32 *>(m_shade.bits()),
                                    size_t(m_shade.sizeInBytes()) / sizeof(quint32));
    const qsizetype stride = m_shade.bytesPerLine() / qsizetype(sizeof(quint32));
    if (fresh) {
        sun::shadeBand(sun, pixels, size.width(), size.height(), stride);
        update(band);
        return;
    }
    // Only where the twilight moved: a few blocks along the two edges of the night, in the order
    // a region takes them on at its end.
    QRegion region;
    for (const QRect &area : sun::reshadeBand(sun, pixels, size.width(), size.height(), stride)) {
        region += QRectF(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio)
                      .toAlignedRect()
                      .translated(band.topLeft());
    }
    update(region);
}

void MapWidget::updateAreas(const std::vector<QRect> &areas)
{
    for (const QRect &area : areas)
        update(area);
}

void MapWidget::outlineCountry(const std::vector<QRect> &repaintAreas)
{
    m_countryArea = QPainterPath();
    m_countryArea.setFillRule(Qt::OddEvenFill); // holes stay unlit
    for (const std::vector<QPointF> &ring : m_map.countryRings()) {
        QPolygonF polygon(ring.begin(), ring.end());
        polygon.append(polygon.front());
        m_countryArea.addPolygon(polygon);
    }
    m_countryBounds = QRect();
    for (const QRect &rect : m_map.countryCover())
        m_countryBounds |= rect;

    // Drawn once for each country, into pictures at the screen's density that each paint only
    // lays over the map: the area lit, and its outline with the ring.
    const QRect &around = m_countryBounds;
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
    m_litLayer = layer(m_litBuffer, [this](QPainter &painter) {
        painter.fillPath(m_countryArea, QColor(255, 255, 255, kLitOpacity));
    });
    const QImage line = layer(m_lineBuffer, [this](QPainter &painter) { drawOutline(painter); });
    m_outlineLayer
        = line.isNull() ? QImage() : withHalo(line, reused(m_outlineBuffer, size, ratio));
    updateAreas(repaintAreas);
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

void MapWidget::drawOutline(QPainter &painter) const
{
    // One device pixel wide at any density: a cosmetic pen one device pixel wide, which Qt draws
    // as lines rather than stroking a shape.
    QPen pen(kOutline, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(m_countryArea);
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

void MapWidget::updateHereRing(QPointF here)
{
    // Drawn once where it stands, to the fraction of a pixel, and copied at each paint: stroked
    // anew, its two circles cost more than the rest of a pointer's move.
    const qreal ratio = devicePixelRatioF();
    if (!m_hereRing.isNull() && here == m_hereRingCentre && ratio == m_hereRing.devicePixelRatio())
        return;
    constexpr double kRadius = map::MapModel::kHereRadius;
    m_hereRingCentre = here;
    m_hereRingAt
        = QPoint(int(std::floor(here.x() - kRadius)) - 1, int(std::floor(here.y() - kRadius)) - 1);
    const int side = int(std::ceil(2 * kRadius)) + 3;
    m_hereRing = QPixmap(QSize(side, side) * ratio);
    m_hereRing.setDevicePixelRatio(ratio);
    m_hereRing.fill(Qt::transparent);
    QPainter painter(&m_hereRing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-m_hereRingAt);
    // A ring, dark outside and light inside, that the country's white dots are not.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kOutlineHalo, kRadius * 0.4));
    painter.drawEllipse(here, kRadius * 0.8, kRadius * 0.8);
    painter.setPen(QPen(kOutline, kRadius * 0.4));
    painter.drawEllipse(here, kRadius * 0.4, kRadius * 0.4);
}

void MapWidget::setHoverZone(std::optional<qint16> zone)
{
    if (zone == m_hoverZone)
        return;
    if (m_hoverZone)
        update(m_map.columnRect(*m_hoverZone));
    m_hoverZone = zone;
    if (m_hoverZone)
        update(m_map.columnRect(*m_hoverZone));
}

void MapWidget::setFocusZone(qint16 zone)
{
    if (zone != m_focusZone) {
        update(m_map.columnRect(m_focusZone));
        m_focusZone = zone;
        update(m_map.columnRect(m_focusZone));
    }
    // Qt announces the changed description to screen readers.
    setAccessibleDescription(m_map.columnDescription(zone));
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
    // Where the hover reads it, so the highlighted column is the pressed one.
    const map::MapModel::Press press = m_map.pressAt(event->position());
    m_model.form().Picture1.raiseMouseDown(buttonCode(event->button()),
                                           shiftState(event->modifiers()), press.x, press.y);
    event->accept();
}

void MapWidget::mouseMoveEvent(QMouseEvent *event)
{
    setHoverZone(m_map.zoneAt(event->position()));
    QLabel::mouseMoveEvent(event);
}

void MapWidget::leaveEvent(QEvent *event)
{
    setHoverZone(std::nullopt);
    QLabel::leaveEvent(event);
}

void MapWidget::wheelEvent(QWheelEvent *event)
{
    // Some platforms turn the wheel with Shift into a sideways one.
    const QPoint delta = event->angleDelta();
    m_model.wheel(delta.y() != 0 ? delta.y() : delta.x(), event->modifiers() & Qt::ShiftModifier);
    event->accept();
}

void MapWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_model.timeKey(event->key(), event->modifiers() & Qt::ShiftModifier))
        return;
    const map::MapModel::KeyAction action = m_map.keyAction(m_focusZone, event->key());
    if (action.focus)
        setFocusZone(*action.focus);
    if (action.press) // exactly a left-button press there
        m_model.form().Picture1.raiseMouseDown(kLeftButton, 0, action.press->x, action.press->y);
    if (!action.taken)
        QLabel::keyPressEvent(event);
}

void MapWidget::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    setFocusZone(m_map.firstFocusZone());
    update();
}

void MapWidget::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

void MapWidget::paintEvent(QPaintEvent *event)
{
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
    const QPoint countryAt = m_countryBounds.topLeft();
    if (!m_litLayer.isNull())
        painter.drawImage(countryAt, m_litLayer);
    if (!m_shade.isNull())
        painter.drawImage(bandRect(), m_shade);
    if (!m_outlineLayer.isNull())
        painter.drawImage(countryAt, m_outlineLayer);
    if (m_hoverZone) {
        QColor light = palette().color(QPalette::Base);
        light.setAlpha(70);
        painter.fillRect(m_map.columnRect(*m_hoverZone), light);
    }
    if (hasFocus()) {
        QColor highlight = palette().color(QPalette::Highlight);
        highlight.setAlpha(90);
        painter.fillRect(m_map.columnRect(m_focusZone), highlight);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Marks are stroked shapes, costly even where the clip leaves nothing of them: only those
    // that meet what is painted.
    const QRect painted = event->rect();
    const auto meets = [&painted](QPointF centre, double radius) {
        return painted.intersects(
            QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))
                .toAlignedRect()
                .adjusted(-1, -1, 1, 1));
    };
    if (const std::optional<QPointF> &here = m_map.hereMark();
        here && meets(*here, map::MapModel::kHereRadius)) {
        updateHereRing(*here);
        painter.drawPixmap(m_hereRingAt, m_hereRing);
    }
    if (!dots().empty()) {
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
        painter.setBrush(Qt::white);
        constexpr double kDot = map::MapModel::kDotRadius;
        for (const std::optional<QPointF> &dot : dots()) {
            if (dot && meets(*dot, kDot))
                painter.drawEllipse(*dot, kDot, kDot);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (hasFocus())
        drawFocusFrame(this, painter, contentsRect());
}

} // namespace orbisco::ui
