// The bytes of a resource that this program file carries, straight from its mapped image.
#include "tests/resources/own_resource.h"

namespace holovar {

std::string_view OwnResource(const wchar_t* type, const wchar_t* name) {
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(module, name, type);
    if (found == nullptr) return {};
    // A module's resources stay mapped as long as the module: nothing to free.
    const HGLOBAL loaded = ::LoadResource(module, found);
    if (loaded == nullptr) return {};
    return {static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(module, found)};
}

}  // namespace holovar
