/*
 * Opens the supplementalData bundle of a package and returns one keyed table from it; the outer
 * bundle closes on return.
 */
#include "cldr/supplemental.h"

#include <unicode/utypes.h>

namespace orbisco::cldr {

Bundle supplementalTable(const char *package, const char *key)
{
    UErrorCode status = U_ZERO_ERROR;
    const Bundle data(ures_openDirect(package, "supplementalData", &status));
    if (U_FAILURE(status))
        return {};
    Bundle table(ures_getByKey(data.get(), key, nullptr, &status));
    return U_SUCCESS(status) ? std::move(table) : Bundle();
}

} // namespace orbisco::cldr
