#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace tj {

struct LabelCache;

/// Text in its Rect, drawn with the game's font (Quicksand Bold, with Noto faces for the scripts it lacks,
/// shaped right to left where a script needs it). It wraps at the rectangle's width when `wrap` is on and
/// is placed by `alignment` and `verticalAlignment`. With `autoSize` the size is the largest between
/// `minSize` and `maxSize` at which the whole text fits the rectangle. With `richText`, `<color=#hex>`,
/// `<b>`, `<size=N>` and `<sprite name="...">` tags style it (see ParseRichText). `visibleCharacters`
/// shows only the first so many characters (a sprite counts as one), for typewriter effects; -1 shows all.
/// `rightToLeft` lays lines out from the right, for right-to-left languages.
///
/// Text renders at the screen's real pixel scale into a texture of its own, so it is sharp at every window
/// size; the texture is rendered again only when the text, its look, its size or the scale changes.
class Label final : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Label();
    ~Label() override;

    void Describe(Fields& fields) override;
    void OnDestroy() override;
    void DrawUi(UiDrawContext& context) override;

    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text);
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    [[nodiscard]] Align Alignment() const { return _alignment; }
    void SetAlignment(Align alignment);
    [[nodiscard]] VerticalAlign VerticalAlignment() const { return _verticalAlignment; }
    void SetVerticalAlignment(VerticalAlign alignment);
    [[nodiscard]] bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    [[nodiscard]] Color OutlineColor() const { return _outlineColor; }
    [[nodiscard]] float OutlineWidth() const { return _outlineWidth; }
    void SetOutline(Color color, float width);
    [[nodiscard]] bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize, float minSize, float maxSize);
    [[nodiscard]] bool RichText() const { return _richText; }
    void SetRichText(bool rich);
    [[nodiscard]] bool RightToLeft() const { return _rightToLeft; }
    void SetRightToLeft(bool rightToLeft);

    /// -1: all.
    [[nodiscard]] int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count);
    /// Characters of the text as shown (tags removed, a sprite counting one).
    [[nodiscard]] int CharacterCount() const;
    /// The text without tags, as a player reads it (a sprite as its name in brackets).
    [[nodiscard]] std::string PlainText() const;

    /// The size the text is drawn at: the font size, or the size auto-size chose.
    [[nodiscard]] float ShownSize() const;
    /// The laid-out text's width and height, in units.
    [[nodiscard]] glm::vec2 TextSize() const;
    /// How many lines the text takes in its rectangle.
    [[nodiscard]] int LineCount() const;
    /// Whether the laid-out text fits its rectangle.
    [[nodiscard]] bool Fits() const;

private:
    void Dirty();
    void EnsureLayout() const;

    std::string _text;
    float _fontSize = 60;
    Align _alignment = Align::Center;
    VerticalAlign _verticalAlignment = VerticalAlign::Middle;
    bool _wrap = true;
    Color _outlineColor = Color::Rgb(0x000000);
    float _outlineWidth = 0;
    bool _autoSize = false;
    float _minSize = 20;
    float _maxSize = 80;
    bool _richText = true;
    bool _rightToLeft = false;
    int _visibleCharacters = -1;
    std::unique_ptr<LabelCache> _cache;
};

}  // namespace tj
