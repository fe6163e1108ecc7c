// The memory-map sheet: the list of the target's areas (the simulator's
// and the monitor's simple area dialog, the emulators' add-map editors),
// the policy for undefined addresses and the internal ROM's attributes.
// Every change goes to the target at once; Reset puts the chip's default
// map back, page by page, and the sheet stays open until Close.
#pragma once

#include <memory>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "debugger/windows/sheets/maps/guarded_page.h"
#include "ide/shared/host_link.h"

inline constexpr char kMapSheetName[] = "CSetupMapSheet";
inline constexpr char kAddMapSheetName[] = "CSetupAddMapSheet";
inline constexpr char kMirrorDialogName[] = "CSetupMirrorAreaDlg";
inline constexpr int kTemplateMapList = 2259, kTemplateMapUndefined = 2260, kTemplateMapInrom = 2261,
                     kTemplateMapArea = 2256;
inline constexpr int kMapSheetCaption = 8142;
inline constexpr int kCommandMapList = 35700, kCommandMapUndefined = 35701, kCommandMapInrom = 35702;

// The target's whole map, as many areas as its largest map holds.
std::vector<map_area> DebReadMap(bool& ok);

class CSetupMapListPage : public DebPropertyPage {
 public:
  static constexpr int kList = 3643, kMirror = 3644, kSettings = 3645, kDelete = 3646;
  CSetupMapListPage();
  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void RefreshAreaList();
  // The chip's default map: false when the map could not be cleared.
  bool ResetToDefault();
  CReportListCtrl list;

 private:
  // The area of the first selected row, read afresh; false without one.
  bool selected_area(map_area& out);
  void remove();
};

class CSetupMapUndefPage : public DebPropertyPage {
 public:
  static constexpr int kAllowed = 3648, kProhibited = 3649;
  CSetupMapUndefPage();
  bool OnInitDialog() override;
  void OnCommand(int id) override;
  bool ResetToDefault();
  int guard = -1;

 private:
  void show();
};

class CSetupMapInromPage : public DebPropertyPage {
 public:
  static constexpr int kWritable = 3650, kImageGroup = 3651, kImageOn = 3652, kImageOff = 3653;
  CSetupMapInromPage();
  bool OnInitDialog() override;
  bool OnSetActive() override;
  void OnCommand(int id) override;
  bool ResetToDefault();
  int writable = 0, image = -1;

 private:
  void read();
  void show();
  void refresh_list();
};

class CSetupMapSheet : public DebPropertySheet {
 public:
  CSetupMapSheet();
  ~CSetupMapSheet() override;
  bool OnInitDialog() override;
  bool OnClose() override;
  Result PressOk() override;
  // Reset (the OK button): false when a page failed and is shown.
  bool ResetMap();
  CSetupMapListPage list;
  CSetupMapUndefPage undefined;
  CSetupMapInromPage inrom;
  CSetupGuardedPage guarded;  // model 336's only page
};

// The simulator's and the monitor's area dialog: a range and its read,
// write and code attributes, set as one area.
class CSetupMapAreaDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CSetupMapAreaDlg";
  static constexpr int kStart = 3581, kEnd = 3583, kRead = 3585, kWrite = 3586, kCode = 3587, kRemaining = 3589,
                       kAdd = 3590;
  explicit CSetupMapAreaDlg(const map_area* area);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  DebValue start, end;
  int read = 0, write = 0, code = 0;

 private:
  bool exchange(bool save);
  const map_area* area_;
};

std::unique_ptr<CSetupMapSheet> DebMapSheetOf(const ide::DialogRequest& request);
