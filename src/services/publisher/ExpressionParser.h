#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The conditions of user segments, such as `level >= 20 && !isBuyer`.
namespace OlvendSDK::ExpressionParser {

/// The empty value stands for a name that the context lacks.
using Value = std::variant<std::monostate, bool, double, std::string>;
using Context = std::map<std::string, Value>;

/// False for anything that cannot be evaluated.
bool EvaluateExpression(const Context& context, std::string_view expression);

}  // namespace OlvendSDK::ExpressionParser
