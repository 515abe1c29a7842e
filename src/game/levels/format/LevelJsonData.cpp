#include "game/levels/format/LevelJsonData.h"

#include "game/levels/format/LevelKinds.h"
#include "game/levels/format/RecordType.h"

namespace vintral {
namespace {

/// No level reaches this far, and geometry beyond it stops being finite.
constexpr float MaxPlacement = 1e4f;

const LevelKind& KindOf(const Json& object) {
    const LevelKind* kind = LevelKind::Find(object["oId"].AsInt().value_or(0));
    if (!kind) throw JsonError(fmt::format("there is no kind {}", object["oId"].Dump()));
    if (json::TypeOf(object) != fmt::format("vintral.{}", kind->className)) {
        throw JsonError(fmt::format("{} is not the class of kind {}", object["$type"].Dump(), object["oId"].Dump()));
    }
    return *kind;
}

bool IsSane(Vec3 vector) {
    return glm::all(glm::lessThan(glm::abs(vector), Vec3(MaxPlacement)));
}

Ref<LevelObjectData> ReadObject(const Json& object, Node& holder) {
    const Ref<LevelObjectData> record = KindOf(object).addRecord(holder);
    ReadJson(object, *record);
    if (!IsSane(record->p) || !IsSane(record->r) || !IsSane(record->s)) throw JsonError("it is placed out of range");
    return record;
}

Json WriteObject(LevelObjectData& record) {
    const LevelKind& kind = *LevelKind::Of(typeid(record));
    record.oId = kind.oId;
    Json object = Json::Object();
    JsonMembers members(object, JsonLists::Typed, false);
    NameRecordType(members, kind.className);
    record.Members(members);
    return object;
}

}  // namespace

LevelJsonData::LevelJsonData() : _holder(Node::Create("Level records")) {
    _holder->SetActive(false);
}

LevelJsonData::~LevelJsonData() {
    if (_holder) _holder->DestroyNow();
}

void LevelJsonData::Read(const LevelFile& file) {
    const Json root = Json::Parse(file.text);
    JsonMembers(root, JsonMode::Strict)("level_id", level_id);
    const std::vector<Json>& objects = json::ItemsOf(root["allObjects"]);
    for (int i = 0; i < Count(objects); ++i) {
        try {
            allObjects.push_back(ReadObject(objects[i], *_holder));
        } catch (const JsonError& error) {
            Log::Warning("[LevelEditor] {}: skipping object {}: {}", file.name, i, error.what());
        }
    }
}

std::string LevelJsonData::Write(int levelId, const Objects& objects, int indent) {
    Json list = Json::Array();
    for (const Ref<LevelObjectData>& object : objects) list.Add(WriteObject(*object));
    Json root = Json::Object();
    JsonMembers members(root, JsonLists::Typed, false);
    NameRecordType(members, "LevelJsonData");
    return root.Set("level_id", levelId).Set("allObjects", json::FinishList(list, JsonLists::Typed)).Dump(indent);
}

LevelObjectData& LevelJsonData::AddRecord(const std::type_info& type) {
    const LevelKind& kind = *LevelKind::Of(type);
    LevelObjectData& record = *allObjects.emplace_back(kind.addRecord(*_holder));
    record.oId = kind.oId;
    return record;
}

}  // namespace vintral
