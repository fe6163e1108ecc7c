// The emulator pages' detail dialogs.
#include <algorithm>
#include <iterator>

#include "debugger/core/object/messages.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/bases/services/window_helpers.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/breaks/break_text.h"
#include "debugger/windows/sheets/breaks/emu_pages.h"

namespace {

inline constexpr uint32_t kAllOnes = 0xFFFFFFFFu, kAddressMask = 0xFFFFFF, kPassMax = 65535;
inline constexpr int32_t kSizeAny = 3;
// The order matches the radio lists given to DDX_Radio, which stores the position of the checked
// button. None must stay 0 because the code also tests compare as a flag.
enum Compare { kCompareNone, kCompareMatch, kCompareNotMatch };

// Builds a value shown in hexadecimal, with the argument in the low 32 bits and zero in the high
// ones.
DebValue data_value(uint32_t low) {
  DebValue v = DebValue::InitInt(0, 0);
  v.radix = 16;
  v.SetI64(0, low, 0);
  return v;
}

// Starts at 1 and limits the entry to 1 to 65535.
DebValue pass_value() {
  DebValue v = DebValue::InitInt(1, 0);
  v.radix = 10;
  v.range_check = 1;
  v.range_min = 1;
  v.range_max = kPassMax;
  return v;
}

// A mask is held in the address part of a DebValue so that DDX_DebAddress can edit it like an
// address.
DebValue mask_value(uint32_t mask) {
  DebValue v;
  v.address().address = mask;
  return v;
}

// Strings are added in kBrkSizes order, so a combo index is also a row of that table.
void fill_sizes(CHistoryComboBox& sizes, int row) {
  sizes.ResetContent();
  for (const BrkSizeRow& s : kBrkSizes) sizes.AddString(DebDialogText(s.string_id));
  sizes.SetCurSel(row);
}

// Code 1 gives row 1. A code that is not in the table, such as kSizeAny, falls back to row 0.
int size_row_of(int32_t code) {
  for (size_t i = 0; i < std::size(kBrkSizes); ++i)
    if (kBrkSizes[i].code == code) return static_cast<int>(i);
  return 0;
}

// The clamp keeps the index inside the two-row table: -1 reads row 0 and 5 reads row 1.
int size_code(int row) { return kBrkSizes[static_cast<size_t>(std::clamp(row, 0, 1))].code; }

// Of a pair of boxes the one clicked last stays checked.
void keep_one(DialogControls& c, int clicked, int first, int second) {
  if (clicked != first && clicked != second) return;
  // Both boxes may be checked together. From read and write, clearing read leaves write; clearing
  // write as well puts write back, so clicks cannot leave an access of 0.
  if (c.text[first] != "1" && c.text[second] != "1") c.text[clicked] = DebCheckText(true);
}

// A zero compare gives none whatever negate holds; 1 and 0 give match, 1 and 1 give not match.
int compare_of(int32_t compare, int32_t negate) {
  return !compare ? kCompareNone : negate ? kCompareNotMatch : kCompareMatch;
}

}  // namespace

// ---- The watch break ----

CRunBrkWatchDetailDlg::CRunBrkWatchDetailDlg()
    : mask(mask_value(kAllOnes)), data(data_value(0)), data_mask(data_value(kAllOnes)) {
  DebRegisterBreakTexts();
  BindCombo(kSize, sizes);
  // Done once here, which is why Take can assign the watch address without clearing its empty
  // state again.
  watch.SetEmpty(0);
}

const ui::DialogSpec& CRunBrkWatchDetailDlg::Template() const { return DebTemplate(kWatchBreakDetail); }

bool CRunBrkWatchDetailDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  DDX_DebAddress(dx, kWatch, watch);
  DDX_DebAddress(dx, kMask, mask);
  DDX_Check(dx, kRead, read);
  DDX_Check(dx, kWrite, write);
  DDX_Radio(dx, {kNone, kMatch, kNotMatch}, compare);
  // The radio must be exchanged first, since its fresh value decides this test. When saving
  // without a compare the data fields are skipped, so text left in disabled fields cannot block
  // OK. Loading always fills them.
  if (!save || compare != kCompareNone) {
    DDX_DebValue(dx, kData, data);
    DDX_DebValue(dx, kDataMask, data_mask);
  }
  // GetCurSel gives -1 when nothing is selected, which becomes row 0.
  if (save) size_row = std::max(sizes.GetCurSel(), 0);
  else sizes.SetCurSel(size_row);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CRunBrkWatchDetailDlg::enable_data() {
  // Relies on the ids 3979 to 3982 being consecutive; both data fields lie in that run.
  for (int id = 3979; id <= kDataMask; ++id) Controls().enable(id, compare != kCompareNone);
}

void CRunBrkWatchDetailDlg::OnInitDialog() {
  // The combo needs its strings before exchange can select a row in it.
  fill_sizes(sizes, size_row);
  exchange(false);
  enable_data();
}

void CRunBrkWatchDetailDlg::OnCommand(int id) {
  DialogControls& c = Controls();
  keep_one(c, id, kRead, kWrite);
  if (id == kNone || id == kMatch || id == kNotMatch) {
    // Reads just the radio group, so a half-typed address is not checked while the user is still
    // choosing.
    CDataExchange dx(c, true);
    DDX_Radio(dx, {kNone, kMatch, kNotMatch}, compare);
    enable_data();
  }
}

bool CRunBrkWatchDetailDlg::OnOK() { return exchange(true); }

// Packs the fields into the engine's form. Write alone gives access 2, read and write give 3. The
// three-way compare splits into data_cond and negate, so not match sets both.
evbrk_record CRunBrkWatchDetailDlg::Entry() {
  evbrk_record e{};
  e.state = 1;
  e.code_address = address.address();
  e.data_address = watch.address();
  e.addr_mask = mask.address().address;
  e.size = size_code(size_row);
  e.access = read | write << 1;
  e.data_cond = compare != kCompareNone;
  e.negate = compare == kCompareNotMatch;
  e.data = data.GetAsI64();
  e.data_mask = data_mask.GetAsI64();
  return e;
}

// Reverses Entry, so a record taken and given back keeps its addresses, access and compare. An
// unknown size code comes back as row 0's code.
void CRunBrkWatchDetailDlg::Take(const evbrk_record& r) {
  address.address() = r.code_address;
  address.SetEmpty(0);
  watch.address() = r.data_address;
  mask.address().address = r.addr_mask;
  read = r.access & 1;
  write = (r.access >> 1) & 1;
  size_row = size_row_of(r.size);
  compare = compare_of(r.data_cond, r.negate);
  data.SetI64(r.data.status, r.data.low, r.data.high);
  data_mask.SetI64(r.data_mask.status, r.data_mask.low, r.data_mask.high);
}

// ---- Model 336's hardware break ----

CRunBrkHardDetailDlg::CRunBrkHardDetailDlg() : mask(mask_value(kAddressMask)), pass_count(pass_value()) {
  DebRegisterBreakTexts();
}

const ui::DialogSpec& CRunBrkHardDetailDlg::Template() const { return DebTemplate(kHardBreakDetail); }

bool CRunBrkHardDetailDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  DDX_DebAddress(dx, kMask, mask);
  DDX_DebValue(dx, kPass, pass_count);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

// The address mask travels in end_address, as it does for data breaks.
BreakRecord CRunBrkHardDetailDlg::Record() {
  BreakRecord b{};
  b.address = address.address();
  b.hardware = 1;
  b.count = static_cast<int32_t>(pass_count.GetInt());
  b.end_address = mask.address().address;
  b.stop = 1;
  return b;
}

// ---- The data breaks ----

CRunBrkDataDetailDlg::CRunBrkDataDetailDlg(bool model_336)
    : mask(mask_value(kAddressMask)), pass_count(pass_value()), data(data_value(0)), data_mask(data_value(kAllOnes)),
      m336_(model_336) {
  DebRegisterBreakTexts();
  // id() depends on m336_, which the initialiser list has already set when the body runs.
  BindCombo(id(kSize, kSize336), sizes);
}

const ui::DialogSpec& CRunBrkDataDetailDlg::Template() const {
  return DebTemplate(m336_ ? kEmuDataDetail336 : kEmuDataDetail);
}

bool CRunBrkDataDetailDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, id(kAddress, kAddress336), address);
  DDX_Check(dx, id(kRead, kRead336), read);
  DDX_Check(dx, id(kWrite, kWrite336), write);
  if (m336_) {
    DDX_DebAddress(dx, kMask336, mask);
    DDX_DebValue(dx, kPass336, pass_count);
    DDX_Check(dx, kCpu, cpu);
    DDX_Check(dx, kDma, dma);
    DDX_Check(dx, kAnySize, any_size);
    DDX_Radio(dx, {kNone, kMatch, kNotMatch}, compare);
  } else {
    // The check box stores 0 or 1, the same numbers as kCompareNone and kCompareMatch, so the test
    // below serves both layouts.
    DDX_Check(dx, kDataMatch, compare);
  }
  if (!save || compare != kCompareNone) {
    DDX_DebValue(dx, id(kData, kData336), data);
    DDX_DebValue(dx, id(kDataMask, kDataMask336), data_mask);
  }
  if (save) size_row = std::max(sizes.GetCurSel(), 0);
  else sizes.SetCurSel(size_row);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CRunBrkDataDetailDlg::enable_controls() {
  DialogControls& c = Controls();
  // Each layout has its own run of consecutive ids, 3991 to 3994 or 4458 to 4461, and both data
  // fields fall inside it.
  const int first = id(3991, 4458), last = id(kDataMask, kDataMask336);
  for (int i = first; i <= last; ++i) c.enable(i, compare != kCompareNone);
  // The size choice has no effect while any size is checked, because Record then ignores it.
  if (m336_) c.enable(kSize336, any_size == 0);
}

void CRunBrkDataDetailDlg::OnInitDialog() {
  fill_sizes(sizes, size_row);
  exchange(false);
  enable_controls();
}

void CRunBrkDataDetailDlg::OnCommand(int clicked) {
  DialogControls& c = Controls();
  keep_one(c, clicked, id(kRead, kRead336), id(kWrite, kWrite336));
  if (m336_) keep_one(c, clicked, kCpu, kDma);
  const bool compare_click = m336_ ? clicked == kNone || clicked == kMatch || clicked == kNotMatch : clicked == kDataMatch;
  // Other clicks change nothing that enable_controls looks at.
  if (!compare_click && clicked != kAnySize) return;
  CDataExchange dx(c, true);
  if (m336_) {
    DDX_Radio(dx, {kNone, kMatch, kNotMatch}, compare);
    DDX_Check(dx, kAnySize, any_size);
  } else {
    DDX_Check(dx, kDataMatch, compare);
  }
  enable_controls();
}

// Returning false keeps the dialog open. The odd-address check applies on model 336 with a fixed
// size and a new evaluation chip; every other case is accepted once the fields have been read.
bool CRunBrkDataDetailDlg::OnOK() {
  if (!exchange(true)) return false;
  if (!m336_ || any_size || !eva_chip_is_new()) return true;
  // The new evaluation chips see a word at an odd address as two
  // accesses.
  if (!(address.address().address & 1)) return true;
  // At 0x1001 a byte break asks first and closes on yes, while a word break reports an error and
  // returns to the address field. At 0x1000 both pass without a message.
  if (size_code(size_row) == 0) return DebAskOrReport(1, static_cast<int>(kAskOddByte)) == kAskAnswerYes;
  DebAskOrReport(2, static_cast<int>(kErrOddWord));
  FocusOn(kAddress336);
  return false;
}

BreakRecord CRunBrkDataDetailDlg::Record() {
  BreakRecord r{};
  r.address = address.address();
  r.access = read | write << 1;
  r.enabled = 1;
  r.stop = 1;
  r.value = data.GetAsI64();
  r.mask = data_mask.GetAsI64();
  r.word18 = 0;
  if (m336_) {
    r.end_address = mask.address().address;
    // Bit 0 is the CPU and bit 1 the DMA, so DMA alone gives 2.
    r.word24 = cpu | dma << 1;
    r.compare_mode = any_size ? kSizeAny : size_code(size_row);
    r.count = static_cast<int32_t>(pass_count.GetInt());
    r.compare = compare != kCompareNone;
    r.word26 = compare == kCompareNotMatch;
  } else {
    r.end_address = kAddressMask;
    r.compare_mode = size_code(size_row);
    r.count = 1;
    r.compare = compare != 0;
    r.word26 = 0;
  }
  // Without a compare the value becomes zero and the mask all ones, as in the page's plain Set, so
  // leftover dialog data does not reach the engine.
  if (!r.compare) r.value = i64_value{}, r.mask = i64_value{0, kAllOnes, 0};
  return r;
}

// Loads an existing break for editing. Fields that the other emulators' dialog lacks, such as the
// mask and the pass count, keep their defaults there.
void CRunBrkDataDetailDlg::Take(const BreakRecord& r) {
  address.address() = r.address;
  address.SetEmpty(0);
  read = r.access & 1;
  write = (r.access >> 1) & 1;
  data.SetI64(r.value.status, r.value.low, r.value.high);
  data_mask.SetI64(r.mask.status, r.mask.low, r.mask.high);
  if (m336_) {
    mask.address().address = r.end_address;
    // A stored count of 0 or less is raised to 1, the lowest value the pass field accepts.
    pass_count.SetInt(static_cast<uint32_t>(std::max(r.count, 1)));
    cpu = r.word24 & 1;
    dma = (r.word24 >> 1) & 1;
    // A record that names neither bus master is shown as CPU, since the pair of boxes needs one
    // checked.
    if (!cpu && !dma) cpu = 1;
    any_size = r.compare_mode == kSizeAny;
    // kSizeAny has no row in the size table, so the combo rests on row 0 until any size is
    // cleared.
    size_row = any_size ? 0 : size_row_of(r.compare_mode);
    compare = compare_of(r.compare, r.word26);
  } else {
    size_row = size_row_of(r.compare_mode);
    compare = r.compare != 0;
  }
}
