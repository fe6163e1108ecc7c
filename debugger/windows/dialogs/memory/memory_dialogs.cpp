/*
 * Runs the search, compare, edit and display settings dialogs over target memory. Opening a dialog
 * seeds its fields from the memory window's panes; a button then reads the fields back through
 * exchange, calls the engine and moves the panes to what was found. Search and compare keep a
 * running position apart from the typed addresses, so that repeated presses walk through the range
 * and start over at its end. Engine failures leave pending messages, which the code here either
 * prints with DebShowPendingMessages or drops with err_clear where a failure is expected.
 */
#include "debugger/windows/dialogs/memory/memory_dialogs.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/text_code.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/text/byte_order.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/bases/services/file_kinds.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/main/memory/memory_doc.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr uint32_t kErrMissing = 5, kErrParameter = 6, kErrBadRange = 13;
inline constexpr int kTextAscii = 9000, kTextBit = 9002, kTextAutomatic = 9032;
inline constexpr int kTextFound = 8316, kTextNotFound = 8318, kTextMatched = 8320, kTextDiffers = 8322;
// What mem_search returns for a hit; 0 means no hit, and other results are handled as an abort or
// error. mem_compare differs: there 1 reports a difference.
inline constexpr int kSearchFound = 2;
inline constexpr uint32_t kSkipMax = 65535;
inline constexpr int kSkipRadix = 10;
// The memory window's column choices after automatic.
inline constexpr int kLineBytes[] = {4, 8, 16, 32, 64};
// Runs parallel to kLineBytes. Entry 0 of the combo is automatic, so entry i + 1 stands for
// kLineBytes[i]: entry 3 is 16 bytes. The room of 8 just holds "16 byte" and its terminator.
inline constexpr char kColumnTexts[][8] = {"4 byte", "8 byte", "16 byte", "32 byte", "64 byte"};
// Unit kinds of a memory pane.
inline constexpr int kUnitBit = 0, kUnitByte = 1, kUnitWord = 2, kUnitLong = 3;
// The pane used while the core has none assigned.
inline constexpr int32_t kPaneStatusIndex = 3;

CDebWindowList* window_list() {
  CDebCore* core = DebGetCore();
  return core ? &core->window_list() : nullptr;
}

// The data kind a pane's unit kind stands for.
int data_kind_of_unit(int unit) {
  // Unit kinds count from bit, data kinds from byte, so the numbers differ by one (word is 2 here
  // and 1 there). A bit pane has no data kind and falls to byte.
  switch (unit) {
    case kUnitWord: return kDataWord;
    case kUnitLong: return kDataLong;
    default: return kDataByte;
  }
}

// The search step: decimal, two bytes wide and limited to 1 to 65535, so a step of 0 is out of
// range.
DebValue skip_value() {
  DebValue v = DebValue::InitInt(1, 0);
  v.radix = kSkipRadix;
  v.SetSize(2);
  v.range_check = 1;
  v.range_min = 1;
  v.range_max = kSkipMax;
  return v;
}

// One integer unit of memory, unsigned, of the size.
bool read_unit(uint32_t at, uint32_t size, typed_value& out) {
  // The address is cut to the target's address range before the read. After a false result the
  // caller has to print or clear the pending messages.
  out = typed_value{};
  out.kind = 0;
  out.size = size;
  const deb_addr a{at & kAddressMask, 0, 0};
  return mem_read_value(&a, &out) == 0;
}

}  // namespace

CMemDoc* DebMemoryDocument() {
  CDebKindHolder* holder = DebKindHolder(kKindMemory);
  return holder ? dynamic_cast<CMemDoc*>(holder->FindDocument(nullptr)) : nullptr;
}

CMemView* DebMemoryView(int index) {
  CMemDoc* doc = DebMemoryDocument();
  return doc ? doc->GetViewAt(index) : nullptr;
}

void DebShowStatusString(const std::string& text) {
  ide::HostServicesLink* host = ide::host();
  CDebCore* core = DebGetCore();
  if (!host) return;
  // A core without a status pane reports -1; that case and a missing core both fall back to the
  // fixed index.
  const int32_t pane = core && core->status_panes()[kPaneStatus] != -1 ? core->status_panes()[kPaneStatus] : kPaneStatusIndex;
  host->set_pane_text(pane, text);
}

void DebShowStatusText(int string_id) { DebShowStatusString(DebDialogText(string_id)); }

int DebDataKindWidth(int kind) { return kind == kDataWord ? 2 : kind == kDataLong ? 4 : 1; }

std::string DebDataKindName(int kind) {
  // ASCII is no access width, so it has a text of its own; the other kinds are passed on as width
  // numbers.
  return DebDialogText(kind == kDataAscii ? kTextAscii : DebAccessWidthNameId(kind));
}

void DebFillDataKinds(CHistoryComboBox& kinds) {
  kinds.ResetContent();
  // Kinds are added in numeric order without gaps, so the combo's selection index is the data kind
  // itself. The dialogs use GetCurSel that way.
  for (int k = kDataByte; k <= kDataAscii; ++k) kinds.AddString(DebDataKindName(k));
}

void DebShowPatternField(DialogControls& c, int values_id, int text_id, bool ascii) {
  c.show(values_id, !ascii);
  c.enable(values_id, !ascii);
  c.show(text_id, ascii);
  c.enable(text_id, ascii);
}

void DebRefreshAllWindows() {
  if (CDebWindowList* list = window_list()) list->RefreshAll(0);
}

void DebEndProgress() {
  if (CDebCore* core = DebGetCore()) core->EndProgress();
}

bool DebBuildPattern(int kind, const CDebValueList& values, const std::string& text, std::vector<uint8_t>& out) {
  // Cleared first, so a refused pattern leaves the output empty.
  out.clear();
  if (kind == kDataAscii) {
    if (text.empty()) {
      err_push(kErrMissing);
      return false;
    }
    // Memory holds the program's texts in their own code, whatever the
    // interface types in.
    const std::string bytes = ui::program_code(text);
    // Measured after the conversion, because the program's code can need a different number of
    // bytes than the typed text.
    if (bytes.size() > kMemoryPatternRoom) {
      err_push(kErrParameter);
      return false;
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
  }
  const size_t width = static_cast<size_t>(DebDataKindWidth(kind));
  const std::vector<uint32_t> words = values.GetWords();
  // The limit is in bytes: 2048 bytes hold 1024 words or 512 longs.
  if (words.size() * width > kMemoryPatternRoom) {
    err_push(kErrParameter);
    return false;
  }
  out.resize(words.size() * width);
  for (size_t i = 0; i < words.size(); ++i) {
    uint8_t* at = out.data() + i * width;
    // A value wider than its unit keeps only its low part: 0x1234 as a byte is stored as 0x34.
    if (width == 1) at[0] = static_cast<uint8_t>(words[i]);
    else if (width == 2) tgt_put16(words[i] & 0xFFFF, at);
    else tgt_put32(words[i], at);
  }
  return true;
}

// ---- Search ----

CViewMemSearchDlg::CViewMemSearchDlg()
    : ModelessDialog(kName, kTemplateMemorySearch), skip(skip_value()) {
  BindCombo(kKindCombo, kinds);
  // An empty text field must not stop the exchange, since numeric searches leave it unused.
  // DebBuildPattern reports the empty text when ASCII is chosen.
  text.required = 0;
  data.set_element_size(1);
}

// With save set, moves the controls' contents into the members, otherwise the members into the
// controls. On a bad field it puts the focus there and returns false, and the caller must stop.
bool CViewMemSearchDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kStart, start);
  DDX_DebAddress(dx, kEnd, end);
  DDX_DebValue(dx, kSkip, skip);
  DDX_DebValueList(dx, kValues, data);
  DDX_DebRequiredText(dx, kText, text);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CViewMemSearchDlg::show_kind() { DebShowPatternField(Controls(), kValues, kText, kinds.GetCurSel() == kDataAscii); }

void CViewMemSearchDlg::OnInitDialog() {
  open = 1;
  DebFillDataKinds(kinds);
  int kind = kDataByte;
  if (CMemView* view = DebMemoryView()) {
    start.SetInt(view->top());
    end.SetInt(view->line_cursor());
    next_start = view->top();
    kind = data_kind_of_unit(view->unit_kind());
    // The model outlives the open dialog, so a pattern from an earlier use is kept. Only an empty
    // list gets the unit at the pane's top as a suggestion.
    if (data.empty_list()) {
      typed_value v{};
      // A failed read only means there is no suggestion, so its message is dropped.
      if (read_unit(view->top(), static_cast<uint32_t>(DebDataKindWidth(kind)), v)) data.Append(v.value.low);
      else err_clear();
    }
  }
  // The selection has to be set before show_kind, which reads it to choose between the values and
  // the text field.
  kinds.SetCurSel(kind);
  data.set_element_size(DebDataKindWidth(kind));
  skip.SetInt(static_cast<uint32_t>(DebDataKindWidth(kind)));
  show_kind();
  exchange(false);
  FocusOn(kValues);
}

void CViewMemSearchDlg::OnSelChange(int id) {
  if (id != kKindCombo) return;
  const int kind = kinds.GetCurSel();
  if (kind != kDataAscii) {
    data.set_element_size(DebDataKindWidth(kind));
    // A new kind replaces a step the user typed: 2 for words, 4 for longs, 1 for ASCII.
    skip.SetInt(static_cast<uint32_t>(DebDataKindWidth(kind)));
  } else {
    skip.SetInt(1);
  }
  show_kind();
  // Only the step is written back. A full exchange would overwrite what was typed in the other
  // fields but not yet saved.
  CDataExchange dx(Controls(), false);
  DDX_DebValue(dx, kSkip, skip);
}

void CViewMemSearchDlg::OnCommand(int id) {
  if (id == kFindNext) FindNext();
}

void CViewMemSearchDlg::FindNext() {
  // Taken before the exchange, to tell afterwards whether the user entered another start. If so,
  // the search begins there; otherwise it goes on from next_start.
  const uint32_t before = start.address().address;
  if (!exchange(true)) return;
  const uint32_t first = start.address().address & kAddressMask;
  if (first != before) next_start = first;
  deb_addr_range range{{next_start, 0, 0}, {end.address().address & kAddressMask, 0, 0}};
  // Equal ends pass, as the end belongs to the range.
  if (range.end.address < range.start.address) {
    err_push(kErrBadRange);
    DebShowPendingMessages();
    FocusOn(kEnd);
    return;
  }
  std::vector<uint8_t> pattern;
  const int kind = kinds.GetCurSel();
  if (!DebBuildPattern(kind, data, text.text, pattern)) {
    DebShowPendingMessages();
    FocusOn(kind == kDataAscii ? kText : kValues);
    return;
  }
  // On a hit the engine moves range.start to the place found, and the code below reads it from
  // there.
  const int r = mem_search(&range, pattern.data(), static_cast<uint32_t>(pattern.size()), skip.GetInt());
  // Ends the progress display before the result is looked at, so it goes away after an error too.
  DebEndProgress();
  if (r == kSearchFound) {
    if (CMemView* view = DebMemoryView()) {
      view->SelectUnit(range.start.address);
      if (CMemDoc* doc = DebMemoryDocument()) doc->UpdateAllViews();
    }
    DebShowStatusText(kTextFound);
    // The next search begins behind the whole match: a 4 byte pattern found at 0x1000 continues at
    // 0x1004, whatever the step. An overflow at the top of the address space is no error here; the
    // message is cleared and the test below goes back to the entered start.
    uint32_t after = range.start.address;
    if (addr_add(&after, static_cast<uint32_t>(pattern.size())) != 0) err_clear();
    // A find at the last place starts the next search from the start.
    next_start = after <= (end.address().address & kAddressMask) && after > range.start.address ? after : first;
  } else if (r == 0) {
    DebShowStatusText(kTextNotFound);
    // Back to the entered start, so the next press searches the full range again.
    next_start = first;
  } else {
    DebShowPendingMessages();
    next_start = first;
  }
  exchange(false);
}

// ---- Compare ----

CViewMemCompareDlg::CViewMemCompareDlg() : ModelessDialog(kName, kTemplateMemoryCompare) {}

bool CViewMemCompareDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Check(dx, kSplit, split);
  DDX_DebAddress(dx, kSourceStart, source_start);
  DDX_DebAddress(dx, kSourceEnd, source_end);
  DDX_DebAddress(dx, kDestination, destination);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CViewMemCompareDlg::OnInitDialog() {
  open = 1;
  if (CMemView* first = DebMemoryView(0)) {
    source_start.SetInt(first->top());
    source_end.SetInt(first->line_cursor());
    // Without a second pane the destination keeps its earlier value.
    if (CMemView* second = DebMemoryView(1)) destination.SetInt(second->top());
  }
  // The running positions begin at the seeded fields and changed is cleared, so the first press
  // compares from there even if nothing was edited.
  next_source = source_start.address().address;
  next_destination = destination.address().address;
  changed = 0;
  exchange(false);
  FocusOn(kDestination);
}

void CViewMemCompareDlg::OnEditChange(int id) {
  // Editing the source end counts as well, so a new end also restarts the comparison from the
  // entered starts.
  if (id == kSourceStart || id == kSourceEnd || id == kDestination) changed = 1;
}

void CViewMemCompareDlg::OnCommand(int id) {
  if (id == kCompareNext) CompareNext();
}

void CViewMemCompareDlg::CompareNext() {
  if (!exchange(true)) return;
  // The fields keep what the user entered while next_source and next_destination advance. The
  // entered pair is held here for starting over.
  const uint32_t entered_source = source_start.address().address & kAddressMask,
                 entered_destination = destination.address().address & kAddressMask;
  if (changed) {
    next_source = entered_source;
    next_destination = entered_destination;
    changed = 0;
  }
  DebCompareRecord r{};
  r.source = {next_source, 0, 0};
  r.source_end = source_end.address().address & kAddressMask;
  r.destination = {next_destination, 0, 0};
  // When a difference is found, the record's source and destination hold its two addresses.
  const int result = mem_compare(&r);
  DebEndProgress();
  auto restart = [&] {
    next_source = entered_source;
    next_destination = entered_destination;
  };
  if (result == 1) {
    CMemDoc* doc = DebMemoryDocument();
    // Without a memory window one is opened at the difference. The document is then looked up
    // again and tested, since opening can fail.
    if (!doc) {
      DebWindowRequest at;
      at.kind = kSelectionAddress;
      at.value = static_cast<int32_t>(r.source.address);
      if (CDebKindHolder* holder = DebKindHolder(kKindMemory)) holder->OpenWindow({}, &at);
      doc = DebMemoryDocument();
    }
    if (doc) {
      // The split must come first, because the second pane exists only in a split window; without
      // it only the source is selected.
      doc->SplitRows(split != 0);
      if (CMemView* first = doc->GetViewAt(0)) first->SelectUnit(r.source.address);
      if (CMemView* second = doc->GetViewAt(1)) second->SelectUnit(r.destination.address);
      doc->UpdateAllViews();
    }
    DebShowStatusText(kTextDiffers);
    // Both sides move on by one byte, which keeps them in step: a difference at 0x1000 and 0x2000
    // continues at 0x1001 and 0x2001. If the source wraps or passes its end, the comparison starts
    // over.
    uint32_t source = r.source.address, target = r.destination.address;
    if (addr_add(&source, 1) != 0) err_clear();
    if (addr_add(&target, 1) != 0) err_clear();
    if (source > r.source.address && source <= (source_end.address().address & kAddressMask)) {
      next_source = source;
      next_destination = target;
    } else {
      restart();
    }
  } else if (result == 0) {
    DebShowStatusText(kTextMatched);
    restart();
  } else {
    // An abort, or the target's error: its messages are printed now.
    DebShowPendingMessages();
    restart();
  }
  // Leaves the address fields alone, so they keep showing the entered range and not the running
  // position.
  CDataExchange dx(Controls(), false);
  DDX_Check(dx, kSplit, split);
}

// ---- Edit ----

CViewMemEditDlg::CViewMemEditDlg() : ModelessDialog(kName, kTemplateMemoryEdit), data(DebValue::InitInt(0, 1)) {
  BindCombo(kFormat, formats);
}

void CViewMemEditDlg::set_kind_from(int selection) {
  // Maps the combo's entries (byte, word, long) to unit kinds, where 0 is bit; other selections
  // give byte. The value is cleared along with its size, so callers must fill it after this call.
  unit_kind = selection == 1 ? kUnitWord : selection == 2 ? kUnitLong : kUnitByte;
  const uint32_t size = static_cast<uint32_t>(unit_kind == kUnitWord ? 2 : unit_kind == kUnitLong ? 4 : 1);
  value = typed_value{};
  value.size = size;
  data.SetSize(size);
}

bool CViewMemEditDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  DDX_DebValue(dx, kData, data);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

// Reads the unit at the address into the data field; on failure the
// field is emptied and the address gets the focus.
void CViewMemEditDlg::read(bool select_field) {
  typed_value v{};
  const bool ok = read_unit(address.address().address, value.size, v);
  if (!ok) {
    DebShowPendingMessages();
    data.SetEmpty(1);
  } else {
    // Undoes the empty mark that an earlier failed read may have left.
    data.SetEmpty(0);
    data.SetInt(v.value.low);
  }
  exchange(false);
  FocusOn(ok ? kData : kAddress);
  (void)select_field;
}

void CViewMemEditDlg::OnInitDialog() {
  open = 1;
  int kind = -1;
  if (CMemView* view = DebMemoryView()) {
    address.SetInt(view->caret().address);
    kind = view->unit_kind();
  } else {
    address = DebValue();
  }
  formats.ResetContent();
  for (int k = kDataByte; k <= kDataLong; ++k) formats.AddString(DebDataKindName(k));
  // The format combo has no bit entry, so a bit pane is edited by bytes.
  const int selection = kind == kUnitWord ? 1 : kind == kUnitLong ? 2 : 0;
  formats.SetCurSel(selection);
  set_kind_from(selection);
  read(false);
}

void CViewMemEditDlg::OnSelChange(int id) {
  if (id != kFormat) return;
  set_kind_from(formats.GetCurSel());
  // Parsed into a temporary, so an unfinished address does not replace the last good one. Choosing
  // a format is not yet an update, so the parse error is dropped and the data field stays as it
  // is.
  DebValue at;
  if (at.ParseAddress(Controls().text[kAddress]) != 0) {
    err_clear();
    return;
  }
  address = at;
  read(true);
}

void CViewMemEditDlg::OnCommand(int id) {
  if (id == kUpdate) Update();
}

void CViewMemEditDlg::Update() {
  if (!exchange(true)) return;
  // Has to precede the assignment below, since it clears the value.
  set_kind_from(formats.GetCurSel());
  value.value.low = data.GetInt();
  value.value.high = 0;
  deb_addr at = address.address();
  at.address &= kAddressMask;
  if (mem_write_value(&at, &value) != 0) {
    DebShowPendingMessages();
    DebRefreshAllWindows();
    return;
  }
  DebRefreshAllWindows();
  uint32_t next = at.address;
  // The last unit written stays in the field with the overflow told.
  if (addr_add(&next, value.size) != 0) {
    DebShowPendingMessages();
    return;
  }
  // Steps to the following unit and shows it, so repeated updates walk through memory: after a
  // long at 0x1000 the dialog stands at 0x1004.
  address.SetInt(next);
  read(false);
}

// ---- Display settings ----

CViewMemSettingDlg::CViewMemSettingDlg() {
  BindCombo(kFormat, formats);
  BindCombo(kColumns, columns);
}

void CViewMemSettingDlg::OnInitDialog() {
  formats.ResetContent();
  // Bit comes first, so here the selection index equals the unit kind, unlike in the edit dialog.
  formats.AddString(DebDialogText(kTextBit));
  for (int k = kDataByte; k <= kDataLong; ++k) formats.AddString(DebDataKindName(k));
  columns.ResetContent();
  columns.AddString(DebDialogText(kTextAutomatic));
  for (const char* t : kColumnTexts) columns.AddString(t);
  int fixed = 0;
  if (CMemView* view = DebMemoryView()) {
    unit_kind = view->unit_kind();
    ascii = view->ascii() ? 1 : 0;
    fixed = view->fixed_bytes();
  }
  formats.SetCurSel(unit_kind >= kUnitBit && unit_kind <= kUnitLong ? unit_kind : kUnitByte);
  // Automatic stays selected unless the pane's fixed width is in the table; 32 selects entry 4.
  columns.SetCurSel(0);
  for (size_t i = 0; i < std::size(kLineBytes); ++i)
    if (kLineBytes[i] == fixed) columns.SetCurSel(static_cast<int>(i) + 1);
  CDataExchange dx(Controls(), false);
  DDX_Check(dx, kAscii, ascii);
}

bool CViewMemSettingDlg::OnOK() {
  CDataExchange dx(Controls(), true);
  DDX_Check(dx, kAscii, ascii);
  const int f = formats.GetCurSel();
  unit_kind = f == kUnitBit || f == kUnitWord || f == kUnitLong ? f : kUnitByte;
  const int c = columns.GetCurSel();
  // 0 stands for automatic, matching the initial value in OnInitDialog.
  const int line_bytes = c >= 1 && c <= static_cast<int>(std::size(kLineBytes)) ? kLineBytes[c - 1] : 0;
  // The settings are applied to a pane, so a memory window is opened first if there is none. The
  // view can still be null afterwards and is tested.
  if (!DebMemoryDocument())
    if (CDebKindHolder* holder = DebKindHolder(kKindMemory)) holder->OpenWindow({}, nullptr);
  CMemView* view = DebMemoryView();
  if (view) {
    view->SetUnitKind(unit_kind);
    view->SetAscii(ascii != 0);
    view->SetFixedBytes(line_bytes);
    view->PlaceCaret(view->top());
  }
  if (CDebWindowList* list = window_list()) {
    // A default update, sent to the memory windows only.
    const DebWindowUpdate redraw{};
    list->ForEachOfKind(kKindMemory, &redraw);
  }
  if (view) view->EnsureVisible(1);
  return true;
}
