#include "localtime/weekend.h"

#include "cldr/names.h"
#include "data/country_codes.h"

#include <unicode/ucal.h>

#include <algorithm>
#include <memory>

namespace orbisco::localtime {

WeekDays WeekDays::ofRegion(QStringView code)
{
    // The region alone decides the week's data; the zone and the language do not.
    const QByteArray locale = cldr::regionLocale(code);
    if (locale.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCalendar, decltype(&ucal_close)> calendar(
        ucal_open(u"Etc/UTC", -1, locale.constData(), UCAL_GREGORIAN, &status), &ucal_close);
    if (U_FAILURE(status) || !calendar)
        return {};
    WeekDays week;
    for (int qtDay = 1; qtDay <= 7; ++qtDay) {
        const auto icuDay = UCalendarDaysOfWeek(qtDay % 7 + 1); // ICU counts from Sunday
        const UCalendarWeekdayType type = ucal_getDayOfWeekType(calendar.get(), icuDay, &status);
        Day &day = week.m_days[size_t(qtDay - 1)];
        switch (type) {
        case UCAL_WEEKDAY:
            day.kind = Kind::Workday;
            break;
        case UCAL_WEEKEND:
            day.kind = Kind::Weekend;
            break;
        case UCAL_WEEKEND_ONSET:
        case UCAL_WEEKEND_CEASE:
            day.kind = type == UCAL_WEEKEND_ONSET ? Kind::Starts : Kind::Ends;
            day.atMsecs = ucal_getWeekendTransition(calendar.get(), icuDay, &status);
            break;
        }
        if (U_FAILURE(status))
            return {};
    }
    return week;
}

bool WeekDays::isWeekend(const QDateTime &local) const
{
    if (!local.isValid())
        return false;
    const Day &day = m_days[size_t(local.date().dayOfWeek() - 1)];
    const int msecs = local.time().msecsSinceStartOfDay();
    switch (day.kind) {
    case Kind::Workday:
        return false;
    case Kind::Weekend:
        return true;
    case Kind::Starts:
        return msecs >= day.atMsecs;
    case Kind::Ends:
        return msecs < day.atMsecs;
    }
    return false;
}

const WeekDays &Weekends::of(QStringView code)
{
    return m_regions.of(currentCode(code).toString(),
                        [](const QString &region) { return WeekDays::ofRegion(region); });
}

} // namespace orbisco::localtime
