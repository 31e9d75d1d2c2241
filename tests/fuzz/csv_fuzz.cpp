// Comma-separated text read into rows, in each of the reader's ways with empty lines, and the
// rows written and read back: the writer quotes whatever the reader would otherwise split.

#include <sstream>

#include "foundation/util/csv.h"
#include "fuzz_support.h"

namespace Csv = hm::Quenmar::Csv;

namespace {

// A value that the line-based reader cannot give back as it was: a carriage return ends a
// line for it. A row of one empty value and a row of none are both an empty line.
bool Representable(const std::vector<std::string>& row) {
    if (row.size() == 1 && row[0].empty()) return false;
    for (const std::string& value : row)
        if (value.find('\r') != std::string::npos) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(fuzz::Text(data, size));
    for (auto empty : {Csv::EmptyLineBehavior::NoColumns, Csv::EmptyLineBehavior::EmptyColumn,
                       Csv::EmptyLineBehavior::Ignore, Csv::EmptyLineBehavior::EndOfFile}) {
        std::istringstream stream(text);
        Csv::CsvReader reader(stream, empty);
        std::vector<std::string> row;
        while (reader.ReadRow(row)) {
        }
    }

    Csv::CsvDocument document(fuzz::Bytes(data, size));
    std::vector<std::vector<std::string>> rows;
    for (const Csv::Row& row : document.Rows) {
        FUZZ_CHECK(row.CellCount() == static_cast<int>(row.Cells.size()));
        if (Representable(row.Cells)) rows.push_back(row.Cells);
    }
    std::ostringstream written;
    Csv::CsvWriter writer(written);
    for (const auto& row : rows) writer.WriteRow(row);
    std::string again = written.str();
    Csv::CsvDocument reread(engine::AsBytes(again));
    FUZZ_CHECK(reread.RowsCount() == static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) FUZZ_CHECK(reread.Rows[i].Cells == rows[i]);
    return 0;
}
