// Argument conversion, errors and rounding shared by the server routines.
// Arguments reach a routine as the engine stores them: numbers bound from the
// module may arrive as text (the sales product set-up binds the material code
// as text), and dates as day serials.
#include "routine_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/date_time.h"
#include "engine/engine_error.h"
#include "text/c_number.h"

namespace nuvra::server {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The server's TO_NUMBER of a text: blanks around the number are allowed,
// anything else is a conversion error.
double textToNumber(const std::string& text) {
    const char* begin = text.c_str();
    const char* end = nullptr;
    const double value = text::cStrtod(begin, &end);
    bool ok = end != begin;
    for (const char* p = end; ok && *p; ++p) {
        ok = isBlank(*p);
    }
    // strtod also reads "nan", "inf" and hexadecimal, which the server does not.
    for (const char* p = begin; ok && *p; ++p) {
        const char c = *p;
        ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E' ||
             isBlank(c);
    }
    if (!ok) {
        raiseError(6502, "PL/SQL: numeric or value error: character to number conversion error");
    }
    return value;
}

}  // namespace

void raiseError(int code, const std::string& message) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    throw engine::EngineError(prefix + message);
}

std::optional<double> numberArg(const Args& args, std::size_t index) {
    if (index >= args.size() || args[index].isNull()) {
        return std::nullopt;
    }
    const engine::Value& v = args[index];
    if (v.type() == engine::ValueType::Text) {
        return textToNumber(v.asText());
    }
    return v.asDouble();
}

std::optional<std::int64_t> integerArg(const Args& args, std::size_t index) {
    const std::optional<double> n = numberArg(args, index);
    if (!n) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::trunc(*n));
}

double dateArgOrNow(const Args& args, std::size_t index) {
    return numberArg(args, index).value_or(engine::nowSerial());
}

double roundCents(double amount) {
    const double scaled = amount * 100.0;
    // A nudge of a few units in the last place turns 267.49999999999997
    // (2.675 * 100) into the half it stands for, without moving real values.
    const double nudge = std::abs(scaled) * 1e-12 + 1e-9;
    return std::round(scaled + std::copysign(nudge, scaled)) / 100.0;
}

engine::Value currentCompany(engine::Session& session) {
    if (session.packageValue(kCompanyChosenKey).isNull()) {
        // A new connection starts in the first company its user may see, as
        // the package's initialisation does on the server.
        const auto rows = session.runNative(
            "SELECT MIN(CODIGO_EMPRESA) FROM \"NUVRA.USUARIO_EMPRESA\" WHERE USUARIO = ?1",
            {session.userName()});
        session.setPackageValue(kCurrentCompanyKey, rows.empty() ? engine::Value() : rows[0][0]);
        session.setPackageValue(kCompanyChosenKey, 1);
    }
    return session.packageValue(kCurrentCompanyKey);
}

}  // namespace nuvra::server
