/*
 * Edits one mesh in place. Its blend shapes hold a point for each vertex in the same order, so
 * triangles are dropped or turned without removing vertices, and AddVertex extends the shapes too.
 * Moves and turns go through ForEachPoint to reach the shapes as well. A mesh must be faceted, or
 * joined into another, before it gets shapes. Build copies the result, drops flat triangles and
 * measures the bounds.
 */
#include "engine/render/MeshBuilder.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Points out of the side from which the corners run clockwise, and is twice the triangle's area
// long, so sums of it weigh large triangles more.
template <class Vertices>
Vec3 AreaVector(const Vertices& vertices, const uint32_t* corners) {
    const Vec3 a = vertices[corners[0]].position;
    return glm::cross(vertices[corners[1]].position - a, vertices[corners[2]].position - a);
}

// A vector too short to have a direction gives `otherwise`, which also avoids a division by zero.
Vec3 Direction(Vec3 vector, Vec3 otherwise) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : otherwise;
}

// A triangle that is flat at rest may open up in a blend shape, so it is tested in all of them.
bool EverHasArea(const Mesh& mesh, const uint32_t* corners) {
    const auto hasArea = [&](const auto& vertices) { return glm::length(AreaVector(vertices, corners)) > 1e-9f; };
    return hasArea(mesh.vertices) || std::any_of(mesh.blendShapes.begin(), mesh.blendShapes.end(), hasArea);
}

template <class Test>
void KeepTriangles(Mesh& mesh, Test keep) {
    std::vector<uint32_t> kept;
    for (size_t part = 0; part < mesh.partStarts.size(); ++part) {
        // The next part's entry still holds its old start when `end` is read, as only entries up
        // to this one are rewritten. With starts {0, 6} and the first triangle dropped, they
        // become {0, 3}.
        const size_t start = std::exchange(mesh.partStarts[part], static_cast<uint32_t>(kept.size()));
        const size_t end = part + 1 < mesh.partStarts.size() ? mesh.partStarts[part + 1] : mesh.indices.size();
        for (size_t i = start; i < end; i += 3) {
            const uint32_t* corners = &mesh.indices[i];
            if (keep(corners)) kept.insert(kept.end(), corners, corners + 3);
        }
    }
    mesh.indices = std::move(kept);
}

/// Visits the position and the normal of every vertex, in the mesh itself and in each blend shape.
template <class Visit>
void ForEachPoint(Mesh& mesh, Visit visit) {
    for (Vertex& vertex : mesh.vertices) visit(vertex.position, vertex.normal);
    for (auto& shape : mesh.blendShapes) {
        for (Mesh::ShapeVertex& vertex : shape) visit(vertex.position, vertex.normal);
    }
}

/// For each vertex, the first that has its place and normal: the two sides of a seam count as one.
std::vector<uint32_t> WeldedVertices(const std::vector<Vertex>& vertices) {
    std::map<std::array<int, 6>, uint32_t> firsts;
    std::vector<uint32_t> welded;
    for (const Vertex& vertex : vertices) {
        // Rounding lets small float errors fall together: 0.5 and 0.50001 both give 2048. Vertices
        // whose normals differ, as at a sharp edge, stay apart.
        const glm::ivec3 p(glm::round(vertex.position * 4096.0f));
        const glm::ivec3 n(glm::round(vertex.normal * 16.0f));
        const auto own = static_cast<uint32_t>(welded.size());
        welded.push_back(firsts.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z}, own).first->second);
    }
    return welded;
}

}  // namespace

MeshBuilder& MeshBuilder::Move(Vec3 offset) {
    ForEachPoint(_mesh, [&](Vec3& position, Vec3&) { position += offset; });
    return *this;
}

MeshBuilder& MeshBuilder::Rotate(Vec3 degrees) {
    return Transform(Mat4(EulerMatrix(degrees)));
}

MeshBuilder& MeshBuilder::Scale(Vec3 factors) {
    return Transform(Mat4(Mat3(factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z)));
}

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
    const Mat3 basis(matrix);
    const bool mirrors = glm::determinant(basis) < 0;
    // The matrix itself would tilt normals under uneven scaling. Cofactors do not, and unlike an
    // inverse they exist for a flattening matrix too. They carry the determinant's sign, so a
    // mirror needs the normal negated first: for Scale({-1, 1, 1}), (0, 1, 0) becomes (0, -1, 0),
    // then (0, 1, 0) again.
    const Mat3 cofactors(glm::cross(basis[1], basis[2]), glm::cross(basis[2], basis[0]),
                         glm::cross(basis[0], basis[1]));
    ForEachPoint(_mesh, [&](Vec3& position, Vec3& normal) {
        position = matrix * Vec4(position, 1);
        normal = Direction(cofactors * (mirrors ? -normal : normal), normal);
    });
    if (mirrors) ReverseWinding();
    return *this;
}

MeshBuilder& MeshBuilder::Deform(const std::function<Vec3(Vec3)>& move) {
    // Must come before the move, while the two sides of a seam still share a place and a normal.
    const std::vector<uint32_t> welded = WeldedVertices(_mesh.vertices);
    ForEachPoint(_mesh, [&](Vec3& position, Vec3&) { position = move(position); });

    std::vector<Vec3> sums(welded.size());
    for (size_t i = 0; i < _mesh.indices.size(); i += 3) {
        const Vec3 area = AreaVector(_mesh.vertices, &_mesh.indices[i]);
        // Gathered at the welded vertex, so both sides of a seam get the same normal and no crease
        // shows.
        for (size_t corner = i; corner < i + 3; ++corner) sums[welded[_mesh.indices[corner]]] += area;
    }
    for (size_t i = 0; i < welded.size(); ++i) {
        _mesh.vertices[i].normal = Direction(sums[welded[i]], _mesh.vertices[i].normal);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Invert() {
    ForEachPoint(_mesh, [](Vec3&, Vec3& normal) { normal = -normal; });
    ReverseWinding();
    return *this;
}

MeshBuilder& MeshBuilder::Facet() {
    if (!_mesh.blendShapes.empty()) throw std::logic_error("Facet a mesh before adding its blend shapes");
    std::vector<Vertex> corners;
    for (size_t i = 0; i < _mesh.indices.size(); ++i) {
        Vertex& corner = corners.emplace_back(_mesh.vertices[_mesh.indices[i]]);
        // `i - i % 3` is the triangle's first index: 7 gives 6. The loop reads the old vertices
        // and indices, so they are replaced only after it.
        corner.normal = Direction(AreaVector(_mesh.vertices, &_mesh.indices[i - i % 3]), corner.normal);
    }
    for (uint32_t i = 0; i < _mesh.indices.size(); ++i) _mesh.indices[i] = i;
    _mesh.vertices = std::move(corners);
    return *this;
}

MeshBuilder& MeshBuilder::DropFacing(Vec3 direction, float degrees) {
    const float limit = std::cos(Radians(degrees));
    const Vec3 away = Normalized(direction);
    KeepTriangles(_mesh, [&](const uint32_t* corners) {
        // At 30 degrees the limit is about 0.866, and triangles at or above it go. One without
        // area counts as facing the opposite way, so it stays.
        return glm::dot(Direction(AreaVector(_mesh.vertices, corners), -away), away) < limit;
    });
    return *this;
}

// Replaces the colour, so earlier shading is lost: Paint first, then Shade.
MeshBuilder& MeshBuilder::Paint(Color color) {
    return EditVertices([&](Vertex& vertex) {
        vertex.color = color;
        vertex.tinted = 0;
    });
}

MeshBuilder& MeshBuilder::Shade(float brightness) {
    return Shade([brightness](Vec3) { return brightness; });
}

MeshBuilder& MeshBuilder::Shade(const std::function<float(Vec3)>& brightness) {
    return EditVertices([&](Vertex& vertex) {
        const float factor = brightness(vertex.position);
        vertex.color = vertex.color * Color{factor, factor, factor, 1};
    });
}

MeshBuilder& MeshBuilder::EditVertices(const std::function<void(Vertex&)>& edit) {
    for (Vertex& vertex : _mesh.vertices) edit(vertex);
    return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& other) {
    // AddVertex would otherwise grow the very vector that the loop reads, which can move its
    // storage.
    if (&other == this) return Add(MeshBuilder(other));
    if (!other._mesh.blendShapes.empty()) throw std::logic_error("Join meshes before adding their blend shapes");
    // The part starts of `other` are not carried over: all its triangles join the last part here.
    const auto first = static_cast<uint32_t>(_mesh.vertices.size());
    for (const Vertex& vertex : other._mesh.vertices) AddVertex(vertex);
    for (const uint32_t index : other._mesh.indices) _mesh.indices.push_back(first + index);
    return *this;
}

MeshBuilder& MeshBuilder::AddPart(const MeshBuilder& other) {
    // Part 0 already starts at 0, so an empty mesh needs no new entry. After 12 indices, the
    // starts become {0, 12}.
    if (!_mesh.indices.empty()) _mesh.partStarts.push_back(static_cast<uint32_t>(_mesh.indices.size()));
    return Add(other);
}

MeshBuilder& MeshBuilder::AddBlendShape(const MeshBuilder& atFullWeight) {
    const std::vector<Vertex>& vertices = atFullWeight._mesh.vertices;
    // Vertices match by index, but only their number is checked: the caller must build both in the
    // same order.
    if (vertices.size() != _mesh.vertices.size()) {
        throw std::logic_error("A blend shape needs as many vertices as its mesh");
    }
    auto& shape = _mesh.blendShapes.emplace_back();
    for (const Vertex& vertex : vertices) shape.push_back({vertex.position, vertex.normal});
    return *this;
}

uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    _mesh.vertices.push_back(vertex);
    // In the shapes already there, the new vertex stays at its rest place.
    for (auto& shape : _mesh.blendShapes) shape.push_back({vertex.position, vertex.normal});
    return static_cast<uint32_t>(_mesh.vertices.size() - 1);
}

MeshBuilder& MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
    return *this;
}

// The vertices must already be there, row by row. For 2 rows of 3 from vertex 0, the first cell
// gives (0, 3, 4) and (0, 4, 1).
MeshBuilder& MeshBuilder::AddSheet(int rows, int columns) {
    const size_t firstIndex = _mesh.indices.size();
    const auto firstVertex = static_cast<uint32_t>(_mesh.vertices.size() - rows * columns);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const uint32_t here = firstVertex + row * columns + column;
            AddTriangle(here, here + columns, here + columns + 1);
            AddTriangle(here, here + columns + 1, here + 1);
        }
    }

    // Sums over the whole sheet how far winding and normals agree, so a few folded triangles do
    // not decide it. Only this sheet's triangles are then reversed.
    float agreement = 0;
    for (size_t i = firstIndex; i < _mesh.indices.size(); i += 3) {
        agreement += glm::dot(AreaVector(_mesh.vertices, &_mesh.indices[i]), _mesh.vertices[_mesh.indices[i]].normal);
    }
    if (agreement < -1e-9f) ReverseWinding(firstIndex);
    return *this;
}

MeshRef MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>(_mesh);
    KeepTriangles(*mesh, [&](const uint32_t* corners) { return EverHasArea(*mesh, corners); });
    // The box must start at a real vertex, or it would also take in whatever the bounds held
    // before.
    if (!mesh->vertices.empty()) mesh->boundsMin = mesh->boundsMax = mesh->vertices.front().position;
    ForEachPoint(*mesh, [&](Vec3& position, Vec3&) {
        mesh->boundsMin = glm::min(mesh->boundsMin, position);
        mesh->boundsMax = glm::max(mesh->boundsMax, position);
    });
    return mesh;
}

void MeshBuilder::ReverseWinding(size_t firstIndex) {
    for (size_t i = firstIndex; i < _mesh.indices.size(); i += 3) std::swap(_mesh.indices[i + 1], _mesh.indices[i + 2]);
}

}  // namespace engine
