#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// Thin owners of OpenGL ES 3.0 objects. Make and use them only while a frame is drawn; keep them in PerContext.
namespace engine::gl {

/// Runs `release` once, just before the context goes. The latest registered runs first.
void AtContextEnd(std::function<void()> release);
void EndContext();
/// The processor does the drawing.
bool IsSoftware();
void SetEnabled(uint32_t capability, bool enabled);

/// The one `T` of the current context, made on first use.
template <class T>
T& PerContext() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtContextEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// The name of a GL object, which it deletes unless its context has gone.
class Handle {
public:
    using Deleter = void (*)(uint32_t id);

    Handle() = default;
    Handle(uint32_t id, Deleter deleter);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    /// From one of GL's pairs of functions, as `Generate<glGenBuffers, glDeleteBuffers>()`.
    template <auto Make, auto Delete>
    static Handle Generate() {
        uint32_t id = 0;
        Make(1, &id);
        return {id, [](uint32_t name) { Delete(1, &name); }};
    }

    uint32_t Id() const { return _id; }

private:
    uint32_t _id = 0;
    uint32_t _context = 0;
    Deleter _deleter = nullptr;
};

class Program {
public:
    /// The version line and the default precision are put in front. A source that does not compile throws.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    /// On the program in use. A uniform that it lacks is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    Handle _handle;
};

/// By then a scene has drawn with what it shows at its start.
constexpr int SceneSettlingFrames = 30;
/// A program is forgotten once this many scenes in a row have not drawn with it: a player goes from a level to the
/// home screen and into the next level, and a level's win popup comes after the level has settled, so a program that
/// every other scene draws with stays.
constexpr uint64_t ScenesUnusedToForget = 3;

/// Programs by what they are made from, each made on first use and kept while the scenes draw with it: a scene draws
/// with few of the kinds of the ones before, and the driver keeps a megabyte or more for each program that it has drawn
/// with, its code for every state it was drawn in among them. One forgotten is compiled again if it is needed again.
template <class Kind>
class ScenePrograms {
public:
    template <class Make>
    const Program& Get(const Kind& kind, Make make) {
        auto found = _kept.find(kind);
        if (found == _kept.end()) found = _kept.emplace(kind, Kept{make(), _scene}).first;
        found->second.scene = _scene;
        return found->second.program;
    }

    /// Call it before each frame, with the scene that it shows. Once a scene has drawn SceneSettlingFrames frames,
    /// forgets the programs that neither it nor the scenes just before it have drawn with, ScenesUnusedToForget in
    /// all. Gives how many it forgot.
    size_t StartFrame(uint64_t scene) {
        if (scene != _scene) _scene = scene, _frames = 0;
        if (++_frames != SceneSettlingFrames) return 0;
        return std::erase_if(_kept,
                             [&](const auto& kept) { return _scene - kept.second.scene >= ScenesUnusedToForget; });
    }

    size_t Count() const { return _kept.size(); }

private:
    struct Kept {
        Program program;
        /// The last that drew with it.
        uint64_t scene;
    };

    std::map<Kind, Kept> _kept;
    uint64_t _scene = 0;
    int _frames = 0;
};

class Buffer {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Static, Stream };

    explicit Buffer(Kind kind = Kind::Vertices);

    /// An index buffer becomes that of the bound vertex array.
    void Bind() const;
    void Upload(const void* data, size_t bytes, Usage usage = Usage::Stream) const;
    template <class List>
    void Upload(const List& list, Usage usage = Usage::Stream) const {
        Upload(list.data(), list.size() * sizeof(list[0]), usage);
    }

private:
    Kind _kind;
    Handle _handle;
};

/// One input of a vertex shader, of 1 to 4 floats.
struct Attribute {
    int location;
    int floats;
    size_t offset;
};

class VertexArray {
public:
    enum class Rate { PerVertex, PerInstance };

    VertexArray();

    void Bind() const;
    /// Binds this array and feeds the attributes from `buffer`, whose first record starts `start` bytes in.
    void Feed(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
              Rate rate = Rate::PerVertex, size_t start = 0) const;

private:
    Handle _handle;
};

/// Filtered smoothly and clamped at its edges.
class Texture {
public:
    enum class Format { Rgba, Red };

    /// Rows are tightly packed; with no pixels the contents are undefined.
    Texture(Vec2i size, Format format, const void* pixels = nullptr);

    void Update(Vec2i origin, Vec2i size, const void* pixels) const;
    void Bind(int unit = 0) const;
    Vec2i Size() const { return _size; }
    uint32_t Id() const { return _handle.Id(); }

private:
    Vec2i _size;
    Format _format;
    Handle _handle;
};

/// Changes whenever a texture of that name is made or given new pixels, so that a picture drawn from it can be kept.
uint64_t Revision(uint32_t texture);

/// Triangles from the bound vertex array. Indices are 32 bits wide. Both count towards the frame's figures.
void Draw(int firstVertex, int vertexCount, int instances = 1);
void DrawIndexed(int firstIndex, int indexCount, int instances = 1);

struct DrawCounts {
    int calls = 0;
    int triangles = 0;
};
/// What was drawn since the last call.
DrawCounts TakeDrawCounts();

}  // namespace engine::gl
