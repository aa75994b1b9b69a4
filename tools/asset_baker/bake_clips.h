#pragma once

#include <filesystem>

namespace pellora {

// The game's sound effects, synthesized: "AudioClips/BallHit", "AudioClips/HoleGoal" and
// "AudioClips/Win" as 16-bit mono WAV files at 44.1 kHz. Throws std::runtime_error naming the
// file it could not write.
void BakeClips(const std::filesystem::path& out);

}  // namespace pellora
