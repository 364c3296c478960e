#pragma once

#include "typedtime/typed_time.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace orbisco::typedtime {

// What a typed time reads as, set against the other side, one line for each way of reading it:
// "Fr. 18.12., 15:00 hier – dort Fr. 23:00", "Fr. 18.12., 15:00 in Asia/Tokyo (UTC+09:00) – hier
// Fr. 07:00", "Fr. 18.12., 15:00 UTC – hier Fr. 16:00, dort Sa. 00:00". Without a side it reads
// first as the viewer's time, then as each UTC offset's time of the shown country that day; a
// side named, as that side's alone ("dort": each of the country's offsets). A time the viewer's
// or a zone's clock skips in a change says so and takes the same time after the change ("So.
// 28.03., 02:30 hier gibt es nicht (Umstellung auf Sommerzeit), also 03:30 – …"); one it passes
// twice gives two lines, "…, 02:30 hier, Sommerzeit – …" and "…, 02:30 hier, Normalzeit – …". A
// reading whose day is a public holiday on either side says so last: "…, Feiertag".
struct TimeLine
{
    QString text;
    QDateTime instant; // where taking the line holds the shown instant
    bool now = false;  // "jetzt": taking it brings the shown time back to now

    bool operator==(const TimeLine &) const = default;
};

struct TimeLines
{
    std::vector<TimeLine> lines; // at most kMostLines
    // Said where a reading lies beyond the clock's reach: "Nur bis ein Jahr vor oder nach jetzt."
    QString note;

    bool operator==(const TimeLines &) const = default;
};
inline constexpr size_t kMostLines = 8;

// What a typed time is read against: the instant now, the viewer's zone ("hier"; none where
// there is no viewer's time at all, and a zone of its offset where only that is known) and the
// country it lies in by zone.tab (whose holidays are the viewer's), the shown country ("" for
// "?") and its zones, and how far from now the clock can show an instant.
struct Sides
{
    QDateTime now;
    std::optional<QTimeZone> here;
    QString hereCode;
    QString code;
    QList<QTimeZone> zones;
    qint64 reachSeconds = 0;
};

TimeLines timeLines(const TypedTime &typed, const Sides &sides);

// What screen readers hear of the lines: "Keine Treffer. Zeit: …? Eingabetaste übernimmt die
// erste." (the lines joined by ", "), or the note alone.
QString description(const TimeLines &lines);

} // namespace orbisco::typedtime
