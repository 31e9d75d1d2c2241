/*
 * Checks that ReadJson and ReadCbor turn well-formed input into equal value trees and broken input
 * into an error result. Limits on depth and size are tried with input that nests far too deep or
 * claims more than it holds. An error text starts with the kind of input, and for JSON it must be
 * plain ASCII.
 */
#include "engine/io/structured_reader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Json = nlohmann::json;

Bytes Cbor(const Json& value) {
    return Json::to_cbor(value);
}

TEST(StructuredReaderTest, ReadsWellFormedJsonAndCbor) {
    Json value = {{"points", {{{"id", 1}, {"x", 2.5}, {"y", -3}}}}, {"name", "Lumière"}};
    auto fromJson = ReadJson(value.dump());
    ASSERT_TRUE(fromJson.Ok()) << fromJson.ErrorText();
    EXPECT_EQ(*fromJson, value);
    auto fromCbor = ReadCbor(Cbor(value));
    ASSERT_TRUE(fromCbor.Ok()) << fromCbor.ErrorText();
    EXPECT_EQ(*fromCbor, value);
    // A byte-order mark, as some editors save it.
    EXPECT_TRUE(ReadJson("\xEF\xBB\xBF{\"a\": 1}").Ok());
}

TEST(StructuredReaderTest, RefusesDeepNestingWithoutOverflowingTheStack) {
    constexpr int depth = 100'000;
    // The brackets are balanced, so the text is valid JSON and depth is the sole reason to refuse
    // it.
    std::string json = std::string(depth, '[') + std::string(depth, ']');
    auto deepJson = ReadJson(json);
    ASSERT_FALSE(deepJson.Ok());
    EXPECT_NE(deepJson.ErrorText().find("nested deeper than 64"), std::string::npos)
        << deepJson.ErrorText();

    Bytes arrays(depth, 0x81);  // Each byte opens an array of one element.
    // 0xF6 is null, the innermost value; with it the nesting is complete and the input is not
    // merely cut short.
    arrays.push_back(0xF6);
    EXPECT_FALSE(ReadCbor(arrays).Ok());
    Bytes maps;
    // 0xA1 opens a map of one pair and 0x61 a text of one byte, the key "k". The next round
    // supplies its value, so the maps nest.
    for (int i = 0; i < depth; ++i) maps.insert(maps.end(), {0xA1, 0x61, 'k'});
    maps.push_back(0xF6);
    EXPECT_FALSE(ReadCbor(maps).Ok());
    Bytes tags(depth, 0xC6);  // Tags nest too, in the library's reader.
    tags.push_back(0xF6);
    EXPECT_FALSE(ReadCbor(tags).Ok());

    // The bound itself: 64 levels pass, 65 do not.
    EXPECT_TRUE(ReadJson(std::string(64, '[') + std::string(64, ']')).Ok());
    EXPECT_FALSE(ReadJson(std::string(65, '[') + std::string(65, ']')).Ok());
    // Only lists count as levels here; the number inside adds none.
    EXPECT_TRUE(ReadJson("[[1]]", {.maxDepth = 2}).Ok());
    EXPECT_FALSE(ReadJson("[[[1]]]", {.maxDepth = 2}).Ok());
}

TEST(StructuredReaderTest, RefusesBrokenInputWithAReason) {
    Bytes record = Cbor({{"type", "GameData"}, {"fields", {{"Level", 3}}}});
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The two large claims stand in the headers alone, with hardly a byte behind them, so a reader
    // must not reserve room for a count before the data arrives.
    std::vector<Case> cbor = {
        {"empty", {}},
        {"truncated", Bytes(record.begin(), record.end() - 3)},
        {"trailing bytes",
         [&] {
             Bytes more = record;
             more.push_back(0x00);
             return more;
         }()},
        {"garbage", {0xFF, 0xFE, 0x12, 0x00, 0x9C}},
        {"array claiming 2^32 elements", {0x9A, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"text claiming 2^63 bytes", {0x7B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
        {"invalid UTF-8 text", {0x62, 0xC3, 0x28}},
        {"invalid UTF-8 key", {0xA1, 0x61, 0x80, 0x01}},
        {"surrogate in text", {0x63, 0xED, 0xA0, 0x80}},
    };
    for (const auto& test : cbor) {
        auto read = ReadCbor(test.bytes);
        EXPECT_FALSE(read.Ok()) << test.name;
        // Searching backwards from position 0 can match at the start alone, so this tests for a
        // prefix.
        if (!read.Ok()) EXPECT_EQ(read.ErrorText().rfind("Invalid CBOR: ", 0), 0u) << test.name;
    }

    for (std::string_view json : {"", "{", "{\"a\": 1", "{\"a\": 1} x", "nonsense", "\"\xC3\x28\"",
                                  "{\"\xFF\": 1}", "\"\\ud800\""}) {
        auto read = ReadJson(json);
        EXPECT_FALSE(read.Ok()) << json;
        if (!read.Ok()) {
            EXPECT_EQ(read.ErrorText().rfind("Invalid JSON: ", 0), 0u) << json;
            // The reason quotes the input, but never bytes that would spoil a log line.
            for (char c : read.ErrorText()) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << json;
        }
    }
}

TEST(StructuredReaderTest, RefusesInputLargerThanTheBound) {
    // 52 bytes in total: a bound of 52 passes and 51 does not, so the bound itself is allowed.
    std::string text = "[" + std::string(50, ' ') + "]";
    EXPECT_TRUE(ReadJson(text, {.maxBytes = text.size()}).Ok());
    auto tooLarge = ReadJson(text, {.maxBytes = text.size() - 1});
    ASSERT_FALSE(tooLarge.Ok());
    EXPECT_NE(tooLarge.ErrorText().find("larger than"), std::string::npos);
    // The list takes four bytes, one header and three numbers.
    EXPECT_FALSE(ReadCbor(Cbor(Json::array({1, 2, 3})), {.maxBytes = 2}).Ok());
}

}  // namespace
}  // namespace engine
