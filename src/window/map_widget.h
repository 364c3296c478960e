// The world map: the map picture in a sunken 2-pixel frame, made usable by mouse, keyboard and
// screen reader. It adds to QLabel what the map's model (map/map_model.h) decides, painted:
// the column under the pointer and the keyboard's focus column highlighted, a focus frame, the
// night's shade, the shown country's area lit under the shade and its outline over it (with a
// ring round a country too small to see), a dot at each of its zones' places, the mark of the
// viewer's own zone, and the tool tip. Every mouse press, the pointer, the keys and the wheel go
// to the models; each change comes back with the areas to paint anew.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPainterPath>
#include <QPixmap>

#include <vector>

namespace orbisco::map {
class MapModel;
}

namespace orbisco::viewmodel {
class WindowModel;
}

namespace orbisco::ui {

class MapWidget : public QLabel
{
    Q_OBJECT

public:
    MapWidget(viewmodel::WindowModel &model, QWidget *parent);

    // The map's model, which tests ask where things lie.
    const map::MapModel &map() const { return m_map; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void repaint(const std::vector<QRect> &areas);
    void drawCountry(const std::vector<QRect> &repaint);
    void drawOutline(QPainter &painter, const QPainterPath &area) const;
    void drawHereRing(QPointF here);
    static QImage reused(QImage &buffer, QSize size, qreal ratio);
    static QImage withHalo(const QImage &line, QImage haloed);

    viewmodel::WindowModel &m_model;
    map::MapModel &m_map;
    QImage m_litLayer;     // over the country's bounds, under the shade
    QImage m_outlineLayer; // the same, over the shade
    // The memory the layers and the outline's line are drawn in, kept from country to country.
    QImage m_litBuffer;
    QImage m_outlineBuffer;
    QImage m_lineBuffer;
    QPixmap m_hereRing; // the viewer's mark, drawn where it stands
    QPointF m_hereRingCentre;
};

} // namespace orbisco::ui
