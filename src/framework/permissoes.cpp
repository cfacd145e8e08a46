// The rights statement, in a query of its own on the shared connection.
#include "permissoes.h"

#include "data/query.h"

namespace nuvra::framework {

Permissoes LePermissoes(int programa) {
    if (programa != 0) {
        data::Query programaAtual;
        programaAtual.SetSQLText("BEGIN NUVRA.PKG_NUVRA.SET_PROGRAMA(:programa); END;");
        programaAtual.ParamByName("programa").SetAsInteger(programa);
        programaAtual.ExecSQL();
    }
    data::Query q;
    q.SetSQLText(
        "SELECT NVL(nuvra.pkg_nuvra.get_NO_INSERT,0) NO_INSERT, "
        "NVL(nuvra.pkg_nuvra.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(nuvra.pkg_nuvra.get_NO_DELETE,0) NO_DELETE from DUAL");
    q.Open();
    Permissoes p;
    p.NO_Insert = q.FieldByName("NO_INSERT").AsInteger() == 1;
    p.NO_Update = q.FieldByName("NO_UPDATE").AsInteger() == 1;
    p.NO_Delete = q.FieldByName("NO_DELETE").AsInteger() == 1;
    return p;
}

}  // namespace nuvra::framework
