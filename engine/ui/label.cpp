/*
 * Turns a label's text into one bitmap texture and draws it as a quad, with inline sprites drawn
 * over it as quads of their own. The work is cached in two stages: EnsureLayout parses and lays
 * out the text, and DrawUi renders the bitmap from that layout. Each stage compares a key of its
 * inputs with the stored one and rebuilds on a difference, so setters only store a value and
 * signal a change. Queries such as TextSize or LineCount run EnsureLayout first, so they are right
 * even before the label has been drawn.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect.h"

namespace tj {

/// What a label keeps between frames: the parsed and laid-out text, and its rendered texture, each with
/// the inputs it was made from so it is made again only when one of them changes.
struct LabelCache {
    // Everything the parse and the layout depend on. A new input to EnsureLayout has to be added
    // here too, or changing it would leave the old layout in use.
    struct LayoutKey {
        std::string text;
        bool rich = true;
        float fontSize = 0;
        bool autoSize = false;
        float minSize = 0;
        float maxSize = 0;
        bool wrap = true;
        bool rightToLeft = false;
        glm::vec2 box{0, 0};
        float scale = 1;
        bool operator==(const LayoutKey&) const = default;
    };
    // Inputs of the bitmap beyond the layout, which layoutVersion stands for. Vertical alignment
    // and the label's alpha are left out because they are applied when the quad is drawn.
    struct TextureKey {
        int layoutVersion = -1;
        float r = 0, g = 0, b = 0;
        Color outlineColor;
        float outlineWidth = 0;
        int visible = -1;
        int alignment = 0;
        bool operator==(const TextureKey&) const = default;
    };
    // The sprite pointer is borrowed and read again on later frames for as long as the bitmap is
    // reused, so it must stay valid that long.
    struct InlineSprite {
        const Sprite* sprite;
        Bounds box;  // units, from the text block's top left, y down
    };

    std::optional<LayoutKey> layoutKey;
    int layoutVersion = 0;
    std::vector<TextRun> runs;
    TextLayout layout;
    float shownSize = 0;

    std::optional<TextureKey> textureKey;
    // The owner that `texture` was created in; the id must go back to this one, not to whichever
    // is drawing now.
    Ref<Textures> textures;
    TextureId texture;
    glm::vec2 bitmapSize{0, 0};  // pixels
    glm::vec2 margin{0, 0};      // pixels around the text block inside the bitmap
    std::vector<InlineSprite> sprites;

    // Drops the texture and its key but keeps the layout, so the next draw only renders again.
    // Clearing both makes a repeated call harmless.
    void Release() {
        if (Textures* owner = textures.Get(); owner != nullptr && texture.value >= 0) {
            owner->Release(texture);
        }
        texture = {};
        textureKey.reset();
    }
    ~LabelCache() { Release(); }
};

namespace {

// The share of the free width that goes to the left of the text: with 100 units free, 0, 50 or
// 100. DrawUi uses it both for a line within the block and for the block within the rectangle.
float AlignFraction(Label::Align align) {
    switch (align) {
        case Label::Align::Left:
            return 0;
        case Label::Align::Center:
            return 0.5f;
        case Label::Align::Right:
            return 1;
    }
    return 0.5f;
}

// The share of the free height that goes above the text.
float VerticalFraction(Label::VerticalAlign align) {
    switch (align) {
        case Label::VerticalAlign::Top:
            return 0;
        case Label::VerticalAlign::Middle:
            return 0.5f;
        case Label::VerticalAlign::Bottom:
            return 1;
    }
    return 0.5f;
}

/// Draws `source` over `target` with its top-left pixel at (x, y), straight alpha, scaled by `opacity`.
void BlendOver(Bitmap& target, const Bitmap& source, int x, int y, float opacity) {
    for (int row = 0; row < source.height; ++row) {
        const int ty = y + row;
        // Pixels outside the target are skipped, so x and y may be negative or run past its far
        // edges.
        if (ty < 0 || ty >= target.height) {
            continue;
        }
        for (int column = 0; column < source.width; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= target.width) {
                continue;
            }
            const std::uint8_t* from = source.At(column, row);
            const float a = static_cast<float>(from[3]) / 255.0f * opacity;
            // Leaving clear pixels alone also keeps `out` above zero for the division below.
            if (a <= 0) {
                continue;
            }
            std::uint8_t* to = target.At(tx, ty);
            const float below = static_cast<float>(to[3]) / 255.0f;
            const float out = a + below * (1 - a);
            for (int channel = 0; channel < 3; ++channel) {
                // Colours are weighted by their alpha, then divided by the combined alpha to stay
                // straight. With both alphas 0.5, `out` is 0.75, and 200 over 100 gives (100 + 25)
                // / 0.75, stored as 167.
                const float mixed = (static_cast<float>(from[channel]) * a +
                                     static_cast<float>(to[channel]) * below * (1 - a)) /
                                    out;
                to[channel] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
            }
            to[3] = static_cast<std::uint8_t>(std::lround(out * 255));
        }
    }
}

}  // namespace

// The cache is made once and kept for the label's life, so the methods use it without a null
// check.
Label::Label() : _cache(std::make_unique<LabelCache>()) {
    _raycastTarget = false;
}

// Defined here because deleting the cache needs the full LabelCache type, which the header only
// declares.
Label::~Label() = default;

// Values written through these fields need no cache reset: the keys are compared with the members
// at the next use.
void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("fontSize", _fontSize);
    fields.Enum("alignment", _alignment,
                {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
    fields.Enum(
        "verticalAlignment", _verticalAlignment,
        {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}});
    fields("wrap", _wrap);
    fields("outlineColor", _outlineColor);
    fields("outlineWidth", _outlineWidth);
    fields("autoSize", _autoSize);
    fields("minSize", _minSize);
    fields("maxSize", _maxSize);
    fields("richText", _richText);
    fields("rightToLeft", _rightToLeft);
    fields("visibleCharacters", _visibleCharacters);
}

// Gives the texture back now instead of waiting for the destructor, whose own Release then finds
// nothing left to do.
void Label::OnDestroy() {
    _cache->Release();
}

void Label::Dirty() {
    Changed();
}

// Setting the same text again signals nothing, so it can be called every frame.
void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Dirty();
    }
}

void Label::SetFontSize(float size) {
    if (size != _fontSize) {
        _fontSize = size;
        Dirty();
    }
}

void Label::SetAlignment(Align alignment) {
    _alignment = alignment;
    Dirty();
}

void Label::SetVerticalAlignment(VerticalAlign alignment) {
    _verticalAlignment = alignment;
    Dirty();
}

void Label::SetWrap(bool wrap) {
    _wrap = wrap;
    Dirty();
}

void Label::SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
    Dirty();
}

void Label::SetAutoSize(bool autoSize, float minSize, float maxSize) {
    _autoSize = autoSize;
    _minSize = minSize;
    _maxSize = maxSize;
    Dirty();
}

void Label::SetRichText(bool rich) {
    _richText = rich;
    Dirty();
}

void Label::SetRightToLeft(bool rightToLeft) {
    _rightToLeft = rightToLeft;
    Dirty();
}

// The count is part of the texture key but not of the layout key: revealing characters renders the
// bitmap again while words keep their final places and lines.
void Label::SetVisibleCharacters(int count) {
    if (count != _visibleCharacters) {
        _visibleCharacters = count;
        Dirty();
    }
}

// Const, yet it updates the cache behind the pointer, so that the const queries can call it.
// Afterwards layoutKey always holds a value.
void Label::EnsureLayout() const {
    const Rect* rect = GetRect();
    const auto* graphics = GetWorld().Find<Graphics>();
    // Without a Rect the box is zero, and without Graphics one unit counts as one pixel.
    LabelCache::LayoutKey key{_text,
                              _richText,
                              _fontSize,
                              _autoSize,
                              _minSize,
                              _maxSize,
                              _wrap,
                              _rightToLeft,
                              rect != nullptr ? rect->Size() : glm::vec2(0, 0),
                              graphics != nullptr ? graphics->PixelsPerUnit() : 1.0f};
    LabelCache& cache = *_cache;
    // An empty layoutKey equals no key, so the first call always builds.
    if (cache.layoutKey == key) {
        return;
    }
    cache.runs = _richText ? ParseRichText(_text, _fontSize) : PlainRuns(_text);
    FontLibrary& fonts = FontLibrary::Shared();
    // The font library is shared between labels, so the scale has to be set before anything is
    // measured.
    fonts.SetMeasureScale(key.scale);
    TextLayoutOptions options;
    options.size = _fontSize;
    // Stays at the label's own font size, while `size` is replaced below by the size chosen.
    options.nominalSize = _fontSize;
    options.maxWidth = key.box.x;
    options.wrap = _wrap;
    options.rightToLeft = _rightToLeft;
    if (const auto* sprites = GetWorld().Find<Sprites>()) {
        // Keeps the sprite's proportions at the text's height: a 64 by 32 sprite at size 40 is 80
        // wide. An unknown sprite, or one without height, takes a square.
        options.spriteWidth = [sprites](const std::string& name, float size) {
            const Sprite* sprite = sprites->Find(name);
            return sprite != nullptr && sprite->size.y > 0 ? size * sprite->size.x / sprite->size.y : size;
        };
    }
    cache.shownSize =
        _autoSize ? FitTextSize(cache.runs, fonts, options, key.box, _minSize, _maxSize) : _fontSize;
    // The fit only picks a size; the layout that is kept is made here, at that size.
    options.size = cache.shownSize;
    cache.layout = LayoutText(cache.runs, fonts, options);
    cache.layoutKey = std::move(key);
    // Makes the texture key differ at the next draw, so the bitmap follows the new layout.
    ++cache.layoutVersion;
}

int Label::CharacterCount() const {
    EnsureLayout();
    return _cache->layout.characters;
}

// Joins the parsed runs, so a text "Pay 5 " followed by a sprite named coin reads "Pay 5 [coin]".
std::string Label::PlainText() const {
    EnsureLayout();
    std::string out;
    for (const auto& run : _cache->runs) {
        out += run.IsSprite() ? "[" + run.sprite + "]" : run.text;
    }
    return out;
}

float Label::ShownSize() const {
    EnsureLayout();
    return _cache->shownSize;
}

glm::vec2 Label::TextSize() const {
    EnsureLayout();
    return _cache->layout.size;
}

int Label::LineCount() const {
    EnsureLayout();
    return static_cast<int>(_cache->layout.lines.size());
}

bool Label::Fits() const {
    EnsureLayout();
    const glm::vec2 box = _cache->layoutKey->box;
    const glm::vec2 size = _cache->layout.size;
    // The small allowance absorbs rounding: in a box 200 wide, 200.005 still fits and 200.02 does
    // not.
    return size.x <= box.x + 0.01f && size.y <= box.y + 0.01f;
}

void Label::DrawUi(UiDrawContext& context) {
    const Rect* rect = GetRect();
    if (rect == nullptr || context.textures == nullptr || _text.empty()) {
        return;
    }
    EnsureLayout();
    LabelCache& cache = *_cache;
    const TextLayout& layout = cache.layout;
    if (layout.lines.empty()) {
        return;
    }
    const float scale = cache.layoutKey->scale;
    // Turned into a real count, so that for a text of 12 characters -1 and 12 give the same key
    // and share a bitmap.
    const int visible = _visibleCharacters < 0 ? layout.characters : _visibleCharacters;
    // Only red, green and blue go in, so fading the label by its alpha does not render the text
    // again.
    LabelCache::TextureKey key{cache.layoutVersion, _color.r,      _color.g, _color.b,
                               _outlineColor,       _outlineWidth, visible,  static_cast<int>(_alignment)};
    if (cache.textureKey != key || cache.textures.Get() != context.textures) {
        if (cache.textures.Get() != context.textures) {
            // Must come before the Reset below, while the cache still points at the owner of the
            // old texture.
            cache.Release();
            cache.textures.Reset(context.textures);
        }
        // Render the block: every line's pieces at the real pixel size, outlines first, fills over them.
        FontLibrary& fonts = FontLibrary::Shared();
        // Set again because EnsureLayout may have returned early, after another label left its own
        // scale in the shared library.
        fonts.SetMeasureScale(scale);
        // A positive width never vanishes: 0.2 units at scale 2 rounds to 0 pixels and is raised
        // to 1.
        const int outline =
            _outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(_outlineWidth * scale))) : 0;
        // Runs can carry sizes of their own, so a piece may be larger than the label's size.
        float largest = cache.shownSize;
        for (const auto& line : layout.lines) {
            for (const auto& piece : line.pieces) {
                largest = std::max(largest, piece.size);
            }
        }
        // Room for glyphs of other faces that reach above or below the main face's line.
        cache.margin =
            glm::vec2(outline + 2, static_cast<float>(outline) + std::ceil(largest * scale * 0.3f));
        // Rounded up so the last part of a pixel is kept. A layout 100.5 wide at scale 2 with a 1
        // pixel outline has a margin of 3, giving 201 + 6 = 207 pixels.
        cache.bitmapSize = {std::ceil(layout.size.x * scale) + 2 * cache.margin.x,
                            std::ceil(layout.size.y * scale) + 2 * cache.margin.y};
        Bitmap block(static_cast<int>(cache.bitmapSize.x), static_cast<int>(cache.bitmapSize.y));
        // The sprite list belongs to this bitmap: it is gathered again below and reused along with
        // it.
        cache.sprites.clear();
        const Sprites* sprites = GetWorld().Find<Sprites>();
        // Opaque here because the label's alpha is applied to the whole quad; using it in both
        // places would fade the text twice.
        const Color fill = _color.WithAlpha(1);
        // Pass 0 draws all outlines and pass 1 all fills, so one piece's outline cannot cover its
        // neighbour's fill. Without an outline only pass 1 runs.
        for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
            for (const auto& line : layout.lines) {
                // Shifts a short line within the block: 120 wide in a block of 200, centred, it
                // starts at 40.
                const float lineLeft = (layout.size.x - line.width) * AlignFraction(_alignment);
                const float baseline = cache.margin.y + (line.top + line.ascent) * scale;
                for (const auto& piece : line.pieces) {
                    // Character indices start at 0, so with 5 visible a piece starting at index 5
                    // is still hidden.
                    if (piece.space || piece.firstCharacter >= visible) {
                        continue;
                    }
                    const TextRun& run = cache.runs[piece.run];
                    if (run.IsSprite()) {
                        // Recorded in one pass only, or an outlined label would list each sprite
                        // twice. Sprites are not blended into the bitmap; they are drawn later
                        // from their own textures.
                        if (pass == 1 && sprites != nullptr) {
                            if (const Sprite* sprite = sprites->Find(run.sprite)) {
                                const float top = line.top + (line.height - piece.size) * 0.5f;
                                cache.sprites.push_back(
                                    {sprite,
                                     {{lineLeft + piece.x, top},
                                      {lineLeft + piece.x + piece.width, top + piece.size}}});
                            }
                        }
                        continue;
                    }
                    // Cuts a piece that is only partly revealed: with 8 visible and a first index
                    // of 5, 3 code points remain.
                    const auto shown = FirstCodePoints(piece.text, visible - piece.firstCharacter);
                    const int pixelSize = fonts.PixelSize(piece.size);
                    const int x =
                        static_cast<int>(std::lround(cache.margin.x + (lineLeft + piece.x) * scale));
                    if (pass == 0) {
                        const auto rendered =
                            fonts.Render(shown, pixelSize, run.bold, _outlineColor, outline);
                        // Moved left by the outline so the glyphs sit exactly behind the fill
                        // drawn at x in the next pass.
                        BlendOver(block, rendered.bitmap, x - outline,
                                  static_cast<int>(std::lround(baseline)) - rendered.baseline,
                                  _outlineColor.a);
                    } else {
                        // A colour set by the text itself wins over the label's, and its alpha is
                        // blended into the bitmap.
                        const Color color = run.color.value_or(fill);
                        const auto rendered = fonts.Render(shown, pixelSize, run.bold, color, 0);
                        BlendOver(block, rendered.bitmap, x,
                                  static_cast<int>(std::lround(baseline)) - rendered.baseline, color.a);
                    }
                }
            }
        }
        // Replacing keeps the same texture id. The bitmap is moved away either way, which is why
        // its size is kept in the cache for later frames.
        if (cache.texture.value >= 0) {
            context.textures->Replace(cache.texture, std::move(block));
        } else {
            cache.texture = context.textures->Create(std::move(block));
        }
        cache.textureKey = key;
    }

    // Place the block in the rectangle by the alignments; y grows downwards inside the block.
    const Bounds box = rect->LocalBounds();
    const glm::vec2 size = layout.size;
    const float left = box.min.x + (box.Width() - size.x) * AlignFraction(_alignment);
    // Measured down from the top edge, as y grows upwards in the rectangle: with the top at 50,
    // height 100 and text 40 high, middle gives 50 - 30 = 20.
    const float top = box.max.y - (box.Height() - size.y) * VerticalFraction(_verticalAlignment);
    // Takes a point in units from the block's top left, y down, to the screen; this is where y is
    // flipped.
    auto toScreen = [&](float x, float y) { return rect->LocalToScreen({left + x, top - y}); };
    // Back from pixels to units, so the margin lies outside the block and the text itself lands at
    // left and top.
    const glm::vec2 margin = cache.margin / scale;
    const glm::vec2 extent = cache.bitmapSize / scale;
    // Bottom left, bottom right, top right, top left, the order Rect::ScreenCorners uses too.
    glm::vec2 corners[4] = {toScreen(-margin.x, extent.y - margin.y),
                            toScreen(extent.x - margin.x, extent.y - margin.y),
                            toScreen(extent.x - margin.x, -margin.y), toScreen(-margin.x, -margin.y)};
    // One shift, taken from the top-left corner, moves all four corners, so the block is not
    // stretched.
    const glm::vec2 snap = context.PixelSnap(corners[3]);
    for (auto& corner : corners) {
        corner += snap;
    }
    // White, since the colours are already in the bitmap; only the label's alpha is left to apply.
    context.Quad(cache.texture, corners, {0, 1, 1, 0}, Color::White().WithAlpha(_color.a));
    for (const auto& inline_ : cache.sprites) {
        // In these boxes y grows downwards, so max.y is the bottom edge.
        const glm::vec2 quad[4] = {
            toScreen(inline_.box.min.x, inline_.box.max.y), toScreen(inline_.box.max.x, inline_.box.max.y),
            toScreen(inline_.box.max.x, inline_.box.min.y), toScreen(inline_.box.min.x, inline_.box.min.y)};
        context.Quad(inline_.sprite->texture, quad, inline_.sprite->uv, Color::White().WithAlpha(_color.a));
    }
}

}  // namespace tj
