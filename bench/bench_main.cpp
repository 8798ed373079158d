// holovar-bench: times Holovar's unaccented copy of generated Czech text against the plain
// copy of dd and the same mapping done by GNU tr, on the same files, rounds interleaved; on an
// idle machine and with every processor busy, on one file and on many small ones.
#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "bench/busy_processors.h"
#include "bench/czech_text.h"
#include "bench/figures.h"
#include "bench/same_contents.h"
#include "bench/small_files.h"
#include "bench/text_table.h"
#include "bench/timed_command.h"
#include "bench/versions_table.h"
#include "conversion/output_path.h"
#include "conversion/unaccent_bytes.h"
#include "conversion/utf8_unaccent.h"
#include "conversion/version_choice.h"
#include "platform/byte_file.h"

namespace holovar::bench {

namespace {

// The round counts are all odd, so a median over a full set is the time of one real round and not
// a mean of two.
constexpr int kRounds = 7;
// The peers take seconds a round.
constexpr int kPeerRounds = 3;
// UTF-8 with every processor busy, whose slowest round counts too.
constexpr int kBusyUtf8Rounds = 15;
// The versions' rows, whose medians the check of the version chosen compares.
constexpr int kVersionRounds = 9;

// Decides how an input is written, which file tr reads for its reference, which rows run on it and
// which loop's versions are listed for it.
enum class InputEncoding { kWindows1250, kUtf8 };

// One input of the benchmark. The entries of kSizes are filled in by position, so a new field
// belongs at the end with a default, or every entry has to change with it.
struct InputSize {
    std::uint64_t bytes;
    std::string label;
    std::string file;
    InputEncoding encoding;
    // A UTF-8 input's text in Windows-1250, for tr to give the copy to compare with.
    std::string windows1250_twin;
    // Measured with a busy loop on every processor, on the file of an idle row before it.
    bool busy = false;
    // Mixed with the neighbouring languages' words, converted with --letters=central-european.
    bool central_european = false;
    // Only the writer of UTF-8 text takes this; for a Windows-1250 input it has no effect.
    Utf8Form form = Utf8Form::kPrecomposed;
    int rounds = kRounds;
};

// Order and labels both matter here. The warm-up takes the first entry that a row accepts, the
// share of accented letters comes from the first entry of at least 1 MiB, and VersionKinds and the
// window's summary line find entries by their exact label. Busy entries are never written, so an
// idle entry must name the same file.
const InputSize kSizes[] = {
    {std::uint64_t{1} << 10, "1 KiB", "czech-1k.txt", InputEncoding::kWindows1250, ""},
    {std::uint64_t{1} << 20, "1 MiB", "czech-1m.txt", InputEncoding::kWindows1250, ""},
    {std::uint64_t{16} << 20, "16 MiB", "czech-16m.txt", InputEncoding::kWindows1250, ""},
    {std::uint64_t{256} << 20, "256 MiB", "czech-256m.txt", InputEncoding::kWindows1250, ""},
    {std::uint64_t{16} << 20, "16 MiB UTF-8", "czech-utf8-16m.txt", InputEncoding::kUtf8,
     "czech-utf8-16m-twin.txt"},
    {std::uint64_t{256} << 20, "256 MiB UTF-8", "czech-utf8-256m.txt", InputEncoding::kUtf8,
     "czech-utf8-256m-twin.txt"},
    {std::uint64_t{256} << 20, "256 MiB UTF-8, decomposed", "czech-nfd-256m.txt",
     InputEncoding::kUtf8, "czech-nfd-256m-twin.txt", false, false, Utf8Form::kDecomposed},
    {std::uint64_t{256} << 20, "256 MiB, every processor busy", "czech-256m.txt",
     InputEncoding::kWindows1250, "", true},
    {std::uint64_t{256} << 20, "256 MiB UTF-8, every processor busy", "czech-utf8-256m.txt",
     InputEncoding::kUtf8, "czech-utf8-256m-twin.txt", true, false, Utf8Form::kPrecomposed,
     kBusyUtf8Rounds},
    {std::uint64_t{256} << 20, "256 MiB UTF-8, Czech, Slovak, Polish", "mixed-utf8-256m.txt",
     InputEncoding::kUtf8, "mixed-utf8-256m-twin.txt", false, true},
};

// Many small files converted in one call, against cp copying them into a folder.
constexpr std::size_t kSmallFileCount = 10'000;
// With the count above this makes 10,000 × 4,096 = 40,960,000 bytes in all, the size that the MB/s
// of these rows is worked out from.
constexpr std::size_t kSmallFileSize = 4 * 1024;
// Written out by hand, so it has to change together with the two constants above.
constexpr std::string_view kSmallFilesLabel = "10,000 files of 4 KiB";
// Relative to the data folder. It is made before each round and removed with its contents after
// it, so cp always writes new files.
constexpr std::string_view kCpFolder = "cp-copies";

// The other tools that unaccent UTF-8 are far slower: they run on the smaller UTF-8 input only.
constexpr std::uint64_t kMostBytesForPeers = std::uint64_t{16} << 20;

// What the rows run; paths are absolute, since the benchmark works in its data folder.
struct Programs {
    // The rows' commands read these strings through a reference each time they run, so the object
    // must outlive the rows.
    std::string holovar_cli;
    std::string holovar_cli_exe;
    std::string window_bench_exe;  // holovar-window-bench.exe: the window program's run
    std::string copy_bench_exe;    // holovar-copy-bench.exe: a plain copy through Win32's calls
};

// The default for a row that names no inputs of its own: such a row runs on neither the UTF-8
// inputs nor the busy ones.
bool OnWindows1250(const InputSize& input) {
    return input.encoding == InputEncoding::kWindows1250 && !input.busy;
}

// For dd with a new copy, which has to run on every input because the "× dd" columns divide by its
// times on that same input.
bool OnEvery(const InputSize&) { return true; }

// Takes both encodings and the busy inputs too, and leaves out only the mixed text, whose
// reference is made with the larger set of letters.
bool OnCzech(const InputSize& input) { return !input.central_european; }

// Pairs the row that passes --letters=central-european with the input whose reference tr makes
// from the same letters; on a Czech input it does not run.
bool OnCentralEuropean(const InputSize& input) { return input.central_european; }

// The limit is inclusive, so the 16 MiB UTF-8 input passes and the 256 MiB ones do not. It is the
// only entry of kSizes that these rows run on.
bool OnSmallUtf8(const InputSize& input) {
    return input.encoding == InputEncoding::kUtf8 && input.bytes <= kMostBytesForPeers;
}

// dd copies the input as it is; rm removes the copy; every other row maps the input as tr does.
enum class Expected { kInput, kTrOutput, kRemoved };

// One program under test. `command` and `output` are called anew for each round with the input's
// path, and must agree on the file: RunOnce checks and then removes the one that `output` names.
// The fields are filled in by position, so the flags in Rows follow the order below.
struct Row {
    std::string name;
    Expected expected;
    std::function<Command(const std::string& input)> command;
    std::function<std::string(const std::string& input)> output;  // the file the command writes
    bool measures_memory = false;                                 // under /usr/bin/time -f %M
    // The program prints its own time, and the window's the longest wait of a posted message
    // after it, as "SECONDS [MILLISECONDS]"; its process's time would count Wine's start.
    bool reports_its_time = false;
    // The output's name holds a copy written just before, as when a file is converted again.
    bool replaces_a_copy = false;
    // Must accept at least one entry of kSizes, because the warm-up in Run uses the first one it
    // accepts without checking that there is one.
    std::function<bool(const InputSize&)> runs_on = OnWindows1250;
    int rounds = 0;  // at most this many of its input's rounds; 0 for all of them
};

// What one row gathered on one input over all its rounds. The two lists grow by one value for each
// round whose program succeeded, while the memory and the wait keep their highest value. `wrong`
// and `failed` are never set back, so one bad round marks the whole row.
struct Measurement {
    std::vector<double> seconds;
    std::vector<double> cpu_seconds;
    std::uint64_t peak_memory_kib = 0;
    double longest_wait_ms = 0;
    bool waits_reported = false;
    bool wrong = false;
    bool failed = false;
};

// Both files are reused by every round of every row, and are removed only once the small files,
// whose rows measure memory too, are done.
constexpr std::string_view kPeakMemoryFile = "peak-memory.txt";
constexpr std::string_view kReportFile = "window-report.txt";

// The places of the two rows the others are measured against: dd with a new copy, and tr.
constexpr std::size_t kDdRow = 0;
// These are positions in the list that Rows returns, so dd and tr must stay its first two entries;
// a row put before them would silently become the base of the ratios.
constexpr std::size_t kTrRow = 1;
// Serves as the row's name in the table and as the key by which Run finds its measurements, so
// both uses share the constant.
constexpr std::string_view kWindowRow = "holovar.exe under Wine, click to message";
constexpr std::string_view kWin32CopyRow = "ReadFile and WriteFile copy under Wine";

// Builds the rows in the order of the table. The lambdas hold `programs` by reference, so the
// caller's object must live as long as the rows do.
std::vector<Row> Rows(const Programs& programs) {
    const auto holovar_output = [](const std::string& input) { return OutputPathFor(input); };
    const auto dd = [](const std::string& input) {
        // dd opens its files itself, so the command needs neither a standard input nor a standard
        // output. With status=none it leaves out its closing statistics, which would otherwise mix
        // with the progress lines.
        return Command{{"dd", "if=" + input, "of=dd-copy.txt", "bs=128K", "status=none"}};
    };
    const auto dd_output = [](const std::string&) { return std::string("dd-copy.txt"); };
    const auto holovar_cli = [&programs](const std::string& input) {
        return Command{{programs.holovar_cli, input}};
    };
    const auto window_run = [&programs](const std::string& input) {
        // The standard output goes to the report file, from which RunMeasured reads the program's
        // own time.
        return Command{
            {"wine", programs.window_bench_exe, input}, "/dev/null", std::string(kReportFile)};
    };
    // The values after the output function are, in order: measures memory, reports its own time,
    // replaces a copy, the inputs it runs on and its limit of rounds. An entry that stops early
    // keeps the defaults, so GNU tr runs on the idle Windows-1250 inputs only.
    return {
        {"dd bs=128K", Expected::kInput, dd, dd_output, true, false, false, OnEvery},
        {"GNU tr", Expected::kTrOutput,
         [](const std::string& input) {
             // tr takes no file names: the second field is its standard input and the third the
             // file that catches its standard output.
             return Command{{"tr", AccentedLetters(), PlainLetters()}, input, "tr-copy.txt"};
         },
         [](const std::string&) { return std::string("tr-copy.txt"); }, true},
        {"holovar-cli", Expected::kTrOutput, holovar_cli, holovar_output, true, false, false,
         OnCzech},
        {"holovar-cli --letters=central-european", Expected::kTrOutput,
         [&programs](const std::string& input) {
             return Command{{programs.holovar_cli, "--letters=central-european", input}};
         },
         holovar_output, true, false, false, OnCentralEuropean},
        {"holovar-cli.exe under Wine", Expected::kTrOutput,
         [&programs](const std::string& input) {
             // This program reports no time of its own, so its row is timed from outside and
             // includes Wine's start, unlike the window's row below.
             return Command{{"wine", programs.holovar_cli_exe, input}};
         },
         holovar_output},
        {std::string(kWindowRow), Expected::kTrOutput, window_run, holovar_output, false, true},
        // The window's floor: Wine's own reading and writing.
        {std::string(kWin32CopyRow), Expected::kInput,
         [&programs](const std::string& input) {
             // The copy is written to the file named as the last argument, and the standard output
             // carries only the time, as for the window.
             return Command{{"wine", programs.copy_bench_exe, input, "win32-copy.txt"},
                            "/dev/null",
                            std::string(kReportFile)};
         },
         [](const std::string&) { return std::string("win32-copy.txt"); }, false, true},
        {"dd bs=128K onto an existing file", Expected::kInput, dd, dd_output, true, false, true},
        {"holovar-cli onto its existing copy", Expected::kTrOutput, holovar_cli, holovar_output,
         true, false, true},
        // What replacing a copy adds to writing a new one: the older copy's removal.
        {"rm of the copy", Expected::kRemoved,
         [](const std::string& input) {
             // RunOnce puts a copy in place before the clock starts, so that rm has a file to
             // remove. The -f matters in the warm-up, where no copy was made: rm still succeeds.
             return Command{{"rm", "-f", OutputPathFor(input)}};
         },
         holovar_output, false, false, true},
        {"holovar.exe under Wine, replacing its copy", Expected::kTrOutput, window_run,
         holovar_output, false, true, true},
        // The peers on UTF-8: glibc's transliteration needs a UTF-8 locale.
        {"glibc iconv -t ascii//TRANSLIT", Expected::kTrOutput,
         [](const std::string& input) {
             // The peers write to standard output and share one file name; that works because
             // RunOnce removes the output before the next row runs.
             return Command{
                 {"env", "LC_ALL=C.UTF-8", "iconv", "-f", "utf-8", "-t", "ascii//TRANSLIT", input},
                 "/dev/null",
                 "peer-copy.txt"};
         },
         [](const std::string&) { return std::string("peer-copy.txt"); }, true, false, false,
         OnSmallUtf8, kPeerRounds},
        {"ICU uconv -x Latin-ASCII", Expected::kTrOutput,
         [](const std::string& input) {
             return Command{{"uconv", "-f", "utf-8", "-t", "utf-8", "-x", "Latin-ASCII", input},
                            "/dev/null",
                            "peer-copy.txt"};
         },
         [](const std::string&) { return std::string("peer-copy.txt"); }, true, false, false,
         OnSmallUtf8, kPeerRounds},
        {"cstocs utf8 ascii", Expected::kTrOutput,
         [](const std::string& input) {
             // Unlike the two above, this one gets the text on its standard input, as tr does.
             return Command{{"cstocs", "utf8", "ascii"}, input, "peer-copy.txt"};
         },
         [](const std::string&) { return std::string("peer-copy.txt"); }, true, false, false,
         OnSmallUtf8, kPeerRounds},
    };
}

// A file that is missing or empty gives 0, which leaves the highest value so far as it is.
std::uint64_t ReadNumber(std::string_view path) {
    std::ifstream file{std::string(path)};
    std::uint64_t number = 0;
    file >> number;
    return number;
}

// Runs `command` for `row`, and keeps its time, processor time and memory in `measurement`;
// false when it failed.
bool RunMeasured(const Row& row, Command command, Measurement& measurement) {
    // `command` is this function's own copy, so putting the prefix in front changes nothing for
    // the caller. For dd the line becomes "/usr/bin/time -f %M -o peak-memory.txt dd if=...",
    // where -o keeps the figure apart from what the program itself prints.
    if (row.measures_memory) {
        command.arguments.insert(command.arguments.begin(),
                                 {"/usr/bin/time", "-f", "%M", "-o", std::string(kPeakMemoryFile)});
    }
    const CommandResult result = RunTimed(command);
    // A failed round adds no time, so the medians rest on successful rounds only, and the false
    // result tells the caller to leave the output unchecked.
    if (!result.succeeded) {
        measurement.failed = true;
        return false;
    }
    if (row.measures_memory) {
        measurement.peak_memory_kib =
            std::max(measurement.peak_memory_kib, ReadNumber(kPeakMemoryFile));
    }
    // Kept for the programs under Wine as well, though Cells leaves it out for those that report
    // their own time.
    measurement.cpu_seconds.push_back(result.cpu_seconds);
    if (row.reports_its_time) {
        std::ifstream report{std::string(kReportFile)};
        double seconds = 0;
        double wait_ms = 0;
        // A program that ended well but printed no number still marks its row as failed.
        if (!(report >> seconds)) measurement.failed = true;
        // The second number is optional. A report of "0.412 3.5" gives 0.412 s and a longest wait
        // of 3.5 ms; "0.380" alone gives the time and leaves the wait's cell blank.
        if (report >> wait_ms) {
            measurement.waits_reported = true;
            measurement.longest_wait_ms = std::max(measurement.longest_wait_ms, wait_ms);
        }
        measurement.seconds.push_back(seconds);
    } else {
        measurement.seconds.push_back(result.seconds);
    }
    return true;
}

// One round of one row: put an older copy in place if the row replaces one, run the program, check
// its output and remove it. Only the program's run is timed, so the copying and the comparing may
// take as long as they need.
void RunOnce(const Row& row, const std::string& input, const std::string& reference,
             Measurement& measurement) {
    const std::string output = row.output(input);
    const std::string& expected = row.expected == Expected::kInput ? input : reference;
    // copy_file throws when the target exists, so this relies on every round removing its output
    // at the end, whichever row wrote it. For dd the older copy is the input itself, for the other
    // rows it is tr's output.
    if (row.replaces_a_copy) std::filesystem::copy_file(expected, output);
    // The output is looked at only after a successful run, so a crash counts as failed and not as
    // wrong too. For rm the check is turned round: the file must be gone.
    if (RunMeasured(row, row.command(input), measurement) &&
        (row.expected == Expected::kRemoved ? std::filesystem::exists(output)
                                            : !SameContents(output, expected))) {
        measurement.wrong = true;
    }
    // Runs after a failure as well, since half a file may be left behind; a file that is not there
    // is no error.
    std::filesystem::remove(output);
}

// Makes one line of the table, whose 13 cells must match the header in Run in number and order.
// `dd` and `tr` are the measurements on the same input that the ratios divide by; either may be
// empty, which leaves its cells blank.
std::vector<std::string> Cells(const InputSize& size, const Row& row, const Measurement& mine,
                               const Measurement& dd, const Measurement& tr) {
    // A failure is reported before a wrong output, so a row with both in different rounds reads
    // "FAILED".
    const std::string output = mine.failed                          ? "FAILED"
                               : mine.wrong                         ? "WRONG"
                               : row.expected == Expected::kInput   ? "same as input"
                               : row.expected == Expected::kRemoved ? "removed"
                                                                    : "same as tr";
    // No round succeeded, so there is no median to take: the label, the name, ten blanks and the
    // verdict keep the line at 13 cells.
    if (mine.seconds.empty()) {
        return {size.label, row.name, "", "", "", "", "", "", "", "", "", "", output};
    }
    const double median = Median(mine.seconds);
    const auto [fastest, slowest] = std::minmax_element(mine.seconds.begin(), mine.seconds.end());
    // Above 1 means slower than the other program: a median of 0.30 s against 0.20 s gives "1.50".
    const auto ratio = [&](const Measurement& other) {
        return other.seconds.empty() ? std::string()
                                     : Format("%.2f", median / Median(other.seconds));
    };
    // A program that reports its own time would have Wine's start in its processor time.
    const bool cpu_shown = !row.reports_its_time && !mine.cpu_seconds.empty();
    const double cpu = cpu_shown ? Median(mine.cpu_seconds) : 0;
    const std::string cpu_ratio = cpu_shown && !dd.cpu_seconds.empty()
                                      ? Format("%.2f", cpu / Median(dd.cpu_seconds))
                                      : std::string();
    // The spread is relative to the median: rounds from 200 to 260 ms around a median of 240 ms
    // give 60 / 240 = 25%. MB/s counts millions of bytes, not MiB: 268,435,456 bytes in 0.25 s
    // give "1074".
    return {size.label,
            row.name,
            Format("%.1f ms", median * 1000),
            Format("%.1f ms", *slowest * 1000),
            Format("%.0f%%", (*slowest - *fastest) / median * 100),
            Format("%.0f", static_cast<double>(size.bytes) / median / 1e6),
            ratio(dd),
            ratio(tr),
            cpu_shown ? Format("%.1f ms", cpu * 1000) : "",
            cpu_ratio,
            row.measures_memory
                ? Format("%.1f MiB", static_cast<double>(mine.peak_memory_kib) / 1024)
                : "",
            mine.waits_reported ? Format("%.1f ms", mine.longest_wait_ms) : "",
            output};
}

// The date, the processors and their model, with the instruction sets that choose the loops.
std::string MachineLine() {
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    // Counts the processors that this process may run on, which a restricted affinity makes fewer
    // than the machine has. When the call fails the line shows 0.
    const int cores = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
    std::string model;
    std::string family;
    std::string flags;
    std::ifstream cpuinfo("/proc/cpuinfo");
    // Skips the colon and the blank after it, so "cpu family\t: 6" gives "6". It is meant only for
    // lines that hold a value after the colon.
    const auto value = [](const std::string& line) { return line.substr(line.find(':') + 2); };
    // Stops once the flags are read. The file repeats the same block for each processor, and the
    // flags follow the model's lines within a block, so the first block is enough.
    for (std::string line; std::getline(cpuinfo, line) && flags.empty();) {
        if (line.starts_with("model name")) model = value(line);
        if (line.starts_with("cpu family")) family = "family " + value(line);
        // The tab tells this line from "model name". It adds to what the "cpu family" line set
        // just before, for a result such as "family 6, model 85".
        if (line.starts_with("model\t")) family += ", model " + value(line);
        // The blanks at both ends let the search below find whole words only, the first and the
        // last flag included.
        if (line.starts_with("flags")) flags = " " + value(line) + " ";
    }
    std::string sets;
    for (const char* set : {"avx2", "avx512bw", "avx512vbmi", "avx512_vbmi2"}) {
        if (flags.find(std::string(" ") + set + " ") != std::string::npos) {
            sets += std::string(sets.empty() ? "" : " ") + set;
        }
    }
    return std::string(date) + ", " + std::to_string(cores) + " cores (nproc), " + model + " (" +
           family + "), with " + (sets.empty() ? "none of avx2, avx512bw, avx512vbmi" : sets);
}

// The versions of the conversion's loops that the programs run on this processor, as they
// choose them: the fastest, or what HOLOVAR_LOOP_VERSION, which they inherit, allows.
std::string VersionsLine() {
    // Both loops are asked for with the Czech letters, the set that holovar-cli's main row
    // converts with.
    const LetterSet czech = LetterSet::kCzech;
    return "the letter table's loop " +
           std::string(ChosenUnaccentBytesVersion(CodePage::kWindows1250, czech).name) +
           ", UTF-8's " + std::string(ChosenUtf8UnaccentVersion(czech).name);
}

// A round of the small files' row: every copy checked, then removed.
void RunSmallFilesOnce(const Row& row, const SmallFiles& files, Measurement& measurement) {
    // cp -t needs its folder to exist. It is made before the clock starts, and for both rows
    // alike, so neither is charged for it.
    std::filesystem::create_directory(kCpFolder);
    // The small files' commands already hold every input's name and ignore their argument, hence
    // the empty one.
    if (RunMeasured(row, row.command(""), measurement)) {
        for (std::size_t index = 0; index < files.inputs.size(); ++index) {
            const std::string& input = files.inputs[index];
            const std::string& expected =
                row.expected == Expected::kInput ? input : files.references[index];
            if (!SameContents(row.output(input), expected)) measurement.wrong = true;
        }
    }
    // Done after cp's round too, where these copies do not exist and nothing happens. Without it,
    // holovar-cli's next round would meet its older copies instead of writing new files.
    for (const std::string& input : files.inputs) std::filesystem::remove(OutputPathFor(input));
    std::filesystem::remove_all(kCpFolder);
}

// holovar-cli converting many small files in one call, against cp -t copying them into a folder;
// false when a row's output was wrong or its program failed.
bool MeasureSmallFiles(const Programs& programs, TextTable& table) {
    // Not an entry of kSizes: it gives the rows their label and the total of bytes for MB/s, and
    // names the one large file that is cut up below.
    const InputSize size{kSmallFileCount * kSmallFileSize, std::string(kSmallFilesLabel),
                         "czech-small.txt", InputEncoding::kWindows1250, ""};
    WriteCzechText(size.file, size.bytes);
    // tr maps the whole text before it is cut. It changes bytes one for one and keeps the length,
    // so the same cuts give each small input the reference that belongs to it.
    const Command tr{{"tr", AccentedLetters(), PlainLetters()}, size.file, "czech-small-tr.txt"};
    RunTimed(tr);
    const SmallFiles files =
        CutIntoFiles(size.file, tr.output_path, "small", kSmallFileCount, kSmallFileSize);
    std::filesystem::remove(size.file);
    std::filesystem::remove(tr.output_path);

    // The argument lists are built once, outside the timing. The rows below refer to them and copy
    // them for each round, so both must live until the last round is over.
    std::vector<std::string> cp{"cp", "-t", std::string(kCpFolder)};
    std::vector<std::string> holovar_cli{programs.holovar_cli};
    cp.insert(cp.end(), files.inputs.begin(), files.inputs.end());
    holovar_cli.insert(holovar_cli.end(), files.inputs.begin(), files.inputs.end());
    const std::vector<Row> rows = {
        {"cp -t DIR", Expected::kInput, [&cp](const std::string&) { return Command{cp}; },
         [](const std::string& input) {
             return std::string(kCpFolder) + "/" + std::filesystem::path(input).filename().string();
         },
         true},
        {"holovar-cli, every file in one call", Expected::kTrOutput,
         [&holovar_cli](const std::string&) { return Command{holovar_cli}; },
         [](const std::string& input) { return OutputPathFor(input); }, true},
    };
    std::vector<Measurement> measurements(rows.size());
    for (int round = 0; round < kRounds; ++round) {
        std::cerr << "holovar-bench: " << size.label << ", round " << round + 1 << " of " << kRounds
                  << "\n";
        for (std::size_t step = 0; step < rows.size(); ++step) {
            // With two rows the order simply alternates: cp goes first in the even rounds and
            // holovar-cli in the odd ones, counted from 0.
            const std::size_t index = (step + static_cast<std::size_t>(round)) % rows.size();
            RunSmallFilesOnce(rows[index], files, measurements[index]);
        }
    }
    // Takes the cut inputs and their references together, once no round needs them any more.
    std::filesystem::remove_all("small");
    bool all_right = true;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Measurement& mine = measurements[index];
        if (mine.failed || mine.wrong) all_right = false;
        // Row 0 is cp, so the "× dd" columns hold ratios to cp here. The empty measurement leaves
        // "× tr" blank, as tr was run only to make the references.
        table.AddRow(Cells(size, rows[index], mine, measurements[0], Measurement{}));
    }
    return all_right;
}

// Writes tr's copy of the input's text, the copy that every row's must equal, to `reference`.
void MakeReference(const InputSize& size, const std::string& reference) {
    // GNU tr maps single bytes and cannot change letters of two bytes in UTF-8, so for those
    // inputs it reads the twin, the same text in Windows-1250. The unaccented copies can then be
    // compared byte for byte.
    const std::string& text =
        size.encoding == InputEncoding::kUtf8 ? size.windows1250_twin : size.file;
    const bool central = size.central_european;
    RunTimed(Command{{"tr", central ? CentralEuropeanAccentedLetters() : AccentedLetters(),
                      central ? CentralEuropeanPlainLetters() : PlainLetters()},
                     text,
                     reference});
}

// The kinds of text of the versions' table: the 256 MiB inputs, each with its reference and
// the versions of its loop.
std::vector<TextKind> VersionKinds() {
    // Each label must equal that of an entry in kSizes, as the search below uses what it finds
    // without a check. These are the idle entries; the name beside each is the one for the
    // versions' table.
    const struct {
        std::string_view label;
        std::string name;
    } kinds[] = {{"256 MiB", "Windows-1250"},
                 {"256 MiB UTF-8", "Czech UTF-8"},
                 {"256 MiB UTF-8, decomposed", "decomposed UTF-8"},
                 {"256 MiB UTF-8, Czech, Slovak, Polish", "central-European UTF-8"}};
    std::vector<TextKind> found;
    for (const auto& kind : kinds) {
        const InputSize& size =
            *std::find_if(std::begin(kSizes), std::end(kSizes),
                          [&](const InputSize& s) { return s.label == kind.label; });
        const LetterSet letters =
            size.central_european ? LetterSet::kCentralEuropean : LetterSet::kCzech;
        // The number of kinds found so far keeps the names apart, from "versions-reference-0" to
        // "versions-reference-3". All four must exist at once, because they are compared with only
        // after this function returns.
        TextKind text{kind.name, size.file, "versions-reference-" + std::to_string(found.size()),
                      {},        {},        {}};
        // The forced runs must convert the same letters as the reference, so the option goes with
        // the kind of text.
        if (size.central_european) text.options = {"--letters=central-european"};
        // The two loops have separate lists of versions, so each kind asks for those of the loop
        // that its encoding uses.
        if (size.encoding == InputEncoding::kUtf8) {
            const auto versions = SupportedUtf8UnaccentVersions(letters);
            for (const auto& version : versions) text.versions.push_back(version.name);
            text.chosen = ChooseVersion(versions, "").name;
        } else {
            const auto versions = SupportedUnaccentBytesVersions(CodePage::kWindows1250, letters);
            for (const auto& version : versions) text.versions.push_back(version.name);
            text.chosen = ChooseVersion(versions, "").name;
        }
        MakeReference(size, text.reference);
        found.push_back(std::move(text));
    }
    return found;
}

// Writes the inputs, warms up, then measures the rows on each input, the small files and the
// loops' versions, and prints the report at the end. It moves into the data folder first, so every
// relative name above lands there. Returns 0 when all outputs were right and no slower pick was
// reported, else 1.
int Run(const std::filesystem::path& data_folder, const Programs& programs) {
    std::filesystem::create_directories(data_folder);
    std::filesystem::current_path(data_folder);
    std::cerr << "holovar-bench: writing the inputs in " << data_folder.string() << "\n";
    for (const InputSize& size : kSizes) {
        // A busy entry shares the file of an idle one, which is written already or will be in this
        // loop.
        if (size.busy) continue;
        if (size.encoding == InputEncoding::kUtf8) {
            WriteCzechUtf8Text(size.file, size.windows1250_twin, size.bytes, size.central_european,
                               size.form);
        } else {
            WriteCzechText(size.file, size.bytes);
        }
    }
    // Finds the 1 MiB Windows-1250 input, where an accented letter is one byte, so its share of
    // bytes is also its share of characters.
    const std::optional<std::string> sample = platform::TryReadWholeFile(
        std::find_if(std::begin(kSizes), std::end(kSizes), [](const InputSize& size) {
            return size.bytes >= std::uint64_t{1} << 20;
        })->file);
    const double share = AccentedShare(sample.value_or(""));

    const std::vector<Row> rows = Rows(programs);
    TextTable table({"input", "program", "time", "slowest", "spread", "MB/s", "× dd", "× tr", "CPU",
                     "CPU × dd", "peak memory", "longest wait", "output"},
                    2);
    // Once untimed, so that no row's first round pays for loading Wine or filling a cache.
    for (const Row& row : rows) {
        // For most rows this is the 1 KiB input; the UTF-8 peers start with the 16 MiB one and the
        // central-European row with the mixed text.
        const auto first = std::find_if(std::begin(kSizes), std::end(kSizes), row.runs_on);
        // The result is dropped on purpose: a program that cannot run fails again in the measured
        // rounds, where it is recorded.
        RunTimed(row.command(first->file));
        std::filesystem::remove(row.output(first->file));
    }
    bool all_right = true;
    std::string window_line;
    for (const InputSize& size : kSizes) {
        const std::string reference = "reference.txt";
        // Made afresh for each input and before any busy loops start, so tr's work here falls
        // outside the measuring.
        MakeReference(size, reference);

        // One for each row, in the same order, including rows that do not run on this input:
        // theirs stay empty, which keeps the positions for dd and tr valid.
        std::vector<Measurement> measurements(rows.size());
        std::optional<BusyProcessors> busy;
        // The loops run from here until the reset after the last round, so they load all rounds of
        // this input and nothing after them.
        if (size.busy) busy.emplace();
        for (int round = 0; round < size.rounds; ++round) {
            std::cerr << "holovar-bench: " << size.label << ", round " << round + 1 << " of "
                      << size.rounds << "\n";
            // Each round starts with another row, so that no row always follows the same one.
            for (std::size_t step = 0; step < rows.size(); ++step) {
                // With 14 rows, round 2 runs rows 2 to 13 and then 0 and 1.
                const std::size_t index = (step + static_cast<std::size_t>(round)) % rows.size();
                const Row& row = rows[index];
                // A row with its own limit runs in the first rounds only: with 3, in rounds 0, 1
                // and 2. Its place in the turn is passed over, and the other rows keep their
                // order.
                if (!row.runs_on(size) || (row.rounds != 0 && round >= row.rounds)) continue;
                RunOnce(row, size.file, reference, measurements[index]);
            }
        }
        busy.reset();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // Leaves out rows that were never meant for this input, so that only a row that was
            // tried and failed shows up without a time.
            if (!rows[index].runs_on(size)) continue;
            const Measurement& mine = measurements[index];
            if (mine.failed || mine.wrong) all_right = false;
            table.AddRow(
                Cells(size, rows[index], mine, measurements[kDdRow], measurements[kTrRow]));
        }
        // The window's run against its floor, on the largest file.
        const auto measured = [&](std::string_view name) -> const Measurement& {
            // Finds a row's measurements by its name. The name must be that of a row, as the
            // position is used without a check.
            return measurements[static_cast<std::size_t>(
                std::find_if(rows.begin(), rows.end(),
                             [&](const Row& row) { return row.name == name; }) -
                rows.begin())];
        };
        // The label has to match in full, so the UTF-8 and busy inputs of the same size do not
        // count. Both lists must hold a time before their medians are taken; otherwise the line
        // stays empty.
        if (size.label == "256 MiB" && !measured(kWindowRow).seconds.empty() &&
            !measured(kWin32CopyRow).seconds.empty()) {
            window_line = "The window's run over the ReadFile and WriteFile copy's, on " +
                          size.label + ": " +
                          Format("%.2f", Median(measured(kWindowRow).seconds) /
                                             Median(measured(kWin32CopyRow).seconds)) +
                          ".\n";
        }
        std::filesystem::remove(reference);
    }
    // Called whatever the result so far, so that an earlier wrong row does not cost the report its
    // rows for the small files.
    if (!MeasureSmallFiles(programs, table)) all_right = false;
    std::filesystem::remove(kPeakMemoryFile);
    std::filesystem::remove(kReportFile);

    // Starts only after all other rows are done, since it makes four more references and reads the
    // large inputs again.
    const std::vector<TextKind> kinds = VersionKinds();
    const VersionsReport versions = MeasureVersions(programs.holovar_cli, kinds, kVersionRounds);
    // The references had to last until every version's output was compared with them; the inputs
    // themselves stay in the data folder.
    for (const TextKind& kind : kinds) std::filesystem::remove(kind.reference);
    if (!versions.all_right) all_right = false;

    std::cout << "Holovar speed: " << MachineLine() << "\n"
              << "Versions run: " << VersionsLine() << "\n"
              << "Time: the median of " << kRounds << " interleaved rounds (" << kPeerRounds
              << " for iconv, uconv and cstocs, " << kBusyUtf8Rounds
              << " for UTF-8 with every processor busy); spread: the slowest "
              << "round less the fastest, in per cent of the median; × dd, × tr: the median over "
              << "theirs (on the small files, × dd is over cp's); slowest: the slowest round; "
              << "CPU: the median of user and system time, and over dd's; with every processor "
              << "busy, a loop runs on each of them, dd and holovar-cli beside them; peak memory: "
                 "/usr/bin/time -f %M, the highest of the rounds; longest "
              << "wait: the longest a message posted to the window waited before the window took "
              << "it, in any round. Accented letters are " << Format("%.1f", share * 100)
              << "% of the input's bytes; the UTF-8 inputs hold the same text, and the copies "
              << "of their rows are compared with tr's of it in Windows-1250 (with the 80 "
              << "letters of --letters=central-european on the mixed text).\n\n"
              << table.Markdown() << "\n"
              << window_line << "\n"
              << "Every version of the loops that this processor runs, on 256 MiB of each kind "
              << "of text: the whole run of holovar-cli with the version it chooses and with each "
              << "forced by " << kLoopVersionVariable << ", the median of " << kVersionRounds
              << " interleaved rounds, over dd's in the same rounds:\n\n"
              << versions.table;
    // Each of these lines also turns the exit status to 1 below, even when every output was right.
    for (const std::string& line : versions.slower_picks) std::cout << "\n" << line << ".";
    if (!versions.slower_picks.empty()) std::cout << "\n";
    if (!all_right) std::cout << "\nA row's output is wrong or its program failed.\n";
    // The table is printed in any case; the status lets a script tell a good run from one with a
    // failed or wrong row or a slower pick.
    return all_right && versions.slower_picks.empty() ? 0 : 1;
}

}  // namespace

}  // namespace holovar::bench

int main(int argc, char** argv) {
    // Six counts the program's own name and the five arguments. A wrong call gives 2, which keeps
    // it apart from the 1 of a failed benchmark.
    if (argc != 6) {
        std::cerr << "Usage: holovar-bench DATA_FOLDER HOLOVAR_CLI HOLOVAR_CLI_EXE "
                     "HOLOVAR_WINDOW_BENCH_EXE HOLOVAR_COPY_BENCH_EXE\n";
        return 2;
    }
    try {
        // Run changes the working directory, after which a relative path would point elsewhere, so
        // the programs' paths are made absolute here. The data folder may stay relative, as it is
        // used only up to that change.
        const holovar::bench::Programs programs{std::filesystem::absolute(argv[2]).string(),
                                                std::filesystem::absolute(argv[3]).string(),
                                                std::filesystem::absolute(argv[4]).string(),
                                                std::filesystem::absolute(argv[5]).string()};
        return holovar::bench::Run(argv[1], programs);
    } catch (const std::exception& error) {
        // Errors of the file system, such as a data folder that cannot be made, end here with a
        // message and status 1, before any table is printed.
        std::cerr << "holovar-bench: " << error.what() << "\n";
        return 1;
    }
}
