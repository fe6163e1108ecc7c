/*
 * Asks a question or reports an error by id, and tests whether a saved rectangle still touches the
 * screen area.
 */
#include "debugger/windows/bases/services/window_helpers.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"

int DebAskOrReport(int kind, int id) {
  // Any answer but Yes counts as No.
  if (kind == 1)
    return ui::message_box(ui::text(id), ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes ? kAskAnswerYes
                                                                                               : kAskAnswerNo;
  if (kind == 2) {
    err_push(static_cast<uint32_t>(id));
    DebShowPendingMessages();
    return -1;
  }
  return 0;
}

int DebRectOffScreen(const ui::Rect& r, int area_width, int area_height) {
  // Touching an edge is not outside: with width 1920, left 1920 gives 0 and 1921 gives 1.
  return r.left > area_width || r.top > area_height || r.right < 0 || r.bottom < 0 ? 1 : 0;
}
