// Where the printer bytes of a job go: straight to a port (a device such as /dev/usb/lp0), to
// a file the user chose to print into, or to the print spooler as a raw job. The spooler is reached
// through its `lp` command, found on PATH and started with an argument vector, never through
// a shell: the printer name comes from settings and must not be read as shell text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nuvra::print {

// A job that did not reach the port or the spooler; the message says where and why.
class PrintOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `bytes` to the printer device at `path`. Nothing is created: a port that does not
// exist, is not a device (a regular file or a folder) or cannot be written is an error, so
// that a missing printer never turns into a file nobody prints.
void writeToPort(const std::string& path, std::string_view bytes);

// Writes `bytes` into the file at `path`, created or emptied first: printing to a file is
// the user's own choice, never what a missing port falls back to.
void writeToFile(const std::string& path, std::string_view bytes);

// The arguments of the spooler command for a raw job: lp [-d PRINTER] -o raw. An empty
// printer name sends to the spooler's default printer. Names the spooler cannot have (with
// blanks, "/", "#" or control characters) are refused with PrintOutputError.
std::vector<std::string> spoolerArguments(const std::string& printerName);

// Runs the spooler command with `bytes` on its standard input and waits for it. Fails when
// `lp` is not on PATH, cannot be started, or ends with an error (its message is included).
void sendToSpooler(const std::string& printerName, std::string_view bytes);

}  // namespace nuvra::print
