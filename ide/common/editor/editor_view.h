// The view of an editor document (CUxoEdView) without its window: the
// editor commands of the IDE's menus and of the editor's context menu
// with their update rules, the reload trigger that waits for the mouse
// buttons, the context menu's place, the jump dialog's answer and the
// bookmark hand-back at close. The window layer implements ViewHost.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/document.h"

namespace cmn {

class CEditorDocs;
class CUxoEdDoc;

// The editor view's and frame's commands.
enum EditorCommand : int {
  kEdStatusBarPane = 36099,
  kEdReadOnlyPane = 36100,
  kEdCodePane = 36098,
  kEdPosition = 36099,
  kEdProperties = 36109,
  kEdOptions = 36120,
  kEdCut = 36121,
  kEdCopy = 36122,
  kEdPaste = 36123,
  kEdDelete = 36124,
  kEdUndo = 36125,
  kEdRedo = 36126,
  kEdFind = 36127,
  kEdReplace = 36128,
  kEdSelectAll = 36129,
  kEdPrint = 36130,
  kEdBookmarks = 36132,
  kEdAddToProject = 36133,
  kEdStatusBar = 36135,
  kEdFindInFiles = 36146,
  kEdJump = 36147,
  kEdSourceWindow = 36148,
  kEdUndoAll = 36160,
  kEdRedoAll = 36161,
  kEdInsertKey = 4994,
  kEdOverwritePane = 59140,
  kEdCapsPane = 59137,
};
inline constexpr int kEditorMenu = 4102, kJumpDialog = 4311, kJumpLineEdit = 4456, kJumpLineLabel = 4954;

inline constexpr ui::ControlSpec kJumpControls[] = {
    {ui::ControlKind::kLabel, kJumpLineLabel, "&Line:", 7, 9, 40, 8},
    {ui::ControlKind::kEdit, kJumpLineEdit, nullptr, 50, 7, 60, 12},
    {ui::ControlKind::kDefaultButton, 1, "OK", 120, 6, 50, 14},
    {ui::ControlKind::kButton, 2, "Cancel", 120, 23, 50, 14},
};
inline constexpr ui::DialogSpec kJumpSpec = {kJumpDialog, 0, "Jump", "Sans Serif", 9, 178, 44, kJumpControls};

// The panes of an editor frame's status bar as they read now: the
// overwrite and read-only panes empty while unlit, the code pane "EUC" for
// an EUC file.
struct StatusPanes {
  std::string position;  // "%d : %d"
  std::string overwrite, caps, read_only, code;
};
StatusPanes status_panes(CUxoEdDoc& doc, bool caps_lock, bool japanese);

struct EditorMenuItem {
  int id;  // 0: a separator
  const char* ja;
  const char* en;
};
// Menu 4102 from top to bottom.
std::span<const EditorMenuItem> editor_menu();
const char* editor_menu_text(const EditorMenuItem& item, bool japanese);

// What the view asks of its window.
class ViewHost {
 public:
  virtual ~ViewHost() = default;
  virtual bool clipboard_has_text() const = 0;
  virtual bool mouse_button_down() const = 0;
  // The deferred reload trigger's 500 ms timer.
  virtual void start_timer() = 0;
  virtual void stop_timer() = 0;
  // Menu 4102 at (x, y) of the view's client area.
  virtual void show_menu(int x, int y) = 0;
  // The jump dialog: OK with its text, or nothing on Cancel. accept says
  // whether OK may close it.
  virtual void run_jump_dialog(const std::function<bool(const std::string&)>& accept) = 0;
  virtual void toggle_status_bar() = 0;
  virtual bool status_bar_visible() const = 0;
  virtual void help(const std::string& keyword) = 0;
};

class CUxoEdView : public ui::View {
 public:
  CUxoEdView(CUxoEdDoc& doc, CEditorDocs& docs, ViewHost& host);
  ~CUxoEdView() override;

  void on_update(View*, int) override {}

  // Focus gained: the reload check now, or at the first tick with no
  // button held.
  void OnSetFocus();
  void OnTimer();
  bool timer_running() const { return timer_; }
  // The control's right-button MouseUp, Shift+F10 and the menu key.
  void OnMouseUp(int16_t button, int x, int y);
  void OnContextKey() { host_.show_menu(5, 5); }
  // The jump dialog's OK: false (the dialog stays) without an editor.
  bool JumpTo(const std::string& text);
  // F1: the selection's first line.
  void OnHelp();
  CUxoEdDoc& doc() { return doc_; }

 private:
  void reload_check();
  CUxoEdDoc& doc_;
  CEditorDocs& docs_;
  ViewHost& host_;
  bool timer_ = false;
};

}  // namespace cmn
