#include "window/main_window.h"

#include "app/form1.h"
#include "controls/controls.h"
#include "window/application.h"
#include "window/key_preview.h"
#include "window/local_time_label.h"
#include "window/look.h"
#include "window/map_widget.h"
#include "window/panel_cache_style.h"
#include "window/planner_button.h"
#include "window/result_list_widget.h"
#include "window/text_box_widget.h"
#include "window/zone_bar_widget.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyle>

namespace orbisco::ui {

MainWindow::MainWindow(Form1 &form, QWidget *parent)
    : MainWindow(form, {}, localtime::ViewerZone::system(), parent)
{}

MainWindow::MainWindow(Form1 &form, const localtime::MinuteClock::Clock &clock,
                       localtime::ViewerZone viewer, QWidget *parent)
    : QWidget(parent)
    , m_model(form, clock, localtime::ZoneDirectory(), facts::IsoCodes::systemFolder(),
              std::move(viewer))
{
    PanelCacheStyle::install();
    const WindowLayout &window = windowLayout();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(window.caption.toString());
    setFont(toQFont(window.font));
    setWindowIcon(programIcon());
    resize(toPixels(window.clientWidth), toPixels(window.clientHeight));

    TextBoxWidget *search = addTextBox(form.Text1);
    search->onFocusIn = [&form] { form.Text1.raiseGotFocus(); };
    connect(search, &QLineEdit::returnPressed, &m_model, &viewmodel::WindowModel::takeFirstHint);
    addResultList();

    QLabel *counter = addLabel(form.CounterLabel);
    counter->setFont(withoutFallbacks(counter->font()));
    // Named by the count it shows.
    counter->setAccessibleName(counter->text());
    connect(&form.CounterLabel, &Label::captionChanged, counter, &QLabel::setAccessibleName);

    // A box made after its caption stands over it where the two overlap; the caption is the box's
    // buddy.
    for (const Form1::DetailBox &detail : form.detailBoxes())
        addLabel(detail.caption)->setBuddy(addTextBox(detail.box));

    addMap();
    addLocalTime();
    new PlannerButton(m_model, controlLayout(u"Zeitplaner"), this);
    bindChecks();
    setTabOrder();
    new KeyPreview(this, form);
    search->setFocus();
    // The first look into the time-zone database, at the sun and into ICU's data waits until the
    // window has been painted, and so does the first search by German name (a query from the
    // command line).
    connect(this, &MainWindow::firstPainted, &m_model, &viewmodel::WindowModel::start,
            Qt::QueuedConnection);
}

void MainWindow::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Ask for the keyboard ourselves: where no window manager activates a new window (a kiosk
    // session), the search box would never get its focus, so a query from the command line would
    // not be selected and typing would go in front of it.
    activateWindow();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        emit firstPainted();
    }
}

TextBoxWidget *MainWindow::addTextBox(TextBox &box)
{
    auto *edit = new TextBoxWidget(box.Text(), this);
    applyLook(edit, box.layout());
    place(edit, box);
    // Only what the person types goes to the form; what the form writes comes back here.
    connect(edit, &QLineEdit::textEdited, &box, &TextBox::setText);
    connect(&box, &TextBox::textChanged, edit, [edit](const QString &text) {
        if (edit->text() != text) {
            edit->setText(text);
            edit->setCursorPosition(0); // show a written text from its beginning
        }
    });
    connect(&box, &TextBox::selectionChanged, edit, [edit](qsizetype start, qsizetype length) {
        // A line edit counts in int; no text it can hold is longer.
        edit->setSelection(static_cast<int>(start), static_cast<int>(length));
    });
    return edit;
}

QLabel *MainWindow::addLabel(Label &label)
{
    auto *widget = new QLabel(label.Caption(), this);
    applyLook(widget, label.layout());
    widget->setTextFormat(Qt::PlainText);
    place(widget, label);
    connect(&label, &Label::captionChanged, widget, &QLabel::setText);
    return widget;
}

void MainWindow::addResultList()
{
    ListBox &model = m_model.form().List1;
    auto *list = new ResultListWidget(this);
    applyLook(list, model.layout());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    place(list, model);

    // Draw what the form holds now, then follow its changes.
    for (qint16 i = 0; i < model.ListCount(); ++i)
        list->addItem(model.List(i));
    list->setCurrentRow(model.ListIndex());

    connect(&model, &ListBox::cleared, list, &QListWidget::clear);
    connect(&model, &ListBox::itemAdded, list,
            [list](const QString &text) { list->addItem(text); });
    // What the search cannot find, a suggestion or a time may offer; a click takes a line.
    connect(&m_model, &viewmodel::WindowModel::hintsChanged, list, &ResultListWidget::showHints);
    connect(list, &ResultListWidget::hintChosen, &m_model, &viewmodel::WindowModel::takeHint);
    connect(&model, &ListBox::listIndexChanged, list, [list](int row) {
        list->setCurrentRow(row);
        if (row >= 0)
            list->scrollToItem(list->item(row));
    });
    // A selection the person makes, by mouse or arrow keys, is a write of ListIndex. The form's
    // own selections come back here too and change nothing, since the index is the same; and
    // clear() reports row -1, which is no selection at all.
    connect(list, &QListWidget::currentRowChanged, &model, [&model](int row) {
        if (row >= 0)
            model.setListIndex(static_cast<qint16>(row));
    });
}

void MainWindow::addMap()
{
    Form1 &form = m_model.form();
    auto *map = new MapWidget(m_model, this);
    applyLook(map, form.Picture1.layout());
    map->setPixmap(pixmapFor(map, QStringLiteral(":/images/map.argb")));
    place(map, form.Picture1);
    m_model.map().setGeometry(map->contentsRect(), map->devicePixelRatioF());

    // The arrow stands on the window above the map; the bar lies inside the map's picture.
    auto *arrow = new QLabel(this);
    applyLook(arrow, form.Picture2.layout());
    arrow->setPixmap(pixmapFor(arrow, QStringLiteral(":/images/arrow.argb")));
    arrow->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *bar = new ZoneBarWidget(map);
    applyLook(bar, form.Line1.layout());

    const std::pair<QWidget *, PictureBox *> markers[]
        = {{arrow, &form.Picture2}, {bar, &form.Line1}};
    for (const auto &marker : markers) {
        QWidget *widget = marker.first;
        PictureBox *model = marker.second;
        // Inside its container, a picture box, from the picture's corner inside its frame.
        const QPoint offset = model->layout().container.isEmpty()
            ? QPoint()
            : findChild<QFrame *>(model->layout().container.toString())->contentsRect().topLeft();
        place(widget, *model, offset);
        widget->setVisible(model->Visible());
        connect(model, &Control::leftChanged, widget,
                [widget, model, offset] { place(widget, *model, offset); });
        connect(model, &Control::visibleChanged, widget, &QWidget::setVisible);
    }
    arrow->raise();
}

void MainWindow::addLocalTime()
{
    auto *label = new LocalTimeLabel(m_model, this);
    const ControlLayout &layout = controlLayout(u"Ortszeit");
    applyLook(label, layout);
    label->setFont(withoutFallbacks(label->font()));
    place(label, layout);
    const followers::LocalTimeReadout &readout = m_model.localTime();
    connect(&readout, &followers::LocalTimeReadout::changed, label,
            [label, &readout] { label->showTime(readout.shown().text, readout.shown().details); });
}

void MainWindow::bindChecks()
{
    // Each check stands beside the box of the field it checks.
    for (const int field : viewmodel::WindowModel::kCheckedFields) {
        auto *box = findChild<TextBoxWidget *>(m_model.form().detailBox(field).objectName());
        connect(&m_model, &viewmodel::WindowModel::checkChanged, box, [this, box, field](int of) {
            if (of == field)
                box->showCheck(m_model.check(field, box->cutsShort()));
        });
    }
}

void MainWindow::setTabOrder()
{
    QWidget *last = nullptr;
    for (const QStringView name : tabOrder()) {
        QWidget *next = findChild<QWidget *>(name.toString());
        if (last && next)
            QWidget::setTabOrder(last, next);
        last = next ? next : last;
    }
}

} // namespace orbisco::ui
