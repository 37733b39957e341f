/*
 * Copies pixel rectangles between bitmaps and moves bitmaps to and from PNG files through SDL
 * surfaces. Bitmap rows are packed without gaps, while a surface states its own row length, so
 * loading copies row by row. Surfaces are held by an owning pointer, which frees them on the
 * throwing paths too.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace tj {

// Clips the target rectangle first, then copies whole rows. A source 10 wide placed at x = -3
// covers columns 0 to 6, read from source column 0 - (-3) = 3, 28 bytes a row. The source must not
// be this bitmap, as memcpy forbids overlapping ranges.
void Bitmap::Blit(const Bitmap& source, int x, int y) {
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(width, x + source.width);
    const int y1 = std::min(height, y + source.height);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(x1 - x0) * 4;
    for (int row = y0; row < y1; ++row) {
        std::memcpy(At(x0, row), source.At(x0 - x, row - y), rowBytes);
    }
}

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

Bitmap LoadPng(const std::filesystem::path& path) {
    // The PNG decoder may be loaded on first use; do that once, before threads decode side by side.
    static const int initialised = IMG_Init(IMG_INIT_PNG);
    (void)initialised;
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        throw std::runtime_error(path.string() + ": cannot read the picture (" + IMG_GetError() + ")");
    }
    // Files come in various pixel layouts; converting to RGBA32 gives the red, green, blue, alpha
    // byte order that Bitmap promises, on any endianness.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw std::runtime_error(path.string() + ": cannot convert the picture (" + SDL_GetError() + ")");
    }
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        // The step between surface rows is `pitch`, which may exceed width * 4 because of padding;
        // only the pixels are copied.
        std::memcpy(bitmap.At(0, row), pixels + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    // SDL only reads from the pixels here, though its signature takes them mutable.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                          bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    // The surface borrows the bitmap's pixels and does not free them, so the bitmap has to outlive
    // it, as it does here.
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(path.string() + ": cannot write the picture (" + IMG_GetError() + ")");
    }
}

}  // namespace tj
