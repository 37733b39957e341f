#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tj::soundgen {

/// The bytes of a canonical WAV file holding the samples: RIFF, a 16-byte PCM format chunk (mono, 16-bit,
/// 44100 Hz) and the data chunk, all little-endian, which every audio decoder reads.
[[nodiscard]] std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples);

}  // namespace tj::soundgen
