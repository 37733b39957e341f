#pragma once

#include <filesystem>
#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/core/trackable.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

namespace tj {

class World;
class Renderable;
class Textures;

/// The drawing module of a world. Each draw phase it collects every active renderable of all scenes (those
/// a canvas draws itself excepted), sorts them by sorting order (stable, so ties keep tree order), lets each
/// add its triangles to the frame's draw list and hands the list to the backend. A frame in which nothing
/// changed (see World::MarkChanged) is not drawn. The 1080 x 1920 design space is fitted into the output
/// with a uniform scale, centred, and the bars around it are filled dark; drawing is in real pixels, so
/// art and text stay sharp on high-DPI screens.
///
/// Without a backend, or with automatic drawing switched off (the playtest between screenshots), frames
/// are built only when asked: `Render()` builds and draws one now.
class Graphics final : public Trackable {
public:
    static constexpr glm::vec2 kDesignSize{1080, 1920};
    static constexpr Color kBackground = Color::Rgb(0x000000);
    static constexpr Color kBars = Color::Rgb(0x101014);

    Graphics(World& world, RenderBackend* backend);
    ~Graphics() override;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Whether the draw phase draws changed frames by itself (on by default when there is a backend).
    void SetAutoDraw(bool autoDraw) { _autoDraw = autoDraw; }
    /// Builds this frame's draw list and, with a backend, draws and presents it.
    void Render();
    /// Builds this frame's draw list without drawing it: the part of drawing that is our own work, which
    /// benchmarks time apart from the graphics driver's.
    void Build();
    /// Draws the current state and writes it as a PNG. Throws std::runtime_error without a backend.
    void Screenshot(const std::filesystem::path& path);
    /// Draws the current state and returns its pixels (empty without a backend).
    [[nodiscard]] Bitmap Capture();

    [[nodiscard]] const DrawList& LastList() const { return _list; }
    /// Batches (texture or clip changes) and geometry calls of the last built frame.
    [[nodiscard]] int BatchCount() const { return static_cast<int>(_list.Batches().size()); }
    [[nodiscard]] int DrawCalls() const { return _drawCalls; }
    /// How many frames were built since start (skipped frames do not count).
    [[nodiscard]] std::uint64_t FramesDrawn() const { return _framesDrawn; }

    /// The output's size in pixels, and where the design space lies in it.
    [[nodiscard]] glm::ivec2 OutputSize() const;
    [[nodiscard]] Viewport GetViewport() const;
    /// Pixels per design unit (for text rendered at the real pixel scale).
    [[nodiscard]] float PixelsPerUnit() const { return GetViewport().scale; }
    /// An output pixel (from the top left) to design units (from the bottom left), and back.
    [[nodiscard]] glm::vec2 PixelToDesign(glm::vec2 pixel) const;
    [[nodiscard]] glm::vec2 DesignToPixel(glm::vec2 design) const;

private:
    void Submit();

    World& _world;
    RenderBackend* _backend;
    DrawList _list;
    bool _autoDraw;
    int _drawCalls = 0;
    std::uint64_t _framesDrawn = 0;
};

}  // namespace tj
