#pragma once

#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/io/bytes.h"
#include "platform/languages.h"

namespace hm::Quenmar::Csv {

// What the reader and the writer share: the delimiter, the quote, and the line-end characters
// that force a value into quotes.
class CsvCommon {
public:
    char Delimiter() const { return _specialChars[DelimiterIndex]; }
    void SetDelimiter(char delimiter) { _specialChars[DelimiterIndex] = delimiter; }
    char Quote() const { return _specialChars[QuoteIndex]; }
    void SetQuote(char quote) { _specialChars[QuoteIndex] = quote; }

protected:
    static constexpr int DelimiterIndex = 0;
    static constexpr int QuoteIndex = 1;
    std::string _specialChars = {',', '"', '\r', '\n'};
};

enum class EmptyLineBehavior { NoColumns = 0, EmptyColumn = 1, Ignore = 2, EndOfFile = 3 };

// Reads comma-separated rows: quoted values may hold delimiters, doubled quotes and line breaks.
class CsvReader : public CsvCommon {
public:
    explicit CsvReader(const std::filesystem::path& path,
                       EmptyLineBehavior emptyLineBehavior = EmptyLineBehavior::NoColumns);
    explicit CsvReader(std::istream& stream,
                       EmptyLineBehavior emptyLineBehavior = EmptyLineBehavior::NoColumns);

    bool IsOpen() const { return _reader && !_reader->bad(); }
    // The input broke off (as opposed to ending).
    bool Failed() const { return !_reader || _reader->bad(); }

    // Fills `columns` in place, cut to the columns of the row; false at the end of the input.
    bool ReadRow(std::vector<std::string>& columns);

private:
    bool NextLine();
    std::string ReadQuoted();
    std::string ReadUnquoted();

    std::unique_ptr<std::ifstream> _file;
    std::istream* _reader = nullptr;
    std::string _currLine;
    std::size_t _currPos = 0;
    bool _inputEnded = false;
    EmptyLineBehavior _emptyLineBehavior;
};

class CsvWriter : public CsvCommon {
public:
    explicit CsvWriter(std::ostream& stream) : _writer(&stream) {}
    // Creates or replaces the file.
    explicit CsvWriter(const std::filesystem::path& path);

    void WriteRow(const std::vector<std::string>& columns);

private:
    std::unique_ptr<std::ofstream> _file;
    std::ostream* _writer;
    char _builtFor = '\0';
    std::string _oneQuote, _twoQuotes;
};

// One value of a row. A translation table names a language in each column's head, so a cell
// can be read as the language of exactly its text.
class Cell {
public:
    void Init(std::string data) { Data = std::move(data); }
    const std::string& ToString() const { return Data; }
    // The device language named exactly (case counts) by the text; any other text is an error.
    engine::Result<platform::Language> GetData() const;

    std::string Data;
};

class Row {
public:
    void Init(const std::vector<std::string>& texts);
    int CellCount() const { return static_cast<int>(_cells.size()); }
    const Cell& operator[](int index) const { return _cells.at(static_cast<std::size_t>(index)); }

    std::vector<std::string> Cells;

private:
    std::vector<Cell> _cells;
};

// A whole comma-separated text read into rows and cells, empty lines as rows without cells.
class CsvDocument {
public:
    CsvDocument() = default;
    explicit CsvDocument(engine::ByteView bytes);
    // The file's rows; a file that cannot be opened or read is an error for the caller.
    static engine::Result<CsvDocument> FromFile(const std::filesystem::path& filePath);

    int RowsCount() const { return static_cast<int>(Rows.size()); }
    const Row& operator()(int row) const { return Rows.at(static_cast<std::size_t>(row)); }
    const Cell& operator()(int row, int cell) const { return (*this)(row)[cell]; }

    std::vector<Row> Rows;

private:
    void ReadAll(CsvReader& reader);
};

}  // namespace hm::Quenmar::Csv
