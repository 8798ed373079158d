// The language file's keys of holovar-cli, each with the built-in English text that stands in
// for it: the help, the usage errors and the program's own errors.
#pragma once

#include <array>

#include "conversion/conversion_run.h"
#include "language/language_keys.h"
#include "platform/byte_file.h"
#include "platform/io_error.h"

namespace holovar {

// The help, in the order shown. The program lays it out: it wraps each text to the width of a
// terminal, puts the options and the commands of the examples in front of their texts, and
// adds the blank lines.
inline constexpr LanguageKey kHelpUsageKey = {"HelpUsage",
                                              "Usage: holovar-cli [OPTION]... [FILE]..."};
inline constexpr LanguageKey kHelpIntroKey = {
    "HelpIntro",
    "Writes beside each FILE a copy without Czech accents, named with \"2\" before the "
    "extension (dopis.txt gives dopis2.txt). The input is never changed; an existing copy is "
    "replaced. FILE - is standard input, whose copy goes to standard output; with no FILE, "
    "standard input is read unless it is a terminal."};
// The options: "-e, --encoding=NAME" and the like are added before each.
inline constexpr LanguageKey kHelpEncodingKey = {
    "HelpEncoding",
    "the files' encoding: auto (the default), windows-1250, iso-8859-2, utf-8, utf-16, "
    "utf-16le or utf-16be, in either case and with or without - and _; cp1250, latin2 and l2 "
    "too. auto takes UTF-8 or UTF-16 from a byte-order mark, else UTF-8 when the text is valid "
    "UTF-8, else Windows-1250; utf-16 takes the byte order of its mark, else big-endian"};
inline constexpr LanguageKey kHelpLettersKey = {
    "HelpLetters",
    "the letters made plain: czech (the default), the 30 accented Czech letters; or "
    "central-european, the 80 letters with a mark that Windows-1250 holds (Slovak, Polish, "
    "Hungarian and more)"};
inline constexpr LanguageKey kHelpOutputKey = {
    "HelpOutput", "the copy's name, given once, for exactly one input; - is standard output"};
inline constexpr LanguageKey kHelpVerboseKey = {
    "HelpVerbose",
    "for each file a line on standard error: its name, the encoding decided and why, and how "
    "many letters were changed"};
inline constexpr LanguageKey kHelpHelpKey = {"HelpHelp", "show this help and exit"};
inline constexpr LanguageKey kHelpVersionKey = {"HelpVersion", "show the version and exit"};
inline constexpr LanguageKey kHelpEndKey = {"HelpEnd",
                                            "end the options: every argument after it is a FILE"};
// The examples: each command is added before its text.
inline constexpr LanguageKey kHelpExamplesKey = {"HelpExamples", "Examples:"};
inline constexpr LanguageKey kHelpExample1Key = {"HelpExample1", "writes dopis2.txt"};
inline constexpr LanguageKey kHelpExample2Key = {"HelpExample2", "reads it as ISO-8859-2"};
inline constexpr LanguageKey kHelpExample3Key = {"HelpExample3", "also makes Łódź Lodz"};
inline constexpr LanguageKey kHelpExample4Key = {"HelpExample4", "writes prosty.txt"};
inline constexpr LanguageKey kHelpExample5Key = {"HelpExample5", "says what it did"};
inline constexpr LanguageKey kHelpNamesKey = {
    "HelpNames",
    "A file's name that holds a control character, or bytes that are not UTF-8, is shown in "
    "the shell's $'...' quoting, as ls shows it."};
inline constexpr LanguageKey kHelpWindowsKey = {
    "HelpWindows",
    "On Windows, holovar-cli expands * and ? in a FILE that is not in quotes, as Windows "
    "programs do, and /? shows this help."};
inline constexpr LanguageKey kHelpLocaleKey = {
    "HelpLocale",
    "The texts follow the first of LC_ALL, LC_MESSAGES and LANG that is set: cs gives Czech, "
    "sk Slovak, and C, POSIX or en English; without one, and on Windows, the Current key of "
    "language.ini names the language."};
inline constexpr LanguageKey kHelpStatusKey = {
    "HelpStatus",
    "Exit status: 0 when every file was converted, 1 when any failed, 2 for a usage error. "
    "When the reader of standard output goes away, the program stops at once without a word, "
    "as tr does (status 141 from SIGPIPE)."};

// The usage errors: a blank and the argument at fault, in quotes, are added after those that
// name one.
inline constexpr LanguageKey kUsageTryKey = {"UsageTry",
                                             "Try 'holovar-cli --help' for more information."};
inline constexpr LanguageKey kUsageNoFileKey = {"UsageNoFile", "no file named"};
inline constexpr LanguageKey kUsageOptionKey = {"UsageOption", "unknown option"};
inline constexpr LanguageKey kUsageEncodingKey = {"UsageEncoding", "unknown encoding"};
inline constexpr LanguageKey kUsageLettersKey = {"UsageLetters", "unknown letter set"};
// Before the lines of the names that an option takes.
inline constexpr LanguageKey kUsageNamesKey = {"UsageNames", "Valid names are:"};
inline constexpr LanguageKey kUsageNoEncodingKey = {"UsageNoEncoding", "no encoding named after"};
inline constexpr LanguageKey kUsageNoLettersKey = {"UsageNoLetters", "no letter set named after"};
inline constexpr LanguageKey kUsageNoCopyKey = {"UsageNoCopy", "no copy named after"};
inline constexpr LanguageKey kUsageCopyTwiceKey = {"UsageCopyTwice", "--output given twice"};
inline constexpr LanguageKey kUsageCopyOneKey = {"UsageCopyOne",
                                                 "--output names the copy of exactly one input"};

// The program's own errors, which are made in English and shown in the user's language: the
// run-time library's texts and those of the run.
inline constexpr LanguageKey kErrNotFoundKey = {"ErrNotFound", platform::kFileNotFoundText};
inline constexpr LanguageKey kErrAccessKey = {"ErrAccess", platform::kAccessDeniedText};
inline constexpr LanguageKey kErrDiskFullKey = {"ErrDiskFull", platform::kDiskFullText};
inline constexpr LanguageKey kErrInUseKey = {"ErrInUse", platform::kFileInUseText};
inline constexpr LanguageKey kErrSameFileKey = {"ErrSameFile", kOutputIsInputText};
inline constexpr LanguageKey kErrNotRegularKey = {"ErrNotRegular", platform::kNotARegularFileText};
inline constexpr LanguageKey kErrIsFolderKey = {"ErrIsFolder", platform::kIsADirectoryText};
// A pipe or a device named as a FILE without -o: its copy has no name beside it.
inline constexpr LanguageKey kErrNameCopyKey = {"ErrNameCopy",
                                                "not a regular file; name the copy with -o"};
// {} stands for the name.
inline constexpr LanguageKey kErrReservedKey = {"ErrReserved", platform::kReservedNameText};
inline constexpr LanguageKey kErrIsDeviceKey = {"ErrIsDevice", platform::kIsADeviceText};
inline constexpr LanguageKey kErrIsPipeKey = {"ErrIsPipe", platform::kIsANamedPipeText};
inline constexpr LanguageKey kErrIsSocketKey = {"ErrIsSocket", platform::kIsASocketText};
inline constexpr LanguageKey kErrIsBlockKey = {"ErrIsBlock", platform::kIsABlockDeviceText};
inline constexpr LanguageKey kErrIsOpenLinkKey = {"ErrIsOpenLink", platform::kIsAnOpenFileLinkText};
inline constexpr std::array kOwnErrorKeys = {
    kErrNotFoundKey,   kErrAccessKey,   kErrDiskFullKey,   kErrInUseKey,    kErrSameFileKey,
    kErrNotRegularKey, kErrIsFolderKey, kErrNameCopyKey,   kErrIsDeviceKey, kErrIsPipeKey,
    kErrIsSocketKey,   kErrIsBlockKey,  kErrIsOpenLinkKey, kErrReservedKey};
// The streams, where the errors name a file.
inline constexpr LanguageKey kErrStdinKey = {"ErrStdin", "standard input"};
inline constexpr LanguageKey kErrStdoutKey = {"ErrStdout", "standard output"};
// After "holovar-cli: ".
inline constexpr LanguageKey kErrWriteOutKey = {"ErrWriteOut", "cannot write standard output"};
inline constexpr LanguageKey kErrWriteErrKey = {"ErrWriteErr", "cannot write standard error"};
// ": " and the system's text are added.
inline constexpr LanguageKey kErrProgramKey = {"ErrProgram", "cannot find its own program file"};

// Every key of holovar-cli in a language's section.
inline constexpr std::array kCliTextKeys = {
    kHelpUsageKey,      kHelpIntroKey,       kHelpEncodingKey,   kHelpLettersKey,
    kHelpOutputKey,     kHelpVerboseKey,     kHelpHelpKey,       kHelpVersionKey,
    kHelpEndKey,        kHelpExamplesKey,    kHelpExample1Key,   kHelpExample2Key,
    kHelpExample3Key,   kHelpExample4Key,    kHelpExample5Key,   kHelpNamesKey,
    kHelpWindowsKey,    kHelpLocaleKey,      kHelpStatusKey,     kUsageTryKey,
    kUsageNoFileKey,    kUsageOptionKey,     kUsageEncodingKey,  kUsageLettersKey,
    kUsageNamesKey,     kUsageNoEncodingKey, kUsageNoLettersKey, kUsageNoCopyKey,
    kUsageCopyTwiceKey, kUsageCopyOneKey,    kErrNotFoundKey,    kErrAccessKey,
    kErrDiskFullKey,    kErrInUseKey,        kErrSameFileKey,    kErrNotRegularKey,
    kErrIsFolderKey,    kErrNameCopyKey,     kErrIsDeviceKey,    kErrIsPipeKey,
    kErrIsSocketKey,    kErrIsBlockKey,      kErrIsOpenLinkKey,  kErrReservedKey,
    kErrStdinKey,       kErrStdoutKey,       kErrWriteOutKey,    kErrWriteErrKey,
    kErrProgramKey,
};

}  // namespace holovar
