#pragma once

#include "base/shown.h"
#include "followers/country_on_map.h"
#include "followers/local_time_readout.h"
#include "geo/projection.h"
#include "map/map_shade.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace orbisco {
class Form1;
}

namespace orbisco::map {

// The world map as the window shows it, with no display: where the picture stands in the widget,
// what every position and key on it means, and what is drawn over it. The widget hands it where
// the map's inside (the picture, inside the frame) lies, in logical pixels, and the screen's
// density, and forwards presses, keys and the pointer to it. It answers which column a position
// is in and which pixels a column covers, which column the pointer and the keyboard highlight,
// what a press there reports to the form, where the shown country's dots, area and ring and the
// mark of "here" lie, the night's shade, which dot and which country are under the pointer, and
// what the tool tip says; and, at every change, which areas of the widget to paint anew. The
// widget only paints what it is told.
class MapModel : public QObject
{
    Q_OBJECT

public:
    using Names = std::function<QString(QStringView code)>;

    // The dots: about 5 pixels across, taken by the pointer within 4 pixels; the ring around a
    // small country; how far the outline's halo reaches beyond the area.
    static constexpr double kDotRadius = 2.5;
    static constexpr double kDotReach = 4.0;
    static constexpr double kMarkerRadius = 8.0;
    static constexpr double kOutlineReach = 2.0;
    // The mark of where "here" is: a ring about 7 pixels across.
    static constexpr double kHereRadius = 3.75;

    // form: where presses go, and what tells the columns; readout: the shown country's zones and
    // their lines; country: where the shown country lies, and the outlines that tell which
    // country lies where; names: a country's name by its code.
    MapModel(Form1 &form, const followers::LocalTimeReadout &readout,
             const followers::CountryOnMap &country, Names names, QObject *parent = nullptr);

    // Where the map's inside lies in the widget, and the screen's device pixels a logical one;
    // the picture fills the inside from its top-left corner.
    void setGeometry(const QRect &inside, qreal ratio);
    const QRect &inside() const { return m_inside; }
    // The picture's rectangle in the widget, and the map band's within it in whole pixels.
    QRectF pictureRect() const;
    QRect bandRect() const;
    // A place of the picture in the widget, and back.
    QPointF toWidget(geo::PicturePoint point) const;
    geo::PicturePoint toPicture(QPointF position) const;

    // The shown time, which the columns' times and the shade follow.
    void showTime(const ShownTime &time);
    // The night's shade over the band at the shown time; empty before the first time.
    const MapShade &shade() const { return m_shade; }

    // The column a press at this widget position takes, and the widget pixels whose presses
    // zone's column takes.
    std::optional<qint16> zoneAt(QPointF position) const;
    QRect columnRect(qint16 zone) const;
    // How many entries a press on zone's column lists.
    int entryCount(qint16 zone) const;
    // What a screen reader hears of a focus column: "UTC+5, 8 Länder".
    QString columnDescription(qint16 zone) const;

    // A press of a mouse button at a widget position, as the map's MouseDown reports it to the
    // form: in twips from the map's inside top-left corner, as the hover reads the position.
    void press(QPointF position, int button, int shift);

    // The column under the pointer, highlighted; none with the pointer off the map.
    void hover(std::optional<QPointF> position);
    const std::optional<qint16> &hoverZone() const { return m_hoverZone; }
    // The keyboard's focus column: taking the focus starts it at the column the arrow marks, else
    // UTC±0. Left, Right, Home and End move it (map/column_info.h); Space, Return and Enter press
    // its middle, half way down, as a left button does. True for a key that is the map's.
    qint16 focusZone() const { return m_focusZone; }
    void takeFocus();
    bool key(int qtKey);

    // Where the dots of the shown country's zones stand, one per zone with a place (the spots of
    // the local time, in order); empty for a place off the map.
    const std::vector<std::optional<QPointF>> &dots() const { return m_dots; }
    // The spot of the dot nearest a position, within the pointer's reach; null for none.
    const localtime::Readout::Spot *spotAt(QPointF position) const;
    // Where the viewer's own zone lies: none before the clock starts, or where the zone has no
    // place in zone.tab. Whether a position is within the pointer's reach of it. The square its
    // ring is drawn in, whole pixels round the place.
    const std::optional<QPointF> &hereMark() const { return m_here; }
    bool isAtHere(QPointF position) const;
    static QRect hereRingArea(QPointF here);
    // The whole pixels a round mark covers, a pixel to spare for its rim.
    static QRect markArea(QPointF centre, double radius);

    // The shown country's rings in the widget, holes among them; the centre of the ring around a
    // small one; the rectangles that its area, outline and ring cover on the band, and one
    // around them all.
    const std::vector<std::vector<QPointF>> &countryRings() const { return m_rings; }
    const std::optional<QPointF> &countryMarker() const { return m_marker; }
    const std::vector<QRect> &countryCover() const { return m_cover; }
    const QRect &countryBounds() const { return m_bounds; }
    // "Deutschland (DE)": the country under a position (inside the ring around a small shown
    // country, that country); empty over the sea and off the map band.
    QString countryNameAt(QPointF position) const;

    // What the pointer's tool tip says at a position, a line each: the nearest dot's zone, the
    // viewer's zone ("Hier: Europe/Berlin, Fr. 17:30"), the country there, the column ("UTC+5 ·
    // 19:32 · 8 Länder"); and where the pointer may move without it changing. None off the
    // columns.
    struct ToolTip
    {
        QString text;
        QRect area;
    };
    std::optional<ToolTip> toolTipAt(QPointF position) const;

signals:
    // What has to be painted anew, where things were and where they are: the dots (and the mark
    // of "here") have moved; the shown country has (its rings and cover are new); the shade has
    // changed; the highlighted columns have moved.
    void dotsChanged(const std::vector<QRect> &repaint);
    void countryChanged(const std::vector<QRect> &repaint);
    void shadeChanged(const std::vector<QRect> &repaint);
    void highlightChanged(const std::vector<QRect> &repaint);
    // The focus column is another, or has been taken anew: what a screen reader hears of it.
    void focusDescriptionChanged(const QString &description);

private:
    struct Press
    {
        float x = 0;
        float y = 0;
    };
    Press pressAt(QPointF position) const;
    void moveFocus(qint16 zone);
    void placeDots();
    void placeCountry();
    void reshade();
    QRect reachOf(QPointF point) const;

    Form1 &m_form;
    const followers::LocalTimeReadout &m_readout;
    const followers::CountryOnMap &m_country;
    Names m_names;
    QRect m_inside;
    qreal m_ratio = 1;
    ShownTime m_time;
    MapShade m_shade;
    std::optional<qint16> m_hoverZone;
    qint16 m_focusZone = 0;
    std::vector<std::optional<QPointF>> m_dots;
    std::optional<QPointF> m_here;
    std::vector<std::vector<QPointF>> m_rings;
    std::optional<QPointF> m_marker;
    std::vector<QRect> m_cover;
    QRect m_bounds;
};

} // namespace orbisco::map
