/*
 * Turns text into Json and Json into text. For parsing, nlohmann's parser sends events to
 * `JsonBuilder`, which keeps the containers still open on a stack and hands each finished value to
 * the one around it. For writing, `JsonWriter` walks the value recursively and appends to one
 * string. Parse errors leave as JsonError exceptions thrown from inside the events.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace engine {

/// Builds a Json from the parser's events.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // The parser reports whole numbers without a minus sign here. Up to 9223372036854775807
        // they stay integers; one more becomes a double and may lose digits.
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }

    bool key(std::string& name) override {
        // Adds the member with a null value, which the next `Put` fills in. A repeated name gets a
        // second member.
        _open.back()._members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's messages start with an identifier in square brackets; just the words after
        // it are kept.
        const size_t codeEnd = message.find("] ");
        throw JsonError(std::string(codeEnd == std::string_view::npos ? message : message.substr(codeEnd + 2)));
    }

private:
    // Places a finished value: as the result when nothing is open, at the end of an open array, or
    // in the member that `key` added last.
    bool Put(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back()._items.push_back(std::move(value));
        } else {
            _open.back()._members.back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Checked before the push, so 64 open containers pass and the 65th throws. This also
        // bounds how deep the recursive writer goes for parsed values.
        if (_open.size() == Json::MaxDepth) throw JsonError("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back());
        // The container must leave the stack before `Put`, which would otherwise put it into
        // itself and not into its parent.
        _open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> _open;
};

namespace {

class JsonWriter {
public:
    explicit JsonWriter(int indent) : _indent(indent) {}

    std::string text;

    void Write(const Json& value) {
        // The optionals below are dereferenced unchecked because each accessor has an answer for
        // its own kind.
        switch (value.Type()) {
            case Json::Kind::Null: text += "null"; break;
            case Json::Kind::Bool: text += *value.AsBool() ? "true" : "false"; break;
            case Json::Kind::Integer: text += std::to_string(*value.AsLong()); break;
            case Json::Kind::Float: WriteFloat(*value.AsDouble()); break;
            case Json::Kind::Text: WriteText(value.AsText()); break;
            case Json::Kind::Array: WriteAll('[', value.Items(), ']'); break;
            case Json::Kind::Object: WriteAll('{', value.Members(), '}'); break;
        }
    }

private:
    void Write(const Json::Member& member) {
        WriteText(member.name);
        text += _indent > 0 ? ": " : ":";
        Write(member.value);
    }

    template <class Part>
    void WriteAll(char open, const std::vector<Part>& parts, char close) {
        text += open;
        ++_depth;
        for (const Part& part : parts) {
            if (&part != &parts.front()) text += ',';
            BreakLine();
            Write(part);
        }
        --_depth;
        // Runs after the depth is back down, so the closing bracket lines up with the line that
        // opened it. An empty container stays `[]` or `{}`, even with an indent.
        if (!parts.empty()) BreakLine();
        text += close;
    }

    void WriteFloat(double value) {
        const std::string digits = fmt::to_string(value);
        text += digits;
        // Digits such as 5 become 5.0, so that they read back as Float and not as Integer; 1e+30
        // already shows what it is. Infinity and NaN do not get here, as the constructor made them
        // texts.
        if (digits.find_first_of(".e") == std::string::npos) text += ".0";
    }

    void WriteText(const std::string& value) {
        // Borrows the library's quoting and escaping. Characters outside ASCII stay as they are,
        // and invalid UTF-8 is replaced instead of throwing.
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void BreakLine() {
        if (_indent > 0) text.append("\n").append(static_cast<size_t>(_indent) * _depth, ' ');
    }

    int _indent;
    size_t _depth = 0;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The returned flag can be ignored because `parse_error` throws.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    JsonWriter writer(indent);
    writer.Write(*this);
    // A member of a local is not moved on return by itself, so without the move the whole text
    // would be copied.
    return std::move(writer.text);
}

}  // namespace engine
