/*
 * Encodes six samples and checks the resulting WAV bytes field by field, first the 44 byte header
 * and then the sample data. Small helpers read tags and little-endian numbers at fixed offsets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/wav.h"

namespace tj::soundgen {
namespace {

std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// Starts at the highest byte and shifts down to the lowest: the bytes 02 01 give 1 times 256 plus
// 2, which is 258.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

TEST(Wav, HeaderDescribesMonoSixteenBitPcmAt44100Hertz) {
    // Covers silence, both signs and both ends of the 16 bit range. The last value, 258, has two
    // different bytes, so swapped byte order would show.
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 258};
    const auto bytes = EncodeWav(samples);

    // An assertion, because the reads below use fixed offsets and need the full 56 bytes.
    ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes, so it is 48 here.
    EXPECT_EQ(Little(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(Little(bytes, 16, 4), 16u);     // format chunk size
    EXPECT_EQ(Little(bytes, 20, 2), 1u);      // integer PCM
    EXPECT_EQ(Little(bytes, 22, 2), 1u);      // mono
    EXPECT_EQ(Little(bytes, 24, 4), 44100u);  // samples a second
    EXPECT_EQ(Little(bytes, 28, 4), 88200u);  // bytes a second
    EXPECT_EQ(Little(bytes, 32, 2), 2u);      // bytes a sample
    EXPECT_EQ(Little(bytes, 34, 2), 16u);     // bits a sample
    EXPECT_EQ(Tag(bytes, 36), "data");
    EXPECT_EQ(Little(bytes, 40, 4), 2 * samples.size());

    const std::vector<std::uint8_t> data(bytes.begin() + 44, bytes.end());
    EXPECT_EQ(data, (std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80,
                                               0x02, 0x01}));
}

}  // namespace
}  // namespace tj::soundgen
