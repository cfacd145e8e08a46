// Resending what the integration API never received: every exchange of a
// material or family still pending in NUVRA_MAT.INTEGRACAO_LOG (the API was
// down, slow or refused it) is published again through the same path as a
// save, once per record and operation, oldest first. The new exchange is
// logged as any other and resolves the rows it answers. The operator's
// command resends everything pending; the log window resends the rows its
// user chose.
//
// Two workstations resending at once never send the same record twice: a
// record's pending rows are first taken (marked 2, "being resent") in a
// transaction of their own, and a workstation that finds them taken leaves
// them to the other. Rows a workstation took and never gave back (it stopped
// in the middle of a resend) stay taken until a user releases them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/installation_settings.h"

namespace nuvra::integration {

// RESOLVE_INTEGRACAO of the log: 0 resolved (or never pending), 1 pending, 2 being resent.
inline constexpr int kResolvida = 0;
inline constexpr int kPendente = 1;
inline constexpr int kEmReenvio = 2;

// A record and operation of the log: every row of the same resource, key and
// operation word stands for the same publication.
struct ResendRecord {
    std::int64_t resource = 0;
    std::string resourceName;
    std::string key;
    std::string identificador;
};

enum class ResendResult {
    Sent,            // accepted by the API
    Failed,          // refused again, or the API still unreachable (message: why)
    Missing,         // the material or family no longer exists: nothing sent
    NotResent,       // an operation or resource this module does not publish
    TakenElsewhere,  // another workstation is resending it
    NotPending,      // nothing of it is pending any more (resolved meanwhile)
    NotConfigured,   // publication is switched off for the resource: nothing sent
};

struct ResendOutcome {
    ResendRecord record;
    ResendResult result = ResendResult::Failed;
    std::string message;  // the failure's text for Failed
};

struct ResendSummary {
    int pending = 0;  // records with pending exchanges found
    int sent = 0;     // accepted by the API
    int failed = 0;   // refused again, or the API still unreachable
    int missing = 0;  // the record no longer exists: nothing sent
    int skipped =
        0;  // not resent: not published from here, taken, resolved meanwhile, switched off
};

// Told before each record is sent (its place among `total`, from 1) and after.
struct ResendProgress {
    std::function<void(const ResendRecord&, int index, int total)> starting;
    std::function<void(const ResendOutcome&)> finished;
};

// Resends the pending exchanges logged at or after `since` (a day serial; all
// when not given), writing one progress line per record on `progress`. The
// shared connection "Data_Base" must be connected.
ResendSummary resendPending(const host::InstallationSettings& settings, std::optional<double> since,
                            std::ostream& progress);

// Resends the records the chosen log rows (ID_INTEGRACAO_LOG) stand for, each
// once whatever number of its rows were chosen, oldest first. A record none of
// whose rows is pending any more is not sent again.
ResendSummary resendChosen(const host::InstallationSettings& settings,
                           const std::vector<std::int64_t>& logIds,
                           const ResendProgress& progress = {});

// Gives the records of the chosen rows that are taken (2) back as pending, for
// rows a workstation took and never released; the number of rows released.
// Only for records nobody is resending any more: one still being resent
// could then be sent twice.
std::int64_t releaseTaken(const std::vector<std::int64_t>& logIds);

}  // namespace nuvra::integration
