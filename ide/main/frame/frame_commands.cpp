// The main frame's part in the program's own commands: running their
// bodies, deciding their menu states from the modules' state, the key
// texts in their labels, and the four list submenus.
#include <array>
#include <cstring>

#include "ide/main/app/ide_app.h"
#include "ide/main/commands/command_bodies.h"
#include "ide/main/commands/command_table.h"
#include "ide/main/commands/menu_state.h"
#include "ide/main/frame/main_frame.h"
#include "ide/main/modules/binders/common_binder.h"
#include "ide/main/modules/binders/debugger_binder.h"
#include "ide/main/modules/binders/manager_binder.h"
#include "ide/main/modules/fan_outs.h"

namespace hq {
namespace {

// Given to the manager as the buffer's size too, so the array and the argument can't drift apart.
inline constexpr int kNameBuffer = 521;

// The modules' state as the binders give it, read at each question.
class BinderState final : public IdeStateSource {
 public:
  // Holds only a reference and reads frame_.window() at each question, so it may be built before
  // the frame has a window. Until then the answers that need a window come out false or unset.
  explicit BinderState(MainFrame& frame) : frame_(frame) {}
  bool editor_active() const override { return CallUviCmnGetActiveUxoEdDocument() != nullptr; }
  bool output_focused() const override { return CallUviCmnOutputIsFocus() != 0; }
  bool project_page_focused() const override { return CallUviManPrjPageIsFocus() != 0; }
  bool workspace_open() const override { return CallUviManDLLGetWorkspace(nullptr, 0) != 0; }
  bool project_open() const override { return CallUviManDLLGetProject(nullptr, 0) != 0; }
  bool build_running() const override { return CallUviManDLLCheckExecute() != 0; }
  bool debugging() const override { return CallUxDebCheckDebug() != 0; }
  bool undo_possible() const override { return CallUviCmnEditUndoSts() != 0; }
  bool redo_possible() const override { return CallUviCmnEditRedoSts() != 0; }
  bool editor_selection() const override { return CallUviCmnUxoEdGetSelection(nullptr) != 0; }
  bool output_selection() const override {
    const char* s = CallUviCmnGetSelectString();
    // Null and the empty string both count as no selection.
    return s && *s;
  }
  bool debugger_selection() const override { return CallUxDebGetSelection(nullptr) != 0; }
  bool performance_window() const override { return CallUxDebGetActivePfmWindow() != 0; }
  bool clipboard_text() const override { return window() && window()->clipboard_has_text(); }
  bool debugger_can_paste() const override { return CallUxDebCheckPaste() != 0; }
  bool debugger_can_select_all() const override { return CallUxDebCheckAllSelect() != 0; }
  bool debugger_active_window() const override { return CallUxDebCheckActiveMDI() != 0; }
  bool debugger_active_source() const override { return CallUxDebCheckActiveMDISource() != 0; }
  bool debugger_unsaved() const override { return CallUxDebGetSaveFlag() != 0; }
  bool output_shown() const override { return CallUviCmnCheckOutputViewstate() != 0; }
  bool project_bar_shown() const override { return CallUviCmnCheckPrjViewstate() != 0; }
  bool can_find(bool forward) const override { return CallUviCmnEditFindText(forward ? 1 : 0, 0) != 0; }
  bool project_item_selected() const override {
    std::array<char, kNameBuffer> item{};
    return CallUviManDLLGetPrjSelectItem(item.data(), kNameBuffer) != 0;
  }
  bool debugger_project_property() const override { return CallUxDebCheckPrjWinProperty() != 0; }
  bool debugger_property() const override { return window() && CallUxDebCheckProperty() != 0; }
  // Three things must hold: the module gives a bar handle, the frame has a window, and the window
  // reports that handle as visible.
  bool find_bar_shown() const override {
    void* bar = CallUviCmnGetBookMarkToolBar();
    return bar && window() && window()->handle_visible(bar);
  }
  bool child_window_active() const override { return window() && window()->child_active(); }
  bool tab_attached() const override { return window() && window()->tab_attached(); }
  // Expects the even id of a command pair; an odd id falls to the default and is answered false.
  // Only the first case goes to several modules through a fan-out, and it counts as possible only
  // when the result is exactly 1.
  bool bookmark_possible(int e) const override {
    switch (e) {
      case 33146: return app() && FanEditBookMark(app()->module_slots(), 0) == 1;
      case 33148: return CallUviCmnEditBookMarkSet(0) != 0;
      case 33150: return CallUviCmnEditBookMarkCurNext(1, 0) != 0;
      case 33152: return CallUviCmnEditBookMarkCurNext(0, 0) != 0;
      case 33154: return CallUviCmnEditBookMarkNext(1, 0) != 0;
      case 33156: return CallUviCmnEditBookMarkNext(0, 0) != 0;
      case 33158: return CallUviCmnEditBookMarkCurAllClear(0) != 0;
      case 33160: return CallUviCmnEditBookMarkAllClear(0) != 0;
      case 33162: return CallUxDebEditBookMarkAllClearSrc(0) != 0;
      case 33164: return CallUxDebEditBookMarkAllClearMem(0) != 0;
      default: return false;
    }
  }
  // Has three answers: shown, hidden, or unset when the id has no bar handle or there is no
  // window. The status bar is the frame's own and is asked by control id; the others belong to
  // modules and are asked by handle.
  std::optional<bool> bar_shown(int e) const override {
    if (e == 33210) return frame_.bar_visible(kStatusBarId);
    void* bar = bar_of(e);
    if (!bar || !window()) return std::nullopt;
    return window()->handle_visible(bar);
  }
  std::string compile_file() const override {
    const char* f = CallUviManDLLGetCompileFilename();
    return f ? f : "";
  }
  int file_kind(const std::string& path) const override { return CallUviManDLLGetFileType(path.c_str()); }

  // Shared with RunOwnCommand, so the bar whose state is reported and the bar a command toggles
  // come from one table. Also takes even ids only.
  static void* bar_of(int e) {
    switch (e) {
      case 33204: return CallUviCmnGetCommonToolBar();
      case 33206: return CallUviManGetManToolBar();
      case 33208: return CallUviManGetProjectToolBar();
      case 33214: return CallUviCmnGetBookMarkToolBar();
      default: return nullptr;
    }
  }

 private:
  FrameWindow* window() const { return frame_.window(); }
  MainFrame& frame_;
};

// The first command ids of one list, one for each menu language.
struct ListRange {
  int ja, en;
};
// The ranges are laid out in two ways. The recent lists use blocks of five in a row: 33028 to
// 33032, then 33033 to 33037 for the other language. Projects and tools interleave the languages
// instead, so one list's ids step by two: 33300, 33302, 33304.
inline constexpr ListRange kRecentFiles{33028, 33033}, kRecentWorkspaces{33038, 33043}, kProjects{33300, 33301},
    kTools{33412, 33413};

// Asks from index 4 down to 0, so the manager's entry 0 ends up last, the same newest-last order
// that RunOwnCommand expects of the recent sources. Missing entries are skipped, so the list may
// be shorter than five.
std::vector<std::string> recent_workspaces() {
  std::vector<std::string> list;
  for (int n = 4; n >= 0; --n)
    if (const char* p = CallUviManGetRecentPrjFile(n)) list.push_back(p);
  return list;
}

}  // namespace

// Lets the frame hold the state source through its interface while the class stays private to
// these functions.
std::unique_ptr<IdeStateSource> MakeBinderState(MainFrame& frame) { return std::make_unique<BinderState>(frame); }

// Returns true when the command is taken, even if there was nothing to do; false lets RouteCommand
// offer it to the modules. The recent lists must be tested before the id is rounded to even,
// because their neighbouring ids are different files and not a language pair.
bool MainFrame::RunOwnCommand(unsigned uid) {
  const int id = static_cast<int>(uid);
  // The recent lists: position 0 is the newest.
  if (id >= kRecentFiles.ja && id < kRecentFiles.ja + 10) {
    // Both language blocks give the same position: 33030 - 33028 and 33035 - 33033 are both 2.
    const int pos = id - (id >= kRecentFiles.en ? kRecentFiles.en : kRecentFiles.ja);
    const auto& list = app_.recent_sources();
    // The list is stored newest last, so positions count from its end: with four files, position 2
    // opens index 4 - 1 - 2 = 1. A position past the list opens nothing, but the command still
    // counts as taken.
    if (pos < static_cast<int>(list.size())) CallUviCmnOpenFile(list[list.size() - 1 - static_cast<size_t>(pos)].c_str());
    app_.messages().ShowPendingMessage();
    return true;
  }
  if (id >= kRecentWorkspaces.ja && id < kRecentWorkspaces.ja + 10) {
    const int pos = id - (id >= kRecentWorkspaces.en ? kRecentWorkspaces.en : kRecentWorkspaces.ja);
    const std::vector<std::string> list = recent_workspaces();
    if (pos < static_cast<int>(list.size()))
      commands_->OpenWorkspace({kArgText, list[list.size() - 1 - static_cast<size_t>(pos)]});
    app_.messages().ShowPendingMessage();
    return true;
  }
  // Clearing the lowest bit folds a language pair into its even id, so 33217 is handled as 33216.
  const int e = id & ~1;
  if (e >= 33502 && e <= 33508) {
    // Four pairs map to arrangements 0 to 3; 33505 becomes 33504 and gives (33504 - 33502) / 2 =
    // 1.
    if (window_) window_->arrange((e - 33502) / 2);
    return true;
  }
  if (e == 33216) {
    // The setting is changed first and the window then follows it; without a window only the
    // setting changes.
    app_.set_tab_on(!app_.tab_on());
    if (window_) window_->attach_tabs(app_.tab_on());
    return true;
  }
  if (e == 33210) {
    show_bar(kStatusBarId, !bar_visible(kStatusBarId));
    return true;
  }
  if (e == 33204 || e == 33206 || e == 33208 || e == 33214) {
    void* bar = BinderState::bar_of(e);
    // With no bar to toggle the command is left untaken, so the modules still get a chance at it.
    if (!bar || !window_) return false;
    window_->show_handle(bar, !window_->handle_visible(bar));
    return true;
  }
  int result = 0;
  // The return value says whether the id was known. What the body itself returned lands in result
  // and is not passed on.
  if (!commands_->Run(id, result)) return false;
  app_.messages().ShowPendingMessage();
  return true;
}

// Fills u and returns true when the frame can answer for this id; on false UpdateCommand goes on
// to the modules. DecideCommand is asked first, then the recent lists, then the states left by
// RebuildListMenu.
bool MainFrame::UpdateOwnCommand(unsigned uid, ide::MenuEntry* item, ide::CommandUpdate& u) {
  const int id = static_cast<int>(uid);
  const bool english = app_.englishUi() != 0;
  ui::CommandState s;
  if (!DecideCommand(id, *state_, s)) {
    // The recent lists' items stand for their files.
    if ((id >= kRecentFiles.ja && id < kRecentFiles.ja + 10) ||
        (id >= kRecentWorkspaces.ja && id < kRecentWorkspaces.ja + 10)) {
      // All items of a recent list share one answer. The single comparison is enough because the
      // id is already known to lie in one of the two ranges, and the workspaces' range is the
      // higher one.
      u.enabled = IsIdeCommand(id >= kRecentWorkspaces.ja ? 33008 : 33010) != 0;
      return true;
    }
    // Only ids from the last rebuild of a project or tool list are found here; others fall through
    // to the modules.
    if (auto it = list_states_.find(id); it != list_states_.end()) {
      u.enabled = it->second.enabled;
      u.checked = it->second.checked;
      return true;
    }
    return false;
  }
  // Captions are touched only when a real menu item is given. Key texts are looked up by the even
  // id, so both languages of a command show the same key.
  if (item && !item->is_popup()) {
    if ((id & ~1) == 33342) item->caption = CompileLabel(*state_, english, app_.keys().key_text(33342));
    else if (RefreshesLabel(id)) item->caption = LabelWithKey(item->caption, app_.keys().key_text(id & ~1));
  }
  u.enabled = s.enabled;
  u.checked = s.checked;
  return true;
}

// A popup has no command id to go by, so its first item's id stands for it. When PopupGreyed has
// no opinion, the present grey state is kept.
void MainFrame::UpdatePopup(ide::MenuEntry& popup) const {
  if (popup.items.empty()) return;
  if (const std::optional<bool> greyed = PopupGreyed(static_cast<int>(popup.items.front().id), *state_))
    popup.grayed = *greyed;
}

// Refills a list submenu and returns true only if its items were replaced. The first item's id
// tells which list it is and in which language, so refilled items must be numbered from that same
// base to be recognised next time.
bool MainFrame::RebuildListMenu(ide::MenuEntry& popup) {
  if (popup.items.empty()) return false;
  const int first = static_cast<int>(popup.items.front().id);
  const bool english = app_.englishUi() != 0;
  auto is = [&](const ListRange& r) { return first == r.ja || first == r.en; };
  // Keeps the language the menu already has, whatever the current setting is.
  auto base = [&](const ListRange& r) { return first == r.en ? r.en : r.ja; };
  std::vector<ListItem> items;
  if (is(kRecentFiles) || is(kRecentWorkspaces)) {
    const bool files = is(kRecentFiles);
    const std::vector<std::string> list = files ? app_.recent_sources() : recent_workspaces();
    if (list.empty()) {
      // The resource's "(nothing)" item stays, greyed.
      return false;
    }
    items = RecentItems(list, base(files ? kRecentFiles : kRecentWorkspaces),
                        IsIdeCommand(files ? 33010 : 33008) != 0);
  } else if (is(kProjects) || is(kTools)) {
    const bool projects = is(kProjects);
    std::vector<std::string> names;
    int position = 0;
    // The manager moves the position on; a list that never ends is cut.
    for (int guard = 0; guard < 1024; ++guard) {
      const char* name = projects ? CallUviManDLLGetProjectNameList(&position) : CallUviManGetToolMenu(&position);
      if (!name) break;
      names.emplace_back(name);
    }
    std::string active;
    if (projects) {
      std::array<char, 520> buffer{};
      // Only the project list has an active entry; for tools, or with no project open, the name
      // stays empty. The length is bounded by the buffer in case the text fills it without a final
      // zero.
      if (CallUviManDLLGetProject(buffer.data(), static_cast<int>(buffer.size())))
        active.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
    }
    const int start = base(projects ? kProjects : kTools);
    std::vector<std::string> keys;
    // With start 33301, the third name has id 33305 and its key is looked up under 33304.
    for (size_t i = 0; i < names.size(); ++i) keys.push_back(app_.keys().key_text((start + 2 * static_cast<int>(i)) & ~1));
    items = NameItems(names, start, IsIdeCommand(start) != 0, active, english, keys);
    // Drops the states of the previous list first, so an item of a longer, older list can't still
    // answer as enabled. From 33300 the projects cover 33300 to 33319, from 33412 the tools cover
    // 33412 to 33475. Erasing returns the next iterator, so the loop must not advance again.
    for (auto it = list_states_.begin(); it != list_states_.end();)
      it = (it->first >= start && it->first < start + 2 * (projects ? 10 : 32)) ? list_states_.erase(it) : std::next(it);
    // The menu entries made below carry only id and caption; enabled and checked are kept here for
    // UpdateOwnCommand to read.
    for (const ListItem& li : items) {
      ui::CommandState& state = list_states_[li.id];
      state.enabled = li.enabled;
      state.checked = li.checked;
    }
  } else {
    return false;
  }
  // The old items go only now, so each earlier return of false leaves the popup as it was.
  popup.items.clear();
  for (const ListItem& li : items) {
    ide::MenuEntry e;
    e.id = static_cast<uint32_t>(li.id);
    e.caption = li.label;
    popup.items.push_back(std::move(e));
  }
  return true;
}

}  // namespace hq
