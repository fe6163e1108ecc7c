// The linker page of the tool-option sheet: a category list over seven
// sub-dialogs (general, placement, register banks, symbol definitions,
// list output, absolute assembly list, library control) and a read-only
// box showing the whole option text the linker will get. Linker options
// belong to projects only. Every completed edit goes into the page's
// record and at once, through the owner's ApplyPageChanges with the
// linker's page code, into the dialog's working copies; nothing reaches
// the model before Apply or OK.
//
// Texts are stored as they are typed and checked when their field loses
// the focus (not towards the dialog itself or its Cancel); a refused text
// keeps the user in its field and holds the category list where it is.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/pages/common/path_list.h"
#include "ide/manager/project_settings/pages/placement/lnk_placement.h"
#include "ide/manager/project_settings/sheet/category_page.h"
#include "ide/manager/project_settings/sheet/check_list.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

namespace man_lnk_ids {
inline constexpr int kPage = 5236, kOptionsLabel = 6163, kOptions = 6164, kCategory = 5736, kCategoryLabel = 5737;
// General.
inline constexpr int kGenDialog = 5239, kStartMessage = 5759, kDebug = 5758, kEntryLabel = 5765, kEntry = 5762,
                     kWarningLabel = 5768, kWarning = 5761, kNoDefaultOptions = 5760, kOtherLabel = 5767,
                     kOther = 5764;
// Placement (its own sub-dialog) and register banks.
inline constexpr int kPlaceDialog = 5235, kBankDialog = 5237, kBankLabel = 5741, kBanks = 5739;
// List output.
inline constexpr int kListDialog = 5234, kMapList = 5708, kMemoryUsage = 5990, kCrossRef = 5707,
                     kLocalSymbols = 5709, kSectionMap = 5712, kFullNames = 5710, kNoPageBreak = 5711,
                     kLinesLabel = 5717, kLines = 5714, kColumnsLabel = 5716, kColumns = 5713;
// Absolute assembly list.
inline constexpr int kAbsDialog = 5230, kAbsList = 5658, kAbsGroup = 5663, kAbsFilesLabel = 5665, kAbsFiles = 5661,
                     kAbsCheckAll = 5654, kAbsClear = 5655, kArrayLabel = 5666, kArrayFiles = 5662,
                     kArrayCheckAll = 5656, kArrayClear = 5657, kOrderLabel = 5667, kOrder = 5659;
// Symbol definitions.
inline constexpr int kSymDialog = 5231, kSymNameLabel = 5675, kSymName = 5670, kSymValueLabel = 5676,
                     kSymValue = 5671, kSymSet = 5669, kSymDelete = 5668, kSymListLabel = 5674, kSymList = 5673,
                     kSymFrame = 6094;
// Library control.
inline constexpr int kLibDialog = 5233, kNoDefaultLibrary = 5699, kNoLibDebugCheck = 6237, kPathLabel = 5704,
                     kPath = 5701, kPathBrowse = 5695, kPathAdd = 5694, kPathDelete = 5696, kPathUp = 5698,
                     kPathDown = 5697, kPathListLabel = 5706, kPathList = 5703, kLibFrame = 6095;
}  // namespace man_lnk_ids

// The templates of the page and its sub-dialogs (by dialog id; the page's
// own for any other).
const ui::DialogSpec& ManLnkTemplate(int dialog_id);
// The templates' Japanese texts, registered with the UI layer once.
void ManRegisterLnkTexts();

// An entry field: its text, whether it takes input and is shown, and what
// typing may reach (a longer stored text is shown and kept whole).
struct ManLnkEdit {
  std::string text;
  bool enabled = true;
  bool shown = true;
  size_t limit = 0;
};

// The check box states; a click that reaches the third state is taken as
// unchecked, so the user only produces on and off.
inline constexpr int kLnkBoxOff = 0, kLnkBoxOn = 1, kLnkBoxMixed = 2;

class CManGuiTolOptLnk;

// What the sub-dialogs of the page share: their page, its record, the
// states of their controls and the refused field's selection.
class CManGuiLnkSubState {
 public:
  explicit CManGuiLnkSubState(CManGuiToolPage& page);
  CManGuiTolOptLnk& lnk() const { return lnk_; }
  CLnkOptionWork* work() const;
  bool failed() const;
  std::map<int, ManControlState> controls;
  ManControlState& control(int id) { return controls[id]; }
  // The part of the refused field's text to select when it gets the focus
  // (from == to: all of it).
  int select_from = 0, select_to = 0;

 protected:
  // The common end of an edit: the working copies, the modified flag and
  // the option text.
  void applied(CManGuiToolSubDialog& sub) const;
  // Focus to the control with a part of its text selected.
  void focus(int id, int from = 0, int to = 0);
  // A text typed: stored (into the record's field, when there is one)
  // with its change, Apply enabled and the option text shown; it is
  // applied once the field is left.
  void typed(CManGuiToolSubDialog& sub, uint32_t group, uint32_t item, std::string* into, const std::string& value);
  // A checked text field left: valid, the sub-dialog's other fields are
  // checked and the edit applied; refused, the field becomes the invalid
  // one, the page comes to the front and the message is shown, the focus
  // back in the field (from, to: the part selected).
  void checked(CManGuiToolSubDialog& sub, int& invalid, int id, bool valid, uint32_t message, int from = 0,
               int to = 0);

 private:
  CManGuiTolOptLnk& lnk_;
};

class CManGuiTolOptLnkGen : public CManGuiToolSubDialog, public CManGuiLnkSubState {
 public:
  explicit CManGuiTolOptLnkGen(CManGuiToolPage& page);
  int start_message = 0, debug_info = 0, no_default_options = 0;
  ManLnkEdit entry, other;
  ManListState warning;
  // The edit whose text was last refused on focus loss (0: none).
  int invalid_control = 0;

  int FindInvalidControl() override;
  void Refresh() override;
  // A box clicked, with the state it shows after the click.
  void OnBoxClicked(int id, int state);
  void OnWarningChosen(int index);
  void OnEditChanged(int id, const std::string& text);
  // towards_dialog: the focus went to the settings dialog or its Cancel.
  void OnEditKillFocus(int id, bool towards_dialog = false);
  // Escape on a control: true when it closes the settings dialog as its
  // Cancel would (the option string's edit takes Escape for that).
  bool OnEscape(int id) const;
};

class CManGuiTolOptLnkBank : public CManGuiToolSubDialog, public CManGuiLnkSubState {
 public:
  explicit CManGuiTolOptLnkBank(CManGuiToolPage& page);
  CManGuiCheckListBox banks{CManGuiCheckListBox::CheckStyle::kAutoCheckBox,
                            CManGuiCheckListBox::Selection::kExtended};
  void Refresh() override;
  // The list's check-change notice: every selected bank takes its state.
  void OnBanksChanged();
};

class CManGuiTolOptLnkList : public CManGuiToolSubDialog, public CManGuiLnkSubState {
 public:
  explicit CManGuiTolOptLnkList(CManGuiToolPage& page);
  std::map<int, int> boxes;  // by control id
  ManLnkEdit lines, columns;
  int invalid_control = 0;

  int FindInvalidControl() override;
  void Refresh() override;
  void OnBoxClicked(int id, int state);
  void OnEditChanged(int id, const std::string& text);
  void OnEditKillFocus(int id, bool towards_dialog = false);
  // The lines' or the columns' text as leaving its field checks it.
  bool TextValid(int id) const;

 private:
  bool any_list(bool with_mixed) const;
  void enable_rules();
};

class CManGuiTolOptLnkAbsList : public CManGuiToolSubDialog, public CManGuiLnkSubState {
 public:
  explicit CManGuiTolOptLnkAbsList(CManGuiToolPage& page);
  int create = 0;
  int has_files = 1;
  // The output files and the ROM/RAM array files: the same names, sorted,
  // entry i of one naming the file of entry i of the other.
  CManGuiCheckListBox abs_files, array_files;
  std::vector<std::string> names;
  ManListState order;

  void Refresh() override;
  void OnCreateClicked(int state);
  void OnOrderChosen(int index);
  // The check-change notices of the two lists (their selected entry).
  void OnAbsFileChecked();
  void OnArrayFileChecked();
  // The four buttons (check all and clear of either list).
  void OnButton(int id);
  // Return on a focused button runs it: true when taken.
  bool OnEnter(int id);

 private:
  void enable_rules();
  void set_word(int index, uint16_t word, int logged);
};

// Symbol definitions: a name and a value typed, Set takes them into the
// sorted list (a name already there is replaced when the user agrees).
class CManGuiTolOptLnkSym : public CManGuiToolListEditor, public CManGuiLnkSubState {
 public:
  explicit CManGuiTolOptLnkSym(CManGuiToolPage& page);
  ManLnkEdit name, value;
  CManGuiPlainCheckListBox list;
  // Line i shows the record's definition line_record[i].
  std::vector<size_t> line_record;
  bool set_enabled = false, delete_enabled = false;
  // The settings dialog's default button while an entry field has the focus.
  int default_button = 0;

  bool EntryEmpty() const override { return ManTrimmedEmpty(name.text) && ManTrimmedEmpty(value.text); }
  int AddOrSetEntry() override;
  void Refresh() override;
  void OnSelect(int line);
  void OnEditChanged(int id, const std::string& text);
  void OnEditFocus(int id, bool in);
  void OnSet() { AddOrSetEntry(); }
  void OnDelete();
  // Return on a control: true when it ran Set or Delete.
  bool OnEnter(int id);
  int selected() const;

 private:
  static bool ManTrimmedEmpty(const std::string& s);
  void rebuild();
  void buttons();
  bool check_entry(std::string& n, std::string& v);
};

// Library control: the two library switches and the library search
// folders in search order.
class CManGuiTolOptLnkLib : public CManGuiToolListEditor, public CManGuiLnkSubState {
 public:
  explicit CManGuiTolOptLnkLib(CManGuiToolPage& page);
  int no_default_library = 0, no_lib_debug_check = 0;
  // The folder list; the view reports its controls' events to it.
  ManPathListEditor paths;
  bool paths_shown = true;

  bool EntryEmpty() const override { return paths.EntryEmpty(); }
  int AddOrSetEntry() override;
  void Refresh() override;
  void OnBoxClicked(int id, int state);
};

// The series' linker page: its sub-dialogs in category order and the two
// list editors whose typed entries are asked about before leaving.
class CManGuiTolOptLnk : public CManGuiToolPageOf<CLnkOptionWork, CManGuiToolCategoryPage> {
 public:
  CManGuiTolOptLnk();
  CLnkOptionWork* work() const { return record(); }
  // The Options box; the link order shown after the options.
  std::string options_text, link_list;
  bool modified = false;

  // The sub-dialogs load the record when the page gets its window: the
  // dialog may have refreshed the page before it was first shown.
  bool OnInitDialog() override;
  bool OnSetActive() override;
  void Refresh(int level) override;
  void UpdateOptionText() override;
  // Shows the category of that caption, the page brought to the front.
  void ShowCategoryByCaption(const std::string& caption);
  // The working copies take the record.
  void Apply();
};

class CManGuiTolOptLnkSeries : public CManGuiTolOptLnk {
 public:
  CManGuiTolOptLnkSeries();
  ~CManGuiTolOptLnkSeries() override;
  // The typed entries asked about; then a text typed but not applied yet
  // (its field still has the focus) is checked as leaving the field checks
  // it, and applied: 0 when one is refused (its message shown, the focus
  // in its field).
  int CommitPendingEntries() override;
  CManGuiTolOptLnkGen gen{*this};
  CManGuiLnkPlacement place{*this};
  CManGuiTolOptLnkBank bank{*this};
  CManGuiTolOptLnkSym sym{*this};
  CManGuiTolOptLnkList list{*this};
  CManGuiTolOptLnkAbsList abs{*this};
  CManGuiTolOptLnkLib lib{*this};
  // The category captions in the host's language, by index.
  static const char* CategoryText(int index);
};
