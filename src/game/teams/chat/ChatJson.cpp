/*
 * Copies a JSON value recursively, dropping null object members at every depth.
 */
#include "game/teams/chat/ChatJson.h"

namespace vintral::ChatJson {

using engine::Json;

Json WithoutNulls(const Json& value) {
    if (value.IsArray()) {
        Json items = Json::Array();
        // Null items stay, so the others keep their index: [1, null, {"a": null}] gives [1, null,
        // {}].
        for (const Json& item : value.Items()) items.Add(WithoutNulls(item));
        return items;
    }
    if (!value.IsObject()) return value;
    Json members = Json::Object();
    for (const auto& [name, member] : value.Members()) {
        if (!member.IsNull()) members.Set(name, WithoutNulls(member));
    }
    return members;
}

}  // namespace vintral::ChatJson
