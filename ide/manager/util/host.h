// Everything the project manager asks of the world around it goes through
// one host: the lines it writes to the output window, its message boxes
// and modal dialogs, the common module's save check, the IDE's language
// and profile keys, the tool-line root, its own folder and the debugger's
// source base. The module shell answers over its bindings to the other
// modules, a console host from its command line, a test from a script. No
// manager code reaches a window, a box or another module but through it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CManConfig;
class CManProject;
class ManProjectPage;
class ManRtosConfigurator;
struct ManFileDialogRequest;

// Message-box styles as the Windows calls number them: the buttons in
// the low bits, the icon in 0x70.
inline constexpr int kManBoxOk = 0x00, kManBoxOkCancel = 0x01, kManBoxYesNoCancel = 0x03, kManBoxYesNo = 0x04,
                     kManBoxRetryCancel = 0x05;
inline constexpr int kManButtonMask = 0x0F;
inline constexpr int kManIconStop = 0x10, kManIconQuestion = 0x20, kManIconExclamation = 0x30,
                     kManIconInformation = 0x40;
inline constexpr int kManIconMask = 0x70;
// The buttons' answers.
inline constexpr int kManAnswerOk = 1, kManAnswerCancel = 2, kManAnswerRetry = 4, kManAnswerYes = 6,
                     kManAnswerNo = 7;

// The primary language ids the IDE hands its modules.
inline constexpr int kManLanguageJapanese = 17, kManLanguageEnglish = 9;

struct ManBoxRequest {
  std::string text;
  int style = kManBoxOk;  // buttons and icon
  int icon = 0;           // the icon alone, as the text's code chose it
  uint32_t help_id = 0;   // 0: no help context
};

// A modal dialog of the manager: its template id names it to a host that
// answers by script; show runs the real dialog (a host with windows calls
// it), data is the dialog's own record for an answering host to fill.
struct ManModalRequest {
  int template_id = 0;
  std::function<int()> show;
  void* data = nullptr;
};

class ManHost {
 public:
  virtual ~ManHost() = default;

  // One line to the output window, without its line end (a text of
  // several lines holds '\n' between them).
  virtual void output_line(std::string_view line) = 0;
  // The same in a colour (0x00BBGGRR); a host without colours writes it
  // plainly.
  virtual void output_color_line(std::string_view line, uint32_t color) {
    (void)color;
    output_line(line);
  }
  // The answer of the box (kManAnswer...).
  virtual int message_box(const ManBoxRequest& box) = 0;
  // Every modal question; the button that ended it.
  virtual int modal(const ManModalRequest& request) = 0;

  // The common module's check before a file is written: 0 when it may be,
  // 2 for an empty path or a missing file, 5 for a read-only one.
  virtual int can_save_file(const std::string& path);

  // The common module's safety copy of a file about to be replaced,
  // under a name ("SIMPRJ", "SIMWSP", "SIMDAT"): 0, or the system's error
  // code (also for a file that does not exist). The default keeps the copy
  // below the user's configuration folder until it is removed.
  virtual int create_backup_file(const std::string& name, const std::string& path);
  // Drops the copy of that name: 0, or the error code of a failed delete.
  virtual int remove_backup_file(const std::string& name);
  // The states of the open editor windows ("path:line"), in the common
  // module's order; none in a host without editors.
  virtual std::vector<std::string> edit_states() { return {}; }
  // 1 when the user edits in an external editor instead of the IDE's own:
  // a workspace then opens without its editor windows. The default asks
  // the manager's editor settings, through the question their layer
  // installs (ManSetExternalEditorQuery).
  virtual int external_editor_in_use();
  // Lets the windows repaint between the lines of a long read or write.
  virtual void dispatch_paint() {}

  // The IDE's language id (17 Japanese; anything else is English).
  virtual int language_id() const { return kManLanguageEnglish; }
  // The IDE's profile root ("Software\<registry key>\<program>") and its
  // registry key ("<company>\<product>", the "%s" of "Software\%s").
  virtual std::string profile_root_key() const { return "Software\\Kelvora\\Meridax\\Meridax513"; }
  virtual std::string registry_key() const { return "Kelvora\\Meridax"; }
  // The INI file the IDE keeps its profile in instead of the registry;
  // empty when it keeps none.
  virtual std::string profile_ini_path() const { return {}; }
  // The series digits the IDE was started for.
  virtual std::string series_text() const { return "513"; }
  // The tool-line root as the manager object found it (ending in '/'),
  // and the module's own folder.
  virtual std::string tool_root() const;
  virtual std::string module_dir() const;
  // Hands the debugger the base folder of its sources.
  virtual void set_source_base_name(const std::string& path) { (void)path; }
  // Tells the common module's command runner to stop the running command.
  // The default stops the command its own runner started.
  virtual void stop_command();
  // The common module's run of a command text, its lines in the output
  // window when to_output is set: the command's exit code, 128 plus the
  // signal that ended it, -1 when it cannot start. The default runs it
  // here, split as every command text is, in the current folder, with the
  // child's output on this process's own.
  virtual int exec_command(const std::string& command, int to_output);
  // The same with its standard output written into file.
  virtual int exec_redirect_file(const std::string& command, const std::string& file);
  // How many tools of a build may run at once. One (the default) runs
  // each through exec_command; more lets the build run a configuration's
  // independent sources side by side, itself, with their output taken in
  // and handed to tool_line in the order one at a time would show it.
  virtual int parallel_jobs() { return 1; }
  // A line such a tool wrote, without its line end: from its standard
  // error when error is set. The default shows it as an output line.
  virtual void tool_line(std::string_view line, int error) {
    (void)error;
    output_line(line);
  }
  // Whether tool_line shows a line of standard error otherwise than one of
  // standard output. Where it does not (the default), such a tool's two
  // streams come on one pipe, in the order the tool wrote them, all as
  // standard output.
  virtual bool tool_streams_apart() { return false; }
  // The words the loaded modules add to the command line of a tool kind
  // for a source (at most 32767 characters); none without modules.
  virtual std::string update_build_info(int tool_kind, const std::string& source) {
    (void)tool_kind;
    (void)source;
    return {};
  }
  // The folder picker with its title: 1 and the chosen folder, or 0 and
  // folder unchanged when cancelled. A host without windows chooses none.
  virtual int browse_for_folder(const std::string& title, std::string& folder) {
    (void)title;
    (void)folder;
    return 0;
  }
  // A file dialog of the manager: 1 and the chosen paths, 0 when it was
  // cancelled. A host without windows chooses none.
  virtual int file_dialog(const ManFileDialogRequest& request, std::vector<std::string>& paths) {
    (void)request;
    (void)paths;
    return 0;
  }
  // The common module's reload of the editor window of a file that
  // changed under it (now at new_path), and its look at the active
  // document's file state; nothing without editors.
  virtual void refresh_file(const std::string& path, const std::string& new_path) {
    (void)path;
    (void)new_path;
  }
  virtual void update_active_file() {}
  // The application's wait cursor shown (on) and taken away again, in
  // nested pairs; nothing without windows.
  virtual void wait_cursor(bool on) { (void)on; }
  // The project window's page while a workspace is open; none in a host
  // without windows.
  virtual ManProjectPage* project_page() { return nullptr; }
  // The OS-manager module's configurator; none without that module.
  virtual ManRtosConfigurator* rtos_configurator() { return nullptr; }
  // The common module's broadcast of a manager-info event (0 to 8) to the
  // other modules, for a configuration of a project (either may be none).
  virtual void update_manager_info(int event, CManProject* project, CManConfig* config) {
    (void)event;
    (void)project;
    (void)config;
  }
  // The manager's toolbar selectors show project and its refilled list of
  // configurations.
  virtual void show_project_configs(CManProject* project) { (void)project; }
  // The common module's save of the open documents before a build: with
  // ask each changed one is offered, else all are saved; 0 when the user
  // cancelled. A host without editors has nothing to save.
  virtual int save_all_files(int ask) {
    (void)ask;
    return 1;
  }
  // The debugger's answers around a build: whether it loads on demand
  // now, whether a session runs, and its load of the target file (0
  // loaded, -2 failed, -3 busy).
  virtual int debugger_loading_on_demand() { return 0; }
  virtual int debug_session_running() { return 0; }
  virtual int load_target_file() { return -1; }
  // The project window's page made for a workspace that opens, and
  // destroyed when it closes; a host without windows keeps its own.
  virtual void create_project_page() {}
  virtual void destroy_project_page() {}
  // A line for the main window's status bar; none without one.
  virtual void status_text(const std::string& text) { (void)text; }
  // The main window's recent-file list takes path.
  virtual void add_recent_file(const std::string& path) { (void)path; }
  // Opens the workspace at path again once the running command has
  // returned (the source-control operation that changed its files).
  virtual void post_reopen_workspace(const std::string& path) { (void)path; }
  // The debugger's check of a set-up file for config: it reads the
  // debugger list of the emulator definition file, hands it the
  // configuration's debugger choice and checks the file. -1 when the
  // definition file cannot be read, 0 for a set-up file it cannot use, 1.
  // A host without the debugger can only tell whether the file is there.
  virtual int check_debugger_setup(CManConfig* config, const std::string& setup_file);
  // The file of the active editor document; empty without one.
  virtual std::string active_document_file() { return {}; }
  // The file of the active window's document when that window is a
  // debugger source window; empty otherwise.
  virtual std::string debugger_source_file() { return {}; }
};

// The host every manager call uses; without one set, a host that writes
// nothing and answers each box and dialog with its least-doing button
// (OK alone, else Cancel or No).
ManHost& ManGetHost();
// Of a text written with its Japanese form beside it, the one of the
// host's language.
const char* ManInLanguage(const char* en, const char* ja);
// Installs host (null: back to the silent one); returns the previous one.
ManHost* ManSetHost(ManHost* host);

// The question the default external_editor_in_use asks: installed by the
// settings while they exist, null (none in use) otherwise.
void ManSetExternalEditorQuery(int (*query)());

// The answer that does least for a box of the style.
int ManLeastAnswer(int style);
// The common module's save check on this system (ManHost's default).
int ManDefaultCanSaveFile(const std::string& path);
// The file a safety copy of the name is kept in by ManHost's default.
std::string ManDefaultBackupPath(const std::string& name);
// The common module's runs on this system (ManHost's defaults): the text
// split into an argument vector, the program found along the PATH the
// child gets, started in the current folder in a process group of its own
// (interrupts passed on, standard input /dev/null). A stdout_fd of -1
// leaves the child's output on this process's.
int ManDefaultExecCommand(const std::string& command, int stdout_fd);
int ManDefaultExecRedirectFile(const std::string& command, const std::string& file);
// Stops the command the default runner is running: its process group gets
// SIGINT, as Ctrl-C at a terminal gives it. Nothing when none runs.
void ManDefaultStopCommand();

// The wait cursor for the life of the object.
class ManWaitCursor {
 public:
  ManWaitCursor() { ManGetHost().wait_cursor(true); }
  ~ManWaitCursor() { ManGetHost().wait_cursor(false); }
  ManWaitCursor(const ManWaitCursor&) = delete;
  ManWaitCursor& operator=(const ManWaitCursor&) = delete;
};
