#include "foundation/util/csv.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hm::Quenmar::Csv {
namespace {

using Columns = std::vector<std::string>;

std::vector<Columns> ReadAll(const std::string& text,
                             EmptyLineBehavior behavior = EmptyLineBehavior::NoColumns) {
    std::istringstream in(text);
    CsvReader reader(in, behavior);
    std::vector<Columns> rows;
    Columns columns;
    while (reader.ReadRow(columns)) rows.push_back(columns);
    return rows;
}

TEST(CsvTest, ColumnsQuotesAndLineBreaks) {
    EXPECT_EQ(ReadAll("a,b,\n"), (std::vector<Columns>{{"a", "b", ""}}));
    EXPECT_EQ(ReadAll("\"say \"\"hi\"\", then,\",x\r\n"),
              (std::vector<Columns>{{"say \"hi\", then,", "x"}}));
    EXPECT_EQ(ReadAll("\"two\nlines\",end\n"), (std::vector<Columns>{{"two\nlines", "end"}}));
    EXPECT_EQ(ReadAll("\"quoted\"tail,next\n"), (std::vector<Columns>{{"quotedtail", "next"}}));
    EXPECT_EQ(ReadAll("\"never closed\n"), (std::vector<Columns>{{"never closed"}}));
}

TEST(CsvTest, EmptyLinesFollowTheBehaviour) {
    const std::string text = "a\n\nb\n";
    EXPECT_EQ(ReadAll(text, EmptyLineBehavior::NoColumns),
              (std::vector<Columns>{{"a"}, {}, {"b"}}));
    EXPECT_EQ(ReadAll(text, EmptyLineBehavior::EmptyColumn),
              (std::vector<Columns>{{"a"}, {""}, {"b"}}));
    EXPECT_EQ(ReadAll(text, EmptyLineBehavior::Ignore), (std::vector<Columns>{{"a"}, {"b"}}));
    EXPECT_EQ(ReadAll(text, EmptyLineBehavior::EndOfFile), (std::vector<Columns>{{"a"}}));
}

TEST(CsvTest, AReusedListIsCutToTheRow) {
    std::istringstream in("1,2\n");
    CsvReader reader(in);
    Columns columns{"a", "b", "c", "d", "e"};
    ASSERT_TRUE(reader.ReadRow(columns));
    EXPECT_EQ(columns, (Columns{"1", "2"}));
    EXPECT_FALSE(reader.ReadRow(columns));
}

TEST(CsvTest, WrittenRowsReadBackTheSame) {
    const std::vector<Columns> rows = {
        {"key", "English", "Deutsch"},
        {"line\nfeed", "a \"quote\"", "semi;colon, comma"},
        {"", "plain", "carriage\rreturn"},
    };
    std::ostringstream out;
    CsvWriter writer(out);
    for (const auto& row : rows) writer.WriteRow(row);
    EXPECT_EQ(out.str().substr(0, 20), "key,English,Deutsch\n");
    EXPECT_EQ(ReadAll(out.str()), rows);

    std::string text = out.str();
    CsvDocument document(engine::AsBytes(text));
    ASSERT_EQ(document.RowsCount(), 3);
    EXPECT_EQ(document(1, 1).ToString(), "a \"quote\"");
    EXPECT_EQ(document(2).CellCount(), 3);
    EXPECT_EQ(document(0).Cells, rows[0]);
}

TEST(CsvTest, AnotherDelimiterAndQuote) {
    std::ostringstream out;
    CsvWriter writer(out);
    writer.SetDelimiter(';');
    writer.SetQuote('\'');
    writer.WriteRow({"it's", "a;b"});
    EXPECT_EQ(out.str(), "'it''s';'a;b'\n");
    std::istringstream in(out.str());
    CsvReader reader(in);
    reader.SetDelimiter(';');
    reader.SetQuote('\'');
    Columns columns;
    ASSERT_TRUE(reader.ReadRow(columns));
    EXPECT_EQ(columns, (Columns{"it's", "a;b"}));
}

}  // namespace
}  // namespace hm::Quenmar::Csv
