/*
 * Joins the form, the minute clock and the shown clocks. The constructor wires each follower to
 * country changes and clock ticks, the followers' changes to checkChanged, and searches to offer.
 * While the list is empty, offer turns the search text into time lines or suggestions, and
 * takeHint applies the chosen one to the clock or the search box. Keys and the wheel shift the
 * clock, and the day planner is built on its first request.
 */
#include "viewmodel/window_model.h"

#include "cldr/names.h"

namespace orbisco::viewmodel {

// m_localTime and m_offset are given m_clocks, so m_clocks must be declared before them in the
// class for them to get a made pointer.
WindowModel::WindowModel(Form1 &form, const localtime::MinuteClock::Clock &clock,
                         localtime::ZoneDirectory zones, QString isoCodes,
                         localtime::ViewerZone viewer, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_clock(clock)
    , m_clocks(std::make_shared<localtime::ShownClocks>(std::move(zones), std::move(viewer)))
    , m_localTime(m_clocks)
    , m_offset(m_clocks)
    , m_code(std::move(isoCodes))
    , m_map(form, m_localTime, m_countryOnMap,
            [](QStringView code) { return cldr::germanName(code); })
{
    // What follows the shown country and the clock: the read-outs beside the built-in values,
    // and where the country lies on the map. Each starts from what the form shows now.
    for (followers::ShownCountryFollower *follower :
         std::initializer_list<followers::ShownCountryFollower *>{
             &m_localTime, &m_offset, &m_currency, &m_languages, &m_code, &m_countryOnMap}) {
        // Each follower is given the form's current country first, since the connection only
        // brings later changes.
        follower->showCountry(form.shownCountry());
        connect(&form, &Form1::countryShown, follower,
                &followers::ShownCountryFollower::showCountry);
        connect(&m_clock, &localtime::MinuteClock::ticked, follower,
                &followers::ShownCountryFollower::showTime);
    }
    // The map follows only the time here; where the country lies reaches it through
    // m_countryOnMap.
    connect(&m_clock, &localtime::MinuteClock::ticked, &m_map, &map::MapModel::showTime);
    // Each check tells of a change of what its box shows beside the record.
    const std::pair<followers::ShownCountryFollower *, int> checks[]
        = {{&m_offset, Form1::kOffsetField},
           {&m_currency, Form1::kCurrencyField},
           {&m_languages, Form1::kLanguagesField},
           {&m_code, Form1::kAlpha3Field}};
    for (const auto &check : checks) {
        // field is captured by value, so each connection emits its own box's field.
        connect(check.first, &followers::ShownCountryFollower::changed, this,
                [this, field = check.second] { emit checkChanged(field); });
    }
    // Where the search finds nothing, a time or a suggestion may; whatever the list lists takes
    // their place. A time's lines are read anew as the minutes turn ("morgen" keeps the time of
    // day now).
    connect(&form, &Form1::searched, this, &WindowModel::offer);
    connect(&form.List1, &ui::ListBox::itemAdded, this, &WindowModel::clearHints);
    // Only time lines or a note are redone as the minutes turn. Suggestions do not depend on the
    // time.
    connect(&m_clock, &localtime::MinuteClock::ticked, this, [this] {
        if (!m_timeLines.lines.empty() || !m_timeLines.note.isEmpty())
            offer();
    });
}

void WindowModel::start()
{
    // Repeated calls do nothing, so the clock is started once.
    if (m_started)
        return;
    m_started = true;
    m_clock.start();
    // The form searched for a query from the command line before there was a window.
    offer();
}

BoxCheck WindowModel::check(int field, bool cutShort) const
{
    // The same text serves as tip and screen-reader description, with no flag.
    const auto both = [](const QString &details, bool stale) {
        return BoxCheck{details, details, stale, {}};
    };
    switch (field) {
    case Form1::kOffsetField: {
        // The box's own tip ("UTC"), then the check's lines where the record's offset is not the
        // database's.
        const localtime::OffsetCheck &check = m_offset.check();
        QString details = m_form.Text2.layout().toolTip.toString();
        if (!check.details.isEmpty())
            details += u'\n' + check.details;
        return both(details, check.stale);
    }
    case Form1::kCurrencyField:
        return both(m_currency.check().details, m_currency.check().stale);
    case Form1::kLanguagesField: {
        // The record's whole languages where the box cuts them short, then the CLDR's lines.
        const QString &details = m_languages.check().details;
        // Only a cut-short box gets the whole language list put first.
        if (!cutShort)
            return both(details, false);
        const QString &whole = m_form.Text4.Text();
        return both(details.isEmpty() ? whole : whole + u'\n' + details, false);
    }
    case Form1::kAlpha3Field: {
        const facts::CodeCheck &check = m_code.check();
        return {check.details, codeDescription(), check.stale, check.flag};
    }
    default:
        return {};
    }
}

QString WindowModel::codeDescription() const
{
    // For screen readers, the flag's name after the ISO line ("Flagge: Deutschland").
    const facts::CodeCheck &check = m_code.check();
    if (check.flag.isEmpty())
        return check.details;
    const QString name = cldr::germanName(check.flag);
    // With no German name the flag's code itself is said.
    return check.details + QStringLiteral("\nFlagge: ") + (name.isEmpty() ? check.flag : name);
}

void WindowModel::offer()
{
    // A non-empty list clears the hints; time lines and suggestions are offered only when the
    // search finds nothing.
    if (m_form.List1.ListCount() != 0) {
        clearHints();
        return;
    }
    const QString &text = m_form.Text1.Text();
    const QString &code = m_form.shownCountry().code;
    localtime::ShownClocks &clocks = *m_clocks;
    const QList<QTimeZone> &zones = clocks.directory().zones(code);
    ListHints hints;
    // Only the shown country's zones are passed, so a place from another country reads as no time.
    if (const std::optional<typedtime::TypedTime> typed = m_timeReader.read(text, zones)) {
        const QDateTime now = m_clock.now();
        // Suggestions must be emptied: takeHint checks them first, and a stale suggestion would
        // shadow the time line at the same index.
        m_suggestions.clear();
        m_timeLines = typedtime::timeLines(
            *typed,
            {now, clocks.viewer().clockAt(now), clocks.viewerCountry(clocks.viewer().at(now)), code,
             zones, qint64(localtime::MinuteClock::kLongestShift) * 3600});
        hints.heading = QStringLiteral("Zeit:");
        for (const typedtime::TimeLine &line : m_timeLines.lines)
            hints.lines << line.text;
        hints.note = m_timeLines.note;
        hints.description = typedtime::description(m_timeLines);
    } else {
        // Emptying the time lines stops the tick connection from calling offer again.
        m_timeLines = {};
        m_suggestions = m_germanSearch.suggest(text, m_form.TMplist.items());
        if (!m_suggestions.empty())
            hints.heading = QStringLiteral("Meinten Sie:");
        for (const search::Suggestion &suggestion : m_suggestions)
            hints.lines << search::suggestionLine(suggestion);
        hints.description = search::suggestionDescription(m_suggestions);
    }
    // Ticks call offer every minute; unchanged hints emit nothing.
    if (hints != m_hints) {
        m_hints = std::move(hints);
        emit hintsChanged(m_hints);
    }
}

void WindowModel::clearHints()
{
    m_suggestions.clear();
    m_timeLines = {};
    if (m_hints != ListHints()) {
        m_hints = {};
        emit hintsChanged(m_hints);
    }
}

void WindowModel::takeHint(size_t index)
{
    // offer leaves at most one of the two lists filled, so an index belongs to whichever one is
    // shown.
    if (index < m_suggestions.size()) {
        m_form.Text1.setText(QString(m_suggestions[index].code));
        return;
    }
    if (index >= m_timeLines.lines.size())
        return;
    const typedtime::TimeLine line = m_timeLines.lines[index];
    if (line.now)
        m_clock.unshift();
    else
        m_clock.hold(line.instant);
    // Where a country is shown, its code goes back into the search box after the clock moves; with
    // none, the text stays.
    const QString code = m_form.shownCountry().code;
    if (!code.isEmpty())
        m_form.Text1.setText(code);
}

bool WindowModel::takeFirstHint()
{
    // Hints with only a note have no lines, so Enter then takes nothing.
    if (m_hints.lines.isEmpty())
        return false;
    takeHint(0);
    return true;
}

planner::DayPlan &WindowModel::dayPlan()
{
    // Built on first use and wired like the followers, then given the current country and shown
    // time at once.
    if (!m_dayPlan) {
        m_dayPlan = std::make_unique<planner::DayPlan>(m_clock, *m_clocks);
        m_dayPlan->showCountry(m_form.shownCountry());
        connect(&m_form, &Form1::countryShown, m_dayPlan.get(), &planner::DayPlan::showCountry);
        connect(&m_clock, &localtime::MinuteClock::ticked, m_dayPlan.get(),
                &planner::DayPlan::showTime);
        m_dayPlan->showTime(m_clock.shownTime());
    }
    return *m_dayPlan;
}

bool WindowModel::timeKey(int qtKey, bool shift)
{
    // P is checked before the clock keys.
    if (opensDayPlan(qtKey)) {
        emit dayPlanWanted();
        return true;
    }
    const std::optional<ClockKey> key = clockKey(qtKey, shift);
    if (!key)
        return false;
    if (key->backToNow)
        m_clock.unshift();
    else
        m_clock.shiftBy(key->hours);
    return true;
}

bool WindowModel::mapKey(int qtKey, bool shift)
{
    // Clock keys come first; the map's own keys are asked only for any other key.
    return timeKey(qtKey, shift) || m_map.key(qtKey);
}

bool WindowModel::localTimeKey(int qtKey, bool shift)
{
    return timeKey(qtKey, shift);
}

void WindowModel::wheel(QPoint angleDelta, bool shift)
{
    const int hours = m_wheel.hoursFor(angleDelta, shift);
    // Small touchpad steps that make no whole notch yet leave the clock alone.
    if (hours != 0)
        m_clock.shiftBy(hours);
}

bool WindowModel::backToNow()
{
    return m_clock.unshift();
}

} // namespace orbisco::viewmodel
