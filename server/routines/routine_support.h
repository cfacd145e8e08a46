// What the routines of the server side share: the argument list, reading
// numbers and dates out of it the way the server converts them, raising the
// server's errors, and the declarations of every routine body, which
// server_routines.cpp lists in its one registration table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines.h"
#include "engine/value.h"

namespace nuvra::server {

using Args = std::vector<engine::Value>;
using Rows = std::vector<std::vector<engine::Value>>;

// Throws the error server code raises: "ORA-<code>: <message>".
[[noreturn]] void raiseError(int code, const std::string& message);

// Argument `index` as a number; nullopt when absent or null. Text that is not
// a number raises ORA-06502, as the server's implicit conversion does.
std::optional<double> numberArg(const Args& args, std::size_t index);
// As numberArg, truncated to a whole number (codes and keys).
std::optional<std::int64_t> integerArg(const Args& args, std::size_t index);
// A date argument (day serial); the current server time when absent or null.
double dateArgOrNow(const Args& args, std::size_t index);

// Rounds a money amount to cents, halves away from zero; binary fractions
// such as 2.675 count as the decimal they were typed as.
double roundCents(double amount);

// Package state keys shared by more than one routine file.
inline constexpr const char* kCurrentCompanyKey = "NUVRA.PKG_NUVRA.EMPRESA";
// Set once the connection's company was chosen (by SET_EMPRESA or the default).
inline constexpr const char* kCompanyChosenKey = "NUVRA.PKG_NUVRA.EMPRESA_ESCOLHIDA";
// The current company of the session, null when none was set.
engine::Value currentCompany(engine::Session& session);

// Routine bodies, one group per package or function family. Each is
// called with the argument count its registration allows.
using RoutineBodyFn = engine::Value(engine::Session& session, const Args& args);

// NUVRA.PKG_NUVRA (pkg_nuvra.cpp)
RoutineBodyFn setEmpresa;
RoutineBodyFn getEmpresa;
RoutineBodyFn setPrograma;
RoutineBodyFn getNoInsert;
RoutineBodyFn getNoUpdate;
RoutineBodyFn getNoDelete;

// NUVRA functions outside packages (nuvra_functions.cpp)
RoutineBodyFn setNlsParameters;
RoutineBodyFn permissaoEmpresa;

// NUVRA.PKG_ERRO (pkg_erro.cpp)
RoutineBodyFn mensagemErro;

// NUVRA_FIS.PKG_INCONSISTENCIA_CONTABIL (pkg_inconsistencia_contabil.cpp)
RoutineBodyFn adicionaInconsistencia;
RoutineBodyFn gravaInconsistencia;
RoutineBodyFn zeraInconsistencia;

// NUVRA_MAT stock figures (estoque.cpp)
RoutineBodyFn custoMedio;
RoutineBodyFn estoqueAtualAlmoxarifado;
RoutineBodyFn dataUltimaEntrada;
RoutineBodyFn dataUltimaSaida;

// NUVRA_MAT incoming invoice figures (nota_entrada.cpp)
RoutineBodyFn naturezaOperacao;
RoutineBodyFn naturezaDevolucao;
RoutineBodyFn baseIcms;
RoutineBodyFn valorIcms;
RoutineBodyFn valorIpi;
RoutineBodyFn aliquotaIcms;

// NUVRA_VEN.PKG_PRODUTO (pkg_produto.cpp)
RoutineBodyFn setarParametrosIniciais;

}  // namespace nuvra::server
