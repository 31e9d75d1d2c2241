#include "foundation/util/data_protection.h"

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mman.h>

#include "foundation/records/records_fixture.h"
#include "foundation/util/time_service.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using DataProtectionTest = RecordsTest;

TEST(ExtensionTest, KeysAreDoubledWhenShortThenReversed) {
    EXPECT_EQ(Extension::GetKey("abcd"), "dcbadcba");
    EXPECT_EQ(Extension::GetKey("0123456789abcdef"), "fedcba9876543210");
    EXPECT_EQ(Extension::GetIv("0123456789abcdefghijklmnopqrstuv"), "vutsrqponmlkjihg");
    EXPECT_EQ(Extension::AddCopyToArray(std::vector<int>{1, 2}), (std::vector<int>{1, 2, 1, 2}));
}

TEST(ExtensionTest, TextRoundTripsAndForeignTextDecryptsToNothing) {
    const std::string key = "a key of thirty-two characters!!";
    auto cipher = Extension::EncryptAES256CBC("level 12, 250 coins", key);
    ASSERT_TRUE(cipher) << cipher.ErrorText();
    EXPECT_NE(*cipher, "level 12, 250 coins");
    EXPECT_EQ(Extension::DecryptionAES256CBC(*cipher, key), "level 12, 250 coins");
    EXPECT_EQ(Extension::DecryptionAES256CBC(*cipher, "another key of thirty-two chars!"), "");
    EXPECT_EQ(Extension::DecryptionAES256CBC("not base64 at all", key), "");
    // The block cipher's known answer, so that peers with the same key read what we write.
    auto known =
        AesCryptoManager::Encrypt(engine::Bytes(16, 0), engine::Bytes(16, 0), engine::Bytes(16, 0));
    ASSERT_TRUE(known);
    ASSERT_EQ(known->size(), 32u);  // the block and a whole block of padding
    std::string first;
    for (int i = 0; i < 16; ++i) first += fmt::format("{:02x}", (*known)[i]);
    EXPECT_EQ(first, "66e94bd4ef8a2c3b884cfa59ca342b2e");
}

// Past what the cipher's int counts hold, the input is refused, never cut to a part of itself.
// The pages are mapped but never touched, so the test costs no memory.
TEST(ExtensionTest, AnInputBeyondTheCiphersCountsIsRefused) {
    constexpr std::size_t size = (std::size_t{1} << 32) + 16;
    void* pages =
        mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    engine::ByteView huge(static_cast<const std::uint8_t*>(pages), size);
    auto sealed = AesCryptoManager::Encrypt(huge, engine::Bytes(32, 1), engine::Bytes(16, 2));
    EXPECT_FALSE(sealed);
    munmap(pages, size);
}

std::string Hex(const engine::Bytes& bytes) {
    std::string text;
    for (std::uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

// Each expected text was made with the openssl command line from the same key, vector and
// salt, so what these ciphers write any other AES-CBC reader can read, and the other way round:
//   Extension:         openssl enc -aes-256-cbc -K <GetKey as hex> -iv <GetIv as hex> -base64
//   EncryptionUtility: openssl enc -aes-128-cbc -K <first 16 of the phrase> -iv <vector> -base64
//   ProtectionService: openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:password
//                        -kdfopt hexsalt:07070707070707070707070707 -kdfopt iter:1000 PBKDF2,
//                      then openssl enc -aes-256-cbc with its first 32 bytes and next 16
TEST_F(DataProtectionTest, CipherTextsMatchTheOpensslCommand) {
    const std::string key = "a key of thirty-two characters!!";
    EXPECT_EQ(*Extension::EncryptAES256CBC("level 12, 250 coins", key),
              "GFG7Bxvu5lFbZzynnOrc+V9LMeJN27ABPsp7i3DC1vc=");
    EXPECT_EQ(Extension::DecryptionAES256CBC("GFG7Bxvu5lFbZzynnOrc+V9LMeJN27ABPsp7i3DC1vc=", key),
              "level 12, 250 coins");

    DataProtectionSettings::Configure({.salt = engine::Bytes(13, 7),
                                       .passPhrase = "sixteen chars or more",
                                       .initialisation = "0123456789abcdef"});
    EXPECT_EQ(*Encryptor::Encrypt("progress"), "4tlUBG6t3mAWPCjS3tk8fg==");
    EXPECT_EQ(*Encryptor::Decrypt("4tlUBG6t3mAWPCjS3tk8fg=="), "progress");
    auto sealed = ProtectionService::EncryptString("größe", "password");
    ASSERT_TRUE(sealed) << sealed.ErrorText();
    EXPECT_EQ(Hex(*sealed), "46868f8259bfa7b1772f576d41848888");
}

TEST_F(DataProtectionTest, CiphersUnderConfiguredSecretsOnly) {
    EXPECT_FALSE(Encryptor::Encrypt("progress"));
    EXPECT_FALSE(ProtectionService::EncryptString("progress", "password"));
    DataProtectionSettings::Configure({.salt = engine::Bytes(13, 7),
                                       .passPhrase = "sixteen chars or more",
                                       .initialisation = "0123456789abcdef"});
    auto sealed = Encryptor::Encrypt("progress");
    ASSERT_TRUE(sealed) << sealed.ErrorText();
    EXPECT_EQ(*Encryptor::Decrypt(*sealed), "progress");
    EXPECT_FALSE(EncryptionUtility::EncryptAES("progress", "too short"));
    auto bytes = ProtectionService::EncryptString("größe", "password");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*ProtectionService::DecryptString(*bytes, "password"), "größe");
    EXPECT_FALSE(ProtectionService::DecryptString(*bytes, "wrong password"));
}

TEST_F(DataProtectionTest, DatesFromTheStartingDayAndInText) {
    DateTime minute = DateTime(TimeService::TimeStartingPoint) + 1min;
    EXPECT_EQ(DateTimeJsonConverter::Write(minute), 60);
    EXPECT_EQ(DateTimeJsonConverter::Read(60), minute);
    EXPECT_EQ(DateTimeJsonConverter::Read("soon"),
              date::floor<std::chrono::microseconds>(runtime->UtcNow()));
    EXPECT_DOUBLE_EQ(TimeService::ConvertDateTimeToDouble(minute - 2min), -60);

    TimeConverter converter{.date = "2022/2/25 1:30 PM"};
    converter.FromStringToDouble();
    EXPECT_EQ(converter.time, 86400 + 13.5 * 3600);
    converter.FromDoubleToString();
    EXPECT_EQ(converter.date, "2022/2/25 1:30 PM");

    CustomDateTimeConverter dates;
    auto full = dates.Read(std::string("2023-05-01 10:20:30"), false);
    ASSERT_TRUE(full);
    EXPECT_EQ(**full, DateTime(date::sys_days{date::year{2023} / 5 / 1} + 10h + 20min + 30s));
    auto dayFirst = dates.Read(std::string("01/05/2023"), false);
    ASSERT_TRUE(dayFirst);
    EXPECT_EQ(**dayFirst, DateTime(date::sys_days{date::year{2023} / 5 / 1}));
    EXPECT_EQ(*dates.Read(std::string(""), true), std::nullopt);
    auto bad = dates.Read(std::string("May Day"), false);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.ErrorText(),
              "ERROR: Input value 'May Day' is not parseable using the following supported "
              "formats: yyyyMMdd,yyyy/MM/dd,dd/MM/yyyy,dd-MM-yyyy,yyyyMMddHHmmss,"
              "yyyy/MM/dd HH:mm:ss,dd/MM/yyyy HH:mm:ss,dd-MM-yyyy HH:mm:ss,yyyy-MM-dd HH:mm:ss,"
              "yyyy/dd/MM HH:mm:ss,MM/dd/yyyy HH:mm:ss");
    EXPECT_EQ(dates.Write(**full), "2023-05-01 10:20:30");
}

}  // namespace
}  // namespace hm
