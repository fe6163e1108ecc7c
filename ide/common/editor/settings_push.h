// Pushing the shared editor settings into one editor control, in the
// order the control expects: keyword files before their colours and
// switches, the font last, then reading back the font the control really
// took so the store keeps (and later saves) what is shown.
#pragma once

#include <functional>

namespace uxo {
class DUxoEd2;
}

namespace cmn {

class CUxoEdDataBase;

struct PushModes {
  bool keyword_mode = false;  // extended keyword files
  bool cpp_mode = false;
  int undo_stack_size = 0;    // 0: the control's own
};

// repaint stands for the control window's immediate repaint (none for a
// control without a window).
void ApplyEditorSettings(uxo::DUxoEd2& control, CUxoEdDataBase& store, const PushModes& modes,
                         const std::function<void()>& repaint = {});

}  // namespace cmn
