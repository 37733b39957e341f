/*
 * Keeps texture pixels in memory and records what a reader must copy again. Create hands out an
 * index into _entries as the id, and the other methods reach an entry through Find, which rejects
 * ids that are out of range or released. Changes raise the revision and adjust the dirty
 * rectangle, while Release queues the id for TakeReleased.
 */
#include "engine/render/textures.h"

#include <algorithm>

namespace tj {

TextureId Textures::Create(Bitmap bitmap) {
    Entry entry;
    entry.bitmap = std::move(bitmap);
    entry.live = true;
    _entries.push_back(std::move(entry));
    return TextureId{static_cast<int>(_entries.size()) - 1};
}

void Textures::Replace(TextureId id, Bitmap bitmap) {
    if (auto* entry = Find(id)) {
        entry->bitmap = std::move(bitmap);
        // The old rectangle described the old pixels and might not fit a bitmap of another size.
        entry->dirty.reset();
        ++entry->revision;
    }
}

void Textures::Update(TextureId id, const Bitmap& patch, int x, int y) {
    auto* entry = Find(id);
    if (entry == nullptr) {
        return;
    }
    entry->bitmap.Blit(patch, x, y);
    DirtyRect changed{x, y, patch.width, patch.height};
    if (entry->dirty) {
        // Grows the rectangle to cover both areas: (0, 0, 10, 10) and (20, 5, 4, 4) become (0, 0,
        // 24, 10).
        const int x0 = std::min(entry->dirty->x, changed.x);
        const int y0 = std::min(entry->dirty->y, changed.y);
        const int x1 = std::max(entry->dirty->x + entry->dirty->width, changed.x + changed.width);
        const int y1 = std::max(entry->dirty->y + entry->dirty->height, changed.y + changed.height);
        changed = {x0, y0, x1 - x0, y1 - y0};
    }
    entry->dirty = changed;
    ++entry->revision;
}

void Textures::Release(TextureId id) {
    if (auto* entry = Find(id)) {
        // Frees the pixels but keeps the entry, so other ids keep their index. A second Release
        // finds nothing and queues nothing.
        entry->bitmap = Bitmap();
        entry->live = false;
        _released.push_back(id);
    }
}

const Bitmap* Textures::Get(TextureId id) const {
    const auto* entry = Find(id);
    // The pointer leads into _entries, so a later Create may invalidate it.
    return entry != nullptr ? &entry->bitmap : nullptr;
}

std::uint64_t Textures::Revision(TextureId id) const {
    const auto* entry = Find(id);
    // Entries start at revision 1, so 0 means there is no such texture.
    return entry != nullptr ? entry->revision : 0;
}

std::optional<Textures::DirtyRect> Textures::Dirty(TextureId id) const {
    const auto* entry = Find(id);
    return entry != nullptr ? entry->dirty : std::nullopt;
}

void Textures::ClearDirty(TextureId id) {
    if (auto* entry = Find(id)) {
        entry->dirty.reset();
    }
}

std::vector<TextureId> Textures::TakeReleased() {
    std::vector<TextureId> released;
    released.swap(_released);
    return released;
}

int Textures::Count() const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.live; }));
}

Textures::Entry* Textures::Find(TextureId id) {
    if (id.value < 0 || id.value >= static_cast<int>(_entries.size()) || !_entries[id.value].live) {
        return nullptr;
    }
    return &_entries[id.value];
}

const Textures::Entry* Textures::Find(TextureId id) const {
    return const_cast<Textures*>(this)->Find(id);
}

}  // namespace tj
