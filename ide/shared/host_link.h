// What the debugger and the other modules see of the IDE host, without
// any window system: the main window as a sink of notices, message boxes
// and modal dialogs as requests the host answers, the status bar's panes
// and the host's menus. The IDE fills these in with its windows; tests
// and console hosts answer them by script.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ide {

// The notices the debugger sends the main window.
inline constexpr uint32_t kNoticeStatus = 0x500;
inline constexpr uint32_t kNoticeStopped = 0x501;
inline constexpr uint32_t kNoticeStatusText = 0x502;

struct HostNotice {
  uint32_t message = 0;
  uintptr_t wparam = 0;
  // A posted notice carries its own copy of its text.
  std::optional<std::string> text;
  uintptr_t lparam = 0;  // a word for notices without text
  // A call another thread queued to run on the GUI thread in its place:
  // the handler does not see it.
  std::function<void()> call;
  // Set by post(): the notice came through the message queue, where the
  // host offers it to the modules before its own handler sees it.
  bool posted = false;
};

// The main window as the debugger reaches it. A send is handled at once
// on the caller's thread; a post (from any thread) is queued and handled
// when the GUI thread pumps.
class MainWindowSink {
 public:
  using Handler = std::function<intptr_t(const HostNotice&)>;
  explicit MainWindowSink(Handler handler) : handler_(std::move(handler)) {}

  intptr_t send(HostNotice notice);
  bool post(HostNotice notice);
  // Queues a call the next pump runs, in order with the notices.
  bool post_call(std::function<void()> call);
  // Handles what was posted so far, in order; the count handled.
  size_t pump();
  // Called (on the posting thread) after each post, so that a host with an
  // event loop pumps on its own thread without polling.
  void set_wake(std::function<void()> wake);
  // The host's own event loop, run once by a wait on its thread (a run the
  // command window waits for), so that the windows stay live and a stop
  // reaches the run; false from pump_events for a host without one.
  void set_event_pump(std::function<void()> pump);
  bool pump_events();

 private:
  Handler handler_;
  std::mutex mutex_;
  std::vector<HostNotice> queued_;
  std::function<void()> wake_;
  std::function<void()> event_pump_;
};

// Message-box styles and answers, as the Windows calls number them.
inline constexpr int kBoxOk = 0, kBoxOkCancel = 1, kBoxYesNoCancel = 3, kBoxYesNo = 4;
inline constexpr int kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7;

struct BoxRequest {
  std::string text;
  int style = kBoxOk;
  uint32_t help_id = 0;
  bool second_default = false;  // the second button (No) is the default
};

// A menu as a plain model the host mirrors into its window system: a
// pop-up holds items, a command has an id, a separator neither.
struct MenuEntry {
  uint32_t id = 0;
  std::string caption;
  bool separator = false;
  std::vector<MenuEntry> items;
  bool grayed = false;  // greyed by its position, as pop-ups are
  bool is_popup() const { return !items.empty(); }
};

// One command's state as an update pass leaves it for the host's menu
// item, tool-bar button or key: the host asks each module's OnCmdMsg with
// the code kCommandUpdate and this record as the extra data.
struct CommandUpdate {
  uint32_t id = 0;
  bool enabled = true;
  bool checked = false;
  MenuEntry* menu_item = nullptr;  // the item, while the command is shown in a menu
};
inline constexpr int kCommandRun = 0, kCommandUpdate = -1;

// A bar a module asks the main frame to create and dock: a tool bar from
// its button resource, or a dialog bar from its template; combo boxes
// placed over buttons of a tool bar (the button a separator of the combo's
// width).
struct BarCombo {
  uint32_t id = 0;
  int button = 0;
  int width = 0;
  int top = 0, bottom = 0;  // within the button's rectangle
  int inset = 0;            // pixels taken from each side
  uint32_t style = 0;
  bool edit_read_only = false;
};
struct BarRequest {
  enum class Kind : uint8_t { kToolBar, kDialogBar };
  Kind kind = Kind::kToolBar;
  uint32_t control_id = 0;
  uint32_t resource = 0;  // tool-bar buttons or dialog template
  std::string text;
  uint32_t style = 0;
  uint32_t extra_bar_style = 0;
  uint32_t dock_sides = 0;
  std::vector<BarCombo> combos;
};

// A file chooser the host shows: an open or a save dialog with its filter
// (description and pattern pairs, each ended by "|"), its start folder and
// the check boxes and text fields a command adds, which the file kind
// tells. The host gives back the chosen full path (empty on Cancel) and
// the states the user left.
struct FileChooserRequest {
  int32_t file_kind = 0;
  bool save = false;
  std::string filter;
  std::string default_extension;  // without the dot; empty for none
  std::string directory;
  uint32_t help_id = 0;  // the dialog's help context, 0 for the default
  std::vector<int> checks;          // preset, then the user's
  std::vector<std::string> fields;  // preset, then the user's (addresses)
  std::string path;
};

// A modal dialog or property sheet the host shows by name: the page it
// opens on (0 the first, or the command id that chose it) and the values
// it is preset with; the host writes back what the user left.
struct DialogRequest {
  std::string name;
  int32_t page = 0;
  std::vector<std::string> texts;
  std::vector<int32_t> values;
};

// The host's answers to boxes and modal dialogs, and its status bar.
class HostServicesLink {
 public:
  virtual ~HostServicesLink() = default;
  // The answer of the box (kAnswerOk ...).
  virtual int message_box(const BoxRequest& request) = 0;
  // A host without windows that answers the modules' boxes itself (a
  // terminal's, which prints them) takes them through message_box, style
  // whole (its icon, Retry/Cancel among its buttons), in place of the
  // runner of modal questions, which knows neither.
  virtual bool answers_boxes() const { return false; }
  // A modal dialog by its name; the host's answer (IDOK 1, IDCANCEL 2).
  virtual int modal_dialog(const std::string& name) { return (void)name, kAnswerCancel; }
  // A file chooser; kAnswerOk with the path, or kAnswerCancel.
  virtual int choose_file(FileChooserRequest& request) { return (void)request, kAnswerCancel; }
  // A dialog or sheet with values; the host's answer (IDOK 1, IDCANCEL 2).
  virtual int dialog(DialogRequest& request) { return modal_dialog(request.name); }
  virtual void set_pane_text(int pane, const std::string& text) = 0;
  // A line for the debugger's command window (its own window comes with
  // the debug windows; until then the host shows the lines).
  virtual void command_line(const std::string& line) { (void)line; }
  // The value the user types for an input port without a data file, as
  // text (the caller evaluates it); nothing when the user cancels.
  virtual std::optional<std::string> ask_port_input(const std::string& port) { return (void)port, std::nullopt; }
  // The main window's menu bar (its items the bar's pop-ups), which the
  // modules may add to; null when the host has none. After a change the
  // module asks for a redraw.
  virtual MenuEntry* main_menu() { return nullptr; }
  virtual void redraw_menu_bar() {}
  // Creates and docks the bar; false when it could not (a host without a
  // frame creates none).
  virtual bool create_bar(const BarRequest& request) { return (void)request, false; }
  // Whether a bar the frame docked is shown, and showing or hiding it.
  virtual bool bar_visible(uint32_t control_id) { return (void)control_id, false; }
  virtual void show_bar(uint32_t control_id, bool show) { (void)control_id, (void)show; }
  // The active MDI child is maximised: its system menu then stands first
  // on the menu bar and every top-level menu moves one to the right.
  virtual bool child_maximised() { return false; }
  // The text of a control a bar holds (the trace tool bar's status boxes).
  virtual void set_bar_text(uint32_t control_id, const std::string& text) { (void)control_id, (void)text; }
};

// The active source or disassembly window as the debugger asks it: a
// request record whose first word is the code; 1 when the window answered,
// its answer then in value.
struct ViewRequest {
  int32_t code = 0;
  int32_t value = 0;
};
class ActiveViewQuery {
 public:
  virtual ~ActiveViewQuery() = default;
  virtual int query(ViewRequest& request) = 0;
};
inline constexpr int32_t kViewAskStepUnit = 10;
// The second question, answered by the query's result alone: 2 when the
// active window steps by source lines, another positive value when it
// steps by instructions, -1 when it cannot tell (no code window active).
inline constexpr int32_t kViewAskSourceView = 11;
inline constexpr int kViewSourceView = 2, kViewCannotTell = -1;

// The main window the host registered, null before (and after it
// withdrew it).
void register_main_window(MainWindowSink* sink);
MainWindowSink* main_window();
void register_host(HostServicesLink* host);
HostServicesLink* host();
// The active view the windows registered, null while none is active.
void register_active_view(ActiveViewQuery* view);
ActiveViewQuery* active_view();

}  // namespace ide
