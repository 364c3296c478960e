/*
 * Checks the shown record's alpha codes against ISO 3166, reading the ISO files on the first
 * request that has a code.
 */
#include "followers/code_readout.h"

namespace orbisco::followers {

CodeReadout::CodeReadout(QString folder, QObject *parent)
    : Follower(parent)
    , m_folder(std::move(folder))
{}

facts::CodeCheck CodeReadout::resultFor(const ShownCountry &country, const ShownTime & /*time*/)
{
    if (country.code.isEmpty())
        return {};
    // Loaded once: an empty result is kept as well, so a failed read is not retried.
    if (!m_codes)
        m_codes = facts::IsoCodes::fromFolder(m_folder);
    return facts::checkCode(country.code, country.alpha3, *m_codes);
}

} // namespace orbisco::followers
