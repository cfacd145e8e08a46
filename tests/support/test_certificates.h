// A certificate authority made at test time, in a temporary folder, with the
// OpenSSL library: a self-signed root and server certificates it issues. The
// root is known to no system trust store, so a client only trusts the test
// servers when it is handed the root's file explicitly.
#pragma once

#include <filesystem>
#include <string>

namespace nuvra::test {

struct CertificateFiles {
    std::string certFile;  // PEM
    std::string keyFile;   // PEM, unencrypted
};

class TestCertificateAuthority {
public:
    TestCertificateAuthority();
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    // The root certificate, as a client's CA file.
    const std::string& caFile() const { return m_caFile; }

    // A server certificate for the given subjectAltName list in OpenSSL's
    // notation ("IP:127.0.0.1,DNS:localhost"); fileStem names its files.
    CertificateFiles issueServer(const std::string& fileStem, const std::string& altNames) const;

private:
    std::filesystem::path m_dir;
    std::string m_caFile;
    std::string m_caKeyFile;
};

}  // namespace nuvra::test
