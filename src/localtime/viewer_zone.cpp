#include "localtime/viewer_zone.h"

#include "data/utc_offset.h"

namespace orbisco::localtime {

Compared compared(const ZoneTime &zone, const Here &here)
{
    return {qint64(zone.offsetSeconds) - here.offsetSeconds,
            int(here.local.date().daysTo(zone.local.date()))};
}

ViewerZone ViewerZone::system()
{
    ViewerZone viewer({}, &ViewerZone::localTimeOffset);
    viewer.m_zone.reset();
    viewer.m_openZone = &QTimeZone::systemTimeZone;
    return viewer;
}

std::optional<int> ViewerZone::localTimeOffset(const QDateTime &instant)
{
    if (!instant.isValid())
        return std::nullopt;
    const QDateTime local = instant.toLocalTime();
    if (!local.isValid())
        return std::nullopt;
    return local.offsetFromUtc();
}

std::optional<QTimeZone> ViewerZone::clockAt(const QDateTime &instant)
{
    const std::optional<Here> here = at(instant);
    if (!here)
        return std::nullopt;
    return here->zoneId.isEmpty() ? QTimeZone(here->offsetSeconds) : *m_zone;
}

ViewerZone::ViewerZone(QTimeZone zone, LocalOffset localOffset)
    : m_zone(std::move(zone))
    , m_localOffset(std::move(localOffset))
{}

std::optional<Here> ViewerZone::at(const QDateTime &instant)
{
    if (!m_zone)
        m_zone = m_openZone ? m_openZone() : QTimeZone();
    if (!instant.isValid())
        return std::nullopt;
    // The zone names "hier" where its time is the system's local time: Qt reads TZ for the one
    // and the C library for the other, and the two part where TZ is empty or not a zone Qt
    // reads. Not the zone's offset data, which Qt's own zone of UTC (TZ=UTC) does not have.
    int offset = 0;
    bool offsetKnown = false;
    if (m_localOffset) {
        if (const std::optional<int> seconds = m_localOffset(instant)) {
            offset = *seconds;
            offsetKnown = true;
        }
    }
    const QDateTime local = m_zone->isValid() ? instant.toTimeZone(*m_zone) : QDateTime();
    if (local.isValid() && (!offsetKnown || offset == local.offsetFromUtc()))
        return Here{QString::fromLatin1(m_zone->id()), m_zone->id(), local.offsetFromUtc(), local};
    if (!offsetKnown)
        return std::nullopt;
    return Here{utcName(offset), {}, offset, instant.toOffsetFromUtc(offset)};
}

} // namespace orbisco::localtime
