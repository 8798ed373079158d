// The versions' rows, run in turn in each round, each copy compared with its reference.
#include "bench/versions_table.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bench/figures.h"
#include "bench/same_contents.h"
#include "bench/text_table.h"
#include "bench/timed_command.h"
#include "conversion/output_path.h"
#include "conversion/version_choice.h"

namespace holovar::bench {

namespace {

// One row of a kind: its command, the file it writes, and what that must hold.
struct VersionRow {
    // It is compared by value when the table is built, to find the row that belongs to a version's
    // name.
    std::string_view version;  // empty for dd and for the version chosen by itself
    bool chosen = false;
    Command command;
    std::string output;
    std::string expected;
    // One entry per round, in round order; failed runs are entered too, so the rows of a kind keep
    // equal counts.
    std::vector<double> seconds;
};

// The order is relied on by MeasureVersions: dd at index 0, the version chosen by itself at index
// 1, the forced ones after them.
std::vector<VersionRow> RowsOf(const std::string& holovar_cli, const TextKind& kind) {
    // The program is started through env, so a setting reaches that child alone. What env costs is
    // in the time of each holovar-cli row alike, but not in dd's.
    const auto holovar = [&](std::vector<std::string> environment) {
        std::vector<std::string> arguments = {"env"};
        arguments.insert(arguments.end(), environment.begin(), environment.end());
        arguments.push_back(holovar_cli);
        arguments.insert(arguments.end(), kind.options.begin(), kind.options.end());
        arguments.push_back(kind.file);
        return Command{arguments};
    };
    // dd copies without converting, so its output must equal the input itself. The second row
    // unsets the variable with -u, as one inherited from the shell would otherwise force a
    // version.
    std::vector<VersionRow> rows = {
        {"",
         false,
         {{"dd", "if=" + kind.file, "of=versions-copy.txt", "bs=128K", "status=none"}},
         "versions-copy.txt",
         kind.file,
         {}},
        {"",
         true,
         holovar({"-u", kLoopVersionVariable}),
         OutputPathFor(kind.file),
         kind.reference,
         {}},
    };
    for (const std::string_view version : kind.versions) {
        rows.push_back({version,
                        false,
                        holovar({std::string(kLoopVersionVariable) + "=" + std::string(version)}),
                        OutputPathFor(kind.file),
                        kind.reference,
                        {}});
    }
    return rows;
}

}  // namespace

// Runs every row once per round, then turns the medians into one column per kind. It needs at
// least one round, since the cells divide by dd's median.
VersionsReport MeasureVersions(const std::string& holovar_cli, const std::vector<TextKind>& kinds,
                               int rounds) {
    VersionsReport report;
    std::vector<std::vector<VersionRow>> rows;
    for (const TextKind& kind : kinds) rows.push_back(RowsOf(holovar_cli, kind));
    // A round passes through all the kinds before the next begins, so a row's times are spread
    // over the whole run and a brief disturbance touches few of them.
    for (int round = 0; round < rounds; ++round) {
        std::fprintf(stderr, "holovar-bench: the versions, round %d of %d\n", round + 1, rounds);
        for (std::vector<VersionRow>& kind_rows : rows) {
            // Each round starts with another row, so that no row always follows the same one.
            for (std::size_t step = 0; step < kind_rows.size(); ++step) {
                // With 4 rows, round 1 runs them in the order 1, 2, 3, 0.
                VersionRow& row =
                    kind_rows[(step + static_cast<std::size_t>(round)) % kind_rows.size()];
                const CommandResult result = RunTimed(row.command);
                // A failed command is not compared. Either failure marks the whole report, yet the
                // measuring goes on.
                if (!result.succeeded || !SameContents(row.output, row.expected)) {
                    report.all_right = false;
                }
                row.seconds.push_back(result.seconds);
                // The holovar-cli rows of a kind write to the same path, so a copy left behind
                // could pass for the next row's output.
                std::filesystem::remove(row.output);
            }
        }
    }

    // Every version that some kind's loop has, in the order of their names.
    std::vector<std::string_view> names;
    // The outer loop sets the order; the second search keeps a name that several kinds share from
    // being entered twice.
    for (const std::string_view name : kVersionNames) {
        for (const TextKind& kind : kinds) {
            if (std::find(kind.versions.begin(), kind.versions.end(), name) !=
                    kind.versions.end() &&
                std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
    }
    std::vector<std::string> header = {"program"};
    for (const TextKind& kind : kinds) header.push_back(kind.name);
    TextTable table(header, 1);
    std::vector<std::string> dd_cells = {"dd bs=128K"};
    std::vector<std::string> chosen_cells = {"holovar-cli, the version it chooses"};
    std::vector<std::vector<std::string>> forced_cells;
    for (const std::string_view name : names) {
        forced_cells.push_back(
            {"holovar-cli, " + std::string(kLoopVersionVariable) + "=" + std::string(name)});
    }
    std::vector<KindTimes> times;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const TextKind& kind = kinds[index];
        const double dd = Median(rows[index][0].seconds);
        // With dd at 20 ms, a median of 30 ms gives "1.50 × dd (30 ms)".
        const auto cell = [&](double seconds) {
            return Format("%.2f × dd", seconds / dd) + Format(" (%.0f ms)", seconds * 1000);
        };
        dd_cells.push_back(Format("%.1f ms", dd * 1000));
        KindTimes kind_times{kind.name, kind.chosen, Median(rows[index][1].seconds), {}};
        chosen_cells.push_back(cell(kind_times.chosen_seconds) + ", " + std::string(kind.chosen));
        for (std::size_t name = 0; name < names.size(); ++name) {
            const auto row =
                std::find_if(rows[index].begin(), rows[index].end(),
                             [&](const VersionRow& r) { return r.version == names[name]; });
            if (row == rows[index].end()) {
                // The blank cell holds the column's place, so that later kinds stay under their
                // own headings.
                forced_cells[name].push_back("");
                continue;
            }
            const double seconds = Median(row->seconds);
            // The chosen version's forced time goes in as well; SlowerPicks passes over it.
            kind_times.forced.emplace_back(names[name], seconds);
            forced_cells[name].push_back(cell(seconds));
        }
        times.push_back(kind_times);
    }
    table.AddRow(dd_cells);
    table.AddRow(chosen_cells);
    for (std::vector<std::string>& cells : forced_cells) table.AddRow(cells);
    report.table = table.Markdown();
    // Against a fastest other version of 20 ms, a default of 21.5 ms (1.075 times) is reported and
    // one of 20.8 ms (1.04 times) is not. These lines leave all_right as it is.
    report.slower_picks = SlowerPicks(times);
    return report;
}

}  // namespace holovar::bench
