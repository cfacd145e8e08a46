// The shared connection on a plant of either engine, the program's plant of each engine and
// the fixture on it. Apart from printing_test_support.cpp, which the print benchmark builds
// without the server's test support.
#include "printing_test_plant.h"

#include "support/server_cluster.h"

namespace nuvra::printing::test {

SharedConnection::SharedConnection(const nuvra::test::TestPlant& plant)
    : SharedConnection(plant.connect()) {}

std::string SharedConnection::usoInterno(double key, const nuvra::test::TestPlant& plant) {
    return usoInternoOn(*plant.connect(), key);
}

const nuvra::test::TestPlant& demoPlant(PlantEngine engine) {
    if (engine == PlantEngine::Embedded) {
        static const nuvra::test::TestPlant embedded(PlantEngine::Embedded, kDemoMaterials);
        return embedded;
    }
    // The cluster first, so that it is stopped only after the plant has dropped its database.
    nuvra::test::ServerCluster::instance();
    static const nuvra::test::TestPlant server(PlantEngine::Server, kDemoMaterials);
    return server;
}

std::string engineName(const ::testing::TestParamInfo<PlantEngine>& param) {
    return nuvra::test::plantEngineName(param.param);
}

void OnEachEngine::SetUp() {
    if (GetParam() == PlantEngine::Server) {
        NUVRA_REQUIRE_SERVER(cluster);
    }
}

void PrintOnEngine::SetUp() {
    OnEachEngine::SetUp();
    if (!HasFatalFailure() && !IsSkipped()) {
        m_shared = std::make_unique<SharedConnection>(plant());
    }
}

}  // namespace nuvra::printing::test
