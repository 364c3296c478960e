#include "viewmodel/window_model.h"

#include "cldr/names.h"

namespace orbisco::viewmodel {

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
        follower->showCountry(form.shownCountry());
        connect(&form, &Form1::countryShown, follower,
                &followers::ShownCountryFollower::showCountry);
        connect(&m_clock, &localtime::MinuteClock::ticked, follower,
                &followers::ShownCountryFollower::showTime);
    }
    connect(&m_clock, &localtime::MinuteClock::ticked, &m_map, &map::MapModel::showTime);
    // Each check tells of a change of what its box shows beside the record.
    const std::pair<followers::ShownCountryFollower *, int> checks[]
        = {{&m_offset, Form1::kOffsetField},
           {&m_currency, Form1::kCurrencyField},
           {&m_languages, Form1::kLanguagesField},
           {&m_code, Form1::kAlpha3Field}};
    for (const auto &[follower, field] : checks) {
        connect(follower, &followers::ShownCountryFollower::changed, this,
                [this, field] { emit checkChanged(field); });
    }
    // Where the search finds nothing, a suggestion may; whatever the list lists takes their
    // place.
    connect(&form, &Form1::searched, this, &WindowModel::suggest);
    connect(&form.List1, &ui::ListBox::itemAdded, this, [this] { showSuggestions({}); });
}

void WindowModel::start()
{
    if (m_started)
        return;
    m_started = true;
    m_clock.start();
    // The form searched for a query from the command line before there was a window.
    suggest();
}

BoxCheck WindowModel::check(int field, bool cutShort) const
{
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
    return check.details + QStringLiteral("\nFlagge: ") + (name.isEmpty() ? check.flag : name);
}

void WindowModel::suggest()
{
    std::vector<search::Suggestion> found;
    if (m_form.List1.ListCount() == 0)
        found = m_germanSearch.suggest(m_form.Text1.Text(), m_form.TMplist.items());
    showSuggestions(std::move(found));
}

void WindowModel::showSuggestions(std::vector<search::Suggestion> suggestions)
{
    if (suggestions == m_suggestions)
        return;
    m_suggestions = std::move(suggestions);
    emit suggestionsChanged(m_suggestions);
}

void WindowModel::takeSuggestion(size_t index)
{
    if (index < m_suggestions.size())
        m_form.Text1.setText(QString(m_suggestions[index].code));
}

bool WindowModel::takeFirstSuggestion()
{
    if (m_suggestions.empty())
        return false;
    takeSuggestion(0);
    return true;
}

bool WindowModel::timeKey(int qtKey, bool shift)
{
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
    return timeKey(qtKey, shift) || m_map.key(qtKey);
}

bool WindowModel::localTimeKey(int qtKey, bool shift)
{
    return timeKey(qtKey, shift);
}

void WindowModel::wheel(QPoint angleDelta, bool shift)
{
    const int hours = m_wheel.hoursFor(angleDelta, shift);
    if (hours != 0)
        m_clock.shiftBy(hours);
}

bool WindowModel::backToNow()
{
    return m_clock.unshift();
}

} // namespace orbisco::viewmodel
