/*
 * A table model of one day as the viewer lives it: the first row is the viewer's own clock, then
 * one row per offset the shown country has at the shown instant, and each column is an hour from
 * the viewer's local midnight. showCountry and showTime feed it; a new day or country runs
 * rebuild, which sets rows, hours and column names and then calls classify to fill the cells and
 * the shared working-time text. Within the same day showTime only moves the shown column.
 * Navigation goes through m_clock.hold and never changes the model directly.
 */
#include "planner/day_plan.h"

#include "data/utc_offset.h"
#include "holidays/holidays.h"
#include "localtime/country_time.h"
#include "localtime/local_time_text.h"

#include <QStringList>

#include <algorithm>

namespace orbisco::planner {

namespace {

constexpr qint64 kMsecsPerHour = qint64(3600) * 1000;
// Hours: a day with a change of an hour has 25, and in history a zone's move to another offset
// made a day of as many more (Sitka's 18 October 1867 came twice).
constexpr int kLongestDay = 48;

// What screen readers hear of a row: its name, and where the holidays of its country are not
// known, so.
template <typename Row>
QString described(const Row &row)
{
    // Rows without a country code, or whose country's holidays are covered, are heard by name
    // alone.
    if (row.code.isEmpty() || holidays::covers(row.code))
        return row.name;
    return row.name + QStringLiteral(". ") + holidays::noDataText(row.code);
}

} // namespace

QString DayPlan::hourName(Hour hour)
{
    // Hour::Free and any value outside the enum fall through to "frei".
    switch (hour) {
    case Hour::Working:
        return QStringLiteral("Arbeitszeit");
    case Hour::Edge:
        return QStringLiteral("Randzeit");
    case Hour::Free:
        break;
    }
    return QStringLiteral("frei");
}

DayPlan::DayPlan(localtime::MinuteClock &clock, localtime::ShownClocks &clocks, QObject *parent)
    : QAbstractTableModel(parent)
    , m_clock(clock)
    , m_clocks(clocks)
{}

void DayPlan::showCountry(const ShownCountry &country)
{
    // Rows are built only once a valid instant has been shown; before that the country is only
    // stored.
    if (country == m_country)
        return;
    m_country = country;
    if (m_time.instant.isValid())
        rebuild();
}

void DayPlan::showTime(const ShownTime &time)
{
    m_time = time;
    if (!time.instant.isValid())
        return;
    // The viewer's day is taken in its own zone, or in UTC where it has none at that instant.
    const std::optional<QTimeZone> here = m_clocks.viewer().clockAt(time.instant);
    const QDate day = time.instant.toTimeZone(here ? *here : QTimeZone::utc()).date();
    // A new day, or no hours yet, needs the whole table rebuilt; otherwise only the shown column
    // moves.
    if (day != m_day || m_hours.empty()) {
        rebuild();
        return;
    }
    const int column = columnOf(time.instant);
    if (column == m_shownColumn)
        return;
    const int was = m_shownColumn;
    m_shownColumn = column;
    // Both the old and the new column repaint their ShownRole cells and header; -1 (outside the
    // day) is skipped.
    for (const int changed : {was, column}) {
        if (changed < 0)
            continue;
        emit dataChanged(index(0, changed), index(rowCount() - 1, changed), {ShownRole});
        emit headerDataChanged(Qt::Horizontal, changed, changed);
    }
    emit shownColumnChanged(column);
}

void DayPlan::rebuild()
{
    // Everything below is rebuilt inside one model reset, so views never see rows and cells of
    // different sizes.
    beginResetModel();
    const QDateTime shown = m_time.instant;
    m_rows.clear();
    m_hours.clear();
    m_columnNames.clear();
    m_columnDescriptions.clear();

    // The viewer's row: its zone, or the offset that stands in for it; the week of its country
    // in zone.tab, or the world's.
    localtime::ViewerZone &viewer = m_clocks.viewer();
    const std::optional<localtime::Here> here = viewer.at(shown);
    Row hereRow;
    hereRow.here = true;
    // The viewer's row must be first: classify and the stretch text read m_rows.front() as "hier".
    hereRow.zone = viewer.clockAt(shown).value_or(QTimeZone::utc());
    hereRow.name = QStringLiteral("Hier (%1)").arg(here ? here->name : QStringLiteral("UTC"));
    hereRow.code = m_clocks.viewerCountry(here);
    hereRow.weekend = hereRow.code.isEmpty() ? localtime::WeekDays::ofWorld()
                                             : m_clocks.weekends().of(hereRow.code);
    hereRow.description = described(hereRow);
    m_rows.push_back(hereRow);

    // The viewer's day, an hour a column from its first instant to the next day's.
    const QDateTime local = shown.toTimeZone(hereRow.zone);
    m_day = local.date();
    // The day runs from local midnight to the next local midnight, so a change of offset gives it
    // 23 or 25 hours.
    QDateTime start = m_day.startOfDay(hereRow.zone);
    m_dayEnd = m_day.addDays(1).startOfDay(hereRow.zone);
    const qint64 length = start.secsTo(m_dayEnd);
    // The day is accepted only if it holds the instant and lasts 22 to 48 hours; e.g. a day
    // computed as 14 hours long takes the fallback below.
    if (!(start <= shown && shown < m_dayEnd) || length < qint64(22) * 3600
        || length > qint64(kLongestDay) * 3600) {
        // Far back in history Qt's reading of a zone's data may say one thing of the day and
        // another of the instant (Kiritimati's 1 January 1901 comes out 14 hours long): a day
        // of 24 hours round the instant's local time then.
        start = shown.addMSecs(-local.time().msecsSinceStartOfDay());
        // Start is the instant minus its local time of day, and the end is one day later.
        m_dayEnd = start.addDays(1);
    }
    // One instant per hour from the start; the cap of kLongestDay keeps the column count bounded
    // whatever the zone data says.
    for (QDateTime at = start; at < m_dayEnd && m_hours.size() < kLongestDay;
         at = at.addMSecs(kMsecsPerHour))
        m_hours.push_back(at);
    for (const QDateTime &at : m_hours)
        m_columnNames.push_back(at.toTimeZone(hereRow.zone).toString(QStringLiteral("HH")));
    for (size_t i = 0; i < m_hours.size(); ++i) {
        // The hour the clock goes back over comes twice: told apart by the time it keeps.
        const bool twice = std::ranges::count(m_columnNames, m_columnNames[i]) > 1;
        m_columnDescriptions.push_back(!twice ? m_columnNames[i]
                                              : m_columnNames[i]
                                               + (hereRow.zone.isDaylightTime(m_hours[i])
                                                      ? QStringLiteral(" Sommerzeit")
                                                      : QStringLiteral(" Normalzeit")));
    }

    // The shown country's offsets at the shown instant, each by the first of its zones.
    if (!m_country.code.isEmpty()) {
        const QList<QTimeZone> &zones = m_clocks.directory().zones(m_country.code);
        // One row per distinct offset the country has at the shown instant, named by that offset
        // and the id of the zone that has it.
        for (const localtime::ZoneTime &offset : localtime::countryTimeAt(zones, shown).offsets) {
            Row row;
            row.zone = offset.zone;
            row.code = m_country.code;
            row.weekend = m_clocks.weekends().of(m_country.code);
            row.name = utcName(offset.offsetSeconds) + u' ' + QString::fromLatin1(offset.zone.id());
            row.description = described(row);
            m_rows.push_back(std::move(row));
        }
    }
    // The shown column is found only after m_hours and m_dayEnd are set, and the cells are
    // classified before the reset ends.
    m_shownColumn = columnOf(shown);
    classify();
    endResetModel();
    emit dayChanged();
    emit shownColumnChanged(m_shownColumn);
}

void DayPlan::classify()
{
    // One cell per row and hour, in the same order as m_rows and m_hours.
    m_cells.assign(m_rows.size(), {});
    for (size_t r = 0; r < m_rows.size(); ++r) {
        for (const QDateTime &at : m_hours)
            m_cells[r].push_back(cellAt(m_rows[r], at));
    }
    // The hours that are working time in every row, in stretches.
    const auto together = [this](size_t column) {
        return std::ranges::all_of(m_cells, [column](const std::vector<Cell> &cells) {
            return cells[column].hour == Hour::Working;
        });
    };
    QStringList stretches;
    // Runs of consecutive columns where every row is working time form one stretch; the scan
    // resumes after each run.
    for (size_t first = 0; first < m_hours.size();) {
        if (!together(first)) {
            ++first;
            continue;
        }
        size_t end = first;
        while (end < m_hours.size() && together(end))
            ++end;
        const QDateTime from = m_hours[first];
        // A stretch ends one hour after the start of its last column, e.g. columns 09 to 16 give
        // 09:00–17:00.
        const QDateTime to = m_hours[end - 1].addMSecs(kMsecsPerHour);
        const auto span = [&](const QTimeZone &zone) {
            return from.toTimeZone(zone).toString(QStringLiteral("HH:mm")) + u'–'
                + to.toTimeZone(zone).toString(QStringLiteral("HH:mm"));
        };
        // The stretch is given in the viewer's time first, then in each other row's zone in
        // brackets.
        QString stretch = span(m_rows.front().zone) + QStringLiteral(" hier");
        QStringList there;
        for (size_t r = 1; r < m_rows.size(); ++r)
            there << span(m_rows[r].zone) + QStringLiteral(" in ")
                    + QString::fromLatin1(m_rows[r].zone.id());
        if (!there.isEmpty())
            stretch += QStringLiteral(" (%1)").arg(there.join(QStringLiteral(", ")));
        stretches << stretch;
        first = end;
    }
    // With no column where all rows work, the text says there is no shared working time that day.
    m_together = stretches.isEmpty()
        ? QStringLiteral("Keine gemeinsame Arbeitszeit an diesem Tag.")
        : QStringLiteral("Gemeinsame Arbeitszeit: ") + stretches.join(QStringLiteral(", "));
}

DayPlan::Cell DayPlan::cellAt(const Row &row, const QDateTime &start) const
{
    Cell cell;
    const QDateTime local = start.toTimeZone(row.zone);
    const QTime time = local.time();
    // A cell that falls on local midnight shows the day and date instead of the hour, marking
    // where a new day begins there.
    if (time == QTime(0, 0))
        cell.text = localtime::dayAndDate(local.date()); // a new day begins there
    else
        cell.text
            = time.toString(time.minute() == 0 ? QStringLiteral("HH") : QStringLiteral("HH:mm"));

    const bool weekend = row.weekend.isWeekend(local);
    const std::optional<QStringList> names
        = row.code.isEmpty() ? std::nullopt : holidays::holidaysOn(row.code, local);
    const QString holiday = names ? names->join(QStringLiteral(", ")) : QString();
    // Weekends and holidays are never working or edge time; they keep the cell's default hour.
    if (!weekend && holiday.isEmpty()) {
        // Working time where the whole hour lies in the working day; its edge where the hour
        // reaches into the two hours either side.
        const int from = time.hour() * 60 + time.minute();
        // The hour is compared in minutes of the row's local time; with 9 to 17 and kEdgeHours at
        // 1, 08:00 (480–540) is edge, 07:00 (420–480) is not, and a 09:30 hour (570–630) is
        // working.
        const int to = from + 60;
        if (from >= m_workStart * 60 && to <= m_workEnd * 60)
            cell.hour = Hour::Working;
        else if (to > (m_workStart - kEdgeHours) * 60 && from < (m_workEnd + kEdgeHours) * 60)
            cell.hour = Hour::Edge;
    }

    // The window ends a millisecond before the next hour, so a change exactly on the next hour
    // belongs to the next cell.
    const QList<QTimeZone::OffsetData> changes
        = row.zone.transitions(start, start.addMSecs(kMsecsPerHour - 1));
    if (!changes.isEmpty()) {
        const QTimeZone::OffsetData &change = changes.front();
        // The first change in the hour decides: daylight offset above zero means into summer time,
        // daylight just before means back to standard time, otherwise a plain move to another
        // offset named by utcName.
        if (change.daylightTimeOffset > 0)
            cell.change = QStringLiteral("Umstellung auf Sommerzeit");
        else if (row.zone.isDaylightTime(start.addMSecs(-1)))
            cell.change = QStringLiteral("Umstellung auf Normalzeit");
        else
            cell.change = QStringLiteral("Umstellung auf ") + utcName(change.offsetFromUtc);
    }

    // The spoken description repeats date, time, place and kind of hour, then adds weekend,
    // holiday and change where present.
    cell.description = localtime::dayAndDate(local.date()) + QStringLiteral(", ")
        + time.toString(QStringLiteral("HH:mm"))
        + (row.here ? QStringLiteral(" hier")
                    : QStringLiteral(" in ") + QString::fromLatin1(row.zone.id()))
        + QStringLiteral(", ") + hourName(cell.hour);
    if (weekend)
        cell.description += QStringLiteral(", Wochenende");
    if (!holiday.isEmpty())
        cell.description += QStringLiteral(", Feiertag (%1)").arg(holiday);
    if (!cell.change.isEmpty())
        cell.description += QStringLiteral(", ") + cell.change;
    return cell;
}

int DayPlan::columnOf(const QDateTime &instant) const
{
    // Instants before the first hour or at or after the day's end give -1; e.g. with hours from
    // 00:00, 10:20 finds 11:00 as the first later hour, index 11, and returns column 10.
    if (m_hours.empty() || instant < m_hours.front() || instant >= m_dayEnd)
        return -1;
    const auto after = std::ranges::upper_bound(m_hours, instant);
    return int(after - m_hours.begin()) - 1;
}

int DayPlan::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DayPlan::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_hours.size());
}

QVariant DayPlan::data(const QModelIndex &index, int role) const
{
    // Invalid or out-of-range indexes are turned away before m_cells is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Cell &cell = m_cells[size_t(index.row())][size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
        return cell.description;
    case HourRole:
        return int(cell.hour);
    case ChangeRole:
        return cell.change;
    case ShownRole:
        return index.column() == m_shownColumn;
    default:
        return {};
    }
}

QVariant DayPlan::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || size_t(section) >= m_hours.size())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return m_columnNames[size_t(section)];
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            return m_columnDescriptions[size_t(section)];
        case ShownRole:
            return section == m_shownColumn;
        default:
            return {};
        }
    }
    // Vertical headers are the rows' names and descriptions.
    if (section < 0 || size_t(section) >= m_rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_rows[size_t(section)].name;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return m_rows[size_t(section)].description;
    default:
        return {};
    }
}

QString DayPlan::dayText() const
{
    return m_day.isValid() ? localtime::dayDateAndYear(m_day) : QString();
}

bool DayPlan::setWorkingDay(int start, int end)
{
    // A working day must lie within 0 to 24 and be at least an hour long; e.g. (17, 9) is refused.
    if (start < 0 || end > 24 || start >= end)
        return false;
    if (start == m_workStart && end == m_workEnd)
        return true;
    m_workStart = start;
    m_workEnd = end;
    // Before the first rebuild the hours are only stored; classify needs rows and hours to exist.
    if (m_hours.empty())
        return true;
    classify();
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit dayChanged();
    return true;
}

bool DayPlan::holdAt(const QDateTime &instant)
{
    return m_clock.hold(instant);
}

bool DayPlan::holdColumn(int column)
{
    if (column < 0 || size_t(column) >= m_hours.size())
        return false;
    // The minutes into the hour the shown instant has, kept.
    qint64 into = m_shownColumn >= 0 ? m_hours[size_t(m_shownColumn)].msecsTo(m_time.instant) : 0;
    // Keeps the minutes past the hour that the shown instant has, held inside one hour so the
    // target stays in the chosen column; e.g. shown at 10:20, Home goes to 00:20.
    into = std::clamp<qint64>(into, 0, kMsecsPerHour - 1);
    return holdAt(m_hours[size_t(column)].addMSecs(into));
}

bool DayPlan::canStepDay(int days) const
{
    // A step needs a shown instant and a target the clock says is within reach.
    return m_time.instant.isValid() && m_clock.withinReach(m_time.instant.addDays(days));
}

bool DayPlan::stepDay(int days)
{
    return canStepDay(days) && holdAt(m_time.instant.addDays(days));
}

bool DayPlan::key(int qtKey)
{
    // Each key listed reports itself handled even where the clock refuses to hold the new instant.
    switch (qtKey) {
    case Qt::Key_Left:
        holdAt(m_time.instant.addMSecs(-kMsecsPerHour));
        return true;
    case Qt::Key_Right:
        holdAt(m_time.instant.addMSecs(kMsecsPerHour));
        return true;
    case Qt::Key_Home:
        holdColumn(0);
        return true;
    case Qt::Key_End:
        holdColumn(columnCount() - 1);
        return true;
    case Qt::Key_PageUp:
        // Page Up moves a day forward, Page Down a day back.
        stepDay(1);
        return true;
    case Qt::Key_PageDown:
        stepDay(-1);
        return true;
    case Qt::Key_J:
        m_clock.unshift();
        return true;
    default:
        return false;
    }
}

} // namespace orbisco::planner
