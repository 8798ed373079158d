// The processes are kept in a job object, whose completion port says when the last one ends.
#include "tests/packaging/started_job.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/win32_text.h"

namespace holovar {

// Ties the completion port to the job before any process exists, so the message that the job has
// emptied cannot be missed. The command line is taken by value because CreateProcessW may write
// into the buffer it is given.
StartedJob::StartedJob(std::wstring command_line)
    : job_(::CreateJobObjectW(nullptr, nullptr)),
      port_(::CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1)) {
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{job_.get(), port_.get()};
    if (!job_ || !port_ ||
        !::SetInformationJobObject(job_.get(), JobObjectAssociateCompletionPortInformation,
                                   &association, sizeof association)) {
        throw std::runtime_error("cannot watch the started processes");
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Suspended until it is in the job, so that nothing it starts escapes.
    if (!::CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                          nullptr, nullptr, &startup, &started)) {
        throw std::runtime_error("cannot start " + platform::Narrow(command_line));
    }
    process_.reset(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);
    // On failure the process is still suspended and outside the job, and a throwing constructor
    // runs no destructor, so it is ended here.
    if (!::AssignProcessToJobObject(job_.get(), process_.get())) {
        ::TerminateProcess(process_.get(), 1);
        throw std::runtime_error("cannot watch " + platform::Narrow(command_line));
    }
    ::ResumeThread(thread.get());
}

// Ends whatever still runs in the job, unless HasEnded has already seen it empty.
StartedJob::~StartedJob() {
    if (!ended_) ::TerminateJobObject(job_.get(), 1);
}

// Takes messages off the port until one says that no process is left; those about single processes
// are dropped. `wait` applies to each message anew. The final message is taken only once, so
// `ended_` keeps the result and later calls return at once.
bool StartedJob::HasEnded(std::chrono::milliseconds wait) {
    DWORD message = 0;
    ULONG_PTR key = 0;
    LPOVERLAPPED overlapped = nullptr;
    while (!ended_ && ::GetQueuedCompletionStatus(port_.get(), &message, &key, &overlapped,
                                                  static_cast<DWORD>(wait.count()))) {
        ended_ = message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO;
    }
    return ended_;
}

// The status of the process started first, not of its children; 1 when it cannot be read.
DWORD StartedJob::ExitStatus() const {
    DWORD status = 1;
    ::GetExitCodeProcess(process_.get(), &status);
    return status;
}

bool StartedJob::Owns(HWND window) const {
    DWORD process_id = 0;
    ::GetWindowThreadProcessId(window, &process_id);
    // Room for the few processes of an installer.
    struct {
        JOBOBJECT_BASIC_PROCESS_ID_LIST list;
        // With the one id that the list itself holds, this makes room for 16. With more processes
        // the query fails and the window counts as not owned.
        ULONG_PTR more[15];
    } processes{};
    processes.list.NumberOfAssignedProcesses = 16;
    if (!::QueryInformationJobObject(job_.get(), JobObjectBasicProcessIdList, &processes,
                                     sizeof processes, nullptr)) {
        return false;
    }
    const ULONG_PTR* const ids = processes.list.ProcessIdList;
    return std::find(ids, ids + processes.list.NumberOfProcessIdsInList, process_id) !=
           ids + processes.list.NumberOfProcessIdsInList;
}

namespace {

struct JobDialogs {
    const StartedJob& job;
    std::vector<HWND> dialogs = {};
};

BOOL CALLBACK AddJobDialog(HWND window, LPARAM job_dialogs) {
    auto& found = *reinterpret_cast<JobDialogs*>(job_dialogs);
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    // The job is queried last, only for windows that are visible dialogs.
    if (::IsWindowVisible(window) && ::lstrcmpW(name, L"#32770") == 0 && found.job.Owns(window)) {
        found.dialogs.push_back(window);
    }
    return TRUE;
}

}  // namespace

std::vector<HWND> StartedJob::Dialogs() const {
    JobDialogs found{*this};
    ::EnumWindows(&AddJobDialog, reinterpret_cast<LPARAM>(&found));
    return found.dialogs;
}

DWORD RunToTheEnd(std::wstring command_line) {
    StartedJob job(std::move(command_line));
    // INFINITE, 4294967295, fits in milliseconds and comes back unchanged from HasEnded's cast to
    // DWORD, so this waits without limit, for child processes too.
    job.HasEnded(std::chrono::milliseconds(INFINITE));
    return job.ExitStatus();
}

}  // namespace holovar
