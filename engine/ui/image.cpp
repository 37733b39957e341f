/*
 * Draws a sprite or a plain colour into a Rect as triangles. DrawUi settles the target box, stores
 * it in _box and picks one of three ways to cut it up; each ends in Emit, which moves points to
 * the screen, colours them and adds them to the draw list. Up to Emit all geometry is in the
 * node's local space. Emit measures the gradient against _box, so DrawUi must have set it first.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace tj {
namespace {

/// Maps points of a box to texture coordinates of the matching part of a sprite.
struct UvMap {
    Bounds box;
    glm::vec4 uv;
    [[nodiscard]] glm::vec2 At(glm::vec2 point) const {
        // The floor on the size avoids dividing by zero in a flat box. With x from 0 to 200 and u
        // from 0.5 to 1, x = 50 gives t = 0.25 and u = 0.625.
        const glm::vec2 t = (point - box.min) / glm::max(box.Size(), glm::vec2(1e-6f));
        return {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y};
    }
};

/// The direction (radians, counter-clockwise from +x) a radial fill starts from.
float StartAngle(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Bottom:
            return -std::numbers::pi_v<float> / 2;
        case Image::FillOrigin::Right:
            return 0;
        case Image::FillOrigin::Top:
            return std::numbers::pi_v<float> / 2;
        case Image::FillOrigin::Left:
            return std::numbers::pi_v<float>;
    }
    return 0;
}

/// Where a ray from the box's centre at `angle` leaves the box.
glm::vec2 EdgePoint(const Bounds& box, float angle) {
    const glm::vec2 half = box.Size() * 0.5f;
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    // Each axis gives the distance to its pair of sides and the nearer one wins; an axis the ray
    // barely moves along is left out. In a 200 x 100 box at 45 degrees the distances are about 141
    // and 71, so the ray leaves through the top, 50 right of the centre.
    float reach = std::numeric_limits<float>::max();
    if (std::abs(direction.x) > 1e-6f) {
        reach = std::min(reach, half.x / std::abs(direction.x));
    }
    if (std::abs(direction.y) > 1e-6f) {
        reach = std::min(reach, half.y / std::abs(direction.y));
    }
    return box.Center() + direction * reach;
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields.Enum("imageType", _type,
                {{"simple", Type::Simple}, {"sliced", Type::Sliced}, {"filled", Type::Filled}});
    fields("border", _border);
    fields("borderScale", _borderScale);
    fields.Enum("fillMethod", _fillMethod,
                {{"horizontal", FillMethod::Horizontal},
                 {"vertical", FillMethod::Vertical},
                 {"radial360", FillMethod::Radial360}});
    fields.Enum("fillOrigin", _fillOrigin,
                {{"bottom", FillOrigin::Bottom},
                 {"right", FillOrigin::Right},
                 {"top", FillOrigin::Top},
                 {"left", FillOrigin::Left}});
    fields("fillAmount", _fillAmount);
    fields("fillClockwise", _fillClockwise);
    fields("preserveAspect", _preserveAspect);
    fields("gradient", _gradient);
    fields("gradientTop", _gradientTop);
    fields("gradientBottom", _gradientBottom);
}

void Image::SetSprite(const Sprite* sprite) {
    _sprite = SpriteRef(sprite);
    Changed();
}

void Image::SetType(Type type) {
    _type = type;
    Changed();
}

void Image::SetBorder(Edges border) {
    _border = border;
    Changed();
}

void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != _fillAmount) {
        _fillAmount = amount;
        Changed();
    }
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    Changed();
}

void Image::SetFillOrigin(FillOrigin origin) {
    _fillOrigin = origin;
    Changed();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    Changed();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    Changed();
}

void Image::SetGradient(Color top, Color bottom) {
    _gradient = true;
    _gradientTop = top;
    _gradientBottom = bottom;
    Changed();
}

void Image::ClearGradient() {
    _gradient = false;
    Changed();
}

glm::vec2 Image::NativeSize() const {
    const Sprite* sprite = _sprite.Get();
    return sprite != nullptr ? sprite->size : glm::vec2(0, 0);
}

void Image::SetNativeSize() {
    // Without a sprite the Rect keeps its size instead of collapsing to the (0, 0) that NativeSize
    // returns.
    if (Rect* rect = GetRect(); rect != nullptr && _sprite.Get() != nullptr) {
        rect->SetSize(NativeSize());
    }
}

Color Image::EdgeColor(float heightFraction) const {
    if (!_gradient) {
        return _color;
    }
    // The clamp absorbs rounding at the box edges. Multiplying by _color lets SetAlpha fade a
    // gradient too.
    return Lerp(_gradientBottom, _gradientTop, std::clamp(heightFraction, 0.0f, 1.0f)) * _color;
}

void Image::DrawUi(UiDrawContext& context) {
    const Rect* rect = GetRect();
    if (rect == nullptr) {
        return;
    }
    Bounds box = rect->LocalBounds();
    if (box.Width() <= 0 || box.Height() <= 0) {
        return;
    }
    const Sprite* sprite = _sprite.Get();
    // Only ever shrinks one side, so the picture stays within the Rect. A 200 x 100 sprite in a
    // 100 x 100 box has aspect 2 against 1, so the height becomes 50. Sliced images keep the whole
    // Rect.
    if (_preserveAspect && sprite != nullptr && sprite->size.x > 0 && sprite->size.y > 0 &&
        _type != Type::Sliced) {
        const float aspect = sprite->size.x / sprite->size.y;
        glm::vec2 size = box.Size();
        if (size.x / size.y > aspect) {
            size.x = size.y * aspect;
        } else {
            size.y = size.x / aspect;
        }
        const glm::vec2 center = box.Center();
        box = {center - size * 0.5f, center + size * 0.5f};
    }
    _box = box;
    switch (_type) {
        case Type::Simple:
            DrawSimple(context, box);
            break;
        case Type::Sliced:
            DrawSliced(context, box);
            break;
        case Type::Filled:
            DrawFilled(context, box);
            break;
    }
}

void Image::Emit(UiDrawContext& context, std::span<const glm::vec2> points, const UvSource& uvs,
                 std::span<const int> indices) const {
    // Not checked for null, because DrawUi has already returned when the node has no Rect.
    const Rect& rect = *GetRect();
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const glm::vec2& point : points) {
        // Taken over the whole _box rather than the piece being drawn, so nine slices or a
        // half-filled bar show parts of one continuous gradient.
        const float height = (point.y - _box.min.y) / std::max(1e-6f, _box.Height());
        // The offset is added here because this path bypasses UiDrawContext::Quad.
        vertices.push_back(
            {rect.LocalToScreen(point) + context.offset, context.Apply(EdgeColor(height)), uvs(point)});
    }
    const Sprite* sprite = _sprite.Get();
    context.list.Add(sprite != nullptr ? sprite->texture : TextureId{}, vertices, indices);
}

void Image::EmitQuad(UiDrawContext& context, const Bounds& area, glm::vec4 uv) const {
    if (area.Width() <= 0 || area.Height() <= 0) {
        return;
    }
    const std::array<glm::vec2, 4> points = {area.min, glm::vec2(area.max.x, area.min.y), area.max,
                                             glm::vec2(area.min.x, area.max.y)};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const UvMap map{area, uv};
    Emit(
        context, points, [&](glm::vec2 point) { return map.At(point); }, kQuad);
}

glm::vec4 Image::SpriteUv() const {
    const Sprite* sprite = _sprite.Get();
    return sprite != nullptr ? sprite->uv : glm::vec4(0, 0, 1, 1);
}

void Image::DrawSimple(UiDrawContext& context, const Bounds& box) {
    EmitQuad(context, box, SpriteUv());
}

void Image::DrawSliced(UiDrawContext& context, const Bounds& box) {
    const Sprite* sprite = _sprite.Get();
    if (sprite == nullptr || _border.IsZero() || sprite->size.x <= 0 || sprite->size.y <= 0) {
        DrawSimple(context, box);
        return;
    }
    const glm::vec4 uv = sprite->uv;
    // On screen the borders keep their size, shrinking evenly when the box is too small for them.
    Edges edges{_border.left * _borderScale, _border.right * _borderScale, _border.top * _borderScale,
                _border.bottom * _borderScale};
    // Borders of 40 and 40 in a box 40 wide give a factor of 0.5: each takes 20, and the middle
    // column, left with no width, is dropped by EmitQuad. Each axis has its own factor.
    const float fitX = edges.Horizontal() > box.Width() ? box.Width() / edges.Horizontal() : 1;
    const float fitY = edges.Vertical() > box.Height() ? box.Height() / edges.Vertical() : 1;
    const float xs[4] = {box.min.x, box.min.x + edges.left * fitX, box.max.x - edges.right * fitX, box.max.x};
    const float ys[4] = {box.min.y, box.min.y + edges.bottom * fitY, box.max.y - edges.top * fitY, box.max.y};
    // Texture cuts use the unscaled border, as _borderScale matters only on screen. A left border
    // of 20 on a sprite 100 wide takes a fifth of the uv width at any scale.
    const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * _border.left / sprite->size.x,
                         uv.z - (uv.z - uv.x) * _border.right / sprite->size.x, uv.z};
    const float vs[4] = {uv.y, uv.y + (uv.w - uv.y) * _border.bottom / sprite->size.y,
                         uv.w - (uv.w - uv.y) * _border.top / sprite->size.y, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EmitQuad(context, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                     {us[column], vs[row], us[column + 1], vs[row + 1]});
        }
    }
}

void Image::DrawFilled(UiDrawContext& context, const Bounds& box) {
    if (_fillAmount <= 0) {
        return;
    }
    const glm::vec4 uv = SpriteUv();
    // Built over the full box, so a partial bar crops the sprite instead of squeezing it. At 0.25
    // from the left, a box 200 wide draws a part 50 wide with the first quarter of the picture.
    const UvMap map{box, uv};
    if (_fillMethod != FillMethod::Radial360) {
        Bounds part = box;
        const bool horizontal = _fillMethod == FillMethod::Horizontal;
        const float amount = _fillAmount;
        if (horizontal) {
            // Any origin but Right grows from the left; the vertical case likewise tests only for
            // Top.
            if (_fillOrigin == FillOrigin::Right) {
                part.min.x = box.max.x - box.Width() * amount;
            } else {
                part.max.x = box.min.x + box.Width() * amount;
            }
        } else if (_fillOrigin == FillOrigin::Top) {
            part.min.y = box.max.y - box.Height() * amount;
        } else {
            part.max.y = box.min.y + box.Height() * amount;
        }
        const glm::vec2 low = map.At(part.min);
        const glm::vec2 high = map.At(part.max);
        EmitQuad(context, part, {low.x, low.y, high.x, high.y});
        return;
    }
    // A pie: a fan from the centre through every box corner the sweep passes, so each triangle's outer
    // edge lies along one side of the box.
    const float start = StartAngle(_fillOrigin);
    // Negative for clockwise, since angles grow counter-clockwise. The early return on an empty
    // fill keeps it from being zero, which the divisions below need.
    const float sweep = 2 * std::numbers::pi_v<float> * _fillAmount * (_fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    const glm::vec2 half = box.Size() * 0.5f;
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    std::vector<float> passed;
    for (float corner : cornerAngles) {
        // Bring the corner into the sweep's range and keep it when the sweep reaches it.
        for (int turn = -2; turn <= 2; ++turn) {
            const float candidate = corner + static_cast<float>(turn) * 2 * std::numbers::pi_v<float>;
            // Position along the sweep, 0 at its start and 1 at its end, whichever way it turns.
            // For a square box, origin Top, clockwise at 0.5, the sweep runs from 90 to -90
            // degrees: corner 45 gives 0.25 and -45 gives 0.75, both kept, while 135 gives -0.25
            // and is not.
            const float along = (candidate - start) / sweep;
            // Strict bounds, because the start and end angles are added separately and a corner
            // exactly there would repeat a point.
            if (along > 0 && along < 1) {
                passed.push_back(candidate);
            }
        }
    }
    // Corners were found in a fixed order; the fan needs them in sweep order, or its triangles
    // would overlap.
    std::sort(passed.begin(), passed.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.insert(angles.end(), passed.begin(), passed.end());
    angles.push_back(start + sweep);
    std::vector<glm::vec2> points{box.Center()};
    std::vector<int> indices;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        points.push_back(EdgePoint(box, angles[i]));
        if (i > 0) {
            // Point 0 is the centre and angle i sits at point i + 1, so this joins the centre with
            // the previous and current rim points. The half pie above has 4 angles and gives 3
            // triangles.
            indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
        }
    }
    Emit(
        context, points, [&](glm::vec2 point) { return map.At(point); }, indices);
}

}  // namespace tj
