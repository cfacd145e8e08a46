// NUVRA's functions and procedures outside packages: the session set-up that
// the client runs after connecting, and the company rights of the connected
// user.
#include "routine_support.h"

namespace nuvra::server {

// The engine's language, number and date formats are fixed (dates are day
// serials, numbers are stored as numbers and texts are formatted by the
// client), so there is nothing to set; the procedure exists because clients
// call it after connecting.
engine::Value setNlsParameters(engine::Session&, const Args&) {
    return {};
}

// 1 when the connected user is active and may work for the company (a row of
// NUVRA.USUARIO_EMPRESA), else 0; a null company is never allowed.
engine::Value permissaoEmpresa(engine::Session& session, const Args& args) {
    const std::optional<std::int64_t> company = integerArg(args, 0);
    if (!company) {
        return 0;
    }
    const Rows rows = session.runNative(
        "SELECT 1 FROM \"NUVRA.USUARIO_EMPRESA\" UE"
        " JOIN \"NUVRA.USUARIO\" U ON U.USUARIO = UE.USUARIO"
        " WHERE UE.USUARIO = ?1 AND UE.CODIGO_EMPRESA = ?2 AND U.ATIVO <> 0",
        {session.userName(), *company});
    return rows.empty() ? 0 : 1;
}

}  // namespace nuvra::server
