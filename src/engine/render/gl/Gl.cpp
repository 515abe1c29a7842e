/*
 * Owns GL objects and ties their lives to the context they were made in. Every handle carries the
 * number of its context; `EndContext` runs the registered releases while that number still holds
 * and then raises it, so a handle that outlives its context deletes nothing. Programs, buffers,
 * vertex arrays and textures are built on such handles. Draw counts and texture revisions are
 * gathered along the way, for callers that measure a frame or keep a picture.
 */
#include "engine/render/gl/Gl.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Memory.h"

namespace engine::gl {
namespace {

// These follow the context, which outlives the app, so none is a Static.
std::vector<std::function<void()>> releases;
// Starts at 1 so that an empty handle, whose context is 0 and whose deleter is null, does not
// match it.
uint32_t currentContext = 1;
DrawCounts counts;

// The version must come before all else in a shader, so the sources themselves leave it out.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n";

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    // Deletes the shader on return or throw. Once attached, it is merely marked, and lives until
    // the program lets go of it.
    const Handle shader(glCreateShader(stage), [](uint32_t id) { glDeleteShader(id); });
    const char* texts[] = {Preamble.data(), source.data()};
    // Lengths are passed because a string_view need not end in a null character.
    const GLint lengths[] = {static_cast<GLint>(Preamble.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader.Id(), 2, texts, lengths);
    glCompileShader(shader.Id());
    GLint compiled = 0;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[2048] = {};
        glGetShaderInfoLog(shader.Id(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("A shader does not compile: ") + log);
    }
    glAttachShader(program, shader.Id());
}

GLint Location(const Handle& program, const char* name) {
    // Gives -1 for a name that the program lacks or that the linker dropped as unused, and GL
    // ignores a value set there.
    return glGetUniformLocation(program.Id(), name);
}

GLenum Target(Buffer::Kind kind) {
    return kind == Buffer::Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

GLenum Channels(Texture::Format format) {
    return format == Texture::Format::Red ? GL_RED : GL_RGBA;
}

void CountDraw(int corners, int instances) {
    ++counts.calls;
    // Divides first, so that corners short of a triangle do not count: 6 corners in 10 instances
    // make 2 * 10 = 20.
    counts.triangles += corners / 3 * instances;
}

}  // namespace

void AtContextEnd(std::function<void()> release) {
    releases.push_back(std::move(release));
}

void EndContext() {
    while (!releases.empty()) {
        // Taken off the list before it runs, so that a release may itself register another, which
        // the loop then runs too.
        const auto release = std::move(releases.back());
        releases.pop_back();
        release();
    }
    // Must come after the releases: the handles they destroy compare against this number, and
    // would leave their objects undeleted if it had already moved on.
    ++currentContext;
}

bool IsSoftware() {
    // Needs a current context, without which `glGetString` gives null.
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

void SetEnabled(uint32_t capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

Handle::Handle(uint32_t id, Deleter deleter) : _id(id), _context(currentContext), _deleter(deleter) {}

// What this handle held goes to `other`, whose destructor deletes it. In a move construction that
// is the empty state, so the source then deletes nothing.
Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(_id, other._id);
    std::swap(_context, other._context);
    std::swap(_deleter, other._deleter);
    return *this;
}

Handle::~Handle() {
    // After its context has gone, the same id may name another object in the next one, so it must
    // not be deleted.
    if (_context == currentContext) _deleter(_id);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _handle(glCreateProgram(), [](uint32_t id) { glDeleteProgram(id); }) {
    AttachShader(_handle.Id(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(_handle.Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_handle.Id());
    // They were marked for deletion when attached, so this frees them and what the driver kept of their compiling.
    GLuint shaders[2] = {};
    GLsizei shaderCount = 0;
    glGetAttachedShaders(_handle.Id(), 2, &shaderCount, shaders);
    for (GLsizei shader = 0; shader < shaderCount; ++shader) glDetachShader(_handle.Id(), shaders[shader]);
    GLint linked = 0;
    glGetProgramiv(_handle.Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = {};
        glGetProgramInfoLog(_handle.Id(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("A shader program does not link: ") + log);
    }
    // The driver's compiler keeps several megabytes for the next shader, the functions that shaders can call among
    // them. Letting it go after each program, and its pages with it, keeps the software renderer's memory several
    // megabytes lower all along, and letting it go only once a frame's or a scene's programs are made did not; the
    // link pays about 8 ms more for the two (12.8 ms against 4.8 on average, headless), and programs are few.
    glReleaseShaderCompiler();
    ReturnFreedMemory();
}

void Program::Use() const {
    glUseProgram(_handle.Id());
}

void Program::Set(const char* name, int value) const {
    glUniform1i(Location(_handle, name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(Location(_handle, name), value);
}

void Program::Set(const char* name, Vec2 value) const {
    glUniform2fv(Location(_handle, name), 1, &value.x);
}

void Program::Set(const char* name, Vec3 value) const {
    glUniform3fv(Location(_handle, name), 1, &value.x);
}

void Program::Set(const char* name, Vec4 value) const {
    glUniform4fv(Location(_handle, name), 1, &value.x);
}

void Program::Set(const char* name, Color value) const {
    Set(name, Vec4(value.r, value.g, value.b, value.a));
}

void Program::Set(const char* name, const Mat4& value) const {
    // Sent without transposing, so the matrix must lie in memory column by column.
    glUniformMatrix4fv(Location(_handle, name), 1, GL_FALSE, &value[0].x);
}

Buffer::Buffer(Kind kind) : _kind(kind), _handle(Handle::Generate<glGenBuffers, glDeleteBuffers>()) {}

void Buffer::Bind() const {
    glBindBuffer(Target(_kind), _handle.Id());
}

void Buffer::Upload(const void* data, size_t bytes, Usage usage) const {
    Bind();
    // Replaces the whole storage, whatever its earlier size, and copies the data before returning.
    // For indices, the vertex array that is to use them should be bound first.
    glBufferData(Target(_kind), static_cast<GLsizeiptr>(bytes), data,
                 usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

VertexArray::VertexArray() : _handle(Handle::Generate<glGenVertexArrays, glDeleteVertexArrays>()) {}

void VertexArray::Bind() const {
    glBindVertexArray(_handle.Id());
}

void VertexArray::Feed(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes, Rate rate,
                       size_t start) const {
    // The array comes first because it records the pointers set below, and each pointer takes the
    // vertex buffer bound at that moment. The buffer must therefore be of the kind Vertices.
    Bind();
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(start + attribute.offset));
        // Set for both rates, since the array remembers the divisor from an earlier feed.
        glVertexAttribDivisor(attribute.location, rate == Rate::PerInstance ? 1 : 0);
    }
}

namespace {

uint64_t& RevisionOf(uint32_t texture) {
    // A name not seen before gets 0, which `Revise` never hands out, as it counts from 1.
    return PerContext<std::unordered_map<uint32_t, uint64_t>>()[texture];
}

void Revise(uint32_t texture) {
    // Shared by all textures and contexts, so that a number does not come back when GL gives a
    // deleted texture's name to a new one.
    static uint64_t latest = 0;
    RevisionOf(texture) = ++latest;
}

}  // namespace

uint64_t Revision(uint32_t texture) {
    return RevisionOf(texture);
}

Texture::Texture(Vec2i size, Format format, const void* pixels)
    : _size(size), _format(format), _handle(Handle::Generate<glGenTextures, glDeleteTextures>()) {
    Revise(_handle.Id());
    Bind();
    // Rows are packed, but GL expects multiples of 4 bytes by default: a Red texture 5 wide would
    // be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Red ? GL_R8 : GL_RGBA8, size.x, size.y, 0, Channels(format),
                 GL_UNSIGNED_BYTE, pixels);
    // The default filter wants mipmaps; with the single level given here, the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Update(Vec2i origin, Vec2i size, const void* pixels) const {
    Revise(_handle.Id());
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, Channels(_format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
    // The unit stays active afterwards. Making or updating a texture binds it to unit 0, so bind
    // the textures for a draw after any upload.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _handle.Id());
}

void Draw(int firstVertex, int vertexCount, int instances) {
    glDrawArraysInstanced(GL_TRIANGLES, firstVertex, vertexCount, instances);
    CountDraw(vertexCount, instances);
}

void DrawIndexed(int firstIndex, int indexCount, int instances) {
    // GL wants an offset in bytes: index 6 starts at byte 24.
    const auto* start = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, start, instances);
    CountDraw(indexCount, instances);
}

DrawCounts TakeDrawCounts() {
    return std::exchange(counts, {});
}

}  // namespace engine::gl
