#pragma once

#include <optional>
#include <vector>

namespace tj {

/// Places rectangles on fixed-size pages in rows ("shelves"): each rectangle goes on the first shelf of
/// the current page that is tall enough and has room, else opens a new shelf, else a new page. Sorting the
/// rectangles by height first packs art tightly; adding one later (a run-time picture) still works.
class ShelfPacker {
public:
    struct Place {
        int page;
        int x;
        int y;
    };

    ShelfPacker(int pageWidth, int pageHeight) : _pageWidth(pageWidth), _pageHeight(pageHeight) {}

    /// A place for a width x height rectangle, or none when it is larger than a page.
    std::optional<Place> Add(int width, int height);
    [[nodiscard]] int PageCount() const { return static_cast<int>(_pages.size()); }
    [[nodiscard]] int PageWidth() const { return _pageWidth; }
    [[nodiscard]] int PageHeight() const { return _pageHeight; }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;
    };

    int _pageWidth;
    int _pageHeight;
    std::vector<Page> _pages;
};

}  // namespace tj
