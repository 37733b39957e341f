/*
 * Makes small picture and sound files for the engine tests, so that they need no stored assets.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/bitmap.h"
#include "tests/engine/temp_folder.h"

namespace tj::testing {

// The colour is packed as 0xRRGGBBAA: 0xff0000ff gives the bytes 255, 0, 0, 255, an opaque red.
// Shifting keeps this independent of the machine's byte order.
inline Bitmap SolidBitmap(int width, int height, std::uint32_t rgba) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto* p = bitmap.At(x, y);
            p[0] = static_cast<std::uint8_t>(rgba >> 24);
            p[1] = static_cast<std::uint8_t>(rgba >> 16);
            p[2] = static_cast<std::uint8_t>(rgba >> 8);
            p[3] = static_cast<std::uint8_t>(rgba);
        }
    }
    return bitmap;
}

inline void WritePng(const std::filesystem::path& path, int width, int height, std::uint32_t rgba) {
    // Tests name nested paths such as art/ui/icon.png in an empty folder, so the parents are made
    // first.
    std::filesystem::create_directories(path.parent_path());
    SavePng(SolidBitmap(width, height, rgba), path);
}

/// A silent 16-bit mono WAV file of the given length.
inline void WriteWav(const std::filesystem::path& path, double seconds, int rate = 22050) {
    std::filesystem::create_directories(path.parent_path());
    // Part frames are cut off: 0.25 s at 22050 Hz is 5512.5, written as 5512.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44 byte header less 8 is 36.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, from one channel of 2 bytes; the next two fields are bytes per frame and
    // bits per sample.
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::string silence(dataBytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

}  // namespace tj::testing
