// The custom bar's module object: its list of entries, the ten buttons'
// enabled flags, the services it calls, its commands with their update
// rules and the stores its list comes from. The bar itself is the host's
// tool bar; the window-system side (BarView) draws the faces, greys the
// buttons and shows their tool tips from this object.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ide/addins/shared/menu_insert.h"
#include "ide/addins/shared/profile.h"
#include "ide/addins/shared/texts.h"
#include "ide/addins/tbar/model/entry.h"
#include "ide/addins/tbar/model/ids.h"
#include "ide/addins/tbar/model/links.h"
#include "ide/shared/host_link.h"

namespace tbar {

class CustomBar;

// What the module needs of the window system.
class BarView {
 public:
  virtual ~BarView() = default;
  // The list or the flags changed: faces, greying and tool tips again.
  virtual void refresh(const CustomBar& bar) = 0;
  // The main window minimised (true) or restored around a batch run.
  virtual void minimise_main(bool minimised) = 0;
};
void register_bar_view(BarView* view);
BarView* bar_view();

// The parameter dialog's values: the batch file it names, the parameter
// it is preset with and gives back.
struct ParameterRequest {
  std::string file;
  std::string parameter;
};

// The manager's and debugger's events the bar answers.
inline constexpr int kWorkspaceOpened = 7, kWorkspaceClosing = 8;
inline constexpr int kDebuggingChanged = 11, kDebuggingEnding = 14;

inline constexpr const char* kBarSection = "CustomizeBar";
inline constexpr const char* kOldSection = "Custombar";
// A stored count past this is no list a user made: the load stops there.
inline constexpr int kMaxStoredEntries = 1024;
// The private-profile services' limit on paths and values.
inline constexpr int kPathLimit = 260;

class CustomBar {
 public:
  CustomBar();
  ~CustomBar();

  Links& links() { return links_; }
  addins::ModuleTexts& texts() { return texts_; }
  const addins::ModuleTexts& texts() const { return texts_; }
  const std::vector<CustomBarEntry>& entries() const { return entries_; }
  const std::array<int32_t, kButtons>& flags() const { return flags_; }
  int32_t flag(int number) const { return valid_button(number) ? flags_[static_cast<size_t>(number - 1)] : 0; }
  void set_flag(int number, int32_t value);
  bool has_bar() const { return bar_created_; }

  // The settings dialog's operation: the list in place of the old one,
  // the buttons of its numbers enabled and the others greyed.
  void replace(std::vector<CustomBarEntry> entries);
  // The settings dialog takes the entries out while it is open; the
  // buttons keep their flags.
  void take_entries() { entries_.clear(); }

  // The module interface.
  void init_dll(void* common, int language);
  int init_instance();
  void ready_for_init_instance();
  void set_customize_menu();
  int on_cmd_msg(unsigned id, int code, void* extra);
  void update_manager_info(int event);
  void update_debugger_info(int event);
  void message_string(unsigned id, char* text, int size) const { texts_.copy(static_cast<int>(id), text, size); }

  // The commands.
  void run_button(int number);
  // The tool tip of a button id; false for other ids.
  bool tooltip(unsigned id, std::string& text) const;
  bool update(ide::CommandUpdate& u);

  // The stores.
  void load(addins::Profile& profile);
  void save(addins::Profile& profile);
  void import_old();
  void delete_old();

 private:
  void run_entry(const CustomBarEntry& e);
  void run_batch(const CustomBarEntry& e);
  void message(int id);
  std::string setup_file();
  void changed();

  Links links_;
  addins::ModuleTexts texts_;
  addins::MenuInsertion menu_;
  void* common_ = nullptr;
  std::vector<CustomBarEntry> entries_;
  std::array<int32_t, kButtons> flags_{};
  bool bar_created_ = false;
};

// The one module object of the process (between InitDLL and ExitDLL).
CustomBar* module_object();
void create_module_object();
void delete_module_object();

}  // namespace tbar
