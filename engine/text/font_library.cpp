/*
 * Measures and draws UTF-8 text that may mix scripts, using SDL_ttf. Text is first cut into
 * segments of one face and one script; each segment is then measured or rendered with a font
 * opened on first use and cached, and the results are joined from left to right. Cached fonts are
 * shared by all calls and carry changeable settings, so direction, script and style must be set
 * again before each segment is used. Sizes from callers are scaled to whole pixels, and
 * measurements are divided by the same scale on the way back.
 */
#include "engine/text/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/text/rich_text.h"

namespace tj {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/noto/";
// Faces for the scripts Quicksand lacks, in the order they are tried.
constexpr const char* kFallbacks[] = {
    "NotoSans-Bold.ttf",        "NotoSansArabic-Bold.ttf",   "NotoNaskhArabic-Bold.ttf",
    "NotoSansHebrew-Bold.ttf",  "NotoSansThai-Bold.ttf",     "NotoSansDevanagari-Bold.ttf",
    "NotoSansBengali-Bold.ttf", "NotoSansGeorgian-Bold.ttf", "NotoSansArmenian-Bold.ttf",
    "NotoSansSymbols-Bold.ttf",
};

/// The writing system of a character, as the shaper names it, and whether it runs right to left.
struct Script {
    // Points to a string literal, so copies of a Script can keep the pointer without owning it.
    const char* tag;
    bool rightToLeft;
};

std::optional<Script> ScriptOf(char32_t c) {
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
        return Script{"Arab", true};
    }
    if (c >= 0x0590 && c <= 0x05FF) {
        return Script{"Hebr", true};
    }
    if (c >= 0x0E00 && c <= 0x0E7F) {
        return Script{"Thai", false};
    }
    if (c >= 0x0900 && c <= 0x097F) {
        return Script{"Deva", false};
    }
    if (c >= 0x0980 && c <= 0x09FF) {
        return Script{"Beng", false};
    }
    if (c >= 0x0400 && c <= 0x04FF) {
        return Script{"Cyrl", false};
    }
    if (c >= 0x0370 && c <= 0x03FF) {
        return Script{"Grek", false};
    }
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x024F)) {
        return Script{"Latn", false};
    }
    return std::nullopt;  // digits, spaces, punctuation: they follow their neighbours
}

// Appends one character as one to four bytes, six bits in each byte after the first. U+05D0 takes
// the two-byte branch: 0xC0 | 0x17 gives 0xD7, then 0x80 | 0x10 gives 0x90.
void EncodeUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// A stretch of text for one face in one script.
struct Segment {
    // Index into State::faces, where 0 is the main face.
    int face = 0;
    Script script{"Latn", false};
    std::string text;
};

}  // namespace

struct FontLibrary::State {
    std::vector<std::filesystem::path> faces;
    // The outline is part of the key because it is set on the font itself, and Render needs the
    // plain and the outlined font of one face side by side.
    mutable std::map<std::tuple<int, int, int>, TTF_Font*> open;  // face, pixel size, outline
    // Coverage does not depend on size: each face is asked at one small size.
    mutable std::map<int, TTF_Font*> probes;

    // Fonts must be closed before TTF_Quit, which shuts down the library they belong to.
    ~State() {
        for (auto& [key, font] : open) {
            TTF_CloseFont(font);
        }
        for (auto& [face, font] : probes) {
            TTF_CloseFont(font);
        }
        TTF_Quit();
    }

    // Opens a font once per face, size and outline, and keeps it until the State is destroyed.
    // Callers borrow the pointer and must not close it. A face that cannot be opened throws here,
    // whereas Provides just reports it as lacking the character.
    TTF_Font* Font(int face, int pixelSize, int outline) const {
        const auto key = std::make_tuple(face, pixelSize, outline);
        if (auto found = open.find(key); found != open.end()) {
            return found->second;
        }
        TTF_Font* font = TTF_OpenFont(faces[face].c_str(), pixelSize);
        if (font == nullptr) {
            throw std::runtime_error("cannot open font " + faces[face].string() + ": " + TTF_GetError());
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) {
            TTF_SetFontOutline(font, outline);
        }
        open.emplace(key, font);
        return font;
    }

    bool Provides(int face, char32_t c) const {
        auto found = probes.find(face);
        if (found == probes.end()) {
            TTF_Font* font = TTF_OpenFont(faces[face].c_str(), 12);
            if (font == nullptr) {
                // Nothing is cached on failure, so the next query for this face tries to open it
                // again.
                return false;
            }
            found = probes.emplace(face, font).first;
        }
        return TTF_GlyphIsProvided32(found->second, static_cast<Uint32>(c)) != 0;
    }

    int FaceFor(char32_t c) const {
        for (int face = 0; face < static_cast<int>(faces.size()); ++face) {
            if (Provides(face, c)) {
                return face;
            }
        }
        // No face has the character, so the main face draws its substitute for a missing glyph.
        // Index 0 exists because the constructor rejects an empty list.
        return 0;
    }

    /// Splits text into stretches of one face and one script; neutral characters join the stretch before
    /// them when its face has them.
    std::vector<Segment> Split(std::string_view text) const {
        std::vector<Segment> segments;
        for (const char32_t c : DecodeUtf8(text)) {
            const auto script = ScriptOf(c);
            if (!segments.empty()) {
                Segment& last = segments.back();
                const bool sameScript = !script || (script->tag == last.script.tag);
                // The current face is kept as long as it has the character, even if an earlier
                // face has it too. A digit after Arabic letters thus stays in their segment when
                // the Arabic face provides it, and a new segment starts only when the script or
                // the coverage demands it.
                if (sameScript && Provides(last.face, c)) {
                    EncodeUtf8(c, last.text);
                    continue;
                }
            }
            Segment segment;
            segment.face = FaceFor(c);
            if (script) {
                segment.script = *script;
            } else if (!segments.empty()) {
                // A neutral character that needs another face still takes the script and direction
                // of the text before it.
                segment.script = segments.back().script;
            }
            EncodeUtf8(c, segment.text);
            segments.push_back(std::move(segment));
        }
        return segments;
    }

    // Must run before each measurement or drawing, since the cached font still holds the settings
    // of its last use. Bold changes glyph widths, so text has to be measured and rendered with the
    // same flag.
    static void Prepare(TTF_Font* font, const Segment& segment, bool bold) {
        TTF_SetFontDirection(font, segment.script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, segment.script.tag);
        TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    }
};

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library([] {
        std::vector<std::filesystem::path> faces{kMainFont};
        for (const char* name : kFallbacks) {
            std::filesystem::path path = std::filesystem::path(kFontFolder) / name;
            std::error_code error;
            // The overload with an error code does not throw, so a fallback that is not installed
            // is simply left out. The main face is added unchecked, and the constructor verifies
            // it.
            if (std::filesystem::is_regular_file(path, error)) {
                faces.push_back(std::move(path));
            }
        }
        return faces;
    }());
    return library;
}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> faces) : _state(std::make_unique<State>()) {
    if (faces.empty() || !std::filesystem::is_regular_file(faces.front())) {
        throw std::runtime_error("the game's font is missing: " +
                                 (faces.empty() ? std::string("(none)") : faces.front().string()));
    }
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
    _state->faces = std::move(faces);
}

// Defined here because the unique_ptr needs the complete State type to delete it.
FontLibrary::~FontLibrary() = default;

// Rounds to the nearest pixel and never goes below 1. Size 10.3 at scale 1.5 is 15.45, which
// becomes 15.
int FontLibrary::PixelSize(float size) const {
    return std::max(1, static_cast<int>(std::lround(size * _scale)));
}

// Needed besides FaceFor, whose answer 0 can mean either that the main face has the character or
// that none does.
bool FontLibrary::Covers(char32_t character) const {
    for (int face = 0; face < static_cast<int>(_state->faces.size()); ++face) {
        if (_state->Provides(face, character)) {
            return true;
        }
    }
    return false;
}

// Adds whole-pixel segment widths before dividing, so 45 pixels at scale 1.5 give 30. A segment
// that fails to measure adds nothing.
float FontLibrary::Width(std::string_view text, float size, bool bold) const {
    const int pixels = PixelSize(size);
    int total = 0;
    for (const auto& segment : _state->Split(text)) {
        TTF_Font* font = _state->Font(segment.face, pixels, 0);
        State::Prepare(font, segment, bold);
        int width = 0;
        int height = 0;
        if (TTF_SizeUTF8(font, segment.text.c_str(), &width, &height) == 0) {
            total += width;
        }
    }
    return static_cast<float>(total) / _scale;
}

// Uses the main face alone, so line spacing stays the same whichever fallbacks a line needs.
float FontLibrary::LineHeight(float size) const {
    return static_cast<float>(TTF_FontLineSkip(_state->Font(0, PixelSize(size), 0))) / _scale;
}

float FontLibrary::Ascent(float size) const {
    return static_cast<float>(AscentPixels(PixelSize(size))) / _scale;
}

int FontLibrary::AscentPixels(int pixelSize) const {
    return TTF_FontAscent(_state->Font(0, pixelSize, 0));
}

FontLibrary::Rendered FontLibrary::Render(std::string_view text, int pixelSize, bool bold, Color color,
                                          int outlinePixels) const {
    struct Part {
        SDL_Surface* surface;
        int x;
        int ascent;
    };
    // Components must lie within 0 to 1 to fit a byte. The color's own alpha is not used: with 255
    // here, the bitmap's alpha holds glyph coverage only.
    const SDL_Color sdlColor{static_cast<Uint8>(std::lround(color.r * 255)),
                             static_cast<Uint8>(std::lround(color.g * 255)),
                             static_cast<Uint8>(std::lround(color.b * 255)), 255};
    std::vector<Part> parts;
    int x = 0;
    int ascent = 0;
    int below = 0;
    for (const auto& segment : _state->Split(text)) {
        // The plain font supplies advance and ascent, because an outlined one would count its
        // border in every segment and push the segments apart.
        TTF_Font* plain = _state->Font(segment.face, pixelSize, 0);
        TTF_Font* font = outlinePixels > 0 ? _state->Font(segment.face, pixelSize, outlinePixels) : plain;
        State::Prepare(plain, segment, bold);
        State::Prepare(font, segment, bold);
        int advance = 0;
        int height = 0;
        TTF_SizeUTF8(plain, segment.text.c_str(), &advance, &height);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, segment.text.c_str(), sdlColor);
        if (rendered != nullptr) {
            // RGBA32 fixes the byte order in memory as red, green, blue, alpha, which the copy
            // loop below relies on.
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(rendered);
            if (converted != nullptr) {
                const int faceAscent = TTF_FontAscent(plain);
                parts.push_back({converted, x, faceAscent});
                ascent = std::max(ascent, faceAscent);
                // The surface height includes the outline at top and bottom. With height 30,
                // outline 2 and ascent 20, 30 - 4 - 20 leaves 6 pixels below the baseline.
                below = std::max(below, converted->h - 2 * outlinePixels - faceAscent);
            }
        }
        // Advances even if the segment could not be drawn, so later ones keep their places.
        x += advance;
    }
    Rendered out;
    // The outline moves the baseline down: ascent 20 and outline 2 put it at row 22.
    out.baseline = ascent + outlinePixels;
    // Empty text still yields a bitmap of at least one pixel each way.
    out.bitmap = Bitmap(std::max(1, x + 2 * outlinePixels), std::max(1, ascent + below + 2 * outlinePixels));
    for (const auto& part : parts) {
        SDL_LockSurface(part.surface);
        // Lines up the baselines of different faces: a face with ascent 20 beside one with 24
        // starts 4 rows lower.
        const int top = ascent - part.ascent;
        for (int row = 0; row < part.surface->h; ++row) {
            const int y = top + row;
            if (y < 0 || y >= out.bitmap.height) {
                continue;
            }
            // Rows are stepped by pitch, as a surface row may be longer than its pixels.
            const auto* source = static_cast<const std::uint8_t*>(part.surface->pixels) +
                                 std::ptrdiff_t{row} * part.surface->pitch;
            for (int column = 0; column < part.surface->w; ++column) {
                const int px = part.x + column;
                // A surface can be wider than its measured advance, so columns outside the bitmap
                // are skipped.
                if (px < 0 || px >= out.bitmap.width) {
                    continue;
                }
                std::uint8_t* target = out.bitmap.At(px, y);
                const std::uint8_t* from = source + std::ptrdiff_t{column} * 4;
                // Neighbouring segments may overlap by a pixel: keep the stronger coverage.
                if (from[3] > target[3]) {
                    target[0] = from[0];
                    target[1] = from[1];
                    target[2] = from[2];
                    target[3] = from[3];
                }
            }
        }
        SDL_UnlockSurface(part.surface);
        SDL_FreeSurface(part.surface);
    }
    return out;
}

}  // namespace tj
