#pragma once

#include "base/shown.h"
#include "localtime/minute_clock.h"
#include "localtime/shown_clocks.h"
#include "localtime/weekend.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace orbisco::planner {

// One day side by side, with no display: the viewer's day of the shown instant, an hour a column
// (23 on the day the clocks go forward, 25 on the day they go back), the viewer's hours first and
// then each UTC offset of the shown country, each row's hours in its own zone. Each cell says the
// local time there at the start of its hour ("23", "14:30", and at a local midnight the new day,
// "Sa. 19.12."), what the hour is there (working time, its edges, or free, by the working day
// and the country's weekend from the CLDR's week data and its public holidays), a change of the
// clocks inside it, and all of it for screen readers ("Fr. 18.12., 16:00 in Asia/Tokyo,
// Arbeitszeit"). The hours that are working time in every row are said in one line. The column
// of the shown instant follows the window's clock; a column, a key or a day step holds the shown
// instant there.
class DayPlan : public QAbstractTableModel
{
    Q_OBJECT

public:
    // What an hour is where a row's clock shows it, and its name: "Arbeitszeit", "Randzeit",
    // "frei".
    enum class Hour { Free, Edge, Working };
    static QString hourName(Hour hour);
    enum Role {
        HourRole = Qt::UserRole + 1, // the Hour, as an int
        ChangeRole,                  // "Umstellung auf Sommerzeit"; empty for none
        ShownRole,                   // whether the cell's column holds the shown instant
    };

    // clock: the window's clock, whose shown instant the plan follows and holds; clocks: the
    // countries' zones, the viewer's own, and the weekends.
    DayPlan(localtime::MinuteClock &clock, localtime::ShownClocks &clocks,
            QObject *parent = nullptr);

    void showCountry(const ShownCountry &country);
    void showTime(const ShownTime &time);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The day shown, "Fr. 18.12.2026"; the column of the shown instant (-1 before the first
    // time); the hours together, "Gemeinsame Arbeitszeit: 15:00–17:00 hier (09:00–11:00 in
    // America/Jamaica)", or "Keine gemeinsame Arbeitszeit an diesem Tag.".
    QDate day() const { return m_day; }
    QString dayText() const;
    int shownColumn() const { return m_shownColumn; }
    const QString &together() const { return m_together; }

    // The working day, whole hours from its start to its end, 9 to 17 unless changed; a start
    // that is not before the end, or hours beyond the day, are refused.
    static constexpr int kEdgeHours = 2;
    int workStart() const { return m_workStart; }
    int workEnd() const { return m_workEnd; }
    bool setWorkingDay(int start, int end);

    // Holds the shown instant at a column, the minutes into the hour kept; a day later or
    // earlier (false beyond the clock's reach, which the day's buttons stop at); by a key: Left
    // and Right an hour, Home and End the day's first and last hour, Page Up and Page Down a day
    // later and earlier, J back to now. True where the key was one of them.
    bool holdColumn(int column);
    bool canStepDay(int days) const;
    bool stepDay(int days);
    bool key(int qtKey);

signals:
    // The day, its hours or its rows are others (the model was reset); the hours together.
    void dayChanged();
    void shownColumnChanged(int column);

private:
    struct Row
    {
        QString name;        // "Hier (Europe/Berlin)", "UTC-05:00 America/Detroit"
        QString description; // what screen readers hear of the row
        QTimeZone zone;
        QString code; // whose weekend and holidays: the country's, the viewer's from zone.tab
        localtime::WeekDays weekend;
        bool here = false;
    };
    struct Cell
    {
        QString text;
        Hour hour = Hour::Free;
        QString change;
        QString description;
    };

    void rebuild();
    void classify();
    Cell cellAt(const Row &row, const QDateTime &start) const;
    int columnOf(const QDateTime &instant) const;
    bool holdAt(const QDateTime &instant);

    localtime::MinuteClock &m_clock;
    localtime::ShownClocks &m_clocks;
    ShownCountry m_country;
    ShownTime m_time;
    QDate m_day;
    QDateTime m_dayEnd;
    std::vector<QDateTime> m_hours; // each column's first instant
    std::vector<QString> m_columnNames;
    std::vector<QString> m_columnDescriptions;
    std::vector<Row> m_rows;
    std::vector<std::vector<Cell>> m_cells; // by row, then column
    int m_shownColumn = -1;
    int m_workStart = 9;
    int m_workEnd = 17;
    QString m_together;
};

} // namespace orbisco::planner
