/*
 * Builds the JSON body that refusals share, from a code and a message, under the given status.
 */
#include "backend/Refusal.h"

#include "engine/json/Json.h"

namespace backend {

engine::http::Response ErrorReply(int status, int code, std::string_view message) {
    const engine::Json body = engine::Json::Object().Set("error_code", code).Set("msg", message);
    return {.status = status, .body = body.Dump()};
}

}  // namespace backend
