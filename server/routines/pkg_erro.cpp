// NUVRA.PKG_ERRO.MENSAGEM_ERRO: the readable Portuguese text for an error the
// user is about to see. The client passes the whole message of the failure,
// which may carry text of its own around the server's "ORA-nnnnn: ..." lines
// and, for errors raised inside server code, the lines of the call stack
// after them. The first server code in the text decides:
//
// - constraint and lock errors become a sentence about what went wrong, with
//   the constraint, column or table the server named;
// - ORA-20000..ORA-20999, raised by server code with a message for the user,
//   give that message alone;
// - anything else is returned unchanged, so that no information is lost.
#include <cctype>

#include "routine_support.h"

namespace nuvra::server {

namespace {

struct ServerError {
    int code = 0;
    // The error's own text: after "ORA-nnnnn: ", up to the next server line.
    std::string text;
};

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::optional<ServerError> firstServerError(const std::string& message) {
    for (std::size_t pos = message.find("ORA-"); pos != std::string::npos;
         pos = message.find("ORA-", pos + 1)) {
        const std::size_t digits = pos + 4;
        std::size_t end = digits;
        while (end < message.size() && isDigit(message[end])) {
            ++end;
        }
        if (end - digits != 5) {
            continue;
        }
        ServerError e;
        e.code = std::stoi(message.substr(digits, 5));
        std::size_t textStart = end;
        if (message.compare(textStart, 1, ":") == 0) {
            ++textStart;
        }
        std::size_t textEnd = message.find("\nORA-", textStart);
        if (textEnd == std::string::npos) {
            textEnd = message.size();
        }
        e.text = trim(message.substr(textStart, textEnd - textStart));
        return e;
    }
    return std::nullopt;
}

// What the server put in parentheses: a constraint, a column or a rule.
// Quotes of quoted identifiers are dropped: ("NUVRA_MAT"."MATERIAL"."NOME")
// reads NUVRA_MAT.MATERIAL.NOME.
std::string detailOf(const std::string& text) {
    const auto open = text.find('(');
    const auto close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close <= open + 1) {
        return {};
    }
    std::string detail;
    for (char c : text.substr(open + 1, close - open - 1)) {
        if (c != '"') {
            detail += c;
        }
    }
    return trim(detail);
}

std::string withDetail(const std::string& sentence, const std::string& label,
                       const std::string& detail) {
    return detail.empty() ? sentence + "." : sentence + " (" + label + " " + detail + ").";
}

std::string notNullMessage(const std::string& detail) {
    const auto dot = detail.rfind('.');
    if (detail.empty()) {
        return "Um campo obrigatório não foi preenchido.";
    }
    if (dot == std::string::npos) {
        return "O campo " + detail + " é obrigatório e não foi preenchido.";
    }
    return "O campo " + detail.substr(dot + 1) + " é obrigatório e não foi preenchido (tabela " +
           detail.substr(0, dot) + ").";
}

std::string readable(const ServerError& e, const std::string& original) {
    const std::string detail = detailOf(e.text);
    switch (e.code) {
        case 1:
            return withDetail("Registro duplicado: já existe um registro com esta chave",
                              "restrição", detail);
        case 1400:
        case 1407:
            return notNullMessage(detail);
        case 2290:
            return withDetail("Valor não permitido: a regra de validação não foi atendida", "regra",
                              detail);
        case 2291:
            return withDetail(
                "Registro relacionado não encontrado: um código informado não está cadastrado",
                "restrição", detail);
        case 2292:
            return withDetail(
                "O registro não pode ser excluído porque existem registros que dependem dele",
                "restrição", detail);
        case 54:
            return "O registro está em uso por outro usuário. Aguarde e tente novamente.";
        default:
            break;
    }
    if (e.code >= 20000 && e.code <= 20999) {
        return e.text;
    }
    return original;
}

}  // namespace

engine::Value mensagemErro(engine::Session&, const Args& args) {
    if (args[0].isNull()) {
        return {};
    }
    const std::string message = args[0].asText();
    const std::optional<ServerError> e = firstServerError(message);
    return e ? readable(*e, message) : message;
}

}  // namespace nuvra::server
