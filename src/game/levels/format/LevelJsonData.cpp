#include "game/levels/format/LevelJsonData.h"

#include "game/board/grid/GridLayout.h"
#include "game/levels/format/LevelKinds.h"
#include "game/levels/format/RecordType.h"

namespace vintral {
namespace {

/// No level reaches this far, and geometry beyond it stops being finite.
constexpr float MaxPlacement = 1e4f;
/// A list of cells holds at most this many entries for each cell of the grid: the cells of an underground area
/// follow those of the grid.
constexpr int EntriesPerCell = 2;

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

/// The longest list in `value`, however deep.
int LongestList(const Json& value) {
    if (value.IsObject() && !value.Find("$values")) {
        int longest = 0;
        for (const auto& [name, member] : value.Members()) longest = std::max(longest, LongestList(member));
        return longest;
    }
    if (!value.IsArray() && !value.IsObject()) return 0;
    const std::vector<Json>& items = json::ItemsOf(value);
    int longest = Count(items);
    for (const Json& item : items) longest = std::max(longest, LongestList(item));
    return longest;
}

/// The cells of the grid and of the areas under it, each counted up to the most that a grid can have.
int Cells(const std::vector<Json>& objects) {
    constexpr int MostCells = GridLayout::MaxSide * GridLayout::MaxSide;
    int cells = 0;
    for (const Json& object : objects) {
        if (object["oId"].AsInt() == LevelKind::Grid) {
            const int width = std::clamp(object["gridWidth"].AsInt().value_or(0), 0, GridLayout::MaxSide);
            cells += width * std::clamp(object["gridHeight"].AsInt().value_or(0), 0, GridLayout::MaxSide);
        } else if (object["oId"].AsInt() == LevelKind::Underground) {
            cells += std::min(Count(json::ItemsOf(object["cellPositions"])), MostCells);
        }
    }
    return cells;
}

/// Throws JsonError for a list of cells longer than the level's grid can hold. A fabric's lists are its knots, which
/// the size of the file bounds.
void RequireBounds(const std::vector<Json>& objects) {
    const int room = EntriesPerCell * Cells(objects);
    for (const Json& object : objects) {
        if (object["oId"].AsInt() == LevelKind::Fabric) continue;
        if (const int longest = LongestList(object); longest > room) {
            throw JsonError(fmt::format("an object of kind {} has a list of {}, more than its grid can hold",
                                        object["oId"].Dump(), longest));
        }
    }
}

}  // namespace

LevelJsonData::LevelJsonData() : _holder(Node::Create("Level records")) {
    _holder->SetActive(false);
}

LevelJsonData::~LevelJsonData() {
    if (_holder) _holder->DestroyNow();
}

void LevelJsonData::Read(const LevelFile& file) {
    if (file.text.size() > LevelFile::MostBytes) {
        throw JsonError(fmt::format("it is larger than {} KB", LevelFile::MostBytes / 1024));
    }
    const Json root = Json::Parse(file.text);
    JsonMembers(root, JsonMode::Strict)("level_id", level_id);
    const std::vector<Json>& objects = json::ItemsOf(root["allObjects"]);
    RequireBounds(objects);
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
