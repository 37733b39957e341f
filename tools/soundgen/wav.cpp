/*
 * Serialises 16-bit mono samples into an in-memory WAV file, header first, through a small writer
 * that appends to the result. Chunk sizes are computed up front from the sample count, so nothing
 * is patched afterwards.
 */
#include "tools/soundgen/wav.h"

#include <string_view>

#include "tools/soundgen/audio_format.h"

namespace tj::soundgen {
namespace {

// Keeps a reference, so the vector must outlive it. Integers go out low byte first whatever the
// host's byte order.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& bytes) : _bytes(bytes) {}

    void Tag(std::string_view tag) { _bytes.insert(_bytes.end(), tag.begin(), tag.end()); }
    void U16(std::uint16_t value) {
        _bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        _bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value & 0xFFFF));
        U16(static_cast<std::uint16_t>(value >> 16));
    }

private:
    std::vector<std::uint8_t>& _bytes;
};

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    Writer writer(bytes);
    writer.Tag("RIFF");
    // Counts everything after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header. Two samples give 40, in a 48-byte file.
    writer.U32(36 + dataBytes);
    writer.Tag("WAVE");
    writer.Tag("fmt ");
    writer.U32(16);
    writer.U16(kPcm);
    writer.U16(kChannels);
    writer.U32(kSampleRate);
    writer.U32(kSampleRate * kBlockAlign);
    writer.U16(kBlockAlign);
    writer.U16(kBitsPerSample);
    writer.Tag("data");
    writer.U32(dataBytes);
    for (const std::int16_t sample : samples) {
        // The cast keeps the two's complement bits, so -1 is written as FF FF.
        writer.U16(static_cast<std::uint16_t>(sample));
    }
    return bytes;
}

}  // namespace tj::soundgen
