// The librarian page of the tool-option sheet: the start-up message, the
// debug information and the default option file in the general category;
// the list file with its contents, page breaks, lines and columns in the
// list-output category. The page makes its two sub-dialogs itself and has
// no member mode: a library's options belong to its project.
//
// A number is stored as it is typed and checked when its field loses the
// focus; only a valid one goes on into the dialog's working copies.
#pragma once

#include <map>
#include <string>

#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/sheet/category_page.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

namespace man_lib_page_ids {
inline constexpr int kPage = 5232, kCategoryLabel = 6198, kCategory = 6199, kOptionsLabel = 5693, kOptions = 5689;
inline constexpr int kGeneral = 5297, kList = 5298;
inline constexpr int kStartMessage = 6185, kDebug = 6186, kNoDefaultOptions = 6187;
inline constexpr int kMakeList = 6188, kSections = 6189, kDefinitions = 6190, kReferences = 6191, kAll = 6192,
                     kNoPaging = 6193, kLinesLabel = 6194, kLines = 6196, kColumnsLabel = 6195, kColumns = 6197;
// What typing may reach in the number fields; a longer stored text is
// shown and kept whole.
inline constexpr size_t kNumberLimit = 255;
}  // namespace man_lib_page_ids

const ui::DialogSpec& ManLibPageTemplate();
const ui::DialogSpec& ManLibGeneralTemplate();
const ui::DialogSpec& ManLibListTemplate();
// The page's Japanese texts, registered once.
void ManRegisterLibPageTexts();

class CManGuiTolOptLib;

// The general category: three boxes, nothing to check.
class CManGuiTolOptLibGen : public CManGuiToolSubDialog {
 public:
  explicit CManGuiTolOptLibGen(CManGuiTolOptLib& page);
  // The boxes' states (0, 1 or 2 for mixed) by control id.
  std::map<int, int> boxes;
  void Refresh() override;
  // A click: the state the box shows after it.
  void OnClicked(int id, int state);

 private:
  CManGuiTolOptLib& lib_;
};

// The list-output category: the list file governs the rest; lines count
// only while page breaks are on.
class CManGuiTolOptLibList : public CManGuiToolSubDialog {
 public:
  explicit CManGuiTolOptLibList(CManGuiTolOptLib& page);
  std::map<int, int> boxes;
  std::string lines, columns;
  std::map<int, ManControlState> controls;
  // The edit refused last and not yet corrected (0: none).
  int invalid_edit = 0;

  void Refresh() override;
  int FindInvalidControl() override;
  void OnClicked(int id, int state);
  void OnEditChanged(int id, const std::string& text);
  // towards_dialog: the focus went to the settings dialog itself or its
  // Cancel button.
  void OnEditKillFocus(int id, bool towards_dialog = false);
  void EnableControls();

 private:
  CManGuiTolOptLib& lib_;
};

class CManGuiTolOptLib : public CManGuiToolPageOf<CLibOptionWork, CManGuiToolCategoryPage> {
 public:
  CManGuiTolOptLib();
  CLibOptionWork* work() const { return record(); }

  CManGuiTolOptLibGen general;
  CManGuiTolOptLibList list;
  // The record's member-module lines as the last Refresh found them.
  std::string module_text;
  // What the Options box shows.
  std::string option_text;

  bool OnInitDialog() override;
  bool OnSetActive() override;
  void Refresh(int level) override;
  void UpdateOptionText() override;
  // The page's part of a completed edit: into the working copies, then
  // the option text.
  void Apply(CManGuiToolSubDialog& from);
};
