#include "analyzer/cinspect/app/main_frame.h"

#include <cerrno>
#include <cstdio>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/project_commands.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/paths.h"

namespace cinspect {

namespace {

constexpr size_t kTitleLimit = 255;

// Where the bar commands float a bar, in the frame's client area.
struct FloatPlace {
  int id;
  srcgui::Point at;
};
inline constexpr std::array<FloatPlace, 3> kFloatPlaces = {{
    {ids::kMessageBar, {10, 300}},
    {ids::kProjectBar, {10, 70}},
    {ids::kComboToolBar, {10, 50}},
}};

}  // namespace

std::optional<WindowPlacement> parse_window_pos(std::string_view text) {
  WindowPlacement p;
  const std::string s(text);
  int n = 0;
  if (std::sscanf(s.c_str(), "%i:%i:%i:%i:%i:%i:%i:%i:%i:%i%n", &p.flags, &p.show, &p.min_x, &p.min_y, &p.max_x,
                  &p.max_y, &p.left, &p.top, &p.right, &p.bottom, &n) != 10)
    return std::nullopt;
  return p;
}

std::string format_window_pos(const WindowPlacement& p) {
  char text[160];
  std::snprintf(text, sizeof text, "%i:%i:%i:%i:%i:%i:%i:%i:%i:%i", p.flags, p.show, p.min_x, p.min_y, p.max_x, p.max_y,
                p.left, p.top, p.right, p.bottom);
  return text;
}

std::string frame_title(std::string_view title, std::string_view project_path) {
  std::string t(title);
  if (!project_path.empty()) t += " - [" + plat::name_of(project_path) + "]";
  if (t.size() > kTitleLimit) t.resize(kTitleLimit);
  return t;
}

CMainFrame::CMainFrame(CInspectApp& app, bool show_splash)
    : app_(app), show_splash_(show_splash), commands_([this] { return frame_state(); }) {
  host_.files = &app_.project_files;
  host_.project = &app_.project;
  host_.removed_stack_word = &removed_stack_word;
  host_.file_selected = &app_.file_selected;
  host_.open_source = [this](const std::string& path, long line, int flag) {
    if (source_jump) source_jump(path, line, flag);
    else default_source_jump(path, line);
  };
  project_bar_ = std::make_unique<CProjectBar>(host_);
  message_bar_ = std::make_unique<CMessageBar>();
  message_bar_->frame().jump = [this](const std::string& file, long line) {
    // The editor marks the line as an error line while this is set.
    app_.error_jump = 1;
    host_.open_source(file, line, 0);
    app_.error_jump = 0;
  };
  message_bar_->frame().base_folder = [this] {
    return app_.project.project_file.empty() ? app_.start_folder : plat::directory_of(app_.project.project_file);
  };
  active_.activate = [this](srcgui::CResizeBar* b) {
    if (window_) window_->activate_bar(b->id());
  };
  active_.focus_child_or_frame = [this] {
    if (window_) window_->focus_active_child_or_frame();
  };
  project_commands_ = std::make_unique<ProjectCommands>(app_, *this);
  project_commands_->refresh = [this] {
    if (refresh_project_tree) refresh_project_tree();
  };
  save_project = [this] { return project_commands_->OnSaveProject(); };
  close_project = [this] { project_commands_->CloseProject(); };
  register_commands();
  app_.main_frame = this;
}

CMainFrame::~CMainFrame() {
  if (app_.main_frame == this) app_.main_frame = nullptr;
}

bool CMainFrame::open_project(const std::string& path) { return project_commands_->OpenProjectFromPath(path); }

srcgui::CResizeBar* CMainFrame::bar(int id) {
  if (id == ids::kProjectBar) return project_bar_.get();
  if (id == ids::kMessageBar) return message_bar_.get();
  return nullptr;
}

void CMainFrame::default_source_jump(const std::string& path, long line) {
  if (plat::input_state(path) != plat::InputState::kReadable) {
    ui::message_box(format_text(ids::kSourceMissing, path), ui::Icon::kWarning, ui::Buttons::kOk);
    return;
  }
  status_text(path + "(" + std::to_string(line) + ")");
}

void CMainFrame::ToggleBar(int id) {
  if (window_ == nullptr) return;
  const bool shown = !window_->bar_visible(id);
  window_->show_bar(id, shown);
  srcgui::CResizeBar* b = bar(id);
  if (b == nullptr) return;
  if (shown)
    active_.TrackFocusBar(b, false, nullptr);
  else
    active_.bar_hidden(b);
}

void CMainFrame::float_or_dock(int id) {
  if (window_ == nullptr) return;
  bool* docked = id == ids::kMessageBar ? &message_bar_docked : id == ids::kProjectBar ? &project_bar_docked : &combo_toolbar_docked;
  if (window_->bar_floating(id)) {
    window_->dock_bar(id);
    *docked = true;
    return;
  }
  for (const FloatPlace& f : kFloatPlaces)
    if (f.id == id) window_->float_bar(id, f.at, false);
  *docked = false;
}

FrameState CMainFrame::frame_state() const {
  FrameState s;
  s.busy = run_in_progress && run_in_progress();
  s.open = app_.project_open;
  s.modified = app_.project.modified;
  s.compiling = app_.compile_running != 0;
  s.compile_stop_requested = app_.stop_request != 0;
  for (const auto& f : app_.project_files)
    if (f && f->kind == kKindSource) {
      s.has_files = true;
      break;
    }
  s.file_selected = app_.file_selected;
  CProjectFrm& pf = project_bar_->frame();
  s.tree_selection = pf.shown_tree().tree().caret() != srcgui::kNoItem;
  s.source_root_selected = pf.shown_index() == 0 && pf.root_targeted();
  s.family = app_.project.family;
  s.find_open = find_open;
  s.options_dialog = options_dialog;
  s.analysis_options_dialog = analysis_options_dialog;
  s.scan_running = scan_running;
  s.stop_requested = analysis_stop_requested;
  s.reanalysis_pending = reanalysis_pending;
  s.project_folder_set = !app_.project.project_file.empty();
  s.graph_view_open = graph_view_open && graph_view_open();
  s.message_text = !message_bar_->frame().log().empty();
  s.message_selection = message_selection && message_selection();
  if (window_ != nullptr) {
    s.project_bar_visible = window_->bar_visible(ids::kProjectBar);
    s.message_bar_visible = window_->bar_visible(ids::kMessageBar);
    s.combo_toolbar_visible = window_->bar_visible(ids::kComboToolBar);
    s.main_toolbar_visible = window_->bar_visible(ids::kMainToolBar);
  }
  s.project_bar_docked = project_bar_docked;
  s.message_bar_docked = message_bar_docked;
  s.combo_toolbar_docked = combo_toolbar_docked;
  return s;
}

void CMainFrame::register_commands() {
  FrameCommandTable& t = commands_;
  t.set_body(ids::kViewProjectBar, [this] { ToggleBar(ids::kProjectBar); });
  t.set_body(ids::kViewMessageBar, [this] { ToggleBar(ids::kMessageBar); });
  t.set_body(ids::kHideProjectBar, [this] { ToggleBar(ids::kProjectBar); });
  t.set_body(ids::kHideMessageBar, [this] { ToggleBar(ids::kMessageBar); });
  t.set_body(ids::kDockProjectBar, [this] { float_or_dock(ids::kProjectBar); });
  t.set_body(ids::kDockMessageBar, [this] { float_or_dock(ids::kMessageBar); });
  t.set_body(ids::kDockComboToolBar, [this] { float_or_dock(ids::kComboToolBar); });
  for (int id : {ids::kViewComboToolBar, ids::kComboToolBar}) t.set_body(id, [this] { ToggleBar(ids::kComboToolBar); });
  t.set_body(ids::kMainToolBar, [this] { ToggleBar(ids::kMainToolBar); });
  // The command's own id names no bar, so it toggles nothing.
  t.set_body(ids::kToggleBar, [] {});
  t.set_body(ids::kCloseAllWindows, [this] { close_all_windows(true); });

  // The message window.
  CMessageFrm& m = message_bar_->frame();
  t.set_body(ids::kMessageClear, [&m] { m.ClearAll(); });

  // The project tree: remove and open.
  for (int id : {ids::kRemoveFiles, ids::kRemoveFiles2})
    t.set_body(id, [this] {
      const size_t before = app_.project_files.size();
      project_bar_->frame().RemoveSelected();
      if (app_.project_files.size() != before) app_.project.modified = true;
      if (refresh_project_tree) refresh_project_tree();
    });
  t.set_body(ids::kOpenSelected, [this] { project_bar_->frame().OpenSelected(); });

  // The project's commands; their rules are the table's.
  struct ProjectRow {
    int id;
    void (*run)(ProjectCommands&);
  };
  static constexpr ProjectRow kProjectRows[] = {
      {ids::kNewProject, [](ProjectCommands& c) { c.OnNewProject(); }},
      {ids::kOpenProject, [](ProjectCommands& c) { c.OnOpenProject(); }},
      {ids::kSaveProject, [](ProjectCommands& c) { c.OnSaveProject(); }},
      {ids::kSaveProjectAs, [](ProjectCommands& c) { c.OnSaveProjectAs(); }},
      {ids::kCloseProject, [](ProjectCommands& c) { c.OnCloseProject(); }},
      {ids::kAddFiles, [](ProjectCommands& c) { c.OnAddFiles(); }},
      {ids::kAddFiles2, [](ProjectCommands& c) { c.OnAddFiles(); }},
      {ids::kImportFileList, [](ProjectCommands& c) { c.OnImportFileList(); }},
  };
  for (const ProjectRow& row : kProjectRows) t.set_body(row.id, [this, run = row.run] { run(*project_commands_); });
  t.install(*this);
}

void CMainFrame::load_bar_settings() {
  plat::AppProfile& p = app_.profile();
  project_bar_->load_sizes(p);
  message_bar_->load_sizes(p);
  project_bar_->frame().load_flag(p);
  message_bar_->frame().load_flag(p);
}

void CMainFrame::save_bar_settings() {
  plat::AppProfile& p = app_.profile();
  project_bar_->save_sizes(p);
  message_bar_->save_sizes(p);
  project_bar_->frame().save_flag(p);
  message_bar_->frame().save_flag(p);
}

void CMainFrame::SetTitle(const std::string& project_path) {
  if (window_) window_->set_title(frame_title(ui::text(ids::kAppTitle), project_path));
}

void CMainFrame::status_text(const std::string& text) {
  if (window_) window_->set_status_text(text);
}

void CMainFrame::OnSetFocus(bool from_own_window) {
  if (from_own_window || !app_.project_open || refreshing) return;
  if (refresh_project_tree) refresh_project_tree();
}

bool CMainFrame::OnClose() {
  if (run_in_progress && run_in_progress()) {
    ui::message_box(ui::text(ids::kRunInProgress), ui::Icon::kWarning, ui::Buttons::kOk);
    return false;
  }
  if (app_.project_open) {
    if (app_.project.modified) {
      const int answer = ui::message_box(format_text(ids::kSaveModified, app_.project.project_file), ui::Icon::kQuestion,
                                         ui::Buttons::kYesNoCancel);
      if (answer != ui::kYes && answer != ui::kNo) return false;
      if (answer == ui::kYes && save_project && !save_project()) return false;
    }
    if (close_project) close_project();
  }
  return true;
}

void CMainFrame::close_all_windows(bool request_flag) {
  if (request_flag) close_all_request = true;
  // The documents' views land with later windows; their child windows
  // close here.
  if (window_) window_->close_child_windows();
}

}  // namespace cinspect
