/*
 * Builds a P-256 key and a certificate signed with it through OpenSSL, then writes both as PEM
 * files into a folder of their own. The steps depend on order: the public key goes in before the
 * extension that hashes it, the subject before it is copied as issuer, and the signature comes
 * last because it covers everything else. Failed checks surface as exceptions from the
 * constructor.
 */
#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include "support/engine/net/test_server.h"

namespace engine {
namespace {

struct FreeKey {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct FreeCertificate {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("making the test certificate failed: ") + what);
}

void AddExtension(X509* certificate, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject here, and "hash" reads the subject's public key
    // through this context.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Require(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1, "extension");
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

std::string AlternativeNames(const std::vector<std::string>& hosts) {
    std::string names;
    for (const std::string& host : hosts) {
        if (!names.empty()) names += ',';
        bool address = host.find_first_not_of("0123456789.:") == std::string::npos;
        names += (address ? "IP:" : "DNS:") + host;
    }
    return names;
}

}  // namespace

TlsIdentity::TlsIdentity(const std::vector<std::string>& hosts) {
    // The process id separates test programs running side by side, and the counter separates
    // identities within one.
    static std::atomic<int> counter = 0;
    int number = ++counter;
    _folder = std::filesystem::temp_directory_path() /
              ("harrowmere-tls-" + std::to_string(getpid()) + "-" + std::to_string(number));
    std::filesystem::create_directories(_folder);
    _certificate = _folder / "certificate.pem";
    _key = _folder / "key.pem";

    std::unique_ptr<EVP_PKEY, FreeKey> key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    std::unique_ptr<X509, FreeCertificate> certificate(X509_new());
    X509* c = certificate.get();
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    Require(X509_set_version(c, 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(c), number);
    // Valid from an hour ago until a day from now, which tolerates a slightly differing clock.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
    Require(X509_set_pubkey(c, key.get()) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(c);
    // The first host becomes the common name; at() throws when the list is empty.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(hosts.at(0).c_str()), -1, -1,
                               0);
    Require(X509_set_issuer_name(c, name) == 1, "issuer");
    // Its own authority, so that trusting the file trusts the server.
    AddExtension(c, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(c, NID_subject_key_identifier, "hash");
    AddExtension(c, NID_subject_alt_name, AlternativeNames(hosts));
    Require(X509_sign(c, key.get(), EVP_sha256()) > 0, "signature");

    std::unique_ptr<std::FILE, CloseFile> certificateFile(std::fopen(_certificate.c_str(), "w"));
    Require(certificateFile && PEM_write_X509(certificateFile.get(), c) == 1, "certificate file");
    std::unique_ptr<std::FILE, CloseFile> keyFile(std::fopen(_key.c_str(), "w"));
    Require(keyFile && PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                            nullptr) == 1,
            "key file");
}

TlsIdentity::~TlsIdentity() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace engine
