#pragma once

#include <QPoint>

#include <optional>

namespace orbisco::viewmodel {

// What the keys and the wheel do to the window's shown time, beside what they do to the controls
// (controls/event_codes.h). Where the shown time can move (the map and the local time's
// read-out), its keys come first: a key that is one of them is no other key there.

// What a key does to the shown instant: Page Up moves it an hour later, Page Down an hour
// earlier, with Shift a day; J ("jetzt") brings it back to now. Empty for any other key. qtKey is
// a Qt::Key.
struct ClockKey
{
    int hours = 0;
    bool backToNow = false;
};
std::optional<ClockKey> clockKey(int qtKey, bool shift);
// Where the shown time's keys are, P ("Planer") opens the day planner.
bool opensDayPlan(int qtKey);

// The wheel's turns in hours: a notch (120 eighths of a degree) an hour, up later, down
// earlier, with Shift a day; a touchpad's small steps add up to notches. The wheel's turn is its
// vertical one, or its horizontal one where there is none: some platforms turn the wheel with
// Shift into a sideways one.
class WheelSteps
{
public:
    int hoursFor(QPoint angleDelta, bool shift);

private:
    int m_rest = 0; // eighths of a degree short of a notch
};

} // namespace orbisco::viewmodel
