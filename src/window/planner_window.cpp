/*
 * Builds the planner's window in rows: the day-step buttons with the day's label and a legend, the
 * PlannerTable, and two spin boxes for the working day, with the common-hours label below. The
 * spin boxes keep the start below the end by narrowing each other's range, then pass both values
 * to the plan's setWorkingDay. The plan's dayChanged and shownColumnChanged both rerun showDay,
 * which refreshes the day text, the common-hours text and whether each step button is enabled.
 * Escape closes the window; other keys go to the plan first, and only those it refuses reach
 * QWidget.
 */
#include "window/planner_window.h"

#include "planner/day_plan.h"
#include "window/planner_table.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace orbisco::ui {

namespace {

// A legend's entry: a swatch of the hour's colour, framed, and its name in words.
QWidget *legendEntry(planner::DayPlan::Hour hour, QWidget *parent)
{
    auto *entry = new QWidget(parent);
    auto *layout = new QHBoxLayout(entry);
    layout->setContentsMargins(0, 0, 8, 0);
    // The swatch's side is one line of text, so it stands as tall as its label.
    const int side = entry->fontMetrics().height();
    QPixmap swatch(side, side);
    swatch.fill(PlannerTable::colourOf(int(hour)));
    // A temporary painter with the default black pen frames the swatch; side - 1 keeps the right
    // and bottom edges inside the pixmap.
    QPainter(&swatch).drawRect(0, 0, side - 1, side - 1);
    auto *colour = new QLabel(entry);
    colour->setPixmap(swatch);
    auto *text = new QLabel(planner::DayPlan::hourName(hour), entry);
    text->setBuddy(colour);
    layout->addWidget(colour);
    layout->addWidget(text);
    return entry;
}

} // namespace

// Qt::Window makes it a top-level window of its own, while the parent still owns it and deletes it
// with itself.
PlannerWindow::PlannerWindow(planner::DayPlan &plan, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_plan(plan)
    , m_back(new QToolButton(this))
    , m_day(new QLabel(this))
    , m_forward(new QToolButton(this))
    , m_table(new PlannerTable(plan, this))
    , m_start(new QSpinBox(this))
    , m_end(new QSpinBox(this))
    , m_together(new QLabel(this))
{
    setObjectName(QStringLiteral("Zeitplaner"));
    setWindowTitle(QStringLiteral("Zeitplaner – Orbisco"));
    resize(960, 440);

    m_back->setArrowType(Qt::LeftArrow);
    m_back->setAccessibleName(QStringLiteral("Einen Tag früher"));
    m_back->setToolTip(m_back->accessibleName());
    m_forward->setArrowType(Qt::RightArrow);
    m_forward->setAccessibleName(QStringLiteral("Einen Tag später"));
    m_forward->setToolTip(m_forward->accessibleName());
    m_day->setAccessibleName(QStringLiteral("Tag"));
    QFont bold = m_day->font();
    bold.setBold(true);
    m_day->setFont(bold);
    auto *days = new QHBoxLayout;
    days->addWidget(m_back);
    days->addWidget(m_day);
    days->addWidget(m_forward);
    days->addStretch();
    using enum planner::DayPlan::Hour;
    // Legend entries in the order Working, Edge, Free.
    for (const planner::DayPlan::Hour hour : {Working, Edge, Free})
        days->addWidget(legendEntry(hour, this));

    // The working day: whole hours, the start before the end, which the boxes see to.
    auto *hours = new QHBoxLayout;
    auto *from = new QLabel(QStringLiteral("Arbeitszeit von"), this);
    auto *to = new QLabel(QStringLiteral("bis"), this);
    from->setBuddy(m_start);
    to->setBuddy(m_end);
    for (QSpinBox *box : {m_start, m_end})
        box->setSuffix(QStringLiteral(" Uhr"));
    m_start->setAccessibleName(QStringLiteral("Arbeitszeit von"));
    m_end->setAccessibleName(QStringLiteral("Arbeitszeit bis"));
    // The starting ranges come from the plan: with 9 to 17, start may run 0 to 16 and end 10 to
    // 24.
    m_start->setRange(0, plan.workEnd() - 1);
    m_end->setRange(plan.workStart() + 1, 24);
    m_start->setValue(plan.workStart());
    m_end->setValue(plan.workEnd());
    // Both boxes feed this one lambda: each change re-narrows the other box, then gives the plan
    // both values. Raising start to 12 with end at 17 sets end's minimum to 13.
    const auto workingDay = [this] {
        m_start->setMaximum(m_end->value() - 1);
        m_end->setMinimum(m_start->value() + 1);
        m_plan.setWorkingDay(m_start->value(), m_end->value());
    };
    connect(m_start, &QSpinBox::valueChanged, this, workingDay);
    connect(m_end, &QSpinBox::valueChanged, this, workingDay);
    hours->addWidget(from);
    hours->addWidget(m_start);
    hours->addWidget(to);
    hours->addWidget(m_end);
    hours->addStretch();

    m_together->setObjectName(QStringLiteral("Gemeinsam"));
    m_together->setWordWrap(true);
    m_together->setAccessibleName(QStringLiteral("Gemeinsame Arbeitszeit"));
    // Selectable and reachable by Tab, so the common hours can be read and selected from the
    // keyboard.
    m_together->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_together->setFocusPolicy(Qt::TabFocus);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(days);
    layout->addWidget(m_table, 1);
    layout->addLayout(hours);
    layout->addWidget(m_together);
    // Tab runs through the controls top to bottom; the day label, legend and labels are left out.
    setTabOrder(m_back, m_forward);
    setTabOrder(m_forward, m_table);
    setTabOrder(m_table, m_start);
    setTabOrder(m_start, m_end);
    setTabOrder(m_end, m_together);

    connect(m_back, &QToolButton::clicked, this, [this] { m_plan.stepDay(-1); });
    connect(m_forward, &QToolButton::clicked, this, [this] { m_plan.stepDay(1); });
    // A change of day or of the shown column refreshes labels and buttons together.
    connect(&plan, &planner::DayPlan::dayChanged, this, &PlannerWindow::showDay);
    connect(&plan, &planner::DayPlan::shownColumnChanged, this, &PlannerWindow::showDay);
    // Fills the labels once, before any signal from the plan has arrived.
    showDay();
    // The table starts with focus, so the plan's keys work as soon as the window opens.
    m_table->setFocus();
}

void PlannerWindow::showDay()
{
    m_day->setText(m_plan.dayText());
    m_together->setText(m_plan.together());
    // A step button is disabled where the plan cannot step that way.
    m_back->setEnabled(m_plan.canStepDay(-1));
    m_forward->setEnabled(m_plan.canStepDay(1));
}

void PlannerWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape is taken here before the plan sees it, so it always closes the window.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (!m_plan.key(event->key()))
        QWidget::keyPressEvent(event);
}

} // namespace orbisco::ui
