// Runs the stages of the demo fill in one transaction on the raw handle of a
// new installation (its auxiliary file attached for the tables that live
// there), with the two server functions its triggers call, and moves the
// installation's sequences above the demo's keys.
#include "demo_data.h"

#include <stdexcept>

#include "demo/plant.h"
#include "engine/date_time.h"

namespace nuvra::server {

namespace {

struct TriggerClock {
    double now;
    std::string user;
};

void sysdateFunction(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_double(ctx, static_cast<TriggerClock*>(sqlite3_user_data(ctx))->now);
}

void userFunction(sqlite3_context* ctx, int, sqlite3_value**) {
    const std::string& user = static_cast<TriggerClock*>(sqlite3_user_data(ctx))->user;
    sqlite3_result_text(ctx, user.c_str(), static_cast<int>(user.size()), SQLITE_TRANSIENT);
}

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(std::string("demo data: ") + message + " in " + sql);
    }
}

int pragmaValue(sqlite3* db, const char* pragma) {
    sqlite3_stmt* st = nullptr;
    int value = 0;
    if (sqlite3_prepare_v2(db, pragma, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        value = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
    return value;
}

std::string upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

// The installation's auxiliary file attached as AUX for the fill: the
// integration resources live there (the publication's own connection writes
// them), and the demo registers them in the same transaction as the rest.
// A handle that already has AUX attached keeps it as it was.
class AuxAttachment {
public:
    explicit AuxAttachment(sqlite3* db) : m_db(db) {
        if (attached()) {
            return;
        }
        const char* main = sqlite3_db_filename(db, "main");
        if (main == nullptr || *main == '\0') {
            throw std::runtime_error("demo data: the main file of the handle has no name");
        }
        const std::string aux = engine::InstallationPaths::of(main).aux;
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS AUX", -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(st, 1, aux.c_str(), static_cast<int>(aux.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(st);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) {
            throw std::runtime_error("demo data: cannot attach " + aux + ": " + sqlite3_errmsg(db));
        }
        m_detach = true;
    }
    ~AuxAttachment() {
        if (m_detach) {
            sqlite3_exec(m_db, "DETACH DATABASE AUX", nullptr, nullptr, nullptr);
        }
    }
    AuxAttachment(const AuxAttachment&) = delete;
    AuxAttachment& operator=(const AuxAttachment&) = delete;

private:
    bool attached() const {
        sqlite3_stmt* st = nullptr;
        bool found = false;
        if (sqlite3_prepare_v2(m_db, "PRAGMA database_list", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                found = found || (name != nullptr && upper(name) == "AUX");
            }
        }
        sqlite3_finalize(st);
        return found;
    }

    sqlite3* m_db;
    bool m_detach = false;
};

// Settings changed for the fill and put back whatever happens.
class FillSettings {
public:
    explicit FillSettings(sqlite3* db)
        : m_db(db),
          m_synchronous(pragmaValue(db, "PRAGMA synchronous")),
          m_foreignKeys(pragmaValue(db, "PRAGMA foreign_keys")) {
        // Nothing is lost by skipping syncs: a fill that dies leaves a file
        // to throw away. Foreign keys stay checked, row by row.
        exec(db,
             "PRAGMA synchronous = OFF; PRAGMA foreign_keys = ON; "
             "PRAGMA cache_size = -262144; PRAGMA temp_store = MEMORY;");
    }
    ~FillSettings() {
        const std::string restore = "PRAGMA synchronous = " + std::to_string(m_synchronous) +
                                    "; PRAGMA foreign_keys = " + std::to_string(m_foreignKeys) +
                                    "; PRAGMA cache_size = -2000; PRAGMA temp_store = DEFAULT;";
        sqlite3_exec(m_db, restore.c_str(), nullptr, nullptr, nullptr);
    }
    FillSettings(const FillSettings&) = delete;
    FillSettings& operator=(const FillSettings&) = delete;

private:
    sqlite3* m_db;
    int m_synchronous;
    int m_foreignKeys;
};

}  // namespace

void checkDemoOptions(const DemoOptions& options) {
    if (options.materials < 1 || options.materials > kMaxDemoMaterials) {
        throw std::invalid_argument("the demo size must be between 1 and " +
                                    std::to_string(kMaxDemoMaterials) + " materials, not " +
                                    std::to_string(options.materials));
    }
    if (options.owner.empty()) {
        throw std::invalid_argument("the demo needs the name of the installation's user");
    }
}

std::vector<std::string> demoUserNames() {
    return demo::activeDemoUserNames();
}

void reserveDemoKeys(engine::CreateOptions& options, const DemoOptions& demo) {
    checkDemoOptions(demo);
    for (engine::SequenceDefinition& s : options.sequences) {
        const std::int64_t limit = demo::demoKeyLimit(s.name, demo.materials);
        if (limit >= s.start) {
            s.start = limit + 1;
        }
    }
}

void fillDemoData(sqlite3* db, const DemoOptions& options) {
    checkDemoOptions(options);
    TriggerClock clock{engine::nowSerial(), upper(options.owner)};
    // The schema's triggers stamp rows with the server's clock and user.
    if (sqlite3_create_function_v2(db, "ORA_SYSDATE", 0, SQLITE_UTF8, &clock, sysdateFunction,
                                   nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(db, "ORA_USER", 0, SQLITE_UTF8, &clock, userFunction, nullptr,
                                   nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("demo data: ") + sqlite3_errmsg(db));
    }

    demo::Plant plant;
    plant.owner = clock.user;
    plant.calendar = {engine::toSerial({2024, 1, 2, 0, 0, 0}),
                      engine::toSerial({2025, 6, 2, 0, 0, 0}),
                      engine::toSerial({2025, 6, 30, 0, 0, 0})};
    demo::Progress progress(options);
    demo::StageContext ctx{db, options, plant, progress};

    FillSettings settings(db);
    // Attached before the transaction begins: SQLite attaches outside one only.
    AuxAttachment aux(db);
    exec(db, "BEGIN IMMEDIATE");
    try {
        struct Stage {
            const char* name;
            void (*run)(demo::StageContext&);
        };
        static const Stage kStages[] = {
            {"empresas e usuários", demo::writeCompaniesAndUsers},
            {"cadastros fiscais", demo::writeFiscalRegisters},
            {"unidades e famílias", demo::writeUnitsAndFamilies},
            {"almoxarifados", demo::writeWarehouses},
            {"fornecedores e clientes", demo::writePartners},
            {"materiais", demo::writeMaterials},
            {"notas de entrada", demo::writeInvoices},
        };
        for (const Stage& stage : kStages) {
            progress.report(stage.name, 0.0);
            stage.run(ctx);
            progress.report(stage.name, 1.0);
        }
        progress.report("gravando", 0.0);
        exec(db, "COMMIT");
        progress.report("gravando", 1.0);
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(db, "ORA_SYSDATE", 0, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
        sqlite3_create_function_v2(db, "ORA_USER", 0, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
        throw;
    }
    // The functions point at this frame; the handle may live on.
    sqlite3_create_function_v2(db, "ORA_SYSDATE", 0, SQLITE_UTF8, nullptr, nullptr, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "ORA_USER", 0, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
}

}  // namespace nuvra::server
