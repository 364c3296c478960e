// The day planner's table: the planner's hours as a table, the viewer's and the shown country's
// clocks a row each. It adds to QTableView what the planner decides, painted: each cell in the
// colour of what its hour is (working time dark, its edges middling, free light, so that grey
// alone tells them apart too), a mark where the clocks change, and the column of the shown
// instant framed. A click on a cell and the keys Left, Right, Home, End, Page Up, Page Down and
// J go to the planner, which holds the shown instant; Qt's accessibility hands rows, columns and
// each cell's description to screen readers.
#pragma once

#include <QTableView>

namespace orbisco::planner {
class DayPlan;
}

namespace orbisco::ui {

class PlannerTable : public QTableView
{
    Q_OBJECT

public:
    PlannerTable(planner::DayPlan &plan, QWidget *parent);

    // The colour of a kind of hour (planner::DayPlan::Hour), and of its text.
    static QColor colourOf(int hour);
    static QColor textColourOf(int hour);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showColumn(int column);

    planner::DayPlan &m_plan;
};

} // namespace orbisco::ui
