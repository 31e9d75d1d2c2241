#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/io/bytes.h"

namespace hm {

// The secrets of the text ciphers below. None is built into the program: the application sets
// them from its settings before any cipher is used, and a cipher without them refuses to work.
struct DataProtectionSettings {
    engine::Bytes salt;          // 13 bytes, for the password-derived key of ProtectionService.
    std::string passPhrase;      // Encryptor's key, at least 16 characters.
    std::string initialisation;  // EncryptionUtility's vector, 16 characters.

    static void Configure(DataProtectionSettings settings);
    static std::optional<DataProtectionSettings> Current();
};

// AES in CBC mode with PKCS#7 padding; the key's length (16, 24 or 32 bytes) picks the key size.
struct AesCryptoManager {
    // ASCII text and key and vector as text; the answer is Base64.
    static engine::Result<std::string> AESEncryption(std::string_view inputData,
                                                     std::string_view key, std::string_view iv);
    static engine::Result<std::string> AESDecryption(std::string_view inputData,
                                                     std::string_view key, std::string_view iv);

    static engine::Result<engine::Bytes> Encrypt(engine::ByteView clearData, engine::ByteView key,
                                                 engine::ByteView iv);
    static engine::Result<engine::Bytes> Decrypt(engine::ByteView cipherData, engine::ByteView key,
                                                 engine::ByteView iv);

    static std::string ToBase64(engine::ByteView bytes);
    static engine::Result<engine::Bytes> FromBase64(std::string_view text);
};

struct Extension {
    // The key's characters, written twice when it has 15 or fewer, then reversed.
    static std::string GetKey(std::string_view key);
    // GetKey cut to its first 16 characters.
    static std::string GetIv(std::string_view key);
    static engine::Result<std::string> EncryptAES256CBC(std::string_view body,
                                                        std::string_view key);
    // The empty text on any failure.
    static std::string DecryptionAES256CBC(std::string_view body, std::string_view key);

    template <typename T>
    static std::vector<T> AddCopyToArray(const std::vector<T>& array) {
        std::vector<T> doubled(array);
        doubled.insert(doubled.end(), array.begin(), array.end());
        return doubled;
    }
};

struct ProtectionService {
    // Development builds keep data readable.
    static bool IsCleanData();
    static engine::Result<std::string> Encryption(std::string_view data, std::string_view key);
    static std::string Decryption(std::string_view data, std::string_view key);

    // PBKDF2 with HMAC-SHA-1, 1000 rounds, over the configured salt: 32 bytes of key, then 16 of
    // vector; UTF-8 text.
    static engine::Result<engine::Bytes> EncryptString(std::string_view text,
                                                       std::string_view password);
    static engine::Result<std::string> DecryptString(engine::ByteView cipher,
                                                     std::string_view password);
};

// AES under the pass phrase's first 16 characters and the configured vector; Base64 out,
// without the vector.
struct EncryptionUtility {
    static engine::Result<std::string> EncryptAES(std::string_view dataString,
                                                  std::string_view passPhrase);
    static engine::Result<std::string> DecryptAES(std::string_view sourceString,
                                                  std::string_view passPhrase);
};

// EncryptionUtility under the configured pass phrase.
struct Encryptor {
    static engine::Result<std::string> Encrypt(std::string_view source);
    static engine::Result<std::string> Decrypt(std::string_view source);
};

}  // namespace hm
