#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QTimeZone>

#include <memory>
#include <optional>

namespace orbisco::typedtime {

// A date and a time as a person types them into the search box, read part by part. A text reads
// as a time when, after trimming, it is made of these parts, in any order, separated by blanks,
// commas or the word "um", case ignored:
// - a time: "15", "9", "15:30", "09:05", "15.30" (a dot and exactly two digits), each optionally
//   followed by "Uhr"; hours 0 to 23, minutes 0 to 59;
// - a day: "heute", "morgen", "übermorgen", "gestern", "vorgestern"; a weekday, whole or short,
//   with or without its dot ("Fr", "Fr.", "Freitag"); a date, "24.12.", "24.12.2026" or
//   "2026-12-24";
// - a side: "hier" (the viewer's zone), "dort" (the shown country), "UTC", or the place of one of
//   the shown country's zones, by its time-zone name ("Chicago", "New York", "Los_Angeles") or by
//   ICU's German name of its city ("Tokio", "Moskau", "Mexiko-Stadt"), compared as the German
//   search compares (case and accents ignored).
// At least a time or a day, each at most once, a side at most once; or "jetzt" alone. Anything
// else is no time: "25:00", "15:60", "31.02.", "29.02.2027", a year beyond 9999, a place of
// another country.
struct TypedTime
{
    std::optional<QTime> time;
    // The day, one of: days from today ("morgen" 1), a weekday (Monday 1 to Sunday 7, as Qt
    // counts), a whole date, or a day and month without a year.
    std::optional<int> daysFromToday;
    std::optional<int> weekday;
    std::optional<QDate> date;
    std::optional<QDate> dayAndMonth; // its year is any leap year: only day and month count
    enum class Side { Unnamed, Here, There, Utc, Zone };
    Side side = Side::Unnamed;
    QByteArray zone;  // the zone named by its place
    bool now = false; // "jetzt"

    bool hasDay() const { return daysFromToday || weekday || date || dayAndMonth; }
    bool operator==(const TypedTime &) const = default;
};

// Reads typed times, the places of the shown country's zones among them. ICU's German names of
// the zones' cities are opened when a text first names a place.
class TimeReader
{
public:
    TimeReader();
    ~TimeReader();
    TimeReader(const TimeReader &) = delete;
    TimeReader &operator=(const TimeReader &) = delete;

    // Far longer than any date and time: a longer text is none, and is not read.
    static constexpr qsizetype kLongestText = 200;

    // The parts of a text; none where it reads as no time. zones: the shown country's zones,
    // whose places a side may name.
    std::optional<TypedTime> read(QStringView text, const QList<QTimeZone> &zones);

private:
    struct Icu; // ICU's German names of the zones' cities, opened when first needed

    QByteArray zoneNamed(const QString &place, const QList<QTimeZone> &zones);
    const QString &cityName(const QByteArray &zone);

    std::unique_ptr<Icu> m_icu;
    QHash<QByteArray, QString> m_cities; // ICU's German name of each zone's city, empty for none
};

} // namespace orbisco::typedtime
