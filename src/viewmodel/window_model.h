#pragma once

#include "app/form1.h"
#include "followers/code_readout.h"
#include "followers/country_on_map.h"
#include "followers/currency_readout.h"
#include "followers/languages_readout.h"
#include "followers/local_time_readout.h"
#include "followers/offset_readout.h"
#include "localtime/minute_clock.h"
#include "map/map_model.h"
#include "planner/day_plan.h"
#include "search/german_search.h"
#include "typedtime/time_lines.h"
#include "typedtime/typed_time.h"
#include "viewmodel/input_rules.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace orbisco::viewmodel {

// What a check beside one of the details panel's boxes says: its tool tip, what screen readers
// hear, whether the record's value is stale (a mark inside the box's right end), and whose flag
// the box shows (an ISO 3166-1 code; empty for none).
struct BoxCheck
{
    QString toolTip;
    QString description;
    bool stale = false;
    QString flag;

    bool operator==(const BoxCheck &) const = default;
};

// What the empty result list shows while the search lists nothing, in grey: the entries found by
// their German name under "Meinten Sie:" ("Germany DE – Deutschland"), or the readings of a typed
// time under "Zeit:", each a line to take; a note under them; and what screen readers hear of it
// all. Nothing while the list lists something.
struct ListHints
{
    QString heading;
    QStringList lines;
    QString note;
    QString description;

    bool isEmpty() const { return lines.isEmpty() && note.isEmpty(); }
    bool operator==(const ListHints &) const = default;
};

// The one object under the window, with no display: the form, whose controls the window
// renders, and everything the window shows beyond them, with its rules. It owns the window's
// clock and what follows it and the shown country (the local time, the checks beside the boxes,
// the country on the map), the map's model, what the empty list offers (suggestions by German
// name, the readings of a typed time), the keys and the wheel that move the shown time, and
// start-up. The window builds its widgets, binds them to what this hands out, and forwards input
// to it; what a widget shows or says is decided here.
class WindowModel : public QObject
{
    Q_OBJECT

public:
    // form: the loaded form; clock: the instant now (the system's clock by default); zones: where
    // the countries' zones and their places come from; isoCodes: the folder of iso-codes' files;
    // viewer: the viewer's own zone, "hier", that the countries' clocks are compared with.
    explicit WindowModel(Form1 &form, const localtime::MinuteClock::Clock &clock = {},
                         localtime::ZoneDirectory zones = localtime::ZoneDirectory(),
                         QString isoCodes = facts::IsoCodes::systemFolder(),
                         localtime::ViewerZone viewer = localtime::ViewerZone::system(),
                         QObject *parent = nullptr);

    Form1 &form() { return m_form; }
    localtime::MinuteClock &clock() { return m_clock; }
    const followers::LocalTimeReadout &localTime() const { return m_localTime; }
    followers::CountryOnMap &countryOnMap() { return m_countryOnMap; }
    map::MapModel &map() { return m_map; }
    // The day planner, made when first asked for (its window opens), following the clock and the
    // shown country from then on.
    planner::DayPlan &dayPlan();

    // Start-up: the window has been painted for the first time. Only then does the clock start,
    // and with it every look into the zones, the sun, ICU's data and the outlines; and a query
    // from the command line that lists nothing gets its suggestions. Once; later calls do nothing.
    void start();

    // The boxes with a check beside them, by the record field they show (Form1::kOffsetField...),
    // and what their checks say. cutShort: whether the box shows less than its whole text, which
    // the languages' tool tip then gives first.
    static constexpr std::array<int, 4> kCheckedFields{Form1::kOffsetField, Form1::kCurrencyField,
                                                       Form1::kLanguagesField, Form1::kAlpha3Field};
    BoxCheck check(int field, bool cutShort) const;

    // What the empty list shows: where the search lists nothing, the readings of a text that is a
    // time, else the index entries found by their German name (for a query of three characters
    // or more); nothing otherwise.
    const ListHints &hints() const { return m_hints; }
    // The entries found by their German name among them, which tests look at.
    const std::vector<search::Suggestion> &suggestions() const { return m_suggestions; }
    // Takes a line, as a click does. A suggestion: its code goes into the search box. A time:
    // the shown instant is held there (or, for "jetzt", back at now and turning), and the shown
    // country's code goes into the search box, which lists and shows it again.
    void takeHint(size_t index);
    // Enter in the search box: takes the first line, if any; true if it took one.
    bool takeFirstHint();

    // A key with the focus on the map: the shown time's keys, then the map's own; true if it was
    // one of them. A key on the local time's read-out: the shown time's keys; true if it was one.
    // Where the shown time's keys are, P asks for the day planner.
    // A turn of the wheel over the map, in eighths of a degree. A click on the local time: back
    // to now, true if it was shifted.
    bool mapKey(int qtKey, bool shift);
    bool localTimeKey(int qtKey, bool shift);
    void wheel(QPoint angleDelta, bool shift);
    bool backToNow();

signals:
    void hintsChanged(const orbisco::viewmodel::ListHints &hints);
    // What the check beside the box of a field says has changed.
    void checkChanged(int field);
    // P was pressed where the shown time's keys are: the day planner is wanted.
    void dayPlanWanted();

private:
    bool timeKey(int qtKey, bool shift);
    void offer();
    void clearHints();
    QString codeDescription() const;

    Form1 &m_form;
    localtime::MinuteClock m_clock;
    std::shared_ptr<localtime::ShownClocks> m_clocks;
    followers::LocalTimeReadout m_localTime;
    followers::OffsetReadout m_offset;
    followers::CurrencyReadout m_currency;
    followers::LanguagesReadout m_languages;
    followers::CodeReadout m_code;
    followers::CountryOnMap m_countryOnMap;
    map::MapModel m_map;
    search::GermanSearch m_germanSearch;
    typedtime::TimeReader m_timeReader;
    std::vector<search::Suggestion> m_suggestions;
    typedtime::TimeLines m_timeLines;
    ListHints m_hints;
    std::unique_ptr<planner::DayPlan> m_dayPlan;
    WheelSteps m_wheel;
    bool m_started = false;
};

} // namespace orbisco::viewmodel
