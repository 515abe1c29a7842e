/*
 * Reads a script line's arguments from the left, each call cutting what it used off the front of
 * _text. Word does the cutting, and Choice, Int and Number interpret the word it returns. _text is
 * only a view, so the line must outlive the Args.
 */
#include "playtest/Args.h"

#include <charconv>
#include <utility>

#include "engine/core/Lists.h"
#include "playtest/Failure.h"

namespace playtest {
namespace {

template <class T>
T ParseNumber(const std::string& word, std::string_view expected) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x"
    // would otherwise pass as 12.
    if (error != std::errc() || end != word.data() + word.size()) Fail("expected {}, found \"{}\"", expected, word);
    return value;
}

}  // namespace

bool Args::AtEnd() {
    // With only blanks left the search gives npos, which min cuts down to the size, so that
    // everything is removed.
    _text.remove_prefix(std::min(_text.size(), _text.find_first_not_of(" \t")));
    return _text.empty();
}

std::string Args::Word() {
    if (AtEnd()) Fail("the command needs another argument");
    if (_text.front() != '"') {
        std::string word(_text.substr(0, _text.find_first_of(" \t")));
        _text.remove_prefix(word.size());
        return word;
    }
    std::string text;
    for (size_t i = 1; i < _text.size(); ++i) {
        if (_text[i] == '"') {
            _text.remove_prefix(i + 1);
            return text;
        }
        const bool escaped = _text[i] == '\\' && i + 1 < _text.size();
        if (escaped) ++i;
        text += escaped && _text[i] == 'n' ? '\n' : _text[i];
    }
    Fail("a quote is not closed");
}

int Args::Choice(std::initializer_list<std::string_view> words) {
    const std::string word = Word();
    const int index = engine::IndexOf(words, word);
    if (index < 0) Fail("expected {}, found \"{}\"", fmt::format("{}", fmt::join(words, " or ")), word);
    return index;
}

int Args::Int() {
    return ParseNumber<int>(Word(), "a whole number");
}

double Args::Number() {
    return ParseNumber<double>(Word(), "a number");
}

std::string Args::Rest() {
    // Called for its trimming of leading blanks; the answer is not needed.
    AtEnd();
    return std::string(std::exchange(_text, {}));
}

}  // namespace playtest
