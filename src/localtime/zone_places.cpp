/*
 * Parses zone.tab text into two stores: a hash from each zone id to its ISO 6709 place, and a list
 * of every line's two-letter code and zone id in file order. fromText splits the text into lines
 * and drops comments and any line whose code is not exactly two characters or that lacks a place
 * field or an id. It files a zone even when its coordinates fail iso6709Place. iso6709Place splits
 * at the second sign and hands each half to angle, which reads the degrees, the minutes and
 * optional seconds. zonesOf and countryOf scan the list linearly; place looks up the hash.
 */
#include "localtime/zone_places.h"

#include "base/regular_file.h"

#include <QFileInfo>

#include <algorithm>

namespace orbisco::localtime {

namespace {

// zone.tab has some 450 lines; a file far larger than that is not one.
constexpr qint64 kLargestFile = 1 << 20;

// ±D…DMM[SS] with `degreeDigits` digits of degrees, in degrees; empty if malformed or beyond
// `largest` degrees.
std::optional<double> angle(QByteArrayView text, int degreeDigits, double largest)
{
    // The sign is not a digit, so with two degree digits a text of 4 or 6 digits passes: "+5230"
    // or "+523015".
    const qsizetype digits = text.size() - 1;
    if ((digits != degreeDigits + 2 && digits != degreeDigits + 4)
        || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9')
            return std::nullopt;
        // Digits after the degrees go two at a time to minutes, then to seconds: for "+523015",
        // indexes 3 and 4 give the minutes (30), and 5 and 6 the seconds (15).
        const qsizetype part = i <= degreeDigits ? 0 : (i - degreeDigits - 1) / 2 + 1;
        parts[part] = parts[part] * 10 + (ch - '0');
    }
    const auto [degrees, minutes, seconds] = parts;
    if (minutes >= 60 || seconds >= 60)
        return std::nullopt;
    // "+5230" gives 52 + 30/60 = 52.5; exactly 90 or 180 degrees still passes the check below.
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    if (value > largest)
        return std::nullopt;
    return text[0] == '-' ? -value : value;
}

} // namespace

std::optional<geo::GeoPoint> iso6709Place(QByteArrayView text)
{
    // The longitude starts at the second sign.
    qsizetype split = -1;
    // Starting at 1 skips the latitude's own sign; a text with only one sign has no longitude and
    // is rejected.
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == '+' || text[i] == '-') {
            split = i;
            break;
        }
    }
    if (split < 0)
        return std::nullopt;
    const std::optional<double> latitude = angle(text.first(split), 2, 90.0);
    const std::optional<double> longitude = angle(text.sliced(split), 3, 180.0);
    if (!latitude || !longitude || text.first(split).size() + 1 != text.sliced(split).size())
        return std::nullopt; // both with seconds or both without
    return geo::GeoPoint{*latitude, *longitude};
}

QString systemZoneFolder()
{
    const QString usual = QStringLiteral("/usr/share/zoneinfo");
    const QString other = QStringLiteral("/usr/lib/zoneinfo");
    // /usr/lib/zoneinfo is taken only when the usual folder is not a directory and it is one.
    return QFileInfo(usual).isDir() || !QFileInfo(other).isDir() ? usual : other;
}

ZonePlaces ZonePlaces::fromText(QByteArrayView text)
{
    ZonePlaces places;
    // One more than the newline count covers a last line without a newline; skipped lines make
    // this an upper bound.
    const qsizetype lines = text.count('\n') + 1;
    places.m_places.reserve(lines);
    places.m_zones.reserve(lines);
    while (!text.isEmpty()) {
        qsizetype end = text.indexOf('\n');
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.first(end);
        // min keeps the slice in range on a last line that has no newline.
        text = text.sliced(std::min(end + 1, text.size()));
        if (line.startsWith('#'))
            continue;
        if (line.endsWith('\r'))
            line.chop(1);
        // code, coordinates, zone id, and an optional comment
        const qsizetype afterCode = line.indexOf('\t');
        const qsizetype afterPlace = afterCode < 0 ? -1 : line.indexOf('\t', afterCode + 1);
        // The code must be exactly the first two bytes, and a second tab must close the
        // coordinates; blank lines fail here too.
        if (afterCode != 2 || afterPlace < 0)
            continue;
        qsizetype afterId = line.indexOf('\t', afterPlace + 1);
        if (afterId < 0)
            afterId = line.size();
        const QByteArray id = line.sliced(afterPlace + 1, afterId - afterPlace - 1).toByteArray();
        if (id.isEmpty())
            continue;
        // Filed before the place is parsed, so a zone with malformed coordinates is still listed
        // for its country; a repeated id gets a second entry here, while the hash keeps the later
        // place.
        places.m_zones.append({{line[0], line[1]}, id});
        const std::optional<geo::GeoPoint> place
            = iso6709Place(line.sliced(afterCode + 1, afterPlace - afterCode - 1));
        if (place)
            places.m_places.insert(id, *place);
    }
    return places;
}

ZonePlaces ZonePlaces::fromFile(const QString &path)
{
    return fromText(regularFileBytes(path, kLargestFile));
}

QList<QByteArray> ZonePlaces::zonesOf(QByteArrayView code) const
{
    QList<QByteArray> zones;
    if (code.size() != 2)
        return zones;
    for (const auto &[filedUnder, zone] : m_zones) {
        if (filedUnder[0] == code[0] && filedUnder[1] == code[1])
            zones.append(zone);
    }
    std::ranges::sort(zones);
    return zones;
}

QString ZonePlaces::countryOf(QByteArrayView zoneId) const
{
    for (const auto &[filedUnder, zone] : m_zones) {
        // The first line that files the zone decides its code.
        if (zone == zoneId)
            return QString::fromLatin1(filedUnder.data(), qsizetype(filedUnder.size()));
    }
    return {};
}

std::optional<geo::GeoPoint> ZonePlaces::place(const QByteArray &zoneId) const
{
    const auto found = m_places.constFind(zoneId);
    if (found == m_places.cend())
        return std::nullopt;
    return *found;
}

} // namespace orbisco::localtime
