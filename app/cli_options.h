// holovar-cli's command line: its options and files, and the usage errors that stop it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_texts.h"
#include "conversion/conversion_run.h"
#include "platform/command_line.h"

namespace holovar {

inline constexpr int kAllConverted = 0;
inline constexpr int kSomeFailed = 1;
inline constexpr int kUsageError = 2;

// The name that stands for standard input among the files, and for standard output after -o.
inline constexpr std::string_view kStandardStream = "-";

struct CliOptions {
    std::vector<std::string> inputs;  // the files, their wildcards expanded on Windows
    std::optional<std::string> copy;  // the copy's name given with -o
    RunSettings settings;
    bool verbose = false;
};

// Reads `arguments` into `options`; the exit status when they end the program at once: the
// help, the version, or a usage error, each written out in `texts`' language.
std::optional<int> ParseArguments(const std::vector<platform::CommandLineArgument>& arguments,
                                  const CliTexts& texts, CliOptions& options);

// Writes the usage error `problem` (with `details`, whole lines, after it) and the hint to the
// help on standard error; kUsageError.
int UsageError(const CliTexts& texts, std::string_view problem, std::string_view details = {});

}  // namespace holovar
