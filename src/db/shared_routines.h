// The shared database routines the windows, the prints and the framework
// call for recurring questions: a company's name, the current company, a
// lookup by key, a configuration value, the next sequence number, the
// server's clock. Each runs one statement in a query of its own on the
// shared connection ("Data_Base") and keeps nothing between calls.
//
// The text routines of the same family (JuntaLinhas, AlinhaDireita, Replica,
// RemoveAcentos) live in text/text_routines.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/param.h"
#include "data/query.h"
#include "engine/value.h"

namespace nuvra::db {

// A query of the caller's own on the shared connection, its statement set
// and not yet opened.
std::unique_ptr<data::Query> newQuery(std::vector<std::string> lines);

std::string NomeEmpresa(double codigo);
// The stored logo's bytes (a bitmap), or nothing; never fails.
std::optional<std::string> LogotipoEmpresa();
// Tabela, Campo, CampoChave and Condicao come from the program, never from
// the user; Valor is always bound.
engine::Value BuscaValor(const std::string& Tabela, const std::string& Campo,
                         const std::string& CampoChave, const std::string& Condicao,
                         const engine::Value& Valor);
std::unique_ptr<data::ParamList> BuscaRegistro(const std::string& Tabela, const std::string& Campos,
                                               const std::string& CampoChave,
                                               const std::string& Condicao,
                                               const engine::Value& Valor);
engine::Value BuscaConfig(const std::string& Campo);
std::int64_t EmpresaAtual();
double ProximoSequencial(const std::string& nome);
double DataHoraServidor();  // a day serial
bool RegistroAlterado(data::Query* query);
data::Query& AbreConsulta(std::unique_ptr<data::Query>& variable, const std::string& sql);
double LayoutExpAtivo(double id_layout_exp);
bool RecursoIntegracaoAtivo(const std::string& NomeApi, const std::string& NomeRecurso);
std::string LeParametrosConexao();

// The clock check of the register's modal opening: false when the server's
// and the workstation's clocks differ by more than 0.125 day (strictly).
bool RelogioDentroDaTolerancia(double servidor, double local);

}  // namespace nuvra::db
