// The day planner's window, "Zeitplaner – Orbisco": an ordinary window of its own, over the
// planner (planner/day_plan.h). It shows the day with a button a day back and one forward, the
// table of hours (planner_table.h) with a legend in words, the working day's start and end, and
// the line of the hours together. Escape closes it; everything it shows follows the planner, and
// through it the main window's clock and shown country.
#pragma once

#include <QWidget>

class QLabel;
class QSpinBox;
class QToolButton;

namespace orbisco::planner {
class DayPlan;
}

namespace orbisco::ui {

class PlannerTable;

class PlannerWindow : public QWidget
{
    Q_OBJECT

public:
    PlannerWindow(planner::DayPlan &plan, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showDay();

    planner::DayPlan &m_plan;
    QToolButton *m_back;
    QLabel *m_day;
    QToolButton *m_forward;
    PlannerTable *m_table;
    QSpinBox *m_start;
    QSpinBox *m_end;
    QLabel *m_together;
};

} // namespace orbisco::ui
