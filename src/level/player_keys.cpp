/*
 * Turns the keys that went down this frame into board directions by walking a fixed table, so keys
 * pressed together come out as up, down, left, right, and a direction's two keys add it once.
 */
#include "level/player_keys.h"

#include <array>
#include <utility>
#include <vector>

namespace pellora {
namespace {

constexpr std::array<std::pair<Direction, std::array<Key, 2>>, 4> SwipeKeys{{
    {Direction::Up, {Key::Up, Key::W}},
    {Direction::Down, {Key::Down, Key::S}},
    {Direction::Left, {Key::Left, Key::A}},
    {Direction::Right, {Key::Right, Key::D}},
}};

}  // namespace

std::vector<Direction> KeySwipes(const Input& input) {
  std::vector<Direction> directions;
  for (const auto& [direction, keys] : SwipeKeys) {
    if (input.KeyDownThisFrame(keys[0]) || input.KeyDownThisFrame(keys[1])) directions.push_back(direction);
  }
  return directions;
}

}  // namespace pellora
