#include "cldr/names.h"

#include "data/country_codes.h"

#include <unicode/uloc.h>
#include <unicode/utypes.h>

#include <array>

namespace orbisco::cldr {

namespace {

// One of ICU's display names of a locale, uloc_getDisplayCountry's or uloc_getDisplayName's.
using DisplayName = int32_t (*)(const char *locale, const char *displayLocale, UChar *result,
                                int32_t capacity, UErrorCode *status);

// The German display name of a locale; empty where ICU fails, and, with ownOnly, where it has no
// name of its own (it answers with the code then, warning that it fell back).
QString germanDisplayName(DisplayName name, const QByteArray &locale, bool ownOnly)
{
    std::array<UChar, 128> text{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length
        = name(locale.constData(), "de", text.data(), int32_t(text.size()), &status);
    if (U_FAILURE(status) || (ownOnly && status == U_USING_DEFAULT_WARNING) || length <= 0
        || length > int32_t(text.size()))
        return {};
    return QString(reinterpret_cast<const QChar *>(text.data()), length);
}

} // namespace

QByteArray regionLocale(QStringView region)
{
    return isCapitalCode(region, 2) ? "und_" + region.toLatin1() : QByteArray();
}

QString germanName(QStringView code)
{
    const QByteArray locale = regionLocale(currentCode(code));
    return locale.isEmpty() ? QString() : germanDisplayName(&uloc_getDisplayCountry, locale, true);
}

QString languageName(const QByteArray &code)
{
    const QString name = germanDisplayName(&uloc_getDisplayName, code, false);
    return name.isEmpty() ? QString::fromLatin1(code) : name;
}

} // namespace orbisco::cldr
