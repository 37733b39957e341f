/*
 * Add tries the pages in order, taking an existing shelf before opening a new one, and appends a
 * page when none has room. Placed rectangles are never moved or freed, so a returned place stays
 * valid.
 */
#include "engine/render/shelf_packer.h"

namespace tj {

std::optional<ShelfPacker::Place> ShelfPacker::Add(int width, int height) {
    if (width > _pageWidth || height > _pageHeight || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    for (int pageIndex = 0; pageIndex < static_cast<int>(_pages.size()); ++pageIndex) {
        Page& page = _pages[pageIndex];
        // The best shelf is the lowest one that fits, so short pictures do not waste tall shelves.
        Shelf* best = nullptr;
        for (auto& shelf : page.shelves) {
            // The strict comparison keeps the earliest of equally low shelves.
            if (shelf.height >= height && _pageWidth - shelf.used >= width &&
                (best == nullptr || shelf.height < best->height)) {
                best = &shelf;
            }
        }
        if (best != nullptr) {
            Place place{pageIndex, best->used, best->y};
            best->used += width;
            return place;
        }
        if (_pageHeight - page.top >= height) {
            page.shelves.push_back({page.top, height, width});
            Place place{pageIndex, 0, page.top};
            page.top += height;
            return place;
        }
    }
    // The size check at the top guarantees that the rectangle fits an empty page, so this cannot
    // fail.
    _pages.emplace_back();
    Page& page = _pages.back();
    page.shelves.push_back({0, height, width});
    page.top = height;
    return Place{static_cast<int>(_pages.size()) - 1, 0, 0};
}

}  // namespace tj
