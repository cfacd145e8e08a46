// The invoice-print tests that run one body on both engines: the program's demo plant of an
// engine, and a fixture on it with the shared connection, instantiated for the embedded engine
// and the server (which fails without a PostgreSQL cluster, and skips only with
// NUVRA_PG_TESTS=skip).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "printing_test_support.h"
#include "support/test_plant.h"

namespace nuvra::printing::test {

using nuvra::test::PlantEngine;

// The program's plant on `engine`, made at first use (on the server: in the process's
// cluster). The cases that share it must not depend on what another one marks.
const nuvra::test::TestPlant& demoPlant(PlantEngine engine);

// "Embedded" / "Server", as the instantiations name their cases.
std::string engineName(const ::testing::TestParamInfo<PlantEngine>& param);

// A test for the engine it is instantiated for; on the server it ends before its body when
// there is no cluster.
class OnEachEngine : public ::testing::TestWithParam<PlantEngine> {
protected:
    void SetUp() override;
};

// A test on the program's plant of the engine it is instantiated for, with the host's shared
// connection on it.
class PrintOnEngine : public OnEachEngine {
protected:
    void SetUp() override;

    const nuvra::test::TestPlant& plant() const { return demoPlant(GetParam()); }
    SharedConnection& shared() { return *m_shared; }
    // USO_INTERNO of an invoice of the plant, committed rows only.
    std::string uso(double key) const { return SharedConnection::usoInterno(key, plant()); }

private:
    std::unique_ptr<SharedConnection> m_shared;
};

// Both engines, for INSTANTIATE_TEST_SUITE_P.
#define NUVRA_ON_BOTH_ENGINES                                                                    \
    ::testing::Values(::nuvra::test::PlantEngine::Embedded, ::nuvra::test::PlantEngine::Server), \
        ::nuvra::printing::test::engineName

}  // namespace nuvra::printing::test
