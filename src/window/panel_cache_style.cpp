/*
 * Draws each text box's panel once into a pixmap and copies it on later repaints with the same
 * look. For other elements, and for painters where a copy would not match pixel for pixel, it uses
 * the wrapped style. drawPrimitive describes the wanted look as a Panel and looks for it in
 * m_panels with sameLook. On a miss it renders the panel into a new pixmap at the device's ratio,
 * appending it and dropping the oldest once kMaxPanels are held.
 */
#include "window/panel_cache_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace orbisco::ui {

void PanelCacheStyle::install()
{
    // The QPointer turns null if the application deletes this style, so a later call installs a
    // fresh one instead of returning early.
    static QPointer<PanelCacheStyle> installed; // gone when the application replaces its style
    if (installed)
        return;
    installed = new PanelCacheStyle;
    QApplication::setStyle(installed); // the application owns it
}

bool PanelCacheStyle::Panel::sameLook(const Panel &other) const
{
    // Boxes given palettes of their own with the same colours look alike: the read-outs share one
    // panel.
    return size == other.size && ratio == other.ratio && state == other.state
        && (palette.cacheKey() == other.palette.cacheKey() || palette == other.palette)
        && lineWidth == other.lineWidth && midLineWidth == other.midLineWidth
        && features == other.features && direction == other.direction;
}

void PanelCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // A copy is exact only pixel on pixel: whole device pixels and no turn or scale.
    if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty()
        || ratio != std::round(ratio) || painter->transform().type() > QTransform::TxTranslate) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    Panel wanted{option->rect.size(),
                 ratio,
                 int(option->state),
                 option->palette,
                 frame->lineWidth,
                 frame->midLineWidth,
                 int(frame->features),
                 int(option->direction),
                 {}};
    // A found panel is not moved to the end, so eviction drops the first drawn, not the least
    // recently used.
    auto found = std::ranges::find_if(m_panels, [&](const Panel &p) { return p.sameLook(wanted); });
    if (found == m_panels.end()) {
        // Sized in device pixels: a 120×24 box at ratio 2 gives a 240×48 pixmap, which with its
        // ratio set draws back at 120×24.
        wanted.pixmap = QPixmap(option->rect.size() * ratio);
        wanted.pixmap.setDevicePixelRatio(ratio);
        wanted.pixmap.fill(Qt::transparent);
        QStyleOptionFrame at = *frame;
        // The pixmap's coordinates start at the origin, so the panel is drawn there and placed at
        // option->rect when copied.
        at.rect.moveTo(0, 0);
        QPainter onPanel(&wanted.pixmap);
        QProxyStyle::drawPrimitive(element, &at, &onPanel, widget);
        // The painter is ended before the pixmap is moved into the cache.
        onPanel.end();
        if (m_panels.size() == kMaxPanels)
            m_panels.erase(m_panels.begin());
        m_panels.push_back(std::move(wanted));
        found = m_panels.end() - 1;
    }
    painter->drawPixmap(option->rect.topLeft(), found->pixmap);
}

} // namespace orbisco::ui
