// The main frame of Hq513s as a model: the receiver of the private window
// messages the modules and the debugger's execution thread send, the
// run-monitoring timer, the status bar's panes, the menu tree the modules
// change, the list menus, the tab strip's commands, context help and the
// close sequence. Its window (FrameWindow) shows it and holds no rule.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/command.h"
#include "ide/main/frame/placement.h"
#include "ide/shared/host_link.h"
#include "ide/shared/host_records.h"

namespace hq {

class CIdeApp;
class IdeStateSource;
class IdeCommandBodies;

// The private messages of the main window.
inline constexpr uint32_t kHostNotify = 0x500, kHostRunEnd = 0x501, kHostStatusText = 0x502,
                          kHostManagerInfo = 0x503, kHostDdeExecute = 0x5F0, kHostOpenSelected = 0x601,
                          kHostIceServer = 0x660;
// Notice codes of kHostNotify.
inline constexpr int kNoticeStarted = 0, kNoticeTitle = 1, kNoticeModules = 2, kNoticeAutoOpen = 3,
                     kNoticeTerminalChar = 4, kNoticeTerminalData = 5, kNoticeRunStarted = 6, kNoticeStatusText = 7,
                     kNoticeRefreshStatus = 8, kNoticeRecentSource = 9, kNoticeCommandOfName = 10,
                     kNoticeDdeOutput = 11, kNoticeDdeBreak = 12, kNoticeEndDebugging = 13, kNoticeCloseIde = 255;

inline constexpr int kMonitorTimerId = 1;
inline constexpr uint32_t kStatusBarId = 0xE821;

// The status bar's panes in order: the message pane, then these ids.
inline constexpr int kPaneIds[] = {0, 1250, 1251, 1252, 1254, 1255, 1256};
inline constexpr int kPaneCount = 7;

// A window of the tab strip as the frame's rules see it.
struct TabWindow {
  std::string title;
  std::string path;  // the document's, empty when it has none
  bool minimised = false;
  bool maximised = false;
  bool close_enabled = true;
};

// The frame's window: what the model asks of the window system.
class FrameWindow {
 public:
  virtual ~FrameWindow() = default;
  virtual void set_title(const std::string& text) = 0;
  virtual void panes_changed() = 0;
  virtual void menu_changed() = 0;
  // A window timer with that id and period; false when none can be made.
  virtual bool start_timer(int id, int ms) = 0;
  virtual void kill_timer(int id) = 0;
  virtual void show_frame(int show_command) = 0;
  // The framework closes the frame, which ends the application's loop.
  virtual void close_frame() = 0;
  virtual void accept_drops() {}
  virtual void bring_to_front() {}
  virtual bool menu_tracking() const { return false; }
  virtual bool child_maximised() const { return false; }
  // The active MDI child's part of routing and context help.
  virtual bool child_command(unsigned id) { return (void)id, false; }
  virtual bool child_update(ide::CommandUpdate& update) { return (void)update, false; }
  virtual int child_help(uintptr_t wparam, intptr_t lparam) { return (void)wparam, (void)lparam, 0; }
  virtual void open_help(unsigned context) { (void)context; }
  // The docking bars' layout as text, and restoring it (false when it does
  // not restore).
  virtual std::string bar_state() const { return {}; }
  virtual bool restore_bar_state(const std::string& state) { return (void)state, false; }
  // The tab strip's windows and what the tab menu does to them.
  virtual std::vector<TabWindow> tab_windows() const { return {}; }
  virtual void restore_window(int index) { (void)index; }
  virtual void minimise_window(int index) { (void)index; }
  virtual void maximise_window(int index) { (void)index; }
  virtual void close_window(int index) { (void)index; }
  // The editor documents' windows close as the file-close command closes
  // each (its save question first; a window whose question is cancelled
  // stays): the active one alone, or all of them.
  virtual void close_document_windows(bool active_only) { (void)active_only; }
  // The active sub-window, whoever's it is, closes as its close box
  // closes it (an editor's save question first).
  virtual void close_active_window() {}
  // Menus and tool bars read their states again.
  virtual void schedule_update() {}
  // Module requests that need the window system.
  virtual bool create_bar(const ide::BarRequest& request) { return (void)request, false; }
  virtual bool bar_visible(uint32_t id) { return (void)id, false; }
  virtual void show_bar(uint32_t id, bool show) { (void)id, (void)show; }
  virtual void set_bar_text(uint32_t id, const std::string& text) { (void)id, (void)text; }
  virtual int dialog(ide::DialogRequest& request) { return (void)request, ide::kAnswerCancel; }
  virtual void command_line(const std::string& line) { (void)line; }
  // A bar a module gives by its window handle: shown or not, and shown or
  // hidden.
  virtual bool handle_visible(void* bar) const { return (void)bar, false; }
  virtual void show_handle(void* bar, bool show) { (void)bar, (void)show; }
  // The Window menu's arrangements of the document windows; whether a
  // document window is active.
  virtual void arrange(int kind) { (void)kind; }
  virtual bool child_active() const { return false; }
  virtual bool tab_attached() const { return true; }
  virtual void attach_tabs(bool attach) { (void)attach; }
  virtual bool clipboard_has_text() const { return false; }
};

class MainFrame;
std::unique_ptr<IdeStateSource> MakeBinderState(MainFrame& frame);

class MainFrame : public ide::HostServicesLink {
 public:
  explicit MainFrame(CIdeApp& app);
  ~MainFrame() override;
  MainFrame(const MainFrame&) = delete;
  MainFrame& operator=(const MainFrame&) = delete;

  // The window, and the frame registered as the modules' main window and
  // host; false when there is no window.
  bool attach(FrameWindow* window);
  FrameWindow* window() { return window_; }

  void InitTitleAndMenus();
  void InsertListMenus();
  // After a switch of the interface language: the frame's own menus and
  // entries of the bar take the new language's texts and ids, the list
  // menus of the old one go (InsertListMenus puts the new ones in), and
  // the modules' menus and entries stay as they are.
  void SwitchMenuLanguage();
  // The update of a pop-up before it is shown: the frame greys its own
  // pop-ups of the Project menu by the state (a module's keep theirs).
  void UpdatePopup(ide::MenuEntry& popup) const;
  void HandStatusbarToModules();
  void RefreshStatusbar();
  void RefreshTitle();
  void StartMonitoring();
  void StopMonitoring();
  void ResumeMonitoring();
  void PauseMonitoring();
  void OnTimer(int id);
  void CloseIde();
  void SetStatusText(const std::string& text);
  int GetMenuOffset() const;

  // The message map of the private messages (the sink's handler); a posted
  // notice is first offered to the modules.
  intptr_t OnNotice(const ide::HostNotice& notice);
  // Posts a notice to the frame itself.
  void PostNotice(int code);
  int OnCommandHelp(uintptr_t wparam, intptr_t lparam);
  void OnPaint();
  void OnDropFiles(const std::vector<std::string>& paths);
  // The notices 0x500-0x5EF held back while a DDE post waits, posted
  // again in their order.
  void ReleaseHeldNotices();
  void OnDestroyWindow(bool minimised, bool maximised, const FrameRect& rect, int show_command);
  // The screen changed size: the next start checks the remembered
  // rectangle against this one (the size of a maximised window).
  void OnDisplayChange(int width, int height);
  int OnCopyData(uintptr_t sender, const ide::CopyData& data);
  // A registered message: the find dialog's, or the ZIPC link's.
  intptr_t OnRegisteredMessage(uint32_t message, uintptr_t wparam, intptr_t lparam);
  // A key press (the window-system message and its key code) offered to
  // the modules, then to the key table: true when consumed.
  // The key table sees the key as the window system names it (letters
  // upper case whatever the case) with the event's modifiers.
  bool OnKey(uint32_t message, uint16_t key, uint16_t table_key = 0, bool shift = false, bool ctrl = false,
             bool alt = false);
  void RecalcLayout(int notify);
  std::string GetMessageString(unsigned id);

  // Commands: the active child, the frame's own entries, then the modules
  // in slot order. True when one took the command.
  bool RouteCommand(unsigned id);
  // The state an update pass gives the command; disabled when none
  // decides it.
  ide::CommandUpdate UpdateCommand(unsigned id, ide::MenuEntry* item = nullptr);
  // A list submenu (recent files, recent workspaces, active project,
  // tools) rebuilt from its lists as it is about to show: true when the
  // popup is one and its items changed.
  bool RebuildListMenu(ide::MenuEntry& popup);
  IdeStateSource& state() { return *state_; }
  // The bodies of the program's own commands.
  IdeCommandBodies& commands() { return *commands_; }
  // The tab the tab menu acts on, remembered by the right click.
  void SetTabUnderPointer(int index) { tab_under_pointer_ = index; }
  void CloseDocumentWindows(bool active_only) {
    if (window_) window_->close_document_windows(active_only);
  }

  const std::string& pane_text(int pane) const;
  // The pane of a status-bar id (-1 for 1253 and any id without a pane).
  static int pane_index(int id);
  ide::MenuEntry& menu() { return menu_; }
  const std::string& title() const { return title_; }
  ide::MainWindowSink& sink() { return sink_; }
  unsigned monitor_timer() const { return monitor_timer_; }
  int monitor_ticks() const { return monitor_ticks_; }
  bool list_menus_inserted() const { return list_menus_loaded_; }

  // HostServicesLink
  int message_box(const ide::BoxRequest& request) override;
  int modal_dialog(const std::string& name) override;
  int choose_file(ide::FileChooserRequest& request) override;
  int dialog(ide::DialogRequest& request) override;
  void set_pane_text(int pane, const std::string& text) override;
  void command_line(const std::string& line) override;
  ide::MenuEntry* main_menu() override { return &menu_; }
  void redraw_menu_bar() override;
  bool create_bar(const ide::BarRequest& request) override;
  bool bar_visible(uint32_t control_id) override;
  void show_bar(uint32_t control_id, bool show) override;
  bool child_maximised() override;
  void set_bar_text(uint32_t control_id, const std::string& text) override;

 private:
  std::vector<ide::HostNotice> held_notices_;
  void add_frame_entries();
  // The program's own commands: false when the frame does not decide
  // them and the routing goes on.
  bool RunOwnCommand(unsigned id);
  bool UpdateOwnCommand(unsigned id, ide::MenuEntry* item, ide::CommandUpdate& u);
  void tab_command(unsigned id);
  void tab_update(unsigned id, ui::CommandState& state) const;
  std::string notice_text(const ide::HostNotice& notice) const;

  CIdeApp& app_;
  FrameWindow* window_ = nullptr;
  ide::MainWindowSink sink_;
  ide::MenuEntry menu_;
  std::array<std::string, kPaneCount> panes_;
  std::string title_;
  unsigned monitor_timer_ = 0;
  int monitor_ticks_ = 0;
  bool bar_state_loaded_ = false;
  bool list_menus_loaded_ = false;
  int tab_under_pointer_ = -1;
  // The active-project and tool lists' entries as their submenus were last
  // rebuilt: each its state (enabled, the active project checked).
  std::map<int, ui::CommandState> list_states_;
  ui::CommandTarget entries_;
  std::unique_ptr<IdeStateSource> state_;
  std::unique_ptr<IdeCommandBodies> commands_;
};

// The section and value of the docking bars' saved layout.
inline constexpr const char* kBarStateValue = "State";

}  // namespace hq
