// holovar-cli run as a real program: its exit status, standard output and standard error, and
// the copies it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/version.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::FileSystemPath;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;
using namespace std::string_view_literals;

// "Žluťoučký kůň" in Windows-1250, and the same without accents.
constexpr std::string_view kCzech = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n";
// As long as kCzech, 15 bytes, because each letter takes one byte in Windows-1250 and becomes one
// ASCII letter. Six letters differ (Ž, ť, č, ý, ů, ň), the number that the --verbose cases expect,
// and the \r\n stays.
constexpr std::string_view kPlain = "Zlutoucky kun\r\n";

// The files every case starts with, each holding kCzech.
const std::string_view kInputs[] = {"dopis.txt", "kniha.txt", "-n.txt"};

// One command line and everything it may leave behind: status, both streams and the new files.
// Files that are not listed in copies count as a failure too, so a row that expects no copy also
// proves that none was made.
struct CliCase {
    std::string_view what;
    std::vector<std::string> arguments;
    int status;
    std::string_view output;
    // Set for --help, so that the row holds just the first line of the help and not its whole
    // text.
    bool output_is_start;  // the output only starts with `output`
    std::string_view error;
    // The number of names matters as well as the names: the test adds it to the number of inputs
    // to get the number of files it expects.
    std::vector<std::string_view> copies;  // written, each holding kPlain
    std::string_view standard_input = {};  // none when empty
};

constexpr std::string_view kSavedToProsty = "Changes were saved to file prosty.txt.\n";

// Must stay above kCliCases. Both are initialized at run time, in the order of their definitions,
// and the --version row keeps a view of this string. Below the table, the view would be taken from
// a string not yet constructed.
const std::string kVersionLine = std::string("holovar-cli ").append(kVersion).append("\n");

// Status 1 means that a file failed while the others were still converted; status 2 means that the
// command line was refused before any file was touched, and its error ends with the hint to try
// --help. Where a copy goes to standard output, no "Changes were saved" line may appear there, not
// even for the other files of the same run. The escape character 0x1B in an unknown option comes
// back as \033, its octal form, so the terminal does not act on it.
const CliCase kCliCases[] = {
    {"one file",
     {"dopis.txt"},
     0,
     "Changes were saved to file dopis2.txt.\n",
     false,
     "",
     {"dopis2.txt"}},
    {"several files, one missing",
     {"dopis.txt", "chybi.txt", "kniha.txt"},
     1,
     "Changes were saved to file dopis2.txt.\nChanges were saved to file kniha2.txt.\n",
     false,
     "holovar-cli: chybi.txt: File not found.\n",
     {"dopis2.txt", "kniha2.txt"}},
    {"a name after -- that looks like an option",
     {"--", "-n.txt"},
     0,
     "Changes were saved to file -n2.txt.\n",
     false,
     "",
     {"-n2.txt"}},
    {"no file, standard input not a terminal: a filter", {}, 0, kPlain, false, "", {}, kCzech},
    {"no file and nothing on standard input", {}, 0, "", false, "", {}},
    {"- among files: standard input's copy alone on standard output",
     {"dopis.txt", "-", "kniha.txt"},
     0,
     kPlain,
     false,
     "",
     {"dopis2.txt", "kniha2.txt"},
     kCzech},
    {"-o names the copy",
     {"-o", "prosty.txt", "dopis.txt"},
     0,
     kSavedToProsty,
     false,
     "",
     {"prosty.txt"}},
    {"-oCOPY", {"dopis.txt", "-oprosty.txt"}, 0, kSavedToProsty, false, "", {"prosty.txt"}},
    {"--output COPY",
     {"--output", "prosty.txt", "dopis.txt"},
     0,
     kSavedToProsty,
     false,
     "",
     {"prosty.txt"}},
    {"--output=COPY",
     {"--output=prosty.txt", "dopis.txt"},
     0,
     kSavedToProsty,
     false,
     "",
     {"prosty.txt"}},
    {"-o names the copy of standard input",
     {"-o", "prosty.txt"},
     0,
     kSavedToProsty,
     false,
     "",
     {"prosty.txt"},
     kCzech},
    {"-o - writes the copy to standard output", {"-o", "-", "dopis.txt"}, 0, kPlain, false, "", {}},
    {"-o naming the input, which stays as it was",
     {"-o", "dopis.txt", "dopis.txt"},
     1,
     "",
     false,
     "holovar-cli: dopis.txt: Output file is the input file.\n",
     {}},
    {"-o with two inputs",
     {"-o", "prosty.txt", "dopis.txt", "kniha.txt"},
     2,
     "",
     false,
     "holovar-cli: --output names the copy of exactly one input\nTry 'holovar-cli --help' for "
     "more information.\n",
     {}},
    {"-o with standard input and a file",
     {"-o", "prosty.txt", "-", "kniha.txt"},
     2,
     "",
     false,
     "holovar-cli: --output names the copy of exactly one input\nTry 'holovar-cli --help' for "
     "more information.\n",
     {},
     kCzech},
    {"-o without a name",
     {"dopis.txt", "-o"},
     2,
     "",
     false,
     "holovar-cli: no copy named after '-o'\nTry 'holovar-cli --help' for more information.\n",
     {}},
    {"-o given twice, as sort refuses a second output",
     {"-o", "prosty.txt", "dopis.txt", "-o", "jiny.txt"},
     2,
     "",
     false,
     "holovar-cli: --output given twice\nTry 'holovar-cli --help' for more information.\n",
     {}},
    {"-o given twice with the same name",
     {"--output=prosty.txt", "-oprosty.txt", "dopis.txt"},
     2,
     "",
     false,
     "holovar-cli: --output given twice\nTry 'holovar-cli --help' for more information.\n",
     {}},
    {"an unknown option that would clear the terminal, quoted",
     {"--x\x1B[2J"},
     2,
     "",
     false,
     "holovar-cli: unknown option '--x'$'\\033''[2J'\nTry 'holovar-cli --help' for more "
     "information.\n",
     {}},
    {"an unknown option, which stops every file",
     {"dopis.txt", "--frobnicate"},
     2,
     "",
     false,
     "holovar-cli: unknown option '--frobnicate'\nTry 'holovar-cli --help' for more information.\n",
     {}},
    {"--help", {"--help"}, 0, "Usage: holovar-cli [OPTION]... [FILE]...\n", true, "", {}},
    {"--version", {"--version"}, 0, kVersionLine, false, "", {}},
};

TEST(HolovarCli, ConvertsTheNamedFilesAndReportsAsUsersExpect) {
    for (const CliCase& row : kCliCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        // All inputs are there in every row, also those that the arguments don't name, so a run
        // that converted too much would show in the count of files. -n.txt serves the row with --.
        for (const std::string_view input : kInputs) WriteBytes(folder.PathOf(input), kCzech);
        // The streams need a second folder: their files would otherwise be counted among those
        // that the program left in the first.
        TempFolder streams;
        // Standard input is a file in every row, an empty one where the row gives no text. The
        // program therefore does not find a terminal there, whatever the tests themselves are
        // started from.
        WriteBytes(streams.PathOf("stdin"), row.standard_input);
        const test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                           row.arguments,
                                           folder.Path(),
                                           streams.PathOf("stdout"),
                                           streams.PathOf("stderr"),
                                           streams.PathOf("stdin")};

        EXPECT_EQ(test_support::RunProgram(run), row.status);
        // A file that cannot be read becomes "(none)", which no row expects, so it cannot pass for
        // empty output.
        const std::string output = ReadBytes(run.output_file).value_or("(none)");
        // For --help the output is cut to the 41 characters of the expected line before the
        // comparison. substr from 0 accepts a length past the end, so a shorter output is compared
        // whole and fails without an exception.
        EXPECT_EQ(row.output_is_start ? output.substr(0, row.output.size()) : output, row.output);
        // ReadBytes gives an optional, and one without a value equals no text, not even "". A row
        // with an empty error thus still needs the file to exist.
        EXPECT_EQ(ReadBytes(run.error_file), row.error);
        for (const std::string_view copy : row.copies) {
            EXPECT_EQ(ReadBytes(folder.PathOf(copy)), kPlain) << copy;
        }
        // Counts regular files in the folder itself. A row with two copies must end with 3 + 2 =
        // 5, so a temporary file left behind or a copy under an unexpected name fails even though
        // no row mentions it.
        std::size_t files = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(FileSystemPath(folder.Path()))) {
            files += entry.is_regular_file() ? 1 : 0;
        }
        EXPECT_EQ(files, std::size(kInputs) + row.copies.size()) << "files other than the copies";
        // The inputs must keep their bytes, above all in the row where -o names dopis.txt itself
        // and a careless write would replace it.
        for (const std::string_view input : kInputs) {
            EXPECT_EQ(ReadBytes(folder.PathOf(input)), kCzech) << input << " changed";
        }
    }
}

TEST(HolovarCli, ConvertsAFileDeeperThanMaxPath) {
    // 300 characters, past the 260 of MAX_PATH; named whole, and from the folder it is in.
    TempFolder folder;
    // The name is relative to the folder, and its length is chosen so that folder and name
    // together make 300 characters.
    const std::string name = folder.DeepName(300);
    const std::string input = folder.PathOf(name);
    // Stops the test here if the path came out at another length, since the rest would then say
    // nothing about long paths.
    ASSERT_EQ(input.size(), 300u);
    // Takes off the four characters of ".txt" and puts "2.txt" in their place: 300 - 4 + 5 gives a
    // copy's path of 301 characters, also past the limit.
    const std::string output = input.substr(0, input.size() - 4) + "2.txt";
    TempFolder streams;
    // The first pass names the file by its full path. The second gives the shorter relative name,
    // which still leads to a path of 300 characters once it is joined to the folder.
    for (const std::string& argument : {input, name}) {
        SCOPED_TRACE(argument);
        WriteBytes(input, kCzech);
        // Without this the second pass could succeed on the copy made by the first. In the first
        // pass there is nothing to remove, which std::filesystem::remove reports by returning
        // false, not by throwing.
        std::filesystem::remove(FileSystemPath(output));
        const test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                           {argument},
                                           folder.Path(),
                                           streams.PathOf("stdout"),
                                           streams.PathOf("stderr")};
        EXPECT_EQ(test_support::RunProgram(run), 0);
        EXPECT_EQ(ReadBytes(run.error_file), "");
        EXPECT_EQ(ReadBytes(output), kPlain);
        EXPECT_EQ(ReadBytes(input), kCzech);
    }
}

// The same bytes give different copies under different options. 0xC4 0x8D is č in UTF-8 and
// becomes c, but in Windows-1250 it is Ä and Ť: Ä is no Czech letter and stays 0xC4, while Ť
// becomes T. The 0xFF after valid UTF-8 text is no part of a letter and must come through
// unchanged.
struct EncodingCase {
    std::vector<std::string> options;
    std::string_view input;
    int status;
    // UTF-16 copies contain zero bytes, so those rows use the sv suffix: a view made from a plain
    // literal would end at the first zero, turning "c\0" into "c".
    std::string_view copy;  // none when empty
    std::string_view error;
};

// "Łódź Ľubomír" in UTF-8.
constexpr std::string_view kPolishAndSlovak =
    "\xC5\x81\xC3\xB3"
    "d\xC5\xBA \xC4\xBDubom\xC3\xADr";

// "čaj" in UTF-8, "Šťáva" in ISO-8859-2, "Łódź Ľubomír" in Windows-1250.
const EncodingCase kEncodingCases[] = {
    {{},
     "\xC4\x8D"
     "aj",
     0,
     "caj",
     ""},
    {{"--encoding=auto"},
     "\xC4\x8D"
     "aj",
     0,
     "caj",
     ""},
    {{"--encoding=windows-1250"},
     "\xC4\x8D"
     "aj",
     0,
     "\xC4T"
     "aj",
     ""},
    {{"-e", "windows-1250"},
     "\xC4\x8D"
     "aj",
     0,
     "\xC4T"
     "aj",
     ""},
    {{"-eutf-8"},
     "\xC4\x8D"
     "aj\xFF",
     0,
     "caj\xFF",
     ""},
    {{"-e=utf-8"},
     "\xC4\x8D"
     "aj\xFF",
     0,
     "caj\xFF",
     ""},
    {{"--encoding", "iso-8859-2"}, "\xA9\xBB\xE1va", 0, "Stava", ""},
    {{"--encoding=utf-16le"}, "\x0D\x01", 0, "c\0"sv, ""},
    {{"--encoding=utf-16be"}, "\x01\x0D", 0, "\0c"sv, ""},
    {{"--letters=central-european"}, kPolishAndSlovak, 0, "Lodz Lubomir", ""},
    {{"--letters", "czech"},
     kPolishAndSlovak,
     0,
     "\xC5\x81o"
     "d\xC5\xBA \xC4\xBDubomir",
     ""},
    {{"--letters=central-european", "-e", "windows-1250"},
     "\xA3\xF3\x64\x9F \xBCubom\xEDr",
     0,
     "Lodz Lubomir",
     ""},
    {{"--letters=polish"},
     "x",
     2,
     "",
     "holovar-cli: unknown letter set 'polish'\n"
     "Valid names are:\n"
     "  - 'czech'\n"
     "  - 'central-european'\n"
     "Try 'holovar-cli --help' for more information.\n"},
    {{"--encoding=latin3"},
     "x",
     2,
     "",
     "holovar-cli: unknown encoding 'latin3'\n"
     "Valid names are:\n"
     "  - 'auto'\n"
     "  - 'windows-1250', 'cp1250'\n"
     "  - 'iso-8859-2', 'latin2', 'l2'\n"
     "  - 'utf-8'\n"
     "  - 'utf-16'\n"
     "  - 'utf-16le'\n"
     "  - 'utf-16be'\n"
     "Try 'holovar-cli --help' for more information.\n"},
    {{"--letters=Central_European"}, kPolishAndSlovak, 0, "Lodz Lubomir", ""},
    {{"--encoding="},
     "x",
     2,
     "",
     "holovar-cli: no encoding named after '--encoding='\nTry 'holovar-cli --help' for more "
     "information.\n"},
};

// Every name of an encoding that iconv takes, in the cases that users write: each gives the
// copy that the encoding's own name gives.
struct AliasCase {
    // Given as the argument after --encoding, in the spelling and case of the row.
    std::string_view name;
    // The bytes are chosen so that a name taken for the wrong encoding shows. 0xE8 is č in both
    // Windows-1250 and ISO-8859-2, but 0xB9 is š in ISO-8859-2 and the Polish ą in Windows-1250,
    // so "saj" comes out only if the name led to ISO-8859-2.
    std::string_view input;
    // A UTF-16 copy keeps the byte order and the mark of its input. Plain utf-16 without a mark is
    // read as big-endian: 01 0D 00 61 is "ča" and gives 00 63 00 61.
    std::string_view copy;
};

// "čaj" in UTF-8, Windows-1250, ISO-8859-2 and UTF-16 of both orders, with and without a mark.
const AliasCase kAliasCases[] = {
    {"UTF-8",
     "\xC4\x8D"
     "aj",
     "caj"},
    {"utf8",
     "\xC4\x8D"
     "aj",
     "caj"},
    {"UTF8",
     "\xC4\x8D"
     "aj",
     "caj"},
    {"cp1250",
     "\xE8"
     "aj",
     "caj"},
    {"CP1250",
     "\xE8"
     "aj",
     "caj"},
    {"WINDOWS-1250",
     "\xE8"
     "aj",
     "caj"},
    {"windows1250",
     "\xE8"
     "aj",
     "caj"},
    {"ISO-8859-2",
     "\xB9"
     "aj",
     "saj"},
    {"iso8859-2",
     "\xB9"
     "aj",
     "saj"},
    {"iso_8859-2",
     "\xB9"
     "aj",
     "saj"},
    {"latin2",
     "\xB9"
     "aj",
     "saj"},
    {"L2",
     "\xB9"
     "aj",
     "saj"},
    {"utf-16", "\xFF\xFE\x0D\x01"sv,
     "\xFF\xFE"
     "c\0"sv},
    {"utf16", "\xFE\xFF\x01\x0D"sv, "\xFE\xFF\0c"sv},
    {"UTF-16", "\x01\x0D\0a"sv, "\0c\0a"sv},
    {"UTF-16LE", "\x0D\x01"sv, "c\0"sv},
    {"utf16le", "\x0D\x01"sv, "c\0"sv},
    {"UTF-16BE", "\x01\x0D"sv, "\0c"sv},
    {"utf_16be", "\x01\x0D"sv, "\0c"sv},
};

TEST(HolovarCli, TakesTheEncodingsByTheNamesThatIconvTakes) {
    for (const AliasCase& row : kAliasCases) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        WriteBytes(folder.PathOf("text.txt"), row.input);
        TempFolder streams;
        const test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                           {"--encoding", std::string(row.name), "text.txt"},
                                           folder.Path(),
                                           streams.PathOf("stdout"),
                                           streams.PathOf("stderr")};

        EXPECT_EQ(test_support::RunProgram(run), 0);
        EXPECT_EQ(ReadBytes(run.error_file), "");
        // text2.txt must exist and match byte for byte, including the zero bytes and the mark of
        // UTF-16.
        EXPECT_EQ(ReadBytes(folder.PathOf("text2.txt")), row.copy);
    }
}

TEST(HolovarCli, ReadsTheFilesInTheEncodingAndLetterSetAskedFor) {
    for (const EncodingCase& row : kEncodingCases) {
        // The rows have no description, so their options, joined with spaces, name the row in a
        // failure message. The string is not used for the run.
        std::string options;
        for (const std::string& option : row.options) options += option + " ";
        SCOPED_TRACE(options);
        TempFolder folder;
        WriteBytes(folder.PathOf("text.txt"), row.input);
        // A copy of the options, since the table is const and the file's name still has to go
        // after them.
        std::vector<std::string> arguments = row.options;
        arguments.push_back("text.txt");
        TempFolder streams;
        const test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, arguments, folder.Path(),
                                           streams.PathOf("stdout"), streams.PathOf("stderr")};

        EXPECT_EQ(test_support::RunProgram(run), row.status);
        EXPECT_EQ(ReadBytes(run.error_file), row.error);
        // An empty copy in the row stands for no file at all: the comparison is with nullopt, so
        // even an empty text2.txt would fail. This is how the rows with status 2 show that a
        // refused name stops the conversion.
        EXPECT_EQ(ReadBytes(folder.PathOf("text2.txt")),
                  row.copy.empty() ? std::nullopt : std::optional<std::string>(row.copy));
    }
}

// Each row is run twice, on a named file and on standard input, and the same line is expected
// after a different label.
struct VerboseCase {
    std::vector<std::string> options;
    std::string_view input;
    // Gives the encoding by its main name, the reason for choosing it, and the count of changed
    // letters, with "letter" only for 1: 0 and 3 both take "letters".
    std::string_view line;  // on standard error, after "text.txt: "
};

// The count is of letters, not bytes. "čaj šíp" has č, š and í, two bytes each in UTF-8, and gives
// 3; a c followed by the combining caron CC 8C is one letter and gives 1. "Łódź Ľubomír" with the
// central-european set changes Ł, ó, ź, Ľ and í, so 5. kCzech begins with 0x8E, which cannot start
// a UTF-8 sequence, so it falls to windows-1250.
const VerboseCase kVerboseCases[] = {
    {{"-v"},
     "\xEF\xBB\xBF\xC4\x8D"
     "aj",
     "utf-8 (byte-order mark), 1 letter changed\n"},
    {{"--verbose"}, "\xFF\xFE\x0D\x01\x61\x00"sv, "utf-16le (byte-order mark), 1 letter changed\n"},
    {{"-v"},
     "\xC4\x8D"
     "aj \xC5\xA1\xC3\xADp",
     "utf-8 (valid UTF-8 after the first non-ASCII byte), 3 letters changed\n"},
    {{"-v"},
     "c\xCC\x8C"
     "aj",
     "utf-8 (valid UTF-8 after the first non-ASCII byte), 1 letter changed\n"},
    {{"-v"}, kCzech, "windows-1250 (not valid UTF-8), 6 letters changed\n"},
    {{"-v", "-e", "iso-8859-2"},
     "\xA9\xBB\xE1va",
     "iso-8859-2 (named by --encoding), 3 letters changed\n"},
    // Another name of it, and UTF-16 without a byte order: by their own names.
    {{"-v", "-e", "LATIN2"},
     "\xA9\xBB\xE1va",
     "iso-8859-2 (named by --encoding), 3 letters changed\n"},
    {{"-v", "-e", "CP1250"}, kCzech, "windows-1250 (named by --encoding), 6 letters changed\n"},
    {{"-v", "--encoding=utf16"},
     "\x01\x0D\0a"sv,
     "utf-16be (no byte-order mark, so big-endian), 1 letter changed\n"},
    {{"-v", "--encoding=utf-16"},
     "\xFF\xFE\x0D\x01"sv,
     "utf-16le (byte-order mark), 1 letter changed\n"},
    {{"-v"}, "plain text\n", "ascii (only ASCII), 0 letters changed\n"},
    {{"-v", "--letters=central-european"},
     kPolishAndSlovak,
     "utf-8 (valid UTF-8 after the first non-ASCII byte), 5 letters changed\n"},
};

TEST(HolovarCli, VerboseSaysForEachFileTheEncodingWhyAndTheLettersChanged) {
    for (const VerboseCase& row : kVerboseCases) {
        SCOPED_TRACE(row.line);
        TempFolder folder;
        WriteBytes(folder.PathOf("text.txt"), row.input);
        // The file, and the same bytes as standard input.
        for (const bool from_file : {true, false}) {
            std::vector<std::string> arguments = row.options;
            // With no file among the arguments the program reads standard input, which is opened
            // on the same text.txt in both passes.
            if (from_file) arguments.push_back("text.txt");
            TempFolder streams;
            const test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM,
                                               arguments,
                                               folder.Path(),
                                               streams.PathOf("stdout"),
                                               streams.PathOf("stderr"),
                                               folder.PathOf("text.txt")};

            EXPECT_EQ(test_support::RunProgram(run), 0);
            // The label is the only difference between the passes: the encoding, the reason and
            // the count must not depend on where the bytes came from.
            EXPECT_EQ(
                ReadBytes(run.error_file),
                std::string(from_file ? "text.txt: " : "standard input: ") + std::string(row.line));
            // The pass with the file has to come first. It leaves text2.txt in the folder that
            // both passes share, and the second pass compares its standard output with that copy.
            // In the other order there would be nothing to compare with.
            EXPECT_EQ(ReadBytes(run.output_file),
                      from_file
                          ? std::optional<std::string>("Changes were saved to file text2.txt.\n")
                          : ReadBytes(folder.PathOf("text2.txt")));
        }
    }
}

// Here the input has no name on the command line, so comparing the arguments cannot reveal the
// clash; the program has to see that its open standard input and the file named by -o are the
// same.
TEST(HolovarCli, RefusesACopyNamedAsTheFileOnStandardInput) {
    TempFolder folder;
    WriteBytes(folder.PathOf("dopis.txt"), kCzech);
    TempFolder streams;
    const test_support::ProgramRun run{
        HOLOVAR_CLI_PROGRAM,      {"-o", "dopis.txt"},      folder.Path(),
        streams.PathOf("stdout"), streams.PathOf("stderr"), folder.PathOf("dopis.txt")};

    // The status is 1, not 2: the command line is well formed, and only the file it names is at
    // fault.
    EXPECT_EQ(test_support::RunProgram(run), 1);
    EXPECT_EQ(ReadBytes(run.error_file),
              "holovar-cli: dopis.txt: Output file is the input file.\n");
    EXPECT_EQ(ReadBytes(run.output_file), "");
    // Opening the copy for writing would have emptied the text still to be read, so the refusal
    // must come before that.
    EXPECT_EQ(ReadBytes(folder.PathOf("dopis.txt")), kCzech);
}

}  // namespace
}  // namespace holovar
