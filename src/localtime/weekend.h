#pragma once

#include "cldr/supplemental.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace orbisco::localtime {

// The weekend of a country, from the Unicode CLDR's week data in ICU's copy, read as ICU's calendar
// reads them: Saudi Arabia's is Friday and Saturday, Iran's Friday, India's Sunday.
class WeekDays
{
public:
    // No weekend at all.
    WeekDays() = default;
    // The weekend of a region ("SA"); the world's where the data have none of the region's own;
    // where ICU's data cannot be read, none, never a wrong one.
    static WeekDays ofRegion(QStringView code);
    // The world's, as the CLDR gives it for no region in particular.
    static WeekDays ofWorld();

    // Whether a local time there falls on the weekend: on a weekend day, or on the day a weekend
    // starts or ends, after its start or before its end.
    bool isWeekend(const QDateTime &local) const;

    bool operator==(const WeekDays &) const = default;

private:
    // The week of the week data's entry `key` ("SA", or "001" for the world's); none without one.
    static std::optional<WeekDays> ofKey(const QByteArray &key);

    enum class Kind : unsigned char { Workday, Weekend, Starts, Ends };
    struct Day
    {
        Kind kind = Kind::Workday;
        int atMsecs = 0; // into the day, where the weekend starts or ends that day

        bool operator==(const Day &) const = default;
    };
    std::array<Day, 7> m_days{}; // Monday first, as Qt counts
};

// The weekends of the countries, each region's read when first asked for and kept.
class Weekends
{
public:
    // code: the country's code, a withdrawn one standing for its successor.
    const WeekDays &of(QStringView code);

private:
    cldr::PerRegion<WeekDays> m_regions;
};

} // namespace orbisco::localtime
