// Any two offsets from UTC and any instant: how the one zone's clock stands to the viewer's says
// the difference rounded to the minute, in whole hours and minutes, later or earlier as it is, and
// the day after or before exactly where the two local dates say so.
#include "fuzz_support.h"

#include "localtime/local_time_text.h"
#include "localtime/viewer_zone.h"

#include <QRegularExpression>

using namespace orbisco;
using namespace orbisco::localtime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 16)
        return 0;
    int there = 0;
    int here = 0;
    qint64 at = 0;
    std::memcpy(&there, data, 4);
    std::memcpy(&here, data + 4, 4);
    std::memcpy(&at, data + 8, 8);
    // Offsets as far as a QDateTime takes them, instants over twenty thousand years.
    constexpr int kMaxOffset = 18 * 3600;
    there %= kMaxOffset + 1;
    here %= kMaxOffset + 1;
    at %= qint64(10'000) * 366 * 86'400'000;
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
    const QDateTime localThere = instant.toOffsetFromUtc(there);
    const QDateTime localHere = instant.toOffsetFromUtc(here);
    if (!localThere.isValid() || !localHere.isValid())
        return 0;

    const Compared compare = compared(ZoneTime{QTimeZone(), there, false, localThere},
                                      Here{QStringLiteral("hier"), {}, here, localHere});
    FUZZ_CHECK(compare.seconds == qint64(there) - here);
    FUZZ_CHECK(localHere.date().addDays(compare.days) == localThere.date());

    const QString text = comparisonText(compare);
    static const QRegularExpression kForm(QStringLiteral(
        "^\\((?:(vorgestern|gestern|morgen|übermorgen), )?(?:gleiche Zeit wie hier|(?:(\\d+) "
        "Std\\.)? ?(?:(\\d+) Min\\.)? (später|früher) als hier)\\)$"));
    const QRegularExpressionMatch match = kForm.match(text);
    FUZZ_CHECK(match.hasMatch());
    static const QString kDays[] = {QStringLiteral("vorgestern"),
                                    QStringLiteral("gestern"),
                                    {},
                                    QStringLiteral("morgen"),
                                    QStringLiteral("übermorgen")};
    FUZZ_CHECK(match.captured(1)
               == (std::abs(compare.days) <= 2 ? kDays[compare.days + 2] : QString()));
    const qint64 minutes = (std::abs(compare.seconds) + 30) / 60;
    FUZZ_CHECK(match.captured(2).toLongLong() * 60 + match.captured(3).toLongLong() == minutes);
    FUZZ_CHECK(match.captured(3).toLongLong() < 60);
    FUZZ_CHECK((minutes == 0) == match.captured(4).isEmpty());
    FUZZ_CHECK(minutes == 0
               || (match.captured(4) == QStringLiteral("später")) == (compare.seconds > 0));
    return 0;
}
