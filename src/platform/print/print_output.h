// Where the printer bytes of a job go: straight to a port (a device such as /dev/usb/lp0, or
// a file that stands for one) or to the print spooler as a raw job. The spooler is reached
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

// Writes `bytes` to the device or file at `path`. A regular file is created or emptied first;
// a device is written as it is.
void writeToPort(const std::string& path, std::string_view bytes);

// The arguments of the spooler command for a raw job: lp [-d PRINTER] -o raw. An empty
// printer name sends to the spooler's default printer. Names the spooler cannot have (with
// blanks, "/", "#" or control characters) are refused with PrintOutputError.
std::vector<std::string> spoolerArguments(const std::string& printerName);

// Runs the spooler command with `bytes` on its standard input and waits for it. Fails when
// `lp` is not on PATH, cannot be started, or ends with an error (its message is included).
void sendToSpooler(const std::string& printerName, std::string_view bytes);

}  // namespace nuvra::print
