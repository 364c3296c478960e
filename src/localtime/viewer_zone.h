#pragma once

#include "localtime/country_time.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace orbisco::localtime {

// The viewer's own time at an instant, "hier", that every other clock is compared with.
struct Here
{
    QString name;      // "Europe/Berlin"; where only the system's offset is known, "UTC+01:00"
    QByteArray zoneId; // for the zone's place; empty where only the offset is known
    int offsetSeconds = 0;
    QDateTime local;

    bool operator==(const Here &) const = default;
};

// How a zone's clock stands to the viewer's at one instant.
struct Compared
{
    qint64 seconds = 0; // the zone's offset less the viewer's: later than here positive
    int days = 0;       // the zone's local date less the viewer's: tomorrow there 1

    bool operator==(const Compared &) const = default;
};
Compared compared(const ZoneTime &zone, const Here &here);

// The viewer's time zone: the system's, or one handed in (tests pin it). Where the zone is not
// one Qt can read (an unknown name, an unreadable file), or its time is not the local time's, the
// offset of the system's local time as Qt reports it stands in, named by its offset; where that
// is not known either, there is no "hier" and nothing is compared.
class ViewerZone
{
public:
    using LocalOffset = std::function<std::optional<int>(const QDateTime &instant)>;

    // The system's time zone (TZ honoured), read when first asked for, and Qt's local time where
    // Qt cannot read that.
    static ViewerZone system();
    // The offset of Qt's local time at an instant.
    static std::optional<int> localTimeOffset(const QDateTime &instant);

    // zone: the viewer's zone; localOffset: the offset of the viewer's local time, which the
    // zone's must be, and which stands in where the zone cannot say its time. Neither: no viewer.
    explicit ViewerZone(QTimeZone zone = {}, LocalOffset localOffset = {});

    std::optional<Here> at(const QDateTime &instant);
    // The viewer's clock as a zone, for reading a time typed on it: the zone, or a zone of the
    // offset that stands in for it at `instant`; none without a viewer.
    std::optional<QTimeZone> clockAt(const QDateTime &instant);

private:
    std::function<QTimeZone()> m_openZone; // where the zone is read when first asked for
    std::optional<QTimeZone> m_zone;
    LocalOffset m_localOffset;
};

} // namespace orbisco::localtime
