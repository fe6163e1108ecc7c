// The emulators' area editors of the memory-map sheet: the add-map sheet
// with its external-area page (emulation or user memory) and its
// internal-ROM-area page, and the mirror dialog of the emulators other
// than 328, 320 and 336. Each Add sends one area to the target at once
// (an external area without attribute is cleared); the sheet stays open
// for the next area, and asks about an edit not yet added when a page is
// left or the sheet closed.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "ide/shared/host_link.h"

inline constexpr int kTemplateMapExternal = 2254, kTemplateMapInromArea = 2189, kTemplateMirror = 2255;
inline constexpr int kAddMapCaption = 8143;

// The settable counts both pages show: user and emulation areas left.
void DebShowSettableCounts(DialogControls& c);

// What both pages of the add-map sheet share: a range and its attribute
// checks, the edit pending until Add, and the settable counts.
class CSetupMapRangePage : public DebPropertyPage {
 public:
  static constexpr int kStart = 3555, kEnd = 3557, kRead = 3559, kWrite = 3560, kCode = 3561, kAdd = 3571;
  CSetupMapRangePage(int template_id, int title_id, const map_area* area);
  bool OnSetActive() override;
  // Fields left empty with nothing typed are no reason to keep the page.
  bool OnKillActive() override;
  void OnEditChange(int id) override;
  virtual bool ApplyPending() = 0;
  DebPendingEntry pending;
  DebValue start, end;
  int read = 0, write = 0, code = 0;

 protected:
  bool exchange(bool save);
  virtual void ExchangeExtra(CDataExchange& dx) { (void)dx; }
  const map_area* area_;
};

class CSetupMapEmlPage : public CSetupMapRangePage {
 public:
  static constexpr int kEmulation = 3563, kUser = 3564, kTotal = 3566, kUserLeft = 3568, kEmulationLeft = 3570;
  explicit CSetupMapEmlPage(const map_area* area);
  bool OnInitDialog() override;
  void OnCommand(int id) override;
  bool ApplyPending() override;
  int type = -1;

 private:
  void ExchangeExtra(CDataExchange& dx) override;
};

class CSetupMapEmlInRomPage : public CSetupMapRangePage {
 public:
  static constexpr int kNumber = 3593;
  static constexpr int kKeptRoms = 3;
  explicit CSetupMapEmlInRomPage(const map_area* area);
  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  bool ApplyPending() override;
  void SelectArea(int index);
  // The internal-ROM areas of the target's map, the last one first.
  void CollectRoms();
  CHistoryComboBox numbers;
  std::vector<map_area> roms;
};

class CSetupAddMapSheet : public DebPropertySheet {
 public:
  explicit CSetupAddMapSheet(const map_area* area);
  bool OnInitDialog() override;
  bool OnClose() override;
  CSetupMapEmlPage external;
  CSetupMapEmlInRomPage inrom;

 private:
  const map_area* area_;
};

class CSetupMirrorAreaDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CSetupMirrorAreaDlg";
  static constexpr int kStart = 3573, kEnd = 3575, kCopy = 3577, kNoCopy = 3578, kAdd = 3579;
  explicit CSetupMirrorAreaDlg(const map_area* area);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  DebValue start, end;
  int operation = -1;  // 0 copy the contents, 1 do not

 private:
  bool exchange(bool save);
  const map_area* area_;
};

// The area a request from the list page names (its start, end, attribute
// and memory type), none without one.
std::optional<map_area> DebMapAreaOf(const ide::DialogRequest& request);
