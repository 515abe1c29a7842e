/*
 * Copies a URL, emptying the value of each query parameter that has the given name, and leaves the
 * fragment as it is.
 */
#include "engine/net/UrlQuery.h"

#include <algorithm>

namespace engine {

std::string WithoutQueryValue(std::string_view url, std::string_view name) {
    const size_t queryStart = url.find('?');
    if (queryStart == std::string_view::npos) return std::string(url);
    const size_t queryEnd = std::min(url.find('#', queryStart), url.size());

    std::string result(url.substr(0, queryStart + 1));
    size_t at = queryStart + 1;
    while (at <= queryEnd) {
        const size_t end = std::min(url.find('&', at), queryEnd);
        const std::string_view parameter = url.substr(at, end - at);
        const bool isNamed = parameter.substr(0, parameter.find('=')) == name;
        // With the name "t", "?a=1&t=9" becomes "?a=1&t=", and a bare "t" gains the equals sign.
        result += isNamed ? std::string(name) + "=" : std::string(parameter);
        if (end < queryEnd) result += '&';
        at = end + 1;
    }
    result += url.substr(queryEnd);
    return result;
}

}  // namespace engine
