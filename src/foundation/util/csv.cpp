/*
 * Turns delimited text into rows of strings and back, and holds whole tables in memory.
 * CsvDocument calls ReadRow until it answers false and stores each row as cells. The reader holds
 * one line at a time: NextLine loads it and resets the position, then ReadQuoted or ReadUnquoted
 * takes one value and leaves the position at the next delimiter or the line's end. A quoted value
 * may pull in further lines, so a row can span several.
 */
#include "foundation/util/csv.h"

namespace hm::Quenmar::Csv {

CsvReader::CsvReader(const std::filesystem::path& path, EmptyLineBehavior emptyLineBehavior)
    : _file(std::make_unique<std::ifstream>(path, std::ios::binary)),
      _reader(_file.get()),
      _emptyLineBehavior(emptyLineBehavior) {
    // A null reader marks a file that did not open; IsOpen, Failed and NextLine test for it before
    // they touch the stream.
    if (!*_file) _reader = nullptr;
}

// The stream stays the caller's and must outlive the reader.
CsvReader::CsvReader(std::istream& stream, EmptyLineBehavior emptyLineBehavior)
    : _reader(&stream), _emptyLineBehavior(emptyLineBehavior) {}

bool CsvReader::NextLine() {
    if (!_reader || !std::getline(*_reader, _currLine)) {
        _inputEnded = true;
        return false;
    }
    // Files are opened in binary mode, so the '\r' of a "\r\n" line end arrives here. Dropping it
    // lets a line of "\r" alone count as empty.
    if (!_currLine.empty() && _currLine.back() == '\r') _currLine.pop_back();
    _currPos = 0;
    return true;
}

bool CsvReader::ReadRow(std::vector<std::string>& columns) {
    for (;;) {
        if (!NextLine()) return false;
        if (!_currLine.empty()) break;
        switch (_emptyLineBehavior) {
            case EmptyLineBehavior::NoColumns:
                columns.clear();
                return true;
            case EmptyLineBehavior::Ignore:
                continue;
            case EmptyLineBehavior::EndOfFile:
                return false;
            case EmptyLineBehavior::EmptyColumn:
                // Leaves only the switch; the break below leaves the loop, and the empty line is
                // then read as one empty column.
                break;
        }
        break;
    }
    std::size_t count = 0;
    for (;;) {
        std::string column = _currPos < _currLine.size() && _currLine[_currPos] == Quote()
                                 ? ReadQuoted()
                                 : ReadUnquoted();
        if (count < columns.size()) {
            columns[count] = std::move(column);
        } else {
            columns.push_back(std::move(column));
        }
        ++count;
        // A delimiter at the line's end still opens a column: "a," gives "a" and then an empty
        // text.
        if (_inputEnded || _currPos >= _currLine.size()) break;
        ++_currPos;  // the delimiter
    }
    columns.resize(count);
    return true;
}

std::string CsvReader::ReadUnquoted() {
    std::size_t end = _currLine.find(Delimiter(), _currPos);
    if (end == std::string::npos) end = _currLine.size();
    std::string value = _currLine.substr(_currPos, end - _currPos);
    _currPos = end;
    return value;
}

std::string CsvReader::ReadQuoted() {
    ++_currPos;  // the opening quote
    std::string value;
    for (;;) {
        if (_currPos >= _currLine.size()) {
            // Input that ends inside quotes is no error: the text gathered so far becomes the
            // row's last column.
            if (!NextLine()) return value;
            value += '\n';
            continue;
        }
        char c = _currLine[_currPos];
        if (c == Quote()) {
            if (_currPos + 1 < _currLine.size() && _currLine[_currPos + 1] == Quote()) {
                value += c;
                _currPos += 2;
                continue;
            }
            ++_currPos;  // the closing quote; what follows it up to the delimiter still counts
            return value + ReadUnquoted();
        }
        value += c;
        ++_currPos;
    }
}

CsvWriter::CsvWriter(const std::filesystem::path& path)
    : _file(std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc)),
      _writer(_file.get()) {}

void CsvWriter::WriteRow(const std::vector<std::string>& columns) {
    // The test for an empty string covers a quote set to '\0', which equals the initial _builtFor.
    if (_builtFor != Quote() || _oneQuote.empty()) {
        _builtFor = Quote();
        _oneQuote = std::string(1, Quote());
        _twoQuotes = _oneQuote + _oneQuote;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) *_writer << Delimiter();
        const std::string& column = columns[i];
        // With the default characters, a"b,c is written as "a""b,c", while plain abc goes out
        // unquoted.
        if (column.find_first_of(_specialChars) == std::string::npos) {
            *_writer << column;
            continue;
        }
        std::string escaped;
        for (char c : column) {
            if (c == Quote()) {
                escaped += _twoQuotes;
            } else {
                escaped += c;
            }
        }
        *_writer << _oneQuote << escaped << _oneQuote;
    }
    *_writer << '\n';
    _writer->flush();
}

// Fills both copies together; a later change to the public Cells does not reach CellCount or
// operator[].
void Row::Init(const std::vector<std::string>& texts) {
    Cells = texts;
    _cells.clear();
    for (const std::string& text : texts) _cells.emplace_back().Init(text);
}

engine::Result<platform::Language> Cell::GetData() const {
    if (auto language = platform::LanguageNamed(Data)) return *language;
    return engine::Error{"\"" + Data + "\" names no language"};
}

engine::Result<CsvDocument> CsvDocument::FromFile(const std::filesystem::path& filePath) {
    CsvDocument document;
    {
        CsvReader reader(filePath);
        if (!reader.IsOpen()) return engine::Error{"cannot open " + filePath.string()};
        document.ReadAll(reader);
        // ReadRow answers false both at the end and at a broken stream, so this test keeps a
        // half-read file from passing as whole.
        if (reader.Failed()) return engine::Error{"cannot read " + filePath.string()};
    }
    return document;
}

CsvDocument::CsvDocument(engine::ByteView bytes) {
    std::istringstream text{std::string(engine::AsText(bytes))};
    CsvReader reader(text);
    ReadAll(reader);
}

void CsvDocument::ReadAll(CsvReader& reader) {
    // One vector serves all rows: ReadRow overwrites it and Init copies from it.
    std::vector<std::string> columns;
    while (reader.ReadRow(columns)) Rows.emplace_back().Init(columns);
}

}  // namespace hm::Quenmar::Csv
