// The one way into <windows.h>, for the Win32 halves of platform/, the form layer and every other
// Win32 source: lean, without the min and max macros, for Windows 7 and later.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif

#include <windows.h>

// "An operation is not supported on a directory": the error of a folder opened for its bytes,
// which MinGW-w64's headers do not name.
inline constexpr DWORD kErrorDirectoryNotSupported = 336;
