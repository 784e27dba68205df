#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSoundChannels = 2;

/// Left and right in turn, at `kSampleRate`.
using Samples = std::vector<std::int16_t>;

/// The whole of an MP3 or M4A file, without the silence that its encoder added. Throws when it holds no
/// sound.
Samples decodeSound(const std::filesystem::path& path);

}  // namespace engine
