// Identifiers of the program file's resources, shared by holovar.rc and the C++ code.
#pragma once

// The resource compiler reads only macros, so the identifiers are macros.
#define IDI_PROGRAM 1
