/*
 * Turns a level description into the tables that moves are played on, and gives boards a hash and
 * losses their wording. Build numbers the segment ends as points, then works out for each point
 * and direction where a ball goes next, so that a move needs only table lookups. Its stages depend
 * on each other: tiles give points, tiles and holes give steps, and balls must stand on known
 * points. The first thing that does not fit ends the build with an error naming it.
 */
#include "tools/levels/model/board_model.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace pellora::levels {
namespace {

// A half-unit coordinate as a stream prints it ("0.5", "-1", "2"), without a stream: one would
// pull the whole of the locale into the game's web build, which links the model.
std::string Half(int x2) {
  // Division drops the sign of -1, since -1 / 2 is 0, so that one value gets its "-0" by hand: -1
  // gives "-0.5", while -3 gives "-1.5" the ordinary way.
  std::string text = x2 < 0 && x2 > -2 ? "-0" : std::to_string(x2 / 2);
  return x2 % 2 == 0 ? text : text + ".5";
}

std::string At(const char* kind, std::size_t index, GridPoint p) {
  return std::string(kind) + '[' + std::to_string(index) + "] at (" + Half(p.x2) + ", " + Half(p.z2) + ')';
}

// The rotation (29 + 35 = 64 bits) brings high bits down before the last multiplication, which
// only carries upwards. Since h goes through it each time, the order of the words matters.
std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
  h ^= word * 0x9E3779B97F4A7C15ull;
  h = (h << 29) | (h >> 35);
  return h * 0xBF58476D1CE4E5B9ull;
}

using Cell = std::pair<int, int>;

// The tile a ball at `p` rolls into heading `d`: the one across p's edge in that direction.
// None when p's edge runs along d, since no segment leaves it that way.
std::optional<Cell> CellAhead(GridPoint p, Direction d) {
  const bool alongZ = d == Direction::Up || d == Direction::Down;
  // An edge crossed along Z has an odd z; one crossed along X an odd x.
  if (alongZ ? (p.z2 % 2 == 0) : (p.x2 % 2 == 0)) return std::nullopt;
  const int step = (d == Direction::Up || d == Direction::Right) ? 1 : -1;
  const int x2 = alongZ ? p.x2 : p.x2 + step;
  const int z2 = alongZ ? p.z2 + step : p.z2;
  // The step makes the odd coordinate even, so both divisions are exact, below zero too. From (2,
  // 1), Up gives (2, 2) and cell (1, 1); Down gives (2, 0) and cell (1, 0).
  return Cell{x2 / 2, z2 / 2};
}

}  // namespace

// Reads the board as raw bytes, which works because 28 ball bytes and a 4-byte mask fill the four
// words with no padding. Slots beyond the level's balls must hold the same value in equal boards;
// they stay 0 from the start board on.
std::uint64_t Hash(const ModelState& board) {
  std::uint64_t words[4] = {};
  std::memcpy(words, &board, sizeof words);
  std::uint64_t h = 0x243F6A8885A308D3ull;
  for (const std::uint64_t word : words) h = Mix(h, word);
  return h ^ (h >> 31);
}

// The ball's number matters only for a slip, and there only whether it is 0.
std::string LossText(Loss loss, int lostBall) {
  switch (loss) {
    case Loss::SlipsOff:
      return std::string(lostBall == 0 ? "PlayerBall" : "Ball") + " slips off the board";
    case Loss::DropsEarly:
      return "the player ball drops in while a hole is still empty";
    case Loss::None:
      break;
  }
  return "";
}

// The error is written only on failure; on success it keeps what the caller had in it.
std::optional<BoardModel> BoardModel::Build(const LevelSpec& level, std::string& error, JunctionRule rule) {
  BoardModel model;
  std::map<Cell, std::size_t> tileAt;
  for (std::size_t i = 0; i < level.tiles.size(); ++i) {
    const TileSpec& tile = level.tiles[i];
    const GridPoint centre{2 * tile.x, 2 * tile.z};
    // A refused emplace leaves the earlier entry in place, so the message can look up the tile
    // that was there first.
    if (!tileAt.emplace(Cell{tile.x, tile.z}, i).second) {
      error = At("tiles", i, centre) + ": lies on the same place as tiles[" + std::to_string(tileAt[{tile.x, tile.z}]) +
              "]";
      return std::nullopt;
    }
    if (tile.segments.empty()) {
      error = At("tiles", i, centre) + ": has no segment";
      return std::nullopt;
    }
  }
  // A move records the tiles it rolls over in a 64-bit mask, one bit per tile, so a 65th would
  // have no bit.
  if (level.tiles.size() > static_cast<std::size_t>(MaxTiles)) {
    error =
        "tiles: " + std::to_string(level.tiles.size()) + " tiles, more than the model's " + std::to_string(MaxTiles);
    return std::nullopt;
  }
  model.tiles_ = static_cast<int>(level.tiles.size());

  std::map<GridPoint, std::uint8_t> pointIndex;
  for (const TileSpec& tile : level.tiles) {
    for (const SegmentSpec& s : tile.segments) {
      for (const Edge e : {s.a, s.b}) {
        const GridPoint p = EdgeMidpoint(tile.x, tile.z, e);
        // Neighbouring tiles share the midpoint of their common edge. Giving it one index is what
        // lets a roll pass from one tile to the next.
        if (pointIndex.count(p) != 0) continue;
        // With at most 255 points the indices end at 254, which leaves 255 free to mean Nowhere in
        // a step and InHole in a board.
        if (model.points_.size() >= static_cast<std::size_t>(MaxPoints)) {
          error = "tiles: more than " + std::to_string(MaxPoints) + " segment ends, the model's limit";
          return std::nullopt;
        }
        pointIndex.emplace(p, static_cast<std::uint8_t>(model.points_.size()));
        model.points_.push_back(p);
      }
    }
  }

  if (level.holes.size() > static_cast<std::size_t>(MaxHoles)) {
    error =
        "holes: " + std::to_string(level.holes.size()) + " holes, more than the model's " + std::to_string(MaxHoles);
    return std::nullopt;
  }
  std::map<Cell, std::int8_t> holeAt;
  for (std::size_t i = 0; i < level.holes.size(); ++i) {
    const GridPoint h = level.holes[i];
    // The parity test must come before the halving: a hole at x2 = 1 would otherwise round to
    // column 0 and pass as centred.
    const auto tile = (h.x2 % 2 == 0 && h.z2 % 2 == 0) ? tileAt.find({h.x2 / 2, h.z2 / 2}) : tileAt.end();
    if (tile == tileAt.end()) {
      error = At("holes", i, h) + ": is not at the centre of a tile";
      return std::nullopt;
    }
    const std::vector<SegmentSpec>& segments = level.tiles[tile->second].segments;
    // A turn's arc passes the centre at about the reach of the hole's trigger: whether a ball
    // turning there drops in is the engine's to say, not the model's.
    if (!std::all_of(segments.begin(), segments.end(), IsStraight)) {
      error = At("holes", i, h) + ": sits on a tile with a turn, which the model does not know";
      return std::nullopt;
    }
    if (!holeAt.emplace(Cell{h.x2 / 2, h.z2 / 2}, static_cast<std::int8_t>(i)).second) {
      error = At("holes", i, h) + ": lies on the same place as another hole";
      return std::nullopt;
    }
    model.holes_.push_back(h);
  }
  // Shifting a 32-bit value by 32 is undefined, hence the separate case. Three holes give (1 << 3)
  // - 1 = 7, the mask of bits 0 to 2.
  model.allHoles_ = level.holes.size() == 32 ? ~0u : (1u << level.holes.size()) - 1u;

  model.steps_.resize(model.points_.size());
  for (std::size_t p = 0; p < model.points_.size(); ++p) {
    for (const Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
      const std::optional<Cell> cell = CellAhead(model.points_[p], d);
      const auto tile = cell ? tileAt.find(*cell) : tileAt.end();
      // A step left untouched keeps Nowhere as its target, which is how Play knows that a ball
      // stops there.
      if (tile == tileAt.end()) continue;
      const TileSpec& spec = level.tiles[tile->second];
      // A ball heading Right comes in by the tile's Left edge, so only segments with an end on
      // that edge can carry it.
      const Edge from = Opposite(d);
      const SegmentSpec* straight = nullptr;
      const SegmentSpec* turn = nullptr;
      for (const SegmentSpec& s : spec.segments) {
        if (s.a != from && s.b != from) continue;
        const SegmentSpec*& slot = IsStraight(s) ? straight : turn;
        // If two segments of the same kind leave this edge, the first one listed is taken.
        if (slot == nullptr) slot = &s;
      }
      const SegmentSpec* chosen =
          rule == JunctionRule::StraightFirst ? (straight ? straight : turn) : (turn ? turn : straight);
      if (chosen == nullptr) continue;
      const Edge exit = chosen->a == from ? chosen->b : chosen->a;
      ModelStep& step = model.steps_[p][static_cast<std::size_t>(d)];
      step.to = pointIndex.at(EdgeMidpoint(spec.x, spec.z, exit));
      step.exit = exit;
      step.tile = static_cast<std::uint8_t>(tile->second);
      // Where two straights cross, the steps along both carry the hole, so a ball can drop in from
      // either track.
      if (const auto hole = holeAt.find(*cell); hole != holeAt.end() && IsStraight(*chosen)) step.hole = hole->second;
    }
  }

  // Ball 0 is the player's, so a level needs at least one.
  if (level.balls.empty() || level.balls.size() > ModelState::MaxBalls) {
    error = "balls: " + std::to_string(level.balls.size()) + " balls; the model takes 1 to " +
            std::to_string(ModelState::MaxBalls);
    return std::nullopt;
  }
  for (std::size_t i = 0; i < level.balls.size(); ++i) {
    const auto point = pointIndex.find(level.balls[i]);
    if (point == pointIndex.end()) {
      error = At("balls", i, level.balls[i]) + ": is not on a segment end";
      return std::nullopt;
    }
    // Compares only with the balls already placed: later slots still hold 0, which is also the
    // index of a real point.
    for (std::size_t j = 0; j < i; ++j) {
      if (model.start_.at[j] != point->second) continue;
      error = At("balls", i, level.balls[i]) + ": rests on the same point as balls[" + std::to_string(j) + "]";
      return std::nullopt;
    }
    model.start_.at[i] = point->second;
  }
  model.balls_ = static_cast<int>(level.balls.size());
  return model;
}

}  // namespace pellora::levels
