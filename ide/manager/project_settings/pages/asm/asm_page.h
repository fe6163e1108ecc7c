// The assembler page of the tool-option sheet: a category list over four
// sub-dialogs (general switches, macro names, include folders, list
// output), the Reset-to-common button of member files with options of
// their own, and the Options box that shows the option text the settings
// make, its macros replaced for the dialog's selection. Every completed
// edit goes into the page's record and at once into the dialog's working
// copies of the selected items; the page never writes an option object.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/pages/common/path_list.h"
#include "ide/manager/project_settings/sheet/category_page.h"
#include "ide/manager/project_settings/sheet/check_list.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

namespace man_asm_page_ids {
// The page.
inline constexpr int kPage = 5219, kCategoryLabel = 5580, kCategory = 5579, kReset = 6244, kOptionsLabel = 6166,
                     kOptions = 6165;
// General.
inline constexpr int kGeneral = 5220, kStartMessage = 5582, kDebugInfo = 5581, kWarningLabel = 5589,
                     kWarning = 5584, kNoDefaultOptions = 5583, kListFileGeneral = 5637, kOtherLabel = 5588,
                     kOther = 5586;
// List output.
inline constexpr int kList = 5218, kListFile = 5565, kInfoList = 5564, kSourceList = 5568, kSectionList = 5567,
                     kCrossRefList = 5562, kIncludeFileList = 5563, kNoPageBreak = 5566, kMacroListLabel = 5576,
                     kMacroList = 5569, kLinesLabel = 5575, kLines = 5571, kColumnsLabel = 5574, kColumns = 5570,
                     kTabsLabel = 5578, kTabs = 5573;
// Macro names.
inline constexpr int kMacros = 5215, kNameLabel = 5542, kName = 5537, kValueLabel = 5543, kValue = 5538,
                     kSet = 5536, kMacroListBoxLabel = 5541, kMacroListBox = 5540, kDelete = 5535,
                     kMacroFrame = 6091;
// Include folders.
inline constexpr int kIncludes = 5217, kPathLabel = 5560, kPath = 5556, kBrowse = 5552, kAdd = 5551,
                     kRemove = 5553, kUp = 5555, kDown = 5554, kPathListLabel = 5559, kPathList = 5558,
                     kPathFrame = 6092;
// The settings dialog's own buttons a step may name.
inline constexpr int kDialogOk = 1, kDialogCancel = 2;
}  // namespace man_asm_page_ids

// The page's and its sub-dialogs' templates.
const ui::DialogSpec& ManAsmPageTemplate();
const ui::DialogSpec& ManAsmGeneralTemplate();
const ui::DialogSpec& ManAsmMacroTemplate();
const ui::DialogSpec& ManAsmIncludeTemplate();
const ui::DialogSpec& ManAsmListTemplate();
// Their texts in Japanese, registered with the UI layer (once).
void ManRegisterAsmPageTexts();

// The change the page's Reset to common leaves as the record's only one.
inline constexpr uint32_t kAsmGroupResetToCommon = 0x200000;

// The states a three-state box shows.
inline constexpr int kAsmBoxOff = 0, kAsmBoxOn = 1, kAsmBoxMixed = 2;

// An edit field as a sub-dialog keeps it: limit is what typing may reach;
// a longer stored text is shown and kept whole, never cut.
struct ManAsmEdit {
  std::string text;
  bool enabled = true, shown = true;
  size_t limit = 4096;
};

class CManGuiTolOptAsm;

// What the general and list-output sub-dialogs share: their boxes, lists
// and fields by control id.
class CManGuiTolOptAsmSub : public CManGuiToolSubDialog {
 public:
  explicit CManGuiTolOptAsmSub(CManGuiTolOptAsm& page);
  CManGuiTolOptAsm& asm_page() const { return page_; }

  std::map<int, int> boxes;  // three-state boxes: 0 off, 1 on, 2 mixed
  std::map<int, ManListState> lists;
  std::map<int, ManAsmEdit> edits;
  std::map<int, ManControlState> controls;  // labels and what is shown or enabled
  ManControlState& control(int id) { return controls[id]; }
  int box(int id) const;
  // What the user typed or clicked: a box's state after the click (the
  // third state becomes off), a list's choice, an edit's text.
  virtual void OnBoxClicked(int id, int state) = 0;
  virtual void OnListChosen(int id, int index) = 0;
  virtual void OnEditChanged(int id, const std::string& text) = 0;
  // towards_dialog: the focus went to the settings dialog itself or to
  // its Cancel button.
  virtual void OnEditKillFocus(int id, bool towards_dialog) = 0;

 protected:
  // A box whose option is offered shows the record's state; else it hides.
  void show_box(int id, bool offered, uint8_t state);
  void show_edit(int id, int label, bool offered, const std::string& text);
  // A drop-down list and its label shown with the record's choice (a
  // mixed one chooses nothing), or hidden.
  void show_list(int id, int label, bool offered, int value);
  // A drop-down list's choice into the record's field; false when the
  // sheet failed or nothing was chosen.
  bool store_choice(int id, int index, int CAsmOptionWork::*field, uint32_t group, uint32_t item);
  // A box's state after a click: the third state is never the user's.
  static int clicked(int state) { return state == kAsmBoxMixed ? kAsmBoxOff : state; }
  CAsmOptionWork* record() const;

 private:
  CManGuiTolOptAsm& page_;
};

class CManGuiTolOptAsmGen : public CManGuiTolOptAsmSub {
 public:
  explicit CManGuiTolOptAsmGen(CManGuiTolOptAsm& page);
  void Refresh() override;
  void OnBoxClicked(int id, int state) override;
  void OnListChosen(int id, int index) override;
  void OnEditChanged(int id, const std::string& text) override;
  void OnEditKillFocus(int id, bool towards_dialog) override;
};

class CManGuiTolOptAsmList : public CManGuiTolOptAsmSub {
 public:
  explicit CManGuiTolOptAsmList(CManGuiTolOptAsm& page);
  int FindInvalidControl() override;
  void Refresh() override;
  void OnBoxClicked(int id, int state) override;
  void OnListChosen(int id, int index) override;
  void OnEditChanged(int id, const std::string& text) override;
  void OnEditKillFocus(int id, bool towards_dialog) override;
  // The field whose number was refused and is being corrected (0: none).
  int invalid_edit = 0;

 private:
  void enable();
  // The field's number is in its range (lines only while page breaks are
  // made); empty_ok: an empty text gives no value and passes.
  bool in_range(int id, bool empty_ok) const;
};

// The macro names: name and value typed, a sorted check list of the
// macros (checked ones defined, unchecked ones undefined again; grey ones
// not every selected item has).
class CManGuiTolOptAsmMacro : public CManGuiToolListEditor {
 public:
  explicit CManGuiTolOptAsmMacro(CManGuiTolOptAsm& page);

  // One list line: its text and the macro it stands for.
  struct Line {
    AsmMacroItem macro;  // state: 0 off, 1 on, 2 mixed; partial for grey
  };
  CManGuiCheckListBox list{CManGuiCheckListBox::CheckStyle::kAutoCheckBox};
  std::vector<Line> lines;  // in list order
  ManAsmEdit name, value;
  bool set_enabled = false, delete_enabled = false;
  // The settings dialog's default button (1 OK, or Set).
  int default_button = man_asm_page_ids::kDialogOk;
  // The characters of the name to select with the focus (offset, length;
  // length 0: all of it).
  size_t select_from = 0, select_length = 0;

  void Refresh() override;
  bool EntryEmpty() const override { return name.text.empty() && value.text.empty(); }
  int AddOrSetEntry() override { return set(false); }
  int selection() const;

  void OnEditChanged(int id, const std::string& text);
  void OnEditFocus(bool gained);
  // A press on a line (-1: none), inside its box or not.
  void OnListPress(int index, bool in_box);
  void OnSelect(int index);
  void OnSet() { set(true); }
  void OnDelete();
  bool OnReturn(int control);

 private:
  int set(bool button);
  // The typed entry's check: 1 with the line's macro, or 0 refused.
  int check_entry(AsmMacroItem& macro);
  void fill_edits();
  void buttons();
  int insert_line(const AsmMacroItem& macro);
  void remove_line(int index);
  int record_index_of(const AsmMacroItem& macro, int from) const;
  CManGuiTolOptAsm& page_;
};

// The include folders: the shared folder-list editor over the record's list.
class CManGuiTolOptAsmInc : public CManGuiToolListEditor {
 public:
  explicit CManGuiTolOptAsmInc(CManGuiTolOptAsm& page);
  ManPathListEditor paths;
  void Refresh() override;
  bool EntryEmpty() const override { return paths.EntryEmpty(); }
  int AddOrSetEntry() override;

 private:
  CManGuiTolOptAsm& page_;
};

class CManGuiTolOptAsm : public CManGuiToolPageOf<CAsmOptionWork, CManGuiToolCategoryPage> {
 public:
  CManGuiTolOptAsm();

  CAsmOptionWork* work() const { return record(); }
  // Whether the selected members have options of their own, and the wish
  // to give them the project's again: the settings dialog's fields, found
  // through the owner (a test may set them).
  int* own_settings = nullptr;
  bool* reset_own = nullptr;

  // What the page shows.
  std::string options_text;
  bool reset_enabled = false;

  bool OnInitDialog() override;
  bool OnSetActive() override;
  void Refresh(int level) override;
  void UpdateOptionText() override;
  void UpdateResetButton();
  // Reset to common: asks first.
  void OnReset();
  // Return on the focused Reset button resets; true when taken.
  bool OnReturn(int control);

  // The end of an edit in a sub-dialog, after its setter: the member's own
  // options marked and the record applied; then the option text, unless
  // the sub-dialog shows it itself.
  void EditDone(bool update_text = true);
  // The option string and the number fields are applied when they lose
  // the focus; typing only enables Apply.
  void EnableApply();

 private:
  void find_own_fields();
};

// The series' page: its four categories.
class CManGuiTolOptAsmSeries : public CManGuiTolOptAsm {
 public:
  CManGuiTolOptAsmSeries();
  CManGuiTolOptAsmGen general{*this};
  CManGuiTolOptAsmMacro macros{*this};
  CManGuiTolOptAsmInc includes{*this};
  CManGuiTolOptAsmList list_output{*this};
  bool OnInitDialog() override;
};
