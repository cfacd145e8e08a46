// Statement splitting and result printing of the SQL shell.
#include "shell.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>

#include "text/strings.h"

namespace nuvra::app {

namespace {

bool startsBlock(const std::string& statement) {
    std::string head;
    for (char c : statement) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            head += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else if (!head.empty()) {
            break;
        }
    }
    return head == "BEGIN" || head == "DECLARE";
}

std::string csvField(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) {
        return s;
    }
    std::string out = "\"";
    for (char c : s) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

}  // namespace

Shell::Shell(engine::Connection& connection, ShellOptions options, std::ostream& out,
             std::ostream& err)
    : m_connection(connection), m_options(options), m_out(out), m_err(err) {}

std::vector<std::string> Shell::split(std::istream& in) {
    std::vector<std::string> statements;
    std::string current;
    std::string line;
    auto flush = [&] {
        if (!text::trim(current).empty()) {
            statements.push_back(text::trim(current));
        }
        current.clear();
    };
    while (std::getline(in, line)) {
        if (text::trim(line) == "/") {
            flush();
            continue;
        }
        current += line + "\n";
        const std::string t = text::trim(line);
        if (!t.empty() && t.back() == ';' && !startsBlock(current)) {
            flush();
        }
    }
    flush();
    return statements;
}

bool Shell::run(const std::string& statement) {
    try {
        if (m_options.translate) {
            m_out << m_connection.translate(statement) << "\n";
            return true;
        }
        auto st = m_connection.prepare(statement);
        if (!st->isQuery() && !m_connection.inTransaction()) {
            m_connection.startTransaction();
        }
        st->execute();
        if (st->isQuery()) {
            printRows(*st);
        } else if (!m_options.csv) {
            m_out << "OK (" << st->rowsAffected() << " row" << (st->rowsAffected() == 1 ? "" : "s")
                  << ")\n";
        }
        m_out.flush();
        return true;
    } catch (const std::exception& e) {
        m_out.flush();
        m_err << e.what() << "\n";
        return false;
    }
}

bool Shell::finish(bool completed) {
    try {
        if (completed) {
            m_connection.commit();
        } else {
            m_connection.rollback();
        }
        return true;
    } catch (const std::exception& e) {
        m_err << e.what() << "\n";
        try {
            m_connection.rollback();
        } catch (const std::exception&) {
            // The connection's end rolls back whatever is left.
        }
        return false;
    }
}

void Shell::printRows(engine::Statement& st) {
    const auto& columns = st.columns();
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header;
    for (const auto& c : columns) {
        header.push_back(c.name);
    }
    while (st.next()) {
        std::vector<std::string> row;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const engine::Value v = st.value(i);
            row.push_back(v.isNull() ? (m_options.csv ? "" : "NULL") : v.asText());
        }
        rows.push_back(std::move(row));
    }
    if (m_options.csv) {
        for (const auto* r : {&header}) {
            for (std::size_t i = 0; i < r->size(); ++i) {
                m_out << (i ? "," : "") << csvField((*r)[i]);
            }
            m_out << "\n";
        }
        for (const auto& r : rows) {
            for (std::size_t i = 0; i < r.size(); ++i) {
                m_out << (i ? "," : "") << csvField(r[i]);
            }
            m_out << "\n";
        }
        return;
    }
    m_out << [&] {
        std::string h;
        for (std::size_t i = 0; i < header.size(); ++i) {
            h += (i ? " | " : "") + header[i];
        }
        return h;
    }() << "\n";
    for (const auto& r : rows) {
        for (std::size_t i = 0; i < r.size(); ++i) {
            m_out << (i ? " | " : "") << r[i];
        }
        m_out << "\n";
    }
    m_out << "(" << rows.size() << " row" << (rows.size() == 1 ? "" : "s") << ")\n";
}

}  // namespace nuvra::app
