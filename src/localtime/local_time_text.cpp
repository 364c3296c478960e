/*
 * Turns a CountryClock that has already been looked up into the German words of the local-time
 * read-out and the offset check. readoutText goes through countryReadout, which writes a "?" text
 * chosen by the clock's state or, for a known clock, builds the headline from the first and last
 * offsets, a spot for each placed zone, and a details line for each offset from zoneLine, sunText
 * and changeLine. Built-in offset values unused this year are flagged through differs, both in the
 * details and in offsetCheck. shiftedReadout and heldReadout take a finished Readout and rewrite
 * its text and head its details through saying.
 */
#include "localtime/local_time_text.h"

#include "data/builtin_data.h"
#include "data/utc_offset.h"
#include "holidays/holidays.h"
#include "sun/sun.h"

#include <QLocale>

#include <algorithm>

namespace orbisco::localtime {

namespace {

QLocale german()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

// "Tag, Sonnenaufgang 08:05, Sonnenuntergang 15:53": the sun at a zone's place now, and its
// events on the zone's date there.
QString sunText(const ZoneFacts &zone)
{
    // Indexed by the integer value of sun::DayState, so this order has to follow the enum's order
    // of values.
    static const QString kStates[]
        = {QStringLiteral("Tag"), QStringLiteral("Dämmerung"), QStringLiteral("Nacht")};
    QString text = kStates[int(zone.daylight)];
    const sun::SunEvents &events = zone.sunDay;
    // Without valid events, as for a zone with no place, only the state is written.
    if (!events.valid)
        return text;
    // To the nearest minute.
    const auto minute
        = [](const QDateTime &at) { return at.addSecs(30).toString(QStringLiteral("HH:mm")); };
    if (events.sunrise)
        text += QStringLiteral(", Sonnenaufgang ") + minute(*events.sunrise);
    if (events.sunset)
        text += QStringLiteral(", Sonnenuntergang ") + minute(*events.sunset);
    // With neither event the sun does not cross the horizon that day, and upAllDate chooses
    // between midnight sun and polar night.
    if (!events.sunrise && !events.sunset)
        text += events.upAllDate ? QStringLiteral(", Mitternachtssonne")
                                 : QStringLiteral(", Polarnacht");
    return text;
}

// "Umstellung am So. 28.03.2027 um 02:00 auf UTC+02:00, Sommerzeit": an offset's next change,
// named where it is not the line's own zone's.
QString changeLine(const OffsetFacts &offset)
{
    if (!offset.change)
        return {};
    const ClockChange &change = *offset.change;
    // The clock's reading just before the change.
    const QDateTime before = change.atUtc.toUTC().addSecs(change.offsetBefore);
    QString text
        = QStringLiteral("Umstellung am %1 um %2 auf %3")
              .arg(dayDateAndYear(before.date()), before.time().toString(QStringLiteral("HH:mm")),
                   utcName(change.offsetAfter));
    if (change.summerTime)
        text += QStringLiteral(", Sommerzeit");
    // The change belongs to the earliest-changing zone among those sharing this offset. That may
    // not be the zone the line shows, and only then is its id appended.
    if (offset.changingZone != offset.zone.time.zone.id())
        text += QStringLiteral(" (%1)").arg(QString::fromLatin1(offset.changingZone));
    return text;
}

// "+05:45": an offset as its line names it.
QString written(const OffsetFacts &offset)
{
    return writtenOffset(offset.zone.time.offsetSeconds, OffsetForm::HoursAndMinutes);
}

// A value of the built-in offset that none of the country's zones uses this year.
QString differs(const BuiltInFacts &value)
{
    return builtInDiffers(value.written, u"von der Zeitzonendatenbank");
}

} // namespace

QString dayAndTime(const QDateTime &local)
{
    return german().toString(local, u"ddd HH:mm");
}

QString dayAndDate(QDate date)
{
    return german().toString(date, u"ddd dd.MM.");
}

QString dayDateAndYear(QDate date)
{
    return german().toString(date, u"ddd dd.MM.yyyy");
}

QString comparisonText(const Compared &compared)
{
    static const QString kDays[]
        = {QStringLiteral("vorgestern, "), QStringLiteral("gestern, "), QString(),
           QStringLiteral("morgen, "), QStringLiteral("übermorgen, ")};
    // Indexed by days + 2, so -2..2 map onto the five entries, with no word for today. Differences
    // beyond two days get no word.
    const QString day = std::abs(compared.days) <= 2 ? kDays[compared.days + 2] : QString();
    // Rounds the absolute seconds to the nearest minute. 19800 s gives (19800+30)/60 = 330
    // minutes, written "5 Std. 30 Min.".
    const qint64 minutes = (std::abs(compared.seconds) + 30) / 60;
    QStringList parts;
    if (minutes / 60 > 0)
        parts << QStringLiteral("%1 Std.").arg(minutes / 60);
    if (minutes % 60 > 0)
        parts << QStringLiteral("%1 Min.").arg(minutes % 60);
    // + binds tighter than ?:, so the later/earlier suffix joins only non-empty parts. Under 30
    // seconds apart rounds to zero minutes and reads as the same time.
    const QString difference = parts.isEmpty() ? QStringLiteral("gleiche Zeit wie hier")
                                               : parts.join(u' ')
            + (compared.seconds > 0 ? QStringLiteral(" später als hier")
                                    : QStringLiteral(" früher als hier"));
    return u'(' + day + difference + u')';
}

QString zoneLine(const ZoneFacts &zone)
{
    const ZoneTime &time = zone.time;
    QString line
        = QStringLiteral("%1: %2").arg(QString::fromLatin1(time.zone.id()), dayAndTime(time.local));
    if (zone.compared)
        line += u' ' + comparisonText(*zone.compared);
    if (time.summerTime)
        line += QStringLiteral(", Sommerzeit");
    if (zone.weekend)
        line += QStringLiteral(", Wochenende");
    // An empty list means there is data and the day is no holiday. A missing list means there is
    // no data, and that is reported once in the details instead.
    if (zone.holidays && !zone.holidays->isEmpty())
        line += QStringLiteral(", Feiertag (%1)").arg(zone.holidays->join(QStringLiteral(", ")));
    // The sun is only written for a zone with a place, since its events are reckoned there.
    if (zone.place)
        line += QStringLiteral(", ") + sunText(zone);
    return line;
}

namespace {

// Builds everything except the viewer's own spot, which readoutText adds.
Readout countryReadout(const CountryClock &clock)
{
    const auto unknown = [](QString why) {
        Readout readout;
        readout.text = QStringLiteral("Ortszeit: ?");
        readout.details = std::move(why);
        return readout;
    };
    // The code after the switch reads offsets.front() and back(), so it relies on a Known clock
    // having at least one offset.
    switch (clock.state) {
    case CountryClock::State::NoRecord:
        return unknown(QStringLiteral("Für diesen Eintrag gibt es keine Angaben."));
    case CountryClock::State::UnreadableOffset:
        return unknown(QStringLiteral("Die eingebaute Angabe %1 ist keine lesbare Zeitzone.")
                           .arg(clock.builtInText));
    case CountryClock::State::NoZone:
        return unknown(
            QStringLiteral("Die Zeitzonendatenbank kennt für %1 keine Zeitzone.").arg(clock.code));
    case CountryClock::State::Known:
        break;
    }

    const QLocale locale = german();
    const ZoneTime &earliest = clock.offsets.front().zone.time;
    const ZoneTime &latest = clock.offsets.back().zone.time;
    Readout readout;
    // Offsets are westmost first, so front and back give the earliest and latest local times.
    // Several offsets show only a time range, without a weekday.
    if (clock.offsets.size() == 1) {
        readout.text = QStringLiteral("Ortszeit: ") + dayAndTime(earliest.local);
    } else {
        readout.text = QStringLiteral("Ortszeit: %1 – %2")
                           .arg(locale.toString(earliest.local, QStringLiteral("HH:mm")),
                                locale.toString(latest.local, QStringLiteral("HH:mm")));
    }

    // Each zone with a place, with its line; the offsets' lines are those of their zones.
    for (const ZoneFacts &zone : clock.zones) {
        // Spots take every placed zone, not only the one representing each offset.
        if (zone.place)
            readout.spots.push_back({zone.time.zone.id(), *zone.place, zoneLine(zone)});
    }
    QStringList lines;
    // The viewer's line heads the details only when there is a viewer to compare with.
    if (clock.here) {
        lines.append(
            QStringLiteral("Hier (%1): %2").arg(clock.here->name, dayAndTime(clock.here->local)));
    }
    for (const OffsetFacts &offset : clock.offsets) {
        // Each offset line is prefixed with its UTC name, for example "UTC+01:00 Europe/Berlin:
        // …".
        lines.append(utcName(offset.zone.time.offsetSeconds) + u' ' + zoneLine(offset.zone));
        const QString change = changeLine(offset);
        if (!change.isEmpty())
            lines.append(change);
    }
    for (const BuiltInFacts &value : clock.builtIn) {
        if (!value.usedThisYear)
            lines.append(differs(value));
    }
    // Where the holidays are not known, so, once: of the country, or of the year shown.
    if (clock.holidaysLookedUp) {
        const auto withoutData = std::ranges::find_if(
            clock.zones, [](const ZoneFacts &zone) { return !zone.holidays; });
        // If the holidays module does not cover the country at all, the note names the country.
        // Otherwise a zone without data means its year is not covered, and the note names that
        // zone's local year.
        if (!holidays::covers(clock.code))
            lines.append(holidays::noDataText(clock.code));
        else if (withoutData != clock.zones.end())
            lines.append(
                holidays::noDataText(QString::number(withoutData->time.local.date().year())));
    }
    readout.details = lines.join(u'\n');
    return readout;
}

} // namespace

// The viewer's spot is added whatever the clock's state, even under "?", but only when both a time
// and a place are known.
Readout readoutText(const CountryClock &clock)
{
    Readout readout = countryReadout(clock);
    if (clock.here && clock.herePlace) {
        readout.herePlace = clock.herePlace;
        readout.hereLine
            = QStringLiteral("Hier: %1, %2").arg(clock.here->name, dayAndTime(clock.here->local));
    }
    return readout;
}

// Each built-in value unused this year gets the offsets in use now appended, with the verb
// following their count: one offset gives "; heute gilt +01:00.". stale is true exactly when a
// note was written.
OffsetCheck offsetCheck(const CountryClock &clock)
{
    QStringList inUse;
    for (const OffsetFacts &offset : clock.offsets)
        inUse.append(written(offset));
    const QString today = inUse.size() == 1 ? QStringLiteral("; heute gilt %1.")
                                            : QStringLiteral("; heute gelten %1.");
    QStringList notes;
    for (const BuiltInFacts &value : clock.builtIn) {
        if (!value.usedThisYear)
            notes.append(differs(value) + today.arg(inUse.join(QStringLiteral(", "))));
    }
    return {notes.join(u'\n'), !notes.isEmpty()};
}

QString shiftText(int hours)
{
    if (hours == 0)
        return {};
    // Splits the absolute hours into whole days and the remainder: -26 gives "vor 1 Tag 2 Std.",
    // and 48 gives "in 2 Tagen" with no hours part.
    const int days = std::abs(hours) / 24;
    const int rest = std::abs(hours) % 24;
    QStringList parts;
    if (days > 0)
        parts << (days == 1 ? QStringLiteral("1 Tag") : QStringLiteral("%1 Tagen").arg(days));
    if (rest > 0)
        parts << QStringLiteral("%1 Std.").arg(rest);
    return (hours > 0 ? QStringLiteral("in ") : QStringLiteral("vor ")) + parts.join(u' ');
}

namespace {

// The read-out's text and details, saying which instant they show: "Ortszeit in 3 Std.: …"
// and "Angezeigt: Do. 10.12.2026 07:40 UTC, in 3 Std. (J oder Klick: jetzt)".
ShiftedReadout saying(const Readout &readout, const QDateTime &shown, const QString &which,
                      const QString &how)
{
    static const QString kOrtszeit = QStringLiteral("Ortszeit");
    QString text = readout.text;
    // Inserts only after a leading "Ortszeit", so "Ortszeit: ?" becomes "Ortszeit in 3 Std.: ?"
    // and other texts stay as they are.
    if (text.startsWith(kOrtszeit))
        text.insert(kOrtszeit.size(), u' ' + which);
    // An invalid shown instant is written "?".
    const QString at = shown.isValid()
        ? german().toString(shown.toUTC(), QStringLiteral("ddd dd.MM.yyyy HH:mm"))
            + QStringLiteral(" UTC")
        : QStringLiteral("?");
    return {text,
            QStringLiteral("Angezeigt: %1, %2 (J oder Klick: jetzt)\n").arg(at, how)
                + readout.details};
}

} // namespace

ShiftedReadout shiftedReadout(const Readout &readout, const QDateTime &shown, int shiftHours)
{
    const QString shift = shiftText(shiftHours);
    // Unshifted, the read-out passes through without the "Angezeigt" header.
    if (shift.isEmpty())
        return {readout.text, readout.details};
    return saying(readout, shown, shift, shift);
}

ShiftedReadout heldReadout(const Readout &readout, const QDateTime &held, int hoursFromNow,
                           const std::optional<Here> &here)
{
    // Beyond 144 hours from now a weekday could repeat, so the date is written instead.
    constexpr int kWeekHours = 6 * 24;
    // The held instant is named in the viewer's local time when there is a viewer, and in UTC
    // otherwise.
    const QDateTime local = here ? here->local : held.toUTC();
    const QString at = std::abs(hoursFromNow) > kWeekHours
        ? german().toString(local, QStringLiteral("dd.MM. HH:mm"))
        : dayAndTime(local);
    return saying(readout, held,
                  QStringLiteral("für ") + at
                      + (here ? QStringLiteral(" hier") : QStringLiteral(" UTC")),
                  QStringLiteral("gehalten"));
}

} // namespace orbisco::localtime
