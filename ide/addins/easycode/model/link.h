// The structogram editor's link: the EasyCODE menu under Project, the
// start of the editor with this module's endpoint on its command line,
// and the records by which the two follow each other: the IDE reports the
// source file, the execution line and the break points; the editor names
// its window, reports its file and drives the debugger.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "ide/addins/easycode/model/record.h"
#include "ide/addins/shared/menu_insert.h"
#include "ide/addins/shared/texts.h"
#include "ide/shared/ipc/endpoint.h"

struct DebBreakpointRecord;

namespace easycode {

inline constexpr unsigned kStartCommand = 40960, kTerminateCommand = 40961, kOptionCommand = 40962;
inline constexpr int kStrSection = 8000, kStrDebugEditor = 8001, kStrOptionCaption = 8002,
                     kStrCommandOptions = 8003, kStrMenuTitle = 122;
inline constexpr int kStrStartItem = 40970, kStrTerminateItem = 40971, kStrOptionItem = 40972;
inline constexpr const char* kSection = "AddinDLL\\EasyCODE";
inline constexpr const char* kKeyEditor = "DebugEditor";
inline constexpr const char* kKeyOptions = "CommandOptions";
inline constexpr const char* kEndpointClass = "UxEc632";
inline constexpr const char* kSheetName = "COptionSheet";
// Pop-up 3 of the main menu: Project.
inline constexpr size_t kProjectMenu = 3;
// Commands the editor sends (record type 5) and the modes that let them run.
inline constexpr uint32_t kCmdGo = 9501, kCmdStepInto = 9502, kCmdStepOver = 9503, kCmdStepOut = 9504,
                          kCmdToggle = 9505, kCmdReset = 9506, kCmdStop = 9507;
// A file name part of a reported file is kept to this length.
inline constexpr size_t kFileNameLimit = 260;
// The option page's edit boxes hold at most this many characters.
inline constexpr size_t kOptionLimit = 259;
inline constexpr const char* kBrowseFilter = "EasyCODE File (*)|*|All Files (*)|*";

// The option page (template 1000): the program path and the further
// options, read as the page opens and written on OK alone.
inline constexpr int kPageTemplate = 1000, kBrowseButton = 1500, kPathEdit = 1501, kOptionsEdit = 1502;
const ui::DialogSpec& option_page_template();

class COptSetup : public ui::PropertyPage {
 public:
  COptSetup() : ui::PropertyPage(option_page_template()) {}
  std::string path;
  std::string options;
  bool OnInitDialog() override;
  // OK: both written back, cut to the boxes' length.
  void OnOK() override;
  // Browse through the host's chooser; false on Cancel.
  bool OnBrowse();
};

// The sheet: its caption "Option", OK and Cancel alone (OK applies).
class COptionSheet : public ui::PropertySheet {
 public:
  COptionSheet();
  bool OnInitDialog() override;
  COptSetup page;
};

// The editor's argument vector: the path, "/AddIn=N", then the options
// split as the IDE splits command texts.
std::vector<std::string> start_arguments(const std::string& path, int32_t handle, const std::string& options);

class CDllManage {
 public:
  // What the module reaches outside itself, replaceable in tests.
  struct Services {
    // The common module's function of a name (looked up at every call).
    std::function<void*(const char*)> lookup;
    // Sends a record to a handle: the receiver's result, or none.
    std::function<std::optional<int64_t>(uint32_t to, const std::string& record)> send;
    // Starts the editor: its process id, or -1 with errno-style *error.
    std::function<pid_t(const std::vector<std::string>& args, int* error)> start;
    // Whether the partner process still runs (collecting it when not).
    std::function<bool(pid_t)> running;
  };

  CDllManage();
  ~CDllManage();
  void init_dll(void* common, const char* series, int language);
  // Opens the module's endpoint: 1 when the host's main window is there.
  int init_instance();
  void set_customize_menu();
  int on_cmd_msg(unsigned id, int code, void* extra);
  void on_close();
  void update_debugger_info(int event, const DebBreakpointRecord* record);
  void message_string(unsigned id, char* text, int size) const { texts_.copy(static_cast<int>(id), text, size); }
  // A record from another program: 1 when it was the partner's and was
  // handled, else 0.
  int64_t on_copy_data(const ide::ipc::Sender& from, const std::string& bytes);

  // Start, Termination and Option...: Start's answer is whether a partner
  // was started.
  bool start();
  void terminate() { send_fixed(kEnd); }
  int options();
  // The update rules, after the partner refresh.
  bool enabled(unsigned id);
  void refresh_partner();

  Services& services() { return services_; }
  ide::ipc::Endpoint* endpoint() { return endpoint_.get(); }
  uint32_t window() const;
  pid_t partner_process() const { return partner_process_; }
  uint32_t partner_window() const { return partner_window_; }
  const std::string& partner_file() const { return partner_file_; }
  int32_t partner_line() const { return partner_line_; }
  // For tests: a partner as if started.
  void set_partner(pid_t pid, uint32_t window) {
    partner_process_ = pid;
    partner_window_ = window;
  }

 private:
  void* fn(const char* name) const;
  bool debug_mode() const;
  void run_command(uint32_t id);
  void toggle_break();
  bool walk_breaks(const std::function<void(const DebBreakpointRecord&)>& each) const;
  void send_break_list();
  void send_source_file(const std::string& path);
  void query_line();
  std::optional<int64_t> send(Record r);
  void send_fixed(uint32_t type) {
    Record r;
    r.type = type;
    send(r);
  }

  addins::ModuleTexts texts_;
  addins::MenuInsertion menu_;
  Services services_;
  std::unique_ptr<ide::ipc::Endpoint> endpoint_;
  void* common_ = nullptr;
  int language_ = 0;
  pid_t partner_process_ = 0;
  std::string partner_file_;
  uint32_t partner_window_ = 0;
  int32_t partner_line_ = 0;
  std::vector<int32_t> line_list_;
};

CDllManage* module_object();
void create_module_object();
void delete_module_object();

}  // namespace easycode
