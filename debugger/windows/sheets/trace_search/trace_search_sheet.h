// The trace search sheet, beside the windows: its trace page searches the
// single or the multi trace by address, data, access and size (or for a
// change of the signal level), its address page the instruction trace by
// address, and its data page holds a data condition. A found frame is
// shown by the trace window; the start number carries the search on from
// one Find next to the next.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/controls.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "targets/iface/records.h"

inline constexpr int kTemplateTrcSchPage = 2237, kTemplateTrcSchAdrPage = 2238, kTemplateTrcSchDatPage = 2239;

// The engine's answers to a search.
inline constexpr int kSearchFoundMore = 2, kSearchFoundLast = 0, kSearchNotFound = 4, kSearchError = -1;

// The condition's fields as the target's search record places them.
struct TraceSearchFields {
  int32_t start = 0, end = 0;
  uint32_t address = 0, address_mask = 0;
  uint32_t data = 0, data_mask = 0;
  uint8_t access = 0;
  int32_t level_change = 0;
};
WvdiTraceSearch DebTraceSearchRecord(const TraceSearchFields& f);
TraceSearchFields DebTraceSearchFields(const WvdiTraceSearch& r);

class CAnlTrcSchPage : public DebPropertyPage {
 public:
  static constexpr int kAddress = 3364, kAddressMask = 3366, kData = 3368, kDataMask = 3370, kLevel = 3371,
                       kSize = 3373, kAccess = 3375, kStart = 3377, kFindNext = 3378;
  static constexpr int kConditionFields[] = {3363, 3364, 3365, 3366, 3367, 3368, 3369, 3370, 3372, 3373, 3374, 3375};
  // The access combo's entries as search bits.
  static constexpr uint8_t kAccessBits[] = {4, 1, 2, 5, 3, 7};
  CAnlTrcSchPage();
  bool OnInitDialog() override;
  bool OnKillActive() override { return true; }
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  // The search; the engine's answer (0, 2, 4, -1), or 1 when nothing was
  // searched (a field refused, or the window opened first).
  int FindNext();
  bool Exchange(bool save);

  CHistoryComboBox access, size;
  DebValue address, address_mask, start;
  CDebValueBuffer data_text, mask_text;
  DebValue data, data_mask;
  int level_change = 0;
  int single_available = 0, multi_available = 0;

 private:
  void availability();
  void enable_condition(bool on);
};

class CAnlTrcSchAdrPage : public DebPropertyPage {
 public:
  static constexpr int kAddress = 3380, kAddressMask = 3382, kStart = 3384, kFindNext = 3385;
  CAnlTrcSchAdrPage();
  bool OnInitDialog() override;
  bool OnKillActive() override { return true; }
  void OnCommand(int id) override;
  int FindNext();
  bool Exchange(bool save);
  DebValue address, address_mask, start;
};

class CAnlTrcSchDatPage : public DebPropertyPage {
 public:
  static constexpr int kData = 3387, kDataMask = 3389, kStart = 3391, kSize = 3393, kFindNext = 3394;
  CAnlTrcSchDatPage();
  bool OnInitDialog() override;
  bool OnKillActive() override { return true; }
  void OnCommand(int id) override;
  bool Exchange(bool save);
  CHistoryComboBox size;
  DebValue data, data_mask, start;
};

class CAnlTrcSchSheet : public DebPropertySheet {
 public:
  CAnlTrcSchSheet();
  CAnlTrcSchPage trace;
  CAnlTrcSchAdrPage by_address;
  CAnlTrcSchDatPage by_data;
};

// The sheet as the dialog set keeps it: each showing makes the sheet
// again with the pages of the search commands enabled then.
class TraceSearchMember : public ModelessDialog {
 public:
  static constexpr char kName[] = "CAnlTrcSchSheet";
  TraceSearchMember() : ModelessDialog(kName, 0) {}
  void OnInitDialog() override { RebuildPages(); }
  void OnDestroy() override { open = 0; }
  void RebuildPages();
  CAnlTrcSchSheet* sheet() const { return sheet_.get(); }

 private:
  std::unique_ptr<CAnlTrcSchSheet> sheet_;
};

void DebRegisterTraceSearchSheet();
std::span<const ui::DialogSpec> DebTraceSearchTemplates();
