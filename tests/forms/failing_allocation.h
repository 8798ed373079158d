// For the form layer's tests: the next allocation through operator new made to fail with
// std::bad_alloc, as it does when memory has run out. Linking this replaces operator new.
#pragma once

namespace holovar::test_support {

void FailNextAllocation();

}  // namespace holovar::test_support
