// Port output with plain POSIX file calls, and the spooler command run with fork/execvp. The
// command's stdin is a socket pair, written with MSG_NOSIGNAL, so that a command that exits
// early makes the write fail with EPIPE instead of killing the host with SIGPIPE. Its output
// (stdout and stderr, one pipe) is read at the same time, so that neither side can block on
// a full pipe, and is shown only when the command fails.
#include "print/print_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nuvra::print {

namespace {

constexpr const char* kSpoolerCommand = "lp";

std::string errnoText(int error) {
    return std::strerror(error);
}

// Closes a descriptor once, on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.release()) {}
    ~FileDescriptor() { reset(); }

    int get() const { return m_fd; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
    }

private:
    int m_fd;
};

void writeAll(int fd, const std::string& path, std::string_view bytes, const char* what) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw PrintOutputError(std::string("cannot write to ") + what + " " + path + ": " +
                                   errnoText(errno));
        }
        written += static_cast<std::size_t>(n);
    }
}

}  // namespace

void writeToPort(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        throw PrintOutputError("no printer port is configured");
    }
    // No O_CREAT: a port that is not there must fail here, not become a file.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT) {
            throw PrintOutputError("printer port " + path +
                                   " does not exist: check that the printer is connected and "
                                   "switched on, or choose another port");
        }
        throw PrintOutputError("cannot open printer port " + path + ": " + errnoText(error));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        throw PrintOutputError("cannot open printer port " + path + ": " + errnoText(errno));
    }
    if (!S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode)) {
        throw PrintOutputError("printer port " + path +
                               " is not a printer device; to keep the job in a file, choose "
                               "printing to a file");
    }
    writeAll(fd.get(), path, bytes, "printer port");
    // A device may report a failed transfer only when closed, so its answer counts.
    if (::close(fd.release()) != 0) {
        throw PrintOutputError("cannot finish printer port " + path + ": " + errnoText(errno));
    }
}

void writeToFile(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        throw PrintOutputError("no print file is chosen");
    }
    FileDescriptor fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644));
    if (fd.get() < 0) {
        throw PrintOutputError("cannot open print file " + path + ": " + errnoText(errno));
    }
    writeAll(fd.get(), path, bytes, "print file");
    if (::close(fd.release()) != 0) {
        throw PrintOutputError("cannot finish print file " + path + ": " + errnoText(errno));
    }
}

std::vector<std::string> spoolerArguments(const std::string& printerName) {
    for (const char c : printerName) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '/' || c == '#') {
            throw PrintOutputError("invalid printer name \"" + printerName + "\"");
        }
    }
    std::vector<std::string> args{kSpoolerCommand};
    if (!printerName.empty()) {
        args.push_back("-d");
        args.push_back(printerName);
    }
    args.push_back("-o");
    args.push_back("raw");
    return args;
}

namespace {

// The spooler command once started: the parent's ends of its stdin and of its output, or
// the errno of an exec that failed.
struct Spooler {
    pid_t pid = -1;
    FileDescriptor input;
    FileDescriptor output;
    bool execFailed = false;
    int execError = 0;
};

// What passed between the host and the command: its output, and the errno of a write it did
// not take.
struct SpoolerTraffic {
    std::string output;
    int writeError = 0;
};

// Forks and runs the command, and waits only until the exec has succeeded or failed.
Spooler spawnSpooler(const std::string& printerName) {
    std::vector<std::string> args = spoolerArguments(printerName);
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    int stdinPair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stdinPair) != 0) {
        throw PrintOutputError("cannot start the print spooler: " + errnoText(errno));
    }
    FileDescriptor stdinParent(stdinPair[0]);
    FileDescriptor stdinChild(stdinPair[1]);
    int errPipe[2];
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        throw PrintOutputError("cannot start the print spooler: " + errnoText(errno));
    }
    FileDescriptor errParent(errPipe[0]);
    FileDescriptor errChild(errPipe[1]);
    // Tells the parent that exec failed, and with which errno; closed by a successful exec.
    int execPipe[2];
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        throw PrintOutputError("cannot start the print spooler: " + errnoText(errno));
    }
    FileDescriptor execParent(execPipe[0]);
    FileDescriptor execChild(execPipe[1]);

    const pid_t pid = ::fork();
    if (pid < 0) {
        throw PrintOutputError("cannot start the print spooler: " + errnoText(errno));
    }
    if (pid == 0) {
        // Child: only async-signal-safe calls from here on.
        if (::dup2(stdinChild.get(), STDIN_FILENO) < 0 ||
            ::dup2(errChild.get(), STDOUT_FILENO) < 0 ||
            ::dup2(errChild.get(), STDERR_FILENO) < 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t ignored = ::write(execChild.get(), &error, sizeof error);
            ::_exit(127);
        }
        ::execvp(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t ignored = ::write(execChild.get(), &error, sizeof error);
        ::_exit(127);
    }
    stdinChild.reset();
    errChild.reset();
    execChild.reset();

    Spooler spooler{.pid = pid, .input = std::move(stdinParent), .output = std::move(errParent)};
    ssize_t got;
    do {
        got = ::read(execParent.get(), &spooler.execError, sizeof spooler.execError);
    } while (got < 0 && errno == EINTR);
    spooler.execFailed = got == static_cast<ssize_t>(sizeof spooler.execError);
    return spooler;
}

// Writes the job to the command's stdin while reading its output, so that neither side can
// block on a full pipe; closes the stdin once the job is written or refused.
SpoolerTraffic pumpSpooler(Spooler& spooler, std::string_view bytes) {
    SpoolerTraffic traffic;
    std::size_t written = 0;
    bool stdinOpen = true;
    bool stderrOpen = true;
    if (bytes.empty()) {
        ::shutdown(spooler.input.get(), SHUT_WR);
        stdinOpen = false;
    }
    while (stdinOpen || stderrOpen) {
        pollfd fds[2] = {{spooler.input.get(), static_cast<short>(stdinOpen ? POLLOUT : 0), 0},
                         {spooler.output.get(), static_cast<short>(stderrOpen ? POLLIN : 0), 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            traffic.writeError = errno;
            break;
        }
        if (stdinOpen && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::send(spooler.input.get(), bytes.data() + written,
                                     bytes.size() - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n >= 0) {
                written += static_cast<std::size_t>(n);
            } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
                traffic.writeError = errno;
            }
            if (written == bytes.size() || traffic.writeError != 0) {
                ::shutdown(spooler.input.get(), SHUT_WR);
                stdinOpen = false;
            }
        }
        if (stderrOpen && (fds[1].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
            char buffer[512];
            const ssize_t n = ::read(spooler.output.get(), buffer, sizeof buffer);
            if (n > 0) {
                traffic.output.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                stderrOpen = false;
            }
        }
    }
    return traffic;
}

// Waits for the command to end and turns how it ended into an error, if it failed.
void spoolerResult(const Spooler& spooler, SpoolerTraffic traffic) {
    int status = 0;
    while (::waitpid(spooler.pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw PrintOutputError("lost the print spooler command: " + errnoText(errno));
        }
    }
    if (spooler.execFailed) {
        if (spooler.execError == ENOENT) {
            throw PrintOutputError(
                "the print spooler command \"lp\" was not found on PATH; install the CUPS "
                "client or turn the spooler off to print straight to the port");
        }
        throw PrintOutputError("cannot run the print spooler command \"lp\": " +
                               errnoText(spooler.execError));
    }
    std::string& errorOutput = traffic.output;
    while (!errorOutput.empty() && (errorOutput.back() == '\n' || errorOutput.back() == '\r')) {
        errorOutput.pop_back();
    }
    if (WIFSIGNALED(status)) {
        throw PrintOutputError("the print spooler command \"lp\" was killed by signal " +
                               std::to_string(WTERMSIG(status)));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        std::string message = "the print spooler refused the job (lp exit status " +
                              std::to_string(WEXITSTATUS(status)) + ")";
        if (!errorOutput.empty()) {
            message += ": " + errorOutput;
        }
        throw PrintOutputError(message);
    }
    if (traffic.writeError != 0) {
        throw PrintOutputError("the print spooler did not take the whole job: " +
                               errnoText(traffic.writeError));
    }
}

}  // namespace

void sendToSpooler(const std::string& printerName, std::string_view bytes) {
    Spooler spooler = spawnSpooler(printerName);
    SpoolerTraffic traffic;
    if (!spooler.execFailed) {
        traffic = pumpSpooler(spooler, bytes);
    }
    spooler.input.reset();
    spoolerResult(spooler, std::move(traffic));
}

}  // namespace nuvra::print
