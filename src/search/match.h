#pragma once

#include <QString>

namespace orbisco::search {

// A query as the filter compares it with the index entries: upper-cased once, then matched entry
// after entry. A query of up to two characters is looked for in an entry's code alone, so "d"
// does not list "Sweden SE"; from three characters on, in the whole upper-cased entry, code
// included. What the filter lists for a query, and what a press on the map counts, is what this
// matches.
class Query
{
public:
    explicit Query(const QString &text);

    // The query as it is compared: upper-cased.
    const QString &text() const { return m_upper; }
    bool matches(const QString &entry);

private:
    QString m_upper;
    QString m_buffer; // the upper-cased entry, reused: every keystroke scans the whole index
};

} // namespace orbisco::search
