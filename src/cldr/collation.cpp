/*
 * Opens ICU's German collator on the first call, sets it to primary strength and keeps it; every
 * call returns that same pointer, or null if opening failed.
 */
#include "cldr/collation.h"

#include <unicode/ucol.h>

#include <memory>

namespace orbisco::cldr {

UCollator *germanPrimaryCollator()
{
    struct Closer
    {
        void operator()(UCollator *collator) const { ucol_close(collator); }
    };
    // A function-local static, so it is initialized once and closed by Closer when the program
    // ends.
    static const std::unique_ptr<UCollator, Closer> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UCollator, Closer> opened(ucol_open("de", &status));
        if (U_FAILURE(status))
            return std::unique_ptr<UCollator, Closer>();
        ucol_setStrength(opened.get(), UCOL_PRIMARY);
        return opened;
    }();
    return collator.get();
}

} // namespace orbisco::cldr
