// Resending what the integration API never received: every exchange of a
// material or family still pending in NUVRA_MAT.INTEGRACAO_LOG (the API was
// down, slow or refused it) is published again through the same path as a
// save, once per record and operation, oldest first. The new exchange is
// logged as any other and resolves the rows it answers.
//
// Two workstations resending at once never send the same record twice: a
// record's pending rows are first taken (marked 2, "being resent") in a
// transaction of their own, and a workstation that finds them taken leaves
// them to the other.
#pragma once

#include <optional>
#include <ostream>

#include "host/installation_settings.h"

namespace nuvra::integration {

struct ResendSummary {
    int pending = 0;  // records with pending exchanges found
    int sent = 0;     // accepted by the API
    int failed = 0;   // refused again, or the API still unreachable
    int missing = 0;  // the record no longer exists: nothing sent
    int skipped = 0;  // an operation that is not resent, or taken by another workstation
};

// Resends the pending exchanges logged at or after `since` (a day serial; all
// when not given), writing one progress line per record on `progress`. The
// shared connection "Data_Base" must be connected.
ResendSummary resendPending(const host::InstallationSettings& settings, std::optional<double> since,
                            std::ostream& progress);

}  // namespace nuvra::integration
