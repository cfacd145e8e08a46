// For Qt Test programs registered for both engines.
#pragma once

#include <QtTest>
#include <string>

#include "support/server_cluster.h"
#include "support/test_plant.h"

// In a Qt Test program's initTestCase: a run on the server engine without a
// PostgreSQL cluster fails (skips only where the server tests may be skipped).
#define NUVRA_QT_REQUIRE_RUN_ENGINE()                                                  \
    do {                                                                               \
        std::string nuvraPorque;                                                       \
        if (::nuvra::test::plantEngineOfRun() == ::nuvra::test::PlantEngine::Server && \
            !::nuvra::test::TestPlant::serverAvailable(&nuvraPorque)) {                \
            nuvraPorque = "no PostgreSQL cluster for the server run: " + nuvraPorque;  \
            if (::nuvra::test::serverTestsMaySkip()) {                                 \
                QSKIP(nuvraPorque.c_str());                                            \
            }                                                                          \
            QFAIL(nuvraPorque.c_str());                                                \
        }                                                                              \
    } while (false)
