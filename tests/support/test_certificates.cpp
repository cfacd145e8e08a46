// Key and certificate generation for the TLS tests: P-256 keys, a root with
// the CA extensions a verifier insists on, and leaf certificates signed by it
// for the names the tests connect to. Files are read back by the parties
// under test exactly as a plant's files would be.
#include "test_certificates.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace nuvra::test {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void fail(const std::string& what) {
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    throw std::runtime_error("test certificates: " + what + ": " + text);
}

void require(bool ok, const char* what) {
    if (!ok) {
        fail(what);
    }
}

Key newKey() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    require(key != nullptr, "key generation");
    return key;
}

void setCommonName(X509_NAME* name, const std::string& commonName) {
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(commonName.c_str()),
                                       -1, -1, 0) == 1,
            "subject name");
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, value);
    const int added = X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
    require(added == 1, value);
}

// Subject, validity (an hour back, for clock skew between the parties) and
// key; the caller adds extensions and signs.
Cert newCertificate(EVP_PKEY* subjectKey, const std::string& commonName, long serial) {
    Cert cert(X509_new());
    require(cert != nullptr, "certificate");
    require(X509_set_version(cert.get(), 2) == 1, "version");
    require(ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial) == 1, "serial");
    require(X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr, "not before");
    require(X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600) != nullptr,
            "not after");
    require(X509_set_pubkey(cert.get(), subjectKey) == 1, "public key");
    setCommonName(X509_get_subject_name(cert.get()), commonName);
    return cert;
}

void writeKey(const std::string& path, EVP_PKEY* key) {
    File file(std::fopen(path.c_str(), "w"));
    require(file != nullptr, "open key file");
    require(PEM_write_PrivateKey(file.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "write key");
}

void writeCert(const std::string& path, X509* cert) {
    File file(std::fopen(path.c_str(), "w"));
    require(file != nullptr, "open certificate file");
    require(PEM_write_X509(file.get(), cert) == 1, "write certificate");
}

Key readKey(const std::string& path) {
    File file(std::fopen(path.c_str(), "r"));
    require(file != nullptr, "open key file");
    Key key(PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr));
    require(key != nullptr, "read key");
    return key;
}

Cert readCert(const std::string& path) {
    File file(std::fopen(path.c_str(), "r"));
    require(file != nullptr, "open certificate file");
    Cert cert(PEM_read_X509(file.get(), nullptr, nullptr, nullptr));
    require(cert != nullptr, "read certificate");
    return cert;
}

}  // namespace

TestCertificateAuthority::TestCertificateAuthority() {
    char pattern[] = "/tmp/nuvra-pki-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("test certificates: cannot create a temporary folder");
    }
    m_dir = pattern;
    m_caFile = (m_dir / "ca.pem").string();
    m_caKeyFile = (m_dir / "ca-key.pem").string();

    const Key key = newKey();
    const Cert cert = newCertificate(key.get(), "Nuvra Test Root", 1);
    require(X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get())) == 1, "issuer");
    addExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(cert.get(), cert.get(), NID_subject_key_identifier, "hash");
    require(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "sign root");
    writeKey(m_caKeyFile, key.get());
    writeCert(m_caFile, cert.get());
}

TestCertificateAuthority::~TestCertificateAuthority() {
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

CertificateFiles TestCertificateAuthority::issueServer(const std::string& fileStem,
                                                       const std::string& altNames) const {
    static long serial = 100;
    const Key caKey = readKey(m_caKeyFile);
    const Cert caCert = readCert(m_caFile);

    const Key key = newKey();
    const Cert cert = newCertificate(key.get(), fileStem, ++serial);
    require(X509_set_issuer_name(cert.get(), X509_get_subject_name(caCert.get())) == 1, "issuer");
    addExtension(cert.get(), caCert.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert.get(), caCert.get(), NID_key_usage, "critical,digitalSignature");
    addExtension(cert.get(), caCert.get(), NID_ext_key_usage, "serverAuth");
    addExtension(cert.get(), caCert.get(), NID_subject_alt_name, altNames.c_str());
    addExtension(cert.get(), caCert.get(), NID_authority_key_identifier, "keyid:always");
    require(X509_sign(cert.get(), caKey.get(), EVP_sha256()) > 0, "sign server certificate");

    CertificateFiles files{(m_dir / (fileStem + ".pem")).string(),
                           (m_dir / (fileStem + "-key.pem")).string()};
    writeKey(files.keyFile, key.get());
    writeCert(files.certFile, cert.get());
    return files;
}

}  // namespace nuvra::test
