/*
 * Runs the shared part of four dialogs that edit an event condition, with helpers for size rows,
 * symbols, hit counts and tick boxes. A caller loads the members; OnInitDialog then fills the
 * lists, copies the members to the controls and disables what does not apply. While the dialog is
 * open, only choices that decide which controls are live are copied back at once; the rest wait
 * for Exchange(true) on OK. Derived dialogs join in through InitOwn and ExchangeOwn.
 */
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"

#include <algorithm>
#include <iterator>

#include "debugger/core/object/core.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/analysis_text.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

inline constexpr uint32_t kAllOnes = 0xFFFFFFFFu, kPassMax = 65535;
inline constexpr int32_t kModeMultiTrace = 1;

// A hexadecimal value as wide as the last row of the size table, so the widest size has to stay
// last. The high 32 bits start at zero.
DebValue data_value(uint32_t low) {
  DebValue v = DebValue::InitInt(0, 0);
  v.radix = 16;
  // The width of the widest size.
  v.SetSize(static_cast<uint32_t>(std::size(AnlSizeTable) ? AnlSizeTable[std::size(AnlSizeTable) - 1].bytes : 2));
  v.SetI64(0, low, 0);
  return v;
}

}  // namespace

// An unknown code gives row 0, so taken through a dialog and back it turns into the first row's
// code.
int AnlSizeRowOf(int code) {
  for (size_t i = 0; i < std::size(AnlSizeTable); ++i)
    if (AnlSizeTable[i].code == code) return static_cast<int>(i);
  return 0;
}

int AnlSizeCodeOf(int row) {
  return AnlSizeTable[static_cast<size_t>(std::clamp(row, 0, static_cast<int>(std::size(AnlSizeTable)) - 1))].code;
}

std::string AnlSymbolText(uint32_t address) {
  std::string symbol;
  CDebCore* core = DebGetCore();
  if (!core || core->var_table().AddressToSymbolText(address, symbol) != 0) {
    symbol.clear();
    err_clear();
  }
  return symbol;
}

// The number is cut to 16 bits for the record. A result of 0 can mean no hits or a failed read.
uint32_t AnlEventHitCount(int32_t number, bool data) {
  DebBreakRecord b{};
  b.number = static_cast<uint16_t>(number);
  DebHitCountRecord h{};
  if (brk_hit_count(&b, &h, data ? kBreakData : kBreakCode) != 0) {
    err_clear();
    return 0;
  }
  return h.hit_count;
}

bool AnlStatusClicked(DialogControls& c, int enabled_id, int disabled_id, int& status) {
  const int before = status;
  CDataExchange dx(c, true);
  DDX_Radio(dx, {enabled_id, disabled_id}, status);
  status = std::max(status, 0);
  return status != before;
}

// Works on the texts as the click left them: with only read ticked, clicking it leaves both at
// "0", and read is set back to "1". Other ids pass through, so OnCommand can call it for every
// click.
void AnlKeepOneTicked(DialogControls& c, int clicked, int read, int write) {
  if (clicked != read && clicked != write) return;
  if (c.text[read] != "1" && c.text[write] != "1") c.text[clicked] = DebCheckText(true);
}

// ids is kept by reference and must outlive the dialog; the derived classes pass their static
// kIds. The address mask starts with all 32 bits set.
CAnlConditionDlg::CAnlConditionDlg(int template_id, const Ids& ids, bool has_data_event)
    : data(data_value(0)), data_mask(data_value(kAllOnes)), ids_(ids), template_id_(template_id),
      has_data_event_(has_data_event) {
  DebRegisterAnalysisTexts();
  mask.address().address = kAllOnes;
  address.SetEmpty(0);
  BindCombo(ids.size, sizes);
}

// access holds read in bit 0 and write in bit 1, so 2 ticks write alone and 3 ticks both. Only
// members are set, so call it before the dialog is shown.
void CAnlConditionDlg::PutCondition(uint32_t mask_bits, int32_t size, int32_t access, int32_t compare_on,
                                    int32_t negate, const i64_value& value, const i64_value& value_mask) {
  mask.address().address = mask_bits;
  read = access & 1;
  write = (access >> 1) & 1;
  size_row = AnlSizeRowOf(size);
  compare = !compare_on ? kCompareNone : negate ? kCompareNot : kCompareEqual;
  data.SetI64(0, value.low, static_cast<uint32_t>(value.high));
  data_mask.SetI64(0, value_mask.low, static_cast<uint32_t>(value_mask.high));
}

void CAnlConditionDlg::TakeCondition(uint32_t& mask_bits, int32_t& size, int32_t& access, int32_t& compare_on,
                                     int32_t& negate, i64_value& value, i64_value& value_mask) {
  mask_bits = mask.address().address;
  size = AnlSizeCodeOf(size_row);
  access = (read ? 1 : 0) | (write ? 2 : 0);
  compare_on = compare != kCompareNone;
  if (compare_on) negate = compare == kCompareNot;
  value = data.GetAsI64();
  value_mask = data_mask.GetAsI64();
}

const ui::DialogSpec& CAnlConditionDlg::Template() const { return DebTemplate(template_id_); }

bool CAnlConditionDlg::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  ExchangeOwn(dx);
  DDX_DebAddress(dx, ids_.address, address);
  DDX_DebAddress(dx, ids_.mask, mask);
  DDX_Check(dx, ids_.read, read);
  DDX_Check(dx, ids_.write, write);
  DDX_Radio(dx, {ids_.none, ids_.equal, ids_.not_equal}, compare);
  // Fields that are off keep their text; only live ones must evaluate.
  if (!save || !Controls().disabled.count(ids_.data)) {
    // Testing the data field alone is enough, as EnableData switches it and its mask together.
    DDX_DebValue(dx, ids_.data, data);
    DDX_DebValue(dx, ids_.data_mask, data_mask);
  }
  if (save) size_row = std::max(sizes.GetCurSel(), 0);
  else sizes.SetCurSel(size_row);
  compare = std::max(compare, 0);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

// The fields need a chosen comparison and, in a dialog that also takes code events, a data event.
// A code event with the equal radio set still has them off.
void CAnlConditionDlg::EnableData() {
  DialogControls& c = Controls();
  const bool condition = !has_data_event_ || data_event != 0;
  for (int id : {ids_.data_label, ids_.data, ids_.data_mask_label, ids_.data_mask})
    c.enable(id, condition && compare != kCompareNone);
}

// The order matters: the size list and the lists of InitOwn need their rows before Exchange(false)
// selects one, and enabling works from the members the caller filled.
void CAnlConditionDlg::OnInitDialog() {
  sizes.ResetContent();
  for (const BrkSizeRow& s : AnlSizeTable) sizes.AddString(DebDialogText(s.string_id));
  InitOwn();
  Exchange(false);
  if (has_data_event_) {
    DialogControls& c = Controls();
    for (int id : {ids_.mask_label, ids_.mask, ids_.size_label, ids_.size, ids_.attribute, ids_.read, ids_.write,
                   ids_.compare_group, ids_.none, ids_.equal, ids_.not_equal})
      c.enable(id, data_event != 0);
  }
  EnableData();
}

// compare is read back at once because EnableData depends on it; the read and write boxes stay in
// the controls until OK.
void CAnlConditionDlg::OnCommand(int id) {
  DialogControls& c = Controls();
  AnlKeepOneTicked(c, id, ids_.read, ids_.write);
  if (id == ids_.none || id == ids_.equal || id == ids_.not_equal) {
    CDataExchange dx(c, true);
    DDX_Radio(dx, {ids_.none, ids_.equal, ids_.not_equal}, compare);
    EnableData();
  }
}

// ---- The sequencer level's ----

CAnlSeqDetailDlg::CAnlSeqDetailDlg() : CAnlConditionDlg(kTemplateSeqDetail, kIds, true) {
  pass_count = DebValue::InitInt(1, 0);
  pass_count.radix = 10;
  pass_count.range_check = 1;
  pass_count.range_min = 1;
  pass_count.range_max = kPassMax;
  BindCombo(kLevel, levels);
}

// With RESTART the pass field is disabled and not evaluated, so a bad text there cannot stop OK
// and pass_count keeps its former value.
void CAnlSeqDetailDlg::ExchangeOwn(CDataExchange& dx) {
  if (!dx.saving() || !Controls().disabled.count(kPass)) DDX_DebValue(dx, kPass, pass_count);
  if (dx.saving()) level = std::max(levels.GetCurSel(), 0);
  else levels.SetCurSel(level);
}

// The row number is the level itself, so the rows must keep this order.
void CAnlSeqDetailDlg::InitOwn() {
  levels.ResetContent();
  for (const char* t : {"RESTART", "LEVEL1", "LEVEL2", "LEVEL3"}) levels.AddString(t);
  EnablePass();
}

void CAnlSeqDetailDlg::EnablePass() {
  for (int id : {kPassLabel, kPass}) Controls().enable(id, level != 0);
}

void CAnlSeqDetailDlg::OnSelChange(int id) {
  if (id != kLevel) return;
  level = std::max(levels.GetCurSel(), 0);
  EnablePass();
}

// ---- The performance section's ----

CAnlEvtDetailDlg::CAnlEvtDetailDlg() : CAnlConditionDlg(kTemplateEvtDetail, kIds, true) {}

void CAnlEvtDetailDlg::ExchangeOwn(CDataExchange& dx) {
  if (!dx.saving()) dx.Write(kTitle, title);
}

// ---- The data-watch trace trigger's ----

CAnlWatchTrgDetailDlg::CAnlWatchTrgDetailDlg() : CAnlConditionDlg(kTemplateWatchTrgDetail, kIds, false) {
  BindCombo(kAction, actions);
}

void CAnlWatchTrgDetailDlg::ExchangeOwn(CDataExchange& dx) {
  DDX_DebAddress(dx, kTrigger, trigger);
  if (dx.saving()) action = std::max(actions.GetCurSel(), 0);
  else actions.SetCurSel(action);
}

// The row in action has a meaning only together with the event mode: row 0 is text 9366 in
// multi-trace mode and text 9355 otherwise.
void CAnlWatchTrgDetailDlg::InitOwn() {
  actions.ResetContent();
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) {
    // Without the event mode the actions are unknown: none is offered.
    err_clear();
    return;
  }
  const int ids_multi[] = {9366, 9365}, ids_other[] = {9355, 9356, 9357};
  if (mode == kModeMultiTrace)
    for (int id : ids_multi) actions.AddString(DebDialogText(id));
  else
    for (int id : ids_other) actions.AddString(DebDialogText(id));
}

// ---- The adapter emulators' sequence condition ----

CAnlSeqLevelDetailDlg::CAnlSeqLevelDetailDlg() : CAnlConditionDlg(kTemplateSeqLevelDetail, kIds, true) {
  // Replaces the base constructor's 32-bit mask with the low 24 bits.
  mask.address().address = 0xFFFFFF;
  pass_count = DebValue::InitInt(1, 0);
  pass_count.radix = 10;
  pass_count.range_check = 1;
  pass_count.range_min = 1;
  pass_count.range_max = kPassMax;
}

void CAnlSeqLevelDetailDlg::ExchangeOwn(CDataExchange& dx) {
  DDX_DebValue(dx, kPass, pass_count);
  DDX_Check(dx, kIgnoreSize, ignore_size);
  DDX_Check(dx, kCpu, cpu);
  DDX_Check(dx, kDma, dma);
  if (!dx.saving()) {
    static constexpr const char* kLevels[] = {"LEVEL1", "LEVEL2", "LEVEL3"};
    static constexpr const char* kRestarts[] = {"RESTART-LV1", "RESTART-LV2", "LEVEL3"};
    // The clamp keeps the index inside both tables. With restart set, level 1 shows RESTART-LV2;
    // level 2 shows LEVEL3 either way.
    const int at = std::clamp(level, 0, 2);
    dx.Write(kCondition, restart ? kRestarts[at] : kLevels[at]);
  }
}

void CAnlSeqLevelDetailDlg::EnableSize() {
  DialogControls& c = Controls();
  const bool data = data_event != 0;
  c.enable(kIgnoreSize, data);
  for (int id : {kSizeGroup, kIds.size}) c.enable(id, data && !ignore_size);
  for (int id : {kDetect, kCpu, kDma}) c.enable(id, data);
}

// EnableSize must follow the base call, which turns the size on for any data event. With
// ignore_size set, the size would otherwise stay live.
void CAnlSeqLevelDetailDlg::OnInitDialog() {
  CAnlConditionDlg::OnInitDialog();
  EnableSize();
}

// ignore_size is read from the box at once for EnableSize; the base call then handles the read,
// write and comparison clicks.
void CAnlSeqLevelDetailDlg::OnCommand(int id) {
  DialogControls& c = Controls();
  AnlKeepOneTicked(c, id, kCpu, kDma);
  if (id == kIgnoreSize) {
    ignore_size = c.text[kIgnoreSize] == "1";
    EnableSize();
  }
  CAnlConditionDlg::OnCommand(id);
}
