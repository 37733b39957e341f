/*
 * Gathers a frame's triangles into shared vertex and index buffers and cuts the indices into
 * batches by texture and clip. Quads go through the general add, which stamps geometry with the
 * clip on top of the stack at that moment, so a clip has to be pushed before the geometry it cuts
 * and popped after it.
 */
#include "engine/render/draw_list.h"

namespace tj {

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.clear();
}

void DrawList::Add(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    const ClipRect clip = CurrentClip();
    // Comparing with the last batch alone keeps the drawing order: textures A, B, A give three
    // batches, not two.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != clip) {
        _batches.push_back({texture, clip, static_cast<int>(_indices.size()), 0});
    }
    for (int index : indices) {
        // Indices count from this call's first vertex; with 8 vertices already stored, index 2
        // becomes 10.
        _indices.push_back(base + index);
    }
    _batches.back().indexCount += static_cast<int>(indices.size());
}

void DrawList::AddQuad(TextureId texture, const glm::vec2 corners[4], glm::vec4 uv, Color color) {
    const Vertex vertices[4] = {
        {corners[0], color, {uv.x, uv.y}},
        {corners[1], color, {uv.z, uv.y}},
        {corners[2], color, {uv.z, uv.w}},
        {corners[3], color, {uv.x, uv.w}},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, vertices, kIndices);
}

void DrawList::PushClip(ClipRect clip) {
    if (!_clips.empty() && _clips.back().enabled && clip.enabled) {
        // Nested clips intersect.
        const ClipRect& outer = _clips.back();
        const float x0 = std::max(outer.x, clip.x);
        const float y0 = std::max(outer.y, clip.y);
        const float x1 = std::min(outer.x + outer.width, clip.x + clip.width);
        const float y1 = std::min(outer.y + outer.height, clip.y + clip.height);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0), true};
    } else if (!_clips.empty() && _clips.back().enabled) {
        // A disabled clip inside an enabled one takes over the outer rectangle, so nesting cannot
        // widen the visible area.
        clip = _clips.back();
    }
    _clips.push_back(clip);
}

void DrawList::PopClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
    }
}

ClipRect DrawList::CurrentClip() const {
    return _clips.empty() ? ClipRect{} : _clips.back();
}

}  // namespace tj
