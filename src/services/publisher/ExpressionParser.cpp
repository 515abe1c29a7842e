/*
 * Evaluates a condition in two passes: the text is cut into tokens and reordered into postfix,
 * then a stack of values works the postfix out against the context. `level >= 20 && !isBuyer`
 * becomes `level 20 >= isBuyer ! &&`; with level 25 and isBuyer false, both sides of `&&` are
 * true, and so is the result. Whatever cannot be evaluated is thrown as BadExpression, which the
 * entry function turns into false.
 */
#include "services/publisher/ExpressionParser.h"

#include <compare>
#include <stdexcept>

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace OlvendSDK::ExpressionParser {

using namespace engine;

namespace {

enum class TokenType { Number, String, Boolean, Identifier, Operator, LeftParen, RightParen };

struct Token {
    TokenType Type;
    std::string Value;
};

struct BadExpression {};

constexpr std::string_view OperatorCharacters = "!&<=>|";
// Holds the operator characters too, so `level>=20` splits without spaces.
constexpr std::string_view WordEnds = "!&<=>|()\" \t\n\r\f\v";

/// 0 for what only looks like an operator.
int OperatorPrecedence(const std::string& text) {
    static const std::map<std::string, int> table{{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<", 4},
                                                  {">", 4},  {"<=", 4}, {">=", 4}, {"!", 5}};
    return table.contains(text) ? table.at(text) : 0;
}

/// Takes the next token off a text that starts with one.
Token TakeToken(std::string_view& rest) {
    // A length of npos takes all that is left, which is how the last word of an expression ends.
    const auto take = [&](size_t length) {
        std::string text(rest.substr(0, length));
        rest.remove_prefix(text.size());
        return text;
    };
    if (rest.front() == '(') return {TokenType::LeftParen, take(1)};
    if (rest.front() == ')') return {TokenType::RightParen, take(1)};
    if (Contains(OperatorCharacters, rest.front())) {
        // Two neighbouring operator characters form one token, so `>=` stays whole and `&&!` gives
        // `&&`, then `!`.
        return {TokenType::Operator, take(rest.size() > 1 && Contains(OperatorCharacters, rest[1]) ? 2 : 1)};
    }
    if (rest.front() == '"') {
        const size_t closing = rest.find('"', 1);
        if (closing == std::string_view::npos) throw BadExpression();
        // The token keeps the text without its quotes: for `"US"` closing is 3, four characters
        // are taken and the middle two kept. There are no escapes, so a text cannot contain a
        // quote.
        return {TokenType::String, take(closing + 1).substr(1, closing - 1)};
    }
    // The search starts at 1 because the first character is already known to belong to the word;
    // each call thus takes at least one character and the caller's loop ends.
    const std::string word = take(rest.find_first_of(WordEnds, 1));
    if (word == "true" || word == "false") return {TokenType::Boolean, word};
    return {ParseDouble(word) ? TokenType::Number : TokenType::Identifier, word};
}

/// Parentheses that do not match are passed over.
std::vector<Token> ToPostfix(std::string_view expression) {
    std::vector<Token> output, stack;
    const auto moveOperators = [&](int leastPrecedence) {
        // Stops at a left parenthesis, which keeps operators outside a group from moving before
        // the group is complete.
        while (!stack.empty() && stack.back().Type == TokenType::Operator &&
               OperatorPrecedence(stack.back().Value) >= leastPrecedence) {
            output.push_back(TakeAt(stack, Count(stack) - 1));
        }
    };
    while (!(expression = Trim(expression)).empty()) {
        const Token token = TakeToken(expression);
        if (token.Type == TokenType::Operator) {
            // Operators of equal precedence move as well, so `a == b == c` groups from the left.
            moveOperators(OperatorPrecedence(token.Value));
            stack.push_back(token);
        } else if (token.Type == TokenType::LeftParen) {
            stack.push_back(token);
        } else if (token.Type == TokenType::RightParen) {
            // Every known precedence is above 0, so this empties the stack down to the matching
            // left parenthesis, which is then dropped.
            moveOperators(0);
            if (!stack.empty()) stack.pop_back();
        } else {
            output.push_back(token);
        }
    }
    // The stack goes out from its top, latest operator first. A left parenthesis that was never
    // closed goes out too, and Evaluate skips it.
    output.insert(output.end(), stack.rbegin(), stack.rend());
    return output;
}

// The empty value counts as false, so `!name` is true for a name the context lacks. Text must read
// as a boolean, or the whole expression fails.
bool IsTrue(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<double>(&value)) return *number != 0;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const std::optional<bool> flag = ParseBool(*text)) return *flag;
        throw BadExpression();
    }
    return false;
}

std::string TextOf(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* number = std::get_if<double>(&value)) return fmt::to_string(*number);
    return std::get<std::string>(value);
}

// A missing level is below any number: `level < 20` holds and `level >= 20` does not. Values of
// different types are compared as text, so the number 2.5 is greater than the text "10".
std::partial_ordering Compare(const Value& left, const Value& right) {
    // A variant orders by its alternative first, which makes the empty value the smallest.
    const bool hasEmpty = left == Value() || right == Value();
    if (hasEmpty || left.index() == right.index()) return left <=> right;
    return TextOf(left) <=> TextOf(right);
}

bool Apply(const std::string& operation, const Value& left, const Value& right) {
    // The right side is not converted once the left decides, so unreadable text there does no harm
    // after `true ||`.
    if (operation == "&&") return IsTrue(left) && IsTrue(right);
    if (operation == "||") return IsTrue(left) || IsTrue(right);
    // Equality, unlike the ordering below, does not convert: a number never equals a text.
    if (operation == "==") return left == right;
    if (operation == "!=") return left != right;
    if (operation == "<") return Compare(left, right) < 0;
    if (operation == ">") return Compare(left, right) > 0;
    if (operation == "<=") return Compare(left, right) <= 0;
    if (operation == ">=") return Compare(left, right) >= 0;
    return false;
}

Value ValueOf(const Token& token, const Context& context) {
    // The value is present, since a token becomes a Number only after the same parse succeeded.
    if (token.Type == TokenType::Number) return ParseDouble(token.Value).value();
    if (token.Type == TokenType::Boolean) return token.Value == "true";
    if (token.Type == TokenType::String) return token.Value;
    return context.contains(token.Value) ? context.at(token.Value) : Value();
}

bool Evaluate(const std::vector<Token>& postfix, const Context& context) {
    std::vector<Value> stack;
    const auto pop = [&] {
        if (stack.empty()) throw BadExpression();
        return TakeAt(stack, Count(stack) - 1);
    };
    for (const Token& token : postfix) {
        if (token.Type == TokenType::LeftParen) continue;
        if (token.Type != TokenType::Operator) {
            stack.push_back(ValueOf(token, context));
        } else if (token.Value == "!") {
            stack.emplace_back(!IsTrue(pop()));
        } else {
            // The right operand was pushed last, so it comes off first; swapping the two would
            // reverse `<` and `>`.
            const Value right = pop();
            stack.emplace_back(Apply(token.Value, pop(), right));
        }
    }
    // An empty expression leaves no value and operands without an operator leave several; both
    // give false.
    return stack.size() == 1 && IsTrue(stack.front());
}

}  // namespace

bool EvaluateExpression(const Context& context, std::string_view expression) {
    try {
        return Evaluate(ToPostfix(expression), context);
    } catch (const BadExpression&) {
        return false;
    }
}

}  // namespace OlvendSDK::ExpressionParser
