/*
 * Binds the editor commands to one document's control and decides when the file on disk is checked
 * again. The view's constructor registers with the document and installs the handlers, many with
 * an update rule; those that act on the text reach the control through the document when they run.
 * Focus and timer ticks share timer_, which is true while a reload check waits for the mouse
 * button to be released. The destructor undoes both the timer and the registration. The menu table
 * and the status pane texts need no view.
 */
#include "ide/common/editor/editor_view.h"

#include <cstdlib>

#include "ide/common/binders/binders.h"
#include "ide/common/editor/editor_doc.h"
#include "ide/common/editor/editor_docs.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/entries/entry_tables.h"
#include "ide/common/module/exports.h"

namespace cmn {
namespace {

// In the menu's order (this file is compiled with the Shift-JIS execution
// character set).
inline constexpr EditorMenuItem kMenu[] = {
    {kEdSourceWindow, "ｿｰｽｳｨﾝﾄﾞｳ", "Source Window"},
    {0, nullptr, nullptr},
    {kEdUndo, "元に戻す", "Undo"},
    {kEdRedo, "やり直し", "Redo"},
    {0, nullptr, nullptr},
    {kEdCut, "切り取り", "Cut"},
    {kEdCopy, "ｺﾋﾟｰ", "Copy"},
    {kEdPaste, "貼り付け", "Paste"},
    {kEdDelete, "削除", "Delete"},
    {kEdSelectAll, "すべて選択", "Select All"},
    {0, nullptr, nullptr},
    {kEdPrint, "印刷...", "Print..."},
    {0, nullptr, nullptr},
    {kEdAddToProject, "ﾌﾟﾛｼﾞｪｸﾄへ追加", "Add to Project"},
    {0, nullptr, nullptr},
    {kEdFind, "検索...", "Find..."},
    {kEdReplace, "置換...", "Replace..."},
    {kEdFindInFiles, "ﾌｧｲﾙから検索....", "Find in Files...."},
    {kEdJump, "指定行へｼﾞｬﾝﾌﾟ...", "Jump to Line..."},
    {kEdBookmarks, "ﾌﾞｯｸﾏｰｸ...", "Bookmarks..."},
    {0, nullptr, nullptr},
    {kEdOptions, "標準ｴﾃﾞｨﾀ設定...", "Editor Settings..."},
    {kEdStatusBar, "ｽﾃｰﾀｽﾊﾞｰ", "Status Bar"},
    {0, nullptr, nullptr},
    {kEdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", "Properties..."},
};

}  // namespace

std::span<const EditorMenuItem> editor_menu() { return kMenu; }

StatusPanes status_panes(CUxoEdDoc& doc, bool caps_lock, bool japanese) {
  StatusPanes p;
  EditorInfo info;
  if (!doc.GetInfo(info)) return p;
  p.position = std::to_string(info.line) + " : " + std::to_string(info.column);
  if (doc.insert_mode() == 0) p.overwrite = japanese ? "上書" : "OVR";
  if (caps_lock) p.caps = "CAP";
  if (info.read_only) p.read_only = japanese ? "書禁" : "READ";
  if (info.file_type == 3 || info.file_type == 6) p.code = "EUC";
  return p;
}
// Both texts of a separator are null, so a caller has to look at the item's id first.
const char* editor_menu_text(const EditorMenuItem& item, bool japanese) { return japanese ? item.ja : item.en; }

CUxoEdView::CUxoEdView(CUxoEdDoc& doc, CEditorDocs& docs, ViewHost& host) : doc_(doc), docs_(docs), host_(host) {
  doc_.add_view(this);
  // The control is looked up at each call instead of being kept, so a handler works on the one the
  // document holds at that moment.
  auto c = [this]() -> uxo::DUxoEd2& { return doc_.ctrl().d(); };
  auto has_selection = [c](ui::CommandState& s) { s.enabled = c().GetSelLength() != 0; };
  on_command(kEdUndo, [c] {
    if (c().UndoSts()) c().Undo();
  }, [c](ui::CommandState& s) { s.enabled = c().UndoSts() != 0; });
  on_command(kEdRedo, [c] {
    if (c().RedoSts()) c().Redo();
  }, [c](ui::CommandState& s) { s.enabled = c().RedoSts() != 0; });
  on_command(kEdUndoAll, [c] {
    // Undo's own result ends the loop too, so a step that fails while UndoSts still reports one
    // cannot keep it spinning.
    while (c().UndoSts() && c().Undo()) {
    }
  });
  on_command(kEdRedoAll, [c] {
    while (c().RedoSts() && c().Redo()) {
    }
  });
  on_command(kEdCut, [c] { c().Cut(); }, has_selection);
  on_command(kEdCopy, [c] { c().Copy(); }, has_selection);
  on_command(kEdDelete, [c] { c().Clear(); }, has_selection);
  on_command(kEdPaste, [c] { c().Paste(); }, [this](ui::CommandState& s) { s.enabled = host_.clipboard_has_text(); });
  on_command(kEdSelectAll, [c] { c().SelectAll(); });
  on_command(kEdPrint, [c] { c().ShowPrinter(); });
  // The find dialogs open their windows themselves; here the find starts afresh.
  on_command(kEdFind, [c] {
    c().ResetFind();
    if (editor_dialogs().find) editor_dialogs().find();
  });
  on_command(kEdFindInFiles, [] { UviCmnUxoEdFindFile(); });
  on_command(kEdJump, [this] { host_.run_jump_dialog([this](const std::string& t) { return JumpTo(t); }); });
  on_command(kEdAddToProject, [this] {
    std::string path = doc_.path_name();
    if (path.empty()) {
      if (UviCmnFileSaveAs() == 0) return;
      // The path was empty before the save, so it has to be read again.
      path = doc_.path_name();
    }
    if (CUviManWrap* man = manager_binder()) man->DLLAddMember(path.c_str(), 1, 0);
  }, [](ui::CommandState& s) {
    CUviManWrap* man = manager_binder();
    char dir[260];
    // The directory itself is not used; a nonzero result just tells that there is a project to add
    // to.
    s.enabled = man && man->DLLCheckExecute() == 0 && man->DLLGetProjectDir(dir, sizeof dir) != 0;
  });
  on_command(kEdSourceWindow, [this] {
    EditorInfo info;
    if (doc_.path_name().empty() || !doc_.GetInfo(info)) return;
    if (CUviDebWrap* deb = debugger_binder()) deb->OpenSourceWindow(doc_.path_name().c_str(), info.line);
  }, [](ui::CommandState& s) { s.enabled = UviFrmGetDebugMode() != 0; });
  on_command(kEdProperties, [] { UviCmnProperty(); });
  on_command(kEdStatusBar, [this] {
    // Toggle first, then read the state back, so that the store gets the new visibility.
    host_.toggle_status_bar();
    docs_.store().SetStatusBar(host_.status_bar_visible() ? 1 : 0);
  }, [this](ui::CommandState& s) { s.checked = host_.status_bar_visible(); });
  on_command(kEdInsertKey, [c] { c().InsKeyGen(); });
}

CUxoEdView::~CUxoEdView() {
  if (timer_) host_.stop_timer();
  if (document()) document()->remove_view(this);
}

void CUxoEdView::reload_check() { doc_.UpdateFile(doc_.path_name()); }

void CUxoEdView::OnSetFocus() {
  if (doc_.ctrl().exists()) doc_.ctrl().d().SetFocus();
  // With a button down the check is left to OnTimer; timer_ keeps a second focus event from
  // starting the timer twice.
  if (host_.mouse_button_down()) {
    if (!timer_) host_.start_timer();
    timer_ = true;
    return;
  }
  reload_check();
}

void CUxoEdView::OnTimer() {
  if (!timer_ || host_.mouse_button_down()) return;
  // The timer is off before the check begins, so a tick that arrives during the check returns at
  // once.
  host_.stop_timer();
  timer_ = false;
  reload_check();
}

void CUxoEdView::OnMouseUp(int16_t button, int x, int y) {
  if (button == 2 && docs_.active()) host_.show_menu(x, y);
}

bool CUxoEdView::JumpTo(const std::string& text) {
  CUxoEdDoc* active = docs_.active();
  if (!active || !active->ctrl().exists()) return false;
  // atoi reads the leading digits: "12x" jumps to 12, and a text without a number passes 0 to the
  // control.
  const int line = std::atoi(text.c_str());
  active->ctrl().d().JumpLine(line);
  return true;
}

void CUxoEdView::OnHelp() {
  if (!doc_.ctrl().exists()) return;
  std::string sel = doc_.ctrl().d().GetSelText();
  if (const size_t end = sel.find_first_of("\r\n"); end != std::string::npos) sel.resize(end);
  host_.help(sel);
}

}  // namespace cmn
