/*
 * A list that, while showsHints() holds, paints hint text over its viewport: a heading, one line
 * per hint and an optional note, each placed by lineRect. A click on a hint line emits hintChosen
 * with its index instead of reaching the list. Tool tips give the German name of an entry's code,
 * and showHints repaints only when the hints change.
 */
#include "window/result_list_widget.h"

#include "cldr/names.h"
#include "data/country_codes.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace orbisco::ui {

namespace {
constexpr int kMargin = 3;
} // namespace

ResultListWidget::ResultListWidget(QWidget *parent)
    : QListWidget(parent)
{}

void ResultListWidget::showHints(const viewmodel::ListHints &hints)
{
    // Equal hints skip both the repaint and setting the same accessible description again.
    if (hints == m_hints)
        return;
    m_hints = hints;
    setAccessibleDescription(m_hints.description); // announced by Qt
    viewport()->update();
}

QRect ResultListWidget::lineRect(qsizetype i) const
{
    // The first line says what follows; each line a line below it.
    const int line = fontMetrics().height();
    // Index -1 is the heading at the top margin, and line i sits i + 1 lines lower. With a
    // 16-pixel line: heading at y 3, first hint at 19, and after two hints the note at 51.
    return QRect(kMargin, kMargin + line * int(i + 1), viewport()->width() - 2 * kMargin, line);
}

void ResultListWidget::paintEvent(QPaintEvent *event)
{
    // The hints are painted after the list, so they lie over it.
    QListWidget::paintEvent(event);
    if (!showsHints())
        return;
    QPainter painter(viewport());
    painter.setPen(QColor(0x60, 0x60, 0x60)); // grey on the list's fixed light grey
    const auto draw = [&](const QRect &rect, const QString &text) {
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
    };
    draw(lineRect(-1), m_hints.heading);
    for (qsizetype i = 0; i < m_hints.lines.size(); ++i)
        draw(lineRect(i), m_hints.lines[i]);
    if (!m_hints.note.isEmpty())
        draw(lineRect(m_hints.lines.size()), m_hints.note);
}

bool ResultListWidget::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QListWidgetItem *entry = itemAt(help->pos());
    // No item, or a code with no name, gives an empty name, which hides any tip already shown.
    const QString name = entry ? cldr::germanName(entryCode(entry->text())) : QString();
    if (name.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), name, viewport(), visualItemRect(entry));
    // Every tool tip event is taken here, so the base class shows none of its own.
    return true;
}

void ResultListWidget::mousePressEvent(QMouseEvent *event)
{
    if (showsHints()) {
        // Only hint lines respond to clicks; the heading, the note and the rest fall through to
        // the list.
        for (qsizetype i = 0; i < m_hints.lines.size(); ++i) {
            if (lineRect(i).contains(event->position().toPoint())) {
                emit hintChosen(size_t(i));
                return;
            }
        }
    }
    QListWidget::mousePressEvent(event);
}

} // namespace orbisco::ui
