/*
 * Turns the world's active renderables into a draw list and hands it to the backend, from the
 * world's draw phase or on request. Rendering and capturing both rebuild the list and then submit
 * it, but only rendering presents. The viewport is worked out anew at each use, so drawing and
 * both point conversions follow the current output size.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/scene/world.h"

namespace tj {

Graphics::Graphics(World& world, RenderBackend* backend)
    : _world(world), _backend(backend), _autoDraw(backend != nullptr) {
    _world.AddStep(*this, World::Phase::Draw, [this](double, double) {
        // The order of the test matters: with automatic drawing off, the change mark is not taken
        // here.
        if (_autoDraw && _world.TakeChanged()) {
            Render();
        }
    });
}

Graphics::~Graphics() = default;

void Graphics::Build() {
    _list.Clear();
    std::vector<Renderable*> renderables;
    for (Node* scene : _world.Scenes()) {
        scene->GetComponentsInChildren(renderables, false);
    }
    std::erase_if(renderables,
                  [](const Renderable* r) { return !r->IsActiveAndEnabled() || r->DrawnByCanvas(); });
    std::stable_sort(renderables.begin(), renderables.end(), [](const Renderable* a, const Renderable* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    DrawContext context{_list, Camera::Main(_world), 1};
    for (Renderable* renderable : renderables) {
        renderable->Draw(context);
    }
    ++_framesDrawn;
}

void Graphics::Submit() {
    if (_backend == nullptr) {
        _drawCalls = 0;
        return;
    }
    _backend->Draw(_list, GetViewport(), kBackground, kBars);
    _drawCalls = _backend->DrawCalls();
}

void Graphics::Render() {
    Build();
    Submit();
    if (_backend != nullptr) {
        _backend->Present();
    }
}

Bitmap Graphics::Capture() {
    Build();
    Submit();
    return _backend != nullptr ? _backend->ReadPixels() : Bitmap();
}

void Graphics::Screenshot(const std::filesystem::path& path) {
    // Checked before capturing, which without a backend would return an empty bitmap to save.
    if (_backend == nullptr) {
        throw std::runtime_error("no renderer to take a screenshot with");
    }
    SavePng(Capture(), path);
}

glm::ivec2 Graphics::OutputSize() const {
    return _backend != nullptr ? _backend->OutputSize() : glm::ivec2(kDesignSize);
}

Viewport Graphics::GetViewport() const {
    const glm::vec2 output = OutputSize();
    Viewport viewport;
    // The tighter axis decides: a 1920 x 1080 output gives min(1.78, 0.5625) = 0.5625.
    viewport.scale = std::min(output.x / kDesignSize.x, output.y / kDesignSize.y);
    // An output without area would give scale 0, by which `PixelToDesign` divides.
    if (viewport.scale <= 0) {
        viewport.scale = 1;
    }
    viewport.x = (output.x - viewport.Width()) * 0.5f;
    viewport.y = (output.y - viewport.Height()) * 0.5f;
    return viewport;
}

glm::vec2 Graphics::PixelToDesign(glm::vec2 pixel) const {
    const Viewport viewport = GetViewport();
    // Pixels count down from the top and design units up from the bottom, hence the flip: at scale
    // 0.5 without bars, pixel (270, 240) becomes (540, 1440).
    return {(pixel.x - viewport.x) / viewport.scale, kDesignSize.y - (pixel.y - viewport.y) / viewport.scale};
}

glm::vec2 Graphics::DesignToPixel(glm::vec2 design) const {
    const Viewport viewport = GetViewport();
    return {viewport.x + design.x * viewport.scale, viewport.y + (kDesignSize.y - design.y) * viewport.scale};
}

}  // namespace tj
