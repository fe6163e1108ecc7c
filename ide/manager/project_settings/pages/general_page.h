// The general page of the tool-option sheet: the project's name and type,
// its function-call interface, the target name and the target, object and
// list folders, and whether the selected member files are left out of the
// build. A text is stored as it is typed and checked when its field loses
// the focus (not towards the dialog itself or its Cancel); only a valid
// one goes on into the dialog's working copies.
#pragma once

#include <map>
#include <string>

#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/sheet/tool_page.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

namespace man_gen_page_ids {
inline constexpr int kPage = 5283, kExclude = 6087, kProjectLabel = 6081, kProject = 6076, kTypeLabel = 6161,
                     kType = 6162, kIfaceLabel = 6283, kIface = 6284, kTargetLabel = 6082, kTarget = 6077,
                     kFolders = 6084, kTargetDirLabel = 6083, kTargetDir = 6078, kTargetBrowse = 6090,
                     kObjDirLabel = 6085, kObjDir = 6079, kObjBrowse = 6088, kListDirLabel = 6086, kListDir = 6080,
                     kListBrowse = 6089;
}  // namespace man_gen_page_ids

const ui::DialogSpec& ManGeneralPageTemplate();

// What the page asks of the manager; a test gives its own.
class ManGenPageServices {
 public:
  virtual ~ManGenPageServices() = default;
  // The series' function-call interfaces by index ("" for a gap).
  virtual int call_interface_count();
  virtual std::string call_interface_name(int index);
  // The folder picker: true and the folder chosen.
  virtual bool choose_folder(std::string& folder);
};
ManGenPageServices& ManDefaultGenPageServices();

// An edit field as the page keeps it. limit is what typing may reach: a
// longer stored text is shown and kept whole, never cut.
struct ManEditState {
  std::string text;
  bool enabled = true;
  size_t limit = 0;
};

// The check box's states.
inline constexpr int kManBoxUnchecked = 0, kManBoxChecked = 1, kManBoxMixed = 2;

class CManGuiTolOptGen : public CManGuiToolPageOf<CGenOptionWork> {
 public:
  explicit CManGuiTolOptGen(ManGenPageServices& services = ManDefaultGenPageServices());

  CGenOptionWork* work() const { return record(); }

  // What the controls show.
  ManEditState project, target, target_dir, object_dir, list_dir;
  ManListState types, interfaces;
  std::map<int, ManControlState> controls;
  ManControlState& control(int id) { return controls[id]; }
  int exclude = kManBoxUnchecked;
  // The field that last failed its check (0: none).
  int error_control = 0;
  bool refreshing = false, modified = false;

  ManEditState* edit(int id);
  bool HasSeveralInterfaces() const { return interface_count_ > 1; }

  bool OnInitDialog() override;
  // The first enabled field holding a character it may not hold, or 0.
  int CheckValues(int) override;
  void Refresh(int level) override;
  // Checks every field typed into and not yet checked: 0 when one is
  // refused (the page must not be left).
  int CommitPendingEntries() override;

  // A text typed (or put) into a field.
  void OnEditChanged(int id, const std::string& text);
  // A field lost the focus; towards_dialog when the focus goes to the
  // settings dialog itself or its Cancel button.
  void OnEditKillFocus(int id, bool towards_dialog = false);
  void OnTypeChosen(int index);
  // three_keys: Ctrl, Alt and Shift held, which skips the question.
  void OnInterfaceChosen(int index, bool three_keys = false);
  // The box clicked: the state it shows after the click.
  void OnExcludeClicked(int state);
  void OnBrowse(int button_id);
  // Enter on a focused, enabled pick button clicks it: true when taken.
  bool OnEnter(int focused_id);

 private:
  // The field's check as on focus loss: false when it was refused.
  bool validate(int id);
  void Apply();
  ManGenPageServices& services_;
  int interface_count_ = 0;
  std::string type_names_[4];
};
