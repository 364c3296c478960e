#pragma once

#include "facts/currency.h"
#include "followers/follower.h"

namespace orbisco::followers {

// The check of the shown record's currency against the currencies in use on the shown instant's
// date. ICU's data are opened at the first instant, after the first paint.
class CurrencyReadout : public Follower<facts::CurrencyCheck>
{
public:
    using Follower::Follower;

    const facts::CurrencyCheck &check() const { return result(); }

protected:
    facts::CurrencyCheck resultFor(const ShownCountry &country, const ShownTime &time) override;
};

} // namespace orbisco::followers
