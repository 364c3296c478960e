#pragma once

#include <QDateTime>
#include <QString>

namespace orbisco {

// The record the details panel shows, as the record holds it, whatever a person has typed into
// the boxes since; all empty while the panel shows "?".
struct ShownCountry
{
    QString code;      // "DE"
    QString offset;    // the built-in UTC offset: "+01:00"
    QString currency;  // the built-in currency: "Euro (EUR)"
    QString languages; // the built-in languages: "German"
    QString alpha3;    // the built-in three-letter code: "DEU"

    bool operator==(const ShownCountry &) const = default;
};

// The time the window shows: the instant of its clock, and by how many whole hours that lies
// after now (before it, negative); and whether it is held there, no longer turning with the
// minutes, rather than shifted from now.
struct ShownTime
{
    QDateTime instant;
    int shift = 0;
    bool held = false;

    bool operator==(const ShownTime &) const = default;
};

} // namespace orbisco
