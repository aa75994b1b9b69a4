#pragma once

#include <filesystem>

namespace pellora {

// The game's sound effects, synthesized: "AudioClips/BallHit", "AudioClips/HoleGoal",
// "AudioClips/Win" and the soft cues "AudioClips/Tap", "AudioClips/Refuse" and
// "AudioClips/Lose", as mono WAV files at 22.05 kHz, compressed where that keeps them
// faithful. Throws std::runtime_error naming the file it could not write.
void BakeClips(const std::filesystem::path& out);

}  // namespace pellora
