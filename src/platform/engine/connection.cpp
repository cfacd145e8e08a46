// Conveniences shared by every engine.
#include "connection.h"

namespace nuvra::engine {

std::int64_t Connection::execute(const std::string& dialectSql, const Params& params) {
    auto st = prepare(dialectSql);
    st->execute(params);
    return st->rowsAffected();
}

std::vector<std::vector<Value>> Connection::query(const std::string& dialectSql,
                                                  const Params& params) {
    auto st = prepare(dialectSql);
    st->execute(params);
    std::vector<std::vector<Value>> rows;
    while (st->next()) {
        std::vector<Value> row;
        for (std::size_t i = 0; i < st->columns().size(); ++i) {
            row.push_back(st->value(i));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace nuvra::engine
