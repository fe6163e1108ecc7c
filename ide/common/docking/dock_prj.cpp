#include "ide/common/docking/dock_prj.h"

#include <cstdio>

#include <cstring>

#include "common/ui/model/prompts.h"
#include "ide/common/docking/replace_dlg.h"
#include "ide/common/docking/resources.h"
#include "ide/common/editor/editor_docs.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/entries/entry_tables.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/find_routing.h"
#include "ide/common/shell/profile.h"
#include "ide/common/shell/texts.h"
#include "platform/registry_store.h"

namespace cmn {
namespace {

CDockPrj::ViewFactory& factory() {
  static CDockPrj::ViewFactory f;
  return f;
}

FrameRect read_rect(plat::AppProfile& p, const char* section) {
  return {p.get_int(section, "Left", 0), p.get_int(section, "Top", 0), p.get_int(section, "Right", 0),
          p.get_int(section, "Bottom", 0)};
}

void write_rect(plat::AppProfile& p, const char* section, const FrameRect& r) {
  p.write_int(section, "Left", r.left);
  p.write_int(section, "Top", r.top);
  p.write_int(section, "Right", r.right);
  p.write_int(section, "Bottom", r.bottom);
}

inline constexpr size_t kHistoryBuffer = 512;
inline constexpr int kHistoryLimit = 256;

}  // namespace

void CPrjBar::LoadPrjPlacement(plat::AppProfile& p) { bar.LoadPlacement(read_rect(p, kSectionProject)); }
void CPrjBar::SavePrjPlacement(plat::AppProfile& p, const FrameRect& r) const { write_rect(p, kSectionProject, r); }
void COutputBar::LoadOutputPlacement(plat::AppProfile& p) { bar.LoadPlacement(read_rect(p, kSectionOutput)); }
void COutputBar::SaveOutputPlacement(plat::AppProfile& p, const FrameRect& r) const {
  write_rect(p, kSectionOutput, r);
}

void CDockPrj::set_view_factory(ViewFactory f) { factory() = std::move(f); }
bool CDockPrj::has_view_factory() { return static_cast<bool>(factory()); }

CDockPrj::CDockPrj() {
  output_.view.log = [this](const std::string& text) { AddString(text); };
  add_commands();
  FindWindowHooks& h = find_window_hooks();
  h.refill_bookmark_list = [this] {
    if (bookmarks_.visible) bookmarks_.RebuildList();
  };
  h.open_bookmark_list = [this] { ShowBookmarkList(); };
}

CDockPrj::~CDockPrj() {
  find_window_hooks().refill_bookmark_list = nullptr;
  find_window_hooks().open_bookmark_list = nullptr;
  output_.view.set_observer(nullptr);
  prj_.frame.set_observer(nullptr);
  views_.reset();
  log_.finish(true);
}

void CDockPrj::LoadSettings(plat::AppProfile& p) {
  prj_.LoadPrjPlacement(p);
  output_.LoadOutputPlacement(p);
  output_.view.LoadSettings(p);
  output_.view.keyword_colouring = p.get_int(kSectionCommon, "KwdColoring", 1) != 0;
  drop_down_buttons = p.get_int(kSectionCommon, "DropDownButton", 0) != 0;
  flat_toolbars = p.get_int("Settings", "__FlatToolbar", 0) != 0;
}

void CDockPrj::ShowBookmarkList() {
  bookmarks_.RebuildList();
  if (views_) views_->show_bookmark_list();
}

void CDockPrj::SaveSettings(plat::AppProfile& p) {
  const FrameRect none{};
  prj_.SavePrjPlacement(p, views_ ? views_->bar_rect(kProjectBarId) : none);
  output_.SaveOutputPlacement(p, views_ ? views_->bar_rect(kOutputBarId) : none);
  output_.view.SaveFont(p);
}

bool CDockPrj::CreateDockingBar(intptr_t main_window) {
  if (created_) return views_ != nullptr;
  if (!factory() || main_window == 0) return false;
  prj_.bar.Create();
  output_.bar.Create();
  views_ = factory()(*this, main_window);
  if (!views_) return false;
  created_ = true;
  // The find box starts with the main frame's history.
  RefillFindHistory();
  return true;
}

void CDockPrj::LoadStateDocking() {
  for (uint32_t id : {kProjectBarId, kOutputBarId}) {
    DockBarState& s = state_of(id);
    s.floating = views_ && views_->bar_floating(id);
    s.docking = !s.floating;
    s.docking_allowed = s.docking;
    if (views_) views_->allow_docking(id, s.docking_allowed);
  }
}

void CDockPrj::RecalcLayout() {
  if (views_) views_->recalc_layout();
}

void CDockPrj::on_floating_changed(uint32_t id, bool floating) {
  DockBarState& s = state_of(id);
  s.floating = floating;
  (id == kProjectBarId ? prj_.bar : output_.bar).side =
      floating ? BarSide::kFloating : (id == kProjectBarId ? BarSide::kLeft : BarSide::kBottom);
}

void CDockPrj::ToggleView(uint32_t id) {
  if (!views_) return;
  views_->show_bar(id, !views_->bar_visible(id));
}

int CDockPrj::CheckView(uint32_t id) const { return views_ && views_->bar_visible(id) ? kVisibleStyle : 0; }

// The branch follows where the bar is, the check mark the flag: a bar the
// saved layout floated keeps its check until the first toggle docks it.
void CDockPrj::ToggleDocking(uint32_t id) {
  DockBarState& s = state_of(id);
  const bool floating = views_ ? views_->bar_floating(id) : s.floating;
  const BarSide home = id == kProjectBarId ? BarSide::kLeft : BarSide::kBottom;
  if (floating) {
    if (views_) views_->dock_bar(id, home);
    s.docking = s.docking_allowed = true;
    on_floating_changed(id, false);
  } else {
    if (views_) views_->float_bar(id, kFloatX, kFloatY);
    s.docking = s.docking_allowed = false;
    on_floating_changed(id, true);
  }
}

// Only whole lines reach the log, each with one CR LF.
// A line's start waits for its end, so that the log holds whole lines
// only, never a piece of one cut off by a pause or the close.
void CDockPrj::AddString(const std::string& text) {
  if (!log_.is_open() || !logging_) return;
  log_pending_ += text;
  const size_t end = log_pending_.rfind("\r\n");
  if (end == std::string::npos) return;
  std::fwrite(log_pending_.data(), 1, end + 2, log_.stream());
  log_pending_.erase(0, end + 2);
}

bool CDockPrj::StartLog(const std::string& path) {
  if (log_.is_open() || path.empty()) return false;
  if (!log_.open(path, "wb")) {
    ui::message_box(text_with(kStrLogOpenError, path), ui::Icon::kError);
    return false;
  }
  logging_ = true;
  return true;
}

void CDockPrj::ToggleLog() {
  logging_ = !logging_;
  log_pending_.clear();
}

void CDockPrj::EndLog() {
  log_pending_.clear();
  log_.finish(true);
  logging_ = false;
}

void CDockPrj::RefillFindHistory() {
  if (!views_) return;
  std::vector<std::string> entries;
  // The frame keeps sixteen; a frame that never says "no more" must not
  // hold the IDE.
  for (int i = 0; i < kHistoryLimit; ++i) {
    std::string buffer(kHistoryBuffer, '\0');
    const int need = UviFrmGetFindHistoryString(i, buffer.data(), static_cast<int>(buffer.size()));
    if (need < 0) break;
    if (static_cast<size_t>(need) > kHistoryBuffer) {
      buffer.assign(static_cast<size_t>(need), '\0');
      if (UviFrmGetFindHistoryString(i, buffer.data(), need) < 0) break;
    }
    buffer.resize(std::strlen(buffer.c_str()));
    entries.push_back(std::move(buffer));
  }
  views_->set_find_list(entries);
}

void CDockPrj::AddFindHistoryString(const char* text) {
  RefillFindHistory();
  if (views_) views_->set_find_text(text ? text : "");
}

std::string CDockPrj::GetFindString() const { return views_ ? views_->find_text() : std::string(); }

void CDockPrj::SetFocusFindTool() {
  if (views_) views_->focus_find_box();
}

void CDockPrj::add_commands() {
  ui::CommandTarget& c = commands_;
  c.on_command(kCmdPreviousPage, [this] { prj_.frame.Cycle(kCmdPreviousPage); });
  c.on_command(kCmdNextPage, [this] { prj_.frame.Cycle(kCmdNextPage); });
  c.on_command(kCmdOutputDocking, [this] { ToggleDocking(kOutputBarId); },
               [this](ui::CommandState& s) { s.checked = output_state_.docking; });
  c.on_command(kCmdProjectDocking, [this] { ToggleDocking(kProjectBarId); },
               [this](ui::CommandState& s) { s.checked = prj_state_.docking; });
  c.on_command(kCmdProjectShow, [] { UviCmnPrjViewstate(); });
  c.on_command(kCmdOutputShow, [] { UviCmnOutputViewstate(); });
  c.on_command(kCmdOutputFont, [this] {
    ui::FontChoice choice;
    choice.face = output_.view.font.face;
    choice.point_size = output_.view.font.height * 72 / 96;
    if (std::optional<ui::FontChoice> chosen = ui::runner().font_dialog(choice)) {
      OutputFont f;
      f.face = chosen->face;
      f.height = chosen->point_size * 96 / 72;
      output_.view.SetOutputFont(f);
    }
  });
  c.on_command(kCmdCopy, [this] {
    if (views_) views_->copy_output();
  }, [this](ui::CommandState& s) { s.enabled = output_.view.selection_end() > output_.view.selection_start(); });
  // The output window is read-only: a paste changes nothing in it.
  c.on_command(kCmdPaste, [] {});
  c.on_command(kCmdClearAll, [this] { output_.view.ClearAll(); });
  c.on_command(kCmdKeywordColouring, [this] {
    output_.view.keyword_colouring = !output_.view.keyword_colouring;
    profile().write_int(kSectionCommon, "KwdColoring", output_.view.keyword_colouring ? 1 : 0);
  }, [this](ui::CommandState& s) { s.checked = output_.view.keyword_colouring; });
  c.on_command(kCmdTopError, [] { UviCmnOutputSearchTopErrorLine(); });
  c.on_command(kCmdNextError, [] { UviCmnOutputSearchNextErrorLine(); });
  c.on_command(kCmdPreviousError, [] { UviCmnOutputSearchPreviewErrorLine(); });
  c.on_command(kCmdBottomError, [] { UviCmnOutputSearchBottomErrorLine(); });
  c.on_command(kCmdFileNew, [] { UviCmnFileNew(); });
  c.on_command(kCmdFileOpen, [] { UviCmnOpenFileDialog(); });
  c.on_command(kCmdFileSave, [] { UviCmnFileSave(); });
  c.on_command(kCmdBookmarkList, [this] { ShowBookmarkList(); });
  c.on_command(kCmdReplaceDialog, [this] {
    if (!views_ || !UviCmnGetActiveUxoEdDocument()) return;
    views_->run_dialog(kReplaceDialog);
    // The next find starts afresh rather than continuing the replace's search.
    if (CEditorDocs* e = editor_docs(); e && e->active() && e->active()->ctrl().exists()) e->active()->ctrl().d().ResetFind();
  }, [](ui::CommandState& s) { s.enabled = UviCmnGetActiveUxoEdDocument() != nullptr; });
  c.on_command(kCmdEditorOptions, [this] {
    if (views_) views_->run_dialog(kEditorOptionSheet);
  });
  c.on_command(kCmdLogStart, [this] {
    ui::FileRequest request;
    request.save = true;
    request.filter = std::string(text(kStrLogFilter));
    request.default_ext = "log";
    request.initial = "output.log";
    request.overwrite_prompt = true;
    if (std::optional<std::string> path = ui::runner().file_dialog(request)) StartLog(*path);
  }, [this](ui::CommandState& s) { s.enabled = !log_.is_open(); });
  c.on_command(kCmdLogRecord, [this] { ToggleLog(); }, [this](ui::CommandState& s) {
    s.enabled = log_.is_open();
    s.checked = logging_;
  });
  c.on_command(kCmdLogEnd, [this] { EndLog(); }, [this](ui::CommandState& s) { s.enabled = log_.is_open(); });
  c.on_command(kCmdBookmarkSet, [] { UviCmnEditBookMarkSet(1); },
               [](ui::CommandState& s) { s.enabled = UviCmnEditBookMarkSet(0) != 0; });
  for (const auto& [id, forward] : {std::pair{kCmdBookmarkNext, 1}, std::pair{kCmdBookmarkPrevious, 0}})
    c.on_command(id, [forward = forward] { UviCmnEditBookMarkNext(forward, 1); },
                 [forward = forward](ui::CommandState& s) { s.enabled = UviCmnEditBookMarkNext(forward, 0) != 0; });
  for (const auto& [id, forward] : {std::pair{kCmdBookmarkNextHere, 1}, std::pair{kCmdBookmarkPreviousHere, 0}})
    c.on_command(id, [forward = forward] { UviCmnEditBookMarkCurNext(forward, 1); },
                 [forward = forward](ui::CommandState& s) { s.enabled = UviCmnEditBookMarkCurNext(forward, 0) != 0; });
  c.on_command(kCmdBookmarkClearHere, [] { UviCmnEditBookMarkCurAllClear(1); },
               [](ui::CommandState& s) { s.enabled = UviCmnEditBookMarkCurAllClear(0) != 0; });
  c.on_command(kCmdFindInFiles, [] { UviCmnUxoEdFindFile(); });
  // The find box's own id takes the focus to it, as the find tool does.
  c.on_command(kCmdFindBox, [this] { SetFocusFindTool(); });
  for (const auto& [id, forward] : {std::pair{kCmdFindNext, 1}, std::pair{kCmdFindPrevious, 0}})
    c.on_command(id, [this, forward = forward] {
      if (UviCmnEditFindText(forward, 1) != 0) RefillFindHistory();
    }, [forward = forward](ui::CommandState& s) { s.enabled = UviCmnEditFindText(forward, 0) != 0; });
}

}  // namespace cmn
