#include "window/planner_button.h"

#include "viewmodel/window_model.h"
#include "window/look.h"
#include "window/planner_window.h"

#include <QEvent>

namespace orbisco::ui {

PlannerButton::PlannerButton(viewmodel::WindowModel &model, const ControlLayout &layout,
                             QWidget *parent)
    : QPushButton(parent)
    , m_model(model)
{
    applyLook(this, layout);
    // Its one word is in the font itself: no fallback fonts looked up for it at start-up.
    setFont(withoutFallbacks(font()));
    place(this, layout);
    setFlat(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, &PlannerButton::openPlanner);
    connect(&model, &viewmodel::WindowModel::dayPlanWanted, this, &PlannerButton::openPlanner);
    // The main window closing closes the planner too: it is a window of the main window's.
    parent->window()->installEventFilter(this);
}

void PlannerButton::openPlanner()
{
    if (!m_planner)
        m_planner = new PlannerWindow(m_model.dayPlan(), window());
    m_planner->show();
    m_planner->raise();
    m_planner->activateWindow();
}

bool PlannerButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Close && m_planner)
        m_planner->close();
    return QPushButton::eventFilter(watched, event);
}

} // namespace orbisco::ui
