/*
 * Turns untrusted text or bytes into a Json tree, or into an Error that says why not. Read checks
 * the size, then lets the library's event parser call BoundedBuilder, which tests depth and text
 * before passing each event on to the library's tree builder. A callback that answers false ends
 * the parse, with the reason left in the builder for Read to collect.
 */
#include "engine/io/structured_reader.h"

#include <string>

#include <fmt/format.h>

#include "engine/io/utf8.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Builds the value through nlohmann's own tree builder, refusing each container that would
// go past the depth bound before the reader descends into it.
class BoundedBuilder {
public:
    // The false tells the tree builder not to throw on parse errors. It fills root by reference,
    // so root has to outlive this object.
    BoundedBuilder(Json& root, int maxDepth) : _builder(root, false), _maxDepth(maxDepth) {}

    const std::string& ErrorText() const { return _error; }

    bool null() { return _builder.null(); }
    bool boolean(bool value) { return _builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return _builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return _builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return _builder.number_float(value, text);
    }
    // The check comes first, so text that fails it is never added to the tree; key does the same
    // for member names.
    bool string(Json::string_t& value) { return CheckText(value) && _builder.string(value); }
    bool binary(Json::binary_t& value) { return _builder.binary(value); }
    bool key(Json::string_t& value) { return CheckText(value) && _builder.key(value); }
    bool start_object(std::size_t size) { return Enter() && _builder.start_object(size); }
    bool end_object() { return Leave() && _builder.end_object(); }
    bool start_array(std::size_t size) { return Enter() && _builder.start_array(size); }
    bool end_array() { return Leave() && _builder.end_array(); }

    // Keeps the library's message instead of passing the fault on to the tree builder; answering
    // false ends the parse.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        _error = error.what();
        return false;
    }

private:
    bool Enter() {
        // Counts the container being opened: with a bound of 2, [[1]] passes, and [[[1]]] raises
        // the depth to 3 and is refused.
        if (++_depth <= _maxDepth) return true;
        _error = fmt::format("nested deeper than {} levels", _maxDepth);
        return false;
    }
    // Answers true so that it can be chained in front of the builder's own result.
    bool Leave() {
        --_depth;
        return true;
    }
    bool CheckText(const std::string& text) {
        if (IsValidUtf8(text)) return true;
        _error = "a string is not valid UTF-8";
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _builder;
    int _maxDepth;
    int _depth = 0;
    std::string _error;
};

// The library quotes the input near a fault; that quote may be the very bytes that are not
// UTF-8, and a log line must not carry them.
std::string Printable(std::string text) {
    for (char& c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) c = '?';
    }
    return text;
}

template <typename Input>
Result<Json> Read(Input&& input, std::size_t size, nlohmann::json::input_format_t format,
                  std::string_view formatName, const ReadLimits& limits) {
    if (size > limits.maxBytes) {
        return Error{fmt::format("{} of {} bytes is larger than the {} allowed", formatName, size,
                                 limits.maxBytes)};
    }
    Json root;
    BoundedBuilder builder(root, limits.maxDepth);
    bool done = false;
    try {
        // The final true demands that the input ends after the value, so {} followed by more text
        // is a fault.
        done = Json::sax_parse(std::forward<Input>(input), &builder, format, true);
    } catch (const Json::exception& error) {
        // Covers what the library throws itself rather than reporting through parse_error.
        return Error{fmt::format("Invalid {}: {}", formatName, Printable(error.what()))};
    }
    if (!done) {
        // The text is empty when the parse stopped without any callback recording a reason.
        std::string reason =
            builder.ErrorText().empty() ? "malformed" : Printable(builder.ErrorText());
        return Error{fmt::format("Invalid {}: {}", formatName, reason)};
    }
    return root;
}

}  // namespace

Result<nlohmann::json> ReadJson(std::string_view text, ReadLimits limits) {
    return Read(text, text.size(), Json::input_format_t::json, "JSON", limits);
}

Result<nlohmann::json> ReadCbor(ByteView bytes, ReadLimits limits) {
    return Read(bytes, bytes.size(), Json::input_format_t::cbor, "CBOR", limits);
}

}  // namespace engine
