// The manual page says what holovar-cli --help says: the same options, each of them one that
// the program takes, and the same exit statuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using testing::HasSubstr;
using testing::Not;

test_support::ProgramEnd RunCli(const std::vector<std::string>& arguments) {
    TempFolder folder;
    test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, arguments, folder.Path()};
    run.output_kind = test_support::OutputKind::kPipe;
    run.error_kind = test_support::OutputKind::kPipe;
    return test_support::RunToEnd(run);
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The text of a roff line without its font changes, and with its escaped minus signs as "-".
std::string PlainText(std::string line) {
    if (line.starts_with(".B ")) line.erase(0, 3);
    for (const std::string_view font : {"\\fB", "\\fI", "\\fR"}) {
        for (std::size_t at; (at = line.find(font)) != std::string::npos;) line.erase(at, 3);
    }
    for (std::size_t at; (at = line.find("\\-")) != std::string::npos;) line.erase(at, 1);
    return line;
}

// The tags of the tagged paragraphs (.TP, then the tag's line) of one section of the page, as
// plain text; not those of a list inside a paragraph (between .RS and .RE).
std::vector<std::string> ManPageTags(std::string_view section) {
    const std::vector<std::string> lines = Lines(ReadBytes(HOLOVAR_MAN_PAGE).value_or(""));
    std::vector<std::string> tags;
    bool in_section = false;
    int depth = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        if (line.starts_with(".SH ")) in_section = line == ".SH " + std::string(section);
        if (line == ".RS") ++depth;
        if (line == ".RE") --depth;
        if (in_section && depth == 0 && line == ".TP" && index + 1 < lines.size()) {
            tags.push_back(PlainText(lines[index + 1]));
        }
    }
    return tags;
}

// The options that --help lists, one a line, indented, then two blanks and what it does:
// "  -e, --encoding=NAME  the files' encoding".
std::vector<std::string> HelpOptions(std::string_view help) {
    std::vector<std::string> options;
    for (const std::string& line : Lines(help)) {
        if (line.starts_with("  -")) options.push_back(line.substr(2, line.find("  ", 2) - 2));
    }
    return options;
}

// Each way of writing an option that its tag gives: "-e, --encoding=NAME" gives "-e" and
// "--encoding=NAME".
std::vector<std::string> Spellings(const std::string& tag) {
    std::vector<std::string> spellings;
    for (std::size_t start = 0;;) {
        const std::size_t comma = tag.find(", ", start);
        spellings.push_back(tag.substr(start, comma - start));
        if (comma == std::string::npos) return spellings;
        start = comma + 2;
    }
}

std::vector<std::string> Sorted(std::vector<std::string> items) {
    std::sort(items.begin(), items.end());
    return items;
}

TEST(ManPage, DocumentsTheOptionsThatTheHelpLists) {
    const test_support::ProgramEnd help = RunCli({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::vector<std::string> options = HelpOptions(help.output);
    EXPECT_FALSE(options.empty()) << help.output;
    EXPECT_EQ(Sorted(ManPageTags("OPTIONS")), Sorted(options));
}

TEST(ManPage, TheProgramTakesEveryOptionThatItDocuments) {
    for (const std::string& tag : ManPageTags("OPTIONS")) {
        for (const std::string& option : Spellings(tag)) {
            const test_support::ProgramEnd run = RunCli({option});
            EXPECT_THAT(run.error, Not(HasSubstr("unknown option"))) << option;
        }
    }
}

TEST(ManPage, GivesTheExitStatusesOfTheHelp) {
    const test_support::ProgramEnd help = RunCli({"--help"});
    // "Exit status: 0 when every file was converted, 1 when any failed, 2 for a usage error.",
    // and the rest of its paragraph.
    const std::size_t sentence = help.output.find("Exit status:");
    ASSERT_NE(sentence, std::string::npos) << help.output;
    std::vector<std::string> statuses;
    std::istringstream words(
        help.output.substr(sentence, help.output.find("\n\n", sentence) - sentence));
    for (std::string word; words >> word;) {
        if (std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            statuses.push_back(word);
        }
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"0", "1", "2", "141"}));
    EXPECT_EQ(ManPageTags("EXIT STATUS"), statuses);
}

}  // namespace
}  // namespace holovar
