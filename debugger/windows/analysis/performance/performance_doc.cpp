/*
 * Shows the emulator's performance measurements as tables and copies them as text. The settings
 * live in the core's target information: an opening request writes them there, CPfmView reads them
 * when its view is created, and each choice the user makes is written back. FillLists builds both
 * tables from texts cached in the view and goes to the engine when they are empty or belong to
 * another section. CPfmDoc decides which window events drop that cache, while copying reads the
 * engine afresh.
 */
#include "debugger/windows/analysis/performance/performance_doc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

#include "common/ui/model/resources.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/command_table.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/emulator/performance.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/services/clipboard.h"

namespace {

inline constexpr int32_t kDebugTypeEmulator = 0, kEventModePerformance = 2;
inline constexpr uint32_t kErrBadParameter = 6, kErrNoMemory = 264, kNoteTimerOverflow = 5121;
// Events come in start and end pairs, so eight events make four sections.
inline constexpr int kEventsOther = 8, kEvents336 = 4;
inline constexpr int kTextCount = 8916, kTextTime = 8918, kTextSection = 8920, kTextMinimum = 9078, kTextMaximum = 9080,
                     kTextAverage = 9082;

void print_errors() {
  if (CDebCore* core = DebGetCore()) core->messages().Output();
}

// An unknown id, or a row without a body, gives 0 just as a body that returned 0 does.
int run_body(int id) {
  const CommandRow* row = DebCommandRow(id);
  return row && row->body ? row->body(nullptr) : 0;
}

std::string time_text(double t) {
  char b[64] = {};
  time_to_text(b, sizeof b, t);
  return b;
}

std::string format(const char* pattern, const std::string& a) {
  char b[96];
  std::snprintf(b, sizeof b, pattern, a.c_str());
  return b;
}

bool is_336() { return emu::model() == emu::kModel336; }

// Whether the copy lists event n: on model 328 when the engine's table of
// performance events holds it (the emulator is not asked), never on
// model 320, elsewhere when the emulator gives its code event.
bool event_exists(int n) {
  switch (emu::model()) {
    case emu::kModel328: {
      evt_record code{}, data{};
      int parts = 0;
      return pfmevt_get(n, &code, &data, &parts) == 0;
    }
    case emu::kModel320: return false;
    default: {
      EventRecord e{};
      if (evt_get(n, &e) == 0) return true;
      // A failed lookup here just means the event is not there, so its error is dropped before it
      // can be shown with a later one.
      err_clear();
      return false;
    }
  }
}

// The three vectors run in parallel. Loops go by count, which can be smaller than their size once
// the ranges have been filled.
struct Histogram {
  int32_t count = 0;
  std::vector<double> lows, highs;
  std::vector<uint32_t> counts;
};

// The section's ranges; 0, or the engine's answer.
int histogram(int automatic, int32_t event, double low, double high, double step, Histogram& out) {
  // Asks twice: this call gives the number of ranges, so that the buffers can be sized, and the
  // second fills them.
  if (int r = pfm_get_result(automatic, event, low, high, step, &out.count); r != 0) return r;
  try {
    // A negative count from the engine is taken as no ranges, as it would otherwise turn into a
    // huge size.
    out.lows.assign(static_cast<size_t>(std::max(out.count, 0)), 0);
    out.highs.assign(out.lows.size(), 0);
    out.counts.assign(out.lows.size(), 0);
  } catch (const std::bad_alloc&) {
    return err_push(kErrNoMemory);
  }
  int32_t filled = 0;
  if (int r = pfm_get_result_ex(automatic, event, low, high, step, &filled, out.lows.data(), out.highs.data(),
                                out.counts.data(), out.count);
      r != 0)
    return r;
  // Keeps the loops inside the buffers should the second call report more ranges than the first.
  out.count = std::min(filled, out.count);
  return 0;
}

}  // namespace

// Ten steps above the lower bound, or eleven when it is zero: low 100 and step 5 give 150, low 0
// and step 5 give 55. The result is capped at kPfmLargestTime, which the tables take as an open
// end.
double CPfmView::upper_bound(double low, double step) const {
  double high = low + step * (low == 0 ? 11 : 10);
  if (high < low) high = low + step;
  return std::min(high, kPfmLargestTime);
}

void CPfmView::clear_caches() {
  min_text_.clear();
  max_text_.clear();
  avr_text_.clear();
  // No section has the number -1, so the next section_results is sure to read the engine.
  cached_section_ = -1;
  range_texts_.clear();
  count_texts_.clear();
  event_texts_.clear();
}

void CPfmView::ReadSettings() {
  // Without a core the fields keep the values they had.
  if (CDebCore* core = DebGetCore()) core->target_info().performance.GetAll(&display_type, &range_mode, &section, &lower, &width);
}

void CPfmView::WriteSettings() const {
  if (CDebCore* core = DebGetCore()) core->target_info().performance.SetAll(display_type, range_mode, section, lower, width);
}

void CPfmView::OnInitialUpdate() {
  display_items = {std::string(ui::text(kTextCount)), std::string(ui::text(kTextTime))};
  section_items.clear();
  // Two events to a section. Model 336 takes its number from the target, with a negative answer
  // counted as none.
  const int sections = is_336() ? std::max(trg_pfm_max(), 0) / 2 : kEventsOther / 2;
  for (int i = 1; i <= sections; ++i) {
    char b[32];
    // The resource text is itself the printf pattern and has to take one int, the section number
    // counted from 1.
    std::snprintf(b, sizeof b, std::string(ui::text(kTextSection)).c_str(), i);
    section_items.emplace_back(b);
  }
  ReadSettings();
  FillLists();
  // Set last, so that an update arriving earlier cannot fill the lists before the settings are
  // read.
  initialised = true;
}

void CPfmView::OnUpdate(int hint) {
  // Hint 0 means the measurements may have changed. Any other hint rebuilds the tables from the
  // cached texts.
  if (hint == 0) clear_caches();
  if (initialised) FillLists();
}

void CPfmView::OnDocUpdate(CCmnDoc&) { OnUpdate(0); }

void CPfmView::SelectDisplay(int index) {
  if (index < 0 || index > 1) return;
  display_type = index;
  WriteSettings();
  FillLists();
}

void CPfmView::SelectSection(int index) {
  // The index must name an item of section_items, so nothing can be chosen before OnInitialUpdate
  // has filled that list.
  if (index < 0 || index >= static_cast<int>(section_items.size())) return;
  section = index;
  WriteSettings();
  FillLists();
}

int CPfmView::section_results() {
  const int k = section;
  // The cache is good for one section and needs every text present, so a section without ranges is
  // read again each time. The range settings are not compared, so a change to them must come with
  // clear_caches.
  if (k == cached_section_ && !min_text_.empty() && !max_text_.empty() && !avr_text_.empty() && !range_texts_.empty() &&
      !count_texts_.empty())
    return 0;
  // Section 0 starts at event 1 and ends at event 2; section 3 starts at 7 and ends at 8.
  const int32_t event = 2 * k + 1;
  double shortest = 0, longest = 0, average = 0;
  uint32_t measured = 0;
  int32_t overflow = 0;
  ++reads;
  if (int r = pfm_read_time(event, &shortest, &longest, &average, &measured, &overflow); r != 0) return r;
  const double high = upper_bound(lower, width);
  Histogram h;
  if (int r = histogram(range_mode, event, lower, high, width, h); r != 0) return r;
  // The cached texts are replaced after both reads have succeeded, so a failure leaves the earlier
  // section's texts and number matching each other.
  min_text_ = time_text(shortest);
  max_text_ = time_text(longest);
  avr_text_ = time_text(average);
  range_texts_.clear();
  count_texts_.clear();
  for (int32_t i = 0; i < h.count; ++i) {
    const size_t at = static_cast<size_t>(i);
    const std::string start = time_text(h.lows[at]);
    // A range reaching the largest time has no upper end worth showing, so just its start is
    // printed.
    if (h.highs[at] >= kPfmLargestTime) {
      range_texts_.push_back(format(" %12.12s - ", start));
    } else {
      char b[96];
      std::snprintf(b, sizeof b, " %12.12s - %12.12s", start.c_str(), time_text(h.highs[at]).c_str());
      range_texts_.emplace_back(b);
    }
    char c[32];
    std::snprintf(c, sizeof c, "%6lu", static_cast<unsigned long>(h.counts[at]));
    count_texts_.emplace_back(c);
  }
  cached_section_ = k;
  return 0;
}

int CPfmView::event_counts() {
  if (!event_texts_.empty()) return 0;
  // Events are numbered from 1, so event_texts_[0] belongs to event 1; FillLists adds the one
  // back.
  const int32_t last = evt_code_max();
  for (int32_t i = 1; i <= last; ++i) {
    uint32_t count = 0;
    ++reads;
    if (int r = pfm_read_count(i, &count); r != 0) return r;
    event_texts_.push_back(std::to_string(count));
  }
  return 0;
}

void CPfmView::FillLists() {
  CDebStateGuard guard;
  // Both tables get their headings and no rows first, so a failed read leaves them empty instead
  // of showing old figures.
  summary = {{std::string(ui::text(kTextMinimum)), std::string(ui::text(kTextMaximum)), std::string(ui::text(kTextAverage))}, {}};
  main = {{display_type == kPfmTimeDisplay ? "Time (us)" : "Event No", "Count"}, {}};
  if (display_type == kPfmTimeDisplay) {
    if (section_results() != 0) {
      print_errors();
      return;
    }
    summary.rows.push_back({min_text_, max_text_, avr_text_});
    for (size_t i = 0; i < range_texts_.size(); ++i) main.rows.push_back({range_texts_[i], count_texts_[i]});
    return;
  }
  const int r = event_counts();
  if (r != 0) print_errors();
  else
    for (size_t i = 0; i < event_texts_.size(); ++i) main.rows.push_back({std::to_string(i + 1), event_texts_[i]});
}

// Builds the clipboard text from fresh engine reads, not from the cached texts. An empty result
// tells CopyResults to leave the clipboard as it is.
std::string CPfmView::CopyText() {
  std::string text;
  if (display_type == kPfmCountDisplay) {
    text = "no.   count\r\n";
    const int events = is_336() ? kEvents336 : kEventsOther;
    for (int i = 1; i <= events; ++i) {
      // Absent events are passed over, so the numbers in the copy can have gaps.
      if (!event_exists(i)) continue;
      uint32_t count = 0;
      // A failed read ends the list but keeps the lines already made.
      if (pfm_read_count(i, &count) != 0) break;
      char b[48];
      std::snprintf(b, sizeof b, "%d     %5d\r\n", i, static_cast<int>(count));
      text += b;
    }
    return text;
  }
  const int32_t start = 2 * section + 1, end = 2 * section + 2;
  double low = lower, step = width, high = upper_bound(lower, width);
  // Mode 0 works in whole units. A lower bound of 10.7 and a width of 2.5 give an upper bound of
  // 35.7, and the three become 10, 35 and 2. A width below 1 becomes 0 and is refused as a bad
  // parameter.
  if (range_mode == 0) {
    low = std::trunc(low);
    high = std::trunc(high);
    step = std::trunc(step);
    if (high < low || step == 0) {
      err_push(kErrBadParameter);
      return {};
    }
  }
  double shortest = 0, longest = 0, average = 0;
  uint32_t measured = 0;
  int32_t overflow = 0;
  if (pfm_read_time(start, &shortest, &longest, &average, &measured, &overflow) != 0) return text;
  // The overflow is noted as a message and the copy goes on.
  if (overflow) err_push(kNoteTimerOverflow);
  char b[160];
  std::snprintf(b, sizeof b, "event    = %d -> %d         \r\n", start, end);
  text += b;
  text += "min time = " + time_text(shortest) + "\r\n";
  text += "max time = " + time_text(longest) + "\r\n";
  text += "avr time = " + time_text(average) + "\r\n";
  text += "---------------------------------------\r\n";
  text += "            time (us)        |   count \r\n";
  text += "-----------------------------+---------\r\n";
  Histogram h;
  // By now the text has the times and the headings, so a failure here still copies those.
  if (histogram(range_mode, start, low, high, step, h) != 0) return text;
  for (int32_t i = 0; i < h.count; ++i) {
    const size_t at = static_cast<size_t>(i);
    text += format(" %12.12s - ", time_text(h.lows[at]));
    text += h.highs[at] >= kPfmLargestTime ? std::string(" ") : format("%12.12s |", time_text(h.highs[at]));
    std::snprintf(b, sizeof b, "  %6lu \r\n", static_cast<unsigned long>(h.counts[at]));
    text += b;
  }
  text += "-----------------------------+---------\r\n";
  // The total is the count that came with the times, not the sum of the rows above.
  std::snprintf(b, sizeof b, "            total            |  %6lu \r\n", static_cast<unsigned long>(measured));
  text += b;
  return text;
}

int CPfmView::CopyResults() {
  CDebStateGuard guard;
  const std::string text = CopyText();
  if (!text.empty()) DebClipboardSetText(text);
  return 0;
}

CPfmDoc::CPfmDoc() : CCmnDoc(kPerformanceKind), view_(std::make_shared<CPfmView>()) {}

void CPfmDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  PfmOpenState s;
  // Opened without a request that carries a state, the window keeps the settings already in the
  // core.
  if (!argument || !DebPfmOpenStateOf(*argument, s)) return;
  const int display = (s.flags & kPfmHasDisplay) && s.display >= 0 && s.display <= 2 ? s.display : 1;
  // A request without ranges resets them to mode 1, the first section, and zero for both bound and
  // width. Writing them to the core is enough, because OnInitialUpdate reads them from there
  // later.
  PfmOpenState r{0, display, 1, 0, 0, 0};
  if (s.flags & kPfmHasRanges) r = {0, display, s.range_mode, s.section, s.lower, s.width};
  if (CDebCore* core = DebGetCore()) core->target_info().performance.SetAll(r.display, r.range_mode, r.section, r.lower, r.width);
}

bool CPfmDoc::OnCreateViews() {
  // Outside the performance event mode the emulator measures nothing.
  if (!is_336() && evt_require_mode(kEventModePerformance) != 0) {
    print_errors();
    return false;
  }
  AddView(view_.get());
  view_->OnInitialUpdate();
  return true;
}

int CPfmDoc::Update(const DebWindowUpdate& update) {
  CDebStateGuard guard;
  if (DebInfoGetDebugType() == kDebugTypeEmulator && !is_336()) {
    int32_t mode = -1;
    // The mode can change while the window is open. A mode that cannot be read counts as a wrong
    // one, and its error is cleared because closing the window is the answer.
    if (evt_get_mode(&mode) != 0 || mode != kEventModePerformance) {
      err_clear();
      // This closes the document's own window, so the function returns without touching the view
      // again.
      if (CDebCore* core = DebGetCore()) core->window_list().CloseKind(kPerformanceKind);
      return 1;
    }
  }
  switch (update.event) {
    // A moved program counter alone keeps the cached texts, which spares the engine a read at each
    // step.
    case kEventPc: view_->OnUpdate(1); return 1;
    case kPfmUpdateSettings:
      // The new settings are read before the cache is dropped, so the tables are rebuilt with
      // them.
      view_->ReadSettings();
      view_->OnUpdate(0);
      return 1;
    case 0:
    case kEventRegisters:
    case kEventFrame:
    case kEventMemory: view_->OnUpdate(0); return 1;
    default: return 0;
  }
}

int CPfmDoc::Control(DebWindowRequest& request) {
  // Returning 0 marks a request of another kind as not handled.
  if (request.kind != kPfmRequestCopy) return 0;
  view_->CopyResults();
  return 1;
}

int CPfmDoc::SaveState() {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  const CPfmView& v = *view_;
  // Keeps the view's current choices in the emulator environment as the window's saved state.
  core->emulator_environment().SetPerformanceDisplay({v.display_type, v.range_mode, v.section, v.lower, v.width});
  return 0;
}

int CPfmDoc::OnCommand(int id) {
  switch (id) {
    case kCmdPfmRefresh:
      // Refreshes the whole window list, this window included.
      if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
      return 1;
    case kCmdPfmCopy: view_->CopyResults(); return 1;
    case kCmdPfmSettings:
    case kCmdPfmRange:
    case kCmdPfmEvents:
    // These run the body in the command table, the same one the command has elsewhere. Its result
    // is ignored: 1 says the command was handled.
    case kCmdPfmClear: run_body(id); return 1;
    default: return 0;
  }
}

bool CPfmDoc::IsCommandEnabled(int id) const {
  if (id == kCmdPfmClose) return true;
  // Ranges have a meaning in the time display alone, so the command is off while counts are shown,
  // whatever the command table says.
  if (id == kCmdPfmRange && view_->display_type != kPfmTimeDisplay) return false;
  return DebIsCommandEnabled(id) != 0;
}

CPfmWindowKind::CPfmWindowKind(int32_t id)
    : CDebKindHolder(id, [](int32_t) { return std::make_unique<CPfmDoc>(); }) {
  // Registered with the kind, before it can make a document whose view looks its labels up.
  DebRegisterPerformanceTexts();
}
