// The shared connection on a plant of either engine (support/test_plant.h). Apart from
// printing_test_support.cpp, which the print benchmark builds without the server's test
// support.
#include "printing_test_support.h"

namespace nuvra::printing::test {

SharedConnection::SharedConnection(const nuvra::test::TestPlant& plant)
    : SharedConnection(plant.connect()) {}

std::string SharedConnection::usoInterno(double key, const nuvra::test::TestPlant& plant) {
    return usoInternoOn(*plant.connect(), key);
}

}  // namespace nuvra::printing::test
