/*
 * Each Draw converts the list's design-space vertices to output pixels once, into scratch arrays
 * shared by the batches, and then issues the batches as index ranges into those arrays. Textures
 * are mirrored lazily: Upload compares revisions with the texture store when a batch needs one,
 * and ReleaseTextures drops those given up since the last frame before drawing starts. Whether a
 * surface was passed in decides the path: with one, batches go through DrawSplit and Present does
 * nothing; without one, SDL gets the arrays directly. The two factories at the end make that
 * choice.
 */
#include "engine/render/render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/textures.h"

namespace tj {

// The design space is 1080 by 1920 units, so a scale of 0.5 gives 540 by 960 pixels.
float Viewport::Width() const {
    return 1080 * scale;
}

float Viewport::Height() const {
    return 1920 * scale;
}

namespace {

// Clamping comes before the scaling so a channel outside 0 to 1 cannot wrap around in the byte;
// 0.5 becomes 127.5 and rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

/// The one SDL renderer backend; a window or a surface in memory decides where its pixels go.
class SdlBackend final : public RenderBackend {
public:
    // Takes ownership of the renderer and the surface, which the destructor frees. The blend mode
    // set here covers fills and untextured geometry; textures carry their own, set in Upload.
    SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface, Textures& textures)
        : _renderer(renderer), _surface(surface), _textures(textures) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }

    ~SdlBackend() override {
        // Textures belong to the renderer and the software renderer draws into the surface, so
        // they are freed in that order: textures, renderer, surface.
        for (auto& uploaded : _uploaded) {
            if (uploaded.texture != nullptr) {
                SDL_DestroyTexture(uploaded.texture);
            }
        }
        SDL_DestroyRenderer(_renderer);
        if (_surface != nullptr) {
            SDL_FreeSurface(_surface);
        }
    }

    glm::ivec2 OutputSize() const override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(_renderer, &width, &height);
        return {width, height};
    }

    void Draw(const DrawList& list, const Viewport& viewport, Color background, Color bars) override {
        _drawCalls = 0;
        ReleaseTextures();
        SDL_RenderSetClipRect(_renderer, nullptr);
        const SDL_Color barColor = ToSdl(bars);
        SDL_SetRenderDrawColor(_renderer, barColor.r, barColor.g, barColor.b, 255);
        SDL_RenderClear(_renderer);
        const SDL_Rect screen = DesignRect(viewport, 0, 0, 1080, 1920);
        const SDL_Color fill = ToSdl(background);
        // The fill is blended, so its alpha is forced to 255; otherwise a translucent background
        // would let the bar colour show through.
        SDL_SetRenderDrawColor(_renderer, fill.r, fill.g, fill.b, 255);
        SDL_RenderFillRect(_renderer, &screen);

        const auto& vertices = list.Vertices();
        _positions.resize(vertices.size() * 2);
        _colors.resize(vertices.size());
        _uvs.resize(vertices.size() * 2);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vertex& vertex = vertices[i];
            _positions[i * 2] = viewport.x + vertex.position.x * viewport.scale;
            // Design y grows upwards and output y downwards, hence the flip: at scale 0.5, y 1920
            // lands on the viewport's top edge and y 0 lands 960 pixels below it.
            _positions[i * 2 + 1] = viewport.y + (1920 - vertex.position.y) * viewport.scale;
            _colors[i] = ToSdl(vertex.color);
            _uvs[i * 2] = vertex.uv.x;
            _uvs[i * 2 + 1] = vertex.uv.y;
        }
        const auto& indices = list.Indices();
        for (const auto& batch : list.Batches()) {
            if (batch.indexCount <= 0) {
                continue;
            }
            if (batch.clip.enabled) {
                const SDL_Rect clip =
                    DesignRect(viewport, batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
                // A clip that rounds to no pixels hides the whole batch, so it is skipped before
                // its texture is uploaded or a draw call counted.
                if (clip.w <= 0 || clip.h <= 0) {
                    continue;
                }
                SDL_RenderSetClipRect(_renderer, &clip);
            } else {
                // Without a clip of its own a batch is cut at the design rectangle, which keeps
                // overhanging art off the bars.
                SDL_RenderSetClipRect(_renderer, &screen);
            }
            SDL_Texture* texture = Upload(batch.texture);
            if (_surface != nullptr) {
                DrawSplit(texture, indices.data() + batch.firstIndex, batch.indexCount);
                ++_drawCalls;
                continue;
            }
            // Indices count from the start of the list, so the whole vertex arrays are passed with
            // just this batch's index range. With no texture the UVs are withheld and the plain
            // vertex colours are drawn.
            SDL_RenderGeometryRaw(_renderer, texture, _positions.data(), sizeof(float) * 2, _colors.data(),
                                  sizeof(SDL_Color), texture != nullptr ? _uvs.data() : nullptr,
                                  sizeof(float) * 2, static_cast<int>(vertices.size()),
                                  indices.data() + batch.firstIndex, batch.indexCount, sizeof(int));
            ++_drawCalls;
        }
        SDL_RenderSetClipRect(_renderer, nullptr);
    }

    void Present() override {
        if (_surface == nullptr) {
            SDL_RenderPresent(_renderer);
        }
    }

    // Rows are read as four bytes a pixel with no padding, matching the bitmap's layout. For a
    // window, call this after Draw and before Present, as SDL treats the back buffer as invalid
    // once presented.
    Bitmap ReadPixels() const override {
        const glm::ivec2 size = OutputSize();
        Bitmap bitmap(size.x, size.y);
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), size.x * 4);
        return bitmap;
    }

    int DrawCalls() const override { return _drawCalls; }

private:
    // The renderer's copy of one texture, with the revision it was last filled from and the size
    // it was created with, which Upload compares to the bitmap's.
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
    };

    /// SDL's software rasteriser drops triangles much larger than a few hundred pixels, so in memory each
    /// triangle is cut in four until it is small enough, and drawn from its own vertices.
    void DrawSplit(SDL_Texture* texture, const int* indices, int count) {
        _split.clear();
        // Indices left over after the last full triangle are ignored: a count of 7 draws two
        // triangles.
        for (int i = 0; i + 2 < count; i += 3) {
            Split(ToSplitVertex(indices[i]), ToSplitVertex(indices[i + 1]), ToSplitVertex(indices[i + 2]));
        }
        if (_split.empty()) {
            return;
        }
        // The vertices are interleaved, so each attribute points into the first one and strides by
        // a whole SplitVertex; this is why an empty list must return earlier. No indices are
        // needed, as Split writes three vertices per triangle.
        SDL_RenderGeometryRaw(_renderer, texture, &_split[0].x, sizeof(SplitVertex), &_split[0].color,
                              sizeof(SplitVertex), texture != nullptr ? &_split[0].u : nullptr,
                              sizeof(SplitVertex), static_cast<int>(_split.size()), nullptr, 0, 0);
    }

    struct SplitVertex {
        float x, y;
        SDL_Color color;
        float u, v;
    };

    [[nodiscard]] SplitVertex ToSplitVertex(int vertex) const {
        const auto index = static_cast<std::size_t>(vertex);
        return {_positions[index * 2], _positions[index * 2 + 1], _colors[index], _uvs[index * 2],
                _uvs[index * 2 + 1]};
    }

    // The bytes are added as ints, so the sum cannot overflow, and halves round up: 254 and 255
    // give 255. The result does not depend on the order of a and b, so triangles sharing an edge
    // get the same midpoint.
    static SplitVertex Middle(const SplitVertex& a, const SplitVertex& b) {
        auto mix = [](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>((p + q + 1) / 2); };
        return {(a.x + b.x) / 2,
                (a.y + b.y) / 2,
                {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                 mix(a.color.a, b.color.a)},
                (a.u + b.u) / 2,
                (a.v + b.v) / 2};
    }

    // Each cut halves the bounding box, so a triangle 1080 by 1920 pixels goes through heights
    // 960, 480 and 240 and ends as 64 pieces at depth 3. The depth limit of 6 caps one triangle at
    // 4096 pieces, however large it is.
    void Split(const SplitVertex& a, const SplitVertex& b, const SplitVertex& c, int depth = 0) {
        constexpr float kLargest = 256;
        const float width = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
        const float height = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
        if ((width <= kLargest && height <= kLargest) || depth >= 6) {
            _split.insert(_split.end(), {a, b, c});
            return;
        }
        const SplitVertex ab = Middle(a, b);
        const SplitVertex bc = Middle(b, c);
        const SplitVertex ca = Middle(c, a);
        // Three corner pieces and the middle one, which together cover the original exactly.
        Split(a, ab, ca, depth + 1);
        Split(ab, b, bc, depth + 1);
        Split(ca, bc, c, depth + 1);
        Split(ab, bc, ca, depth + 1);
    }

    /// A design-space rectangle (from its bottom-left corner) in whole output pixels.
    static SDL_Rect DesignRect(const Viewport& viewport, float x, float y, float width, float height) {
        // The edges are rounded, not the size, so rectangles that touch in design space also touch
        // in pixels. With scale 0.5 and no offset, x 3 and width 3 give edges 2 and 3, and a
        // neighbour starting at x 6 begins at 3.
        const auto left = static_cast<int>(std::lround(viewport.x + x * viewport.scale));
        const auto right = static_cast<int>(std::lround(viewport.x + (x + width) * viewport.scale));
        const auto top = static_cast<int>(std::lround(viewport.y + (1920 - y - height) * viewport.scale));
        const auto bottom = static_cast<int>(std::lround(viewport.y + (1920 - y) * viewport.scale));
        return {left, top, right - left, bottom - top};
    }

    // Returns the up-to-date SDL texture for an id, or null when there is no bitmap, it is empty
    // or creation fails; the caller then draws without a texture.
    SDL_Texture* Upload(TextureId id) {
        const Bitmap* bitmap = _textures.Get(id);
        if (bitmap == nullptr || bitmap->Empty()) {
            return nullptr;
        }
        if (static_cast<int>(_uploaded.size()) <= id.value) {
            _uploaded.resize(id.value + 1);
        }
        // Taken after the resize, which may move the elements and leave an earlier reference
        // dangling.
        Uploaded& uploaded = _uploaded[id.value];
        const std::uint64_t revision = _textures.Revision(id);
        if (uploaded.texture != nullptr && uploaded.revision == revision) {
            return uploaded.texture;
        }
        const auto dirty = _textures.Dirty(id);
        // The whole bitmap is copied when the texture is new, its size changed or no dirty area is
        // known; otherwise just the dirty rectangle is.
        if (uploaded.texture == nullptr || uploaded.width != bitmap->width ||
            uploaded.height != bitmap->height || !dirty) {
            if (uploaded.texture != nullptr &&
                (uploaded.width != bitmap->width || uploaded.height != bitmap->height)) {
                SDL_DestroyTexture(uploaded.texture);
                uploaded.texture = nullptr;
            }
            if (uploaded.texture == nullptr) {
                uploaded.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_STATIC, bitmap->width, bitmap->height);
                if (uploaded.texture == nullptr) {
                    // The revision and dirty area are left untouched, so the next batch using this
                    // id tries again.
                    return nullptr;
                }
                SDL_SetTextureBlendMode(uploaded.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(uploaded.texture, SDL_ScaleModeLinear);
                uploaded.width = bitmap->width;
                uploaded.height = bitmap->height;
            }
            SDL_UpdateTexture(uploaded.texture, nullptr, bitmap->pixels.data(), bitmap->width * 4);
        } else {
            const SDL_Rect rect{dirty->x, dirty->y, dirty->width, dirty->height};
            // The pitch is that of the full bitmap even for a small area, because the source rows
            // lie that far apart: 400 bytes for a bitmap 100 pixels wide.
            SDL_UpdateTexture(uploaded.texture, &rect, bitmap->At(dirty->x, dirty->y), bitmap->width * 4);
        }
        _textures.ClearDirty(id);
        uploaded.revision = revision;
        return uploaded.texture;
    }

    void ReleaseTextures() {
        for (TextureId id : _textures.TakeReleased()) {
            // A released id may never have been drawn, so it can lie past the end of the list or
            // hold no texture.
            if (id.value >= 0 && id.value < static_cast<int>(_uploaded.size()) &&
                _uploaded[id.value].texture != nullptr) {
                SDL_DestroyTexture(_uploaded[id.value].texture);
                // Emptying the slot keeps the destructor from destroying the texture twice and
                // makes a later Upload create a new one.
                _uploaded[id.value] = {};
            }
        }
    }

    SDL_Renderer* _renderer;
    // Null when drawing to a window.
    SDL_Surface* _surface;
    Textures& _textures;
    // Indexed by the texture id's value.
    std::vector<Uploaded> _uploaded;
    std::vector<float> _positions;
    std::vector<SDL_Color> _colors;
    std::vector<float> _uvs;
    std::vector<SplitVertex> _split;
    int _drawCalls = 0;
};

}  // namespace

std::unique_ptr<RenderBackend> RenderBackend::ForWindow(SDL_Window* window, Textures& textures) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Software rendering is the fallback, and the error thrown below describes that second
    // failure.
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        throw DisplayError(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    return std::make_unique<SdlBackend>(renderer, nullptr, textures);
}

std::unique_ptr<RenderBackend> RenderBackend::Headless(glm::ivec2 size, Textures& textures) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw DisplayError(std::string("cannot make a drawing surface: ") + SDL_GetError());
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // No backend owns the surface yet, so it has to be freed here before throwing.
        SDL_FreeSurface(surface);
        throw DisplayError(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    return std::make_unique<SdlBackend>(renderer, surface, textures);
}

}  // namespace tj
