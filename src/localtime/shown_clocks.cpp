/*
 * Caches one CountryClock by code, offset and instant. at returns the last clock when all three
 * match, and otherwise builds a viewpoint from the viewer, the weekend and the code, recomputes
 * and replaces it. The returned reference holds until a call with another key.
 */
#include "localtime/shown_clocks.h"

namespace orbisco::localtime {

ShownClocks::ShownClocks(ZoneDirectory directory, ViewerZone viewer)
    : m_directory(std::move(directory))
    , m_viewer(std::move(viewer))
{}

const CountryClock &ShownClocks::at(const ShownCountry &country, const QDateTime &instant)
{
    Key key{country.code, country.offset, instant};
    if (m_key == key)
        return m_clock;
    const QList<QTimeZone> &zones = m_directory.zones(country.code);
    Viewpoint viewpoint{m_viewer.at(instant), {}, country.code};
    // An empty code, as under "?", keeps the default weekend.
    if (!country.code.isEmpty())
        viewpoint.weekend = m_weekends.of(country.code);
    m_clock = countryClockAt(country.code, country.offset, zones, instant, m_directory.places(),
                             m_days, viewpoint);
    m_key = std::move(key);
    return m_clock;
}

QString ShownClocks::viewerCountry(const std::optional<Here> &here)
{
    if (!here || here->zoneId.isEmpty())
        return {};
    return m_directory.places().countryOf(here->zoneId);
}

} // namespace orbisco::localtime
