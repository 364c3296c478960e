// A date and a time typed into the search box: what reads as one and what does not, and what it
// is on the other side, checked against Python's zoneinfo (the values in the comments are its).
#include "core_application.h"
#include "form1_probe.h"

#include "localtime/zone_directory.h"
#include "typedtime/time_lines.h"
#include "typedtime/typed_time.h"
#include "viewmodel/window_model.h"

#include <gtest/gtest.h>

using namespace orbisco;
using namespace orbisco::typedtime;
using namespace Qt::StringLiterals;

namespace {

// Sunday 13 December 2026, 13:54 in Berlin.
const QDateTime kNow(QDate(2026, 12, 13), QTime(12, 54), Qt::UTC);

QList<QTimeZone> zonesOf(const QString &code)
{
    static localtime::ZoneDirectory directory;
    return directory.zones(code);
}

// The lines a text reads as, seen from `viewer` with `code` shown.
TimeLines linesOf(const QString &text, const QString &code, const char *viewer = "Europe/Berlin")
{
    TimeReader reader;
    const QList<QTimeZone> zones = code.isEmpty() ? QList<QTimeZone>() : zonesOf(code);
    const std::optional<TypedTime> typed = reader.read(text, zones);
    if (!typed)
        return {};
    return timeLines(*typed, {kNow, QTimeZone(viewer), {}, code, zones, 366 * 24 * 3600});
}

QStringList textsOf(const TimeLines &lines)
{
    QStringList texts;
    for (const TimeLine &line : lines.lines)
        texts << line.text;
    return texts;
}

} // namespace

TEST(TypedTime, WhatReadsAsATime)
{
    TimeReader reader;
    const QList<QTimeZone> us = zonesOf(u"US"_s);
    const auto read = [&](const QString &text) { return reader.read(text, us); };
    // A time, a day, a side; in any order, between blanks, commas or "um"; case ignored.
    const auto friday = read(u"  Fr., um 15:30 Uhr  "_s);
    ASSERT_TRUE(friday);
    EXPECT_EQ(friday->time, QTime(15, 30));
    EXPECT_EQ(friday->weekday, 5);
    EXPECT_EQ(read(u"15.30 FREITAG"_s)->weekday, 5);
    EXPECT_EQ(read(u"9"_s)->time, QTime(9, 0));
    EXPECT_EQ(read(u"09:05 übermorgen"_s)->daysFromToday, 2);
    EXPECT_EQ(read(u"vorgestern"_s)->daysFromToday, -2);
    EXPECT_EQ(read(u"24.12.2026"_s)->date, QDate(2026, 12, 24));
    EXPECT_EQ(read(u"2026-12-24 8"_s)->date, QDate(2026, 12, 24));
    EXPECT_EQ(read(u"24.12."_s)->dayAndMonth->month(), 12);
    EXPECT_EQ(read(u"29.02."_s)->dayAndMonth->day(), 29) << "a leap year's";
    EXPECT_EQ(read(u"morgen hier"_s)->side, TypedTime::Side::Here);
    EXPECT_EQ(read(u"15 dort"_s)->side, TypedTime::Side::There);
    EXPECT_EQ(read(u"15 utc"_s)->side, TypedTime::Side::Utc);
    EXPECT_TRUE(read(u"jetzt"_s)->now);
    // The places of the shown country's zones, by their names and ICU's German ones.
    for (const auto &[text, zone] : {std::pair{u"9 Chicago"_s, "America/Chicago"},
                                     std::pair{u"new york 9"_s, "America/New_York"},
                                     std::pair{u"9 Los_Angeles"_s, "America/Los_Angeles"},
                                     std::pair{u"9 los angeles"_s, "America/Los_Angeles"}}) {
        const auto typed = read(text);
        ASSERT_TRUE(typed) << text.toStdString();
        EXPECT_EQ(typed->side, TypedTime::Side::Zone);
        EXPECT_EQ(typed->zone, zone);
    }
    EXPECT_EQ(reader.read(u"15 tokio"_s, zonesOf(u"JP"_s))->zone, "Asia/Tokyo");
    EXPECT_EQ(reader.read(u"15 MOSKAU"_s, zonesOf(u"RU"_s))->zone, "Europe/Moscow");
    EXPECT_EQ(reader.read(u"mexiko-stadt 15"_s, zonesOf(u"MX"_s))->zone, "America/Mexico_City");
    EXPECT_EQ(reader.read(u"sao paulo 15"_s, zonesOf(u"BR"_s))->zone, "America/Sao_Paulo");

    // Anything else is no time.
    for (const QString &text : {u""_s,
                                u"   "_s,
                                u", ,"_s,
                                u"25:00"_s,
                                u"15:60"_s,
                                u"31.02."_s,
                                u"29.02.2027"_s,
                                u"0.0."_s,
                                u"24.12.10000"_s,
                                QString(10000, u'1'),
                                u"15 16"_s,
                                u"heute morgen"_s,
                                u"fr 24.12."_s,
                                u"15 hier dort"_s,
                                u"15 tokio"_s,
                                u"hier"_s,
                                u"uhr 15"_s,
                                u"15 uhr uhr"_s,
                                u"jetzt 15"_s,
                                u"15.3"_s,
                                u"24.12"_s,
                                u"germany"_s,
                                u"15 hier chicago"_s,
                                u"chicago 15 denver"_s})
        EXPECT_FALSE(read(text)) << text.toStdString();
}

TEST(TypedTime, BerlinViewingJapan)
{
    // Sunday 13.12. at 13:54 in Berlin: Friday is the 18th. Friday 15:00 in Berlin is 23:00 in
    // Tokyo; Friday 15:00 in Tokyo is 07:00 in Berlin.
    EXPECT_EQ(textsOf(linesOf(u"fr 15"_s, u"JP"_s)),
              (QStringList{u"Fr. 18.12., 15:00 hier – dort Fr. 23:00"_s,
                           u"Fr. 18.12., 15:00 in Asia/Tokyo (UTC+09:00) – hier Fr. 07:00"_s}));
    // Today in Tokyo: Sunday, 15:00 there is 07:00 here.
    EXPECT_EQ(textsOf(linesOf(u"15:00 tokio"_s, u"JP"_s)),
              QStringList{u"So. 13.12., 15:00 in Asia/Tokyo (UTC+09:00) – hier So. 07:00"_s});
    // UTC: 16:00 here, Saturday 00:00 there.
    EXPECT_EQ(textsOf(linesOf(u"fr 15 utc"_s, u"JP"_s)),
              QStringList{u"Fr. 18.12., 15:00 UTC – hier Fr. 16:00, dort Sa. 00:00"_s});
    // The instant read is what taking the line holds: 14:00 UTC.
    EXPECT_EQ(linesOf(u"fr 15"_s, u"JP"_s).lines.front().instant,
              QDateTime(QDate(2026, 12, 18), QTime(14, 0), Qt::UTC));
    // With no country shown, here and UTC.
    EXPECT_EQ(textsOf(linesOf(u"fr 15"_s, QString())),
              (QStringList{u"Fr. 18.12., 15:00 hier – UTC Fr. 14:00"_s,
                           u"Fr. 18.12., 15:00 UTC – hier Fr. 16:00"_s}));
}

TEST(TypedTime, HalfAndQuarterHoursAndSixOffsets)
{
    // New York (07:54 on Sunday) viewing India and Nepal: Monday 09:00 here is 19:30 in
    // Kolkata, 19:45 in Kathmandu; 09:00 there is Sunday 22:30, 22:15 here.
    EXPECT_EQ(textsOf(linesOf(u"morgen 9"_s, u"IN"_s, "America/New_York")),
              (QStringList{u"Mo. 14.12., 09:00 hier – dort Mo. 19:30"_s,
                           u"Mo. 14.12., 09:00 in Asia/Kolkata (UTC+05:30) – hier So. 22:30"_s}));
    EXPECT_EQ(textsOf(linesOf(u"morgen 9"_s, u"NP"_s, "America/New_York")),
              (QStringList{u"Mo. 14.12., 09:00 hier – dort Mo. 19:45"_s,
                           u"Mo. 14.12., 09:00 in Asia/Kathmandu (UTC+05:45) – hier So. 22:15"_s}));
    // The United States from Berlin: Friday 15:00 here is 04:00 (Adak, Honolulu) to 09:00
    // (Detroit) there; then each of its six offsets, west first, named by its first zone.
    const QStringList us = textsOf(linesOf(u"fr 15"_s, u"US"_s));
    ASSERT_EQ(us.size(), 7) << us.join(u" | "_s).toStdString();
    EXPECT_EQ(us[0], u"Fr. 18.12., 15:00 hier – dort Fr. 04:00 bis Fr. 09:00"_s);
    const char *zones[] = {"America/Adak (UTC-10:00)",        "America/Anchorage (UTC-09:00)",
                           "America/Los_Angeles (UTC-08:00)", "America/Boise (UTC-07:00)",
                           "America/Chicago (UTC-06:00)",     "America/Detroit (UTC-05:00)"};
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(us[i + 1].startsWith(u"Fr. 18.12., 15:00 in "_s + QLatin1StringView(zones[i])))
            << us[i + 1].toStdString();
    // "dort": the country's offsets alone.
    EXPECT_EQ(linesOf(u"fr 15 dort"_s, u"US"_s).lines.size(), 6u);
}

TEST(TypedTime, ClockChangesInBerlinAndSantiago)
{
    // Berlin skips 02:00 to 03:00 on 28 March 2027: 02:30 is taken as 01:30 UTC, 03:30 here,
    // 10:30 in Tokyo. It passes 02:00 to 03:00 twice on 31 October 2027: 00:30 UTC (09:30 in
    // Tokyo) and 01:30 UTC (10:30).
    const TimeLines spring = linesOf(u"28.03.2027 02:30 hier"_s, u"JP"_s);
    EXPECT_EQ(textsOf(spring),
              QStringList{u"So. 28.03., 02:30 hier gibt es nicht (Umstellung auf Sommerzeit), "
                          "also 03:30 – dort So. 10:30"_s});
    EXPECT_EQ(spring.lines.front().instant, QDateTime(QDate(2027, 3, 28), QTime(1, 30), Qt::UTC));
    const TimeLines autumn = linesOf(u"31.10. 2:30 hier"_s, u"JP"_s);
    EXPECT_EQ(textsOf(autumn),
              (QStringList{u"So. 31.10., 02:30 hier, Sommerzeit – dort So. 09:30"_s,
                           u"So. 31.10., 02:30 hier, Normalzeit – dort So. 10:30"_s}));
    EXPECT_EQ(autumn.lines[1].instant, QDateTime(QDate(2027, 10, 31), QTime(1, 30), Qt::UTC));
    // Santiago, in the south: its summer time ends at midnight on 4 April 2027, so 23:30 on the
    // 3rd comes twice (02:30 and 03:30 UTC, 04:30 and 05:30 here); it begins at midnight on 5
    // September, so 00:30 is not (taken as 04:30 UTC, 01:30 there, 06:30 here).
    EXPECT_EQ(textsOf(linesOf(u"3.4. 23:30 santiago"_s, u"CL"_s)),
              (QStringList{u"Sa. 03.04., 23:30 in America/Santiago (UTC-03:00), Sommerzeit – "
                           "hier So. 04:30"_s,
                           u"Sa. 03.04., 23:30 in America/Santiago (UTC-04:00), Normalzeit – "
                           "hier So. 05:30"_s}));
    EXPECT_EQ(textsOf(linesOf(u"5.9. 0:30 santiago"_s, u"CL"_s)),
              QStringList{u"So. 05.09., 00:30 in America/Santiago (UTC-04:00) gibt es nicht "
                          "(Umstellung auf Sommerzeit), also 01:30 – hier So. 06:30"_s});
}

TEST(TypedTime, DaysFromTodayOnEitherSideAndTheClocksReach)
{
    // "5.1." typed in December is next January's, at the time of day now: Tuesday 5 January
    // 2027, 13:54 here, 21:54 in Tokyo.
    EXPECT_EQ(textsOf(linesOf(u"5.1. hier"_s, u"JP"_s)),
              QStringList{u"Di. 05.01., 13:54 hier – dort Di. 21:54"_s});
    // Kiritimati (UTC+14) viewing Pago Pago (UTC-11): "morgen" is Tuesday 15 December here, and
    // Monday 14 December there; 02:54 here on Tuesday is 01:54 there on Monday.
    EXPECT_EQ(
        textsOf(linesOf(u"morgen"_s, u"AS"_s, "Pacific/Kiritimati")),
        (QStringList{u"Di. 15.12., 02:54 hier – dort Mo. 01:54"_s,
                     u"Mo. 14.12., 01:54 in Pacific/Pago_Pago (UTC-11:00) – hier Di. 02:54"_s}));
    // Beyond a year from now: the note alone.
    const TimeLines far = linesOf(u"24.12.2027 hier"_s, u"JP"_s);
    EXPECT_TRUE(far.lines.empty());
    EXPECT_EQ(far.note, u"Nur bis ein Jahr vor oder nach jetzt."_s);
    EXPECT_EQ(description(far), u"Keine Treffer. Nur bis ein Jahr vor oder nach jetzt."_s);
    // "jetzt": now, taking it comes back to now.
    const TimeLines now = linesOf(u"jetzt"_s, u"JP"_s);
    ASSERT_EQ(now.lines.size(), 1u);
    EXPECT_TRUE(now.lines.front().now);
    EXPECT_EQ(now.lines.front().text, u"So. 13.12., 13:54 hier – dort So. 21:54"_s);
    EXPECT_EQ(description(linesOf(u"fr 15 utc"_s, u"JP"_s)),
              u"Keine Treffer. Zeit: Fr. 18.12., 15:00 UTC – hier Fr. 16:00, dort Sa. 00:00? "
              "Eingabetaste übernimmt die erste."_s);
}

namespace {

class HeldTimeTest : public CoreApplicationTest
{
protected:
    QDateTime m_now = kNow;
    std::unique_ptr<Form1> m_form = loadedForm(u"japan"_s);
    viewmodel::WindowModel m_model{*m_form, [this] { return m_now; }, localtime::ZoneDirectory(),
                                   facts::IsoCodes::systemFolder(),
                                   localtime::ViewerZone(QTimeZone("Europe/Berlin"))};
};

} // namespace

TEST_F(HeldTimeTest, ATakenLineHoldsEverythingThere)
{
    m_model.start();
    m_form->Text1.setText(u"fr 15"_s);
    EXPECT_EQ(m_model.hints().heading, u"Zeit:"_s);
    ASSERT_EQ(m_model.hints().lines.size(), 2);
    EXPECT_TRUE(m_model.takeFirstHint());
    // Held at Friday 14:00 UTC, Japan listed and shown again through the search box.
    EXPECT_EQ(m_form->Text1.Text(), u"JP"_s);
    EXPECT_EQ(entries(m_form->List1), QStringList{u"Japan JP"_s});
    EXPECT_TRUE(m_model.hints().isEmpty());
    EXPECT_TRUE(m_model.clock().isHeld());
    const QDateTime friday(QDate(2026, 12, 18), QTime(14, 0), Qt::UTC);
    EXPECT_EQ(m_model.clock().instant(), friday);
    EXPECT_EQ(m_model.localTime().shown().text, u"Ortszeit für Fr. 15:00 hier: Fr. 23:00"_s);
    EXPECT_TRUE(m_model.localTime().shown().details.startsWith(
        u"Angezeigt: Fr. 18.12.2026 14:00 UTC, gehalten (J oder Klick: jetzt)\n"_s));
    // A minute later it still shows Friday; Page Up moves it an hour and it stays held.
    m_now = m_now.addSecs(60);
    m_model.clock().tick();
    EXPECT_EQ(m_model.clock().instant(), friday);
    EXPECT_TRUE(m_model.mapKey(Qt::Key_PageUp, false));
    EXPECT_EQ(m_model.clock().instant(), friday.addSecs(3600));
    EXPECT_EQ(m_model.localTime().shown().text, u"Ortszeit für Fr. 16:00 hier: Sa. 00:00"_s);
    // A change of country keeps it.
    m_form->Text1.setText(u"germany"_s);
    EXPECT_EQ(m_model.clock().instant(), friday.addSecs(3600));
    // More than six days away, the date.
    m_form->Text1.setText(u"24.12. 15 hier"_s);
    EXPECT_TRUE(m_model.takeFirstHint());
    EXPECT_EQ(m_model.localTime().shown().text, u"Ortszeit für 24.12. 15:00 hier: Do. 15:00"_s);
    // J: back to now, and turning.
    EXPECT_TRUE(m_model.mapKey(Qt::Key_J, false));
    EXPECT_FALSE(m_model.clock().isHeld());
    EXPECT_EQ(m_model.clock().instant(), m_now);
    // "jetzt" from a held instant comes back to now too.
    m_form->Text1.setText(u"fr 15"_s);
    m_model.takeFirstHint();
    m_form->Text1.setText(u"jetzt"_s);
    EXPECT_TRUE(m_model.takeFirstHint());
    EXPECT_FALSE(m_model.clock().isHeld());
}
