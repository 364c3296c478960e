/*
 * Reads a typed date and time into a TypedTime. read trims the text, splits it into lowercased
 * words at blanks and commas and drops "um". It then tries each word in turn as a time, a day, a
 * side word, or else as part of one unbroken run of place words. zoneNamed resolves that run
 * against the given zones, by the id's last segment or by ICU's German city name, compared through
 * the German collator. The ICU names are opened on the first place lookup, and each zone's city
 * name is cached in m_cities, so a reader keeps state across calls.
 */
#include "typedtime/typed_time.h"

#include "cldr/collation.h"

#include <unicode/locid.h>
#include <unicode/tznames.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>

#include <utility>

namespace orbisco::typedtime {

// ICU's German time-zone names, created by zoneNamed on first need; names stays empty where ICU
// cannot provide them, and cityName then yields empty names.
struct TimeReader::Icu
{
    std::unique_ptr<icu::TimeZoneNames> names;

    Icu()
    {
        UErrorCode status = U_ZERO_ERROR;
        names.reset(icu::TimeZoneNames::createInstance(icu::Locale::getGerman(), status));
        // On failure the pointer is dropped, so later lookups see no names at all.
        if (U_FAILURE(status))
            names.reset();
    }
};

namespace {

// The value of a text of digits alone, from minDigits to maxDigits of them; none otherwise.
std::optional<int> number(QStringView text, qsizetype minDigits, qsizetype maxDigits)
{
    // The length is checked before the digits: number("123", 1, 2) is none. Callers ask for at
    // most four digits, so value stays far below int's range.
    if (text.size() < minDigits || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // "09" gives 0 * 10 + 0 = 0, then 0 * 10 + 9 = 9.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "15", "9", "15:30", "09:05", "15.30".
std::optional<QTime> timeOf(QStringView word)
{
    // A colon wins over a dot. For "15.30" there is no colon and the dot is at 2; 5 - 2 - 1 = 2
    // digits follow, so it is accepted. For "24.12." 6 - 2 - 1 = 3, so it is left to dateOf.
    qsizetype split = word.indexOf(u':');
    if (split < 0) {
        split = word.indexOf(u'.');
        // A dot followed by exactly two digits and nothing more; "24.12." is a date.
        if (split >= 0 && word.size() - split - 1 != 2)
            return std::nullopt;
    }
    const std::optional<int> hours = number(split < 0 ? word : word.first(split), 1, 2);
    // Without a separator the minutes are 0 ("15" is 15:00); after one they must be exactly two
    // digits, so "15:3" is none.
    const std::optional<int> minutes = split < 0 ? 0 : number(word.sliced(split + 1), 2, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59)
        return std::nullopt;
    return QTime(*hours, *minutes);
}

// "24.12." (with any year: a leap year's), "24.12.2026", "2026-12-24".
struct TypedDate
{
    QDate date;
    bool withYear = false;
};
std::optional<TypedDate> dateOf(QStringView word)
{
    // A leap year, so "29.02." is a valid day and month.
    constexpr int kAnyLeapYear = 2000;
    const QList<QStringView> iso = word.split(u'-');
    // Only three dash parts of 4, 2 and 2 digits read as ISO. QDate's validity then rejects days
    // such as "2027-02-29".
    if (iso.size() == 3) {
        const auto year = number(iso[0], 4, 4), month = number(iso[1], 2, 2),
                   day = number(iso[2], 2, 2);
        const QDate date = year && month && day ? QDate(*year, *month, *day) : QDate();
        return date.isValid() ? std::optional(TypedDate{date, true}) : std::nullopt;
    }
    const QList<QStringView> parts = word.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    const auto day = number(parts[0], 1, 2), month = number(parts[1], 1, 2);
    // "24.12." splits into "24", "12" and "", so it has no year; "24.12" has only two parts and is
    // no date.
    const bool withYear = !parts[2].isEmpty();
    const auto year = withYear ? number(parts[2], 4, 4) : std::optional(kAnyLeapYear);
    const QDate date = day && month && year ? QDate(*year, *month, *day) : QDate();
    return date.isValid() ? std::optional(TypedDate{date, withYear}) : std::nullopt;
}

std::optional<int> daysFromTodayOf(QStringView word)
{
    static constexpr std::pair<QStringView, int> kDays[] = {
        {u"heute", 0}, {u"morgen", 1}, {u"übermorgen", 2}, {u"gestern", -1}, {u"vorgestern", -2}};
    for (const auto &[name, days] : kDays) {
        if (word == name)
            return days;
    }
    return std::nullopt;
}

std::optional<int> weekdayOf(QStringView word)
{
    static constexpr std::pair<QStringView, int> kWeekdays[] = {
        {u"mo", 1},       {u"montag", 1},  {u"di", 2},         {u"dienstag", 2}, {u"mi", 3},
        {u"mittwoch", 3}, {u"do", 4},      {u"donnerstag", 4}, {u"fr", 5},       {u"freitag", 5},
        {u"sa", 6},       {u"samstag", 6}, {u"sonnabend", 6},  {u"so", 7},       {u"sonntag", 7}};
    // word is a copy of the view, so dropping one trailing dot ("fr." to "fr") touches only this
    // lookup.
    if (word.endsWith(u'.'))
        word.chop(1);
    for (const auto &[name, day] : kWeekdays) {
        if (word == name)
            return day;
    }
    return std::nullopt;
}

} // namespace

TimeReader::TimeReader() = default;
TimeReader::~TimeReader() = default;

std::optional<TypedTime> TimeReader::read(QStringView text, const QList<QTimeZone> &zones)
{
    text = text.trimmed();
    // The length limit applies after trimming and before any splitting.
    if (text.isEmpty() || text.size() > kLongestText)
        return std::nullopt;
    // The words between blanks and commas, but "um".
    QList<QString> words;
    qsizetype start = 0;
    // The loop runs up to i == size so the last word is flushed. Runs of separators give i ==
    // start and add no empty word.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace() && text[i] != u',')
            continue;
        if (i > start) {
            // Lowercased here, so every table below matches lowercase words only.
            const QString word = text.sliced(start, i - start).toString().toLower();
            if (word != u"um")
                words.append(word);
        }
        start = i + 1;
    }
    if (words.isEmpty())
        return std::nullopt;
    // "jetzt" counts only alone; beside other words it is no time, day or side, so it falls to the
    // place words.
    if (words == QList<QString>{QStringLiteral("jetzt")}) {
        TypedTime now;
        now.now = true;
        return now;
    }

    TypedTime typed;
    // placeFirst is the first place word; placeEnd is one past the last. A place word arriving
    // when placeEnd != i has another part before it ("new freitag york") and makes the text none.
    qsizetype placeFirst = -1; // the words no other part takes: a place, in one run
    qsizetype placeEnd = -1;
    bool sided = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        if (std::optional<QTime> time = timeOf(word)) {
            if (typed.time)
                return std::nullopt;
            typed.time = time;
            // "Uhr" is taken only right after a time; anywhere else it becomes a place word.
            if (i + 1 < words.size() && words[i + 1] == u"uhr")
                ++i;
            continue;
        }
        const std::optional<int> days = daysFromTodayOf(word);
        // The checks are chained, so a word gives at most one kind of day, tried as days from
        // today, then weekday, then date.
        const std::optional<int> weekday = days ? std::nullopt : weekdayOf(word);
        const std::optional<TypedDate> date = days || weekday ? std::nullopt : dateOf(word);
        if (days || weekday || date) {
            // A second day of any kind rejects the text: "morgen freitag" is none.
            if (typed.hasDay())
                return std::nullopt;
            typed.daysFromToday = days;
            typed.weekday = weekday;
            if (date && date->withYear)
                typed.date = date->date;
            else if (date)
                typed.dayAndMonth = date->date;
            continue;
        }
        static constexpr std::pair<QStringView, TypedTime::Side> kSides[]
            = {{u"hier", TypedTime::Side::Here},
               {u"dort", TypedTime::Side::There},
               {u"utc", TypedTime::Side::Utc}};
        const auto side
            = std::ranges::find(kSides, word, &std::pair<QStringView, TypedTime::Side>::first);
        if (side != std::end(kSides)) {
            if (sided)
                return std::nullopt;
            sided = true;
            typed.side = side->second;
            continue;
        }
        // Anything else can only be a place: the words of one, one after the other.
        if (placeFirst >= 0 && placeEnd != i)
            return std::nullopt;
        if (placeFirst < 0)
            placeFirst = i;
        placeEnd = i + 1;
    }
    // A side or place alone ("hier", "Chicago") is no time.
    if (!typed.time && !typed.hasDay())
        return std::nullopt;
    if (placeFirst >= 0) {
        // A place is itself a side, so one beside "hier", "dort" or "UTC" is none.
        if (sided)
            return std::nullopt;
        QStringList place;
        for (qsizetype i = placeFirst; i < placeEnd; ++i)
            place.append(words[i]);
        // The words are joined by single blanks, so "New, York" and "new   york" both look up "new
        // york".
        typed.zone = zoneNamed(place.join(u' '), zones);
        if (typed.zone.isEmpty())
            return std::nullopt;
        typed.side = TypedTime::Side::Zone;
    }
    return typed;
}

QByteArray TimeReader::zoneNamed(const QString &place, const QList<QTimeZone> &zones)
{
    // Created at most once per reader, and only once a text names a place.
    if (!m_icu)
        m_icu = std::make_unique<Icu>();
    // "los_angeles" names the zone as its id does: by its words.
    const QString typed = QString(place).replace(u'_', u' ');
    // An empty name never matches. With no collator the texts are compared case-insensitively
    // only, so accents then count.
    const auto same = [&typed](const QString &name) {
        if (name.isEmpty())
            return false;
        UCollator *collator = cldr::germanPrimaryCollator();
        if (!collator)
            return typed.compare(name, Qt::CaseInsensitive) == 0;
        return ucol_strcoll(collator, reinterpret_cast<const UChar *>(typed.utf16()),
                            int32_t(typed.size()), reinterpret_cast<const UChar *>(name.utf16()),
                            int32_t(name.size()))
            == UCOL_EQUAL;
    };
    // Zones are tried in list order and the first match wins. For "America/New_York" the city is
    // "New York"; an id with no slash gives lastIndexOf -1, so the whole id is used.
    for (const QTimeZone &zone : zones) {
        QByteArray id = zone.id();
        const QString city
            = QString::fromLatin1(id.sliced(id.lastIndexOf('/') + 1)).replace(u'_', u' ');
        // cityName runs only where the id's own city does not match, so ICU is asked as little as
        // possible.
        if (same(city) || same(cityName(id)))
            return id;
    }
    // An empty id makes read reject the text.
    return {};
}

const QString &TimeReader::cityName(const QByteArray &zone)
{
    // A cached name, including an empty one, is returned without asking ICU again.
    const auto known = m_cities.constFind(zone);
    if (known != m_cities.cend())
        return *known;
    QString name;
    // Without ICU names an empty name is cached, so a zone is never looked up twice.
    if (m_icu && m_icu->names) {
        icu::UnicodeString city;
        m_icu->names->getExemplarLocationName(icu::UnicodeString::fromUTF8(zone.constData()), city);
        name = QString(reinterpret_cast<const QChar *>(city.getBuffer()), city.length());
    }
    return *m_cities.emplace(zone, name);
}

} // namespace orbisco::typedtime
