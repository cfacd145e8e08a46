// How an anonymous block's steps run, on every engine: the block's work is one
// unit — a savepoint inside the caller's transaction, else a transaction of its
// own — kept on success and undone on failure; a COMMIT or ROLLBACK step ends
// the whole transaction, the caller's included, and the steps after it open a
// new unit.
#pragma once

#include <functional>

#include "sql/translation.h"

namespace nuvra::engine {

// What a connection does for a block's unit.
struct BlockUnitOperations {
    std::function<bool()> inTransaction;
    std::function<void()> startTransaction;
    std::function<void()> commit;
    std::function<void()> rollback;
    std::function<void()> takeSavepoint;
    std::function<void()> undoToSavepoint;
    std::function<void()> releaseSavepoint;
};

// Runs `runStep` on each of `steps` (each with a `translation->kind`) in the
// block's unit; the first failure leaves, after the unit was undone.
template <class Steps, class RunStep>
void runBlockSteps(Steps& steps, const BlockUnitOperations& unit, RunStep runStep) {
    bool savepoint = false;
    bool ownTransaction = false;
    const auto begin = [&] {
        if (unit.inTransaction()) {
            unit.takeSavepoint();
            savepoint = true;
        } else {
            unit.startTransaction();
            ownTransaction = true;
        }
    };
    const auto end = [&](bool ok) {
        if (savepoint) {
            if (!ok) {
                unit.undoToSavepoint();
            }
            unit.releaseSavepoint();
            savepoint = false;
        }
        if (ownTransaction) {
            ok ? unit.commit() : unit.rollback();
            ownTransaction = false;
        }
    };
    try {
        bool open = false;
        for (auto& step : steps) {
            const sql::StatementKind kind = step.translation->kind;
            if (kind == sql::StatementKind::Commit || kind == sql::StatementKind::Rollback) {
                // Ends the whole transaction, the caller's included.
                savepoint = false;
                ownTransaction = false;
                runStep(step);
                open = false;
                continue;
            }
            if (!open) {
                begin();
                open = true;
            }
            runStep(step);
        }
        end(true);
    } catch (...) {
        try {
            end(false);
        } catch (...) {
            // The first failure is the one worth reporting.
        }
        throw;
    }
}

}  // namespace nuvra::engine
