/*
 * Reads a region's population and language shares from ICU's territoryInfo table and keeps them as
 * exact decimal numbers. factsOf walks the region's table, turning each ICU entry into an
 * unchecked TerritoryEntry through entryOf; territoryFactsFrom decodes and checks those entries
 * with CldrNumber::decoded, then sorts the languages. territoryFacts looks up currentCode's region
 * and keeps results in a static per-region store. CldrNumber compares and rounds with integers
 * only, so one value written at different powers of ten compares equal.
 */
#include "facts/territory_info.h"

#include "cldr/supplemental.h"
#include "data/country_codes.h"

#include <unicode/ures.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <cctype>
#include <limits>

namespace orbisco::facts {

namespace {

// An encoded value keeps its mantissa in the low six decimal digits and its biased exponent above
// them.
constexpr qint64 kMantissas = 1'000'000;
constexpr int kExponentBias = 55;
// Longest key taken as a language; entryOf keeps one byte more, so a longer key still fails
// isLanguageCode instead of being cut down to one that passes.
constexpr int kLongestKey = 16;

using cldr::Bundle;

TerritoryEntry entryOf(const UResourceBundle *bundle)
{
    TerritoryEntry entry;
    // A null key leaves the key empty, which fails every later key test.
    if (const char *key = ures_getKey(bundle))
        entry.key = QByteArray(key).left(kLongestKey + 1);
    UErrorCode status = U_ZERO_ERROR;
    // Only integer vectors, such as territoryF, and tables, such as a language's entry, carry
    // values read here; other entry types keep only their key.
    switch (ures_getType(bundle)) {
    case URES_INT_VECTOR: {
        int32_t length = 0;
        const int32_t *numbers = ures_getIntVector(bundle, &length, &status);
        if (U_SUCCESS(status) && numbers && length > 0)
            entry.numbers.assign(numbers, numbers + length);
        break;
    }
    case URES_TABLE: {
        const Bundle share(ures_getByKey(bundle, "populationShareF", nullptr, &status));
        if (U_SUCCESS(status) && ures_getType(share.get()) == URES_INT) {
            const int32_t value = ures_getInt(share.get(), &status);
            if (U_SUCCESS(status))
                entry.populationShareF = value;
        }
        // Reset because a missing populationShareF leaves a failure code, and an ICU call handed a
        // failed status does nothing.
        status = U_ZERO_ERROR;
        int32_t length = 0;
        const UChar *text = ures_getStringByKey(bundle, "officialStatus", &length, &status);
        // Characters outside Latin-1 become '?' in toLatin1, so such a text maps to
        // LanguageStatus::None.
        if (U_SUCCESS(status) && text && length > 0 && length <= 2 * kLongestKey)
            entry.officialStatus
                = QString(reinterpret_cast<const QChar *>(text), length).toLatin1();
        break;
    }
    default:
        break;
    }
    return entry;
}

LanguageStatus statusOf(const QByteArray &text)
{
    // An empty or unknown text is LanguageStatus::None.
    if (text == "official")
        return LanguageStatus::Official;
    if (text == "de_facto_official")
        return LanguageStatus::DeFactoOfficial;
    if (text == "official_regional")
        return LanguageStatus::OfficialRegional;
    if (text == "official_minority")
        return LanguageStatus::OfficialMinority;
    return LanguageStatus::None;
}

// A language's code as CLDR writes them: letters, and an underscore before a script or region.
bool isLanguageCode(const QByteArray &key)
{
    // The first character must be a letter and the rest letters, digits or underscores: "de" and
    // "az_Cyrl" pass, "001" fails; "und" passes here and is dropped by the caller.
    return !key.isEmpty() && key.size() <= kLongestKey && std::isalpha(uchar(key[0]))
        && std::ranges::all_of(key, [](char c) { return std::isalnum(uchar(c)) || c == '_'; });
}

} // namespace

CldrNumber CldrNumber::decoded(qint64 encoded)
{
    // Zero has no exponent part, so it decodes to the default 0·10^0.
    if (encoded == 0)
        return {};
    // Past any 32-bit value ICU can hand back; such a number is no CLDR value, and stays huge.
    const qint64 magnitude
        = encoded < 0 ? -std::max(encoded, -(qint64(1) << 40)) : std::min(encoded, qint64(1) << 40);
    // 57,801,597 splits into mantissa 801,597 and exponent 57 − 55 = 2, giving 80,159,700;
    // 54,000,001 gives 1·10^-1, a tenth. The cap on the magnitude keeps the int exponent in range.
    const qint64 mantissa = magnitude % kMantissas;
    return {encoded < 0 ? -mantissa : mantissa, int(magnitude / kMantissas) - kExponentBias};
}

qint64 powerOfTen(int power)
{
    qint64 value = 1;
    // A negative power leaves the loop unrun and gives 1.
    for (int i = 0; i < power; ++i)
        value *= 10;
    return value;
}

std::strong_ordering CldrNumber::operator<=>(const CldrNumber &other) const
{
    const auto sign = [](qint64 value) { return int(value > 0) - int(value < 0); };
    // Differing signs, or a zero on the left, are settled by the signs alone; a zero mantissa is
    // zero at any exponent.
    if (sign(mantissa) != sign(other.mantissa) || mantissa == 0)
        return std::strong_order(sign(mantissa), sign(other.mantissa)); // zero is zero at any power
    // Both magnitudes at the lower power of the two; one that would leave 63 bits is the larger.
    qint64 left = std::abs(mantissa);
    qint64 right = std::abs(other.mantissa);
    const auto raise = [](qint64 &value, int steps) {
        for (; steps > 0; --steps) {
            if (value > std::numeric_limits<qint64>::max() / 10)
                return false;
            value *= 10;
        }
        return true;
    };
    std::strong_ordering magnitude = std::strong_ordering::equal;
    // The side with the larger exponent is raised to the other's power: for 1·10^-1 against
    // 100,000·10^-6 the left becomes 100,000, so the two are equal. A value that cannot be raised
    // without overflow already exceeds the other's mantissa.
    if (exponent >= other.exponent)
        magnitude = raise(left, exponent - other.exponent) ? left <=> right
                                                           : std::strong_ordering::greater;
    else
        magnitude
            = raise(right, other.exponent - exponent) ? left <=> right : std::strong_ordering::less;
    // Positive numbers keep the order of their magnitudes.
    if (mantissa > 0)
        return magnitude;
    // Of two negative numbers, the one of the larger magnitude is the smaller.
    if (std::is_lt(magnitude))
        return std::strong_ordering::greater;
    return std::is_gt(magnitude) ? std::strong_ordering::less : std::strong_ordering::equal;
}

qint64 CldrNumber::inUnitsOf(int power) const
{
    // Zero is zero in any unit.
    if (mantissa == 0)
        return 0;
    const qint64 magnitude = std::abs(mantissa);
    const int shift = exponent - power;
    qint64 units = 0;
    // A non-negative shift multiplies: 1·10^9 in units of 10^7 is a shift of 2, giving 100.
    if (shift >= 0) {
        // Saturated: nothing shown is that large.
        constexpr qint64 kLargest = std::numeric_limits<qint64>::max() / 10;
        units = magnitude;
        for (int i = 0; i < shift && units < kLargest; ++i)
            units *= 10;
    } else if (-shift <= 18) {
        const qint64 divisor = powerOfTen(-shift);
        // Adding half the divisor rounds the magnitude half up, and the sign is restored
        // afterwards, so the result rounds half away from zero: 801,597 at shift −3 gives (801,597
        // + 500) / 1,000 = 802.
        units = (magnitude + divisor / 2) / divisor;
    }
    return mantissa < 0 ? -units : units;
}

TerritoryFacts territoryFactsFrom(const QString &region, const std::vector<TerritoryEntry> &entries)
{
    TerritoryFacts facts;
    facts.region = region;
    for (const TerritoryEntry &entry : entries) {
        // The population is the third number of territoryF; with fewer numbers, or a negative
        // value, it stays unset.
        if (entry.key == "territoryF") {
            if (entry.numbers.size() >= 3) {
                const CldrNumber population = CldrNumber::decoded(entry.numbers[2]);
                if (population.mantissa >= 0)
                    facts.population = population;
            }
            continue;
        }
        // The unknown language "und", keys that are no language code, and entries without a share
        // are skipped.
        if (entry.key == "und" || !isLanguageCode(entry.key) || !entry.populationShareF)
            continue;
        const CldrNumber share = CldrNumber::decoded(*entry.populationShareF);
        // Shares below zero or above one are left out.
        if (share < CldrNumber{} || share > CldrNumber{1, 0})
            continue;
        facts.languages.push_back({entry.key, share, statusOf(entry.officialStatus)});
    }
    // Ties are broken by code, so equal shares come out in one fixed order.
    std::ranges::sort(facts.languages, [](const SpokenLanguage &a, const SpokenLanguage &b) {
        return a.share != b.share ? a.share > b.share : a.code < b.code;
    });
    return facts;
}

namespace {

// The facts of a region, from its table of territoryInfo; none where ICU has no table for it.
std::optional<TerritoryFacts> factsOf(const QString &region)
{
    // Every region's table.
    static const Bundle info = cldr::supplementalTable(nullptr, "territoryInfo");
    // info is opened once, on the first call, and shared by all regions; if it failed to open,
    // every region gives no facts.
    UErrorCode status = U_ZERO_ERROR;
    const Bundle table(
        info ? ures_getByKey(info.get(), region.toLatin1().constData(), nullptr, &status)
             : nullptr);
    // A region with no key in the table, or whose value is no table, has no facts.
    if (!table || U_FAILURE(status) || ures_getType(table.get()) != URES_TABLE)
        return std::nullopt;
    std::vector<TerritoryEntry> entries;
    const int32_t count = ures_getSize(table.get());
    for (int32_t i = 0; i < count; ++i) {
        // Reset for each entry, so one failed entry does not stop the rest from being read.
        status = U_ZERO_ERROR;
        const Bundle entry(ures_getByIndex(table.get(), i, nullptr, &status));
        if (U_SUCCESS(status) && entry)
            entries.push_back(entryOf(entry.get()));
    }
    return territoryFactsFrom(region, entries);
}

} // namespace

std::optional<TerritoryFacts> territoryFacts(QStringView recordCode)
{
    // The facts are looked up by the region currentCode returns, which may differ from recordCode;
    // territoryFactsFrom records that region in the facts.
    const QStringView region = currentCode(recordCode);
    if (!isCapitalCode(region, 2))
        return std::nullopt;
    // known is static, so whatever it holds for a region, an empty answer included, lasts for the
    // program's run; factsOf is handed over to produce a region's facts.
    static cldr::PerRegion<std::optional<TerritoryFacts>> known;
    return known.of(region.toString(), &factsOf);
}

} // namespace orbisco::facts
