/*
 * Checks that one table of fields for a struct drives both a binary CBOR form and a JSON form.
 * Everything collects the member kinds, and Changed gives them values unlike the fresh ones; both
 * go through EncodeRecord and DecodeRecord, or ToJson and FromJson, and come back to be compared
 * member by member. The binary form wraps the fields in a map beside the type's name, so Named can
 * build such a map by hand with wrong or partial contents. Tests of failure look for a part of the
 * error text, which gives the path to the faulty field. The smaller structs serve the JSON tests
 * of hooks, date formats and strict names.
 */
#include "engine/io/record.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

// The gap before 8 shows up code that takes an enumerator's position, 2 for ZoomUsing, for its
// value.
enum class Kind { None = 0, Unique = 1, ZoomUsing = 8 };

// Has no TypeName, unlike Everything, because it is stored just as a part of that record: as a
// member, a list item and a map value. Its comparison is needed for the defaulted one in
// Everything to work.
struct Bonus {
    int MaxFoundDifferences = 0;
    bool operator==(const Bonus&) const = default;
    static constexpr auto Fields =
        engine::Fields(engine::Field("MaxFoundDifferences", &Bonus::MaxFoundDifferences));
};

// One member of every supported kind, with fresh values that are not the type's zero.
struct Everything {
    bool Flag = true;
    int Level = 1;
    std::int64_t Big = -5;
    std::uint8_t Small = 7;
    float Ratio = 0.5f;
    double Precise = 1.0 / 3.0;
    Kind Type = Kind::Unique;
    std::string Name = "Harrowmere";
    std::optional<std::string> LevelOrder;
    // Starts filled, so emptying it has to be stored as an explicit null. If the field were left
    // out instead, it would read back as 4.
    std::optional<int> Preset = 4;
    std::vector<int> Stages;
    std::map<std::string, int> Counters;
    // The keys are numbers here but member names in the stored object, so -3 is kept as the text
    // "-3".
    std::map<int, std::string> ByNumber;
    std::unordered_map<Kind, int> ByKind;
    std::map<std::tuple<int, int, int>, int> Days;
    std::map<std::pair<int, int>, Bonus> Bonuses;
    Bonus Nested;
    std::vector<Bonus> History;
    // The fresh value is the first day of year 1, the earliest year the text form takes, and not
    // the clock's zero in 1970.
    date::sys_seconds LastOpen = date::sys_days(date::year(1) / 1 / 1);
    // Stored as PreciseTime: the name comes from the text given to Field, not from the member.
    std::chrono::system_clock::time_point Precise_time{};
    date::local_seconds Release{};
    std::optional<date::sys_seconds> Expires;
    std::chrono::milliseconds Span = 1500ms;
    std::chrono::duration<double> Seconds{2.5};

    // Compares member by member, so a member that Changed sets but the table below lacks makes the
    // read-back test fail.
    bool operator==(const Everything&) const = default;
    // Stored under "type" and compared on reading; bytes with another name there are refused.
    static constexpr std::string_view TypeName = "Everything";
    // A new member needs an entry here and a new value in Changed. Without both, the read-back
    // test can pass while the member is hardly tested or not at all.
    static constexpr auto Fields = engine::Fields(
        engine::Field("Flag", &Everything::Flag), engine::Field("Level", &Everything::Level),
        engine::Field("Big", &Everything::Big), engine::Field("Small", &Everything::Small),
        engine::Field("Ratio", &Everything::Ratio), engine::Field("Precise", &Everything::Precise),
        engine::Field("Type", &Everything::Type), engine::Field("Name", &Everything::Name),
        engine::Field("LevelOrder", &Everything::LevelOrder),
        engine::Field("Preset", &Everything::Preset), engine::Field("Stages", &Everything::Stages),
        engine::Field("Counters", &Everything::Counters),
        engine::Field("ByNumber", &Everything::ByNumber),
        engine::Field("ByKind", &Everything::ByKind), engine::Field("Days", &Everything::Days),
        engine::Field("Bonuses", &Everything::Bonuses),
        engine::Field("Nested", &Everything::Nested),
        engine::Field("History", &Everything::History),
        engine::Field("LastOpen", &Everything::LastOpen),
        engine::Field("PreciseTime", &Everything::Precise_time),
        engine::Field("Release", &Everything::Release),
        engine::Field("Expires", &Everything::Expires), engine::Field("Span", &Everything::Span),
        engine::Field("Seconds", &Everything::Seconds));
};

// Gives each member a value other than its fresh one. Reading fills a missing field with its fresh
// value, so a member left alone here could be lost in writing and no comparison would notice. Many
// values sit at an edge: the lowest 64-bit number, 255 in eight bits, an empty map key, a negative
// number key, a negative span.
Everything Changed() {
    Everything record;
    record.Flag = false;
    record.Level = -2'000'000'000;
    record.Big = std::numeric_limits<std::int64_t>::min();
    record.Small = 255;
    record.Ratio = 0.1f;
    record.Precise = -1e300;
    record.Type = Kind::ZoomUsing;
    record.Name = "Lumière ✨";
    record.LevelOrder = "order_b.json";
    record.Preset.reset();
    record.Stages = {3, 2, 1};
    record.Counters = {{"found", 12}, {"", 0}};
    record.ByNumber = {{-3, "minus"}, {40, "forty"}};
    record.ByKind = {{Kind::ZoomUsing, 2}};
    record.Days = {{{2025, 3, 31}, 3}, {{2026, 1, 1}, 1}};
    record.Bonuses = {{{2025, 3}, Bonus{9}}};
    record.Nested = Bonus{15};
    record.History = {Bonus{1}, Bonus{2}};
    record.LastOpen = date::sys_days(date::year(2026) / 12 / 29) + 10h + 44min + 13s;
    // About 1,234,567.89 seconds past the epoch, with digits down to the single nanosecond, so a
    // form that rounds to microseconds fails the comparison. The line compiles just where the
    // system clock counts in nanoseconds.
    record.Precise_time = std::chrono::system_clock::time_point(1'234'567'891'234'567ns);
    record.Release = date::local_days(date::year(2027) / 2 / 1) + 9h;
    record.Expires = date::sys_days(date::year(2030) / 6 / 15);
    record.Span = -250ms;
    record.Seconds = std::chrono::duration<double>(0.125);
    return record;
}

TEST(RecordTest, BinaryRecordsReadBackExactly) {
    // The fresh record is tried too, as it brings the empty lists and maps, the unset optionals
    // and the date in year 1.
    for (const Everything& record : {Everything{}, Changed()}) {
        auto bytes = EncodeRecord(record);
        ASSERT_TRUE(bytes.Ok()) << bytes.ErrorText();
        auto back = DecodeRecord<Everything>(*bytes);
        ASSERT_TRUE(back.Ok()) << back.ErrorText();
        EXPECT_EQ(*back, record);
    }
}

TEST(RecordTest, TheBinaryFormIsOneMapOfTypeNameAndFields) {
    auto bytes = EncodeRecord(Changed());
    // Parsed by the JSON library and not by DecodeRecord, which pins the stored layout. A change
    // made alike in writing and reading would still pass the round trip, but it fails here, and so
    // would bytes stored before it.
    Json root = Json::from_cbor(*bytes);
    EXPECT_EQ(root["type"], "Everything");
    EXPECT_EQ(root["fields"]["Level"], -2'000'000'000);
    EXPECT_EQ(root["fields"]["Name"], "Lumière ✨");
    // A tuple cannot be a member name in an object, so this map becomes a list of key and value
    // pairs: the entry {2025, 3, 31} with value 3 is stored as [[2025, 3, 31], 3].
    EXPECT_EQ(root["fields"]["Days"][0], Json::parse("[[2025, 3, 31], 3]"));
    EXPECT_EQ(root["fields"]["ByNumber"]["-3"], "minus");
    EXPECT_EQ(root["fields"]["Preset"], nullptr);
}

// Builds the binary form without EncodeRecord, so a test can give it a foreign type name, odd
// fields, or fields that are no map at all, such as 5.
Bytes Named(std::string_view type, Json fields) {
    return Json::to_cbor({{"type", type}, {"fields", std::move(fields)}});
}

TEST(RecordTest, MissingFieldsKeepFreshValuesAndUnknownOnesAreIgnored) {
    // Level and Stages are present, Retired matches no field and the rest are absent. This
    // leniency lets a record load that was stored with a somewhat different set of fields.
    auto record = DecodeRecord<Everything>(
        Named("Everything", {{"Level", 42}, {"Retired", "x"}, {"Stages", {1}}}));
    ASSERT_TRUE(record.Ok()) << record.ErrorText();
    Everything expected;
    expected.Level = 42;
    expected.Stages = {1};
    EXPECT_EQ(*record, expected);
}

TEST(RecordTest, ForeignOrDamagedBytesAreErrorsNamingTheFault) {
    Bytes good = *EncodeRecord(Changed());
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // The faults run from the outside in: bytes that are no CBOR, CBOR that is no record, a record
    // of another type, then single values. Nested braces follow the JSON library's rule that a
    // list of pairs starting with text is an object, so History holds one object in a list. In
    // "Days[0][0]" the first index is the entry and the second its key. The key "4x" must not pass
    // as 4, and 1 << 40 is far over the int limit of 2,147,483,647. The early date lies some
    // 34,800 years before 1970.
    std::vector<Case> cases = {
        {"empty", {}, "Invalid CBOR"},
        {"truncated", Bytes(good.begin(), good.begin() + good.size() / 2), "Invalid CBOR"},
        {"garbage", {0x13, 0x37, 0xBE, 0xEF}, "Invalid CBOR"},
        {"not a map", Json::to_cbor(Json::array({1, 2})), "Not a record"},
        {"no type name", Json::to_cbor({{"fields", Json::object()}}), "Not a record"},
        {"another record", Named("DailyChallengeData", Json::object()),
         "holds a DailyChallengeData, not a Everything"},
        {"fields not a map", Named("Everything", 5), "expected an object, found an integer"},
        {"text for a number", Named("Everything", {{"Level", "3"}}),
         "Level: expected an integer, found text"},
        {"number out of range", Named("Everything", {{"Level", 1ll << 40}}), "Level: number out"},
        {"negative into unsigned", Named("Everything", {{"Small", -1}}), "Small: number out"},
        {"fraction for an integer", Named("Everything", {{"Level", 2.5}}),
         "Level: expected a whole"},
        {"number for a flag", Named("Everything", {{"Flag", 1}}), "Flag: expected true or false"},
        {"deep fault", Named("Everything", {{"History", {{{"MaxFoundDifferences", true}}}}}),
         "History[0].MaxFoundDifferences: expected an integer"},
        {"bad number key", Named("Everything", {{"ByNumber", {{"4x", "a"}}}}),
         "ByNumber[4x]: the key is not a number"},
        {"short tuple key", Named("Everything", {{"Days", {{{2025, 3}, 1}}}}),
         "Days[0][0]: expected a list of 3 items"},
        {"list for a map", Named("Everything", {{"Counters", {1, 2}}}),
         "Counters: expected an object, found a list"},
        // Past the years that the text form holds, so the JSON form could not carry it on.
        {"date far ahead", Named("Everything", {{"LastOpen", 1ll << 62}}),
         "LastOpen: the date is outside the years 1 to 9999"},
        {"date before year one", Named("Everything", {{"Release", -(1ll << 40)}}),
         "Release: the date is outside the years 1 to 9999"},
    };
    // A case that reads without error ends the whole test, since there would be no error text to
    // look at; a wrong message is reported and the loop goes on.
    for (const auto& test : cases) {
        auto read = DecodeRecord<Everything>(test.bytes);
        ASSERT_FALSE(read.Ok()) << test.name;
        EXPECT_NE(read.ErrorText().find(test.message), std::string::npos)
            << test.name << ": " << read.ErrorText();
    }
}

TEST(RecordTest, TextThatIsNotUtf8IsRefusedBeforeItIsStored) {
    Everything record;
    // 0xC3 announces a character of two bytes, but 0x28 is a plain bracket and cannot continue it.
    // The bad text is a map key, so keys have to be checked as well as values.
    record.Counters = {{"\xC3\x28", 1}};
    auto bytes = EncodeRecord(record);
    ASSERT_FALSE(bytes.Ok());
    EXPECT_NE(bytes.ErrorText().find("Counters"), std::string::npos) << bytes.ErrorText();
    // Removes the first fault, so that the refusal below comes from Name alone. The byte 0xFF
    // occurs nowhere in UTF-8.
    record.Counters.clear();
    record.Name = "\xFF";
    EXPECT_FALSE(ToJson(record).Ok());
}

// A content record of the kind the game reads from downloaded JSON.
struct LevelEntry {
    std::string path;
    int position = 0;
    std::optional<date::sys_seconds> date;
    // Not in the table, so content cannot set it; it counts the calls of the hook.
    int afterReadCalls = 0;
    void AfterRead() { ++afterReadCalls; }
    static constexpr auto Fields = engine::Fields(engine::Field("date", &LevelEntry::date),
                                                  engine::Field("position", &LevelEntry::position),
                                                  engine::Field("path", &LevelEntry::path));
};

struct OrderConfig {
    std::vector<LevelEntry> Levels;
    static constexpr auto Fields = engine::Fields(engine::Field("Levels", &OrderConfig::Levels));
};

TEST(RecordTest, JsonContentBindsByNameAndRunsTheAfterReadHook) {
    // The members come in another order in the second entry, and "comment" matches no field;
    // neither matters when binding goes by name.
    auto order = FromJson<OrderConfig>(R"({"Levels": [
        {"date": "2027-02-01 09:00:00", "position": 2, "path": "b7", "comment": "ignored"},
        {"position": 1, "path": "a1", "date": ""}]})");
    ASSERT_TRUE(order.Ok()) << order.ErrorText();
    ASSERT_EQ(order->Levels.size(), 2u);
    EXPECT_EQ(order->Levels[0].date, date::sys_days(date::year(2027) / 2 / 1) + 9h);
    EXPECT_EQ(order->Levels[0].path, "b7");
    // Empty text in an optional date reads as no date, not as a date that fails to parse.
    EXPECT_EQ(order->Levels[1].date, std::nullopt);
    // The hook ran once for a record inside a list, after an entry that has its own count.
    // OrderConfig declares no such method, so the hook is optional.
    EXPECT_EQ(order->Levels[1].afterReadCalls, 1);
}

TEST(RecordTest, JsonOutputIsIndentedAndOmitsFreshValues) {
    Everything record;
    record.Level = 5;
    record.Preset.reset();
    record.LastOpen = date::sys_days(date::year(2023) / 5 / 1) + 10h + 20min + 30s;
    auto text = ToJson(record);
    ASSERT_TRUE(text.Ok()) << text.ErrorText();
    // The names are sorted, because the JSON library keeps object members in that order: LastOpen
    // comes before Level although it is declared later. Preset appears as null since its fresh
    // value is 4, and leaving it out would bring the 4 back.
    EXPECT_EQ(*text, R"({
  "LastOpen": "2023-05-01 10:20:30",
  "Level": 5,
  "Preset": null
})");
    // The omitted fields have to be filled from a fresh record, or this comparison fails.
    auto back = FromJson<Everything>(*text);
    ASSERT_TRUE(back.Ok()) << back.ErrorText();
    EXPECT_EQ(*back, record);

    auto full = ToJson(Changed(), {.indent = -1, .omitDefaults = false});
    ASSERT_TRUE(full.Ok()) << full.ErrorText();
    EXPECT_EQ(FromJson<Everything>(*full)->Name, "Lumière ✨");
    // One member per entry in the table. Two fields given the same name would share a member and
    // make the count too low.
    EXPECT_EQ(ReadJson(*full)->size(), std::tuple_size_v<decltype(Everything::Fields)>);
}

TEST(RecordTest, JsonRefusesNumbersItCannotHold) {
    Everything record;
    // JSON has no way to write NaN, so writing must fail and name the field. The binary result is
    // checked for success alone, because NaN does not equal itself and a comparison of records
    // would fail.
    record.Precise = std::numeric_limits<double>::quiet_NaN();
    auto text = ToJson(record);
    ASSERT_FALSE(text.Ok());
    EXPECT_NE(text.ErrorText().find("Precise"), std::string::npos);
    EXPECT_TRUE(EncodeRecord(record).Ok());  // The binary form keeps it.

    // A float field has no value for a finite number beyond its range; it is not infinity.
    auto huge = FromJson<Everything>(R"({"Ratio": -1e300})");
    ASSERT_FALSE(huge.Ok());
    EXPECT_NE(huge.ErrorText().find("Ratio"), std::string::npos);
    // 3e38 is just under the largest float, about 3.4e38, and 1e300 fits a double, so the limit
    // depends on the type of the field.
    EXPECT_TRUE(FromJson<Everything>(R"({"Ratio": 3e38, "Precise": 1e300})").Ok());
}

// The reading format differs from the writing one: Day takes 29.12.2026 and gives 20261229, so a
// mix-up of the two would show.
constexpr std::string_view DayFirst[] = {"%d.%m.%Y"};
struct Stamped {
    date::sys_seconds When{};
    date::sys_days Day{};
    static constexpr auto Fields = engine::Fields(
        engine::Field("When", &Stamped::When),
        engine::Field("Day", &Stamped::Day, DateFormat{.write = "%Y%m%d", .read = DayFirst}));
};

TEST(RecordTest, DatesFollowTheFormatsOfTheirField) {
    using date::sys_days, date::year;
    struct Case {
        std::string text;
        std::optional<date::sys_seconds> expected;
    };
    // Slashes mean two things: 01/05/2023 without a time is 1 May, day first, while 05/31/2023
    // 08:00:00 with a time is month first. A dashed date needs its time, and text left over after
    // a full match is refused. An empty expectation means that reading must fail.
    std::vector<Case> cases = {
        {"2023-05-01 10:20:30", sys_days(year(2023) / 5 / 1) + 10h + 20min + 30s},
        {"01/05/2023", sys_days(year(2023) / 5 / 1)},
        {"20230501", sys_days(year(2023) / 5 / 1)},
        {"05/31/2023 08:00:00", sys_days(year(2023) / 5 / 31) + 8h},
        {"2023-05-01", std::nullopt},
        {"2023-05-01 10:20:30 trailing", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& test : cases) {
        auto read = FromJson<Stamped>(Json{{"When", test.text}}.dump());
        if (test.expected) {
            ASSERT_TRUE(read.Ok()) << test.text << ": " << read.ErrorText();
            EXPECT_EQ(read->When, *test.expected) << test.text;
        } else {
            ASSERT_FALSE(read.Ok()) << test.text;
            // The error quotes the text as given, so a bad date can be found in the content.
            EXPECT_NE(read.ErrorText().find("When: the date '" + test.text + "' matches none of"),
                      std::string::npos)
                << read.ErrorText();
        }
    }

    // A date the text form cannot hold is refused rather than written as text nothing reads.
    Stamped far;
    // One second past the last date that fits, as the years end with 9999.
    far.When = sys_days(year(10000) / 1 / 1);
    auto written = ToJson(far);
    ASSERT_FALSE(written.Ok());
    EXPECT_NE(written.ErrorText().find("When: the date is outside the years 1 to 9999"),
              std::string::npos)
        << written.ErrorText();

    auto own = FromJson<Stamped>(R"({"Day": "29.12.2026"})");
    ASSERT_TRUE(own.Ok()) << own.ErrorText();
    EXPECT_EQ(own->Day, sys_days(year(2026) / 12 / 29));
    EXPECT_EQ(ToJsonValue(*own).Value()["Day"], "20261229");
    // This is the layout When accepts, but Day refuses it: formats given to a field replace the
    // usual ones and do not add to them.
    EXPECT_FALSE(FromJson<Stamped>(R"({"Day": "2026-12-29 00:00:00"})").Ok());
}

struct PointData {
    int id = 0;
    float x = 0;
    float y = 0;
    static constexpr auto Fields =
        engine::Fields(engine::Field("id", &PointData::id), engine::Field("x", &PointData::x),
                       engine::Field("y", &PointData::y));
};
struct PointsRoot {
    std::vector<PointData> points;
    static constexpr auto Fields = engine::Fields(engine::Field("points", &PointsRoot::points));
};

TEST(RecordTest, StrictNamesRefuseMembersTheRecordLacks) {
    // Strictness is asked for call by call; without it, unknown names are skipped.
    constexpr JsonRules strict{.strictNames = true};
    auto points = FromJson<PointsRoot>(R"({"points": [{"id": 3, "x": 4, "y": -1.25}]})", strict);
    ASSERT_TRUE(points.Ok()) << points.ErrorText();
    // A whole number is fine for a float field, whereas a fraction for an integer field is an
    // error.
    EXPECT_EQ(points->points[0].x, 4.0f);
    EXPECT_EQ(points->points[0].y, -1.25f);
    EXPECT_TRUE(FromJson<PointsRoot>(R"({"points": []})", strict)->points.empty());

    // Names are matched with their case, so X is unknown although x exists. The path in the error
    // points at the list entry.
    auto misnamed = FromJson<PointsRoot>(R"({"points": [{"id": 3, "X": 4, "y": 1}]})", strict);
    ASSERT_FALSE(misnamed.Ok());
    EXPECT_NE(misnamed.ErrorText().find("points[0].X: is not a field"), std::string::npos)
        << misnamed.ErrorText();
    // The same text passes under the default rules, which ignore X.
    EXPECT_TRUE(FromJson<PointsRoot>(R"({"points": [{"id": 3, "X": 4, "y": 1}]})").Ok());
    // Here the shape is wrong and not a name: an object where a list belongs, then a list where
    // the record itself belongs.
    EXPECT_FALSE(FromJson<PointsRoot>(R"({"points": {"id": 3}})", strict).Ok());
    EXPECT_FALSE(FromJson<PointsRoot>("[1, 2]", strict).Ok());
}

}  // namespace
}  // namespace engine
