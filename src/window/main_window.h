// The Qt window of a Form1. It adds to QWidget the form's controls as widgets, placed, named and
// ordered for the keyboard as the window description has them (controls/window_layout.h), and
// the wiring both ways: what the form writes is drawn, and what the person types, selects and
// presses goes back to the form's controls, the one source of truth for all of them. What it
// shows beyond them (the local time, the checks beside the read-outs, the map's shade, dots and
// country, the suggestions) comes from the window's model (viewmodel/window_model.h), which it
// owns and binds its widgets to.
#pragma once

#include "viewmodel/window_model.h"

#include <QWidget>

class QLabel;

namespace orbisco {
class Form1;
}

namespace orbisco::ui {

class Control;
class TextBox;
class Label;
class TextBoxWidget;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(Form1 &form, QWidget *parent = nullptr);
    // clock: the instant now, for the local time and the map's column times (the system's clock
    // by default); viewer: the viewer's own zone, "hier" (the system's by default).
    MainWindow(Form1 &form, const localtime::MinuteClock::Clock &clock,
               localtime::ViewerZone viewer = localtime::ViewerZone::system(),
               QWidget *parent = nullptr);

    // The window's model, through which tests drive the clock and read the read-outs.
    viewmodel::WindowModel &model() { return m_model; }

    // Puts the window at the centre of the screen it is on.
    void centreOnScreen();

signals:
    // The window has been painted for the first time.
    void firstPainted();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TextBoxWidget *addTextBox(TextBox &box);
    QLabel *addLabel(Label &label);
    void addResultList();
    void addMap();
    void addLocalTime();
    void bindChecks();
    void setTabOrder();

    viewmodel::WindowModel m_model;
    bool m_shown = false;
    bool m_painted = false;
};

} // namespace orbisco::ui
