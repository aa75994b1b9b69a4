#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace pellora {

class Level;

// A lesson's one line naming its idea, over the board while the lesson is new: until the
// player has won it once, which is when the highest level reached first passes it.
class LessonCaption : public Component {
 public:
  void OnFrame() override;

  // Shown and hidden with the caption; `text_Caption` on it carries the line.
  Ref<GameObject> caption;
  Ref<Text> text_Caption;

  // Whether the caption of `level`, template number `levelId`, is shown.
  static bool IsNew(const Level& level, int levelId);
};

}  // namespace pellora
