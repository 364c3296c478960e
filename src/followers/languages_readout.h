#pragma once

#include "facts/languages_check.h"
#include "followers/follower.h"

namespace orbisco::followers {

// The Unicode CLDR's languages and people of the shown record's country, for the "Sprachen:"
// read-out. ICU's data are opened at the first instant, after the first paint; the time changes
// nothing.
class LanguagesReadout : public Follower<facts::LanguagesCheck>
{
public:
    using Follower::Follower;

    const facts::LanguagesCheck &check() const { return result(); }

protected:
    bool followsTime() const override { return false; }
    facts::LanguagesCheck resultFor(const ShownCountry &country, const ShownTime &time) override;
};

} // namespace orbisco::followers
