#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/levels/level_spec.h"

namespace pellora::levels {

// What a random board is made of. Tiles stay within columns x rows from the origin.
struct GeneratorShape {
  int columns = 4;
  int rows = 5;
  int balls = 2;
  int holes = 2;
  // Chance that a tile is left out, that two neighbouring tiles are joined, and that a track
  // runs out over the board's border or an empty place.
  double gapChance = 0.1;
  double joinChance = 0.6;
  double stubChance = 0.15;
};

// Every point a ball can rest on, and every tile centre a hole may sit at.
std::vector<GridPoint> RestingPoints(const LevelSpec& level);
std::vector<GridPoint> HoleSites(const LevelSpec& level);

// The board with only the tiles whose bits are set in `kept` (bit i for tiles[i]), and the balls
// and holes still on them; nullopt when those tiles are not one track network.
std::optional<LevelSpec> KeepTiles(const LevelSpec& level, std::uint64_t kept);

// Every tile can be reached from every other along the tracks, and the tracks meet where tiles touch.
bool OneNetwork(const LevelSpec& level);

// The same for boards whose tracks are the same up to rotation, mirroring and shifting,
// whatever their balls and holes.
std::string TrackForm(const LevelSpec& level);

// Random track layouts, balls and holes; a layout is always valid, whether it can be won is
// the solver's to say. The same seed gives the same boards.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  LevelSpec Next(const GeneratorShape& shape);
  // One change to a board: a track joined, cut, grown, shortened or bent the other way, or a
  // ball or hole moved, added, taken away or swapped, up to the shape's counts and size. The solver climbs
  // from a board to harder ones this way.
  LevelSpec Vary(const LevelSpec& level, const GeneratorShape& shape);

 private:
  bool VaryTracks(LevelSpec& level, const GeneratorShape& shape);
  void VaryPieces(LevelSpec& level, const GeneratorShape& shape);
  std::size_t Pick(std::size_t count);

  std::mt19937_64 random_;
};

}  // namespace pellora::levels
