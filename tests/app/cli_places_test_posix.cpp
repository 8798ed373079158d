// holovar-cli wherever its files are: a copy's name that holds a device, a named pipe with its
// reader, a socket, a folder or a link; pipes and devices named as inputs; a filter whose
// output is its input; a closed standard input; and inputs that are each other's copies' names.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace holovar {
namespace {

using test_support::InputKind;
using test_support::OutputKind;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// The literal is in two parts because a hex escape takes in each hex digit after it: with "aj"
// joined on, the "a" would become part of the escape. The same bytes are expected back from an
// input after a run, to show that it was not changed.
constexpr std::string_view kCzech =
    "\xC8"
    "aj\n";  // "Čaj"
constexpr std::string_view kPlain = "Caj\n";

// holovar-cli run in `folder`, its standard output and error read by the test: with
// `arguments`, or by `shell` as `shell_line`, in which "$0" is the program.
test_support::ProgramEnd RunCli(const TempFolder& folder, std::vector<std::string> arguments,
                                std::string shell_line = {}, std::string shell = "/bin/sh",
                                InputKind input_kind = InputKind::kFile) {
    test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, std::move(arguments), folder.Path()};
    // Both streams are read through pipes and no file is named for them, so the capture adds
    // nothing to `folder`, whose list of names some tests compare before and after.
    run.output_kind = OutputKind::kPipe;
    run.error_kind = OutputKind::kPipe;
    run.input_kind = input_kind;
    // An empty shell line means that the program is started directly with `arguments`; the shell
    // cases pass the line and leave the arguments empty.
    run.shell_line = std::move(shell_line);
    run.shell = std::move(shell);
    return test_support::RunToEnd(run);
}

// The kind of what `path` is itself, a link not followed.
mode_t KindOf(const std::string& path) {
    struct stat status {};
    // 0 stands for a path that cannot be looked up. It equals none of the S_IF kinds, so a check
    // against a kind fails when the node is gone.
    if (::lstat(path.c_str(), &status) != 0) return 0;
    // The mask drops the permission bits: a regular file of mode 0100644 gives 0100000, which is
    // S_IFREG.
    return status.st_mode & S_IFMT;
}

// A fatal assertion needs a function that returns void. It ends this helper alone, so the calling
// test records the failure and goes on with its next line.
void MakeDevice(const std::string& path) {
    // The null device's numbers, in a node of the test's own.
    ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0)
        << "mknod needs root: run the tests as root";
}

// What stands at the copy's name before the program runs. Each value has its branch in the switch
// of the test below, which builds it on disk; a new value needs a branch there and rows in
// kPlaceCases.
enum class Holds {
    kDevice,
    kPipe,
    kSocket,
    kFolder,
    kLinkToDevice,
    kLinkToFile,
    // The link leads through /proc to a descriptor that the test process itself holds.
    kLinkToOpenFile,
    // The link leads to a descriptor number of whichever process follows it, so it dangles for the
    // program.
    kLinkToClosedFile
};

struct PlaceCase {
    std::string_view what;
    Holds holds;
    // It also chooses the name used: "cil" with -o, or "dopis2.txt", the name that the program
    // itself gives to the copy of dopis.txt.
    bool named_with_o;  // -o names it; else it is the name beside the input
    int status;
    std::string_view error;  // after "holovar-cli: NAME: "; empty for none
};

// Devices and named pipes are written into when -o names them and refused beside the input.
// Sockets, folders and links to a process's descriptors are refused in both positions, and a link
// to a regular file is replaced in both. The unused pairing is a closed descriptor beside the
// input.
const PlaceCase kPlaceCases[] = {
    {"-o a device", Holds::kDevice, true, 0, ""},
    {"-o a named pipe with a reader", Holds::kPipe, true, 0, ""},
    {"-o a socket", Holds::kSocket, true, 1, "Is a socket, which a copy never replaces"},
    {"-o a folder", Holds::kFolder, true, 1, "Is a directory"},
    {"-o a link to a device", Holds::kLinkToDevice, true, 0, ""},
    {"-o a link to a file", Holds::kLinkToFile, true, 0, ""},
    {"-o a link to an open file in /proc", Holds::kLinkToOpenFile, true, 1,
     "Is a link to an open file of a process, which a copy never replaces"},
    {"-o a link to a closed descriptor in /proc", Holds::kLinkToClosedFile, true, 1,
     "Is a link to an open file of a process, which a copy never replaces"},
    {"a device beside the input", Holds::kDevice, false, 1,
     "Is a device, which a copy never replaces"},
    {"a named pipe beside the input", Holds::kPipe, false, 1,
     "Is a named pipe, which a copy never replaces"},
    {"a socket beside the input", Holds::kSocket, false, 1,
     "Is a socket, which a copy never replaces"},
    {"a folder beside the input", Holds::kFolder, false, 1, "Is a directory"},
    {"a link to a device beside the input", Holds::kLinkToDevice, false, 1,
     "Is a device, which a copy never replaces"},
    {"a link to a file beside the input", Holds::kLinkToFile, false, 0, ""},
    {"a link to an open file in /proc beside the input", Holds::kLinkToOpenFile, false, 1,
     "Is a link to an open file of a process, which a copy never replaces"},
};

TEST(HolovarCli, NeverReplacesADevicePipeOrSocketAndWritesIntoWhatTheUserNamed) {
    for (const PlaceCase& row : kPlaceCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        WriteBytes(folder.PathOf("dopis.txt"), kCzech);
        const std::string name = row.named_with_o ? "cil" : "dopis2.txt";
        const std::string path = folder.PathOf(name);
        // -1 marks a descriptor that the row does not open, so the closing after the run passes
        // over it.
        int socket_fd = -1;
        int open_file = -1;
        // Stays empty where no reader is started; a reader that got no bytes leaves an empty
        // string instead.
        std::optional<std::string> read_from_pipe;
        std::thread reader;
        switch (row.holds) {
            case Holds::kDevice:
                MakeDevice(path);
                break;
            case Holds::kPipe:
                ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
                // Without -o the pipe has no reader, so an ordinary open for writing would block.
                // The row therefore also shows that the refusal comes without such a wait.
                if (row.named_with_o) {
                    // Opening a pipe for reading waits until a writer opens it, so it is done in a
                    // thread; in the test's own thread the program would never be started. The
                    // captured variables outlive the thread, which is joined before the checks.
                    reader = std::thread([&] {
                        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                        std::string bytes;
                        char buffer[256];
                        // read gives 0 once the last writer has closed, which ends the loop; a
                        // short read is simply appended and the loop goes on.
                        for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;) {
                            bytes.append(buffer, static_cast<std::size_t>(count));
                        }
                        ::close(fd);
                        // No lock is needed: the test looks at this value only after join.
                        read_from_pipe = bytes;
                    });
                }
                break;
            // The braces are needed because `address` is initialized here, and C++ forbids a jump
            // to a later case label past an initialization in the same scope.
            case Holds::kSocket: {
                socket_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                // Strictly less, because the copy below takes size() + 1 bytes, the closing zero
                // included.
                ASSERT_LT(path.size(), sizeof address.sun_path);
                std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
                // bind is what creates the socket's node at `path`. Nothing has to listen, since
                // only the kind of the node matters.
                ASSERT_EQ(
                    ::bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                    0);
                break;
            }
            case Holds::kFolder:
                ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
                break;
            case Holds::kLinkToDevice:
                MakeDevice(folder.PathOf("zarizeni"));
                // A relative target is resolved from the link's own folder, so it finds the node
                // there whatever the current folder is.
                ASSERT_EQ(::symlink("zarizeni", path.c_str()), 0);
                break;
            case Holds::kLinkToFile:
                // Known contents, so that a write through the link would show afterwards.
                WriteBytes(folder.PathOf("cilovy.txt"), "puvodni");
                ASSERT_EQ(::symlink("cilovy.txt", path.c_str()), 0);
                break;
            case Holds::kLinkToOpenFile:
                // As /dev/stderr leads to standard error: here a file that this test holds open.
                WriteBytes(folder.PathOf("cilovy.txt"), "puvodni");
                // The descriptor must stay open until the program has ended, or the link would
                // lead nowhere. O_CLOEXEC keeps the program from inheriting it, so the way to the
                // file is the /proc path.
                open_file = ::open(folder.PathOf("cilovy.txt").c_str(), O_WRONLY | O_CLOEXEC);
                ASSERT_GE(open_file, 0);
                // The test's own process number is used, not "self", which would mean the program
                // once the program follows the link.
                ASSERT_EQ(::symlink(("/proc/" + std::to_string(::getpid()) + "/fd/" +
                                     std::to_string(open_file))
                                        .c_str(),
                                    path.c_str()),
                          0);
                break;
            case Holds::kLinkToClosedFile:
                // As /dev/stderr is where standard error is closed: the program holds no such
                // descriptor.
                ASSERT_EQ(::symlink("/proc/self/fd/1023", path.c_str()), 0);
                break;
        }
        // Taken after the setup and before the run, as the state that a refusal or a write into a
        // stream must leave. lstat sees the link itself, so a dangling one has a kind too.
        const mode_t kind_before = KindOf(path);
        const std::set<std::string> names_before = folder.Names();

        const test_support::ProgramEnd ran =
            RunCli(folder, row.named_with_o ? std::vector<std::string>{"-o", "cil", "dopis.txt"}
                                            : std::vector<std::string>{"dopis.txt"});
        if (reader.joinable()) {
            // A reader still waiting for a writer is let go: the copy never came.
            const int unblock = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // If the reader has already finished, O_NONBLOCK makes this open fail at once instead
            // of waiting for another reader, and there is nothing to close. If the reader was
            // still waiting, the open lets it through and the close gives it the end of the file.
            if (unblock >= 0) ::close(unblock);
            reader.join();
        }
        // Closing a bound socket does not remove its node, so the kind can still be checked below.
        if (socket_fd >= 0) ::close(socket_fd);
        if (open_file >= 0) ::close(open_file);

        EXPECT_EQ(ran.status, row.status);
        EXPECT_EQ(ran.error, row.error.empty()
                                 ? std::string()
                                 : "holovar-cli: " + name + ": " + std::string(row.error) + ".\n");
        // The name was taken before the run in each row, so even a successful copy adds none; a
        // temporary file left behind would show here.
        EXPECT_EQ(folder.Names(), names_before) << "a file was left or a name taken";
        EXPECT_EQ(ReadBytes(folder.PathOf("dopis.txt")), kCzech);
        if (row.holds == Holds::kLinkToFile) {
            // The link itself is replaced; the file it points to is never written.
            EXPECT_EQ(KindOf(path), static_cast<mode_t>(S_IFREG));
            EXPECT_EQ(ReadBytes(path), kPlain);
            EXPECT_EQ(ReadBytes(folder.PathOf("cilovy.txt")), "puvodni");
            EXPECT_EQ(ran.output, "Changes were saved to file " + name + ".\n");
            // The checks below expect the kind to be unchanged, while here a link has rightly
            // become a regular file.
            continue;
        }
        EXPECT_EQ(KindOf(path), kind_before) << "the name no longer holds what it held";
        // The check above saw just the link; this one looks at the node behind it, which must
        // still be a device.
        if (row.holds == Holds::kLinkToDevice) {
            EXPECT_EQ(KindOf(folder.PathOf("zarizeni")), static_cast<mode_t>(S_IFCHR));
        }
        if (row.holds == Holds::kLinkToOpenFile) {
            EXPECT_EQ(ReadBytes(folder.PathOf("cilovy.txt")), "puvodni");
        }
        // Only with -o was a reader started, so the other pipe row has nothing to compare.
        if (row.holds == Holds::kPipe && row.named_with_o) {
            EXPECT_EQ(read_from_pipe, kPlain) << "the pipe's reader did not get the copy";
        }
        // A copy written into a stream names no file.
        EXPECT_EQ(ran.output, "");
    }
}

struct ShellCase {
    std::string_view what;
    std::string command;  // for the shell, "$0" the program
    int status;
    std::string_view output;
    std::string_view error;
    // nullopt means that prosty.txt must not exist, which differs from "", an existing but empty
    // copy, as the row that reads the device expects.
    std::optional<std::string_view> copy;  // prosty.txt's bytes afterwards
    // Process substitution, <(...), is no part of the POSIX shell, so its row names bash.
    std::string shell = "/bin/sh";
    InputKind input_kind = InputKind::kFile;  // the null device, or none at all
};

// The folder of every shell case: dopis.txt and kniha.txt in Czech, a named pipe, a device
// node, a folder, and a link to standard input.
void PrepareShellFolder(const TempFolder& folder) {
    WriteBytes(folder.PathOf("dopis.txt"), kCzech);
    WriteBytes(folder.PathOf("kniha.txt"), kCzech);
    // /proc/self is resolved by the process that opens the link, so it leads to the program's own
    // standard input, not to the test's.
    ASSERT_EQ(::symlink("/proc/self/fd/0", folder.PathOf("vstup").c_str()), 0);
    // Nobody writes into the pipe unless a row's command starts a writer.
    ASSERT_EQ(::mkfifo(folder.PathOf("roura").c_str(), 0666), 0);
    MakeDevice(folder.PathOf("nula"));
    ASSERT_EQ(::mkdir(folder.PathOf("slozka").c_str(), 0755), 0);
}

constexpr std::string_view kSavedToProsty = "Changes were saved to file prosty.txt.\n";

// In the pipe rows cat runs in the background, because its open of the pipe waits until the
// program opens the other end. The rows whose output is an input use >>, since > would empty the
// file before the program starts and the check for unchanged inputs could not hold. The null
// device reads as empty, hence the copy "".
const ShellCase kShellCases[] = {
    {"a named pipe with -o, read as standard input is",
     "(cat dopis.txt > roura &); exec \"$0\" -o prosty.txt roura", 0, kSavedToProsty, "", kPlain},
    {"a named pipe with -o -", "(cat dopis.txt > roura &); exec \"$0\" -o - roura", 0, kPlain, "",
     std::nullopt},
    {"/dev/stdin with -o", "exec \"$0\" -o prosty.txt /dev/stdin < dopis.txt", 0, kSavedToProsty,
     "", kPlain},
    {"a pipe on /dev/stdin with -o", "cat dopis.txt | \"$0\" -o prosty.txt /dev/stdin", 0,
     kSavedToProsty, "", kPlain},
    {"a device with -o", "exec \"$0\" -o prosty.txt nula", 0, kSavedToProsty, "", ""},
    {"a process substitution with -o", "exec \"$0\" -o prosty.txt <(cat dopis.txt)", 0,
     kSavedToProsty, "", kPlain, "/bin/bash"},
    // No writer holds the pipe open: were it read, the program would wait for ever.
    {"a named pipe without -o, refused at once", "exec \"$0\" roura", 1, "",
     "holovar-cli: roura: not a regular file; name the copy with -o.\n", std::nullopt},
    // As /dev/stdin leads to standard input: were its copy put beside it, it would go into /dev.
    {"a link to standard input without -o", "exec \"$0\" vstup < dopis.txt", 1, "",
     "holovar-cli: vstup: not a regular file; name the copy with -o.\n", std::nullopt},
    {"a device without -o", "exec \"$0\" nula dopis.txt", 1,
     "Changes were saved to file dopis2.txt.\n",
     "holovar-cli: nula: not a regular file; name the copy with -o.\n", std::nullopt},
    {"a filter appending to its own input", "exec \"$0\" - < dopis.txt >> dopis.txt", 1, "",
     "holovar-cli: standard input: Output file is the input file.\n", std::nullopt},
    {"a copy to standard output appended to its input", "exec \"$0\" -o - dopis.txt >> dopis.txt",
     1, "", "holovar-cli: dopis.txt: Output file is the input file.\n", std::nullopt},
    {"a filter whose output is another input", "exec \"$0\" kniha.txt - < dopis.txt >> kniha.txt",
     1, "", "holovar-cli: standard input: Output file is the input file kniha.txt.\n",
     std::nullopt},
    {"standard input closed", "exec \"$0\"", 1, "",
     "holovar-cli: standard input: Bad file descriptor.\n", std::nullopt, "/bin/sh",
     InputKind::kClosed},
    {"standard input closed, with -o", "exec \"$0\" -o prosty.txt", 1, "",
     "holovar-cli: standard input: Bad file descriptor.\n", std::nullopt, "/bin/sh",
     InputKind::kClosed},
    {"a folder as input", "exec \"$0\" slozka", 1, "", "holovar-cli: slozka: Is a directory.\n",
     std::nullopt},
    {"a folder as standard input", "exec \"$0\" < slozka", 1, "",
     "holovar-cli: standard input: Is a directory.\n", std::nullopt},
    {"-o /dev/stdout onto a file", "exec \"$0\" -o /dev/stdout dopis.txt", 0, kPlain, "",
     std::nullopt},
};

TEST(HolovarCli, ReadsStreamsNamedWithOAndRefusesToReadOrWriteWhatItMustNot) {
    for (const ShellCase& row : kShellCases) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        PrepareShellFolder(folder);
        const test_support::ProgramEnd ran =
            RunCli(folder, {}, row.command, row.shell, row.input_kind);
        EXPECT_EQ(ran.status, row.status);
        EXPECT_EQ(ran.output, row.output);
        EXPECT_EQ(ran.error, row.error);
        // Both sides are optional, so a missing file equals nullopt and nothing else.
        EXPECT_EQ(ReadBytes(folder.PathOf("prosty.txt")), row.copy);
        // Checked for each row, since dopis.txt and kniha.txt are also the files that some
        // commands append to.
        EXPECT_EQ(ReadBytes(folder.PathOf("dopis.txt")), kCzech) << "an input changed";
        EXPECT_EQ(ReadBytes(folder.PathOf("kniha.txt")), kCzech) << "an input changed";
        EXPECT_EQ(KindOf(folder.PathOf("roura")), static_cast<mode_t>(S_IFIFO));
        EXPECT_EQ(KindOf(folder.PathOf("nula")), static_cast<mode_t>(S_IFCHR));
    }
}

TEST(HolovarCli, NoCopyReplacesAnotherOfItsInputs) {
    // kapitola1.txt's copy is named kapitola12.txt; f1.txt's f12.txt, ..., f11.txt's f112.txt.
    struct {
        std::string_view what;
        // Empty means that the test makes the names itself, f1.txt to f120.txt.
        std::vector<std::string> inputs;
        // The copy of fN.txt is fN2.txt, whose number is 10 * N + 2. It is one of the inputs while
        // that is at most 120, so for N from 1 to 11 (f12.txt to f112.txt): 11 refusals.
        std::size_t refused;
    } const cases[] = {
        {"kapitola1.txt and kapitola12.txt", {"kapitola1.txt", "kapitola12.txt"}, 1},
        {"f1.txt to f120.txt", {}, 11},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> inputs = row.inputs;
        // A row with its own inputs leaves at the first pass by the break; the other adds one name
        // a pass until there are 120.
        for (int number = 1; inputs.empty() || inputs.size() < 120; ++number) {
            if (!row.inputs.empty()) break;
            inputs.push_back("f" + std::to_string(number) + ".txt");
        }
        TempFolder folder;
        for (const std::string& input : inputs) {
            // Each file begins with its own name, so a copy put over another input would differ
            // from what that input held.
            WriteBytes(folder.PathOf(input), input + ": " + std::string(kCzech));
        }
        const test_support::ProgramEnd ran = RunCli(folder, inputs);
        // One refused input is enough for status 1, though the others are converted.
        EXPECT_EQ(ran.status, 1);
        std::size_t refused = 0;
        // Counts the refusals in the error text; ++at steps past the start of the last match, so
        // that the same one is not found again.
        for (std::size_t at = 0;
             (at = ran.error.find("Output file is the input file ", at)) != std::string::npos;
             ++at) {
            ++refused;
        }
        EXPECT_EQ(refused, row.refused) << ran.error;
        if (row.refused == 1) {
            EXPECT_EQ(ran.error,
                      "holovar-cli: kapitola1.txt: Output file is the input file "
                      "kapitola12.txt.\n");
        }
        for (const std::string& input : inputs) {
            EXPECT_EQ(ReadBytes(folder.PathOf(input)), input + ": " + std::string(kCzech))
                << input << " changed";
        }
        // Each input remains and each one not refused has a copy: 2 * 2 - 1 = 3 names for the
        // first row, 2 * 120 - 11 = 229 for the second.
        EXPECT_EQ(folder.Names().size(), 2 * inputs.size() - row.refused);
    }
}

TEST(HolovarCli, RefusesWhatIsNoFileInTheLocalesLanguage) {
    const struct {
        // A const char* turns into std::string by itself when the environment is filled; a
        // string_view would need an explicit conversion.
        const char* locale;
        std::string_view error;
    } rows[] = {
        {"LANG=cs_CZ.UTF-8", "Je to pojmenovaná roura, kterou kopie nikdy nenahradí"},
        {"LANG=sk_SK.UTF-8", "Je to pomenovaná rúra, ktorú kópia nikdy nenahradí"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        TempFolder folder;
        WriteBytes(folder.PathOf("dopis.txt"), kCzech);
        // The pipe takes the name of the copy of dopis.txt, so the refusal is about dopis2.txt,
        // and the error names that and not the input.
        ASSERT_EQ(::mkfifo(folder.PathOf("dopis2.txt").c_str(), 0666), 0);
        test_support::ProgramRun run{HOLOVAR_CLI_PROGRAM, {"dopis.txt"}, folder.Path()};
        run.output_kind = OutputKind::kPipe;
        run.error_kind = OutputKind::kPipe;
        // Only the variable is given: this test makes no locale and sets no LOCPATH, and still
        // expects the translated text.
        run.environment = {row.locale};
        const test_support::ProgramEnd end = test_support::RunToEnd(run);
        EXPECT_EQ(end.status, 1);
        EXPECT_EQ(end.error, "holovar-cli: dopis2.txt: " + std::string(row.error) + ".\n");
        EXPECT_EQ(KindOf(folder.PathOf("dopis2.txt")), S_IFIFO);
    }
}

}  // namespace
}  // namespace holovar
