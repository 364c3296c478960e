/*
 * Looks up the shown country's clock at the shown instant in the clocks shared with the local
 * time, and checks the record's offset against it.
 */
#include "followers/offset_readout.h"

namespace orbisco::followers {

OffsetReadout::OffsetReadout(std::shared_ptr<localtime::ShownClocks> clocks, QObject *parent)
    : Follower(parent)
    , m_clocks(std::move(clocks))
{}

localtime::OffsetCheck OffsetReadout::resultFor(const ShownCountry &country, const ShownTime &time)
{
    return localtime::offsetCheck(m_clocks->at(country, time.instant));
}

} // namespace orbisco::followers
