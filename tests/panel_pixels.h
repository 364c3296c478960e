#pragma once

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

// How far a box as the window draws it (its panel copied) lies from the same box drawn by the
// style under the window's own: the largest difference of a colour channel at any pixel, at the
// screen's density.
inline int differenceFromOwnStyle(QLineEdit *box)
{
    const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QStyle *style = box->style();
    const auto *proxy = qobject_cast<QProxyStyle *>(style);
    if (!proxy)
        return 255; // nothing copies the panels
    box->setStyle(proxy->baseStyle());
    const QImage own = box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    box->setStyle(nullptr);
    if (drawn.size() != own.size())
        return 255;
    int most = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = own.pixel(x, y);
            most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return most;
}
