// Any text typed into the search box, at any instant, seen from any zone with any country's zones
// shown: reading it never fails, hangs or crashes; a text is a time only with a time or a day;
// every line it offers lies within the clock's reach, no more than eight, each naming the other
// side; and the screen reader hears each line.
#include "fuzz_support.h"

#include "localtime/zone_directory.h"
#include "typedtime/time_lines.h"
#include "typedtime/typed_time.h"

using namespace orbisco;

namespace {

const QList<QByteArray> &zoneIds()
{
    static const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 12)
        return 0;
    qint64 at = 0;
    quint16 viewer = 0;
    quint16 country = 0;
    std::memcpy(&at, data, 8);
    std::memcpy(&viewer, data + 8, 2);
    std::memcpy(&country, data + 10, 2);
    // Instants over some four thousand years around today, any zone as the viewer's (or none),
    // and one or two zones for the country (or "?").
    at %= qint64(2000) * 366 * 86'400'000;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
    const QList<QByteArray> &ids = zoneIds();
    std::optional<QTimeZone> here;
    if (viewer % 8 != 0)
        here = QTimeZone(ids[viewer % ids.size()]);
    QList<QTimeZone> zones;
    QString code;
    if (country % 4 != 0) {
        code = QStringLiteral("XX");
        zones = {QTimeZone(ids[country % ids.size()]), QTimeZone(ids[(country / 7) % ids.size()])};
    }
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 12), qsizetype(size - 12));

    static typedtime::TimeReader reader;
    const std::optional<typedtime::TypedTime> typed = reader.read(text, zones);
    if (!typed)
        return 0;
    FUZZ_CHECK(typed->now || typed->time || typed->hasDay());
    constexpr qint64 kReach = qint64(366) * 24 * 3600;
    const typedtime::TimeLines lines
        = typedtime::timeLines(*typed, {now, here, {}, code, zones, kReach});
    FUZZ_CHECK(lines.lines.size() <= typedtime::kMostLines);
    const QString description = typedtime::description(lines);
    for (const typedtime::TimeLine &line : lines.lines) {
        FUZZ_CHECK(std::abs(now.secsTo(line.instant)) <= kReach);
        FUZZ_CHECK(line.text.contains(QStringLiteral(" – ")));
        FUZZ_CHECK(description.contains(line.text));
    }
    FUZZ_CHECK(description.isEmpty() == (lines.lines.empty() && lines.note.isEmpty()));
    return 0;
}
