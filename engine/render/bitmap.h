#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tj {

/// A picture in memory: 8-bit red, green, blue and alpha per pixel, in that byte order, rows top first,
/// straight (not premultiplied) alpha. Art is loaded into bitmaps, packed into atlas pages as bitmaps, and
/// text is rendered into them; the renderer uploads them as textures.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] std::uint8_t* At(int x, int y) {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    [[nodiscard]] const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    /// Copies `source` so that its top-left pixel lands at (x, y); parts outside this bitmap are dropped.
    void Blit(const Bitmap& source, int x, int y);
};

/// Reads a PNG file; throws std::runtime_error naming the file when it cannot be read.
[[nodiscard]] Bitmap LoadPng(const std::filesystem::path& path);
/// Writes a PNG file; throws std::runtime_error naming the file when it cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace tj
