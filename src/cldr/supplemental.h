#pragma once

#include <QHash>
#include <QString>

#include <memory>

#include <unicode/ures.h>

namespace orbisco::cldr {

// ICU's supplemental data (the CLDR's tables of every region: currencies, people and languages),
// read through the resource bundle API alone, which checks every step, and what is made of a
// region's part of them, kept.

struct BundleCloser
{
    void operator()(UResourceBundle *bundle) const { ures_close(bundle); }
};
using Bundle = std::unique_ptr<UResourceBundle, BundleCloser>;

// The table `key` of the supplemental data in ICU's data package `package` (null: the common
// one); null where ICU cannot open it.
Bundle supplementalTable(const char *package, const char *key);

// What has been made of each region's data, kept by region: ICU's data never change while the
// program runs.
template <typename Result>
class PerRegion
{
public:
    // The result for a region, made by make(region) when first asked for.
    template <typename Make>
    const Result &of(const QString &region, Make make)
    {
        const auto known = m_results.constFind(region);
        if (known != m_results.cend())
            return *known;
        return *m_results.emplace(region, make(region));
    }

private:
    QHash<QString, Result> m_results;
};

} // namespace orbisco::cldr
