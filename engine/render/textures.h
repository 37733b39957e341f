#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/trackable.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace tj {

/// The textures of a game, kept as bitmaps in memory and known by `TextureId`. Atlas pages, text pages and
/// run-time pictures are made here; the render backend uploads a texture the first time it is drawn and
/// again after each change (only the changed rectangle). Because the pixels live here rather than on the
/// device, a game without a renderer (tests, the playtest between screenshots) works the same.
class Textures final : public Trackable {
public:
    /// The changed area of a texture since its upload, in pixels.
    struct DirtyRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    TextureId Create(Bitmap bitmap);
    /// Replaces a texture's pixels wholly (its size may change).
    void Replace(TextureId id, Bitmap bitmap);
    /// Copies `patch` into the texture with its top-left pixel at (x, y).
    void Update(TextureId id, const Bitmap& patch, int x, int y);
    /// Frees a texture; its id is not handed out again.
    void Release(TextureId id);

    [[nodiscard]] const Bitmap* Get(TextureId id) const;
    /// Counts every change; the backend compares it with what it uploaded.
    [[nodiscard]] std::uint64_t Revision(TextureId id) const;
    [[nodiscard]] std::optional<DirtyRect> Dirty(TextureId id) const;
    void ClearDirty(TextureId id);
    /// Ids of textures released since the last call (the backend frees their device copies).
    [[nodiscard]] std::vector<TextureId> TakeReleased();
    [[nodiscard]] int Count() const;

private:
    struct Entry {
        Bitmap bitmap;
        std::uint64_t revision = 1;
        std::optional<DirtyRect> dirty;
        bool live = false;
    };
    Entry* Find(TextureId id);
    [[nodiscard]] const Entry* Find(TextureId id) const;

    std::vector<Entry> _entries;
    std::vector<TextureId> _released;
};

}  // namespace tj
