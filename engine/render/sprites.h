#pragma once

#include <deque>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/trackable.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/shelf_packer.h"
#include "engine/scene/fields.h"

namespace tj {

class Textures;

/// A named picture on an atlas page. Its size in design units is its size in pixels.
struct Sprite {
    std::string name;   // "balls/marbles/01": the path below art/, without ".png"
    TextureId texture;  // the atlas page
    /// Texture coordinates of the picture's bottom-left (u0, v0) and top-right (u1, v1) corners, in the
    /// page's own space (0..1, from its top left), as DrawList::AddQuad takes them.
    glm::vec4 uv{0, 1, 1, 0};
    glm::vec2 size{0, 0};
};

/// Every picture of the game, packed into atlas pages of 2048 x 2048 pixels when the game starts, so that
/// a board or a screen draws from few textures. Each picture gets a 2-pixel border that repeats its edge
/// pixels, so linear filtering never mixes in a neighbour. Sprites found by name stay valid for as long as
/// the module lives; adding a picture of a known name later replaces its pixels in place.
class Sprites final : public Trackable {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;

    explicit Sprites(Textures& textures, int pageSize = kPageSize);
    ~Sprites() override;
    Sprites(const Sprites&) = delete;
    Sprites& operator=(const Sprites&) = delete;

    /// Packs every PNG under `<root>/art/` of each root; the first root that has a name wins.
    void Load(const std::vector<std::filesystem::path>& roots);
    /// Adds a picture at run time (or replaces the pixels of a known name).
    const Sprite& Add(const std::string& name, const Bitmap& bitmap);

    [[nodiscard]] const Sprite* Find(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] int PageCount() const { return static_cast<int>(_pages.size()); }
    [[nodiscard]] TextureId Page(int index) const { return _pages.at(index); }

private:
    struct Slot {
        TextureId texture;
        int x;
        int y;
        int width;
        int height;
    };
    // These take the picture already padded for the page (see Pad in the source).
    const Sprite& AddPadded(const std::string& name, const Bitmap& padded);
    void Place(Sprite& sprite, const Bitmap& padded);
    void Write(const Slot& slot, const Bitmap& padded);

    Textures& _textures;
    int _pageSize;
    ShelfPacker _packer;
    std::vector<TextureId> _pages;
    std::deque<Sprite> _sprites;  // stable addresses
    std::unordered_map<std::string, std::size_t> _byName;
    std::vector<Slot> _slots;  // parallel to _sprites
};

/// A field that names a sprite. Reading checks the name against the world's `Sprites` module (an unknown
/// name is a loading error with file and line); empty or null means no sprite. Without a `Sprites` module
/// (tests of logic alone) the name is kept unchecked and the reference stays empty.
class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(const Sprite* sprite) : _sprite(sprite), _name(sprite != nullptr ? sprite->name : "") {}

    [[nodiscard]] const Sprite* Get() const { return _sprite; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    explicit operator bool() const { return _sprite != nullptr; }
    const Sprite* operator->() const { return _sprite; }
    bool operator==(const SpriteRef& other) const { return _sprite == other._sprite && _name == other._name; }

private:
    friend struct FieldCodec<SpriteRef>;
    const Sprite* _sprite = nullptr;
    std::string _name;
};

template <>
struct FieldCodec<SpriteRef> {
    static void Read(const DataNode& data, SpriteRef& value, Fields& fields);
};

}  // namespace tj
