// The analyser's main frame as a model: its two resizable bars (the
// project bar and the message bar) with the active bar, the docked flags
// and the bar commands, the window placement and the title, the status
// text, the refresh when the user comes back from another program, and
// the close rule. The window (a QMainWindow) does what it is asked
// through FrameWindow and holds no rule of its own.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/commands.h"
#include "analyzer/cinspect/app/document_templates.h"
#include "analyzer/cinspect/bars/message_bar.h"
#include "analyzer/cinspect/bars/project_frame.h"
#include "common/srcgui/model/bar_frame.h"
#include "common/ui/model/command.h"

namespace cinspect {

// "%i:%i:%i:%i:%i:%i:%i:%i:%i:%i": the placement flags, the show command,
// the minimised and maximised positions and the normal rectangle.
struct WindowPlacement {
  int flags = 0;
  int show = 1;
  int min_x = -1, min_y = -1, max_x = -1, max_y = -1;
  int left = 0, top = 0, right = 0, bottom = 0;
};
inline constexpr int kRestoreToMaximised = 2;
inline constexpr int kShowMaximised = 3;
inline constexpr int kShowMinimised = 2;
std::optional<WindowPlacement> parse_window_pos(std::string_view text);
std::string format_window_pos(const WindowPlacement& p);

// "%s - [%s]" of the title and the project file's name, or the title
// alone; at most 255 characters.
std::string frame_title(std::string_view title, std::string_view project_path);

// The line height the report views space their lines by: the font's
// height, 48 for a font that reports none.
inline int GetTextHeight(int font_height) { return font_height != 0 ? font_height : 48; }

// What the frame asks of its window.
class FrameWindow {
 public:
  virtual ~FrameWindow() = default;
  // Bars and tool bars by control id.
  virtual bool bar_visible(int id) const = 0;
  virtual void show_bar(int id, bool show) = 0;
  virtual bool bar_floating(int id) const = 0;
  // Floats the bar at a point of the frame's client area; a bar that is
  // not dockable stays floating whatever the user drags.
  virtual void float_bar(int id, srcgui::Point client_point, bool dockable) = 0;
  virtual void dock_bar(int id) = 0;
  virtual void focus_active_child_or_frame() = 0;
  virtual void activate_bar(int id) = 0;
  virtual void set_title(const std::string& title) = 0;
  virtual void set_status_text(const std::string& text) = 0;
  virtual void close_child_windows() = 0;
};

class ProjectCommands;

class CMainFrame : public ui::CommandTarget {
 public:
  CMainFrame(CInspectApp& app, bool show_splash);
  ~CMainFrame() override;

  void attach(FrameWindow* window) { window_ = window; }
  CInspectApp& app() { return app_; }
  CProjectBar& project_bar() { return *project_bar_; }
  CMessageBar& message_bar() { return *message_bar_; }
  srcgui::ActiveBar& active_bar() { return active_; }
  bool show_splash() const { return show_splash_; }

  // The bar of a control id (5005, 5008), or null.
  srcgui::CResizeBar* bar(int id);

  // Shows a hidden bar (it becomes the active bar) or hides a shown one.
  void ToggleBar(int id);
  // Floats a docked bar or docks a floating one (the bar commands).
  void float_or_dock(int id);
  void TrackFocusBar(srcgui::CResizeBar* bar, bool window_given, srcgui::CResizeBar* window_bar) {
    active_.TrackFocusBar(bar, window_given, window_bar);
  }

  // The bars' sizes and flags from the profile, and back.
  void load_bar_settings();
  void save_bar_settings();

  // A project named on the command line opened as the start-up opens
  // it. False (and the warning) when the file cannot be read.
  bool open_project(const std::string& path);
  ProjectCommands& project_commands() { return *project_commands_; }
  void SetTitle(const std::string& project_path);
  void status_text(const std::string& text);

  // The window got the focus from prev_is_own (a window of this frame:
  // a direct child, a bar, the status bar) or from another program.
  void OnSetFocus(bool from_own_window);
  // The close rule: false keeps the window open.
  bool OnClose();
  // Command 0 and command 33448: every document and child window closes.
  void close_all_windows(bool request_flag);

  // Runs the text of a worker's message line.
  void add_message_line(const MessageLine& line) { message_bar_->frame().AddText(line.text, line.highlight != 0); }

  // The flags the bar commands check.
  bool message_bar_docked = true, project_bar_docked = true, combo_toolbar_docked = true;
  bool refreshing = false;
  bool print_preview = false;
  bool close_all_request = false;
  int removed_stack_word = 0;

  // Calls into the project and run parts of the program. Saving and
  // closing start with the project's lists: saving writes them back.
  std::function<bool()> run_in_progress;
  std::function<void()> refresh_project_tree;
  std::function<bool()> save_project;
  std::function<void()> close_project;
  // Closes the documents of the views a family without direct placement
  // cannot show (the direct candidates, dependencies, references).
  std::function<void()> close_direct_views;
  // The source jump of a double-clicked line or an opened entry.
  std::function<void(const std::string& path, long line, int flag)> source_jump;

  ProjectHost& host() { return host_; }
  // The kinds of document the windows show, for closing all but some.
  DocumentTemplates& documents() { return documents_; }

  // The command table and the state its rules read.
  FrameCommandTable& commands() { return commands_; }
  FrameState frame_state() const;
  // What the window answers for the rules: a selection in the message
  // window, the views that are open.
  std::function<bool()> message_selection;
  std::function<bool()> graph_view_open;
  // The frame's own flags the rules read.
  bool find_open = false;
  bool options_dialog = false;
  bool analysis_options_dialog = false;
  bool scan_running = false;
  bool analysis_stop_requested = false;
  bool reanalysis_pending = false;

 private:
  void register_commands();
  // The default source jump until the editor opens files: a missing file
  // is warned of, an existing one named in the status bar.
  void default_source_jump(const std::string& path, long line);

  CInspectApp& app_;
  bool show_splash_;
  FrameWindow* window_ = nullptr;
  ProjectHost host_;
  std::unique_ptr<CProjectBar> project_bar_;
  std::unique_ptr<CMessageBar> message_bar_;
  std::unique_ptr<ProjectCommands> project_commands_;
  srcgui::ActiveBar active_;
  FrameCommandTable commands_;
  DocumentTemplates documents_;
};

}  // namespace cinspect
