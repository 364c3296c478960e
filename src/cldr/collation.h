#pragma once

struct UCollator;

namespace orbisco::cldr {

// ICU's German collation at primary strength, as the searches by German names and places compare:
// case and accents ignored ("osterreich" is "Österreich", "sao paulo" is "São Paulo"). Opened
// when first asked for and kept; null where ICU cannot open it.
UCollator *germanPrimaryCollator();

} // namespace orbisco::cldr
