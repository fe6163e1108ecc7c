// The ZIPC link's module object: the menu under Project, the six commands
// and their enabling, the channel to the emulator windows over the IDE's
// IPC endpoints, the start of the emulator program, the tool's registry
// entries and its access library, and the option page of the emulator's
// start settings. One object per process, reached through module_object().
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "ide/addins/shared/menu_insert.h"
#include "ide/addins/shared/texts.h"
#include "ide/addins/zipc/model/binder.h"
#include "ide/addins/zipc/model/link.h"
#include "ide/addins/zipc/model/parse.h"

namespace plat {
class RegistryStore;
}

namespace zipc {

inline constexpr unsigned kCmdConnect = 40992, kCmdDisconnect = 40993, kCmdAbout = 40994, kCmdOption = 40995,
                          kCmdVipStart = 40996, kCmdVipStop = 40997;
inline constexpr int kStrEmulatorClass = 8000, kStrSection = 8001, kStrAppName = 8002, kStrCommandOptions = 8003,
                     kStrTimeOut = 8101, kStrOptionCaption = 8103, kStrEmulatorGone = 8104;
inline constexpr const char* kEmulatorClass = "ZIPC EmulatorV5.0 Class";
inline constexpr const char* kSection = "AddinDLL\\Zipc";
inline constexpr const char* kKeyAppName = "AppName";
inline constexpr const char* kKeyOptions = "CommandOptions";
inline constexpr const char* kTraceClass = "__UxDmpWin";
inline constexpr const char* kToolKey = "Software\\Torvane\\ZIPC";
inline constexpr const char* kLibraryName = "ZipcAcs.so";
inline constexpr const char* kEmulatorProgram = "ZipcEmu";
// Pop-up 3 of the main menu: Project.
inline constexpr size_t kProjectMenu = 3;
// After a start the emulator's windows are looked for this often, this
// many times (10 s): an emulator that never opens one must not hold the IDE.
inline constexpr int kSearchIntervalMs = 200, kSearchRounds = 50;
// Titles and the about texts are shown at most this long.
inline constexpr size_t kTitleLimit = 260, kAboutLimit = 256;
inline constexpr const char* kAboutText =
    "COMMUNICATION MODULE FOR ZIPC\r\n\r\nMERIDAX 513 ZIPC link\r\nCopyright (C) Kelvora. All rights reserved.";

// The Connect dialog (1001): the emulator windows' titles, the first
// selected; OK answers the selection.
inline constexpr int kConnectTemplate = 1001, kConnectList = 1503;
struct ConnectRequest {
  std::vector<std::string> titles;
  int selected = 0;
};
inline constexpr const char* kConnectDialog = "CConnectDlg";
// The About dialog (1002).
inline constexpr int kAboutTemplate = 1002, kAboutStatic = 1504, kAboutState = 1506;
struct AboutRequest {
  std::string about;
  std::string state;
};
inline constexpr const char* kAboutDialog = "CAboutDlg";
const ui::DialogSpec& connect_template();
const ui::DialogSpec& about_template();

// The option page (1000): the emulator program and its parameters.
inline constexpr int kPageTemplate = 1000, kBrowseButton = 1500, kPathEdit = 1501, kParamsEdit = 1502;
inline constexpr size_t kOptionLimit = 259;
inline constexpr const char* kBrowseFilter = "ZipcEmu File (*)|*|All Files (*)|*||";
inline constexpr const char* kSheetName = "CZipcOptionSheet";
const ui::DialogSpec& option_page_template();

class COptSetup : public ui::PropertyPage {
 public:
  explicit COptSetup(std::string tool_folder = {})
      : ui::PropertyPage(option_page_template()), tool_folder_(std::move(tool_folder)) {}
  std::string params;
  std::string path;
  // Reads both values; with no program yet and the tool installed, its
  // emulator becomes the program and is written at once.
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnBrowse();

 private:
  std::string tool_folder_;
};

class COptionSheet : public ui::PropertySheet {
 public:
  explicit COptionSheet(std::string tool_folder = {});
  bool OnInitDialog() override;
  COptSetup page;
};

// What InitDLL learns of the tool from its registry key.
struct ToolSetup {
  std::string version;
  std::string tool_folder;
  // The access library: a path in the tool folder, or the default name.
  std::string library = kLibraryName;
};
// The greatest name without regard to case (a text comparison: V2.0
// comes after V10.0).
std::string greatest_version(const std::vector<std::string>& names);
// The folder and the file name joined by one separator.
std::string join_tool_path(const std::string& folder, const std::string& name);
ToolSetup read_tool_setup(const plat::RegistryStore& store, const std::string& profile_version,
                          const std::function<void(std::string_view)>& trace);

// The emulator's argument vector: the program, then the options split as
// the IDE splits command texts (no shell).
std::vector<std::string> emulator_arguments(const std::string& program, const std::string& options);

class CDllManage : public Channel {
 public:
  // What the module reaches outside itself, replaceable in tests.
  struct Services {
    std::function<std::vector<Window>(const std::string& class_name)> find;
    std::function<std::string(Window)> title;
    std::function<std::string(Window)> class_of;
    std::function<bool(Window)> alive;
    // A copy-data frame and its reply; none when not delivered in time.
    std::function<std::optional<int64_t>(Window to, uint32_t number, const std::string& text)> send;
    std::function<pid_t(const std::vector<std::string>& args, int* error)> start;
    // Runs a call after the milliseconds; empty: the start's later
    // searches are not made.
    std::function<void(int ms, std::function<void()>)> later;
    // Lets the main window repaint what is pending, running no command.
    std::function<void()> paint;
    // Opens a library: its handle, or null with the reason.
    std::function<void*(const std::string& path, std::string& why)> open_library;
    // Shows a text in the main window's status line.
    std::function<void(const std::string&)> status;
  };

  CDllManage();
  ~CDllManage() override;
  CDllManage(const CDllManage&) = delete;
  CDllManage& operator=(const CDllManage&) = delete;

  // The trace window, the tool's entries and its library. A null store
  // reads the user's.
  void init_dll(void* common, const char* series, int language, const plat::RegistryStore* store = nullptr);
  // The binder over the modules now all loaded, and the conversation.
  void ready_for_init_instance();
  int init_instance();
  void set_customize_menu() { AddZipcMenu(); }
  int on_cmd_msg(unsigned id, int code, void* extra);
  void message_string(unsigned id, char* text, int size) const { texts_.copy(static_cast<int>(id), text, size); }
  // A text of a peer: 1 when taken.
  int on_copy_data(Window sender, uint32_t number, std::string_view bytes);
  // The tool's registered messages: what they return to it.
  intptr_t on_vip_message(uintptr_t code, intptr_t argument);
  intptr_t on_project_message(uintptr_t request, intptr_t argument);
  // Ends the conversations; the module itself stays.
  void on_close();

  void AddZipcMenu();
  int DisplayMessage(int id);
  bool IsOsManagerAvailable();
  bool enabled(unsigned id);
  void ConnectEmulator();
  void DisconnectEmulator(bool notify);
  void About();
  int Option();
  intptr_t SendZipcText(int mode, int kind, std::string_view body) override;
  // The emulator windows of the last search.
  const std::vector<Window>& SearchEmulators();

  Services& services() { return services_; }
  LinkState& state() { return state_; }
  // Null before ReadyForInitInstance.
  Link* link() { return link_.get(); }
  CParse* parser() { return parser_.get(); }
  CInterface& api() { return api_; }
  const std::string& tool_folder() const { return tool_.tool_folder; }
  const ToolSetup& tool() const { return tool_; }
  void* library() const { return library_; }
  bool workspace_mode() const { return workspace_mode_; }
  Window trace_window() const { return trace_window_; }
  void trace(std::string_view line);
  // For tests: a library as if loaded, a trace window as if found.
  void set_library(void* library) { library_ = library; }
  void set_trace_window(Window w) { trace_window_ = w; }

 private:
  std::string text(int id) const { return std::string(texts_.text(id)); }
  void start_emulator();
  void search_after_start(int rounds_left);
  Hooks hooks();
  // The About box with the link's state as it is now.
  void show_about_now();
  void tell_if_emulator_gone();

  addins::ModuleTexts texts_;
  addins::MenuInsertion menu_;
  Services services_;
  CInterface api_;
  LinkState state_;
  std::unique_ptr<Link> link_;
  std::unique_ptr<CParse> parser_;
  void* common_ = nullptr;
  void* manager_ = nullptr;
  void* os_manager_ = nullptr;
  int language_ = 0;
  std::string series_;
  ToolSetup tool_;
  bool workspace_mode_ = false;
  void* library_ = nullptr;
  std::vector<Window> emulators_;
  Window trace_window_ = 0;
  bool window_ = false;
  std::optional<bool> os_manager_available_;
  // Bumped by every new start, so an older start's searches stop.
  int start_generation_ = 0;
  bool told_gone_ = false;  // the user was told the connected emulator has ended
};

CDllManage* module_object();
void create_module_object();
void delete_module_object();

}  // namespace zipc
