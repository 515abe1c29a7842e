#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes and text written for addresses, headers and tokens.
namespace engine {

/// Base64 with "-" and "_" in place of "+" and "/", and no "=" at the end.
std::string Base64UrlEncode(std::string_view bytes);
/// Nothing for a text that is not such base64: another character, padding, a length of 4n + 1 or stray bits at the
/// end.
std::optional<std::string> Base64UrlDecode(std::string_view text);

/// One segment of a path: every byte but letters, digits and "-._~" becomes %XX, so "/" and "?" no longer divide.
std::string PercentEncodePath(std::string_view text);
/// A value of a query or a form: a space becomes "+", and every byte but letters, digits and "*-._" becomes %XX.
std::string PercentEncodeForm(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace engine
