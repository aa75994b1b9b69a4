#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "ads/ad_state.h"
#include "board/ball_path.h"
#include "board/ball_state.h"
#include "level/level_end.h"
#include "platform/core/direction.h"
#include "platform/core/enum_names.h"
#include "platform/input/input.h"
#include "ui/panel.h"

namespace pellora {
namespace {

// The names scripts, templates, the state dump and the log use. Each enum here numbers its
// values from 0 without a gap, so every number below the table's size must have a name.
template <typename E>
class NameTableTest : public ::testing::Test {};

using Tables = ::testing::Types<Key, Direction, PathType, BallState, Panel, AdState, AdType, LevelOutcome, LossReason>;
TYPED_TEST_SUITE(NameTableTest, Tables);

TYPED_TEST(NameTableTest, EveryValueHasItsOwnNameAndIsReadBackByIt) {
  constexpr auto values = AllValues<TypeParam>();
  std::set<std::string> names;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto value = static_cast<TypeParam>(i);
    const std::string name = NameOf(value);
    EXPECT_NE(name, "Unknown") << "value " << i << " has no name";
    EXPECT_TRUE(names.insert(name).second) << name << " names two values";
    EXPECT_EQ(ValueNamed<TypeParam>(name), value) << name;
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper != name) {
      EXPECT_EQ(ValueNamed<TypeParam>(upper), std::nullopt) << "names compare exactly: " << upper;
    }
  }
  EXPECT_STREQ(NameOf(static_cast<TypeParam>(values.size())), "Unknown");
  EXPECT_EQ(ValueNamed<TypeParam>(""), std::nullopt);
}

}  // namespace
}  // namespace pellora
