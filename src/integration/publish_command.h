// The host's "publish" subcommand: publishes one material or family now, so
// that an operator can resend a record after the integration API was down.
//
//   publish --material CODE | --family CODE [--operation I|U]
//   publish --pending [--since DD/MM/YYYY]
//
// The shared connection "Data_Base" must be registered and connected, and a
// connector installed for the integration connection (the host does both).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/installation_settings.h"

namespace nuvra::integration {

// `args` are the words after the program's name, with or without the
// subcommand word "publish" in front. Prints "OK" on `out` and returns 0 when
// the peer accepted the record (or publication is off, which `err` says);
// prints the error text on `err` and returns 1 when it did not; returns 2 for
// a command line it cannot run. The operation defaults to "U". With --pending
// every exchange still pending is resent (see pending_resend.h), a line per
// record and a summary on `out`; 1 when any was refused or missing.
int runPublishCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same with the installation settings given rather than loaded.
int runPublishCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const host::InstallationSettings& settings);

}  // namespace nuvra::integration
