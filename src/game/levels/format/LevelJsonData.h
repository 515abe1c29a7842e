#pragma once

#include "game/levels/format/LevelFile.h"
#include "game/levels/format/LevelObjectData.h"

namespace vintral {

/// A level file as records. They sit on an inactive node that lives as long as this does, so no handler of theirs runs.
class LevelJsonData {
public:
    using Objects = std::vector<Ref<LevelObjectData>>;

    LevelJsonData();
    LevelJsonData(const LevelJsonData&) = delete;
    ~LevelJsonData();

    /// Throws JsonError when the text is no level. An object that cannot be read is logged and left out.
    void Read(const LevelFile& file);
    /// The text of a level file that holds these objects.
    static std::string Write(int levelId, const Objects& objects, int indent = 2);

    /// A new record at the end of `allObjects`.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddRecord(typeid(T)));
    }

    int level_id = 0;
    Objects allObjects;

private:
    LevelObjectData& AddRecord(const std::type_info& type);

    Ref<Node> _holder;
};

}  // namespace vintral
