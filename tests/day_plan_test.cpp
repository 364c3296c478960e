// The day planner with no display, the viewer and the instant pinned: its hours, rows and cells,
// what each hour is, the hours together, and what holds the shown instant. The local times are
// Python's zoneinfo's; the weekends the CLDR's (Saudi Arabia's Friday and Saturday, Israel's too).
#include "core_application.h"

#include "localtime/minute_clock.h"
#include "localtime/shown_clocks.h"
#include "planner/day_plan.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

using namespace orbisco;
using namespace Qt::StringLiterals;
using Hour = planner::DayPlan::Hour;

namespace {

class DayPlanTest : public CoreApplicationTest
{
protected:
    // The plan seen from `viewer` at `now`, with `code` shown.
    planner::DayPlan &open(const QDateTime &now, const char *viewer, const QString &code)
    {
        m_now = now;
        m_clocks = std::make_unique<localtime::ShownClocks>(
            localtime::ZoneDirectory(), localtime::ViewerZone(QTimeZone(viewer)));
        m_clock = std::make_unique<localtime::MinuteClock>([this] { return m_now; });
        m_plan = std::make_unique<planner::DayPlan>(*m_clock, *m_clocks);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_plan.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QObject::connect(m_clock.get(), &localtime::MinuteClock::ticked, m_plan.get(),
                         &planner::DayPlan::showTime);
        m_plan->showCountry({code, {}, {}, {}, {}});
        m_clock->start();
        return *m_plan;
    }

    QString text(int row, int column) const { return m_plan->index(row, column).data().toString(); }
    Hour hour(int row, int column) const
    {
        return Hour(m_plan->index(row, column).data(planner::DayPlan::HourRole).toInt());
    }
    QString described(int row, int column) const
    {
        return m_plan->index(row, column).data(Qt::AccessibleDescriptionRole).toString();
    }
    QStringList rows() const
    {
        QStringList names;
        for (int row = 0; row < m_plan->rowCount(); ++row)
            names << m_plan->headerData(row, Qt::Vertical).toString();
        return names;
    }

    QDateTime m_now;
    std::unique_ptr<localtime::ShownClocks> m_clocks;
    std::unique_ptr<localtime::MinuteClock> m_clock;
    std::unique_ptr<planner::DayPlan> m_plan;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

QDateTime atUtc(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

} // namespace

TEST_F(DayPlanTest, BerlinViewingJamaicaOnAWednesday)
{
    // Wednesday 16 December 2026, 12:30 in Berlin: Jamaica is six hours behind.
    planner::DayPlan &plan = open(atUtc(2026, 12, 16, 11, 30), "Europe/Berlin", u"JM"_s);
    EXPECT_EQ(plan.dayText(), u"Mi. 16.12.2026"_s);
    EXPECT_EQ(rows(), (QStringList{u"Hier (Europe/Berlin)"_s, u"UTC-05:00 America/Jamaica"_s}));
    ASSERT_EQ(plan.columnCount(), 24);
    EXPECT_EQ(plan.headerData(0, Qt::Horizontal).toString(), u"00"_s);
    EXPECT_EQ(plan.shownColumn(), 12);
    // Berlin's 00:00 is Tuesday 18:00 in Kingston, its 15:00 09:00 there.
    EXPECT_EQ(text(1, 0), u"18"_s);
    EXPECT_EQ(text(1, 6), u"Mi. 16.12."_s); // midnight there: the new day
    EXPECT_EQ(text(1, 15), u"09"_s);
    // Working time from 09 to 17, its edges two hours either side, the rest free.
    for (const auto &[column, expected] :
         {std::pair{6, Hour::Free}, std::pair{7, Hour::Edge}, std::pair{8, Hour::Edge},
          std::pair{9, Hour::Working}, std::pair{16, Hour::Working}, std::pair{17, Hour::Edge},
          std::pair{18, Hour::Edge}, std::pair{19, Hour::Free}})
        EXPECT_EQ(hour(0, column), expected) << column;
    EXPECT_EQ(described(1, 16), u"Mi. 16.12., 10:00 in America/Jamaica, Arbeitszeit"_s);
    EXPECT_EQ(described(0, 20), u"Mi. 16.12., 20:00 hier, frei"_s);
    EXPECT_EQ(plan.together(),
              u"Gemeinsame Arbeitszeit: 15:00–17:00 hier (09:00–11:00 in America/Jamaica)"_s);
    // A working day of the planner's own: 8 to 18, and then a start at 8 and an end at 20.
    EXPECT_TRUE(plan.setWorkingDay(8, 18));
    EXPECT_EQ(plan.together(),
              u"Gemeinsame Arbeitszeit: 14:00–18:00 hier (08:00–12:00 in America/Jamaica)"_s);
    // Never empty or inverted: refused, and the last one kept.
    for (const auto &[start, end] :
         {std::pair{9, 9}, std::pair{17, 9}, std::pair{-1, 9}, std::pair{9, 25}})
        EXPECT_FALSE(plan.setWorkingDay(start, end)) << start << "-" << end;
    EXPECT_EQ(std::pair(plan.workStart(), plan.workEnd()), std::pair(8, 18));
}

TEST_F(DayPlanTest, NoHourTogetherWithJapanOrTheUnitedStates)
{
    // Friday 18 December 2026 in Berlin: Tokyo is eight hours ahead, its 17:00 Berlin's 09:00.
    planner::DayPlan &plan = open(atUtc(2026, 12, 18, 9), "Europe/Berlin", u"JP"_s);
    EXPECT_EQ(text(1, 15), u"23"_s);
    EXPECT_EQ(text(1, 16), u"Sa. 19.12."_s);
    EXPECT_EQ(described(1, 7), u"Fr. 18.12., 15:00 in Asia/Tokyo, Arbeitszeit"_s);
    EXPECT_EQ(plan.together(), u"Keine gemeinsame Arbeitszeit an diesem Tag."_s);
    // The United States: six offsets under "Hier", west first; Honolulu's and Adak's day meets
    // Berlin's nowhere.
    m_plan->showCountry({u"US"_s, {}, {}, {}, {}});
    EXPECT_EQ(rows(),
              (QStringList{u"Hier (Europe/Berlin)"_s, u"UTC-10:00 America/Adak"_s,
                           u"UTC-09:00 America/Anchorage"_s, u"UTC-08:00 America/Los_Angeles"_s,
                           u"UTC-07:00 America/Boise"_s, u"UTC-06:00 America/Chicago"_s,
                           u"UTC-05:00 America/Detroit"_s}));
    EXPECT_EQ(plan.together(), u"Keine gemeinsame Arbeitszeit an diesem Tag."_s);
    // "?": the viewer's row alone, and the viewer's own working day.
    m_plan->showCountry({});
    EXPECT_EQ(rows(), QStringList{u"Hier (Europe/Berlin)"_s});
    EXPECT_EQ(plan.together(), u"Gemeinsame Arbeitszeit: 09:00–17:00 hier"_s);
}

TEST_F(DayPlanTest, HalfAndQuarterHoursAndOtherWeekends)
{
    // Wednesday 16 December 2026: Kolkata is 4:30 ahead of Berlin, Kathmandu 4:45.
    planner::DayPlan &plan = open(atUtc(2026, 12, 16, 11), "Europe/Berlin", u"IN"_s);
    EXPECT_EQ(text(1, 0), u"04:30"_s);
    EXPECT_EQ(text(1, 15), u"19:30"_s);
    // Only whole hours of working time count: Berlin's 12:00 is 16:30 to 17:30 there.
    EXPECT_EQ(hour(1, 11), Hour::Working);
    EXPECT_EQ(hour(1, 12), Hour::Edge);
    EXPECT_EQ(plan.together(),
              u"Gemeinsame Arbeitszeit: 09:00–12:00 hier (13:30–16:30 in Asia/Kolkata)"_s);
    m_plan->showCountry({u"NP"_s, {}, {}, {}, {}});
    EXPECT_EQ(text(1, 0), u"04:45"_s);

    // Saudi Arabia on a Friday, its weekend: every hour free there, nothing together.
    m_now = atUtc(2026, 12, 18, 9);
    m_clock->tick();
    m_plan->showCountry({u"SA"_s, {}, {}, {}, {}});
    for (int column = 0; column < plan.columnCount(); ++column)
        EXPECT_EQ(hour(1, column), Hour::Free) << column;
    EXPECT_TRUE(described(1, 10).endsWith(u", frei, Wochenende"_s))
        << described(1, 10).toStdString();
    EXPECT_EQ(plan.together(), u"Keine gemeinsame Arbeitszeit an diesem Tag."_s);
    // Israel on a Sunday, a working day there (its weekend is Friday and Saturday), not here.
    m_now = atUtc(2026, 12, 20, 9);
    m_clock->tick();
    m_plan->showCountry({u"IL"_s, {}, {}, {}, {}});
    EXPECT_EQ(plan.dayText(), u"So. 20.12.2026"_s);
    EXPECT_EQ(hour(1, 10), Hour::Working); // 11:00 in Jerusalem
    EXPECT_EQ(hour(0, 10), Hour::Free);
    EXPECT_EQ(plan.together(), u"Keine gemeinsame Arbeitszeit an diesem Tag."_s);
}

TEST_F(DayPlanTest, DaysOfTwentyThreeAndTwentyFiveHours)
{
    // Berlin's clocks go forward on 28 March 2027: 23 hours, 02 missing, the change marked in
    // the hour it begins, 03 (01:00 UTC).
    planner::DayPlan &plan = open(atUtc(2027, 3, 28, 10), "Europe/Berlin", u"DE"_s);
    ASSERT_EQ(plan.columnCount(), 23);
    EXPECT_EQ(plan.headerData(1, Qt::Horizontal).toString(), u"01"_s);
    EXPECT_EQ(plan.headerData(2, Qt::Horizontal).toString(), u"03"_s);
    int changes = 0;
    for (int column = 0; column < plan.columnCount(); ++column)
        changes
            += !m_plan->index(0, column).data(planner::DayPlan::ChangeRole).toString().isEmpty();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(m_plan->index(0, 2).data(planner::DayPlan::ChangeRole).toString(),
              u"Umstellung auf Sommerzeit"_s);
    // They go back on 31 October 2027: 25 hours, 02 twice, told apart.
    m_now = atUtc(2027, 10, 31, 10);
    m_clock->tick();
    ASSERT_EQ(plan.columnCount(), 25);
    EXPECT_EQ(plan.headerData(2, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
              u"02 Sommerzeit"_s);
    EXPECT_EQ(plan.headerData(3, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
              u"02 Normalzeit"_s);
    EXPECT_EQ(plan.headerData(4, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
              u"03"_s);
    EXPECT_EQ(m_plan->index(0, 3).data(planner::DayPlan::ChangeRole).toString(),
              u"Umstellung auf Normalzeit"_s);
    EXPECT_TRUE(described(0, 3).endsWith(u", Umstellung auf Normalzeit"_s));
}

TEST_F(DayPlanTest, KiritimatiViewingPagoPago)
{
    // Kiritimati's Wednesday 16 December starts on Monday 23:00 in Pago Pago, 25 hours behind.
    planner::DayPlan &plan = open(atUtc(2026, 12, 15, 22), "Pacific/Kiritimati", u"AS"_s);
    EXPECT_EQ(plan.dayText(), u"Mi. 16.12.2026"_s);
    EXPECT_EQ(rows(),
              (QStringList{u"Hier (Pacific/Kiritimati)"_s, u"UTC-11:00 Pacific/Pago_Pago"_s}));
    EXPECT_EQ(text(1, 0), u"23"_s);
    EXPECT_EQ(text(1, 1), u"Di. 15.12."_s);
    EXPECT_TRUE(described(1, 0).startsWith(u"Mo. 14.12., 23:00 in Pacific/Pago_Pago"_s));
    // Here 09:00 to 17:00 is there 08:00 to 16:00 the day before: 10:00 to 17:00 here together.
    EXPECT_EQ(plan.together(),
              u"Gemeinsame Arbeitszeit: 10:00–17:00 hier (09:00–16:00 in Pacific/Pago_Pago)"_s);
}

TEST_F(DayPlanTest, TheViewersOwnWeekendAndHolidays)
{
    // Jerusalem on Sunday 13 December 2026: a working day there (Israel's weekend is Friday and
    // Saturday), though the world's weekend would make it free.
    open(atUtc(2026, 12, 13, 8), "Asia/Jerusalem", u"JP"_s);
    EXPECT_EQ(hour(0, 10), Hour::Working) << described(0, 10).toStdString();

    // Berlin on Friday 25 December 2026, Christmas Day there but not in Japan: Berlin's hours
    // free, the holiday named; Tokyo's 09:00 (Berlin's 01:00) working time.
    open(atUtc(2026, 12, 25, 11), "Europe/Berlin", u"JP"_s);
    EXPECT_EQ(hour(0, 10), Hour::Free);
    EXPECT_TRUE(described(0, 10).contains(u", Feiertag ("_s)) << described(0, 10).toStdString();
    EXPECT_TRUE(described(0, 10).contains(u"Weihnacht"_s)) << described(0, 10).toStdString();
    EXPECT_EQ(hour(1, 1), Hour::Working) << described(1, 1).toStdString();
    EXPECT_EQ(m_plan->together(), u"Keine gemeinsame Arbeitszeit an diesem Tag."_s);
}

TEST_F(DayPlanTest, AColumnOrAKeyHoldsTheShownInstant)
{
    planner::DayPlan &plan = open(atUtc(2026, 12, 16, 11, 30), "Europe/Berlin", u"JM"_s);
    int shown = -1;
    QObject::connect(m_plan.get(), &planner::DayPlan::shownColumnChanged,
                     [&shown](int column) { shown = column; });
    // A minute's tick moves no column; the minutes into the hour are kept by a click on one.
    m_now = m_now.addSecs(60);
    m_clock->tick();
    EXPECT_EQ(shown, -1);
    EXPECT_TRUE(plan.holdColumn(15));
    EXPECT_TRUE(m_clock->isHeld());
    EXPECT_EQ(m_clock->instant(), atUtc(2026, 12, 16, 14, 31));
    EXPECT_EQ(shown, 15);
    EXPECT_TRUE(m_plan->index(1, 15).data(planner::DayPlan::ShownRole).toBool());
    EXPECT_FALSE(m_plan->index(1, 14).data(planner::DayPlan::ShownRole).toBool());
    // Left and Right an hour, Home and End the day's first and last hour.
    EXPECT_TRUE(plan.key(Qt::Key_Right));
    EXPECT_EQ(shown, 16);
    EXPECT_TRUE(plan.key(Qt::Key_Home));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(plan.key(Qt::Key_Left)); // the day before's last hour
    EXPECT_EQ(plan.dayText(), u"Di. 15.12.2026"_s);
    EXPECT_EQ(shown, 23);
    EXPECT_TRUE(plan.key(Qt::Key_End));
    EXPECT_TRUE(plan.key(Qt::Key_PageUp)); // a day later
    EXPECT_EQ(plan.dayText(), u"Mi. 16.12.2026"_s);
    EXPECT_FALSE(plan.key(Qt::Key_A));
    // J: now, and turning again.
    EXPECT_TRUE(plan.key(Qt::Key_J));
    EXPECT_FALSE(m_clock->isHeld());
    EXPECT_EQ(shown, 12);
    // The edge of the year the clock reaches: a day further is refused.
    EXPECT_TRUE(m_clock->hold(m_now.addDays(365)));
    EXPECT_FALSE(plan.canStepDay(2));
    EXPECT_FALSE(plan.stepDay(2));
    EXPECT_TRUE(plan.canStepDay(-1));
}
