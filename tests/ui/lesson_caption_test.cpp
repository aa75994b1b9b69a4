// A lesson's caption: over the board while the lesson is new, gone once it has been won.

#include "ui/lesson_caption.h"

#include <gtest/gtest.h>

#include <string>

#include "level/level.h"
#include "tests/ui/ui_scene_fixture.h"

namespace pellora {
namespace {

// The helpers look the caption up on each call, so they read the scene as it stands and need a
// booted one.
class LessonCaptionTest : public testing::UiSceneFixture {
 protected:
  const LessonCaption& Caption() { return *engine().Find("LessonCaption")->GetComponent<LessonCaption>(); }
  // Asks the whole hierarchy, so a caption under a hidden parent counts as not shown.
  bool Shown() { return Caption().caption->ActiveInHierarchy(); }
  std::string Text() { return Caption().text_Caption->text; }
};

TEST_F(LessonCaptionTest, NamesTheLessonsIdeaUntilItIsWon) {
  Boot(1);
  RunFrames(1);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Text(), levels().curLevel->caption);

  const Vector3 centre{540, 960, 0};
  Swipe(centre, centre + Vector3{0, 300, 0});
  RunSeconds(3.0f);
  // Winning already moves the stored level to 2, while the new level is built only by NextLevel
  // below.
  ASSERT_EQ(PlayerData::GetInstance().CurLevel(), 2) << "level 1 won";
  game().NextLevel();
  RunFrames(1);
  ASSERT_TRUE(Shown()) << "the next lesson is new";
  EXPECT_EQ(Text(), levels().curLevel->caption);

  PlayerData::GetInstance().SetCurLevel(1);
  game().NextLevel();
  RunFrames(1);
  EXPECT_FALSE(Shown()) << "level 1, played again from the list, is no longer new";
}

TEST_F(LessonCaptionTest, ALevelThatTeachesNothingHasNone) {
  Boot(11);
  RunFrames(1);
  // Guards the choice of level 11: were it a lesson, the check below would test the wrong thing.
  ASSERT_FALSE(levels().curLevel->lesson);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace pellora
