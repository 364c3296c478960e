/*
 * Maps keys and wheel turns to moves of the shown time, in whole hours or, with Shift, days.
 */
#include "viewmodel/input_rules.h"

#include <Qt>

namespace orbisco::viewmodel {

std::optional<ClockKey> clockKey(int qtKey, bool shift)
{
    const int step = shift ? 24 : 1;
    switch (qtKey) {
    case Qt::Key_PageUp:
        return ClockKey{step, false};
    case Qt::Key_PageDown:
        return ClockKey{-step, false};
    case Qt::Key_J:
        return ClockKey{0, true};
    default:
        return std::nullopt;
    }
}

bool opensDayPlan(int qtKey)
{
    return qtKey == Qt::Key_P;
}

int WheelSteps::hoursFor(QPoint angleDelta, bool shift)
{
    constexpr int kNotch = 120;
    const int turn = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    // m_rest carries the remainder between calls. Touchpad steps of 50 give totals of 50, 100 and
    // 150, so only the third call yields one notch, and 30 is left. Division truncates toward
    // zero, so the remainder keeps the turn's sign.
    const qint64 total = qint64(m_rest) + turn;
    const auto notches = int(total / kNotch);
    m_rest = int(total % kNotch);
    return notches * (shift ? 24 : 1);
}

} // namespace orbisco::viewmodel
