// Windows names beyond Windows-1250, in the WTF-8 that the program keeps them in.
#include "tests/support/unusual_names.h"

namespace holovar::test_support {

std::vector<UnusualName> UnusualNames() {
    return {
        {"Cyrillic", "Дмитрий Жук"},
        {"an emoji, a surrogate pair", "brouk \xF0\x9F\x90\x9E"},
        // U+DC01 alone, which Windows allows in a name and UTF-8 cannot write.
        {"an unpaired surrogate", "zlomek \xED\xB0\x81", "zlomek '$'\\355\\260\\201''"},
    };
}

}  // namespace holovar::test_support
