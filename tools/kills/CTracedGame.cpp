/*
 * Forks the program and drives it with ptrace from one system call stop to the next. The child
 * stops itself before it executes the program, so that run can set its options first; run then
 * sorts each wait status into an end, a call stop, a new-thread or exec event, or a signal. At a
 * call's entry describeStep reads the registers, and StepReader turns descriptors and paths into
 * profile file names. The resulting step goes to the handler while the call is still pending,
 * which is why a refusal can keep it from happening.
 */
#include "CTracedGame.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* kProfileNames[] = {"user.dat", "userhascharactor.dat", "userhasitem.dat", "profile.gen"};

std::string readLink(const std::string& path) {
    char buffer[4096];
    // readlink adds no terminating NUL, so the length comes from its result.
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// A NUL-terminated string in the stopped tracee's memory.
std::string readString(pid_t tid, unsigned long long address) {
    const std::string mem = "/proc/" + std::to_string(tid) + "/mem";
    const int fd = ::open(mem.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string text;
    char chunk[256];
    // A read that runs into unmapped memory returns the bytes before it, so a string near the end
    // of a mapping is still found. The limit stops a string without an end.
    while (text.size() < 4096) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(address + text.size()));
        if (n <= 0) {
            break;
        }
        const void* end = std::memchr(chunk, '\0', static_cast<std::size_t>(n));
        if (end != nullptr) {
            text.append(chunk, static_cast<std::size_t>(static_cast<const char*>(end) - chunk));
            break;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Resolves call arguments through the stopped thread's own /proc entries, because its descriptors
// and working directory are not the tracer's.
class StepReader {
public:
    StepReader(pid_t tid, const std::string& dataDirectory) : tid_(tid), dataDirectory_(dataDirectory) {}

    // The profile file (or "." for the data directory itself) an absolute path names, or "".
    std::string watched(const std::string& path) const {
        if (path == dataDirectory_) {
            return ".";
        }
        // Compares text only, so the data directory must be spelled as /proc links show it, with
        // no trailing slash. For "/run/data", the path "/run/data/user.dat" has its last slash at
        // 9, the directory's length, and passes; "/run/data/old/user.dat" does not.
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos || path.compare(0, slash, dataDirectory_) != 0 ||
            slash != dataDirectory_.size()) {
            return {};
        }
        const std::string base = path.substr(slash + 1);
        return CTracedGame::isProfileFile(base) ? base : std::string();
    }

    // Pipes and sockets have links without a slash, such as "pipe:[123]", and so come out as "".
    std::string fileOf(long long fd) const {
        return watched(readLink("/proc/" + std::to_string(tid_) + "/fd/" + std::to_string(fd)));
    }

    // A path argument, made absolute against the directory fd (or the working directory).
    std::string pathAt(long long directoryFd, unsigned long long address) const {
        std::string path = readString(tid_, address);
        if (!path.empty() && path[0] != '/') {
            const std::string base = directoryFd == AT_FDCWD
                                         ? readLink("/proc/" + std::to_string(tid_) + "/cwd")
                                         : readLink("/proc/" + std::to_string(tid_) + "/fd/" + std::to_string(directoryFd));
            path = base + "/" + path;
        }
        return watched(path);
    }

private:
    pid_t tid_;
    // Held by reference: the string must outlive the reader.
    const std::string& dataDirectory_;
};

#if defined(__x86_64__)
// The step a system call about to be made would take, or "" when it changes no profile file.
std::string describeStep(pid_t tid, const std::string& dataDirectory) {
    user_regs_struct regs{};
    if (::ptrace(PTRACE_GETREGS, tid, nullptr, &regs) != 0) {
        return {};
    }
    const StepReader reader(tid, dataDirectory);
    const long long a0 = static_cast<long long>(regs.rdi);
    const auto named = [](const char* verb, const std::string& file) {
        return file.empty() ? std::string() : std::string(verb) + " " + file;
    };
    // An open for reading only is no step. One that may write counts as "create" even when the
    // file exists already.
    const auto opened = [&](const std::string& file, unsigned long long flags) {
        const bool changes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
        return changes ? named("create", file) : std::string();
    };
    // One watched side is enough for a step; the other shows as "?", as in "rename ? user.dat".
    const auto renamed = [](const std::string& from, const std::string& to) {
        return from.empty() && to.empty() ? std::string()
                                          : "rename " + (from.empty() ? "?" : from) + " " + (to.empty() ? "?" : to);
    };
    // At a call's entry the number is in orig_rax, since rax is already overwritten; the arguments
    // follow in rdi, rsi, rdx and r10.
    switch (regs.orig_rax) {
    case SYS_open:
        return opened(reader.pathAt(AT_FDCWD, regs.rdi), regs.rsi);
    case SYS_creat:
        // creat takes no flags, so O_CREAT is passed to make it count as a change.
        return opened(reader.pathAt(AT_FDCWD, regs.rdi), O_CREAT);
    case SYS_openat:
        return opened(reader.pathAt(a0, regs.rsi), regs.rdx);
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_pwritev:
        return named("write", reader.fileOf(a0));
    case SYS_sendfile:
        return named("write", reader.fileOf(a0));
    case SYS_copy_file_range:
        // The descriptor written to is the third argument here, but the first for sendfile.
        return named("write", reader.fileOf(static_cast<long long>(regs.rdx)));
    case SYS_ftruncate:
        return named("truncate", reader.fileOf(a0));
    case SYS_truncate:
        return named("truncate", reader.pathAt(AT_FDCWD, regs.rdi));
    case SYS_fsync:
    case SYS_fdatasync:
        return named("sync", reader.fileOf(a0));
    case SYS_rename:
        return renamed(reader.pathAt(AT_FDCWD, regs.rdi), reader.pathAt(AT_FDCWD, regs.rsi));
    case SYS_renameat:
    case SYS_renameat2:
        return renamed(reader.pathAt(a0, regs.rsi), reader.pathAt(static_cast<long long>(regs.rdx), regs.r10));
    case SYS_unlink:
        return named("remove", reader.pathAt(AT_FDCWD, regs.rdi));
    case SYS_unlinkat:
        return named("remove", reader.pathAt(a0, regs.rsi));
    default:
        return {};
    }
}
constexpr bool kTraceable = true;
#else
std::string describeStep(pid_t, const std::string&) { return {}; }
constexpr bool kTraceable = false;
#endif

[[noreturn]] void startChild(const CTracedGame::Launch& launch) {
    // Opened before the chdir, so a relative log path is taken from the harness's directory. The
    // dup2 copies do not inherit O_CLOEXEC and stay open in the program.
    const int log = ::open(launch.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log >= 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
    }
    if (!launch.workDirectory.empty() && ::chdir(launch.workDirectory.c_str()) != 0) {
        // _exit skips the exit handlers and buffered output copied from the parent. Ending before
        // the SIGSTOP makes run report that the program did not stop.
        _exit(126);
    }
    // The launch's variables replace inherited ones of the same name (the first of two would win).
    std::vector<std::string> env = launch.environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string inherited = *e;
        const std::string name = inherited.substr(0, inherited.find('='));
        // Comparing with the "=" included keeps PATH from matching PATHS=x.
        const bool replaced = std::any_of(env.begin(), env.end(), [&](const std::string& given) {
            return given.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!replaced) {
            env.push_back(inherited);
        }
    }
    // These pointers lead into the strings of env, so env must not grow from here on.
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args{launch.program};
    args.insert(args.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
        _exit(125);
    }
    ::raise(SIGSTOP);  // the tracer sets its options before the program starts
    ::execve(launch.program.c_str(), argv.data(), envp.data());
    // Reached only when execve fails; tracing has begun by then, so run reports an ordinary exit
    // with status 127.
    _exit(127);
}

}  // namespace

bool CTracedGame::isProfileFile(const std::string& basename) {
    for (const char* name : kProfileNames) {
        const std::size_t length = std::strlen(name);
        // "user.dat.new" passes and "user.database" does not. A basename shorter than the name
        // already fails the compare, so the index stays in range.
        if (basename.compare(0, length, name) == 0 && (basename.size() == length || basename[length] == '.')) {
            return true;
        }
    }
    return false;
}

CTracedGame::Outcome CTracedGame::run(const Launch& launch, const StepHandler& beforeStep) {
    Outcome outcome;
    // Returns before the fork, with the end still Failed.
    if (!kTraceable) {
        outcome.message = "tracing the game's system calls is only built for x86-64 Linux";
        return outcome;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        outcome.message = std::string("fork: ") + std::strerror(errno);
        return outcome;
    }
    if (child == 0) {
        startChild(launch);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        outcome.message = "the program did not stop for the tracer";
        return outcome;
    }
    // TRACESYSGOOD marks call stops with 0x80, which sets them apart from a real SIGTRAP. The
    // clone and fork options attach new threads and processes by themselves, and EXITKILL takes
    // the program down if the harness dies.
    const long options = PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK |
                         PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL;
    if (::ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(options)) != 0) {
        outcome.message = std::string("ptrace: ") + std::strerror(errno);
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return outcome;
    }
    std::map<pid_t, bool> inSyscall;  // per traced thread: stopped at a call's exit next
    bool killed = false;
    ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    for (;;) {
        // Waits for any child, so the caller must have no other children running: their statuses
        // would be taken here. __WALL includes threads made by clone.
        const pid_t tid = ::waitpid(-1, &status, __WALL);
        if (tid < 0) {
            if (errno == EINTR) {
                continue;
            }
            outcome.message = std::string("waitpid: ") + std::strerror(errno);
            break;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            inSyscall.erase(tid);
            // The run ends with the first process; other threads and processes only drop their
            // entry.
            if (tid != child) {
                continue;
            }
            if (killed) {
                outcome.end = End::Killed;
            } else if (WIFEXITED(status)) {
                outcome.end = End::Exited;
                outcome.exitStatus = WEXITSTATUS(status);
            } else {
                outcome.end = End::Signalled;
                outcome.exitStatus = WTERMSIG(status);
            }
            break;
        }
        // After the kill nothing is resumed; the loop goes on only to collect the child's end.
        if (!WIFSTOPPED(status) || killed) {
            continue;
        }
        const int signal = WSTOPSIG(status);
        int deliver = 0;
        if (signal == (SIGTRAP | 0x80)) {
            // Entry and exit stops look alike, so this flag tells them apart. A thread not seen
            // before starts at false, meaning entry; the flip below makes its next call stop the
            // exit, which is not described.
            bool& exiting = inSyscall[tid];
            if (!exiting) {
                const std::string step = describeStep(tid, launch.dataDirectory);
                if (!step.empty()) {
                    outcome.steps.push_back(step);
                    // The step is recorded before the handler is asked, so a refused one is last
                    // in the list.
                    if (!beforeStep(outcome.steps.size() - 1, step)) {
                        killed = true;
                        ::kill(child, SIGKILL);
                        // Skips the resume below, which would let the refused call go ahead.
                        continue;
                    }
                }
            }
            exiting = !exiting;
        } else if (signal == SIGTRAP && (status >> 16) != 0) {
            // clone, fork or exec event: the new thread is traced from its first stop on
        } else if (signal == SIGSTOP && inSyscall.find(tid) == inSyscall.end()) {
            // This SIGSTOP comes from the automatic attach and is not passed on, as it would stop
            // the new thread.
            inSyscall[tid] = false;  // a new thread's first stop
        } else {
            // Handed over with the resume; with 0 the program would never receive its own signal.
            deliver = signal;
        }
        ::ptrace(PTRACE_SYSCALL, tid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
    }
    return outcome;
}
