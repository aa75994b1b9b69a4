#pragma once

#include <filesystem>

namespace pellora {

// The game's sound effects, synthesized as 16-bit mono WAV files: "AudioClips/BallHit",
// "AudioClips/HoleGoal" and "AudioClips/Win" at 44.1 kHz, and the soft cues "AudioClips/Tap"
// (11 kHz), "AudioClips/Refuse" and "AudioClips/Lose" (5.5 kHz). Throws std::runtime_error
// naming the file it could not write.
void BakeClips(const std::filesystem::path& out);

}  // namespace pellora
