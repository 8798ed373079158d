// POSIX names: bytes, which need not be UTF-8 or in any normal form.
#include "tests/support/unusual_names.h"

namespace holovar::test_support {

std::vector<UnusualName> UnusualNames() {
    return {
        {"Cyrillic", "Дмитрий Жук"},
        // "žluťoučký" in Windows-1250, as an old archive may have left it.
        {"not UTF-8", "\x9Elu\x9Dou\xE8k\xFD", "'$'\\236''lu'$'\\235''ou'$'\\350''k'$'\\375''"},
        // "Žluťoučký kůň" with each accent a combining character after its letter (NFD), which
        // a Mac writes and which must not turn into the composed letters.
        {"decomposed (NFD)", "Z\xCC\x8Clut\xCC\x8Couc\xCC\x8Cky\xCC\x81 ku\xCC\x8An\xCC\x8C"},
    };
}

}  // namespace holovar::test_support
