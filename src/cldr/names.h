#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace orbisco::cldr {

// German names from ICU's copy of the Unicode CLDR, and the locale that stands for a region alone.

// The locale of a region with no language ("und_DE"): what ICU keys a region's data by, its week
// and its name. Empty for a code of anything but two capital letters.
QByteArray regionLocale(QStringView region);

// ICU's German name of a country or territory by its two-letter code (a withdrawn code by its
// successor): "Deutschland", "Kongo-Kinshasa". Empty where ICU has none.
QString germanName(QStringView code);

// ICU's German name of a language: "Deutsch", "Schweizerdeutsch"; the code where it has none.
QString languageName(const QByteArray &code);

} // namespace orbisco::cldr
