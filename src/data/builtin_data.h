#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <span>

namespace orbisco {

// The data compiled into the program: the country index and the records it shows as they are,
// and the countries' outlines. (What it reads beside them, the system's time-zone database and
// iso-codes' ISO 3166 files, and ICU's data, only checks the records and adds to them.)
extern const std::array<QStringView, 243> kCountryIndex;
extern const std::array<QStringView, 252> kCountryRecords;
// The countries' outlines from the DCW-GMT borders, made by tools/country-outlines.py: read by
// geo/country_outlines.h, which says how they are laid out.
extern const std::span<const qint16> kCountryOutlines;

// What a check says where a record's value is not what the system's data say: "Die eingebaute
// Angabe weicht davon ab", or with the value and the data named ("Die eingebaute Angabe +01:00
// weicht von der Zeitzonendatenbank ab").
inline QString builtInDiffers(QStringView value = {}, QStringView from = u"davon")
{
    QString text = QStringLiteral("Die eingebaute Angabe ");
    if (!value.isEmpty())
        text.append(value).append(u' ');
    return text.append(u"weicht ").append(from).append(u" ab");
}

} // namespace orbisco
