// NUVRA.PKG_NUVRA: the session's current company and program, and the rights
// the connected user lacks in that program.
//
// The current company is package state of the connection: SET_EMPRESA keeps
// it, GET_EMPRESA gives it back, null until the session sets one (users carry
// no default company; the host makes its company current right after it
// connects). Any code is accepted: an unknown company simply matches no rows.
//
// The program is package state too. Statements carry the program's number
// only in a comment, which no server function can see, so the client names
// its program with SET_PROGRAMA before it reads its rights. GET_NO_INSERT /
// GET_NO_UPDATE / GET_NO_DELETE answer 1 when NUVRA.PERMISSAO_PROGRAMA
// restricts the user in that program or the user is inactive, and null
// otherwise (callers read null as 0): no program set, a user the rights
// tables do not know, or no restriction row.
#include "routine_support.h"

namespace nuvra::server {

namespace {

constexpr const char* kProgramKey = "NUVRA.PKG_NUVRA.PROGRAMA";

// Position of each flag among the columns the rights query reads.
enum class Right { Insert = 1, Update = 2, Delete = 3 };

engine::Value restriction(engine::Session& session, Right right) {
    const Rows rows = session.runNative(
        "SELECT U.ATIVO, P.NO_INSERT, P.NO_UPDATE, P.NO_DELETE"
        "  FROM \"NUVRA.USUARIO\" U"
        "  LEFT JOIN \"NUVRA.PERMISSAO_PROGRAMA\" P"
        "    ON P.USUARIO = U.USUARIO AND P.CODIGO_PROGRAMA = ?2"
        " WHERE U.USUARIO = ?1",
        {session.userName(), session.packageValue(kProgramKey)});
    if (rows.empty()) {
        return {};
    }
    const engine::Value& active = rows[0][0];
    const engine::Value& flag = rows[0][static_cast<std::size_t>(right)];
    if (active.asInteger() == 0 || (!flag.isNull() && flag.asInteger() != 0)) {
        return 1;
    }
    return {};
}

}  // namespace

engine::Value setEmpresa(engine::Session& session, const Args& args) {
    const std::optional<std::int64_t> company = integerArg(args, 0);
    session.setPackageValue(kCurrentCompanyKey,
                            company ? engine::Value(*company) : engine::Value());
    session.setPackageValue(kCompanyChosenKey, 1);
    return {};
}

engine::Value getEmpresa(engine::Session& session, const Args&) {
    return currentCompany(session);
}

engine::Value setPrograma(engine::Session& session, const Args& args) {
    const std::optional<std::int64_t> program = integerArg(args, 0);
    session.setPackageValue(kProgramKey, program ? engine::Value(*program) : engine::Value());
    return {};
}

engine::Value getNoInsert(engine::Session& session, const Args&) {
    return restriction(session, Right::Insert);
}

engine::Value getNoUpdate(engine::Session& session, const Args&) {
    return restriction(session, Right::Update);
}

engine::Value getNoDelete(engine::Session& session, const Args&) {
    return restriction(session, Right::Delete);
}

}  // namespace nuvra::server
