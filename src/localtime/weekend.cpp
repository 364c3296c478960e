#include "localtime/weekend.h"

#include "data/country_codes.h"

#include <unicode/ures.h>

#include <optional>

namespace orbisco::localtime {

namespace {

// A region's week as the CLDR's week data give it: the first day of the week, the fewest days of
// a first week, and the day and time into it the weekend starts and ends (days from Sunday, 1, to
// Saturday, 7; times in milliseconds).
struct WeekData
{
    int onsetDay = 0;
    int onsetMsecs = 0;
    int ceaseDay = 0;
    int ceaseMsecs = 0;
};

constexpr int kMsecsPerDay = 24 * 60 * 60 * 1000;

std::optional<WeekData> weekDataOf(const QByteArray &region)
{
    static const cldr::Bundle weeks = cldr::supplementalTable(nullptr, "weekData");
    if (!weeks)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const cldr::Bundle week(ures_getByKey(weeks.get(), region.constData(), nullptr, &status));
    int32_t length = 0;
    const int32_t *values
        = U_SUCCESS(status) ? ures_getIntVector(week.get(), &length, &status) : nullptr;
    if (U_FAILURE(status) || !values || length != 6)
        return std::nullopt;
    const WeekData data{values[2], values[3], values[4], values[5]};
    const auto isDay = [](int day) { return day >= 1 && day <= 7; };
    const auto isTime = [](int msecs) { return msecs >= 0 && msecs <= kMsecsPerDay; };
    if (!isDay(data.onsetDay) || !isDay(data.ceaseDay) || !isTime(data.onsetMsecs)
        || !isTime(data.ceaseMsecs))
        return std::nullopt;
    return data;
}

} // namespace

WeekDays WeekDays::ofWorld()
{
    return ofKey("001").value_or(WeekDays());
}

WeekDays WeekDays::ofRegion(QStringView code)
{
    if (!isCapitalCode(code, 2))
        return {};
    // Where the data name no week of the region's own, the world's, as ICU's calendar takes it.
    const std::optional<WeekDays> week = ofKey(code.toLatin1());
    return week ? *week : ofWorld();
}

std::optional<WeekDays> WeekDays::ofKey(const QByteArray &key)
{
    const std::optional<WeekData> data = weekDataOf(key);
    if (!data)
        return std::nullopt;
    // Each day as ICU's calendar sorts it, from the weekend's first and last day.
    WeekDays week;
    const auto inWeekend = [&data](int day) {
        if (data->onsetDay <= data->ceaseDay)
            return day >= data->onsetDay && day <= data->ceaseDay;
        return day >= data->onsetDay || day <= data->ceaseDay;
    };
    for (int qtDay = 1; qtDay <= 7; ++qtDay) {
        const int day = qtDay % 7 + 1; // counted from Sunday
        Day &entry = week.m_days[size_t(qtDay - 1)];
        if (!inWeekend(day))
            continue;
        entry.kind = Kind::Weekend;
        if (day == data->onsetDay && data->onsetMsecs > 0) {
            entry = {Kind::Starts, data->onsetMsecs};
        } else if (day == data->ceaseDay && day != data->onsetDay
                   && data->ceaseMsecs < kMsecsPerDay) {
            entry = {Kind::Ends, data->ceaseMsecs};
        }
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
