// The search dialogs' statement text. Values typed by the user reach the
// text only as quoted literals with doubled quotes; column names only in
// double quotes with doubled double quotes.
#include "pesquisa_sql.h"

#include <stdexcept>

#include "text/strings.h"

namespace nuvra::framework {

namespace {

std::string dobra(const std::string& texto, char aspa) {
    std::string r;
    for (char c : texto) {
        r += c;
        if (c == aspa) {
            r += aspa;
        }
    }
    return r;
}

int ultimaLinhaCom(const std::vector<std::string>& sql, const std::string& marcador) {
    for (int i = static_cast<int>(sql.size()) - 1; i >= 0; --i) {
        if (sql[static_cast<std::size_t>(i)].find(marcador) != std::string::npos) {
            return i;
        }
    }
    return -1;
}

}  // namespace

std::string Predicado(const std::string& operador, const std::string& valor) {
    const std::string v = dobra(text::trim(valor), '\'');
    if (operador == "Contendo") {
        return "LIKE '%" + v + "%' ";
    }
    if (operador == "Iniciado") {
        return "LIKE '" + v + "%' ";
    }
    if (operador == "Finalizado") {
        return "LIKE '%" + v + "' ";
    }
    // The operator comes from the dialog's own fixed list, never from typing.
    static const char* const relacionais[] = {"=", "<", "<=", ">", ">=", "<>"};
    for (const char* r : relacionais) {
        if (operador == r) {
            return operador + " '" + v + "' ";
        }
    }
    throw std::invalid_argument("Operador de pesquisa desconhecido: " + operador);
}

std::string nomeEntreAspas(const std::string& nome) {
    return "\"" + dobra(nome, '"') + "\"";
}

void aplicaCondicao(std::vector<std::string>& sql, const std::string& condicao) {
    const int w = ultimaLinhaCom(sql, kMarcadorWhere);
    const int o = ultimaLinhaCom(sql, kMarcadorOrderBy);
    if (w < 0) {
        throw std::logic_error("A pesquisa não tem a marca da cláusula WHERE");
    }
    if (o > w) {
        sql.erase(sql.begin() + w, sql.begin() + o);
    }
    sql.insert(sql.begin() + w, kMarcadorWhere);
    sql.insert(sql.begin() + w + 1, "WHERE " + condicao);
}

void aplicaOrdem(std::vector<std::string>& sql, const std::string& campo) {
    const int o = ultimaLinhaCom(sql, kMarcadorOrderBy);
    if (o >= 0) {
        sql.erase(sql.begin() + o, sql.end());
    }
    sql.emplace_back(kMarcadorOrderBy);
    sql.push_back("ORDER BY " + nomeEntreAspas(campo));
}

std::string OrdenaTexto(const std::string& sql, const std::string& campo) {
    std::string s = sql;
    if (s.empty() || s.back() != '\n') {
        s += '\n';
    }
    const std::string semQuebra = s.substr(0, s.size() - 1);
    const std::string baixo = text::lowerAscii(s);
    const auto posWhere = baixo.find("where");
    const auto posOrder = baixo.find("order by");

    std::string cabeca = s;
    if (posWhere != std::string::npos) {
        cabeca = s.substr(0, posWhere);
    } else if (posOrder != std::string::npos) {
        cabeca = s.substr(0, posOrder);
    }
    std::string condicao;
    if (posWhere != std::string::npos) {
        const std::size_t inicio = std::min(posWhere + 6, semQuebra.size());
        const std::size_t fim =
            (posOrder != std::string::npos && posOrder > posWhere) ? posOrder : semQuebra.size();
        condicao = fim > inicio ? semQuebra.substr(inicio, fim - inicio) : std::string();
    }
    std::string ordem;
    if (posOrder != std::string::npos) {
        const std::size_t inicio = std::min(posOrder + 9, semQuebra.size());
        ordem = semQuebra.substr(inicio);
    }

    std::string novo = cabeca;
    if (!text::trim(condicao).empty()) {
        novo += " where " + text::trim(condicao);
    }
    const std::string f = nomeEntreAspas(campo);
    const std::string direcao =
        s.find(" order by " + f + " ASC /* ORDER ASC */") != std::string::npos
            ? " DESC /* ORDER DESC */"
            : " ASC /* ORDER ASC */";
    if (text::trim(ordem) != f) {
        novo += " order by " + f + direcao;
    }
    return novo;
}

}  // namespace nuvra::framework
