/*
 * Answers the core's two questions about the active document from one value, the step unit that
 * document reports through its own Query.
 */
#include "debugger/windows/main/disasm/code_view_query.h"

#include "debugger/core/windows/window_kind.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/windows/bases/kinds/document.h"

namespace {

// The unit the window's own document gives; false for a window that
// shows no code.
bool unit_of(CCmnDoc& doc, int32_t& unit) {
  const int32_t kind = doc.GetKind();
  if (!is_source_kind(kind) && kind != kKindAssembly) return false;
  DebWindowQuery q;
  q.code = kRequestStepUnit;
  if (doc.Query(q) != 1) return false;
  unit = q.value;
  return true;
}

}  // namespace

int CCodeViewQuery::query(ide::ViewRequest& request) {
  CCmnDoc* doc = active_ ? active_() : nullptr;
  int32_t unit = 0;
  // The document is asked before the request code is looked at. No callback, no document, another
  // kind of window or a refused query all end the same way, as no answer, and each case below
  // picks its own reply for that.
  const bool answers = doc && unit_of(*doc, unit);
  switch (request.code) {
    case ide::kViewAskStepUnit:
      if (!answers) return 0;
      request.value = unit;
      return 1;
    case ide::kViewAskSourceView:
      if (!answers) return ide::kViewCannotTell;
      return unit == kStepLine ? ide::kViewSourceView : 1;
    default: return 0;
  }
}
