#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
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
