#pragma once

#include "localtime/country_clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace orbisco::localtime {

// What the local-time read-out says, in German, of a country's time at one instant: the words
// for what country_clock.h has looked up.

// A local time as the read-outs write it, "Fr. 17:30", and a day, "Fr. 18.12.", with its year
// "Fr. 18.12.2026".
QString dayAndTime(const QDateTime &local);
QString dayAndDate(QDate date);
QString dayDateAndYear(QDate date);

// How a zone's clock stands to the viewer's: "(morgen, 8 Std. später als hier)",
// "(30 Min. früher als hier)", "(gleiche Zeit wie hier)"; to the nearest minute.
QString comparisonText(const Compared &compared);

// What a zone's line says of it: "Europe/Berlin: Mi. 15:37, Tag, Sonnenaufgang 08:05,
// Sonnenuntergang 15:53"; right after the time how it stands to the viewer's, then "Sommerzeit"
// and "Wochenende" and "Feiertag (Unabhängigkeitstag (Ersatztag))" where they apply; without a
// place, no sun.
QString zoneLine(const ZoneFacts &zone);

// What the local-time read-out shows for the country the details panel shows.
struct Readout
{
    // "Ortszeit: Mi. 14:32" for one local time, "Ortszeit: 08:32 – 13:32" from the earliest to
    // the latest of several, "Ortszeit: ?" when there is none.
    QString text;
    // The whole answer, a line each: every current offset with one of its zones and its local
    // time, marked "Sommerzeit" where that applies, each followed by the next change of offset
    // of its zones within a year ("Umstellung am So. 28.03.2027 um 02:00 auf UTC+02:00,
    // Sommerzeit"), and a line for each value of the built-in offset that none of the
    // country's zones uses this year; last, where the holidays are not known, "Feiertage:
    // keine Angaben für NP." Or why there is no time. Headed by the viewer's own time,
    // "Hier (Europe/Berlin): Fr. 17:30", where there is a time to compare with it.
    QString details;

    // Each of the country's zones with a place in zone.tab, with its line.
    struct Spot
    {
        QByteArray zoneId;
        geo::GeoPoint place;
        QString line;

        bool operator==(const Spot &) const = default;
    };
    std::vector<Spot> spots;

    // Where the viewer's zone lies, with what pointing at it says: "Hier: Europe/Berlin, Fr.
    // 17:30"; none without a place in zone.tab, whatever the country.
    std::optional<geo::GeoPoint> herePlace;
    QString hereLine;

    bool operator==(const Readout &) const = default;
};
Readout readoutText(const CountryClock &clock);

// What the "Zeitzone:" read-out adds to the record's offset.
struct OffsetCheck
{
    // A line for each value of the built-in offset that none of the country's zones uses this
    // year, with the offsets in use now; empty when it agrees or nothing is known.
    QString details;
    bool stale = false; // a value of the built-in offset is not the database's

    bool operator==(const OffsetCheck &) const = default;
};
OffsetCheck offsetCheck(const CountryClock &clock);

// How far the shown instant lies from now, in German: "in 3 Std.", "vor 1 Tag 2 Std.",
// "in 2 Tagen"; empty for no shift. hours: after now positive, before it negative.
QString shiftText(int hours);

// The read-out as it reads while the shown instant is shifted: "Ortszeit in 3 Std.: Do. 07:40",
// its details headed by the shown instant in UTC and how to come back, "Angezeigt: Do.
// 10.12.2026 07:40 UTC, in 3 Std. (J oder Klick: jetzt)". Unshifted, both as they are.
struct ShiftedReadout
{
    QString text;
    QString details;

    bool operator==(const ShiftedReadout &) const = default;
};
ShiftedReadout shiftedReadout(const Readout &readout, const QDateTime &shown, int shiftHours);
// The read-out as it reads while the shown instant is held: "Ortszeit für Fr. 15:00 hier: Fr.
// 23:00", the viewer's weekday and time of it (its date where it is more than six days from now,
// "für 24.12. 15:00 hier"; UTC's without a viewer), its details headed by the held instant in
// UTC, "Angezeigt: Fr. 18.12.2026 14:00 UTC, gehalten (J oder Klick: jetzt)". hoursFromNow: how
// far the held instant lies from now, in whole hours.
ShiftedReadout heldReadout(const Readout &readout, const QDateTime &held, int hoursFromNow,
                           const std::optional<Here> &here);

} // namespace orbisco::localtime
