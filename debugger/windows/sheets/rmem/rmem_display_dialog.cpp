/*
 * Lets the user choose the unit and the ASCII column of the real-time memory window. The window's
 * view is reached through one registered pointer, shared by both halves of the dialog: opening
 * copies the view's state into the controls, and OK writes the choice back. OK opens the window
 * first when no view is registered, then looks the view up again and sends an update to the
 * windows of that kind.
 */
#include "debugger/windows/sheets/rmem/rmem_display_dialog.h"

#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

// Not owned here: whoever registers a view must set null before destroying it.
DebRMemDisplay* g_view = nullptr;

// The size names of bit, byte, word and long: the whole family has 16-bit
// words.
inline constexpr int kKindNames[] = {9002, 9004, 9008, 9074};

}  // namespace

void DebSetRMemDisplay(DebRMemDisplay* view) { g_view = view; }
DebRMemDisplay* DebGetRMemDisplay() { return g_view; }

const ui::DialogSpec& CRMemDispDlg::Template() const { return DebTemplate(kTemplateRMemDisplay); }

void CRMemDispDlg::OnInitDialog() {
  CDebStateGuard guard;
  kinds.ResetContent();
  // The entries are added in the order of the display kinds, so a row number is the kind itself.
  for (int name : kKindNames) kinds.AddString(DebDialogText(name));
  // Without a view the members keep their values, at first byte with ASCII on.
  if (DebRMemDisplay* v = DebGetRMemDisplay()) {
    display_kind = v->DisplayKind();
    ascii = v->Ascii();
  }
  // A kind without an entry leaves the box without a selection.
  kinds.SetCurSel(display_kind >= 0 && display_kind < kinds.GetCount() ? display_kind : -1);
  Controls().text[kAscii] = DebCheckText(ascii != 0);
}

bool CRMemDispDlg::OnOK() {
  CDebStateGuard guard;
  // True means the transfer runs from the controls into the members.
  CDataExchange dx(Controls(), true);
  DDX_Check(dx, kAscii, ascii);
  const int chosen = kinds.GetCurSel();
  // An empty selection, -1, becomes 1, byte, so SetDisplay gets a kind that has an entry.
  display_kind = chosen >= 0 && chosen < kinds.GetCount() ? chosen : 1;
  CDebCore* core = DebGetCore();
  if (!DebGetRMemDisplay() && core) core->window_list().OpenKind(kKindRealtimeMemory);
  // The view is fetched again because opening the window may just have registered one.
  if (DebRMemDisplay* v = DebGetRMemDisplay()) v->SetDisplay(display_kind, ascii);
  if (core) {
    const DebWindowUpdate update{kEventRealtimeMemory, 0};
    core->window_list().ForEachOfKind(kKindRealtimeMemory, &update);
  }
  return true;
}
