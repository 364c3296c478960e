// The small flat button that opens the day planner, in the free band under the result list. It
// adds to QPushButton the planner's window: made when first opened (nothing of the planner
// before), at most one, brought to the front when opened again, by a click or by P where the
// shown time's keys are; closed with the main window.
#pragma once

#include "controls/window_layout.h"
#include "window/planner_window.h"

#include <QPointer>
#include <QPushButton>

namespace orbisco::viewmodel {
class WindowModel;
}

namespace orbisco::ui {

class PlannerButton : public QPushButton
{
    Q_OBJECT

public:
    // layout: where the window description places it, and its look.
    PlannerButton(viewmodel::WindowModel &model, const ControlLayout &layout, QWidget *parent);

    void openPlanner();
    // The planner's window; null before it is first opened.
    PlannerWindow *planner() const { return m_planner; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    viewmodel::WindowModel &m_model;
    QPointer<PlannerWindow> m_planner;
};

} // namespace orbisco::ui
