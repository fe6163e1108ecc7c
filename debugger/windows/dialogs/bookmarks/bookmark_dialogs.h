// The bookmark sheet over the set-up's bookmark store: a page that lists,
// adds, renames, deletes and jumps to source bookmarks, one that does the
// same for memory bookmarks through the add dialog, and the add dialog,
// which adds a memory bookmark (or changes one) from an address range or
// a variable. Every change goes to the store at once; the sheet shows only
// Close.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "ide/shared/host_link.h"

inline constexpr int kTemplateBookmarkSource = 2129, kTemplateBookmarkMemory = 2130, kTemplateBookmarkAdd = 2131;
inline constexpr int kCaptionBookmarkSheet = 8159;

class CEditBookMarkSrcPage : public DebPropertyPage {
 public:
  static constexpr int kPosition = 2738, kList = 2740, kAdd = 2741, kDelete = 2742, kDeleteAll = 2743,
                       kJump = 2744;
  CEditBookMarkSrcPage();
  bool OnInitDialog() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnEditChange(int id) override;
  void OnSelChange(int id) override;
  void OnSetFocus(int id) override;
  void OnKillFocus(int id) override;
  bool OnEndLabelEdit(int id, int row, const std::string* text) override;

  // Adds the bookmark the position names; false (the message shown) when
  // it names no line.
  bool AddFromPosition();
  void Fill();
  CReportListCtrl list;
  std::string position;
  DebPendingEntry pending{*this, kAdd};

 private:
  void update_buttons();
};

class CEditBookMarkMemPage : public DebPropertyPage {
 public:
  static constexpr int kList = 2746, kAdd = 2747, kDelete = 2748, kDeleteAll = 2749, kJump = 2750, kChange = 2751;
  CEditBookMarkMemPage();
  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  bool OnEndLabelEdit(int id, int row, const std::string* text) override;
  void Fill();
  CReportListCtrl list;
  // The range the memory window offers (its selection).
  uint32_t offered_start = 0, offered_end = 0;

 private:
  void update_buttons();
  bool range_of(int row, uint32_t& start, uint32_t& end) const;
};

class CEditBookMarkSheet : public DebPropertySheet {
 public:
  explicit CEditBookMarkSheet(int first_page);
  bool OnInitDialog() override;
  bool OnClose() override;
  CEditBookMarkSrcPage source;
  CEditBookMarkMemPage memory;
};

class CEditBookMarkAddDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CEditBookMarkAddDlg";
  static constexpr int kNameEdit = 2753, kColour = 2755, kByAddress = 2757, kByVariable = 2758, kStartLabel = 2759,
                       kEndLabel = 2760, kStart = 2761, kEnd = 2762, kVariableLabel = 2763;
  CEditBookMarkAddDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  void OnCommand(int id) override;
  void OnEditChange(int id) override;

  CDebColorComboBox colours;
  int mode = 0;  // 0 an address range, 1 a variable
  DebValue start, end;
  std::string name, symbol, last_start;
  int preset_colour = 0;  // the set-up's bookmark colour index, 0-6
  uint32_t old_start = 0, old_end = 0;
  int change = 0;

 private:
  void show_mode();
  bool variable_range(const std::string& text, uint32_t& first, uint32_t& length, bool& plain, bool& refused);
};

// The add dialog of a request (edit_menu.h gives its form), and the sheet
// of one (page 0 the source page, 1 the memory page; the source page's
// position in texts[0]).
std::unique_ptr<CEditBookMarkAddDlg> DebBookmarkAddOf(const ide::DialogRequest& request);
std::unique_ptr<CEditBookMarkSheet> DebBookmarkSheetOf(const ide::DialogRequest& request);
