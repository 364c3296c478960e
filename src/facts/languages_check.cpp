/*
 * Builds the German text of the languages read-out from a region's CLDR facts: a head line naming
 * the source, the region where it differs and the population, then up to three lines grouping
 * languages by standing. populationText and shareText round exact CldrNumbers through inUnitsOf
 * and print them with withDecimals, grouping by points and using a decimal comma. checkLanguages
 * relies on the facts' languages arriving largest share first, so named only takes the front of
 * each group.
 */
#include "facts/languages_check.h"

#include <QStringList>

#include <vector>

namespace orbisco::facts {

namespace {

// How many languages a line names before counting the rest.
constexpr size_t kMostNamed = 5;
// From a tenth of the people on, a language without standing is named, and its share whole.
constexpr CldrNumber kTenth{1, -1};

// A whole number, grouped by points.
QString grouped(qint64 value)
{
    // The sign is taken off before grouping, so no point lands after it; "1234567" gets a point at
    // 4, then at 1, giving "1.234.567".
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return value < 0 ? u'-' + digits : digits;
}

// value units of 10^-decimals, written with a decimal comma: 802 with one decimal is "80,2".
QString withDecimals(qint64 units, int decimals)
{
    // Units 139 with two decimals: scale 100, whole part 1, remainder 39 padded to two digits,
    // giving "1,39"; units 5 with one decimal give "0,5".
    const qint64 scale = powerOfTen(decimals);
    return QStringLiteral("%1,%2")
        .arg(grouped(units / scale))
        .arg(units % scale, decimals, 10, QLatin1Char('0'));
}

// "Deutsch (73 %)", "Schweizerdeutsch (65 %, de facto)"; at most five, then "und 15 weitere".
QString named(const std::vector<const SpokenLanguage *> &languages,
              const std::function<QString(const QByteArray &)> &names)
{
    QStringList parts;
    for (size_t i = 0; i < languages.size() && i < kMostNamed; ++i) {
        const SpokenLanguage &language = *languages[i];
        const QString deFacto = language.status == LanguageStatus::DeFactoOfficial
            ? QStringLiteral(", de facto")
            : QString();
        parts << QStringLiteral("%1 (%2%3)")
                     .arg(names(language.code), shareText(language.share), deFacto);
    }
    QString text = parts.join(QStringLiteral(", "));
    // Seven languages name five and end " und 2 weitere".
    if (languages.size() > kMostNamed)
        text += QStringLiteral(" und %1 weitere").arg(languages.size() - kMostNamed);
    return text;
}

} // namespace

QString populationText(const CldrNumber &population)
{
    // 1,386,000,000 in units of 10^7 is 138.6, rounded to 139, shown as "1,39 Mrd.".
    if (population >= CldrNumber{1, 9})
        return withDecimals(population.inUnitsOf(7), 2) + QStringLiteral(" Mrd.");
    // 80,159,700 in units of 10^5 is 801.597, rounded to 802, shown as "80,2 Mio.".
    if (population >= CldrNumber{1, 6})
        return withDecimals(population.inUnitsOf(5), 1) + QStringLiteral(" Mio.");
    return grouped(population.inUnitsOf(0));
}

QString shareText(const CldrNumber &share)
{
    // A share is a fraction of one, so units of 10^-2 are whole percent: 0.913 gives 91.
    if (share >= kTenth)
        return QStringLiteral("%1 %").arg(share.inUnitsOf(-2));
    // From 1 % up to just under 10 %, units of 10^-3 are tenths of a percent: 0.043 gives 43, "4,3
    // %".
    if (share >= CldrNumber{1, -2})
        return withDecimals(share.inUnitsOf(-3), 1) + QStringLiteral(" %");
    return QStringLiteral("unter 1 %");
}

LanguagesCheck checkLanguages(QStringView code, const std::optional<TerritoryFacts> &facts,
                              const std::function<QString(const QByteArray &)> &names)
{
    // No record is shown, so the details stay empty.
    if (code.isEmpty())
        return {};
    if (!facts)
        return {QStringLiteral("Die Unicode CLDR hat für %1 keine Angaben.").arg(code)};

    QString head = QStringLiteral("Laut Unicode CLDR");
    // The facts name another region when the record's code was looked up by a successor.
    if (facts->region != code)
        head += QStringLiteral(" für ") + facts->region;
    if (facts->population)
        head += QStringLiteral(" (%1 Einwohner)").arg(populationText(*facts->population));
    QStringList lines{head + u':'};

    std::vector<const SpokenLanguage *> official;
    std::vector<const SpokenLanguage *> regional;
    std::vector<const SpokenLanguage *> others;
    // Each group keeps the facts' order, so every line lists its largest share first.
    for (const SpokenLanguage &language : facts->languages) {
        switch (language.status) {
        case LanguageStatus::Official:
        case LanguageStatus::DeFactoOfficial:
            official.push_back(&language);
            break;
        case LanguageStatus::OfficialRegional:
        case LanguageStatus::OfficialMinority:
            regional.push_back(&language);
            break;
        case LanguageStatus::None:
            // A language without standing and under a tenth is dropped, and is not counted among
            // "weitere" either.
            if (language.share >= kTenth)
                others.push_back(&language);
            break;
        }
    }
    if (!official.empty()) {
        lines << (official.size() == 1 ? QStringLiteral("Amtssprache: ")
                                       : QStringLiteral("Amtssprachen: "))
                + named(official, names);
    }
    if (!regional.empty())
        lines << QStringLiteral("Regional: ") + named(regional, names);
    if (!others.empty())
        lines << QStringLiteral("Weitere: ") + named(others, names);
    // The head line is always present; each group line follows only when that group has members.
    return {lines.join(u'\n')};
}

} // namespace orbisco::facts
