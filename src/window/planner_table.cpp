/*
 * Shows the DayPlan model as a table of fixed-size cells painted by HourDelegate from the model's
 * roles, and passes keys and clicks to the plan. The constructor sizes columns by the width of a
 * time and rows by two text lines. It also connects the plan's shownColumnChanged to showColumn,
 * and showEvent repeats that scroll whenever the table appears. Keys the plan's key() refuses, and
 * every mouse press, still reach QTableView.
 */
#include "window/planner_table.h"

#include "planner/day_plan.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace orbisco::ui {

namespace {

using Hour = planner::DayPlan::Hour;

// A cell in the colour of its hour, its text in the colour that reads on it, a corner mark where
// the clocks change, and a frame round the shown column.
class HourDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Painted in layers, with the shown column's frame last so it lies over fill, text and mark.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The hour kind, read from HourRole, picks both fill and text colour, so the text always
        // reads on its own fill.
        const int hour = index.data(planner::DayPlan::HourRole).toInt();
        painter->fillRect(option.rect, PlannerTable::colourOf(hour));
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 1, Qt::DotLine));
            // The stroked rect covers its size plus the pen, so a cell spanning pixels 0 to 39
            // gets dots from 1 to 38, one pixel clear each side.
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        painter->setPen(PlannerTable::textColourOf(hour));
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap,
                          index.data(Qt::DisplayRole).toString());
        if (!index.data(planner::DayPlan::ChangeRole).toString().isEmpty()) {
            // For a cell spanning x 0 to 39, topRight is 39, so the 6-pixel square covers 34 to 39
            // and ends on the cell's edge.
            const QRect corner(option.rect.topRight() - QPoint(5, 0), QSize(6, 6));
            painter->fillRect(corner, PlannerTable::textColourOf(hour));
        }
        // Each cell draws only its sides, row 0 adds the top and the last row the bottom, so the
        // stacked cells make one frame round the column.
        if (index.data(planner::DayPlan::ShownRole).toBool()) {
            painter->setPen(QPen(option.palette.color(QPalette::WindowText), 2));
            // The one-pixel inset keeps the 2-pixel pen, centred on the line, within this cell.
            const QRectF rect = QRectF(option.rect).adjusted(1, 0, -1, 0);
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
            painter->drawLine(rect.topRight(), rect.bottomRight());
            if (index.row() == 0)
                painter->drawLine(rect.topLeft() + QPointF(0, 1), rect.topRight() + QPointF(0, 1));
            if (index.row() == index.model()->rowCount() - 1)
                painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        }
    }
};

} // namespace

PlannerTable::PlannerTable(planner::DayPlan &plan, QWidget *parent)
    : QTableView(parent)
    , m_plan(plan)
{
    setObjectName(QStringLiteral("Stunden"));
    setAccessibleName(QStringLiteral("Stunden des Tages"));
    setModel(&plan);
    setItemDelegate(new HourDelegate(this));
    // Nothing is selected: the plan holds the shown column instead, through clicks and keys.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Every hour as wide as a time with its minutes; a new day's date on two lines.
    const QFontMetrics metrics = fontMetrics();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(metrics.horizontalAdvance(QStringLiteral("88:88"))
                                              + 8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Room for two lines of wrapped text plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(2 * metrics.height() + 4);
    setWordWrap(true);
    // The shown column in view as it moves.
    connect(&plan, &planner::DayPlan::shownColumnChanged, this, &PlannerTable::showColumn);
}

void PlannerTable::showColumn(int column)
{
    // A negative column or an empty model gives no valid index, so nothing is scrolled.
    if (column >= 0 && model()->rowCount() > 0)
        scrollTo(model()->index(0, column));
}

void PlannerTable::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // Runs after the base class, so the shown column is brought into view each time the table
    // appears.
    showColumn(m_plan.shownColumn());
}

QColor PlannerTable::colourOf(int hour)
{
    // Free and any value not listed fall through to the light colour.
    switch (Hour(hour)) {
    case Hour::Working:
        return QColor(0x2e, 0x6b, 0x3a); // dark green
    case Hour::Edge:
        return QColor(0xe4, 0xc0, 0x4a); // amber, halfway in grey
    case Hour::Free:
        break;
    }
    return QColor(0xf4, 0xf4, 0xf4); // almost white
}

QColor PlannerTable::textColourOf(int hour)
{
    // Only working hours get white text, to read on the dark green fill.
    return Hour(hour) == Hour::Working ? QColor(Qt::white) : QColor(Qt::black);
}

void PlannerTable::keyPressEvent(QKeyEvent *event)
{
    // key() returning false means the plan did not take the key, so the table's own navigation
    // handles it.
    if (!m_plan.key(event->key()))
        QTableView::keyPressEvent(event);
}

void PlannerTable::mousePressEvent(QMouseEvent *event)
{
    // A press outside every cell gives an invalid index and leaves the plan alone; the base class
    // still gets every press.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        m_plan.holdColumn(index.column());
    QTableView::mousePressEvent(event);
}

} // namespace orbisco::ui
