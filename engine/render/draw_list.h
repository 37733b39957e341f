#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/core/color.h"

namespace tj {

/// A texture page known to the renderer (an atlas page, a glyph page, a render target). -1 is none:
/// untextured, plain colour.
struct TextureId {
    int value = -1;
    bool operator==(const TextureId&) const = default;
};

/// A vertex in screen units: 1080 x 1920, y up, origin bottom left (the design space of the screen).
struct Vertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv;
};

/// A clip rectangle in screen units (x, y of the bottom-left corner, width, height).
struct ClipRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool enabled = false;
    bool operator==(const ClipRect&) const = default;
};

/// What one frame draws, in order. Consecutive triangles with the same texture and clip join one batch, so a
/// board of sprites from one atlas page is a handful of draw calls.
class DrawList {
public:
    struct Batch {
        TextureId texture;
        ClipRect clip;
        int firstIndex;
        int indexCount;
    };

    void Clear();
    /// Adds triangles; `indices` refer to `vertices` (0-based within this call).
    void Add(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// A quad from four corners (bottom left, bottom right, top right, top left) and its uv rectangle
    /// (u0, v0 at the bottom left; u1, v1 at the top right).
    void AddQuad(TextureId texture, const glm::vec2 corners[4], glm::vec4 uv, Color color);
    void PushClip(ClipRect clip);
    void PopClip();
    [[nodiscard]] ClipRect CurrentClip() const;

    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<int>& Indices() const { return _indices; }
    [[nodiscard]] const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::vector<ClipRect> _clips;
};

}  // namespace tj
