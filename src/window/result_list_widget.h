// The result list. It adds to QListWidget what the search has to say where it finds nothing:
// while the list is empty, its own area shows what the window's model offers instead (entries by
// their German name, or the readings of a typed time), in grey, each a line under its heading,
// without becoming entries, and a note under them; a click on a line chooses it. And an entry's
// tool tip is its country's German name, looked up when the tool tip is about to show.
#pragma once

#include "viewmodel/window_model.h"

#include <QListWidget>

namespace orbisco::ui {

class ResultListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ResultListWidget(QWidget *parent);

    // What to show while the list is empty, and say to screen readers.
    void showHints(const viewmodel::ListHints &hints);
    const viewmodel::ListHints &hints() const { return m_hints; }
    // Where line i stands in the viewport.
    QRect lineRect(qsizetype i) const;

signals:
    // A click on line `index`.
    void hintChosen(size_t index);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool showsHints() const { return count() == 0 && !m_hints.isEmpty(); }

    viewmodel::ListHints m_hints;
};

} // namespace orbisco::ui
