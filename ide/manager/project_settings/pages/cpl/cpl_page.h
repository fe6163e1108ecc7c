// The C compiler page of the tool-option sheet: a category list, the
// Reset-to-common button and the Options box, and one sub-dialog per
// category below them (general, macro names, include paths, optimisation,
// language, target). Every edit goes into the dialog's compiler record and
// at once, through ApplyPageChanges with the compiler's page code, into
// the working copies of every selected item; the Options box shows the
// option file the record makes, its macros expanded as the build would.
//
// A sub-dialog keeps what its controls show in a form (check states, list
// entries, edit texts, enabling); its view copies the form to its widgets
// and reports each user action as one of the steps below.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/resources.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/pages/common/path_list.h"
#include "ide/manager/project_settings/pages/general_page.h"
#include "ide/manager/project_settings/sheet/category_page.h"
#include "ide/manager/project_settings/sheet/check_list.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

namespace man_cpl_ids {
// The page.
inline constexpr int kPage = 5222, kCategoryLabel = 5596, kCategory = 5595, kReset = 6245, kOptionsLabel = 6168,
                     kOptions = 6167;
// General.
inline constexpr int kGen = 5228, kStartMsg = 5641, kDebug = 5639, kWarnLabel = 5648, kWarnList = 5643,
                     kWarnBox = 5981, kStack = 5980, kAsmList = 5638, kNoDefault = 5642, kOtherLabel = 5647,
                     kOther = 5645;
// Macro names.
inline constexpr int kMacro = 5223, kMacroNameLabel = 5604, kMacroName = 5599, kMacroValueLabel = 5605,
                     kMacroValue = 5600, kMacroSet = 5598, kMacroDelete = 5597, kMacroListLabel = 5603,
                     kMacroList = 5602, kMacroFrame = 6093;
// Include paths.
inline constexpr int kInc = 5224, kIncLabel = 5616, kIncPath = 5612, kIncBrowse = 5608, kIncAdd = 5607,
                     kIncDelete = 5609, kIncUp = 5611, kIncDown = 5610, kIncListLabel = 5615, kIncList = 5614;
// Optimisation.
inline constexpr int kOpt = 5227, kLevelLabel = 5636, kLevel = 5631, kDetails = 5926, kCodeLabel = 5633,
                     kCode = 5628, kDataLabel = 5634, kData = 5629;
// Language.
inline constexpr int kLang = 5276, kLangLabel = 6218, kLangList = 6177, kJLabel = 5960, kJ = 5961;
// Target.
inline constexpr int kTarget = 5221, kModelLabel = 5593, kModel = 5591, kRamConst = 5590;
// The detailed optimisation dialog.
inline constexpr int kDetail = 5274, kUnroll = 5939, kSwpl = 5945, kLib = 5940, kEopt = 5937, kSchedule = 5938,
                     kInsnSchedule = 5944, kGs = 5941, kNeLabel = 5942, kNe = 5943, kAddSp = 5931, kAlias = 5936,
                     kXauto = 5927, kXautoLines = 5928, kCond = 5946, kXGroup = 6178, kXNameLabel = 5930,
                     kXName = 5929, kXSet = 6181, kXDelete = 6182, kXListLabel = 6183, kXList = 6179,
                     kAlignFrame = 6184, kAlignLabel = 5934, kAlign = 5932, kArgLabel = 5935, kArg = 5933;
// The settings dialog's buttons a focus may go to.
inline constexpr int kOk = 1, kCancel = 2;
}  // namespace man_cpl_ids

const ui::DialogSpec& ManCplPageTemplate();
const ui::DialogSpec& ManCplSubTemplate(int id);
// The compiler page's texts in the host's language.
std::string ManCplText(int id);
// The table those texts come from. It is the page's own and stays out of
// the process's id space: the debugger shares the IDE's process and gives
// some of these ids its real-time OS words.
std::span<const ui::StringEntry> ManCplStrings();
void ManRegisterCplTexts();

// What a dialog's controls show.
struct ManCplForm {
  std::map<int, int> boxes;  // three-state boxes: kManBoxUnchecked, kManBoxChecked, kManBoxMixed
  std::map<int, ManListState> combos;
  std::map<int, ManEditState> edits;
  std::map<int, ManControlState> controls;  // shown and enabled, of every control named
  // The button Return presses while an entry field has the focus (0: the
  // settings dialog's OK).
  int default_button = 0;
  ManControlState& control(int id) { return controls[id]; }
  void show(int id, bool on) { controls[id].shown = on; }
  void enable(int id, bool on) { controls[id].enabled = on; }
  bool enabled(int id) const;
  int box(int id) const;
  // Puts the text (typing limited to limit, never below its length).
  void set_text(int id, const std::string& text, size_t limit = 4096);
  const std::string& text(int id) { return edits[id].text; }
};

// The steps a dialog of this page answers; its view reports the user's
// actions through them.
class ManCplSteps {
 public:
  virtual ~ManCplSteps() = default;
  ManCplForm form;
  // The control the view gives the focus after a step (0: none), and the
  // characters of its text to select (from, length; length -1 all).
  int focus = 0, select_from = 0, select_length = -1;
  virtual const ui::DialogSpec& spec() const = 0;
  // A box clicked: the state it reached (the third state is turned off).
  virtual void OnClicked(int id, int state) { (void)id, (void)state; }
  virtual void OnButton(int id) { (void)id; }
  virtual void OnChosen(int id, int index) { (void)id, (void)index; }
  virtual void OnEditChanged(int id, const std::string& text) { form.edits[id].text = text; }
  // An edit gained or lost the focus; towards_dialog when it went to the
  // settings dialog itself or its Cancel.
  virtual void OnEditFocus(int id, bool gained, bool towards_dialog) { (void)id, (void)gained, (void)towards_dialog; }
  virtual void OnListSelected(int id, int row) { (void)id, (void)row; }
  // Return with the focus on the control: true when the dialog took it.
  virtual bool OnReturn(int focused) { return (void)focused, false; }
  // Escape with the focus on the control: true when it closes the settings
  // dialog.
  virtual bool OnEscape(int focused) { return (void)focused, false; }
  // The check list or plain list of a control, or none.
  virtual CManGuiCheckListBox* check_list(int id) { return (void)id, nullptr; }

 protected:
  void focus_on(int id, int from = 0, int length = -1) {
    focus = id;
    select_from = from;
    select_length = length;
  }
};

class CManGuiTolOptCpl;

// A sub-dialog of the compiler page.
class ManCplSub : public ManCplSteps {
 public:
  explicit ManCplSub(CManGuiTolOptCpl& page) : cpl(page) {}
  virtual void OnInitDialog() {}
  CManGuiTolOptCpl& cpl;

 protected:
  // The four steps of a completed edit after the setter: own options,
  // apply (with a record), the page's text.
  void complete(bool apply = true);
};

// The page, with the categories the series page gives it.
class CManGuiTolOptCpl : public CManGuiToolPageOf<CCplOptionWork, CManGuiToolCategoryPage> {
 public:
  CManGuiTolOptCpl();
  CCplOptionWork* work() const { return record(); }
  // The dialog's records around the compiler record (found through the
  // settings dialog when not set).
  ManPrjSetRecords* records = nullptr;
  ManPrjSetRecords* Records();
  // What the page's controls show.
  std::string options_text;
  bool reset_enabled = false;
  // The sub-dialogs in category order, with their steps.
  std::vector<ManCplSub*> subs;

  bool OnInitDialog() override;
  bool OnSetActive() override;
  void Refresh(int level) override;
  void UpdateOptionText() override;
  void UpdateResetButton();
  // Reset to common, after the question.
  void OnReset();
  // Return on the focused Reset button: true when it reset.
  bool OnEnter(int focused);
  // The selected sources now have options of their own (member mode only).
  void MarkOwnOptions();
  // Carries the record into the working copies.
  void Apply();
  // Enables the settings dialog's Apply before a typed text is applied.
  void EnableApply();
};

// General: messages, debug information, warnings, outputs, the option
// string.
class CManGuiTolOptCplGen : public CManGuiToolSubDialog, public ManCplSub {
 public:
  explicit CManGuiTolOptCplGen(CManGuiTolOptCpl& page);
  const ui::DialogSpec& spec() const override { return ManCplSubTemplate(man_cpl_ids::kGen); }
  void OnInitDialog() override;
  void Refresh() override;
  void OnClicked(int id, int state) override;
  void OnChosen(int id, int index) override;
  void OnEditChanged(int id, const std::string& text) override;
  void OnEditFocus(int id, bool gained, bool towards_dialog) override;
  bool OnEscape(int focused) override { return focused == man_cpl_ids::kOther; }
};

// Macro names: -D lines, and -U for an unchecked one.
class CManGuiTolOptCplMacro : public CManGuiToolListEditor, public ManCplSub {
 public:
  explicit CManGuiTolOptCplMacro(CManGuiTolOptCpl& page);
  const ui::DialogSpec& spec() const override { return ManCplSubTemplate(man_cpl_ids::kMacro); }
  // The list (sorted) and the record's macros in the record's order; the
  // entry of line i is items[order[i]].
  CManGuiCheckListBox list{CManGuiCheckListBox::CheckStyle::kAutoCheckBox};
  std::vector<AsmMacroItem> items;
  std::vector<size_t> order;
  int selection = -1;

  void OnInitDialog() override { Refresh(); }
  void Refresh() override;
  bool EntryEmpty() const override;
  // Every step of Set, the focus on the name included.
  int AddOrSetEntry() override { return set_entry(); }
  void OnButton(int id) override;
  void OnEditChanged(int id, const std::string& text) override;
  void OnEditFocus(int id, bool gained, bool towards_dialog) override;
  void OnListSelected(int id, int row) override;
  bool OnReturn(int focused) override;
  CManGuiCheckListBox* check_list(int id) override { return id == man_cpl_ids::kMacroList ? &list : nullptr; }
  // The check of the selected line changed (the list's notice).
  void OnCheckChange();

 private:
  int set_entry();
  void fill_list();
  AsmMacroItem* selected();
  void OnDelete();
  void fill_edits();
  void buttons();
};

// Include paths, in search order, over the shared folder-list editor.
class CManGuiTolOptCplInc : public CManGuiToolListEditor, public ManCplSub {
 public:
  explicit CManGuiTolOptCplInc(CManGuiTolOptCpl& page);
  const ui::DialogSpec& spec() const override { return ManCplSubTemplate(man_cpl_ids::kInc); }
  ManPathListEditor editor;

  void OnInitDialog() override { Refresh(); }
  void Refresh() override;
  bool EntryEmpty() const override { return editor.EntryEmpty(); }
  int AddOrSetEntry() override;
  void OnButton(int id) override;
  void OnEditChanged(int id, const std::string& text) override;
  void OnEditFocus(int id, bool gained, bool towards_dialog) override;
  void OnListSelected(int id, int row) override;
  bool OnReturn(int focused) override;

 private:
  // The editor's state onto the form.
  void show_editor();
};

// The detailed optimisation dialog, for one modal run.
class CManGuiTolOptCplOptDetail : public ManCplSteps {
 public:
  CManGuiTolOptCplOptDetail(CCplOptionWork* record, int level) : record_(record), level_(level) {}
  const ui::DialogSpec& spec() const override { return ManCplSubTemplate(man_cpl_ids::kDetail); }
  CManGuiPlainCheckListBox functions{CManGuiCheckListBox::CheckStyle::kAutoCheckBox};
  // Each line's index in the record's function list.
  std::vector<int> line_items;
  int selection = -1;

  void OnInitDialog();
  void OnClicked(int id, int state) override;
  void OnButton(int id) override;
  void OnEditChanged(int id, const std::string& text) override;
  void OnEditFocus(int id, bool gained, bool towards_dialog) override;
  void OnListSelected(int id, int row) override;
  bool OnReturn(int focused) override;
  CManGuiCheckListBox* check_list(int id) override { return id == man_cpl_ids::kXList ? &functions : nullptr; }
  // False keeps the dialog open.
  bool OnOK();
  void OnCancel();

 private:
  bool set_function();
  void delete_function();
  void buttons();
  void fill_name();
  void fill_lines();
  CCplOptionWork* record_;
  int level_;
  bool initialising_ = false, lines_edited_ = false, name_edited_ = false;
  std::vector<CplXItem> saved_;
};

// The detailed dialog run modally by its registered view, else by the
// host: the button that closed it.
struct ManCplDetailRequest {};
int ManRunCplOptDetail(CManGuiTolOptCplOptDetail& dialog);

// Optimisation: level, symbol sizes, the detailed dialog.
class CManGuiTolOptCplOpt : public CManGuiToolSubDialog, public ManCplSub {
 public:
  explicit CManGuiTolOptCplOpt(CManGuiTolOptCpl& page);
  const ui::DialogSpec& spec() const override { return ManCplSubTemplate(man_cpl_ids::kOpt); }
  void OnInitDialog() override;
  void Refresh() override;
  void OnChosen(int id, int index) override;
  void OnButton(int id) override;
  bool OnReturn(int focused) override;
  // Runs the detailed dialog; a test gives its own.
  std::function<int(CManGuiTolOptCplOptDetail&)> run_detail = ManRunCplOptDetail;
};

// Language switches and level.
class CManGuiTolOptCplLang : public CManGuiToolSubDialog, public ManCplSub {
 public:
  explicit CManGuiTolOptCplLang(CManGuiTolOptCpl& page);
  const ui::DialogSpec& spec() const override { return ManCplSubTemplate(man_cpl_ids::kLang); }
  CManGuiCheckListBox list{CManGuiCheckListBox::CheckStyle::kAutoCheckBox};
  // The string number of each line.
  std::vector<int> line_ids;
  void OnInitDialog() override;
  void Refresh() override;
  void OnChosen(int id, int index) override;
  CManGuiCheckListBox* check_list(int id) override { return id == man_cpl_ids::kLangList ? &list : nullptr; }
  void OnListSelected(int id, int row) override;
  void OnCheckChange();
  int selection = -1;
};

// Memory model and const placement.
class CManGuiTolOptCplTarget : public CManGuiToolSubDialog, public ManCplSub {
 public:
  explicit CManGuiTolOptCplTarget(CManGuiTolOptCpl& page);
  const ui::DialogSpec& spec() const override { return ManCplSubTemplate(man_cpl_ids::kTarget); }
  void OnInitDialog() override;
  void Refresh() override;
  void OnClicked(int id, int state) override;
  void OnChosen(int id, int index) override;
};

// The series' compiler page: its six categories.
class CManGuiTolOptCplSeries : public CManGuiTolOptCpl {
 public:
  CManGuiTolOptCplSeries();
  CManGuiTolOptCplGen gen;
  CManGuiTolOptCplMacro macro;
  CManGuiTolOptCplInc inc;
  CManGuiTolOptCplOpt opt;
  CManGuiTolOptCplLang lang;
  CManGuiTolOptCplTarget target;
};
