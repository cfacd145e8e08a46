// The host's options from its command line, its settings file and the demo
// installation's credentials file.
#pragma once

#include <string>
#include <vector>

#include "host_session.h"

namespace nuvra::hostapp {

// Throws std::invalid_argument for an unknown option or a bad value.
HostOptions resolveHostOptions(const std::vector<std::string>& args);

// Reads "KEY=VALUE" lines (the demo credentials file, the settings file).
std::vector<std::pair<std::string, std::string>> readKeyValues(const std::string& path);

// The value of `key` in the host's settings file, or empty.
std::string hostSetting(const std::string& key);
// Sets `key` in the host's settings file, keeping its other lines; creates the file (and its
// folder) when needed. Throws std::runtime_error when the file cannot be written.
void setHostSetting(const std::string& key, const std::string& value);

}  // namespace nuvra::hostapp
