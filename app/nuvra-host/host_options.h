// The host's options from its command line, its settings file and the demo
// installation's credentials file.
#pragma once

#include "host_session.h"

#include <string>
#include <vector>

namespace nuvra::hostapp {

// Throws std::invalid_argument for an unknown option or a bad value.
HostOptions resolveHostOptions(const std::vector<std::string>& args);

// Reads "KEY=VALUE" lines (the demo credentials file, the settings file).
std::vector<std::pair<std::string, std::string>> readKeyValues(const std::string& path);

}  // namespace nuvra::hostapp
