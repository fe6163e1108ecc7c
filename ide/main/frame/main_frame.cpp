/*
 * Joins the main window to the app and its modules: it registers itself as their host, then turns
 * notices, keys, commands, paints and timer ticks into calls on the app, the module fan-outs or
 * the window. A command runs down a chain, from the active child through the frame's entries and
 * own commands to the modules, and its menu state is sought in the same order. Work to be done
 * later is posted to the sink and comes back through OnNotice. Menu tree, title and pane texts are
 * kept here and the window is told of changes. The window is only borrowed and may be null, so its
 * use is guarded throughout.
 */
#include "ide/main/frame/main_frame.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "common/ui/model/prompts.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/commands/command_bodies.h"
#include "ide/main/commands/menu_state.h"
#include "ide/main/frame/menu_resources.h"
#include "ide/main/modules/binders/debugger_binder.h"
#include "ide/main/modules/binders/manager_binder.h"
#include "ide/main/modules/fan_outs.h"
#include "ide/main/profile/settings.h"
#include "ide/main/texts/strings.h"
#include "platform/nocase.h"

namespace hq {
namespace {

// The workspace, MCU and selected item arrays are declared one byte longer than the size told to
// the callee and start zeroed, so a completely filled buffer still ends in a zero. The title's
// array has no spare byte and is closed by hand in RefreshTitle.
inline constexpr int kTitleBufferSize = 2048, kWorkspaceBufferSize = 520, kMcuBufferSize = 2048;
inline constexpr int kSelectedItemSize = 521;
inline constexpr int kDefaultMonitorMs = 1000;
// The project tree's Properties: its context menu hands it to the page
// itself, so no module's command table lists it.
inline constexpr unsigned kPrjTreeProperties = 37002;

// A style not listed gets a plain OK box.
ui::Buttons buttons_of(int style) {
  switch (style) {
    case ide::kBoxOkCancel: return ui::Buttons::kOkCancel;
    case ide::kBoxYesNo: return ui::Buttons::kYesNo;
    case ide::kBoxYesNoCancel: return ui::Buttons::kYesNoCancel;
    default: return ui::Buttons::kOk;
  }
}

// Writes two upper-case digits for each byte, high half first, so 0x1F becomes "1F". This lets
// binary bar state, zeros included, live in a text profile. The loop variable is unsigned because
// a negative char would index before the digits.
std::string to_hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Undoes to_hex and accepts lower case too: "1f" gives 1 * 16 + 15 = 31. An odd length or a
// foreign character voids the whole text. Empty input is valid and gives an empty string, which is
// why OnPaint tests for that separately.
std::optional<std::string> from_hex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

// Each tab command is a pair of ids, so the range ends one past the last command's first id.
bool is_tab_command(unsigned id) { return id >= kCmdTabClose && id <= kCmdTabMaximize + 1; }

}  // namespace

// Only builds state; the frame is not registered with the modules until attach. The state source
// keeps a reference to this object and the sink and entries capture its address, so the frame must
// stay where it was built.
MainFrame::MainFrame(CIdeApp& app)
    : app_(app),
      sink_([this](const ide::HostNotice& n) { return OnNotice(n); }),
      menu_(menu_bar(app.englishUi() != 0)),
      state_(MakeBinderState(*this)),
      commands_(std::make_unique<IdeCommandBodies>(app)) {
  add_frame_entries();
}

// The wake callback is dropped first so nothing is woken during teardown. Each registration is
// cleared only if it is still this frame's, so a later frame's registration survives.
MainFrame::~MainFrame() {
  sink_.set_wake({});
  if (ide::main_window() == &sink_) ide::register_main_window(nullptr);
  if (ide::host() == this) ide::register_host(nullptr);
}

// A null window returns false before anything is registered. The window is not owned, so it must
// outlive its use here.
bool MainFrame::attach(FrameWindow* window) {
  window_ = window;
  if (!window_) return false;
  ide::register_main_window(&sink_);
  ide::register_host(this);
  return true;
}

// Registers both ids of each pair. The id is captured by value, since each entry outlives the loop
// step that made it. The exit entries get no update function.
void MainFrame::add_frame_entries() {
  for (unsigned id = kCmdTabClose; id <= kCmdTabMaximize + 1; ++id)
    entries_.on_command(static_cast<int>(id), [this, id] { tab_command(id); },
                        [this, id](ui::CommandState& s) { tab_update(id, s); });
  for (unsigned id : {kCmdExit, kCmdExit + 1}) entries_.on_command(static_cast<int>(id), [this] { CloseIde(); });
}

// Sets the bare title; the workspace name and debugger status are added by RefreshTitle.
void MainFrame::InitTitleAndMenus() {
  title_ = std::string(string_resource(kStrFrameTitle));
  if (window_) window_->set_title(title_);
  RefreshStatusbar();
  InsertListMenus();
}

// Expects the language setting to be switched already while menu_ still shows the old one, hence
// !english for the bar before. The tree is edited in place rather than replaced, so entries that
// neither bar knows, such as added menus, survive. The list submenus are removed and not put back
// here; InsertListMenus adds them in the new language.
void MainFrame::SwitchMenuLanguage() {
  const bool english = app_.englishUi() != 0;
  // The two languages' bars have one shape: their entries pair by place.
  const ide::MenuEntry before = menu_bar(!english), after = menu_bar(english);
  // Maps old ids to entries inside the new bar, so that bar must live until the walk is done.
  std::map<uint32_t, const ide::MenuEntry*> items;
  std::map<std::string, std::string> popups;
  // A std::function because the lambda calls itself for nested popups. Pairing stops at the
  // shorter menu, and if a popup caption occurs twice the first pairing stays.
  std::function<void(const ide::MenuEntry&, const ide::MenuEntry&)> pair = [&](const ide::MenuEntry& a,
                                                                              const ide::MenuEntry& b) {
    for (size_t i = 0; i < std::min(a.items.size(), b.items.size()); ++i) {
      const ide::MenuEntry &x = a.items[i], &y = b.items[i];
      if (x.is_popup()) {
        popups.emplace(x.caption, y.caption);
        pair(x, y);
      } else if (!x.separator && x.id != 0) {
        items.emplace(x.id, &y);
      }
    }
  };
  pair(before, after);
  std::set<std::string> old_lists;
  for (int list : {kMenuRecentText, kMenuRecentWorkspace, kMenuTools, kMenuActiveProject})
    old_lists.insert(list_menu(list, !english).caption);
  std::function<void(ide::MenuEntry&)> walk = [&](ide::MenuEntry& menu) {
    // Runs before the loop over the same items, so a list submenu is neither renamed nor walked
    // into.
    std::erase_if(menu.items, [&](const ide::MenuEntry& e) { return e.is_popup() && old_lists.count(e.caption); });
    for (ide::MenuEntry& e : menu.items) {
      if (e.is_popup()) {
        if (auto p = popups.find(e.caption); p != popups.end()) e.caption = p->second;
        walk(e);
      } else if (auto it = items.find(e.id); !e.separator && it != items.end()) {
        // The key text after the tab is the key table's, whatever the language.
        const size_t tab = e.caption.find('\t');
        // The kept part begins with the tab itself: "Open\tCtrl+O" is cut at index 4, and
        // "\tCtrl+O" is joined to the new caption.
        e.caption = it->second->caption + (tab == std::string::npos ? "" : e.caption.substr(tab));
        // Changed last, as the lookup above needed the old id.
        e.id = it->second->id;
      }
    }
  };
  walk(menu_);
}

// May be called again without harm: a submenu whose caption is already in its menu is skipped.
void MainFrame::InsertListMenus() {
  const bool english = app_.englishUi() != 0;
  const int offset = GetMenuOffset();
  auto has = [](const ide::MenuEntry& menu, const std::string& text) {
    return std::any_of(menu.items.begin(), menu.items.end(), [&](const ide::MenuEntry& e) { return e.caption == text; });
  };
  // A position outside the bar gives null, which insert passes over. The pointer stays good during
  // an insert because that grows the submenu's items, not the bar's own list.
  auto top = [&](int position) -> ide::MenuEntry* {
    const int at = position + offset;
    if (at < 0 || static_cast<size_t>(at) >= menu_.items.size()) return nullptr;
    return &menu_.items[static_cast<size_t>(at)];
  };
  bool changed = false;
  auto insert = [&](int list, ide::MenuEntry* into, int where) {
    if (!into) return;
    ide::MenuEntry popup = list_menu(list, english);
    if (has(*into, popup.caption)) return;
    // where: -2 before the last two items, -1 after the last, else that
    // position.
    size_t at = into->items.size();
    if (where == -2) at = into->items.size() >= 2 ? into->items.size() - 2 : 0;
    else if (where >= 0) at = std::min(static_cast<size_t>(where), into->items.size());
    into->items.insert(into->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(popup));
    changed = true;
  };
  // Both go before the last two items, so their order here is their order in the menu. With eight
  // items the first lands at index 6; the menu then has nine, and the second lands at 7, just
  // after it.
  insert(kMenuRecentText, top(kMenuFile), -2);
  insert(kMenuRecentWorkspace, top(kMenuFile), -2);
  // Menus brought in by add-ins push this one to the right, so their number is added to its
  // position.
  insert(kMenuTools, top(kMenuSetup + app_.customization().addin_menus), -1);
  insert(kMenuActiveProject, top(kMenuProject), 0);
  list_menus_loaded_ = true;
  // The window is told once, after all insertions, and only if the tree really changed.
  if (changed && window_) window_->menu_changed();
}

// The search starts at 1 because pane 0 is the message pane written by SetStatusText.
// RefreshStatusbar uses the result as an index without a test, so 1250 and 1251 must stay in
// kPaneIds.
int MainFrame::pane_index(int id) {
  for (int i = 1; i < kPaneCount; ++i)
    if (kPaneIds[i] == id) return i;
  return -1;
}

// Returns a reference, so an index out of range needs a lasting empty string to refer to.
const std::string& MainFrame::pane_text(int pane) const {
  static const std::string none;
  return pane >= 0 && pane < kPaneCount ? panes_[static_cast<size_t>(pane)] : none;
}

// An id missing from kPaneIds is handed over as -1; if a module writes to that index,
// set_pane_text drops it.
void MainFrame::HandStatusbarToModules() {
  const int panes[6] = {pane_index(1250), pane_index(1251), pane_index(1252),
                        pane_index(1253), pane_index(1254), pane_index(1256)};
  // The modules receive the frame's host link as the bar: they write its
  // panes through set_pane_text.
  FanSetStatusbar(app_.module_slots(), static_cast<ide::HostServicesLink*>(this), panes, pane_index(1255));
}

// Writes the debugging and MCU panes itself, then asks the modules to refresh theirs. A failed MCU
// query empties the pane instead of leaving the old text.
void MainFrame::RefreshStatusbar() {
  panes_[static_cast<size_t>(pane_index(1250))] =
      std::string(string_resource(CallUxDebCheckDebug() != 0 ? kStrDebugging : kStrNotDebugging));
  std::array<char, kMcuBufferSize + 1> mcu{};
  panes_[static_cast<size_t>(pane_index(1251))] =
      CallUviManDLLGetMCUType(mcu.data(), kMcuBufferSize) != 0 ? std::string(mcu.data()) : std::string();
  if (window_) window_->panes_changed();
  FanRefreshStatusbar(app_.module_slots());
}

// Builds the title afresh each time, so nothing of an earlier workspace or debugger state remains
// in it.
void MainFrame::RefreshTitle() {
  std::string text(string_resource(kStrFrameTitle));
  std::array<char, kWorkspaceBufferSize + 1> workspace{};
  if (CallUviManDLLGetWorkspace(workspace.data(), kWorkspaceBufferSize) != 0) text += " - " + std::string(workspace.data());
  std::array<char, kTitleBufferSize> buffer{};
  // The text goes in as an argument, not as the format, so a percent sign in a workspace path is
  // copied literally. Longer text is cut to the buffer.
  std::snprintf(buffer.data(), buffer.size(), "%s", text.c_str());
  // The debugger is given the finished text in the buffer, and title_ is read back from there
  // afterwards, so whatever it writes becomes part of the title.
  CallUxDebGetDebugStatus(buffer.data());
  buffer.back() = 0;
  title_ = buffer.data();
  if (window_) window_->set_title(title_);
}

// Does nothing unless the program is executing. If the timer can't be started, or there is no
// window, the debugger is told and the user gets a message.
void MainFrame::StartMonitoring() {
  if (CallUviDebIsExecuting() == 0) return;
  monitor_ticks_ = 0;
  int period = CallUxDebMonitoringGetElapse();
  // A period the timer cannot run at would make the frame spin.
  if (period <= 0) period = kDefaultMonitorMs;
  if (window_ && window_->start_timer(kMonitorTimerId, period)) {
    // Set only on success: a value other than zero is what lets ResumeMonitoring start again.
    monitor_timer_ = kMonitorTimerId;
    return;
  }
  CallUxDebMonitoringFail();
  app_.messages().SetPendingMessage(kMsgNoTimer);
  app_.messages().ShowPendingMessage();
}

// Clears the mark as well as the timer, so a later ResumeMonitoring has no effect.
void MainFrame::StopMonitoring() {
  if (window_) window_->kill_timer(kMonitorTimerId);
  monitor_timer_ = 0;
}

// Leaves monitor_timer_ set; that is the only difference from StopMonitoring and what
// ResumeMonitoring relies on.
void MainFrame::PauseMonitoring() {
  if (window_) window_->kill_timer(kMonitorTimerId);
}

// Goes through the full start, so the period is read again, the tick count returns to zero, and
// nothing starts if the program has ended meanwhile.
void MainFrame::ResumeMonitoring() {
  if (monitor_timer_ != 0) StartMonitoring();
}

// The first two ticks after a start are only counted and the third is the first to notify. At the
// default 1000 ms that is about three seconds.
void MainFrame::OnTimer(int) {
  if (monitor_ticks_ < 2) {
    ++monitor_ticks_;
    return;
  }
  CallUxDebMonitoringNotify();
}

// If the modules refuse, nothing has been changed yet. The bar layout is read and flushed to the
// profile before the modules and the frame are closed, while the bars are still there to be
// described.
void MainFrame::CloseIde() {
  if (app_.CanCloseModules() == 0) return;
  const std::string section(string_resource(kStrDockingBarSection));
  if (window_ && !section.empty()) {
    app_.WriteProfileString(section, kBarStateValue, to_hex(window_->bar_state()));
    app_.FlushProfile();
  }
  app_.CloseModules();
  if (window_) window_->close_frame();
}

void MainFrame::SetStatusText(const std::string& text) {
  panes_[0] = text;
  if (window_) window_->panes_changed();
}

// The tree holds the menus alone: a maximised child's controls stand in
// the menu bar's corner, not as a menu, so no position moves.
int MainFrame::GetMenuOffset() const { return 0; }
bool MainFrame::child_maximised() { return false; }

// Goes through the sink rather than calling the handler, so the caller finishes its own steps
// first. The code must fit in eight bits, because OnNotice reads only the low byte of wparam.
void MainFrame::PostNotice(int code) {
  ide::HostNotice n;
  n.message = kHostNotify;
  n.wparam = static_cast<uintptr_t>(code);
  sink_.post(std::move(n));
}

// Text carried by the notice wins. The pointer of a posted notice is never followed, since the
// sender may have released its text by the time it is read; such a notice yields an empty string.
std::string MainFrame::notice_text(const ide::HostNotice& notice) const {
  if (notice.text) return *notice.text;
  // A module that sends (not posts) may pass its text by pointer.
  if (!notice.posted && notice.lparam != 0) return reinterpret_cast<const char*>(notice.lparam);
  return {};
}

// The list is swapped out first: posting may bring a notice back into OnNotice, which could add to
// held_notices_ while the loop is still running. The order of arrival is kept.
void MainFrame::ReleaseHeldNotices() {
  std::vector<ide::HostNotice> held;
  held.swap(held_notices_);
  for (ide::HostNotice& n : held) sink_.post(std::move(n));
}

// Sorts by message first; only kHostNotify goes on to the second switch, where the code is in the
// low byte of wparam. The result matters to a sender that waits for an answer, such as the command
// lookup by name.
intptr_t MainFrame::OnNotice(const ide::HostNotice& notice) {
  // While a DDE post waits for its answer the frame's own notices wait.
  if (notice.posted && !notice.call && notice.message >= kHostNotify && notice.message < kHostDdeExecute &&
      app_.dde().waiting()) {
    // The range stops short of kHostDdeExecute, so that message is still handled during the wait.
    // Held notices go round again through ReleaseHeldNotices.
    held_notices_.push_back(notice);
    return 0;
  }
  if (notice.posted) {
    const ide::HostMessage m{notice.message, notice.wparam, static_cast<intptr_t>(notice.lparam)};
    // The modules see each posted notice first and may consume it, in which case the frame does
    // nothing.
    if (FanPreTranslateMessage(app_.module_slots(), m) != 0) return 0;
  }
  switch (notice.message) {
    case kHostNotify: break;
    case kHostRunEnd:
      // The timer stops before the debugger hears of the end, so no tick is reported for a
      // finished program.
      StopMonitoring();
      // This code has no case in the switch below; the modules can act on it when it is offered to
      // them as a posted notice.
      PostNotice(kNoticeModules);
      CallUxDebProgramStopped(static_cast<int>(notice.lparam));
      if (notice.wparam != 0) app_.messages().ShowPendingMessage();
      // Posted after the debugger was told, so the title is rebuilt from its state after the stop.
      PostNotice(kNoticeTitle);
      return 0;
    case kHostStatusText: RefreshStatusbar(); return 0;
    case kHostManagerInfo:
      if (notice.wparam <= 2) RefreshStatusbar();
      return 0;
    case kHostDdeExecute: app_.dde().RunPendingCommand(); return 0;
    case kHostOpenSelected: {
      std::array<char, kSelectedItemSize + 1> path{};
      if (notice.wparam == 0 && CallUviManDLLGetPrjSelectItem(path.data(), kSelectedItemSize) != 0) {
        path.back() = 0;
        app_.bodies().LoadSource({kArgText, path.data()});
      }
      return 0;
    }
    case kHostIceServer: CallUxDebIceServerNotify(notice.wparam, static_cast<intptr_t>(notice.lparam)); return 0;
    default: return 0;
  }
  switch (static_cast<int>(notice.wparam & 0xFF)) {
    case kNoticeStarted: SetStatusText(std::string(pair_text(kStrStarted, app_.englishUi() != 0))); break;
    case kNoticeTitle: RefreshTitle(); break;
    case kNoticeAutoOpen:
      // A workspace is opened automatically only if none was named at the start and no project is
      // open. File arguments follow, so they open with the workspace in place. The mark is then
      // cleared so that it counts for this one start only.
      if (app_.file_arguments().workspaceArgumentGiven == 0 && CallUviManDLLGetProject(nullptr, 0) == 0 &&
          app_.bodies().OpenWorkspace({kArgValue, {}, 1}) != 0)
        app_.messages().ShowPendingMessage();
      app_.OpenFileArguments();
      app_.file_arguments().workspaceArgumentGiven = 0;
      PostNotice(kNoticeTitle);
      break;
    case kNoticeTerminalChar: CallUxDebPutTerminalAscii(static_cast<int>(notice.lparam & 0xFF)); break;
    case kNoticeTerminalData:
      // The bits above the code byte carry a value of their own: a wparam with 3 in the second
      // byte passes 3 here.
      CallUxDebPutTerminalBinary(static_cast<int>(notice.wparam >> 8), static_cast<int>(notice.lparam));
      break;
    case kNoticeRunStarted: StartMonitoring(); break;
    case kNoticeStatusText: SetStatusText(notice_text(notice)); break;
    case kNoticeRefreshStatus: RefreshStatusbar(); break;
    case kNoticeRecentSource: {
      const std::string path = notice_text(notice);
      if (path.empty()) break;
      AddRecentSourceFile(app_.recent_sources(), path);
      break;
    }
    case kNoticeCommandOfName: {
      const std::string text = notice_text(notice);
      // Only the part before the first comma is the name: "Build,1" looks up "Build". Without a
      // comma, find gives npos and the whole text is used.
      return app_.keys().command_of_name(std::string_view(text).substr(0, text.find(',')));
    }
    case kNoticeDdeOutput: return app_.dde().SendOutput(notice_text(notice));
    case kNoticeDdeBreak: app_.dde().NotifyControl("^C"); break;
    case kNoticeEndDebugging: CallUxDebRunDbgEnd(); break;
    case kNoticeCloseIde: CloseIde(); break;
    default: break;
  }
  return 0;
}

// Returns 1 when the request is dealt with. Without a help id it is swallowed while a menu is
// being tracked; otherwise the active child is asked first. Only a request with an id that the
// child leaves alone opens the frame's help.
int MainFrame::OnCommandHelp(uintptr_t wparam, intptr_t lparam) {
  if (lparam == 0 && window_ && window_->menu_tracking()) return 1;
  if (window_ && window_->child_help(wparam, lparam) != 0) return 1;
  if (lparam == 0) return 0;
  if (window_) window_->open_help(static_cast<unsigned>(lparam));
  return 1;
}

// Restores the saved bar layout once, at the first paint after the app is initialised; earlier
// paints leave the mark unset and so try again. The mark is set before restoring because moving
// bars can cause another paint.
void MainFrame::OnPaint() {
  if (bar_state_loaded_ || app_.initialised() == 0) return;
  bar_state_loaded_ = true;
  const std::string section(string_resource(kStrDockingBarSection));
  if (section.empty() || !window_) return;
  // A saved layout that does not restore is passed over.
  if (std::optional<std::string> state = from_hex(app_.GetProfileString(section, kBarStateValue)); state && !state->empty())
    window_->restore_bar_state(*state);
}

// Dropped files take the same way as files named at the start: all are added first, then opened
// together.
void MainFrame::OnDropFiles(const std::vector<std::string>& paths) {
  if (window_) window_->bring_to_front();
  for (const std::string& p : paths) app_.AddFileArgument(p);
  app_.OpenFileArguments();
}

void MainFrame::OnDestroyWindow(bool minimised, bool maximised, const FrameRect& rect, int show_command) {
  RememberPlacement(app_.placement(), minimised, maximised, rect, show_command);
}

void MainFrame::OnDisplayChange(int width, int height) {
  FramePlacement& p = app_.placement();
  p.screen_width = width;
  p.screen_height = height;
}

int MainFrame::OnCopyData(uintptr_t sender, const ide::CopyData& data) {
  FanOnCopyData(app_.module_slots(), sender, data);
  return 0;
}

// Registered messages get their numbers at run time, so they are told apart by name. The
// comparison ignores case, as Windows does for these names.
intptr_t MainFrame::OnRegisteredMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  const std::string name = ide::window_message_name(message);
  if (plat::equal_nocase(name, "commdlg_FindReplace")) return FanFindReplaceCmd(app_.module_slots(), wparam, lparam);
  if (plat::equal_nocase(name, "ZIPC-VIP INTERFACE") || plat::equal_nocase(name, "ZIPC-Meridax Project"))
    return ZipcReceivedMessage(app_.module_slots(), message, wparam, lparam);
  return 0;
}

// The modules may consume the key before the key table is asked. A nonzero table_key replaces key
// for the lookup only. Once the table names a command the key counts as used, even if nobody takes
// the command.
bool MainFrame::OnKey(uint32_t message, uint16_t key, uint16_t table_key, bool shift, bool ctrl, bool alt) {
  const ide::HostMessage m{message, key, 0};
  if (FanPreTranslateMessage(app_.module_slots(), m) != 0) return true;
  const int command = app_.keys().translate_key(table_key ? table_key : key, shift, ctrl, alt);
  if (command <= 0) return false;
  RouteCommand(static_cast<unsigned>(command));
  return true;
}

void MainFrame::RecalcLayout(int notify) { FanRecalcLayout(app_.module_slots(), notify); }

std::string MainFrame::GetMessageString(unsigned id) { return FanGetMessageString(app_.module_slots(), id); }

// Stops at the first taker, so an active child can override a frame command and the frame can
// override a module.
bool MainFrame::RouteCommand(unsigned id) {
  bool taken = window_ && window_->child_command(id);
  if (!taken) taken = entries_.run(static_cast<int>(id));
  if (!taken) taken = RunOwnCommand(id);
  if (!taken) taken = FanOnCmdMsg(app_.module_slots(), id, ide::kCommandRun, nullptr, nullptr) != 0;
  // Sent some other way (a script, another program), it reaches the page
  // through the manager's property export, as the Edit menu's Property does.
  if (!taken && id == kPrjTreeProperties) {
    CallUviManProperty();
    taken = true;
  }
  // Asked for even when nobody took the command, since a handler may have changed states on the
  // way.
  if (window_) window_->schedule_update();
  return taken;
}

// Must ask in the same order as RouteCommand, so that the state shown comes from whoever would run
// the command.
ide::CommandUpdate MainFrame::UpdateCommand(unsigned id, ide::MenuEntry* item) {
  ide::CommandUpdate u;
  u.id = id;
  u.menu_item = item;
  if (window_ && window_->child_update(u)) return u;
  ui::CommandState state;
  if (entries_.update(static_cast<int>(id), state)) {
    u.enabled = state.enabled;
    u.checked = state.checked;
    return u;
  }
  if (UpdateOwnCommand(id, item, u)) return u;
  if (FanOnCmdMsg(app_.module_slots(), id, ide::kCommandUpdate, &u, nullptr) != 0) return u;
  // Nobody answered for the id, so it is shown disabled and unchecked.
  u.enabled = false;
  u.checked = false;
  return u;
}

// Answers for the tab under the pointer; with no valid tab all commands are off. Say tab 1 of
// three is maximised: it can be restored or minimised, tabs 0 and 2 can be neither, even if they
// are minimised, and maximising is off for all three.
void MainFrame::tab_update(unsigned id, ui::CommandState& s) const {
  const std::vector<TabWindow> tabs = window_ ? window_->tab_windows() : std::vector<TabWindow>{};
  const int at = tab_under_pointer_;
  const bool valid = at >= 0 && static_cast<size_t>(at) < tabs.size();
  const bool any_maximised = std::any_of(tabs.begin(), tabs.end(), [](const TabWindow& t) { return t.maximised; });
  s.enabled = false;
  if (!valid) return;
  const TabWindow& w = tabs[static_cast<size_t>(at)];
  switch (id & ~1u) {
    case kCmdTabCloseOthers: s.enabled = tabs.size() >= 2; break;
    case kCmdTabRestore: s.enabled = w.maximised || (w.minimised && !any_maximised); break;
    case kCmdTabMinimize: s.enabled = !w.minimised && !(any_maximised && !w.maximised); break;
    case kCmdTabMaximize: s.enabled = !any_maximised; break;
    default: s.enabled = w.close_enabled; break;
  }
}

// Asks tab_update again before acting, so a command that arrives without going through the menu
// obeys the same limits.
void MainFrame::tab_command(unsigned id) {
  if (!is_tab_command(id) || !window_) return;
  ui::CommandState s;
  tab_update(id, s);
  if (!s.enabled) return;
  const int at = tab_under_pointer_;
  switch (id & ~1u) {
    case kCmdTabCloseOthers: {
      // The count is taken once, before windows start to go. With four tabs and tab 1 kept, 3, 2
      // and 0 are closed; the kept tab moves down only after the last of them.
      const int n = static_cast<int>(window_->tab_windows().size());
      // From the last down: the window of each lower index stays where it was.
      for (int i = n - 1; i >= 0; --i)
        if (i != at) window_->close_window(i);
      break;
    }
    case kCmdTabRestore: window_->restore_window(at); break;
    case kCmdTabMinimize: window_->minimise_window(at); break;
    case kCmdTabMaximize: window_->maximise_window(at); break;
    default: window_->close_window(at); break;
  }
}

int MainFrame::message_box(const ide::BoxRequest& request) {
  return ui::message_box(request.text, ui::Icon::kNone, buttons_of(request.style), request.help_id);
}

int MainFrame::modal_dialog(const std::string& name) {
  ide::DialogRequest r;
  r.name = name;
  return dialog(r);
}

// Answers through the request itself. A cancelled dialog or an empty result clears the path, so
// the caller can't take up a name left from before.
int MainFrame::choose_file(ide::FileChooserRequest& request) {
  ui::FileRequest f;
  f.save = request.save;
  f.filter = request.filter + "|";
  f.default_ext = request.default_extension.empty() ? "*" : request.default_extension;
  f.initial = request.directory;
  f.overwrite_prompt = request.save;
  std::optional<std::string> path = ui::runner().file_dialog(f);
  if (!path || path->empty()) {
    request.path.clear();
    return ide::kAnswerCancel;
  }
  request.path = *path;
  return ide::kAnswerOk;
}

// Without a window there is nothing to show the dialog on, and the answer is the same as a cancel.
int MainFrame::dialog(ide::DialogRequest& request) { return window_ ? window_->dialog(request) : ide::kAnswerCancel; }

void MainFrame::set_pane_text(int pane, const std::string& text) {
  // A module must not write a pane it was given no index for.
  if (pane < 0 || pane >= kPaneCount) return;
  panes_[static_cast<size_t>(pane)] = text;
  if (window_) window_->panes_changed();
}

void MainFrame::command_line(const std::string& line) {
  if (window_) window_->command_line(line);
}

void MainFrame::redraw_menu_bar() {
  if (window_) window_->menu_changed();
}

// Without a window no bar can be made and none is visible, so both answers are false.
bool MainFrame::create_bar(const ide::BarRequest& request) { return window_ && window_->create_bar(request); }
bool MainFrame::bar_visible(uint32_t control_id) { return window_ && window_->bar_visible(control_id); }
void MainFrame::show_bar(uint32_t control_id, bool show) {
  if (window_) window_->show_bar(control_id, show);
}
void MainFrame::set_bar_text(uint32_t control_id, const std::string& text) {
  if (window_) window_->set_bar_text(control_id, text);
}

}  // namespace hq
