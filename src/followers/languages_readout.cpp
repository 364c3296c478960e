/*
 * Gives the languages check for the shown country's code, or an empty check when the record has no
 * code; the shown time is not used.
 */
#include "followers/languages_readout.h"

namespace orbisco::followers {

facts::LanguagesCheck LanguagesReadout::resultFor(const ShownCountry &country,
                                                  const ShownTime & /*time*/)
{
    if (country.code.isEmpty())
        return {};
    return facts::checkLanguages(country.code, facts::territoryFacts(country.code));
}

} // namespace orbisco::followers
