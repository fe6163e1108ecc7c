// The debug page of the tool-option sheet: a category list at the top and
// one of three sub-dialogs below it. General holds the debugger's alias
// file and further parameters; set-up lists the configuration's set-up
// files by name, the active one in a combo, and creates, copies in,
// renames, runs the wizard again on and removes them; Boot ROM holds the
// ordered folders the debugger searches for Boot ROM files and whether the
// Boot ROM file runs at reset. Every edit goes into the dialog's debug
// record and, through ApplyPageChanges with the debug page's code, into the
// selected configurations.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/pages/common/path_list.h"
#include "ide/manager/project_settings/pages/general_page.h"
#include "ide/manager/project_settings/sheet/category_page.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

namespace man_dbg_page_ids {
inline constexpr int kPage = 5229, kCategoryLabel = 6205, kCategory = 6206;
// The general sub-dialog.
inline constexpr int kGeneral = 5299, kAliasLabel = 6204, kAlias = 6203, kAliasBrowse = 6200, kParamsLabel = 6202,
                     kParams = 6201;
// The set-up sub-dialog.
inline constexpr int kSetup = 5300, kActiveLabel = 6207, kActive = 6208, kNameLabel = 6209, kName = 6210,
                     kNew = 6213, kCopy = 6214, kRename = 6215, kListLabel = 6211, kList = 6212, kWizard = 6216,
                     kRemove = 6217;
// The Boot ROM sub-dialog.
inline constexpr int kBootRom = 5315, kPathLabel = 6320, kPath = 6321, kPathBrowse = 6322, kPathAdd = 6323,
                     kPathDelete = 6324, kPathUp = 6325, kPathDown = 6326, kPathListLabel = 6327,
                     kPathFrame = 6329, kPathList = 6328, kRunGroup = 6333, kRunText = 6330, kRunLabel = 6331,
                     kRunMode = 6332;
// The settings dialog's OK button, the default one unless a sub-dialog's
// entry field has the focus.
inline constexpr int kOk = 1;
}  // namespace man_dbg_page_ids

const ui::DialogSpec& ManDbgPageTemplate();
const ui::DialogSpec& ManDbgGeneralTemplate();
const ui::DialogSpec& ManDbgSetupTemplate();
const ui::DialogSpec& ManDbgBootRomTemplate();
// The page's and the new set-up dialog's Japanese texts (more calls do
// nothing).
void ManRegisterDbgPageTexts();

// What the page asks of the manager and the desktop; a test gives its own.
class ManDbgPageServices {
 public:
  virtual ~ManDbgPageServices() = default;
  // The open-file dialog over filter from folder: true and the file.
  virtual bool choose_file(const std::string& filter, const std::string& folder, std::string& path);
  virtual bool choose_folder(std::string& folder);
  // Reads the debugger lists for the chip of the record and stores the
  // chip's speed when the set-up has none yet: false when the set-up
  // cannot be edited.
  virtual bool prepare_wizard(ManChipList* cpu_info);
  // The set-up wizard on the file: 1 finished and written.
  virtual int run_wizard(const std::string& path);
  // The debugger module's DLL type ("" while it reports none).
  virtual std::string debugger_dll_type();
  virtual bool is_boot_rom_chip(const ManChipList* cpu_info);
  virtual std::string tool_install_dir();
};
ManDbgPageServices& ManDefaultDbgPageServices();

class CManGuiTolOptDbg;

// The general sub-dialog: the alias file (typed: trimmed; browsed: in
// double quotes) and the further parameters (as typed). Both are applied
// when their field loses the focus, not towards the dialog or its Cancel.
class CManGuiTolOptDbgGeneral : public CManGuiToolSubDialog {
 public:
  explicit CManGuiTolOptDbgGeneral(CManGuiTolOptDbg& page);
  ManEditState alias, params;
  void Refresh() override;
  void OnEditChanged(int id, const std::string& text);
  void OnEditKillFocus(int id, bool towards_dialog = false);
  void OnBrowse();
  bool OnEnter(int focused_id);

 private:
  CManGuiTolOptDbg& dbg_;
};

// The set-up sub-dialog. The list and the combo hold the same names in the
// same order, so one index names an entry in both and in paths.
class CManGuiTolOptDbgSetup : public CManGuiToolSubDialog {
 public:
  explicit CManGuiTolOptDbgSetup(CManGuiTolOptDbg& page);
  std::string active;
  std::vector<std::string> paths;
  std::string base_path;
  ManListState list, combo;
  ManEditState name;
  std::map<int, ManControlState> controls;
  ManControlState& control(int id) { return controls[id]; }
  // The button Return runs while the name field has the focus (6213), else
  // the settings dialog's OK.
  int default_button = man_dbg_page_ids::kOk;

  void Refresh() override;
  void UpdateButtons();
  // The typed name's check before New, Copy and Rename: false after its
  // message.
  bool CheckNewName(bool renaming);
  void OnNew();
  void OnCopy();
  void OnWizard();
  void OnRename();
  void OnRemove();
  void OnActiveChosen(int index);
  void OnListSelected(int index);
  void OnNameChanged(const std::string& text);
  void OnNameFocus(bool gained);
  bool OnEnter(int focused_id);
  // The path a name gets in the base path's folder.
  std::string PathOfName(const std::string& typed) const;

 private:
  bool prepare();
  // The new file into the list, the record and, when none is, as the
  // active one; then applied.
  void add_entry(const std::string& path);
  // The name field, focus, list extent and buttons after a step.
  void settle();
  // The combo on the active set-up's entry (none when it is not listed).
  void show_active();
  // A copy made where no file stands: false after E4230W (a file is
  // there, which is never replaced) or E4137W.
  bool copy_in(const std::string& from, const std::string& to);
  int insert_sorted(ManListState& l, const std::string& name);
  void remove_from_record(const std::string& path, int from);
  void note_affected(const std::string& path);
  // A file the list made (New, a copy in, the copy of a rename): the
  // dialog takes it away again when it closes and no list holds it.
  void note_made(const std::string& path);
  CDbgOptionWork* work() const;
  CManGuiTolOptDbg& dbg_;
};

// The Boot ROM sub-dialog over the shared folder-list editor: the tool
// install directory's "BootROM" folder can be moved but not deleted; the
// whole sub-dialog is disabled for chips that do not start from a Boot ROM.
class CManGuiTolOptDbgBootRom : public CManGuiToolListEditor {
 public:
  explicit CManGuiTolOptDbgBootRom(CManGuiTolOptDbg& page);
  ManPathListEditor paths;
  ManListState run_mode;
  // False for a chip without a Boot ROM: every control disabled.
  bool usable = false;

  std::string DefaultPath() const;
  bool DeleteEnabled() const;
  void Refresh() override;
  bool EntryEmpty() const override { return paths.EntryEmpty(); }
  int AddOrSetEntry() override { return CommitBootRomEntry(); }
  // The typed path added as Add does: 1 when it was taken.
  int CommitBootRomEntry();
  void OnEntryChanged(const std::string& text);
  void OnSelect(int index);
  void OnAdd();
  void OnDelete();
  void OnUp(int focused);
  void OnDown(int focused);
  void OnBrowse();
  void OnRunModeChosen(int index);
  bool OnEnter(int focused_id);

 private:
  void after_change();
  CManGuiTolOptDbg& dbg_;
  std::vector<std::string> none_;
};

class CManGuiTolOptDbg : public CManGuiToolPageOf<CDbgOptionWork, CManGuiToolCategoryPage> {
 public:
  explicit CManGuiTolOptDbg(ManDbgPageServices& services = ManDefaultDbgPageServices());
  CDbgOptionWork* work() const { return record(); }
  ManDbgPageServices& services() const { return services_; }
  // The sub-dialogs are loaded from the record as they are made: the
  // dialog's Refresh of a page before its first showing finds no window.
  bool OnInitDialog() override;
  // Set by a sub-dialog when the user changed anything.
  bool modified = false;
  void MarkPageModified() {
    if (!IsSheetFailed()) modified = true;
  }
  void Apply();
  // Apply enabled on the settings dialog.
  void EnableApply();
  bool Debugging() const;

 private:
  ManDbgPageServices& services_;
};

// The series' debug page: general, set-up and Boot ROM, in this order; the
// Boot ROM path typed but not added is asked about before it is left.
class CManGuiTolOptDbgSeries : public CManGuiTolOptDbg {
 public:
  explicit CManGuiTolOptDbgSeries(ManDbgPageServices& services = ManDefaultDbgPageServices());
  CManGuiTolOptDbgGeneral general;
  CManGuiTolOptDbgSetup setup;
  CManGuiTolOptDbgBootRom boot_rom;
};

inline constexpr int kManDbgCategoryGeneral = 0, kManDbgCategorySetup = 1, kManDbgCategoryBootRom = 2;
