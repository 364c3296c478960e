/*
 * Gathers what the shown country's clock needs at an instant. For each of its zones it finds the
 * local time, the sun's state and day at the zone's place, weekend, holidays and how it compares
 * with the viewer's zone. For each of the country's offsets it finds the soonest coming clock
 * change among zones on it. Each built-in offset written in the record is marked by whether the
 * zones use it this year. countryClockAt fills the CountryClock in that order, and returns early
 * with a state for an empty code, an unreadable built-in offset or no known zone.
 */
#include "localtime/country_clock.h"

#include "holidays/holidays.h"

#include <algorithm>

namespace orbisco::localtime {

ZoneFacts zoneFactsAt(const ZoneTime &time, const std::optional<geo::GeoPoint> &place,
                      const QDateTime &instant, SunDays &days, const Viewpoint &viewpoint)
{
    // daylight starts as Day and sunDay as empty, and they stay so for a zone with no place.
    // Holidays are looked up only when the viewpoint names a code; otherwise they stay nullopt.
    ZoneFacts facts{time,
                    place,
                    sun::DayState::Day,
                    {},
                    {},
                    viewpoint.weekend.isWeekend(time.local),
                    viewpoint.holidays.isEmpty()
                        ? std::nullopt
                        : holidays::holidaysOn(viewpoint.holidays, time.local)};
    if (viewpoint.here)
        facts.compared = compared(time, *viewpoint.here);
    if (place) {
        // The sun's altitude at the place at the instant's milliseconds gives the day state;
        // sunDay is the day of the zone's local date at that place.
        facts.daylight = sun::dayState(sun::sunAt(instant.toMSecsSinceEpoch()).altitudeAt(*place));
        facts.sunDay = days.on(time.zone, *place, time.local.date());
    }
    return facts;
}

CountryClock countryClockAt(const QString &code, QStringView builtInOffset,
                            const QList<QTimeZone> &zones, const QDateTime &instant,
                            const ZonePlaces &places, SunDays &days, const Viewpoint &viewpoint)
{
    CountryClock clock;
    clock.code = code;
    clock.here = viewpoint.here;
    clock.holidaysLookedUp = !viewpoint.holidays.isEmpty();
    if (clock.here && !clock.here->zoneId.isEmpty())
        clock.herePlace = places.place(clock.here->zoneId);
    clock.builtInText = builtInOffset.toString();
    // An empty code returns with only the viewer's details filled and the state left at its
    // default.
    if (code.isEmpty())
        return clock;
    const QList<BuiltInOffset> builtIn = builtInOffsets(builtInOffset);
    // An offset text that yields no value is unreadable; an empty text is no error and simply
    // gives no built-in offsets.
    if (builtIn.isEmpty() && !builtInOffset.isEmpty()) {
        clock.state = CountryClock::State::UnreadableOffset;
        return clock;
    }
    const CountryTime time = countryTimeAt(zones, instant);
    if (!time.known()) {
        clock.state = CountryClock::State::NoZone;
        return clock;
    }
    clock.state = CountryClock::State::Known;

    for (const ZoneTime &zone : time.zones)
        clock.zones.push_back(
            zoneFactsAt(zone, places.place(zone.zone.id()), instant, days, viewpoint));
    for (const ZoneTime &offset : time.offsets) {
        OffsetFacts facts;
        // An offset reuses the facts of the zone with the same id, if that zone is among the
        // country's zones; otherwise its facts are computed without a place, so they carry no sun
        // state.
        const auto first
            = std::ranges::find(clock.zones, offset.zone.id(),
                                [](const ZoneFacts &zone) { return zone.time.zone.id(); });
        facts.zone = first != clock.zones.end() ? *first
                                                : zoneFactsAt(offset, {}, instant, days, viewpoint);
        for (const ZoneTime &zone : time.zones) {
            if (zone.offsetSeconds != offset.offsetSeconds)
                continue;
            const std::optional<ClockChange> change = nextChange(zone.zone, instant);
            // Among zones on the same offset, the earliest next change wins and its zone is
            // recorded. Of changes at 03:00 and 01:00 UTC, the one at 01:00 is kept.
            if (change && (!facts.change || change->atUtc < facts.change->atUtc)) {
                facts.change = change;
                facts.changingZone = zone.zone.id();
            }
        }
        clock.offsets.push_back(std::move(facts));
    }
    for (const BuiltInOffset &value : builtIn) {
        // Each written offset is kept with its text and seconds, and flagged by whether those
        // seconds are among time.offsetsThisYear.
        clock.builtIn.push_back({value.written.toString(), value.seconds,
                                 time.offsetsThisYear.contains(value.seconds)});
    }
    return clock;
}

} // namespace orbisco::localtime
