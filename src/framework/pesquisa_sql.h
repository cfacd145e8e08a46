// The statement text the search dialogs build: the comparison of a search
// operator, column names in double quotes, the letter-case conversions of
// the typed value, the condition placed between the WHERE and ORDER BY
// marker lines, and the re-sorting of a caller's statement by a column
// title. Kept apart from the windows so that each rule can be checked on
// its own text.
#pragma once

#include <string>
#include <vector>

namespace nuvra::framework {

// The marker lines that hold the searched condition and the order.
inline constexpr const char* kMarcadorWhere = "/* Clausula WHERE */";
inline constexpr const char* kMarcadorOrderBy = "/* Clausula ORDER BY */";

// The comparison for an operator ("Contendo", "Iniciado", "Finalizado", or
// a relational operator) with the value as a quoted literal: trimmed, with
// every single quote doubled, so that the value never becomes SQL.
std::string Predicado(const std::string& operador, const std::string& valor);

// A column name in double quotes, embedded double quotes doubled.
std::string nomeEntreAspas(const std::string& nome);

// Replaces the condition between the marker lines with "WHERE " + condicao.
void aplicaCondicao(std::vector<std::string>& sql, const std::string& condicao);
// Replaces everything from the ORDER BY marker on with the order by `campo`.
void aplicaOrdem(std::vector<std::string>& sql, const std::string& campo);

// The statement re-sorted by a column title: the caller's condition kept,
// ascending the first time and toggling on each further click of the same
// title.
std::string OrdenaTexto(const std::string& sql, const std::string& campo);

}  // namespace nuvra::framework
