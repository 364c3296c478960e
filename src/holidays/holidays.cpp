#include "holidays/holidays.h"

#include "data/country_codes.h"
#include "holidays/holidays_data.h"

#include <algorithm>

namespace orbisco::holidays {

namespace {

constexpr qint64 kMinutesPerDay = qint64(24) * 60;
constexpr int kQuarter = 15; // minutes

// A holiday as the table holds it: its start and end in minutes from the data's first day.
struct Span
{
    qint64 start = 0;
    qint64 end = 0;
    int name = 0;
};

Span spanOf(quint32 holiday)
{
    const quint32 kind = kKinds[holiday & 0x7ffff];
    const qint64 start
        = qint64(holiday >> 19) * kMinutesPerDay + qint64((kind >> 10) & 0x7f) * kQuarter;
    return {start, start + qint64(kind & 0x3ff) * kQuarter, int(kind >> 17)};
}

// The data's first day, from which the table counts: the day before the first year's first.
const QDateTime &dataStart()
{
    static const QDateTime start(QDate(kFirstYear, 1, 1).addDays(-1), QTime(0, 0), Qt::UTC);
    return start;
}

QString nameAt(int index)
{
    const qsizetype start = kNameStarts[size_t(index)];
    const char16_t *text = kNameText.data() + start;
    qsizetype length = 0;
    while (start + length < qsizetype(kNameText.size()) && text[length] != u'\0')
        ++length;
    return QString(reinterpret_cast<const QChar *>(text), length);
}

// A country's holidays, sorted by when they start; empty where the data set does not cover it.
std::span<const quint32> holidaysOf(QStringView code)
{
    const QStringView region = currentCode(code);
    if (region.size() != 2)
        return {};
    const auto found = std::ranges::find_if(kCountries, [region](const CountryEntry &country) {
        return country.code[0] == region[0].unicode() && country.code[1] == region[1].unicode();
    });
    if (found == kCountries.end())
        return {};
    const auto next = found + 1;
    const quint32 end = next == kCountries.end() ? quint32(kHolidays.size()) : next->first;
    return kHolidays.subspan(found->first, end - found->first);
}

} // namespace

bool covers(QStringView code)
{
    return !holidaysOf(code).empty();
}

int firstYear()
{
    return kFirstYear;
}

int lastYear()
{
    return kLastYear;
}

std::optional<QStringList> holidaysOn(QStringView code, QDate date, const QTimeZone &zone)
{
    const std::span<const quint32> holidays = holidaysOf(code);
    if (holidays.empty() || !date.isValid() || date.year() < kFirstYear || date.year() > kLastYear)
        return std::nullopt;
    // A day is a holiday where the holiday covers its noon: Saudi Arabia's Eid al-Fitr of 2026,
    // from 18 March at sunset for four days, is 19 to 22 March.
    const QDateTime noon(date, QTime(12, 0), zone);
    if (!noon.isValid())
        return std::nullopt;
    const qint64 at = dataStart().secsTo(noon) / 60;
    // Those that start by noon, back as far as the longest lasts.
    constexpr qint64 kLongest = qint64(1023) * kQuarter;
    const auto after = std::ranges::upper_bound(
        holidays, at, {}, [](quint32 holiday) { return spanOf(holiday).start; });
    QStringList names;
    for (auto it = after; it != holidays.begin();) {
        const Span span = spanOf(*--it);
        if (span.start < at - kLongest)
            break;
        if (span.end > at)
            names.prepend(nameAt(span.name));
    }
    return names;
}

std::optional<QStringList> holidaysOn(QStringView code, const QDateTime &local)
{
    return holidaysOn(code, local.date(), local.timeZone());
}

QString noDataText(QStringView code)
{
    return QStringLiteral("Feiertage: keine Angaben für %1.").arg(code);
}

} // namespace orbisco::holidays
