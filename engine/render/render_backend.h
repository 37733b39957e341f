#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <stdexcept>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

struct SDL_Window;

namespace tj {

class Textures;

/// Where the design space lands in the output, in pixels: a centred rectangle of uniform scale.
struct Viewport {
    float x = 0;      // left edge, pixels from the left
    float y = 0;      // top edge, pixels from the top
    float scale = 1;  // pixels per design unit
    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const;
};

/// Draws draw lists through SDL's 2D renderer: into a window (accelerated, vsync) or, without a window,
/// into a bitmap in memory through the software renderer. Both run the same drawing code: one geometry
/// call per batch, linear filtering, alpha blending with colours bled into transparent texels so filtered
/// edges stay clean. Textures upload from `Textures` on first use and after changes.
class RenderBackend {
public:
    /// A renderer for an open window. Throws DisplayError when no renderer can be made for it.
    static std::unique_ptr<RenderBackend> ForWindow(SDL_Window* window, Textures& textures);
    /// A renderer that draws into memory, `width` x `height` pixels.
    static std::unique_ptr<RenderBackend> Headless(glm::ivec2 size, Textures& textures);

    virtual ~RenderBackend() = default;

    /// The output's size in pixels (the window's drawable size on a high-DPI screen).
    [[nodiscard]] virtual glm::ivec2 OutputSize() const = 0;
    /// Clears to `background`, fills the letterbox around `viewport` with `bars` and draws `list`.
    virtual void Draw(const DrawList& list, const Viewport& viewport, Color background, Color bars) = 0;
    virtual void Present() = 0;
    /// The pixels of what was drawn last.
    [[nodiscard]] virtual Bitmap ReadPixels() const = 0;
    /// Geometry calls issued by the last Draw.
    [[nodiscard]] virtual int DrawCalls() const = 0;
};

/// There is no display to open a window on, or no renderer for it. The application prints its message.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tj
