// nuvra-host publish: publishes one material or family now, without any
// window, on the host's own connection.
#pragma once

#include <string>
#include <vector>

namespace nuvra::hostapp {

// `args` start with "publish"; host options (--db, --user, --password) may
// stand among the publication's own. Returns the process exit status.
int runPublish(const std::vector<std::string>& args);

}  // namespace nuvra::hostapp
