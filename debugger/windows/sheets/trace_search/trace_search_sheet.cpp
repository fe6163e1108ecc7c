/*
 * Builds a property sheet for searching the recorded trace and runs the searches of its trace and
 * address pages; the data page only reads its fields. The controls of the pages are laid out at
 * compile time from one table of lines. Find Next reads the controls through Exchange, fits the
 * start number to the recorded frames, packs the conditions into a WvdiTraceSearch record and
 * passes it to the trace engine. The helper finish then reports the outcome, asks the trace window
 * to show a hit and moves the start past it, so that pressing the button again continues the
 * search. Pages open with the frame of the trace window when there is one, otherwise with a start
 * taken from the engine.
 */
#include "debugger/windows/sheets/trace_search/trace_search_sheet.h"

#include <array>
#include <cstring>
#include <iterator>

#include "common/ui/model/resources.h"
#include "debugger/core/dialogs/data_exchange.h"
#include "debugger/core/object/command_map.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/analysis_text.h"
#include "debugger/windows/analysis_setup/trace/trace_text.h"
#include "debugger/windows/analysis/trace/trace_doc.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

using K = ui::ControlKind;
using P = CAnlTrcSchPage;
using A = CAnlTrcSchAdrPage;
using D = CAnlTrcSchDatPage;

inline constexpr int kCaption = 8160, kTitleTrace = 8213, kTitleAddress = 8216, kTitleData = 8218;
inline constexpr uint32_t kFound = 8316, kNotFound = 8318;
inline constexpr uint32_t kByte = 9004, kWord = 9008, kLong = 9074, kAll = 9052, kCode = 9070, kRead = 9022,
                          kWrite = 9024;
inline constexpr uint32_t kErrOddWord = 6;
inline constexpr uint32_t kMask24 = 0xFFFFFF, kMask32 = 0xFFFFFFFF;
inline constexpr int kCommandSearch = 35446, kCommandAddress = 35447, kCommandData = 35448;
inline constexpr int32_t kEventModeMultiTrace = 1;

// The sheet's own texts; the sizes, access kinds, the trace page's title
// and the search's status texts are the dialogs' and the analysis set-up's.
const ui::StringEntry kStrings[] = {
    {kCaption, "Trace Search", "トレース検索"},
    {kTitleAddress, "Address", "アドレス"},
    {kTitleData, "Data", "データ"},
    {kAll, "All", "全て"},
};

// Each page's constructor calls this before looking up its title, so a page can be built without
// DebRegisterTraceSearchSheet having run. The registrations are therefore repeated and have to
// tolerate it.
void register_texts() {
  ui::register_strings(kStrings);
  DebRegisterDialogTexts();
  DebRegisterAnalysisTexts();
  DebRegisterTraceTexts();
}

// A line of a page: a label at the left and its field beside it, the
// label two units below the field's top so that their texts line up; a
// field without a label (a check box) stands where the label would.
struct FieldLine {
  int page;  // the page's template
  // Zero marks a line without a label; its text then becomes the control's own.
  int label_id;
  const char* label;  // the label's text, or the check box's own
  K kind;
  int id;
  int y;       // the field's top
  int cx, cy;  // the field's size (a combo's with its list dropped)
};
inline constexpr int kLabelX = 7, kLabelWidth = 74, kLabelHeight = 8, kFieldX = 84;
inline constexpr int kTracePageId = kTemplateTrcSchPage, kAddressPageId = kTemplateTrcSchAdrPage,
                     kDataPageId = kTemplateTrcSchDatPage;

inline constexpr FieldLine kFieldLines[] = {
    // The trace page
    {kTracePageId, 3363, "&Address:", K::kEdit, P::kAddress, 7, 70, 12},
    {kTracePageId, 3365, "Address &mask:", K::kEdit, P::kAddressMask, 23, 70, 12},
    {kTracePageId, 3367, "&Data:", K::kEdit, P::kData, 39, 70, 12},
    {kTracePageId, 3369, "Da&ta mask:", K::kEdit, P::kDataMask, 55, 70, 12},
    {kTracePageId, 3372, "&Size:", K::kCombo, P::kSize, 71, 60, 60},
    {kTracePageId, 3374, "A&ccess:", K::kCombo, P::kAccess, 87, 70, 80},
    {kTracePageId, 0, "Search for a &level change", K::kCheck, P::kLevel, 105, 140, 10},
    {kTracePageId, 3376, "Start &number:", K::kEdit, P::kStart, 121, 70, 12},
    // The address page
    {kAddressPageId, 3379, "&Address:", K::kEdit, A::kAddress, 7, 70, 12},
    {kAddressPageId, 3381, "Address &mask:", K::kEdit, A::kAddressMask, 23, 70, 12},
    {kAddressPageId, 3383, "Start &number:", K::kEdit, A::kStart, 39, 70, 12},
    // The data page
    {kDataPageId, 3386, "&Data:", K::kEdit, D::kData, 7, 70, 12},
    {kDataPageId, 3388, "Data &mask:", K::kEdit, D::kDataMask, 23, 70, 12},
    {kDataPageId, 3392, "&Size:", K::kCombo, D::kSize, 39, 60, 60},
    {kDataPageId, 3390, "Start &number:", K::kEdit, D::kStart, 55, 70, 12},
};

// The tab order is the order of the lines: a page's go down it.
constexpr bool lines_go_down() {
  // Only neighbours of the same page are compared, so a page's lines must also stay together for
  // the check to cover them. The step from y 121 on the trace page to y 7 on the address page is
  // allowed because the page changes.
  for (size_t i = 1; i < std::size(kFieldLines); ++i)
    if (kFieldLines[i].page == kFieldLines[i - 1].page && kFieldLines[i].y <= kFieldLines[i - 1].y) return false;
  return true;
}
static_assert(lines_go_down());

// Has to count exactly what page_controls writes, since it sizes that array. The trace page has
// seven labelled lines, one check box and the button: 7 * 2 + 1 + 1 = 16 controls.
constexpr size_t control_count(int page) {
  size_t n = 1;  // Find Next
  for (const FieldLine& l : kFieldLines)
    if (l.page == page) n += l.label_id ? 2 : 1;
  return n;
}

// A page's controls: its lines, then the Find Next button at the top right.
template <int Page, int FindNext>
constexpr auto page_controls() {
  std::array<ui::ControlSpec, control_count(Page)> out{};
  size_t n = 0;
  for (const FieldLine& l : kFieldLines) {
    if (l.page != Page) continue;
    if (l.label_id) {
      out[n++] = {K::kLabel, l.label_id, l.label, kLabelX, l.y + 2, kLabelWidth, kLabelHeight};
      out[n++] = {l.kind, l.id, nullptr, kFieldX, l.y, l.cx, l.cy};
    } else {
      out[n++] = {l.kind, l.id, l.label, kLabelX, l.y, l.cx, l.cy};
    }
  }
  // The lines have filled all but the last slot, which the button takes. Fields end at 84 + 70 =
  // 154, so a wider field would soon run into the button at 160.
  out[n] = {K::kDefaultButton, FindNext, "&Find Next", 160, 7, 56, 14};
  return out;
}
inline constexpr auto kTracePage = page_controls<kTracePageId, P::kFindNext>();
inline constexpr auto kAddressPage = page_controls<kAddressPageId, A::kFindNext>();
inline constexpr auto kDataPage = page_controls<kDataPageId, D::kFindNext>();

constexpr ui::DialogSpec kTemplates[] = {
    {kTracePageId, kTitleTrace, "Trace", nullptr, 9, 224, 142, kTracePage},
    {kAddressPageId, kTitleAddress, "Address", nullptr, 9, 224, 142, kAddressPage},
    {kDataPageId, kTitleData, "Data", nullptr, 9, 224, 142, kDataPage},
};

std::string text(uint32_t id) { return std::string(ui::text(static_cast<int>(id))); }
// For these models the pages give the start number four bytes instead of two, and the trace page
// offers no level search.
bool known_model(int32_t m) { return m == kModel320 || m == kModel328 || m == kModel336; }

// The open trace window's document and pane; null when it has none.
CTrcDoc* trace_doc() {
  CTrcWindowKind* holder = DebTraceHolder();
  return holder ? holder->document() : nullptr;
}

// The start number as the target reads it: its 32 bits on the emulators
// that number frames so, its low 16 bits sign-extended elsewhere.
int32_t start_frame(const DebValue& v, bool full) {
  // A typed 65535 stays 65535 when full is set and becomes -1 otherwise.
  const uint32_t word = v.GetInt();
  return full ? static_cast<int32_t>(word) : static_cast<int32_t>(static_cast<int16_t>(word & 0xFFFF));
}

// The last argument extends the sign: -3 goes in as 0xFFFFFFFD with 0xFFFFFFFF above it, where a
// zero there would make it 4294967293.
void set_start(DebValue& v, int32_t n) { v.SetI64(0, static_cast<uint32_t>(n), n < 0 ? 0xFFFFFFFF : 0); }

// Frame numbers are shown in decimal and signed, because a start can be negative.
DebValue decimal_value(int size) {
  DebValue v = DebValue::InitInt(0, 0);
  v.radix = 10;
  v.SetSigned(1);
  v.SetSize(static_cast<uint32_t>(size));
  return v;
}

// Callers get no error to handle: a failed range is shown at once and the start falls back to 0.
int32_t first_of(TraceList list) {
  int32_t first = 0, last = 0;
  if (trace_engine().range(list, &first, &last) != 0) {
    trace_engine().output_errors();
    return 0;
  }
  return first;
}

// The search's range from the start number on, and its address condition.
TraceSearchFields address_condition(int32_t from, int32_t first, int32_t last, DebValue& address,
                                    DebValue& address_mask) {
  TraceSearchFields f;
  // A start before the oldest frame is raised to it: with frames -100 to 0, a start of -500
  // searches from -100. The callers have already made sure that the raised start does not pass the
  // last frame.
  f.start = std::max(from, first);
  f.end = last;
  f.address = address.address().address;
  f.address_mask = address_mask.address().address;
  return f;
}

// Ends the search's progress and tells its answer: a found frame is shown
// and the start number moves past it. False after an error, already shown.
bool finish(int result, int32_t found, DebValue& start) {
  TraceEngine& e = trace_engine();
  if (result == kSearchError) {
    e.output_errors();
    e.end_progress();
    return false;
  }
  e.end_progress();
  if (result == kSearchFoundMore || result == kSearchFoundLast) {
    e.status_text(text(kFound));
    // Without a trace window the hit is only told in the status text, and the start number still
    // moves on.
    if (CTrcWindowKind* holder = DebTraceHolder()) {
      DebWindowRequest r;
      r.kind = kTraceShowFound;
      r.value = found;
      holder->Request(r);
    }
    // A hit at frame 12 leaves 13 as the next start. After a hit on the last frame this would lie
    // outside the range, so the callers then set the start back.
    set_start(start, found + 1);
  } else if (result == kSearchNotFound) {
    e.status_text(text(kNotFound));
  }
  return true;
}

}  // namespace

WvdiTraceSearch DebTraceSearchRecord(const TraceSearchFields& f) {
  WvdiTraceSearch r{};
  // Fields the record does not name here are reached by position: words 8, 11 and 14 are the bytes
  // from 32, 44 and 56 on, and the access byte at 54 lies inside word 13. DebTraceSearchFields
  // reads the same positions, so the two functions must change together.
  auto* w = reinterpret_cast<uint32_t*>(&r);
  r.first_index = f.start;
  r.last_index = f.end;
  r.address = f.address;
  r.mask = f.address_mask;
  w[8] = f.data;
  w[11] = f.data_mask;
  reinterpret_cast<uint8_t*>(&r)[54] = f.access;
  w[14] = static_cast<uint32_t>(f.level_change);
  return r;
}

TraceSearchFields DebTraceSearchFields(const WvdiTraceSearch& r) {
  const auto* w = reinterpret_cast<const uint32_t*>(&r);
  // The values go in by position and so must follow the member order of TraceSearchFields.
  return {r.first_index, r.last_index, r.address, r.mask, w[8], w[11], reinterpret_cast<const uint8_t*>(&r)[54],
          static_cast<int32_t>(w[14])};
}

// ---- The trace page ----

CAnlTrcSchPage::CAnlTrcSchPage() : DebPropertyPage(kTemplateTrcSchPage) {
  register_texts();
  title = text(kTitleTrace);
  BindCombo(kAccess, access);
  BindCombo(kSize, size);
  // Data and mask are held as text because an empty field means no condition, which a number could
  // not tell from 0. Not requiring them lets the exchange accept the empty text.
  data_text.required = 0;
  mask_text.required = 0;
  data = DebValue::InitInt(0, 0);
  data_mask = DebValue::InitInt(0, 0);
  start = decimal_value(4);
}

// With save set the controls are read into the members, otherwise the members are written out.
// Data and mask move only as text here; FindNext parses them later, at the chosen size.
bool CAnlTrcSchPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  DDX_DebAddress(dx, kAddressMask, address_mask);
  DDX_DebValue(dx, kStart, start);
  DDX_DebRequiredText(dx, kData, data_text);
  DDX_DebRequiredText(dx, kDataMask, mask_text);
  DDX_Check(dx, kLevel, level_change);
  return !dx.failed();
}

void CAnlTrcSchPage::enable_condition(bool on) {
  for (int id : kConditionFields) Controls().enable(id, on);
}

// Finds out which trace can be searched and sets the level check box and the condition fields to
// match. Outside the known models a level search is offered only with the single trace, and
// ticking it disables the condition fields. When the single trace is there multi_available is not
// asked for again, which does no harm because FindNext tests single_available first.
void CAnlTrcSchPage::availability() {
  TraceEngine& e = trace_engine();
  if (known_model(e.model())) {
    if (e.fpga()) {
      single_available = e.available() != kTraceNone;
      multi_available = e.multi_available() != kTraceNone;
    } else {
      single_available = e.available() == 1;
      multi_available = 0;
    }
    Controls().show(kLevel, false);
    enable_condition(true);
    return;
  }
  single_available = e.available() != kTraceNone;
  if (single_available) {
    Controls().show(kLevel, true);
    enable_condition(!level_change);
    return;
  }
  multi_available = e.multi_available() != kTraceNone;
  if (multi_available) {
    Controls().show(kLevel, false);
    enable_condition(true);
  }
}

bool CAnlTrcSchPage::OnInitDialog() {
  TraceEngine& e = trace_engine();
  size.ResetContent();
  size.AddString(text(kByte));
  size.AddString(text(kWord));
  // Index 1 is the word entry, so both values are given two bytes to agree with it; OnSelChange
  // keeps them in step afterwards.
  size.SetCurSel(1);
  data.SetSize(2);
  data_mask.SetSize(2);
  access.ResetContent();
  const std::string c = text(kCode), r = text(kRead), w = text(kWrite);
  // The order must match kAccessBits, which FindNext indexes with the selection. Index 5 joins all
  // three kinds and is the default.
  for (const std::string& entry : {c, r, w, c + " " + r, r + " " + w, c + " " + r + " " + w}) access.AddString(entry);
  access.SetCurSel(5);
  // Has to run before the start number is chosen below, which depends on the two availability
  // flags when no window is open.
  availability();
  start.SetSize(known_model(e.model()) ? 4 : 2);
  if (CTrcDoc* doc = trace_doc()) {
    CTrcView* v = doc->GetViewAt(-1);
    TraceFrame f;
    const int32_t n = v->current().frame;
    // A multi view is asked first, whatever its kind. If the frame cannot be read the address is
    // left as it was, but the start number is still taken from the view.
    const int got = v->multi() ? doc->GetMultiFrame(n, &f)
                    : v->kind() == kTraceKindCycle ? doc->GetCycleFrame(n, &f)
                                                   : doc->GetInstrFrame(n, &f);
    if (got) address.address().address = f.word[kTwAddress] & kMask24;
    set_start(start, n);
  } else {
    set_start(start, single_available ? first_of(TraceList::kInstr)
                     : multi_available ? first_of(TraceList::kMulti)
                                       : 0);
  }
  address_mask.address().address = kMask24;
  Exchange(false);
  return true;
}

void CAnlTrcSchPage::OnSelChange(int id) {
  if (id != kSize) return;
  const uint32_t bytes = size.GetCurSel() == 0 ? 1 : 2;
  data.SetSize(bytes);
  data_mask.SetSize(bytes);
}

void CAnlTrcSchPage::OnCommand(int id) {
  if (id == kLevel) {
    // Only the check box is read, so a half-typed address or number elsewhere raises no error on
    // the click.
    CDataExchange dx(Controls(), true);
    DDX_Check(dx, kLevel, level_change);
    enable_condition(!level_change);
  } else if (id == kFindNext) {
    FindNext();
  }
}

// Searches once from the start number and prepares the next press. It returns 1 when it gives up
// before searching, otherwise the search's result. Every early return skips the final Exchange, so
// the controls keep what the user typed.
int CAnlTrcSchPage::FindNext() {
  TraceEngine& e = trace_engine();
  if (!Exchange(true)) return 1;
  const int32_t model = e.model();
  int32_t from = start_frame(start, known_model(model));
  CTrcDoc* doc = trace_doc();
  if (!doc) {
    // No window to show a result in: the window first, the search later.
    if (CTrcWindowKind* holder = DebTraceHolder()) holder->OpenWindow({}, nullptr);
    return 1;
  }
  const CTrcView& v = *doc->GetViewAt(-1);
  // The range belongs to the list the view shows, since the start number is compared with that
  // list's frames.
  const TraceList range_list = v.multi() ? TraceList::kMulti : v.kind() == kTraceKindCycle ? TraceList::kCycle
                                                                                          : TraceList::kInstr;
  int32_t first = 0, last = 0;
  if (e.range(range_list, &first, &last) != 0) {
    e.output_errors();
    return 1;
  }
  int result = kSearchNotFound;
  int32_t found = 0;
  // A start past the last frame (the one after a hit on the last frame)
  // finds nothing there: the engine would refuse the range (6).
  if (first <= last && std::max(from, first) <= last) {
    TraceSearchFields f = address_condition(from, first, last, address, address_mask);
    if (!data_text.text.empty()) {
      // Parsed at the size picked in the combo, then formatted back so that the final Exchange
      // shows the value as it was understood. With no data typed this whole block is skipped and a
      // typed mask has no effect.
      if (data.Parse(data_text.text) != 0) {
        e.output_errors();
        return 1;
      }
      f.data = data.GetInt();
      data_text.text = data.Format();
      // An empty mask field stands for a mask of all ones.
      f.data_mask = kMask32;
      if (!mask_text.text.empty()) {
        if (data_mask.Parse(mask_text.text) != 0) {
          e.output_errors();
          return 1;
        }
        f.data_mask = data_mask.GetInt();
        mask_text.text = data_mask.Format();
      }
    }
    int entry = access.GetCurSel();
    // A combo without a valid selection falls back to all access kinds, which also keeps the index
    // inside kAccessBits.
    if (entry < 0 || entry >= static_cast<int>(std::size(kAccessBits))) {
      entry = 5;
      access.SetCurSel(entry);
    }
    f.access = kAccessBits[entry];
    const bool odd = (f.address & 1) != 0;
    if (size.GetCurSel() == 0) {
      // A byte at an odd address is the high byte of its word.
      f.data &= 0xFF;
      f.data_mask &= 0xFF;
      // Data 0x12 with mask 0xFF at an odd address is searched as 0x1200 with mask 0xFF00; at an
      // even address both stay in the low byte.
      if (odd) f.data <<= 8, f.data_mask <<= 8;
    } else if (odd) {
      // A word cannot be searched at an odd address, so the error is shown and the engine is not
      // asked.
      err_push(kErrOddWord);
      e.output_errors();
      return 1;
    }
    f.level_change = level_change;
    WvdiTraceSearch record = DebTraceSearchRecord(f);
    // With neither trace available no search is made and the result stays kSearchNotFound.
    if (single_available) {
      result = e.search(v.kind() == kTraceKindCycle ? TraceList::kCycle : TraceList::kInstr, record, &found);
    } else if (multi_available) {
      // The instruction form of the multi trace is searched only when fpga() holds and the view is
      // not showing cycles.
      const bool data_form = !e.fpga() || v.kind() == kTraceKindCycle;
      result = e.search(data_form ? TraceList::kMulti : TraceList::kMultiInstr, record, &found);
    }
  }
  if (!finish(result, found, start)) return result;
  // Nothing is left ahead, so the next press starts over. With frames 0 to 99, a hit at 99 makes
  // finish set 100, and this puts it back to 0. The range is read afresh, and 0 serves when that
  // fails.
  if (result == kSearchFoundLast || result == kSearchNotFound) {
    int32_t again = 0, ignored = 0;
    if (e.range(v.multi() ? TraceList::kMulti : TraceList::kInstr, &again, &ignored) != 0) {
      e.output_errors();
      again = 0;
    }
    set_start(start, again);
  }
  Exchange(false);
  return result;
}

// ---- The address page ----

CAnlTrcSchAdrPage::CAnlTrcSchAdrPage() : DebPropertyPage(kTemplateTrcSchAdrPage) {
  register_texts();
  title = text(kTitleAddress);
  start = decimal_value(4);
}

bool CAnlTrcSchAdrPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kAddress, address);
  DDX_DebAddress(dx, kAddressMask, address_mask);
  DDX_DebValue(dx, kStart, start);
  return !dx.failed();
}

bool CAnlTrcSchAdrPage::OnInitDialog() {
  start.SetSize(known_model(trace_engine().model()) ? 4 : 2);
  if (CTrcDoc* doc = trace_doc()) {
    CTrcView* v = doc->GetViewAt(-1);
    TraceFrame f;
    const int32_t n = v->current().frame;
    const int got = v->kind() == kTraceKindCycle ? doc->GetCycleFrame(n, &f) : doc->GetInstrFrame(n, &f);
    if (got) address.address().address = f.word[kTwAddress] & kMask24;
    set_start(start, n);
  } else {
    set_start(start, first_of(TraceList::kInstr));
  }
  address_mask.address().address = kMask24;
  Exchange(false);
  return true;
}

void CAnlTrcSchAdrPage::OnCommand(int id) {
  if (id == kFindNext) FindNext();
}

int CAnlTrcSchAdrPage::FindNext() {
  TraceEngine& e = trace_engine();
  if (!Exchange(true)) return 1;
  const bool m336 = e.model() == kModel336;
  const int32_t from = start_frame(start, m336);
  int32_t first = 0, last = 0;
  if (e.range(TraceList::kInstr, &first, &last) != 0) {
    e.output_errors();
    return 1;
  }
  int result = kSearchNotFound;
  int32_t found = 0;
  // An empty trace or a start beyond its end counts as not found without asking the engine. Here
  // the record carries only the range and the address condition.
  if (first <= last && std::max(from, first) <= last) {
    TraceSearchFields f = address_condition(from, first, last, address, address_mask);
    WvdiTraceSearch record = DebTraceSearchRecord(f);
    result = e.search(TraceList::kInstr, record, &found);
  }
  // Done before finish so that the focus is on the button after an error too.
  FocusOn(kFindNext);
  if (!finish(result, found, start)) return result;
  // On kModel336 a search without a hit starts over as well; on other models the start number then
  // stays, and the next press covers the same frames again.
  if (result == kSearchFoundLast || (m336 && result == kSearchNotFound)) set_start(start, first_of(TraceList::kInstr));
  Exchange(false);
  return result;
}

// ---- The data page ----

CAnlTrcSchDatPage::CAnlTrcSchDatPage() : DebPropertyPage(kTemplateTrcSchDatPage) {
  register_texts();
  title = text(kTitleData);
  BindCombo(kSize, size);
  data = DebValue::InitInt(0, 0);
  // Data and mask are shown in hexadecimal, unlike the start number, which decimal_value sets to
  // base 10.
  data.radix = 16;
  data_mask = DebValue::InitInt(0, 0);
  data_mask.radix = 16;
  start = decimal_value(4);
}

bool CAnlTrcSchDatPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, kData, data);
  DDX_DebValue(dx, kDataMask, data_mask);
  DDX_DebValue(dx, kStart, start);
  return !dx.failed();
}

bool CAnlTrcSchDatPage::OnInitDialog() {
  start.SetSize(known_model(trace_engine().model()) ? 4 : 2);
  // The start is the view's top frame here, where the other two pages take its current one.
  if (CTrcDoc* doc = trace_doc())
    set_start(start, doc->GetViewAt(-1)->top().frame);
  else
    set_start(start, first_of(TraceList::kInstr));
  data_mask.SetInt(kMask32);
  size.ResetContent();
  // The sizes follow the entry for all of them, which stands at index 0 and is selected first.
  for (uint32_t id : {kAll, kByte, kWord, kLong}) size.AddString(text(id));
  size.SetCurSel(0);
  Exchange(false);
  return true;
}

// The data page holds its condition; it searches nothing.
void CAnlTrcSchDatPage::OnCommand(int id) {
  if (id == kFindNext) Exchange(true);
}

// ---- The sheet ----

CAnlTrcSchSheet::CAnlTrcSchSheet() : DebPropertySheet(kCaption, Layout::kCloseButton) {}

void TraceSearchMember::RebuildPages() {
  // The pages are members of the sheet, so replacing it drops the earlier pages with everything
  // typed in them. Pointers to the old pages must not be kept across this call.
  sheet_ = std::make_unique<CAnlTrcSchSheet>();
  // A page is added only while its command is enabled, so the sheet can have from none to three;
  // with none, open becomes 0.
  if (DebIsCommandEnabled(kCommandSearch)) sheet_->AddPage(sheet_->trace);
  if (DebIsCommandEnabled(kCommandAddress)) sheet_->AddPage(sheet_->by_address);
  if (DebIsCommandEnabled(kCommandData)) sheet_->AddPage(sheet_->by_data);
  open = sheet_->GetPageCount() > 0 ? 1 : 0;
}

void DebRegisterTraceSearchSheet() {
  static bool done = false;
  if (done) return;
  // Set before the registration, so later calls return at once and the maker is registered a
  // single time.
  done = true;
  register_texts();
  CDebDialogSet::RegisterMaker(CDebDialogSet::kTraceSearch, [] { return std::make_unique<TraceSearchMember>(); });
}

std::span<const ui::DialogSpec> DebTraceSearchTemplates() { return kTemplates; }
