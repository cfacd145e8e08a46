// The SQL shell of nuvra-db: runs statements of the module's dialect on
// one connection and prints what they return.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/connection.h"

namespace nuvra::app {

struct ShellOptions {
    bool csv = false;
    bool translate = false;
};

class Shell {
public:
    Shell(engine::Connection& connection, ShellOptions options, std::ostream& out,
          std::ostream& err);

    // Runs one statement; false (and the error on err) when it failed.
    // Outside --translate, the first statement that is not a query opens a
    // transaction, as a session on the server does: it lasts until COMMIT or
    // ROLLBACK (or finish()), and a failed statement is undone by itself
    // while the transaction stays open.
    bool run(const std::string& statement);

    // Ends the script: commits the open transaction when it ran to its end,
    // rolls it back when it stopped on a failure. False when the commit
    // failed (the error on err).
    bool finish(bool completed);

    // Splits a script into statements: a line holding only "/" ends any
    // statement; a line ending in ";" ends one that is not a block.
    static std::vector<std::string> split(std::istream& in);

private:
    void printRows(engine::Statement& st);

    engine::Connection& m_connection;
    ShellOptions m_options;
    std::ostream& m_out;
    std::ostream& m_err;
};

}  // namespace nuvra::app
