// Each country's public holidays, as the date-holidays data set has them, against what a person
// reads off the published calendars: where a country has them, where it has none, and where
// nothing is known.
#include "core_application.h"
#include "form1_probe.h"

#include "holidays/holidays.h"
#include "localtime/local_time_text.h"
#include "localtime/minute_clock.h"
#include "localtime/shown_clocks.h"
#include "planner/day_plan.h"
#include "typedtime/time_lines.h"
#include "typedtime/typed_time.h"

#include <gtest/gtest.h>

using namespace orbisco;
using namespace Qt::StringLiterals;

namespace {

QStringList on(const QString &code, int year, int month, int day, const char *zone)
{
    return holidays::holidaysOn(code, QDate(year, month, day), QTimeZone(zone))
        .value_or(QStringList{u"no data"_s});
}

} // namespace

TEST(Holidays, AsThePublishedCalendarsHaveThem)
{
    // Germany's nine nationwide holidays of 2026, Good Friday on 3 April.
    QStringList germany;
    for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
        const QStringList names = *holidays::holidaysOn(u"DE", day, QTimeZone("Europe/Berlin"));
        if (!names.isEmpty())
            germany << day.toString(u"dd.MM."_s);
    }
    EXPECT_EQ(germany,
              (QStringList{u"01.01."_s, u"03.04."_s, u"06.04."_s, u"01.05."_s, u"14.05."_s,
                           u"25.05."_s, u"03.10."_s, u"25.12."_s, u"26.12."_s}));
    EXPECT_EQ(on(u"DE"_s, 2026, 4, 3, "Europe/Berlin"), QStringList{u"Karfreitag"_s});
    // The United States: Independence Day on a Saturday in 2026, observed on Friday 3 July; in
    // 2027 Christmas and the next New Year's Day on Saturdays, observed on 24 and 31 December.
    EXPECT_EQ(on(u"US"_s, 2026, 7, 3, "America/New_York"),
              QStringList{u"Unabhängigkeitstag (Ersatztag)"_s});
    EXPECT_EQ(on(u"US"_s, 2026, 7, 3, "Pacific/Honolulu"),
              QStringList{u"Unabhängigkeitstag (Ersatztag)"_s});
    EXPECT_EQ(on(u"US"_s, 2027, 12, 24, "America/Chicago"),
              QStringList{u"Weihnachten (Ersatztag)"_s});
    EXPECT_EQ(on(u"US"_s, 2027, 12, 31, "America/Chicago"), QStringList{u"Neujahr (Ersatztag)"_s});
    EXPECT_TRUE(on(u"US"_s, 2026, 7, 2, "America/New_York").isEmpty());
    // Saudi Arabia's Eid al-Fitr of 2026 begins on the evening of 18 March and lasts four days:
    // the 19th to the 22nd are holidays, not the 18th.
    EXPECT_TRUE(on(u"SA"_s, 2026, 3, 18, "Asia/Riyadh").isEmpty());
    for (int day = 19; day <= 22; ++day)
        EXPECT_EQ(on(u"SA"_s, 2026, 3, day, "Asia/Riyadh").size(), 1) << day;
    EXPECT_TRUE(on(u"SA"_s, 2026, 3, 23, "Asia/Riyadh").isEmpty());
    // Israel: Passover begins on the evening of 1 April 2026; its first day is the 2nd.
    EXPECT_TRUE(on(u"IL"_s, 2026, 4, 1, "Asia/Jerusalem").isEmpty());
    EXPECT_TRUE(on(u"IL"_s, 2026, 4, 2, "Asia/Jerusalem").front().startsWith(u"Pass"_s));
    // Japan: Constitution Day on Sunday 3 May 2026 moves to Wednesday 6 May.
    EXPECT_EQ(on(u"JP"_s, 2026, 5, 6, "Asia/Tokyo"),
              QStringList{u"Tag der Verfassung (Ersatztag)"_s});
    // A withdrawn code by its successor.
    EXPECT_EQ(on(u"UK"_s, 2026, 12, 25, "Europe/London"),
              on(u"GB"_s, 2026, 12, 25, "Europe/London"));
}

TEST(Holidays, NoDataIsNeverNoHoliday)
{
    // Nepal is not in the data set; a year beyond it is not known either.
    EXPECT_FALSE(holidays::covers(u"NP"));
    EXPECT_FALSE(holidays::holidaysOn(u"NP", QDate(2026, 1, 1), QTimeZone("Asia/Kathmandu")));
    EXPECT_TRUE(holidays::covers(u"DE"));
    EXPECT_FALSE(holidays::holidaysOn(u"DE", QDate(2041, 1, 1), QTimeZone("Europe/Berlin")));
    EXPECT_FALSE(holidays::holidaysOn(u"DE", QDate(2019, 12, 25), QTimeZone("Europe/Berlin")));
    EXPECT_TRUE(holidays::holidaysOn(u"DE", QDate(2040, 12, 25), QTimeZone("Europe/Berlin")));
    EXPECT_FALSE(holidays::holidaysOn(u"", QDate(2026, 1, 1), QTimeZone("UTC")));
    EXPECT_FALSE(holidays::holidaysOn(u"QQ", QDate(2026, 1, 1), QTimeZone("UTC")));
    EXPECT_EQ(holidays::noDataText(u"NP"), u"Feiertage: keine Angaben für NP."_s);
}

namespace {

using HolidaysShownTest = CoreApplicationTest;

} // namespace

TEST_F(HolidaysShownTest, InTheDetailsTheTypedTimesAndThePlanner)
{
    // Friday 3 July 2026, 12:00 in Berlin, the United States shown.
    QDateTime now(QDate(2026, 7, 3), QTime(10, 0), Qt::UTC);
    localtime::ShownClocks clocks(localtime::ZoneDirectory(),
                                  localtime::ViewerZone(QTimeZone("Europe/Berlin")));
    const ShownCountry us{u"US"_s, u"-11:00 - -05:00"_s, {}, {}, {}};
    const QString details = localtime::readoutText(clocks.at(us, now)).details;
    EXPECT_TRUE(details.contains(u"UTC-04:00 America/Detroit: Fr. 06:00 (6 Std. früher als hier), "
                                 "Sommerzeit, Feiertag (Unabhängigkeitstag (Ersatztag)), "_s))
        << details.toStdString();
    // Nepal: said once, last.
    const QString nepal
        = localtime::readoutText(clocks.at({u"NP"_s, u"+05:45"_s, {}, {}, {}}, now)).details;
    EXPECT_TRUE(nepal.endsWith(u"\nFeiertage: keine Angaben für NP."_s)) << nepal.toStdString();
    EXPECT_EQ(nepal.count(u"Feiertage"_s), 1);

    // A typed time on that day: there it is a holiday.
    typedtime::TimeReader reader;
    const QList<QTimeZone> zones = clocks.directory().zones(u"US"_s);
    const typedtime::TimeLines lines = typedtime::timeLines(
        *reader.read(u"heute 9 hier"_s, zones),
        {now, QTimeZone("Europe/Berlin"), u"DE"_s, u"US"_s, zones, 366 * 24 * 3600});
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_EQ(lines.lines.front().text,
              u"Fr. 03.07., 09:00 hier – dort Do. 21:00 bis Fr. 03:00, Feiertag"_s);

    // The planner: its seven offsets of summer, every hour of the Americans' Friday free, and
    // the holiday named.
    localtime::MinuteClock clock([&now] { return now; });
    planner::DayPlan plan(clock, clocks);
    QObject::connect(&clock, &localtime::MinuteClock::ticked, &plan, &planner::DayPlan::showTime);
    plan.showCountry(us);
    clock.start();
    ASSERT_EQ(plan.rowCount(), 8);
    for (int row = 1; row < plan.rowCount(); ++row) {
        for (int column = 14; column < plan.columnCount(); ++column) {
            const QModelIndex cell = plan.index(row, column);
            if (cell.data(Qt::DisplayRole).toString().contains(u'.'))
                continue; // past midnight there
            EXPECT_EQ(cell.data(planner::DayPlan::HourRole).toInt(),
                      int(planner::DayPlan::Hour::Free))
                << row << "," << column;
        }
    }
    EXPECT_TRUE(plan.index(7, 16)
                    .data(Qt::AccessibleDescriptionRole)
                    .toString()
                    .contains(u", Feiertag (Unabhängigkeitstag (Ersatztag))"_s));
    EXPECT_EQ(plan.together(), u"Keine gemeinsame Arbeitszeit an diesem Tag."_s);
    // A country without data says so in its row's description, and its weekend alone counts.
    plan.showCountry({u"NP"_s, {}, {}, {}, {}});
    EXPECT_EQ(plan.headerData(1, Qt::Vertical, Qt::AccessibleDescriptionRole).toString(),
              u"UTC+05:45 Asia/Kathmandu. Feiertage: keine Angaben für NP."_s);
    EXPECT_EQ(plan.index(1, 8).data(planner::DayPlan::HourRole).toInt(),
              int(planner::DayPlan::Hour::Working)); // 13:45 there on a Friday
}
