// Every clock set against the viewer's own, "hier": how much later or earlier, tomorrow or
// yesterday, and the weekend of the country, on pinned instants seen from pinned zones; and what
// stands in for the viewer's zone where the system's cannot be read.
#include "core_application.h"
#include "form1_probe.h"

#include "localtime/local_time_text.h"
#include "localtime/shown_clocks.h"
#include "localtime/viewer_zone.h"
#include "localtime/weekend.h"
#include "viewmodel/window_model.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

using namespace orbisco;
using namespace orbisco::localtime;
using namespace Qt::StringLiterals;

namespace {

QDateTime utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// Friday 11 December 2026, 17:30 in Berlin.
const QDateTime kFridayEvening = utc(2026, 12, 11, 16, 30);

ViewerZone seenFrom(const char *zone)
{
    return ViewerZone(QTimeZone(zone));
}

// The local time's details of a country at an instant, seen from a viewer.
QString detailsOf(const QString &code, const QDateTime &at, ViewerZone viewer)
{
    ShownClocks clocks(ZoneDirectory(), std::move(viewer));
    return readoutText(clocks.at(ShownCountry{code, {}, {}, {}, {}}, at)).details;
}

// The line of the details that gives a zone's time.
QString lineOf(const QString &details, const QString &zone)
{
    for (const QString &line : details.split(u'\n')) {
        if (line.contains(u' ' + zone + u": "_s))
            return line;
    }
    return {};
}

// What a zone's line says right after its time: "(morgen, 8 Std. später als hier), Wochenende".
QString afterTime(const QString &details, const QString &zone)
{
    const QString line = lineOf(details, zone);
    const qsizetype time = line.indexOf(u": "_s);
    return time < 0 ? QString() : line.mid(time + 2 + 10); // "Fr. 17:30 "
}

// Runs with TZ set as given, and as it was afterwards.
class SystemZone
{
public:
    explicit SystemZone(const char *tz)
        : m_had(std::getenv("TZ") != nullptr)
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~SystemZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    SystemZone(const SystemZone &) = delete;
    SystemZone &operator=(const SystemZone &) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST(Here, TheDetailsSayHowEachOffsetStandsToTheViewersClock)
{
    const QString japan = detailsOf(u"JP"_s, kFridayEvening, seenFrom("Europe/Berlin"));
    EXPECT_TRUE(
        japan.startsWith(u"Hier (Europe/Berlin): Fr. 17:30\nUTC+09:00 Asia/Tokyo: Sa. 01:30 "
                         "(morgen, 8 Std. später als hier), Wochenende, Nacht, "_s))
        << japan.toStdString();

    // Nepal against India: a quarter of an hour.
    const QString india = detailsOf(u"IN"_s, kFridayEvening, seenFrom("Asia/Kathmandu"));
    EXPECT_TRUE(india.startsWith(u"Hier (Asia/Kathmandu): Fr. 22:15\n"_s)) << india.toStdString();
    EXPECT_TRUE(afterTime(india, u"Asia/Kolkata"_s).startsWith(u"(15 Min. früher als hier), "_s))
        << india.toStdString();
    EXPECT_TRUE(afterTime(detailsOf(u"NP"_s, kFridayEvening, seenFrom("Europe/Berlin")),
                          u"Asia/Kathmandu"_s)
                    .startsWith(u"(4 Std. 45 Min. später als hier), Nacht"_s));

    // Easter Island in its summer, after the comparison.
    EXPECT_TRUE(afterTime(detailsOf(u"CL"_s, kFridayEvening, seenFrom("Europe/Berlin")),
                          u"Pacific/Easter"_s)
                    .startsWith(u"(6 Std. früher als hier), Sommerzeit, Tag"_s));

    // Berlin seen from Berlin, on the Friday and a day later.
    const QString friday = detailsOf(u"DE"_s, kFridayEvening, seenFrom("Europe/Berlin"));
    EXPECT_TRUE(
        afterTime(friday, u"Europe/Berlin"_s).startsWith(u"(gleiche Zeit wie hier), Nacht"_s))
        << friday.toStdString();
    const QString saturday
        = detailsOf(u"DE"_s, kFridayEvening.addDays(1), seenFrom("Europe/Berlin"));
    EXPECT_TRUE(lineOf(saturday, u"Europe/Berlin"_s)
                    .startsWith(u"UTC+01:00 Europe/Berlin: Sa. 17:30 (gleiche Zeit wie hier), "
                                "Wochenende, Nacht"_s))
        << saturday.toStdString();
    // The next change's line stays as it was.
    EXPECT_TRUE(
        saturday.contains(u"\nUmstellung am So. 28.03.2027 um 02:00 auf UTC+02:00, Sommerzeit"_s));
}

TEST(Here, TwoDaysApartAcrossTheDateLine)
{
    // Pago Pago (UTC-11) late on a Friday evening: Kiritimati (UTC+14) is in its Sunday.
    const QDateTime lateFriday = utc(2026, 12, 12, 10, 30); // 23:30 in Pago Pago
    const QString kiribati = detailsOf(u"KI"_s, lateFriday, seenFrom("Pacific/Pago_Pago"));
    EXPECT_TRUE(kiribati.startsWith(u"Hier (Pacific/Pago_Pago): Fr. 23:30\n"_s))
        << kiribati.toStdString();
    EXPECT_TRUE(lineOf(kiribati, u"Pacific/Kiritimati"_s)
                    .startsWith(u"UTC+14:00 Pacific/Kiritimati: So. 00:30 (übermorgen, 25 Std. "
                                "später als hier), Wochenende"_s))
        << kiribati.toStdString();
    // And the other way round.
    const QString samoa = detailsOf(u"AS"_s, lateFriday, seenFrom("Pacific/Kiritimati"));
    EXPECT_TRUE(afterTime(samoa, u"Pacific/Pago_Pago"_s)
                    .startsWith(u"(vorgestern, 25 Std. früher als hier)"_s))
        << samoa.toStdString();
    // A day back, yesterday.
    EXPECT_TRUE(
        afterTime(detailsOf(u"BS"_s, kFridayEvening.addSecs(8 * 3600), seenFrom("Asia/Tokyo")),
                  u"America/Nassau"_s)
            .startsWith(u"(gestern, 14 Std. früher als hier)"_s));
}

TEST(Here, TheDifferenceFollowsAChangeOfClockOnOneSideOnly)
{
    // The Bahamas move their clocks with New York on 8 March 2026, Berlin on 29 March: for three
    // weeks the two are an hour closer.
    const ViewerZone berlin = seenFrom("Europe/Berlin");
    const auto newYork = [&](const QDateTime &at) {
        return afterTime(detailsOf(u"BS"_s, at, berlin), u"America/Nassau"_s);
    };
    EXPECT_TRUE(newYork(utc(2026, 3, 8, 6, 59)).startsWith(u"(6 Std. früher als hier)"_s));
    EXPECT_TRUE(
        newYork(utc(2026, 3, 8, 7, 0)).startsWith(u"(5 Std. früher als hier), Sommerzeit"_s));
    // 03:00 on Sunday in Berlin, 21:00 on Saturday in Nassau.
    EXPECT_TRUE(newYork(utc(2026, 3, 29, 1, 0))
                    .startsWith(u"(gestern, 6 Std. früher als hier), Sommerzeit, Wochenende"_s));
}

TEST(Here, TheWeekendIsTheCountrysOwn)
{
    const ViewerZone berlin = seenFrom("Europe/Berlin");
    const QDateTime thursday = kFridayEvening.addDays(-1).addSecs(-7 * 3600); // 10:30 in Berlin
    const QDateTime friday = thursday.addDays(1);
    const QDateTime sunday = thursday.addDays(3);
    const QDateTime monday = thursday.addDays(4);
    const auto weekend = [&](const char16_t *code, const char16_t *zone, const QDateTime &at) {
        return afterTime(detailsOf(QString::fromUtf16(code), at, berlin), QString::fromUtf16(zone))
            .contains(u", Wochenende"_s);
    };
    // Saudi Arabia: Friday and Saturday.
    EXPECT_FALSE(weekend(u"SA", u"Asia/Riyadh", thursday));
    EXPECT_TRUE(weekend(u"SA", u"Asia/Riyadh", friday));
    EXPECT_FALSE(weekend(u"SA", u"Asia/Riyadh", sunday));
    // Iran: Friday alone.
    EXPECT_TRUE(weekend(u"IR", u"Asia/Tehran", friday));
    EXPECT_FALSE(weekend(u"IR", u"Asia/Tehran", friday.addDays(1)));
    // Afghanistan: Thursday and Friday.
    EXPECT_TRUE(weekend(u"AF", u"Asia/Kabul", thursday));
    // Germany: Saturday and Sunday, not Friday or Monday.
    EXPECT_FALSE(weekend(u"DE", u"Europe/Berlin", friday));
    EXPECT_TRUE(weekend(u"DE", u"Europe/Berlin", sunday));
    EXPECT_FALSE(weekend(u"DE", u"Europe/Berlin", monday));
    // By the zone's own day: Saturday 01:30 in Tokyo is the weekend while Berlin's is Friday.
    EXPECT_TRUE(weekend(u"JP", u"Asia/Tokyo", kFridayEvening));

    // No weekend for what is no region.
    for (int day = 0; day < 7; ++day) {
        const QDateTime noon(QDate(2026, 12, 7).addDays(day), QTime(12, 0), Qt::UTC);
        EXPECT_FALSE(WeekDays::ofRegion(u"").isWeekend(noon));
        EXPECT_FALSE(WeekDays::ofRegion(u"d1").isWeekend(noon));
    }
    EXPECT_FALSE(WeekDays().isWeekend(QDateTime(QDate(2026, 12, 12), QTime(12, 0), Qt::UTC)));
}

TEST(Here, WithoutAViewerNothingIsCompared)
{
    const QString details = detailsOf(u"JP"_s, kFridayEvening, ViewerZone());
    EXPECT_TRUE(details.startsWith(u"UTC+09:00 Asia/Tokyo: Sa. 01:30, Wochenende, Nacht"_s))
        << details.toStdString();
    // Nor is "here" said where the panel has no country, though the map has its place.
    ShownClocks clocks(ZoneDirectory(), seenFrom("Europe/Berlin"));
    const Readout none = readoutText(clocks.at(ShownCountry{}, kFridayEvening));
    EXPECT_EQ(none.details, u"Für diesen Eintrag gibt es keine Angaben."_s);
    EXPECT_EQ(none.hereLine, u"Hier: Europe/Berlin, Fr. 17:30"_s);
    ASSERT_TRUE(none.herePlace);
    EXPECT_NEAR(none.herePlace->latitude, 52.5, 0.1);
    // A zone without a place in zone.tab: compared, but no place.
    const Readout fromUtc
        = readoutText(ShownClocks(ZoneDirectory(), seenFrom("Etc/GMT+3"))
                          .at(ShownCountry{u"JP"_s, {}, {}, {}, {}}, kFridayEvening));
    EXPECT_TRUE(fromUtc.details.startsWith(u"Hier (Etc/GMT+3): Fr. 13:30\n"_s));
    EXPECT_FALSE(fromUtc.herePlace);
    EXPECT_TRUE(fromUtc.hereLine.isEmpty());
}

TEST(Here, WhereTheSystemsZoneCannotBeReadItsLocalTimeStandsIn)
{
    // Whatever TZ says, "hier" has the offset Qt gives the system's local time, never another.
    for (const char *tz : {"", ":/nonexistent", "EST5EDT", "Not/AZone",
                           "CET-1CEST,M3.5.0,M10.5.0/3", "UTC", "Asia/Kathmandu"}) {
        SCOPED_TRACE(tz);
        const SystemZone system(tz);
        ViewerZone viewer = ViewerZone::system();
        const std::optional<Here> here = viewer.at(kFridayEvening);
        ASSERT_TRUE(here);
        EXPECT_EQ(here->offsetSeconds, kFridayEvening.toLocalTime().offsetFromUtc());
        EXPECT_EQ(here->local.time(), kFridayEvening.toLocalTime().time());
        EXPECT_FALSE(here->name.isEmpty());
        const QString details = detailsOf(u"JP"_s, kFridayEvening, std::move(viewer));
        EXPECT_TRUE(details.startsWith(u"Hier ("_s)) << details.toStdString();
    }
    // A zone Qt cannot read, named by the offset that stands in for it.
    const ViewerZone unreadable(QTimeZone(), [](const QDateTime &) { return 5 * 3600 + 45 * 60; });
    EXPECT_TRUE(detailsOf(u"NP"_s, kFridayEvening, unreadable)
                    .startsWith(u"Hier (UTC+05:45): Fr. 22:15\nUTC+05:45 Asia/Kathmandu: Fr. 22:15 "
                                "(gleiche Zeit wie hier)"_s));
    // A zone whose time is not the system's local time (Qt reads an empty TZ as the zone of
    // /etc/localtime, the C library as UTC): the local time's offset, not the zone.
    const ViewerZone parted(QTimeZone("Europe/Berlin"), [](const QDateTime &) { return 0; });
    EXPECT_TRUE(detailsOf(u"DE"_s, kFridayEvening, parted)
                    .startsWith(u"Hier (UTC+00:00): Fr. 16:30\nUTC+01:00 Europe/Berlin: Fr. 17:30 "
                                "(1 Std. später als hier)"_s));
    // And none where neither is known.
    const ViewerZone nothing(QTimeZone(), [](const QDateTime &) { return std::optional<int>(); });
    EXPECT_FALSE(detailsOf(u"NP"_s, kFridayEvening, nothing).contains(u"hier"_s));
}

TEST(Here, TheDifferenceIsWrittenInWholeHoursAndMinutes)
{
    EXPECT_EQ(comparisonText({0, 0}), u"(gleiche Zeit wie hier)"_s);
    EXPECT_EQ(comparisonText({-30 * 60, 0}), u"(30 Min. früher als hier)"_s);
    EXPECT_EQ(comparisonText({3 * 3600, 1}), u"(morgen, 3 Std. später als hier)"_s);
    EXPECT_EQ(comparisonText({-(9 * 3600 + 30 * 60), -1}),
              u"(gestern, 9 Std. 30 Min. früher als hier)"_s);
    // Historical offsets in seconds, to the nearest minute.
    EXPECT_EQ(comparisonText({53 * 60 + 31, 0}), u"(54 Min. später als hier)"_s);
    EXPECT_EQ(comparisonText({-29, 0}), u"(gleiche Zeit wie hier)"_s);
    EXPECT_EQ(comparisonText({-31, 0}), u"(1 Min. früher als hier)"_s);
}

// The window's model starts nothing of the viewer's comparison before the first paint, and
// keeps the tool tip's "here" in step with the shown time.
class HereInTheWindowModel : public CoreApplicationTest
{};

TEST_F(HereInTheWindowModel, TheMarkFollowsTheViewerAndTheShownTime)
{
    QDateTime now = kFridayEvening;
    const auto open = [&](const char *zone) {
        auto form = loadedForm();
        form->Text1.setText(u"japan"_s);
        auto model = std::make_unique<viewmodel::WindowModel>(
            *form, [&now] { return now; }, ZoneDirectory(), facts::IsoCodes::systemFolder(),
            seenFrom(zone));
        model->map().setGeometry(QRect(2, 2, 615, 357), 1.0);
        return std::pair(std::move(form), std::move(model));
    };
    auto [berlinForm, berlin] = open("Europe/Berlin");
    EXPECT_FALSE(berlin->map().hereMark()); // not before the first paint
    berlin->start();
    ASSERT_TRUE(berlin->map().hereMark());
    // Berlin lies a fifth of the way east of the picture's left edge at 172.5° W.
    EXPECT_NEAR(berlin->map().hereMark()->x(), 2 + (13.37 + 172.5) / 360 * 615, 1.0);
    const auto tip = berlin->map().toolTipAt(*berlin->map().hereMark());
    ASSERT_TRUE(tip);
    EXPECT_TRUE(
        tip->text.startsWith(u"Hier: Europe/Berlin, Fr. 17:30\nDeutschland (DE)\nUTC+1 · 17:30"_s))
        << tip->text.toStdString();
    berlin->mapKey(Qt::Key_PageUp, false);
    EXPECT_TRUE(berlin->map()
                    .toolTipAt(*berlin->map().hereMark())
                    ->text.startsWith(u"Hier: Europe/Berlin, Fr. 18:30\n"_s));

    auto [utcForm, fromUtc] = open("UTC");
    fromUtc->start();
    EXPECT_FALSE(fromUtc->map().hereMark());
    EXPECT_TRUE(fromUtc->localTime().details().startsWith(u"Hier (UTC): Fr. 16:30\n"_s));
}
