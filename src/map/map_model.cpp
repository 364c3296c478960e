/*
 * Turns the widget's geometry, the shown time, the local-time readout and the shown country into
 * hit tests and lists of rectangles to repaint. The readout's and the country's changed signals
 * re-place the dots and the country's rings. setGeometry also re-places them when the inside
 * moves, and re-shades on any change. Presses and keys become twips and go to the form's Picture1
 * as a MouseDown, and the form's columnAt and entry counts tell which column lies where. Each
 * change emits old and new areas together, so the widget erases what moved.
 */
#include "map/map_model.h"

#include "app/form1.h"
#include "controls/event_codes.h"
#include "controls/window_layout.h"
#include "map/column_info.h"
#include "map/zone_geometry.h"

#include <QLineF>

#include <cmath>
#include <cstddef>
#include <vector>

namespace orbisco::map {

namespace {

QRect grown(const QRectF &rect, double reach)
{
    // toAlignedRect takes the smallest whole-pixel rectangle holding the grown one, so fractional
    // edges round outward.
    return rect.adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

qint64 area(const QRect &rect)
{
    return qint64(rect.width()) * rect.height();
}

// Rectangles that overlap or lie close together taken as one where that adds no more than a few
// pixels to paint: a country's islands (the United States has some eighty rings) are a handful of
// areas to repaint rather than one each, which costs the window more to gather than to paint.
void coalesce(std::vector<QRect> &rects)
{
    constexpr qint64 kSpare = 256; // a block 16 pixels square
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const QRect both = rects[i].united(rects[j]);
                // Overlap counts twice in the sum, which favours merging overlapping pairs. Two
                // 10×10 squares 5 pixels apart unite to 25×10 = 250, which is within 100 + 100 +
                // 256, so they merge.
                if (area(both) > area(rects[i]) + area(rects[j]) + kSpare)
                    continue;
                rects[i] = both;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                // With ++j, the scan restarts just after i, so the grown rectangle is tested
                // against every remaining one. The outer loop repeats whole passes until nothing
                // merges, since an earlier rectangle may now meet it.
                j = i; // what the larger one meets now
            }
        }
    }
}

} // namespace

MapModel::MapModel(Form1 &form, const followers::LocalTimeReadout &readout,
                   const followers::CountryOnMap &country, Names names, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_readout(readout)
    , m_country(country)
    , m_names(std::move(names))
{
    // The model follows both sources itself: each change re-places the dots or the country and
    // emits the areas to repaint.
    connect(&readout, &followers::LocalTimeReadout::changed, this, &MapModel::placeDots);
    connect(&country, &followers::CountryOnMap::changed, this, &MapModel::placeCountry);
}

void MapModel::setGeometry(const QRect &inside, qreal ratio)
{
    if (inside == m_inside && ratio == m_ratio)
        return;
    // Dots and rings stand at widget positions, so only a move of the inside re-places them; a
    // change of ratio alone only re-renders the shade, which showAt is given the ratio for.
    const bool moved = inside != m_inside;
    m_inside = inside;
    m_ratio = ratio;
    if (moved) {
        placeDots();
        placeCountry();
    }
    reshade();
}

void MapModel::showTime(const ShownTime &time)
{
    m_time = time;
    reshade();
}

void MapModel::reshade()
{
    // Nothing of the sun before the clock hands its first time, after the first paint.
    if (!m_time.instant.isValid())
        return;
    const std::vector<QRect> repaint = m_shade.showAt(m_time.instant, bandRect(), m_ratio);
    if (!repaint.empty())
        emit shadeChanged(repaint);
}

QRectF MapModel::pictureRect() const
{
    return QRectF(m_inside.topLeft(), QSizeF(geo::kPictureWidth, geo::kPictureHeight));
}

QRect MapModel::bandRect() const
{
    // Whole pixels, so that the shade is drawn unscaled, pixel on pixel.
    const QRectF picture = pictureRect();
    // Top and bottom are rounded separately and the height is taken between them, so the band's
    // edges land on whole pixels wherever its top falls.
    const int top = qRound(picture.top() + picture.height() * geo::kBandTop);
    const int bottom = qRound(picture.top() + picture.height() * geo::kBandBottom);
    return QRect(qRound(picture.left()), top, qRound(picture.width()), bottom - top);
}

QPointF MapModel::toWidget(geo::PicturePoint point) const
{
    const QRectF picture = pictureRect();
    // A picture point is a fraction of the picture's width and height; toPicture below inverts
    // this.
    return {picture.left() + point.x * picture.width(), picture.top() + point.y * picture.height()};
}

geo::PicturePoint MapModel::toPicture(QPointF position) const
{
    const QRectF picture = pictureRect();
    return {(position.x() - picture.left()) / picture.width(),
            (position.y() - picture.top()) / picture.height()};
}

std::optional<qint16> MapModel::zoneAt(QPointF position) const
{
    // Only the horizontal position decides the column, handed to the form in twips as a press
    // would be.
    return m_form.columnAt(pressAt(position).x);
}

QRect MapModel::columnRect(qint16 zone) const
{
    const PixelSpan span
        = columnPixels(zone, m_inside.width(), [this](float x) { return m_form.columnAt(x); });
    // first and last are both inclusive, hence the +1; the result is clipped to the map's inside.
    return QRect(m_inside.left() + span.first, m_inside.top(), span.last - span.first + 1,
                 m_inside.height())
        .intersected(m_inside);
}

int MapModel::entryCount(qint16 zone) const
{
    return m_form.zoneEntryCount(zone);
}

QString MapModel::columnDescription(qint16 zone) const
{
    return map::columnDescription(zone, entryCount(zone));
}

MapModel::Press MapModel::pressAt(QPointF position) const
{
    // Measured from the inside's top-left corner, which is also the picture's, so hover, tool tips
    // and presses agree on the column.
    return {float(ui::toTwips(position.x() - m_inside.left())),
            float(ui::toTwips(position.y() - m_inside.top()))};
}

void MapModel::press(QPointF position, int button, int shift)
{
    const Press at = pressAt(position);
    m_form.Picture1.raiseMouseDown(button, shift, at.x, at.y);
}

void MapModel::hover(std::optional<QPointF> position)
{
    const std::optional<qint16> zone = position ? zoneAt(*position) : std::nullopt;
    // Past this check the zones differ, so at least one of old and new is set, and the repaint
    // list is never empty.
    if (zone == m_hoverZone)
        return;
    std::vector<QRect> repaint;
    if (m_hoverZone)
        repaint.push_back(columnRect(*m_hoverZone));
    m_hoverZone = zone;
    if (m_hoverZone)
        repaint.push_back(columnRect(*m_hoverZone));
    emit highlightChanged(repaint);
}

void MapModel::moveFocus(qint16 zone)
{
    if (zone != m_focusZone) {
        const QRect was = columnRect(m_focusZone);
        m_focusZone = zone;
        emit highlightChanged({was, columnRect(m_focusZone)});
    }
    // Emitted even when the zone is unchanged, so taking the focus again still gives the screen
    // reader the column's description.
    emit focusDescriptionChanged(columnDescription(m_focusZone));
}

void MapModel::takeFocus()
{
    // Without a marked column, the focus starts at zone 0, UTC±0.
    moveFocus(m_form.markedZone().value_or(0));
}

bool MapModel::key(int qtKey)
{
    if (const std::optional<qint16> zone = zoneAfterKey(m_focusZone, qtKey)) {
        moveFocus(*zone);
        return true;
    }
    if (qtKey != Qt::Key_Space && qtKey != Qt::Key_Return && qtKey != Qt::Key_Enter)
        return false;
    // In the column's middle, half way down: exactly a left-button press there.
    if (const std::optional<float> middle = m_form.columnMiddle(m_focusZone))
        m_form.Picture1.raiseMouseDown(ui::kLeftButton, 0, *middle, m_form.Picture1.Height() / 2);
    // The key counts as handled even when the form gives the column no middle and nothing is
    // pressed.
    return true;
}

QRect MapModel::hereRingArea(QPointF here)
{
    // The ring with a pixel to spare on every side, from whole pixels, so that it is drawn once
    // where it stands, to the fraction of a pixel, and copied.
    const int side = int(std::ceil(2 * kHereRadius)) + 3;
    // With kHereRadius 3.75, the side is ceil(7.5) + 3 = 11. For x = 100.5 the square starts at
    // floor(96.75) - 1 = 95 and covers pixels 95 to 105, a pixel beyond the ring on each side.
    return QRect(int(std::floor(here.x() - kHereRadius)) - 1,
                 int(std::floor(here.y() - kHereRadius)) - 1, side, side);
}

QRect MapModel::markArea(QPointF centre, double radius)
{
    return grown(QRectF(centre, QSizeF()), radius).adjusted(-1, -1, 1, 1);
}

QRect MapModel::reachOf(QPointF point) const
{
    return grown(QRectF(point, QSizeF()), kDotReach);
}

void MapModel::placeDots()
{
    // Old positions are queued before the new ones replace them, so the widget erases where the
    // dots and the mark were.
    std::vector<QRect> repaint;
    for (const std::optional<QPointF> &dot : m_dots) {
        if (dot)
            repaint.push_back(reachOf(*dot));
    }
    if (m_here)
        repaint.push_back(hereRingArea(*m_here));
    m_dots.clear();
    const localtime::Readout &readout = m_readout.readout();
    const std::optional<geo::PicturePoint> here
        = readout.herePlace ? geo::picturePoint(*readout.herePlace) : std::nullopt;
    m_here = here ? std::optional(toWidget(*here)) : std::nullopt;
    if (m_here)
        repaint.push_back(hereRingArea(*m_here));
    for (const localtime::Readout::Spot &spot : readout.spots) {
        // A place off the map keeps its slot, empty, so that dots and spots stay in step.
        const std::optional<geo::PicturePoint> at = geo::picturePoint(spot.place);
        m_dots.push_back(at ? std::optional(toWidget(*at)) : std::nullopt);
        if (m_dots.back())
            repaint.push_back(reachOf(*m_dots.back()));
    }
    emit dotsChanged(repaint);
}

const localtime::Readout::Spot *MapModel::spotAt(QPointF position) const
{
    const std::vector<localtime::Readout::Spot> &spots = m_readout.spots();
    const localtime::Readout::Spot *nearest = nullptr;
    // Starting at the reach admits only dots within kDotReach; because of <=, the later of two
    // equally near dots wins.
    double nearestDistance = kDotReach;
    // Both sizes bound the loop, since m_dots changes only when placeDots rebuilds it.
    for (size_t i = 0; i < m_dots.size() && i < spots.size(); ++i) {
        if (!m_dots[i])
            continue;
        const double distance = QLineF(*m_dots[i], position).length();
        if (distance <= nearestDistance) {
            nearest = &spots[i];
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool MapModel::isAtHere(QPointF position) const
{
    return m_here && QLineF(*m_here, position).length() <= kDotReach;
}

void MapModel::placeCountry()
{
    // What was drawn last is painted anew, and what is drawn now: ring by ring, so that the sea
    // between them (Alaska, Hawaii and the states between) is left as it is.
    std::vector<QRect> repaint = m_cover;
    m_rings.clear();
    m_cover.clear();
    const QRect band = bandRect();
    // Covers are clipped to the band, and a rectangle wholly off it is dropped, so nothing outside
    // the band is repainted for the country.
    const auto cover = [&](const QRect &rect) {
        const QRect onBand = rect.intersected(band);
        if (!onBand.isEmpty())
            m_cover.push_back(onBand);
    };
    const followers::CountryShape &shape = m_country.shape();
    for (const std::vector<geo::PicturePoint> &ring : shape.rings) {
        std::vector<QPointF> points;
        points.reserve(ring.size());
        double left = qInf(), right = -qInf(), top = qInf(), bottom = -qInf();
        for (const geo::PicturePoint &point : ring) {
            const QPointF at = toWidget(point);
            left = std::min(left, at.x());
            right = std::max(right, at.x());
            top = std::min(top, at.y());
            bottom = std::max(bottom, at.y());
            points.push_back(at);
        }
        if (points.empty())
            continue;
        cover(grown(QRectF(QPointF(left, top), QPointF(right, bottom)), kOutlineReach));
        m_rings.push_back(std::move(points));
    }
    m_marker = shape.marker ? std::optional(toWidget(*shape.marker)) : std::nullopt;
    if (m_marker)
        cover(grown(QRectF(*m_marker, QSizeF()), kMarkerRadius + kOutlineReach));
    coalesce(m_cover);
    // Uniting with an empty rectangle yields the other, so m_bounds stays empty when there is no
    // cover.
    m_bounds = QRect();
    for (const QRect &rect : m_cover)
        m_bounds |= rect;
    repaint.insert(repaint.end(), m_cover.begin(), m_cover.end());
    emit countryChanged(repaint);
}

QString MapModel::countryNameAt(QPointF position) const
{
    QString code;
    // The marker's ring is checked before the outlines, so a position inside it names the shown
    // small country even over the sea.
    if (m_marker && QLineF(*m_marker, position).length() <= kMarkerRadius) {
        code = m_country.shape().markedCode;
    } else if (bandRect().contains(position.toPoint())) {
        const geo::GeoPoint place = geo::geoPoint(toPicture(position));
        if (const geo::CountryOutline *country = m_country.outlines().at(place))
            code = country->code;
    }
    if (code.isEmpty())
        return {};
    const QString name = m_names ? m_names(code) : QString();
    // Without a names function, or with an empty name, the bare code is shown.
    return name.isEmpty() ? code : QStringLiteral("%1 (%2)").arg(name, code);
}

std::optional<MapModel::ToolTip> MapModel::toolTipAt(QPointF position) const
{
    const std::optional<qint16> zone = zoneAt(position);
    if (!zone)
        return std::nullopt;
    // The column line's area is the whole column, so the tip stays while the pointer moves along
    // it.
    ToolTip tip{columnToolTip(*zone, m_time.instant, entryCount(*zone)), columnRect(*zone)};
    // Before the column's line, the country there, and before that a dot's zone.
    const QString country = countryNameAt(position);
    if (!country.isEmpty()) {
        tip.text.prepend(country + u'\n');
        // Once the tip names something under the pointer, its area shrinks to the pointer's reach,
        // so moving away updates it.
        tip.area = reachOf(position);
    }
    if (isAtHere(position)) {
        tip.text.prepend(m_readout.readout().hereLine + u'\n');
        tip.area = reachOf(position);
    }
    // Each line is prepended, so the final order is dot, here, country, column: the reverse of
    // these checks.
    if (const localtime::Readout::Spot *spot = spotAt(position)) {
        tip.text.prepend(spot->line + u'\n');
        tip.area = reachOf(position);
    }
    return tip;
}

} // namespace orbisco::map
