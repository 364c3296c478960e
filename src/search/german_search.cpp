/*
 * Finds the index entries whose country's German name contains a query, as ICU's German collator
 * compares at primary strength, and words them for the list and for screen readers. `suggest`
 * first turns away queries that are too short, too long or have no primary weight. It then opens
 * one ICU string search for the query and reuses it for each entry's German name. It stops after
 * kMostSuggestions matches.
 */
#include "search/german_search.h"

#include "cldr/collation.h"
#include "cldr/names.h"
#include "data/country_codes.h"

#include <unicode/ucol.h>
#include <unicode/usearch.h>
#include <unicode/utypes.h>

#include <array>
#include <memory>

namespace orbisco::search {

namespace {

const UChar *units(QStringView text)
{
    // QStringView holds UTF-16 units, which are the same 16-bit units ICU's UChar strings use.
    return reinterpret_cast<const UChar *>(text.utf16());
}

struct SearchCloser
{
    // Lets the unique_ptr below close the search on every return path.
    void operator()(UStringSearch *search) const { usearch_close(search); }
};

} // namespace

QString suggestionLine(const Suggestion &suggestion)
{
    return suggestion.entry + QStringLiteral(" – ") + suggestion.germanName;
}

QString suggestionDescription(const std::vector<Suggestion> &suggestions)
{
    if (suggestions.empty())
        return {};
    QStringList lines;
    for (const Suggestion &suggestion : suggestions)
        lines << suggestionLine(suggestion);
    return QStringLiteral("Keine Treffer. Meinten Sie: %1? Eingabetaste übernimmt den ersten "
                          "Vorschlag.")
        .arg(lines.join(QStringLiteral(", ")));
}

std::vector<Suggestion> GermanSearch::suggest(QStringView query, const QStringList &entries)
{
    std::vector<Suggestion> found;
    UCollator *collator = cldr::germanPrimaryCollator();
    if (query.size() < kShortestQuery || query.size() > kLongestQuery || !collator)
        return found;
    // A query of nothing but what the comparison ignores (accents, blanks) has no primary weight:
    // its sort key starts with the end of the primary level.
    std::array<uint8_t, 4> key{};
    ucol_getSortKey(collator, units(query), int32_t(query.size()), key.data(), int32_t(key.size()));
    if (key[0] <= 1)
        return found;

    static const UChar kNothing[] = {u' '};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UStringSearch, SearchCloser> search(usearch_openFromCollator(
        units(query), int32_t(query.size()), kNothing, 1, collator, nullptr, &status));
    if (U_FAILURE(status) || !search)
        return found;
    for (const QString &entry : entries) {
        const QString code = entryCode(entry).toString();
        // An entry without a code gets no name and is skipped. Otherwise m_names asks
        // cldr::germanName only the first time a code is requested and keeps the answer.
        const QString &name = code.isEmpty()
            ? code
            : m_names.of(code, [](const QString &of) { return cldr::germanName(of); });
        if (name.isEmpty())
            continue;
        // ICU calls do nothing if the status already holds a failure, so the status is reset for
        // each entry. This keeps one failed name from skipping all the later ones.
        status = U_ZERO_ERROR;
        usearch_setText(search.get(), units(name), int32_t(name.size()), &status);
        // usearch_first gives the offset of the first match in the name, or USEARCH_DONE if there
        // is none.
        const int32_t at = U_SUCCESS(status) ? usearch_first(search.get(), &status) : USEARCH_DONE;
        if (U_FAILURE(status) || at == USEARCH_DONE)
            continue;
        found.push_back({entry, code, name});
        // Entries keep their index order, so with six matches only the first five are returned.
        if (found.size() == kMostSuggestions)
            break;
    }
    return found;
}

} // namespace orbisco::search
