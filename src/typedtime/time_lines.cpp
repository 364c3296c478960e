#include "typedtime/time_lines.h"

#include "data/utc_offset.h"
#include "holidays/holidays.h"
#include "localtime/country_time.h"
#include "localtime/local_time_text.h"

#include <QStringList>

#include <algorithm>

namespace orbisco::typedtime {

namespace {

constexpr qint64 kMsecsPerDay = qint64(24) * 60 * 60 * 1000;

// A clock a typed time may be read on: the viewer's, UTC's, or one of the shown country's zones.
struct Clock
{
    enum class Kind { Here, Utc, Zone };
    Kind kind;
    QTimeZone zone;
};

// The instants at which a clock shows a local date and time: one; two where the clock passes it
// twice; none where a change skips it, with the instant the same time after the change takes.
struct Instants
{
    std::vector<QDateTime> instants;
    QDateTime afterGap;
    int offsetBeforeGap = 0;
};

Instants instantsOf(QDate date, QTime time, const QTimeZone &zone)
{
    // The local time as if it were UTC, less each offset the zone has about then.
    const qint64 local = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const auto offsetAt = [&zone](qint64 msecs) {
        return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
    };
    const int before = offsetAt(local - 2 * kMsecsPerDay);
    QList<int> offsets{before, offsetAt(local), offsetAt(local + 2 * kMsecsPerDay)};
    std::ranges::sort(offsets, std::greater<>());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    Instants found;
    for (const int offset : offsets) {
        const qint64 at = local - qint64(offset) * 1000;
        if (offsetAt(at) == offset)
            found.instants.push_back(QDateTime::fromMSecsSinceEpoch(at, Qt::UTC));
    }
    if (found.instants.empty()) {
        found.afterGap = QDateTime::fromMSecsSinceEpoch(local - qint64(before) * 1000, Qt::UTC);
        found.offsetBeforeGap = before;
    }
    return found;
}

// The local date the typed day names on a clock whose today is `today`; invalid for none.
QDate dayOf(const TypedTime &typed, QDate today)
{
    if (typed.daysFromToday)
        return today.addDays(*typed.daysFromToday);
    if (typed.weekday)
        return today.addDays((*typed.weekday - today.dayOfWeek() + 7) % 7);
    if (typed.date)
        return *typed.date;
    if (typed.dayAndMonth) {
        // The nearest such date from today on: "5.1." in December is next January's; "29.02."
        // the next leap year's.
        for (int year = today.year(); year <= today.year() + 8; ++year) {
            const QDate date(year, typed.dayAndMonth->month(), typed.dayAndMonth->day());
            if (date.isValid() && date >= today)
                return date;
        }
        return {};
    }
    return today;
}

// How a line names the clock it reads on, its offset then being offsetSeconds: "hier", "UTC",
// "in Asia/Tokyo (UTC+09:00)".
QString clockName(const Clock &clock, int offsetSeconds)
{
    switch (clock.kind) {
    case Clock::Kind::Here:
        return QStringLiteral("hier");
    case Clock::Kind::Utc:
        return QStringLiteral("UTC");
    case Clock::Kind::Zone:
        break;
    }
    return QStringLiteral("in %1 (%2)")
        .arg(QString::fromLatin1(clock.zone.id()), utcName(offsetSeconds));
}

class Writer
{
public:
    explicit Writer(const Sides &sides)
        : m_sides(sides)
    {}

    // The shown country's time at an instant, "Fr. 23:00", or its earliest to its latest, "Fr.
    // 04:00 bis Fr. 09:00".
    QString thereAt(const QDateTime &instant) const
    {
        const localtime::CountryTime time = localtime::countryTimeAt(m_sides.zones, instant);
        if (!time.known())
            return {};
        QString text = localtime::dayAndTime(time.offsets.front().local);
        if (time.offsets.size() > 1)
            text += QStringLiteral(" bis ") + localtime::dayAndTime(time.offsets.back().local);
        return text;
    }

    QString hereAt(const QDateTime &instant) const
    {
        return localtime::dayAndTime(instant.toTimeZone(*m_sides.here));
    }

    // Whether an instant falls on a public holiday of the viewer's, or of the shown country's
    // in any of its zones.
    bool onAHoliday(const QDateTime &instant) const
    {
        if (m_sides.here && isHoliday(m_sides.hereCode, instant.toTimeZone(*m_sides.here)))
            return true;
        return std::ranges::any_of(m_sides.zones, [&](const QTimeZone &zone) {
            return isHoliday(m_sides.code, instant.toTimeZone(zone));
        });
    }

    // What the other side shows at an instant read on a clock: "dort Fr. 23:00", "hier Fr.
    // 07:00", "hier Fr. 16:00, dort Sa. 00:00"; UTC where there is nothing else to say.
    QString otherSide(const Clock &clock, const QDateTime &instant) const
    {
        QStringList parts;
        if (clock.kind != Clock::Kind::Here && m_sides.here)
            parts << QStringLiteral("hier ") + hereAt(instant);
        if (clock.kind != Clock::Kind::Zone && !m_sides.code.isEmpty()) {
            const QString there = thereAt(instant);
            if (!there.isEmpty())
                parts << QStringLiteral("dort ") + there;
        }
        if (parts.isEmpty() && clock.kind != Clock::Kind::Utc)
            parts << QStringLiteral("UTC ") + localtime::dayAndTime(instant.toUTC());
        return parts.join(QStringLiteral(", "));
    }

    // The lines of a reading on one clock, into lines; beyond the clock's reach, the note.
    void read(const TypedTime &typed, const Clock &clock, TimeLines &lines) const
    {
        const QDateTime now = m_sides.now.toTimeZone(clock.zone);
        const QDate date = dayOf(typed, now.date());
        const QTime time = typed.time ? *typed.time : QTime(now.time().hour(), now.time().minute());
        if (!date.isValid())
            return;
        const Instants instants = instantsOf(date, time, clock.zone);
        const QString read = localtime::dayAndDate(date) + QStringLiteral(", ")
            + time.toString(QStringLiteral("HH:mm")) + u' ';
        if (instants.instants.empty()) {
            const QDateTime after = instants.afterGap;
            const QString change = clock.zone.isDaylightTime(after)
                ? QStringLiteral("Umstellung auf Sommerzeit")
                : QStringLiteral("Umstellung auf ") + utcName(clock.zone.offsetFromUtc(after));
            add(lines, after,
                read + clockName(clock, instants.offsetBeforeGap)
                    + QStringLiteral(" gibt es nicht (%1), also %2")
                          .arg(change, after.toTimeZone(clock.zone).toString(u"HH:mm")),
                clock);
            return;
        }
        for (const QDateTime &at : instants.instants) {
            QString name = read + clockName(clock, clock.zone.offsetFromUtc(at));
            if (instants.instants.size() > 1) {
                name += clock.zone.isDaylightTime(at) ? QStringLiteral(", Sommerzeit")
                                                      : QStringLiteral(", Normalzeit");
            }
            add(lines, at, name, clock);
        }
    }

private:
    static bool isHoliday(const QString &code, const QDateTime &local)
    {
        if (code.isEmpty())
            return false;
        const std::optional<QStringList> names = holidays::holidaysOn(code, local);
        return names && !names->isEmpty();
    }

    void add(TimeLines &lines, const QDateTime &instant, const QString &read,
             const Clock &clock) const
    {
        const qint64 away = m_sides.now.secsTo(instant);
        if (away > m_sides.reachSeconds || away < -m_sides.reachSeconds) {
            lines.note = QStringLiteral("Nur bis ein Jahr vor oder nach jetzt.");
            return;
        }
        if (lines.lines.size() >= kMostLines)
            return;
        QString line = read + QStringLiteral(" – ") + otherSide(clock, instant);
        if (onAHoliday(instant))
            line += QStringLiteral(", Feiertag");
        lines.lines.push_back({line, instant});
    }

    const Sides &m_sides;
};

} // namespace

TimeLines timeLines(const TypedTime &typed, const Sides &sides)
{
    TimeLines lines;
    const Writer writer(sides);
    if (typed.now) {
        // Now, on the viewer's clock: taking it brings the window back to now.
        const Clock clock{sides.here ? Clock::Kind::Here : Clock::Kind::Utc,
                          sides.here ? *sides.here : QTimeZone::utc()};
        TypedTime at;
        writer.read(at, clock, lines);
        for (TimeLine &line : lines.lines)
            line.now = true;
        return lines;
    }
    std::vector<Clock> clocks;
    const auto countryZones = [&] {
        // One zone for each offset of the country on the day read: at the time read as UTC.
        TimeLines utc;
        writer.read(typed, {Clock::Kind::Utc, QTimeZone::utc()}, utc);
        const QDateTime day = utc.lines.empty() ? sides.now : utc.lines.front().instant;
        for (const localtime::ZoneTime &offset :
             localtime::countryTimeAt(sides.zones, day).offsets) {
            if (!sides.here || offset.zone.id() != sides.here->id())
                clocks.push_back({Clock::Kind::Zone, offset.zone});
        }
    };
    switch (typed.side) {
    case TypedTime::Side::Unnamed:
        if (sides.here)
            clocks.push_back({Clock::Kind::Here, *sides.here});
        if (sides.code.isEmpty())
            clocks.push_back({Clock::Kind::Utc, QTimeZone::utc()});
        else
            countryZones();
        break;
    case TypedTime::Side::Here:
        if (sides.here)
            clocks.push_back({Clock::Kind::Here, *sides.here});
        break;
    case TypedTime::Side::There:
        if (!sides.code.isEmpty())
            countryZones();
        break;
    case TypedTime::Side::Utc:
        clocks.push_back({Clock::Kind::Utc, QTimeZone::utc()});
        break;
    case TypedTime::Side::Zone:
        clocks.push_back({Clock::Kind::Zone, QTimeZone(typed.zone)});
        break;
    }
    for (const Clock &clock : clocks) {
        if (clock.zone.isValid())
            writer.read(typed, clock, lines);
    }
    return lines;
}

QString description(const TimeLines &lines)
{
    if (lines.lines.empty())
        return lines.note.isEmpty() ? QString() : QStringLiteral("Keine Treffer. ") + lines.note;
    QStringList texts;
    for (const TimeLine &line : lines.lines)
        texts << line.text;
    return QStringLiteral("Keine Treffer. Zeit: %1? Eingabetaste übernimmt die erste.")
        .arg(texts.join(QStringLiteral(", ")));
}

} // namespace orbisco::typedtime
