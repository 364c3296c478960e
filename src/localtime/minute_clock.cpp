/*
 * Runs the window's minute clock. tick reads the injected clock, aims a single-shot timer at the
 * next minute boundary and emits the shown time, so each firing arms the next one. The shown
 * instant is either the real one shifted by whole hours or a held UTC instant. shiftBy, hold and
 * unshift change that state within kLongestShift hours of now, and they emit at once only after
 * start.
 */
#include "localtime/minute_clock.h"

namespace orbisco::localtime {

namespace {
constexpr qint64 kMsecsPerMinute = 60'000;
} // namespace

int msecsToNextMinute(const QDateTime &now)
{
    if (!now.isValid())
        return int(kMsecsPerMinute);
    // The double modulo keeps the remainder non-negative before the epoch. For -1 ms, -1 % 60000 =
    // -1, plus 60000, then % 60000 gives 59999, so the wait is 1 ms. On an exact boundary the wait
    // is a full 60000.
    const qint64 intoMinute
        = ((now.toMSecsSinceEpoch() % kMsecsPerMinute) + kMsecsPerMinute) % kMsecsPerMinute;
    return int(kMsecsPerMinute - intoMinute);
}

MinuteClock::MinuteClock(Clock clock, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(clock))
{
    // An empty clock falls back to the system's UTC time.
    if (!m_clock)
        m_clock = &QDateTime::currentDateTimeUtc;
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // never early: a minute shows when it has begun
    connect(&m_timer, &QTimer::timeout, this, &MinuteClock::tick);
}

void MinuteClock::start()
{
    if (m_started)
        return;
    m_started = true;
    tick();
}

void MinuteClock::tick()
{
    m_now = m_clock();
    m_timer.start(msecsToNextMinute(m_now));
    emit ticked(shownTime());
}

ShownTime MinuteClock::shownTime() const
{
    const QDateTime real = now();
    if (m_held.isValid())
        return {m_held, int(real.secsTo(m_held) / 3600), true};
    return {m_shift == 0 ? real : real.addSecs(qint64(m_shift) * 3600), m_shift, false};
}

bool MinuteClock::withinReach(const QDateTime &instant) const
{
    const qint64 seconds = now().secsTo(instant);
    return instant.isValid() && seconds <= qint64(kLongestShift) * 3600
        && seconds >= -qint64(kLongestShift) * 3600;
}

bool MinuteClock::shiftBy(int hours)
{
    if (hours == 0)
        return false;
    // While held, the held instant itself moves and is checked against reach. Otherwise only the
    // hour count moves.
    if (m_held.isValid()) {
        const QDateTime moved = m_held.addSecs(qint64(hours) * 3600);
        if (!withinReach(moved))
            return false;
        m_held = moved;
    } else {
        const qint64 shifted = qint64(m_shift) + hours;
        if (shifted > kLongestShift || shifted < -kLongestShift)
            return false;
        m_shift = int(shifted);
    }
    if (m_started)
        emit ticked(shownTime());
    return true;
}

bool MinuteClock::hold(const QDateTime &instant)
{
    if (!withinReach(instant))
        return false;
    // Stored in UTC, and the shift is cleared so that held and shifted never apply together.
    m_held = instant.toUTC();
    m_shift = 0;
    if (m_started)
        emit ticked(shownTime());
    return true;
}

bool MinuteClock::unshift()
{
    if (m_shift == 0 && !m_held.isValid())
        return false;
    m_shift = 0;
    m_held = QDateTime();
    if (m_started)
        emit ticked(shownTime());
    return true;
}

} // namespace orbisco::localtime
