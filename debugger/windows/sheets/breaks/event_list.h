// The emulator's event list: every event in use, grouped by what uses it
// (watch breaks, the sequencer, trace triggers, watch triggers; on model
// 336 hardware breaks, sequence steps and trace triggers), and a row for
// each free event. Delete marks rows (and what depends on them) as freed;
// OK applies the marks to the engine, Cancel drops them.
#pragma once

#include <string>
#include <vector>

#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateEventList = 2295;

// One event a row shows. The engine's record of it is kept whole, so that
// freeing it hands the engine what it handed out.
struct DebEventListEntry {
  int row = 0;
  int group = 0;     // 0 to 3
  int sub_kind = 0;  // code 1, data 2, or the slot's event number
  deb_addr address{};
  int level = -1;   // sequence: its level (0 the restart); trace trigger: its part
  bool deleted = false;
  bool applied = false;  // the engine has freed it (an OK that failed later)
  int start = 0;         // model 336: the step leads to the start
  int event_number = 0;  // model 336
  int to_level = 0;      // model 336: 0 start, 7 end
  evbrk_record watch{};
  seqevt_record sequence{};
  trtrg_record trigger{};
  trtrg4_record watch_trigger{};
};

// The body both dialogs share: the list, its marks and the buttons.
class CEvtListBaseDlg : public DebModalDialog {
 public:
  static constexpr int kGroup = 3995, kList = 3996, kDelete = 3997, kDeleteAll = 3998;
  CEvtListBaseDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;

  // Frees the row (its function column shows "    ------"): false for a
  // row that holds no event.
  bool MarkDeleted(int row);
  void UpdateButtons();
  // The entry a row shows, null for a free row.
  DebEventListEntry* EntryOf(int row);

  CReportListCtrl list;
  std::vector<DebEventListEntry> entries;  // item data: index + 1
  int used = 0;

 protected:
  struct Widths {
    int number, function, address, symbol, detail;
  };
  virtual Widths ColumnWidths() const = 0;
  virtual void BuildList() = 0;
  virtual void DeleteCascade(int row) = 0;
  // A row for the entry (its row index the running row number).
  void AddRow(DebEventListEntry e, const std::string& function, const std::string& detail);
  void AddFreeRows(int count);
  int columns_[5] = {-1, -1, -1, -1, -1};
};

// Emulators whose events live in the engine's event tables.
class CEvtListDlg : public CEvtListBaseDlg {
 public:
  static constexpr char kName[] = "CEvtListDlg";
  bool OnOK() override;

 protected:
  Widths ColumnWidths() const override { return {44, 140, 84, 118, 100}; }
  void BuildList() override;
  void DeleteCascade(int row) override;
};

// Model 336: numbered code and data events.
class CEvtListExDlg : public CEvtListBaseDlg {
 public:
  static constexpr char kName[] = "CEvtListExDlg";
  bool OnOK() override;

 protected:
  Widths ColumnWidths() const override { return {44, 124, 84, 115, 113}; }
  void BuildList() override;
  void DeleteCascade(int row) override;
};
