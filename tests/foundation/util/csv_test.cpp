/*
 * Checks reading and writing of CSV rows, and the document that gives access to cells by row and
 * column. Reading is tested with a table of small inputs, writing by reading the output back.
 * Reader and writer do not share settings, so a changed delimiter or quote has to be set on both.
 */
#include "foundation/util/csv.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/temporary_folder.h"

namespace hm::Quenmar::Csv {
namespace {

using Columns = std::vector<std::string>;

// Hands the same list to ReadRow each time and copies it after each success, until the reader
// reports that no row is left.
std::vector<Columns> ReadAll(const std::string& text,
                             EmptyLineBehavior behavior = EmptyLineBehavior::NoColumns) {
    std::istringstream in(text);
    CsvReader reader(in, behavior);
    std::vector<Columns> rows;
    Columns columns;
    while (reader.ReadRow(columns)) rows.push_back(columns);
    return rows;
}

struct ReadCase {
    const char* name;
    std::string text;
    EmptyLineBehavior behavior;
    std::vector<Columns> rows;
};

TEST(CsvTest, RowsReadAsTheTableSays) {
    using enum EmptyLineBehavior;
    // The last four cases differ mainly in how the blank line of "a\n\nb\n" is treated. It gives a
    // row with no columns, a row with one empty column, no row, or the end of reading, in which
    // case b is never reached.
    const ReadCase cases[] = {
        {"a trailing delimiter is an empty column", "a,b,\n", NoColumns, {{"a", "b", ""}}},
        {"a doubled quote and a delimiter inside quotes",
         "\"say \"\"hi\"\", then,\",x\r\n",
         NoColumns,
         {{"say \"hi\", then,", "x"}}},
        {"a quoted value over two lines",
         "\"two\nlines\",end\n",
         NoColumns,
         {{"two\nlines", "end"}}},
        {"text after the closing quote stays",
         "\"quoted\"tail,next\n",
         NoColumns,
         {{"quotedtail", "next"}}},
        {"a quote never closed ends with the input",
         "\"never closed\n",
         NoColumns,
         {{"never closed"}}},
        {"a quote inside an unquoted value is kept", "it\"s,ok\n", NoColumns, {{"it\"s", "ok"}}},
        {"the last line needs no line end", "a,b\nc", NoColumns, {{"a", "b"}, {"c"}}},
        {"no input, no rows", "", NoColumns, {}},
        {"an empty line is a row without columns", "a\n\nb\n", NoColumns, {{"a"}, {}, {"b"}}},
        {"or one empty column", "a\n\nb\n", EmptyColumn, {{"a"}, {""}, {"b"}}},
        {"or nothing", "a\n\nb\n", Ignore, {{"a"}, {"b"}}},
        {"or the end of the input", "a\n\nb\n", EndOfFile, {{"a"}}},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(ReadAll(c.text, c.behavior), c.rows) << c.name;
}

TEST(CsvTest, AReusedListIsCutToTheRow) {
    std::istringstream in("1,2\n");
    CsvReader reader(in);
    // Starts with more entries than the row has, so values left over from c, d and e would show.
    Columns columns{"a", "b", "c", "d", "e"};
    ASSERT_TRUE(reader.ReadRow(columns));
    EXPECT_EQ(columns, (Columns{"1", "2"}));
    EXPECT_FALSE(reader.ReadRow(columns));
}

TEST(CsvTest, WrittenRowsReadBackTheSame) {
    // Holds what forces quoting: line feed, carriage return, quote and comma inside values. An
    // empty value comes first in the last row.
    const std::vector<Columns> rows = {
        {"key", "English", "Deutsch"},
        {"line\nfeed", "a \"quote\"", "semi;colon, comma"},
        {"", "plain", "carriage\rreturn"},
    };
    std::ostringstream out;
    CsvWriter writer(out);
    for (const auto& row : rows) writer.WriteRow(row);
    // Plain values are written without quotes, and the row ends in a single line feed: 20
    // characters in total.
    EXPECT_EQ(out.str().substr(0, 20), "key,English,Deutsch\n");
    EXPECT_EQ(ReadAll(out.str()), rows);

    std::string text = out.str();
    CsvDocument document(engine::AsBytes(text));
    ASSERT_EQ(document.RowsCount(), 3);
    // Indexes count from zero, row first and then column; the doubled quotes of the file are
    // single again.
    EXPECT_EQ(document(1, 1).ToString(), "a \"quote\"");
    EXPECT_EQ(document(2).CellCount(), 3);
    EXPECT_EQ(document(0).Cells, rows[0]);
}

TEST(CsvTest, CellsNameLanguagesExactly) {
    std::string text = "key,English,German\nhello,Hello,Hallo\n";
    CsvDocument document(engine::AsBytes(text));
    EXPECT_EQ(*document(0, 1).GetData(), platform::Language::English);
    EXPECT_EQ(*document(0, 2).GetData(), platform::Language::German);
    // The heading "key" names no language, so the cell answers with nothing.
    EXPECT_FALSE(document(0, 0).GetData());
    Cell lower;
    // Matching is by exact case, so the lower-case name is not recognised.
    lower.Init("english");
    EXPECT_FALSE(lower.GetData());
}

TEST(CsvTest, AFileReadsWholeAndAMissingOneIsAnError) {
    engine::TemporaryFolder folder;
    {
        // The inner block destroys the writer, which closes the file before it is read.
        CsvWriter writer(folder.Path() / "table.csv");
        writer.WriteRow({"key", "English"});
        writer.WriteRow({"bye", "Good\nbye"});
    }
    auto document = CsvDocument::FromFile(folder.Path() / "table.csv");
    ASSERT_TRUE(document) << document.ErrorText();
    // The line feed inside the quoted value does not start a new row, so there are two rows and
    // not three.
    ASSERT_EQ(document->RowsCount(), 2);
    EXPECT_EQ(document->operator()(1, 1).ToString(), "Good\nbye");
    EXPECT_FALSE(CsvDocument::FromFile(folder.Path() / "missing.csv"));
}

TEST(CsvTest, AnotherDelimiterAndQuote) {
    std::ostringstream out;
    CsvWriter writer(out);
    writer.SetDelimiter(';');
    writer.SetQuote('\'');
    writer.WriteRow({"it's", "a;b"});
    // Both values need quotes: the first contains the quote character, which is doubled, and the
    // second contains the delimiter.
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
