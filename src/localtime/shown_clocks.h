#pragma once

#include "base/shown.h"
#include "localtime/country_clock.h"
#include "localtime/sun_days.h"
#include "localtime/viewer_zone.h"
#include "localtime/weekend.h"
#include "localtime/zone_directory.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace orbisco::localtime {

// The shown country's clock at the shown instant, looked up once for all the read-outs that ask
// for it at that instant (the local time and the offset check): the zones from the directory,
// the sun's days and the countries' weekends kept across instants, each zone compared with the
// viewer's.
class ShownClocks
{
public:
    // directory: where the zones and their places come from; viewer: the viewer's own zone.
    explicit ShownClocks(ZoneDirectory directory = ZoneDirectory(),
                         ViewerZone viewer = ViewerZone());

    const CountryClock &at(const ShownCountry &country, const QDateTime &instant);
    // Where the zones come from, and the viewer's own.
    ZoneDirectory &directory() { return m_directory; }
    ViewerZone &viewer() { return m_viewer; }
    Weekends &weekends() { return m_weekends; }
    // The country the viewer's zone lies in, by zone.tab, whose weekend and holidays are the
    // viewer's; empty where only an offset is known or zone.tab places the zone nowhere.
    QString viewerCountry(const std::optional<Here> &here);

private:
    struct Key
    {
        QString code;
        QString offset;
        QDateTime instant;

        bool operator==(const Key &) const = default;
    };
    ZoneDirectory m_directory;
    ViewerZone m_viewer;
    SunDays m_days;
    Weekends m_weekends;
    std::optional<Key> m_key; // of the last clock
    CountryClock m_clock;
};

} // namespace orbisco::localtime
