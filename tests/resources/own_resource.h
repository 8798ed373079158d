// The bytes of a resource that this program file carries.
#pragma once

#include <string_view>

#include "platform/win32.h"

namespace holovar {

// Empty when the program file has no such resource.
std::string_view OwnResource(const wchar_t* type, const wchar_t* name);

}  // namespace holovar
