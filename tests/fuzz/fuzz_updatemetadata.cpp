// The update metadata file ("latest.vyrupdate"). The first byte chooses: 0 the rest is
// the whole file (a forged signature stops the parser at its first check); 1 the rest is
// a payload, checked on its own and, when taken, signed here with a key of the run's own
// that the parser is given as the trusted key, and must read the same; anything else the
// rest is a payload checked on its own.
#include "fuzzsupport.h"

#include "update/updatemetadata.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <stdexcept>

namespace {

EVP_PKEY *key = nullptr;
QByteArray publicPem;

QByteArray sign(const QByteArray &payload)
{
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    EVP_PKEY_CTX *pctx = nullptr;
    QByteArray signature(EVP_PKEY_get_size(key), '\0');
    size_t length = size_t(signature.size());
    const bool ok = EVP_DigestSignInit(ctx, &pctx, EVP_sha256(), nullptr, key) == 1
                    && EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) > 0
                    && EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, 32) > 0
                    && EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &length,
                                      reinterpret_cast<const unsigned char *>(payload.constData()),
                                      size_t(payload.size())) == 1;
    EVP_MD_CTX_free(ctx);
    FUZZ_CHECK(ok);
    signature.resize(qsizetype(length));
    return signature;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    // The shortest key the parser takes.
    key = EVP_RSA_gen(minimumUpdateKeyBits);
    FUZZ_CHECK(key);
    BIO *bio = BIO_new(BIO_s_mem());
    FUZZ_CHECK(PEM_write_bio_PUBKEY(bio, key) == 1);
    char *pem = nullptr;
    const long size = BIO_get_mem_data(bio, &pem);
    publicPem = QByteArray(pem, size);
    BIO_free(bio);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    const QByteArray rest = in.rest();
    const QString app = QStringLiteral("VyrTune");
    const QString version = QStringLiteral("26.2");
    try {
        UpdateMetadata m;
        if (mode == 0) {
            m = parseUpdateMetadata(rest, publicPem, app, version, 5, 1700000000);
        } else {
            m = parseUpdatePayload(rest, app, version, 5, 1700000000);
            if (mode == 1) {
                // Only a payload the checks take is worth signing (2 ms): signed, a refused
                // one is refused by the same checks after the signature. Signed, a taken
                // one must be taken and read the same.
                UpdateMetadata s;
                try {
                    s = parseUpdateMetadata(sign(rest).toBase64() + '\n' + rest, publicPem, app, version, 5,
                                            1700000000);
                } catch (const std::runtime_error &) {
                    FUZZ_CHECK(!"a signed payload that the checks take was refused");
                }
                FUZZ_CHECK(s.version == m.version && s.image == m.image && s.zsync == m.zsync
                           && s.sha256 == m.sha256 && s.build == m.build && s.expires == m.expires
                           && s.size == m.size);
            }
        }
        FUZZ_CHECK(m.build >= 5 && m.expires > 1700000000 && m.size > 0);
        FUZZ_CHECK(m.image == QLatin1String("files/") + m.sha256 + QLatin1String(".AppImage"));
    } catch (const std::runtime_error &) {
    }
    return 0;
}
