// Installation settings: the file, the environment over it, and bad values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/installation_settings.h"

namespace nuvra::host {
namespace {

// Checks loadInstallationSettings against a small settings file written for each case, with
// environment variables laid over it. The fixture clears the variables it lists and picks a path,
// but creates no file, so a case that never calls write() tests the missing file. Cases that set a
// variable unset it again themselves, since the environment belongs to the whole process.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v :
             {"NUVRA_ROLE_PASSWORD", "NUVRA_HTTP_CONNECT_TIMEOUT_MS", "NUVRA_HTTP_TIMEOUT_MS",
              "NUVRA_CA_FILE", "NUVRA_HTTP_MAX_REPLY_BYTES"}) {
            unsetenv(v);
        }
        // The process id in the name keeps test processes running at the same time from sharing a
        // file.
        m_path =
            std::filesystem::temp_directory_path() / ("nuvra-settings-" + std::to_string(getpid()));
    }
    void TearDown() override { std::filesystem::remove(m_path); }
    // Replaces the former content; the temporary stream closes at the end of the statement, so a
    // load that follows reads the whole text.
    void write(const std::string& text) { std::ofstream(m_path) << text; }

    std::filesystem::path m_path;
};

TEST_F(Settings, FileValuesAndEnvironmentOverrides) {
    // Covers a comment line, a blank line, and the equals sign with and without spaces around it.
    write(
        "# instalação da planta\nrole_password = ABC123\nhttp_timeout_ms=1500\n\nca_file = "
        "/etc/ca.pem\n");
    InstallationSettings s = loadInstallationSettings(m_path.string());
    EXPECT_EQ(s.requireRolePassword(), "ABC123");
    EXPECT_EQ(s.httpTotalTimeout.count(), 1500);
    // Not in the file, so the default applies, as does the reply limit of 4 MiB below.
    EXPECT_EQ(s.httpConnectTimeout.count(), 10000);
    EXPECT_EQ(s.caFile, "/etc/ca.pem");
    EXPECT_EQ(s.httpMaxReplyBytes, 4u * 1024 * 1024);
    write("http_max_reply_bytes = 65536\n");
    EXPECT_EQ(loadInstallationSettings(m_path.string()).httpMaxReplyBytes, 65536u);
    // The file still says 65536, so reading 1000 shows that the environment wins.
    setenv("NUVRA_HTTP_MAX_REPLY_BYTES", "1000", 1);
    EXPECT_EQ(loadInstallationSettings(m_path.string()).httpMaxReplyBytes, 1000u);
    unsetenv("NUVRA_HTTP_MAX_REPLY_BYTES");
    setenv("NUVRA_ROLE_PASSWORD", "XYZ", 1);
    EXPECT_EQ(loadInstallationSettings(m_path.string()).rolePassword, "XYZ");
    unsetenv("NUVRA_ROLE_PASSWORD");
}

TEST_F(Settings, MissingFileGivesDefaultsAndAMissingPasswordIsExplained) {
    const InstallationSettings s = loadInstallationSettings(m_path.string());
    EXPECT_EQ(s.httpTotalTimeout.count(), 60000);
    // A missing password is no error on loading; only asking for it throws, and the message names
    // the variable to set.
    try {
        s.requireRolePassword();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("NUVRA_ROLE_PASSWORD"), std::string::npos);
    }
}

TEST_F(Settings, BadLinesAndValuesAreRefused) {
    // Unknown key, zero, unit suffix, missing equals sign and negative number: each must stop the
    // load and not fall back to a default.
    for (const char* text : {"rolepassword = x\n", "http_timeout_ms = 0\n",
                             "http_timeout_ms = 10s\n", "sem igual\n", "http_max_reply_bytes = 0\n",
                             "http_max_reply_bytes = -1\n", "http_max_reply_bytes = 4MB\n"}) {
        write(text);
        EXPECT_THROW(loadInstallationSettings(m_path.string()), std::runtime_error) << text;
    }
}

TEST_F(Settings, SigningSecretsPerResourceFromTheFileAndTheEnvironment) {
    write("signing_secret.Produtos = s3gr3do com espaço\nsigning_secret.familia=outro\n");
    InstallationSettings s = loadInstallationSettings(m_path.string());
    // Resource names match in any case, spaces inside a secret are kept, and an unknown resource
    // gives a null pointer.
    ASSERT_NE(s.signingSecret("PRODUTOS"), nullptr);
    EXPECT_EQ(*s.signingSecret("produtos"), "s3gr3do com espaço");
    ASSERT_NE(s.signingSecret("Familia"), nullptr);
    EXPECT_EQ(*s.signingSecret("Familia"), "outro");
    EXPECT_EQ(s.signingSecret("Pedidos"), nullptr);

    setenv("NUVRA_SIGNING_SECRET_PRODUTOS", "do ambiente", 1);
    s = loadInstallationSettings(m_path.string());
    unsetenv("NUVRA_SIGNING_SECRET_PRODUTOS");
    EXPECT_EQ(*s.signingSecret("Produtos"), "do ambiente");
    // The variable replaces the secret of its own resource only; familia still comes from the
    // file.
    EXPECT_EQ(*s.signingSecret("familia"), "outro");
}

TEST_F(Settings, AnEmptyOrNamelessSigningSecretIsRefusedWithoutRepeatingIt) {
    for (const char* text : {"signing_secret.produtos =\n", "signing_secret. = abc\n"}) {
        write(text);
        EXPECT_THROW(loadInstallationSettings(m_path.string()), std::runtime_error) << text;
    }
    // The error text may describe the bad line but must not contain its value.
    write("signing_secret. = segredo-que-nao-aparece\n");
    try {
        loadInstallationSettings(m_path.string());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).find("segredo-que-nao-aparece"), std::string::npos);
    }
}

}  // namespace
}  // namespace nuvra::host
