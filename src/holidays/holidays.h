#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimeZone>

#include <optional>

namespace orbisco::holidays {

// Each country's public holidays, from the date-holidays data set as tools/make-holidays.sh has
// compiled them in (holidays_data.h): a name (German where the data set has one, else English),
// and a start and an end, which may be the evening before and some days apart. A country the
// data set does not cover, and a year outside the ones it was made for, have no data, which is
// never taken for no holiday.

// Whether the data set covers a country, by a record's code (a withdrawn code by its successor).
bool covers(QStringView code);
// The years the data reach.
int firstYear();
int lastYear();

// The names of the holidays of a country on a local date in a zone: those that cover that day's
// noon there ("Unabhängigkeitstag (Ersatztag)"), an empty list for none. Empty (no data) for a
// country the data set does not cover and for a date outside its years.
std::optional<QStringList> holidaysOn(QStringView code, QDate date, const QTimeZone &zone);

// A local time's day, at its zone: its holidays there, as holidaysOn.
std::optional<QStringList> holidaysOn(QStringView code, const QDateTime &local);

// What the local time's details and the planner say of a country without data: "Feiertage:
// keine Angaben für NP."
QString noDataText(QStringView code);

} // namespace orbisco::holidays
