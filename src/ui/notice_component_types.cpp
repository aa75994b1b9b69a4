/*
 * Ties the lesson caption, the lost-board notice and its switch to registry names, and the
 * references each needs to field names.
 */
#include "ui/notice_component_types.h"

#include "platform/resources/component_registry.h"
#include "ui/lesson_caption.h"
#include "ui/no_win_notice.h"
#include "ui/no_win_switch.h"

namespace pellora {

void RegisterNoticeComponents(ComponentRegistry& registry) {
  registry.Register<LessonCaption>("LessonCaption")
      .Field("caption", &LessonCaption::caption)
      .Field("text_Caption", &LessonCaption::text_Caption);
  // The notice's search, subscription and fade are private working state, made while it runs, so
  // they have no field here.
  registry.Register<NoWinNotice>("NoWinNotice")
      .Field("notice", &NoWinNotice::notice)
      .Field("btn_Undo", &NoWinNotice::btn_Undo)
      .Field("btn_Restart", &NoWinNotice::btn_Restart);
  registry.Register<NoWinSwitch>("NoWinSwitch")
      .Field("btn_NoWin", &NoWinSwitch::btn_NoWin)
      .Field("text_State", &NoWinSwitch::text_State);
}

}  // namespace pellora
