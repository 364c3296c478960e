#pragma once

#include <QtGlobal>

#include <span>

namespace orbisco::holidays {

// The public holidays of the countries from kFirstYear to kLastYear, made by
// tools/make-holidays.sh from the date-holidays data set (holidays_data.cpp), read by
// holidays.h:
// - kNameText: every holiday's name once, UTF-16, each ended by a NUL; kNameStarts: where each
//   begins;
// - kKinds: what a holiday is besides its day: its name's index (bits 17 on), the quarter hour
//   of the UTC day it starts in (bits 10 to 16), and how many quarter hours it lasts (bits 0 to
//   9);
// - kCountries: each country the data set covers, by code, with the index of its first holiday;
//   its holidays run to the next country's first;
// - kHolidays: each holiday, a country's sorted by when they start: its UTC day, counted from
//   the day before kFirstYear's first (bits 19 on), and its kind (bits 0 to 18).
struct CountryEntry
{
    char16_t code[2];
    quint32 first;
};

extern const int kFirstYear;
extern const int kLastYear;
extern const std::span<const char16_t> kNameText;
extern const std::span<const quint16> kNameStarts;
extern const std::span<const quint32> kKinds;
extern const std::span<const CountryEntry> kCountries;
extern const std::span<const quint32> kHolidays;

} // namespace orbisco::holidays
