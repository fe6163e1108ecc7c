/*
 * Carries the engine's requests to the outside: output, commands, files and debugger questions go
 * through the forwarder calls, while language, series and folders come from the manager object,
 * with the base class as the fallback. Questions to the user go to the IDE host or the UI runner,
 * and an AskingScope takes the wait cursor down for as long as they are open. That scope and
 * wait_cursor share one depth counter and one show function, so each call that turns the cursor on
 * needs one that turns it off. The configurator and the project page are made on request and kept
 * in members, so the pointers handed out stay the host's property.
 */
#include "ide/manager/shell/forward/module_host.h"

#include <climits>
#include <string>
#include <vector>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/file_chooser.h"
#include "common/ui/model/prompts.h"
#include "ide/manager/forward/forwarders.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/store/memory_page.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/util/rtos_configurator.h"
#include "ide/shared/host_link.h"

namespace {

// Built on first use and returned by reference, so ManSetWaitCursorShow can assign through it even
// before other statics of the program are set up.
std::function<void(bool)>& wait_cursor_show() {
  static std::function<void(bool)> show;
  return show;
}

int& wait_depth() {
  static int depth = 0;
  return depth;
}

// A question asked while the wait cursor shows gets the ordinary cursor
// until it is answered.
class AskingScope {
 public:
  // The depth is copied once, so the destructor puts back exactly as many levels as were taken
  // down, even if the counter changes while the question is open. At depth 2 the show function
  // hears false twice, then true twice.
  AskingScope() : depth_(wait_depth()) {
    if (wait_cursor_show())
      for (int i = 0; i < depth_; ++i) wait_cursor_show()(false);
  }
  ~AskingScope() {
    if (wait_cursor_show())
      for (int i = 0; i < depth_; ++i) wait_cursor_show()(true);
  }
  AskingScope(const AskingScope&) = delete;
  AskingScope& operator=(const AskingScope&) = delete;

 private:
  int depth_;
};

// The OS manager's configurator through its forwarders.
class ForwardedConfigurator final : public ManRtosConfigurator {
 public:
  int add_project_type(int32_t& word, std::string& text) override {
    char name[260] = {};
    const int r = ManRcfAddProjectType(&word, name, static_cast<int>(sizeof name));
    // The forced zero ends the text even if the callee filled all 260 bytes. The text is replaced
    // whatever the result, unlike in get_config_file.
    name[sizeof name - 1] = '\0';
    text = name;
    return r;
  }
  int get_config_file(std::string& name) override {
    // One byte longer than the size passed on, so the last byte lies beyond what the callee was
    // told of and can always take the terminating zero. A result of 0 leaves the caller's name as
    // it was.
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    const int r = ManRcfGetConfigFile(buffer.data(), PATH_MAX);
    buffer.back() = '\0';
    if (r != 0) name = buffer.data();
    return r;
  }
  int init_model() override {
    ManRcfInitCMObject();
    return 1;
  }
  int select_config_file(const std::string& path) override { return ManRcfSetSelectConfigFile(path.c_str()); }
  // Starts the header walk and returns its first name. The position lives in the object between
  // calls, so one configurator can carry only one walk at a time, and starting again drops the
  // earlier one.
  int first_kernel_header(std::string& name) override {
    position_ = ManRcfGetFirstKernelHeaderFilename();
    return next_kernel_header(name);
  }
  int next_kernel_header(std::string& name) override {
    // Zero means no walk was started or it has reached its end, so calling this before
    // first_kernel_header simply returns 0.
    if (position_ == 0) return 0;
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    if (ManRcfGetNextKernelHeaderFilename(&position_, buffer.data(), PATH_MAX, "") == 0) return 0;
    buffer.back() = '\0';
    name = buffer.data();
    return 1;
  }
  // Like execute_command, this lets the OS manager fill three buffers and then replaces all three
  // strings; a buffer left untouched gives an empty string.
  void make_header_command(std::string& command, std::string& display, std::string& title, int force) override {
    Lines l;
    ManRcfGetMakeHeaderCommandLine(l.command.data(), kCommand, l.display.data(), kCommand, l.title.data(), kTitle,
                                   force);
    l.take(command, display, title);
  }
  void execute_command(std::string& command, std::string& display, std::string& title, int compiled,
                       int force) override {
    Lines l;
    ManRcfGetExecuteCommandLine(l.command.data(), kCommand, l.display.data(), kCommand, l.title.data(), kTitle,
                                compiled, force);
    l.take(command, display, title);
  }

 private:
  // Sizes as told to the callee; each buffer has one byte more for the zero. The three together
  // take 32769 + 32769 + 1025 = 66563 bytes, which the vectors keep on the heap and off the stack.
  static constexpr int kCommand = 32768, kTitle = 1024;
  struct Lines {
    std::vector<char> command = std::vector<char>(kCommand + 1, '\0');
    std::vector<char> display = std::vector<char>(kCommand + 1, '\0');
    std::vector<char> title = std::vector<char>(kTitle + 1, '\0');
    void take(std::string& c, std::string& d, std::string& t) {
      command.back() = display.back() = title.back() = '\0';
      c = command.data();
      d = display.data();
      t = title.data();
    }
  };
  intptr_t position_ = 0;
};

ui::Icon icon_of(int icon) {
  switch (icon) {
    case kManIconStop: return ui::Icon::kError;
    case kManIconQuestion: return ui::Icon::kQuestion;
    case kManIconExclamation: return ui::Icon::kWarning;
    case kManIconInformation: return ui::Icon::kInformation;
    default: return ui::Icon::kNone;
  }
}

// The callers use c_str() of the returned temporary directly in a call, which is sound because the
// temporary lives until that full expression ends.
std::string with_line_end(std::string_view line) {
  std::string text(line);
  text += '\n';
  return text;
}

}  // namespace

ManModuleHost::ManModuleHost() = default;
ManModuleHost::~ManModuleHost() = default;

void ManModuleHost::output_line(std::string_view line) { ManCmnDisplayString(with_line_end(line).c_str(), 0); }

void ManModuleHost::output_color_line(std::string_view line, uint32_t color) {
  ManCmnDisplayColorString(with_line_end(line).c_str(), color);
}

int ManModuleHost::message_box(const ManBoxRequest& box) {
  const AskingScope asking;
  const int buttons = box.style & kManButtonMask;
  // A host that answers boxes gets the style unconverted, and its answer is returned as it is. The
  // mapping to the runner's buttons and icons below is needed only without such a host.
  if (ide::HostServicesLink* host = ide::host(); host != nullptr && host->answers_boxes()) {
    ide::BoxRequest request;
    request.text = box.text;
    request.style = box.style;
    request.help_id = box.help_id;
    return host->message_box(request);
  }
  ui::Buttons b = ui::Buttons::kOk;
  // A button set not listed here keeps the single OK button set above.
  switch (buttons) {
    case kManBoxOkCancel:
    case kManBoxRetryCancel: b = ui::Buttons::kOkCancel; break;
    case kManBoxYesNo: b = ui::Buttons::kYesNo; break;
    case kManBoxYesNoCancel: b = ui::Buttons::kYesNoCancel; break;
    default: break;
  }
  const int answer = ui::message_box(box.text, icon_of(box.icon), b, box.help_id);
  // The runner knows no Retry button: its OK stands for it.
  if (buttons == kManBoxRetryCancel && answer == ui::kOk) return kManAnswerRetry;
  return answer;
}

int ManModuleHost::modal(const ManModalRequest& request) {
  const AskingScope asking;
  ui::ModalRequest r;
  r.template_id = request.template_id;
  r.show = request.show;
  return ui::runner().modal(r);
}

// The folder is both input and output: the chooser starts in it, and it is overwritten only when
// the user confirms a non-empty choice. On a cancel, or when no dialog could be shown, it keeps
// its value and the result is 0.
int ManModuleHost::browse_for_folder(const std::string& title, std::string& folder) {
  const AskingScope asking;
  ui::FileChooserModel chooser;
  chooser.mode = ui::FileChooserModel::Mode::kFolder;
  chooser.title = title;
  chooser.directory = folder;
  ui::NoModel request;
  const std::optional<int> answer = ui::show_dialog("ManBrowseForFolder", &chooser, request);
  if (!answer || *answer != ui::kOk || chooser.path().empty()) return 0;
  folder = chooser.path();
  return 1;
}

int ManModuleHost::file_dialog(const ManFileDialogRequest& request, std::vector<std::string>& paths) {
  const AskingScope asking;
  const std::optional<std::string> chosen = ui::runner().file_dialog(request.request);
  if (!chosen || chosen->empty()) return 0;
  // The list is replaced, not added to, and holds exactly one path; on a cancel it is left alone.
  paths = {*chosen};
  return 1;
}

int ManModuleHost::can_save_file(const std::string& path) { return ManCmnCanSaveFile(path.c_str()); }

int ManModuleHost::create_backup_file(const std::string& name, const std::string& path) {
  return ManCmnCreateBackupFile(name.c_str(), path.c_str());
}

int ManModuleHost::remove_backup_file(const std::string& name) { return ManCmnRemoveBackupFile(name.c_str()); }

std::vector<std::string> ManModuleHost::edit_states() {
  std::vector<std::string> states;
  // The common module's walk ends with a null state; the bound keeps a
  // walk that never ends from hanging the manager.
  intptr_t position = ManCmnGetFirstEditState();
  for (int i = 0; position != 0 && i < 100000; ++i) {
    const char* state = ManCmnGetNextEditState(&position);
    if (state == nullptr) break;
    // Copied at once, so the list does not depend on the common module's memory after the next
    // step of the walk.
    states.emplace_back(state);
  }
  return states;
}

int ManModuleHost::language_id() const {
  const CManager* m = ManGetManager();
  return m != nullptr ? m->language() : ManHost::language_id();
}

// An empty series in the manager counts as not set and the base class answers. The two folder
// queries below follow the same rule, while language_id takes the manager's value whenever there
// is a manager.
std::string ManModuleHost::series_text() const {
  const CManager* m = ManGetManager();
  return m != nullptr && !m->series().empty() ? m->series() : ManHost::series_text();
}

std::string ManModuleHost::tool_root() const {
  const CManager* m = ManGetManager();
  return m != nullptr && !m->tool_root().empty() ? m->tool_root() : ManHost::tool_root();
}

std::string ManModuleHost::module_dir() const {
  const CManager* m = ManGetManager();
  return m != nullptr && !m->module_folder().empty() ? m->module_folder() : ManHost::module_dir();
}

void ManModuleHost::set_source_base_name(const std::string& path) { ManDebPathSetSourceBaseName(path.c_str(), 0); }

void ManModuleHost::stop_command() { ManCmnStopCommand(); }

int ManModuleHost::exec_command(const std::string& command, int to_output) {
  return ManCmnExecCommand(command.c_str(), to_output);
}

int ManModuleHost::exec_redirect_file(const std::string& command, const std::string& file) {
  return ManCmnExecRedirectFile(command.c_str(), file.c_str());
}

std::string ManModuleHost::update_build_info(int tool_kind, const std::string& source) {
  (void)source;
  constexpr int kSize = 32768;
  // Zero-filled, so the result is an empty string if the common module writes nothing.
  std::vector<char> buffer(kSize + 1, '\0');
  ManCmnUpdateBuildInfo(tool_kind, buffer.data(), kSize);
  buffer.back() = '\0';
  return buffer.data();
}

void ManModuleHost::refresh_file(const std::string& path, const std::string& new_path) {
  ManCmnRefreshFile(path.c_str(), new_path.c_str());
}

ManRtosConfigurator* ManModuleHost::rtos_configurator() {
  const CDLLFuncWrap* table = ManGetDLLFuncWrap();
  // Tested on every call, so null is returned whenever the OS manager is absent, even if a
  // configurator was made earlier. The object is made once and reused, and its header walk
  // position stays with it.
  if (table == nullptr || table->os_manager_instance() == nullptr) return nullptr;
  if (!rtos_) rtos_ = std::make_unique<ForwardedConfigurator>();
  return rtos_.get();
}

void ManModuleHost::update_manager_info(int event, CManProject* project, CManConfig* config) {
  (void)project;
  (void)config;
  ManCmnUpdateManagerInfo(event);
}

void ManModuleHost::show_project_configs(CManProject* project) {
  if (CManager* m = ManGetManager()) m->ShowWorkspaceProjects(project);
}

int ManModuleHost::save_all_files(int ask) { return ManCmnFileSaveAllAskMode(ask); }

int ManModuleHost::debugger_loading_on_demand() { return ManDebFileCheckOndemand(); }

int ManModuleHost::debug_session_running() { return ManDebCheckDebug(); }

int ManModuleHost::load_target_file() { return ManUviDebLoadTargetFile(); }

void ManModuleHost::add_recent_file(const std::string& path) {
  if (CManager* m = ManGetManager()) m->AddRecentProject(path);
}

std::string ManModuleHost::active_document_file() {
  const char* file = ManCmnGetActiveFilename();
  // A std::string must not be built from a null pointer, so no active file becomes the empty
  // string.
  return file != nullptr ? file : "";
}

std::string ManModuleHost::debugger_source_file() {
  if (ManDebCheckActiveMDISource() == 0) return {};
  return active_document_file();
}

void ManModuleHost::create_project_page() {
  // A page from the hook is only borrowed, whereas the memory page made below belongs to this
  // host.
  if (ManProjectPage* (*open)() = ManProjectPageOpenHook(); open != nullptr) {
    page_ = open();
    return;
  }
  // Without a window layer the members a project file lists would be
  // written back as none.
  memory_page_ = std::make_unique<ManMemoryPage>();
  page_ = memory_page_.get();
}

void ManModuleHost::destroy_project_page() {
  // Cleared first, so that project_page() no longer hands out the page while it is being freed or
  // closed.
  page_ = nullptr;
  memory_page_.reset();
  if (void (*close)() = ManProjectPageCloseHook(); close != nullptr) close();
}

void ManModuleHost::status_text(const std::string& text) {
  if (CManager* m = ManGetManager()) m->SetStatusText(text);
}

// Only stores the function: levels already counted are not replayed to one installed while a wait
// is under way.
void ManSetWaitCursorShow(std::function<void(bool on)> show) { wait_cursor_show() = std::move(show); }

void ManModuleHost::wait_cursor(bool on) {
  // Counted even without a show function. After on, on, off the depth is 1, so the wait still
  // holds.
  wait_depth() += on ? 1 : -1;
  if (wait_cursor_show()) wait_cursor_show()(on);
}
