/*
 * Parses the two JSON texts of ISO 3166-1 and ISO 3166-3 into lists of current and withdrawn
 * codes, keeping only entries whose fields pass shape checks, and answers lookups by linear
 * search. fromFolder reads both files under one size cap and hands their bytes to fromJson.
 * entriesOf guards size and top-level shape, so a bad file gives an empty list instead of an
 * error. Lookups return pointers into the object's own lists.
 */
#include "facts/iso_codes.h"

#include "base/regular_file.h"
#include "data/country_codes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orbisco::facts {

namespace {

// The files are some 40 KB; anything far larger is none of them.
constexpr qint64 kLargestFile = 4 << 20;

// The entries of a part: the objects of the array under its key ("3166-1").
QJsonArray entriesOf(QByteArrayView json, const QString &key)
{
    // Empty or oversized input gives an empty array before any parsing is tried.
    if (json.isEmpty() || json.size() > kLargestFile)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray());
    // Malformed JSON gives a null document, which is no object; a missing key or a non-array value
    // gives an empty array through toArray.
    return document.isObject() ? document.object().value(key).toArray() : QJsonArray();
}

// A field that is a text; empty for one that is missing or of another type.
QString field(const QJsonObject &entry, QLatin1StringView key)
{
    return entry.value(key).toString();
}

bool isNumeric(QStringView text)
{
    // Exactly three characters, each a digit by QChar::isDigit.
    return text.size() == 3 && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

} // namespace

IsoCodes IsoCodes::fromJson(QByteArrayView part1, QByteArrayView part3)
{
    IsoCodes codes;
    for (const auto &value : entriesOf(part1, QStringLiteral("3166-1"))) {
        // A value that is no object becomes an empty object, whose fields all read empty, so the
        // checks below drop it.
        const QJsonObject entry = value.toObject();
        Country country{field(entry, "alpha_2"_L1), field(entry, "alpha_3"_L1),
                        field(entry, "numeric"_L1), field(entry, "name"_L1),
                        field(entry, "official_name"_L1)};
        // Kept only when both letter codes pass isCapitalCode at their lengths, the numeric code
        // is three digits and the name is present; an empty officialName is allowed.
        if (isCapitalCode(country.alpha2, 2) && isCapitalCode(country.alpha3, 3)
            && isNumeric(country.numeric) && !country.name.isEmpty())
            codes.m_countries.append(std::move(country));
    }
    for (const auto &value : entriesOf(part3, QStringLiteral("3166-3"))) {
        const QJsonObject entry = value.toObject();
        Withdrawn code{field(entry, "alpha_2"_L1), field(entry, "alpha_3"_L1),
                       field(entry, "numeric"_L1), field(entry, "name"_L1),
                       QDate::fromString(field(entry, "withdrawal_date"_L1), Qt::ISODate)};
        // Withdrawn entries need no numeric check, but need a withdrawal date that parses as an
        // ISO date.
        if (isCapitalCode(code.alpha2, 2) && isCapitalCode(code.alpha3, 3) && !code.name.isEmpty()
            && code.withdrawn.isValid())
            codes.m_withdrawn.append(std::move(code));
    }
    return codes;
}

IsoCodes IsoCodes::fromFolder(const QString &folder)
{
    // Each part is parsed on its own, so a file that gives no bytes loses only its own entries.
    return fromJson(regularFileBytes(folder + QStringLiteral("/iso_3166-1.json"), kLargestFile),
                    regularFileBytes(folder + QStringLiteral("/iso_3166-3.json"), kLargestFile));
}

const IsoCodes::Country *IsoCodes::byAlpha2(QStringView alpha2) const
{
    // The match is exact and case-sensitive, and the first matching entry wins.
    const auto found = std::ranges::find(m_countries, alpha2, &Country::alpha2);
    // The pointer points into m_countries and stays valid only while this object is neither
    // changed nor destroyed.
    return found == m_countries.end() ? nullptr : &*found;
}

const IsoCodes::Country *IsoCodes::byAlpha3(QStringView alpha3) const
{
    const auto found = std::ranges::find(m_countries, alpha3, &Country::alpha3);
    return found == m_countries.end() ? nullptr : &*found;
}

const IsoCodes::Withdrawn *IsoCodes::withdrawn(QStringView alpha2) const
{
    const Withdrawn *latest = nullptr;
    for (const Withdrawn &code : m_withdrawn) {
        // The strict comparison keeps the earlier-listed entry when two withdrawal dates are
        // equal.
        if (code.alpha2 == alpha2 && (!latest || code.withdrawn > latest->withdrawn))
            latest = &code;
    }
    return latest;
}

} // namespace orbisco::facts
