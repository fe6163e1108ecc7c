// The external I/O settings: which peripheral object the fast simulators'
// plug-in host loads, and whether it loads one. The choice lives in the
// registry key EXT_Interface (PathName, Flag) below the IDE's root, which
// the host reads afresh at the start of every debug session.
#pragma once

#include <cstdint>
#include <string>

#include "ide/addins/shared/binder.h"
#include "ide/addins/shared/menu_insert.h"
#include "ide/addins/shared/texts.h"

namespace iodef {

inline constexpr unsigned kSetupCommand = 41472;
inline constexpr int kStrMenuTitle = 129, kStrSetupItem = 41473, kStrCaption = 130;
inline constexpr const char* kDialogName = "CExtInterfaceDlg";
inline constexpr int kDialogTemplate = 130;
// The dialog's controls.
inline constexpr int kRegisteredPath = 1000, kNewPath = 1001, kBrowse = 1002, kEnable = 1003, kDisable = 1006;
inline constexpr const char* kExtKey = "EXT_Interface";
inline constexpr const char* kIdeRoot = "Software\\Kelvora\\Meridax\\Meridax513";
// Pop-up 3 of the main menu: Project.
inline constexpr size_t kProjectMenu = 3;
inline constexpr int kStateEnabled = 0, kStateDisabled = 1;

// The dialog's model: the registered path (shown only), the new path and
// the state index of the radio group.
class CExtInterfaceDlg {
 public:
  std::string registered_path;
  std::string new_path;
  int state = -1;
  // Whether the new path and Browse can be used.
  bool path_controls_enabled = false;

  // From the store below root; a missing key: no path, disabled.
  void read(const std::string& root);
  // The start of the dialog and the two radio buttons. Enable takes the
  // registered path in place of one typed.
  void OnInitDialog();
  void OnEnable();
  void OnDisable();
  // Browse through the host's file chooser; false on Cancel.
  bool OnBrowse();
  // OK: the new path (also when disabled, so switching off keeps the last
  // path) and the state; false when the store could not be written.
  bool write(const std::string& root) const;
};

inline constexpr const char* kBrowseFilter = "Shared objects (*.so)|*.so|All Files (*)|*";

class IoDefModule {
 public:
  IoDefModule();
  void init_dll(void* common, const char* series, int language);
  int init_instance();
  void ready_for_init_instance() { root_service_ = addins::find_function(common_, "UviCmnGetMeridaxRootRegistry"); }
  void set_customize_menu();
  int on_cmd_msg(unsigned id, int code, void* extra);
  void message_string(unsigned id, char* text, int size) const { texts_.copy(static_cast<int>(id), text, size); }
  // The IDE's registry root, from the common module when it tells it.
  std::string root() const;
  // Opens the dialog and writes on OK: the runner's answer.
  int setup();
  const addins::ModuleTexts& texts() const { return texts_; }
  // For tests: the root service by hand.
  void set_root_service(void* fn) { root_service_ = fn; }

 private:
  addins::ModuleTexts texts_;
  addins::MenuInsertion menu_;
  void* common_ = nullptr;
  void* root_service_ = nullptr;
  std::string series_;
  int language_ = 0;
};

IoDefModule* module_object();
void create_module_object();
void delete_module_object();

}  // namespace iodef
