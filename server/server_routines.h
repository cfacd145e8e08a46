// The server side's routines: the functions, procedures and package members
// the module calls by their dotted names (current company, rights, error
// texts, stock figures, invoice taxes, the sales product's set-up), written
// in C++ over the server schema's tables. A program that opens connections to
// an installation hands them these routines through ConnectOptions::routines.
#pragma once

#include "engine/routines.h"

namespace nuvra::server {

// Adds every routine of the server side to the table.
void addServerRoutines(engine::Routines& routines);

}  // namespace nuvra::server
