/*
 * Builds the shown country's local time from the clock table it shares with the offset check. It
 * looks up the clock at the shown instant and writes its readout. It then gives that readout
 * either held or shifted by the shown time.
 */
#include "followers/local_time_readout.h"

namespace orbisco::followers {

LocalTimeReadout::LocalTimeReadout(std::shared_ptr<localtime::ShownClocks> clocks, QObject *parent)
    : Follower(parent)
    , m_clocks(std::move(clocks))
{}

LocalTime LocalTimeReadout::resultFor(const ShownCountry &country, const ShownTime &time)
{
    const localtime::CountryClock &clock = m_clocks->at(country, time.instant);
    localtime::Readout readout = localtime::readoutText(clock);
    // A held time goes through heldReadout, which also takes the clock's own viewer zone
    // (clock.here); otherwise the readout is shifted from the instant by time.shift.
    localtime::ShiftedReadout shown = time.held
        ? localtime::heldReadout(readout, time.instant, time.shift, clock.here)
        : localtime::shiftedReadout(readout, time.instant, time.shift);
    return {std::move(readout), std::move(shown)};
}

} // namespace orbisco::followers
