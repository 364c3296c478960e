/*
 * Checks the shown record's currency text on the UTC date of the shown instant.
 */
#include "followers/currency_readout.h"

namespace orbisco::followers {

facts::CurrencyCheck CurrencyReadout::resultFor(const ShownCountry &country, const ShownTime &time)
{
    return facts::checkCurrency(country.code, country.currency, time.instant.toUTC().date());
}

} // namespace orbisco::followers
