// The application's style, but for a text box's panel (its background and frame), which it draws
// once for each size, state and palette and then copies. Fusion strokes the frame's rounded
// corners and shadow anew for every repaint, and a change of country repaints all six boxes: their
// panels cost more than their texts did.
#pragma once

#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>

#include <vector>

namespace orbisco::ui {

class PanelCacheStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Makes it the application's style, over the style the application would have had, unless it
    // is already. Before the first widget, the application makes no style of its own.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    // What a panel's look depends on, and the panel drawn.
    struct Panel
    {
        QSize size;
        qreal ratio = 1;
        int state = 0;
        QPalette palette;
        int lineWidth = 0;
        int midLineWidth = 0;
        int features = 0;
        int direction = 0;
        QPixmap pixmap;

        bool sameLook(const Panel &other) const;
    };
    // A window has a few sizes of box, each focused or not: more means sizes that come and go.
    static constexpr std::size_t kMaxPanels = 16;

    PanelCacheStyle() = default;

    mutable std::vector<Panel> m_panels; // the most recently drawn last
};

} // namespace orbisco::ui
