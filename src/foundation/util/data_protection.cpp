/*
 * Encrypts and decrypts text and bytes with AES-CBC through OpenSSL. The entry points differ in
 * where key and vector come from: the caller's key string, a password run through PBKDF2, or the
 * configured pass phrase and vector. Apart from the pass-through of development builds, they go
 * through AesCryptoManager, which does the Base64 step, to Run, which does the cipher work. The
 * settings live in the runtime's state, so Configure has to come before the password and pass
 * phrase variants are used.
 */
#include "foundation/util/data_protection.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <openssl/evp.h>

#include "engine/runtime/runtime.h"

namespace hm {
namespace {

// Kept by the runtime; settings stays empty until Configure runs, and the ciphers that need it
// answer an error until then.
struct ProtectionState {
    std::optional<DataProtectionSettings> settings;
};

engine::ByteView Bytes(std::string_view text) {
    return engine::AsBytes(text);
}

std::string Text(const engine::Bytes& bytes) {
    return std::string(engine::AsText(bytes));
}

// Null for any other length, which Run turns into an error before it calls the cipher.
const EVP_CIPHER* CipherFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

engine::Result<engine::Bytes> Run(bool encrypt, engine::ByteView input, engine::ByteView key,
                                  engine::ByteView iv) {
    // EVP_CipherInit_ex gets bare pointers and reads as many bytes as the cipher needs, so both
    // lengths must be checked before that call.
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) return engine::Error{"the key must be 16, 24 or 32 bytes long"};
    if (iv.size() != 16) return engine::Error{"the initialisation vector must be 16 bytes long"};
    // The cipher counts in int: a longer input would be cut to its length modulo 4 GiB and a part
    // of it answered as the whole.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - 32)
        return engine::Error{"the data is too large to encrypt in one piece"};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt) != 1) {
        return engine::Error{"the cipher could not be set up"};
    }
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. One spare
    // block therefore holds the longest result; decrypting yields less than its input.
    engine::Bytes output(input.size() + 16);
    int written = 0;
    int last = 0;
    // The final call writes behind what the update wrote. When decrypting, it also checks the
    // padding, so input that is empty or not made of whole 16-byte blocks fails there.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return engine::Error{encrypt ? "the text could not be encrypted"
                                     : "the data is not a cipher text of this key"};
    }
    // Both counts are needed: decrypting one block that holds 5 bytes of text gives written 0 and
    // last 5, because the update holds back the last block until its padding can be removed.
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
// below 0x80.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// Replaces all three values at once. Their lengths are not checked here but by the ciphers that
// use them.
void DataProtectionSettings::Configure(DataProtectionSettings settings) {
    engine::Runtime::Get().State<ProtectionState>().settings = std::move(settings);
}

// Answers a copy, so a later Configure does not change what a caller already holds.
std::optional<DataProtectionSettings> DataProtectionSettings::Current() {
    return engine::Runtime::Get().State<ProtectionState>().settings;
}

engine::Result<engine::Bytes> AesCryptoManager::Encrypt(engine::ByteView clearData,
                                                        engine::ByteView key, engine::ByteView iv) {
    return Run(true, clearData, key, iv);
}

engine::Result<engine::Bytes> AesCryptoManager::Decrypt(engine::ByteView cipherData,
                                                        engine::ByteView key, engine::ByteView iv) {
    return Run(false, cipherData, key, iv);
}

// Each started group of 3 bytes takes 4 characters: 5 bytes give (5 + 2) / 3 = 2 groups, so 8
// characters.
std::string AesCryptoManager::ToBase64(engine::ByteView bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator; the
    // returned length leaves it out.
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                 static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

engine::Result<engine::Bytes> AesCryptoManager::FromBase64(std::string_view text) {
    // The buffer is sized by whole groups of four characters, so other lengths are turned away
    // first. Empty text passes and gives no bytes.
    if (text.size() % 4 != 0) return engine::Error{"not Base64 text"};
    engine::Bytes bytes(text.size() / 4 * 3);
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    if (length < 0) return engine::Error{"not Base64 text"};
    // The block decoder counts the padding as data.
    std::size_t padding = 0;
    // "QUI=" decodes to length 3 with one padding sign, leaving 2 bytes; "QQ==" leaves 1.
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

engine::Result<std::string> AesCryptoManager::AESEncryption(std::string_view inputData,
                                                            std::string_view key,
                                                            std::string_view iv) {
    // Only the clear text has to be ASCII; key and vector are taken as raw bytes, and Run checks
    // their lengths.
    if (!IsAscii(inputData)) return engine::Error{"the text must be ASCII"};
    auto cipher = Encrypt(Bytes(inputData), Bytes(key), Bytes(iv));
    if (!cipher) return engine::Error{cipher.ErrorText()};
    return ToBase64(*cipher);
}

// Undoes AESEncryption in reverse order. The Base64 is decoded first, so malformed text is
// reported before a key of the wrong length; the clear text is not tested for ASCII.
engine::Result<std::string> AesCryptoManager::AESDecryption(std::string_view inputData,
                                                            std::string_view key,
                                                            std::string_view iv) {
    auto cipher = FromBase64(inputData);
    if (!cipher) return engine::Error{cipher.ErrorText()};
    auto clear = Decrypt(*cipher, Bytes(key), Bytes(iv));
    if (!clear) return engine::Error{clear.ErrorText()};
    return Text(*clear);
}

// "abcdefgh" becomes "hgfedcbahgfedcba", 16 bytes. The resulting length decides what Run does: 8
// or 16 characters select AES-128, 12 or 24 AES-192 and 32 AES-256, while 10 become 20 and are
// refused.
std::string Extension::GetKey(std::string_view key) {
    std::string text(key);
    if (text.size() <= 15) text += text;
    std::reverse(text.begin(), text.end());
    return text;
}

std::string Extension::GetIv(std::string_view key) {
    return GetKey(key).substr(0, 16);
}

engine::Result<std::string> Extension::EncryptAES256CBC(std::string_view body,
                                                        std::string_view key) {
    return AesCryptoManager::AESEncryption(body, GetKey(key), GetIv(key));
}

// An empty answer does not have to mean failure: an empty text encrypts to one block of padding
// and comes back empty.
std::string Extension::DecryptionAES256CBC(std::string_view body, std::string_view key) {
    auto clear = AesCryptoManager::AESDecryption(body, GetKey(key), GetIv(key));
    return clear ? *clear : std::string();
}

// Fixed when the program is built. Encryption and Decryption both ask it, so that a build can read
// back what it wrote itself.
bool ProtectionService::IsCleanData() {
#ifdef HARROWMERE_DEVELOPMENT
    return true;
#else
    return false;
#endif
}

// In a development build the key is not looked at, so a key of an unusable length shows up only in
// other builds.
engine::Result<std::string> ProtectionService::Encryption(std::string_view data,
                                                          std::string_view key) {
    if (IsCleanData()) return std::string(data);
    return Extension::EncryptAES256CBC(data, key);
}

std::string ProtectionService::Decryption(std::string_view data, std::string_view key) {
    if (IsCleanData()) return std::string(data);
    return Extension::DecryptionAES256CBC(data, key);
}

namespace {
struct DerivedKey {
    engine::Bytes key, iv;
};

// The same password and salt give the same key and vector, so DecryptString can work out both
// again from the password alone. Changing the salt, the round count or the split makes existing
// cipher texts unreadable.
engine::Result<DerivedKey> Derive(std::string_view password) {
    auto settings = DataProtectionSettings::Current();
    if (!settings || settings->salt.size() != 13) {
        return engine::Error{"no 13-byte salt has been configured"};
    }
    engine::Bytes derived(48);
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                               settings->salt.data(), static_cast<int>(settings->salt.size()), 1000,
                               static_cast<int>(derived.size()), derived.data()) != 1) {
        return engine::Error{"the key could not be derived"};
    }
    // Bytes 0 to 31 are the key, which makes Run choose AES-256, and bytes 32 to 47 are the
    // vector.
    return DerivedKey{{derived.begin(), derived.begin() + 32},
                      {derived.begin() + 32, derived.end()}};
}
}  // namespace

// Unlike Encryption, this does not ask IsCleanData and encrypts in development builds too. The
// result is raw bytes, not Base64.
engine::Result<engine::Bytes> ProtectionService::EncryptString(std::string_view text,
                                                               std::string_view password) {
    auto derived = Derive(password);
    if (!derived) return engine::Error{derived.ErrorText()};
    return AesCryptoManager::Encrypt(Bytes(text), derived->key, derived->iv);
}

engine::Result<std::string> ProtectionService::DecryptString(engine::ByteView cipher,
                                                             std::string_view password) {
    auto derived = Derive(password);
    if (!derived) return engine::Error{derived.ErrorText()};
    auto clear = AesCryptoManager::Decrypt(cipher, derived->key, derived->iv);
    if (!clear) return engine::Error{clear.ErrorText()};
    return Text(*clear);
}

namespace {
// The length is counted in bytes, and the 16 taken make Run choose AES-128. A shorter phrase is
// refused, not padded.
engine::Result<std::string> UtilityKey(std::string_view passPhrase) {
    if (passPhrase.size() < 16) return engine::Error{"the pass phrase needs 16 characters"};
    return std::string(passPhrase.substr(0, 16));
}
// Tests the length here so that the error points to the configuration, not to Run's general
// message about vectors.
engine::Result<std::string> UtilityVector() {
    auto settings = DataProtectionSettings::Current();
    if (!settings || settings->initialisation.size() != 16) {
        return engine::Error{"no 16-character vector has been configured"};
    }
    return settings->initialisation;
}
}  // namespace

engine::Result<std::string> EncryptionUtility::EncryptAES(std::string_view dataString,
                                                          std::string_view passPhrase) {
    auto key = UtilityKey(passPhrase);
    if (!key) return engine::Error{key.ErrorText()};
    auto iv = UtilityVector();
    if (!iv) return engine::Error{iv.ErrorText()};
    auto cipher = AesCryptoManager::Encrypt(Bytes(dataString), Bytes(*key), Bytes(*iv));
    if (!cipher) return engine::Error{cipher.ErrorText()};
    return AesCryptoManager::ToBase64(*cipher);
}

// Must take key and vector from the same helpers as EncryptAES, or its output could not be read
// back. Missing settings are reported before the Base64 is looked at.
engine::Result<std::string> EncryptionUtility::DecryptAES(std::string_view sourceString,
                                                          std::string_view passPhrase) {
    auto key = UtilityKey(passPhrase);
    if (!key) return engine::Error{key.ErrorText()};
    auto iv = UtilityVector();
    if (!iv) return engine::Error{iv.ErrorText()};
    auto cipher = AesCryptoManager::FromBase64(sourceString);
    if (!cipher) return engine::Error{cipher.ErrorText()};
    auto clear = AesCryptoManager::Decrypt(*cipher, Bytes(*key), Bytes(*iv));
    if (!clear) return engine::Error{clear.ErrorText()};
    return Text(*clear);
}

engine::Result<std::string> Encryptor::Encrypt(std::string_view source) {
    // This local copy owns the pass phrase that EncryptAES sees only as a view, so it has to live
    // until that call returns. The phrase's length is checked in UtilityKey.
    auto settings = DataProtectionSettings::Current();
    if (!settings) return engine::Error{"no pass phrase has been configured"};
    return EncryptionUtility::EncryptAES(source, settings->passPhrase);
}

engine::Result<std::string> Encryptor::Decrypt(std::string_view source) {
    auto settings = DataProtectionSettings::Current();
    if (!settings) return engine::Error{"no pass phrase has been configured"};
    return EncryptionUtility::DecryptAES(source, settings->passPhrase);
}

}  // namespace hm
