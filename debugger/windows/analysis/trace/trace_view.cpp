/*
 * Lists trace frames in a text grid and moves through them. A frame may give no line, one or
 * several, so a position is a frame number with a line index inside it. frame_lines turns a cached
 * frame into lines, Move and the Next/Prev searches step over frames without any, and draw fills
 * the grid from top_ while noting in table_ what each row shows. Caret, selection and mouse look
 * rows up in table_, so they depend on the last Redraw; input handlers change the position first
 * and redraw afterwards.
 */
#include "debugger/windows/analysis/trace/trace_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis/trace/trace_doc.h"

namespace {

inline constexpr const char* kWordDelimiters = "[](){}<>+-*=/:;!\"#$%&'\\~|,.?^@ \t\n";
// 262,144 frames: update_thumb and VScroll both switch to another way of scaling for traces longer
// than this.
inline constexpr int32_t kLinearSpan = 0x40000;
// Negative, to stay apart from 0, which means a readable frame that gives no lines.
inline constexpr int kUnreadable = -1, kFormatError = -2;
inline constexpr uint32_t kErrParameter = 6;

bool equal_ignoring_case(const std::string& a, const std::string& b) {
  // The size test comes first because std::equal with three iterators would otherwise read past a
  // shorter b. The casts are needed since tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

CTrcView::CTrcView(CTrcDoc& doc) : CCmnView(0), doc_(doc) { set_word_delimiters(kWordDelimiters); }

void CTrcView::LoadColours() {
  CDebCore* core = DebGetCore();
  if (!core) return;
  const CDebSetup& setup = core->setup();
  const ui::Colorref text = setup.GetWindowColor(kTraceKind, 0), back = setup.GetWindowColor(kTraceKind, 1);
  SetColor(kTraceSlotText, text, back);
  SetColor(kTraceSlotReference, text, setup.colours().source_scope);
  SetColor(kTraceSlotHit, text, setup.colours().source_back_trace);
}

// The kind a pane takes when nothing says otherwise.
static int32_t default_kind(const CTrcDoc& doc, bool multi) {
  TraceEngine& e = trace_engine();
  int32_t stored = -1;
  if (CDebCore* core = DebGetCore()) stored = core->setup().display().trace_view_mode;
  // The stored mode counts only for a single trace, and only when the trace offers it or it is the
  // task kind. Otherwise the first available of instruction, cycle and source is taken.
  if (!multi && stored >= 0 && (doc.kind_available(stored) || stored == kTraceKindTask)) return stored;
  for (int32_t k : {kTraceKindInstr, kTraceKindCycle, kTraceKindSource})
    if (doc.kind_available(k)) return k;
  (void)e;
  return kTraceKindNone;
}

void CTrcView::Initialise(const CTrcView* first) {
  LoadColours();
  // A further pane starts with the first pane's kind, position and horizontal scroll, so both show
  // the same lines at first.
  if (first) {
    multi_ = first->multi_;
    kind_ = first->kind_;
    top_ = first->top_;
    current_ = first->current_;
    sel_end_ = first->sel_end_;
    HScroll(kScrollThumbPosition, first->h_pos());
  } else if (doc_.is_new()) {
    follow_end_ = true;
    multi_ = doc_.multi_available() && !doc_.single_available();
    kind_ = default_kind(doc_, multi_);
    const DebWindowRequest* a = doc_.open_argument();
    if (a && (a->kind & kTraceOpenAtFrame)) {
      int32_t f = 0, l = 0, c = 0;
      shown_range(&f, &l, &c);
      // With a range of 100 to 500, a request for frame 600 shows error 25 and the pane opens at
      // the end; a request for 40 is raised to 100.
      if (a->value > l) {
        err_push(25);
        trace_engine().output_errors();
      } else {
        top_ = current_ = sel_end_ = {std::max(a->value, f), 0};
        // Must be cleared, or the first draw would replace the requested frame with the end of the
        // trace.
        follow_end_ = false;
      }
    }
    doc_.clear_new();
  }
  // Has to precede Redraw, which returns at once while the flag is false.
  initialised_ = true;
  Redraw();
}

void CTrcView::OnDocumentUpdate() {
  const bool multi = doc_.multi_available() && !doc_.single_available();
  // When the trace changes between single and multi, the old kind may not fit, so it is chosen
  // anew.
  if (multi != multi_) {
    multi_ = multi;
    kind_ = default_kind(doc_, multi_);
  }
  // A kind the trace no longer offers, or none while it had none.
  if ((kind_ >= 0 && kind_ <= 2 && !doc_.kind_available(kind_)) || kind_ == kTraceKindNone)
    kind_ = default_kind(doc_, multi_);
  // The view is about to jump to the end, where the old selection would cover unrelated lines.
  if (follow_end_) SetSelection(0, nullptr, nullptr);
  Redraw();
  // The back trace dialog goes with instruction and source listings only; it is destroyed once the
  // pane shows another kind.
  if ((kind_ != kTraceKindInstr && kind_ != kTraceKindSource) && DebDialogSet().created() &&
      DebDialogSet().open_word(CDebDialogSet::kBackTrace))
    DebDialogSet().ShowNamed(CDebDialogSet::NameOf(CDebDialogSet::kBackTrace), CDebDialogSet::Showing::kDestroy,
                             false);
}

TraceList CTrcView::shown_list() const {
  if (multi_) return kind_ == kTraceKindCycle ? TraceList::kMulti : TraceList::kMultiInstr;
  return kind_ == kTraceKindCycle ? TraceList::kCycle : TraceList::kInstr;
}

void CTrcView::shown_range(int32_t* first, int32_t* last, int32_t* count) const {
  const TraceCache& c = doc_.cache(shown_list());
  *first = c.first();
  *last = c.last();
  *count = c.count();
}

bool CTrcView::read_shown(int32_t n, TraceFrame* out, const std::vector<uint8_t>** fetch) {
  // The frame is copied out, but fetch points into the cache slot and holds only until a later
  // read replaces that slot.
  const CachedFrame* f = doc_.Frame(shown_list(), n);
  if (!f) return false;
  *out = f->frame;
  if (fetch) *fetch = &f->fetch;
  return true;
}

void CTrcView::add_source_lines(const TraceFrame& f, std::vector<Line>* out) {
  TraceEngine& e = trace_engine();
  std::string s;
  // Source text is asked for in source mode 1 only, the label in any mode. Both are stored with
  // address flag 0, which is how selection and address lookup tell them from the frame's own line.
  if (e.source_mode() == 1 && e.source_line(f, s)) out->push_back({s, 0, f.word[kTwAddress], 0});
  if (e.label_line(f, s)) out->push_back({s, 0, f.word[kTwAddress], 0});
}

// Answers the number of lines, or a negative code. On kFormatError out may already hold source or
// label lines, so callers must check the result before using it.
int CTrcView::frame_lines(int32_t n, std::vector<Line>* out) {
  out->clear();
  if (kind_ < 0 || kind_ > 2) return 0;
  TraceEngine& e = trace_engine();
  if (e.model() == kModel336) return frame_lines336(n, out);
  TraceFrame f;
  if (!read_shown(n, &f)) return kUnreadable;
  if (kind_ == kTraceKindInstr && !multi_) add_source_lines(f, out);
  std::string text;
  if (e.line(kind_, multi_, n, f, text) != 0) return kFormatError;
  if (!text.empty()) {
    // Only single-trace instruction and source lines are flagged as carrying an address; cycle and
    // multi lines are not.
    const int flag = !multi_ && kind_ != kTraceKindCycle ? 1 : 0;
    out->push_back({text, flag, f.word[kTwAddress], static_cast<int32_t>(f.word[kTwInsnStart])});
  }
  return static_cast<int>(out->size());
}

// Splits a code-fetch block into one listing entry per instruction, while other frames go to the
// formatter whole.
int CTrcView::frame_lines336(int32_t n, std::vector<Line>* out) {
  TraceEngine& e = trace_engine();
  TraceFrame f;
  const std::vector<uint8_t>* cached = nullptr;
  if (!read_shown(n, &f, &cached)) return kUnreadable;
  // The reads of the following frames may turn the cache's page over:
  // the block's bytes are the pane's own from here on.
  const std::vector<uint8_t> bytes = *cached;
  const std::vector<uint8_t>* fetch = &bytes;
  std::vector<std::string> texts;
  const uint8_t k = frame_kind(f);
  const bool instructions = kind_ != kTraceKindCycle;
  // An instruction frame is split like a fetch block when its switch or loop word is set.
  const bool block = k == kFrameFetchBlock || (k == kFrameInstruction && (f.word[kTwSwitch] || f.word[kTwLoop]));
  if (instructions && block && fetch && !fetch->empty() && f.word[kTwFetchLength] != 0) {
    // The cycles of the tool-hold frames after the block are the block's.
    uint32_t cycles = f.word[kTwCycles];
    int32_t first = 0, last = 0, count = 0;
    shown_range(&first, &last, &count);
    // Ends at the first frame of another kind, at the range's end or after kTraceEmptyRun - 1
    // frames, which bounds the cost of one block.
    for (int32_t m = n + 1; m <= last && m - n < kTraceEmptyRun; ++m) {
      TraceFrame g;
      if (!read_shown(m, &g) || frame_kind(g) != kFrameToolHold) break;
      cycles += g.word[kTwCycles];
    }
    // For a length of 6 at address 0x1000 with instructions of 2 and 4 bytes, chunk 0 is listed at
    // 0x1000 and chunk 1 at 0x1002; remaining goes 6, 4, 0 and the loop ends.
    int32_t remaining = static_cast<int32_t>(f.word[kTwFetchLength]);
    uint32_t offset = 0, address = f.word[kTwFetchAddress];
    for (uint32_t chunk = 0; remaining > 0; ++chunk) {
      TraceFrame one = f;
      const size_t left = fetch->size() - offset;
      // Near the block's end fewer than 7 bytes remain: at offset 4 of 8 bytes only 4 are copied,
      // and the last 3 stay as they were in f.
      std::copy_n(fetch->data() + offset, std::min<size_t>(kTwInsnByteCount, left),
                  reinterpret_cast<uint8_t*>(&one) + kTwInsnBytes);
      // At least 1, as a length of 0 would leave offset and remaining unchanged and the loop would
      // never end.
      const int length = std::max(1, e.insn_length(fetch->data() + offset, static_cast<int>(std::min<size_t>(kTwInsnByteCount, left))));
      one.word[kTwAddress] = address & 0xFFFFFF;
      one.word[kTwChunk] = chunk;
      // The whole sum stands on the first instruction, so the block's cycles are not shown once
      // per chunk.
      one.word[kTwCycles] = chunk == 0 ? cycles : 0;
      set_frame_kind(one, kFrameInstruction);
      if (kind_ == kTraceKindInstr) add_source_lines(one, out);
      if (e.frame_text(kind_, n, one, texts) != 0) return kFormatError;
      for (const std::string& t : texts) out->push_back({t, 1, one.word[kTwAddress], static_cast<int32_t>(chunk)});
      address += static_cast<uint32_t>(length);
      offset += static_cast<uint32_t>(length);
      remaining -= length;
      // The length word may promise more bytes than were cached; stopping here also keeps the
      // unsigned subtraction for left from wrapping.
      if (offset >= fetch->size()) break;
    }
    return static_cast<int>(out->size());
  }
  // A tool-hold frame after a code-fetch block belongs to the block.
  if (instructions && k == kFrameToolHold && block_before(n)) return 0;
  if (e.frame_text(kind_, n, f, texts) != 0) return kFormatError;
  for (const std::string& t : texts) out->push_back({t, instructions ? 1 : 0, f.word[kTwAddress], 0});
  return static_cast<int>(out->size());
}

// Whether only tool-hold frames lie between a code-fetch block and the
// tool-hold frame n. The scan goes down to the document's floor (to the
// range's start for a frame at or below it) and raises the floor to the
// frame it stopped at; a run walked before is not walked again, so a long
// run of tool-hold frames costs one scan, not one a frame.
bool CTrcView::block_before(int32_t n) {
  int32_t first = 0, last = 0, count = 0;
  shown_range(&first, &last, &count);
  CTrcDoc::HoldRun& run = doc_.hold_run();
  const TraceList list = shown_list();
  // With the floor at 500, frame 800 is searched back to 500, while frame 400 is searched back to
  // the range's start. The floor frame itself is tested, since once raised it is the frame that
  // ended an earlier scan.
  const int32_t floor = doc_.scan_floor() < n ? doc_.scan_floor() : first;
  for (int32_t m = n - 1, steps = 1; m >= floor; --m, ++steps) {
    // A long look back offers the progress box, whose abort ends it.
    if (steps % kTraceBackLookPoll == 0 && poll_abort()) return false;
    // If the stored run is 101 to 140 and frame 141 is asked for, the first step finds 140 inside
    // it, extends the run to 141 and gives the stored answer.
    if (run.list == list && m > run.start && m <= run.top) {
      run.top = std::max(run.top, n);
      return run.block;
    }
    TraceFrame g;
    if (!read_shown(m, &g)) return false;
    const uint8_t k = frame_kind(g);
    if (k == kFrameToolHold) continue;
    doc_.raise_scan_floor(m);
    run = {list, m, n, k == kFrameFetchBlock};
    return run.block;
  }
  return false;
}

// Formats the whole frame just to count its lines. Format errors are shown, unreadable frames are
// passed over silently, and both count as 0 so that searches move on.
int CTrcView::FrameLineCount(int32_t n) {
  std::vector<Line> lines;
  const int r = frame_lines(n, &lines);
  if (r == kFormatError) trace_engine().output_errors();
  if (r < 0) err_clear();
  return std::max(r, 0);
}

bool CTrcView::FormatFrame(int32_t n, std::string& out) {
  std::vector<Line> lines;
  const int r = frame_lines(n, &lines);
  out.clear();
  if (r < 0) return false;
  // The last matching line wins, so a block of several instructions gives its final one. The
  // result can be true with out empty when no line qualifies.
  for (const Line& l : lines)
    if (l.address_flag || kind_ == kTraceKindCycle) out = l.text;
  return true;
}

bool CTrcView::ListingLines(TraceList list, int32_t n, std::vector<std::string>& out) {
  (void)list;
  std::vector<Line> lines;
  out.clear();
  // The lines come from the pane's own kind and list, whatever list was passed.
  const int r = frame_lines(n, &lines);
  if (r < 0) {
    trace_engine().output_errors();
    return false;
  }
  for (const Line& l : lines) out.push_back(l.text);
  return true;
}

bool CTrcView::poll_abort() {
  // Once set, the flag is answered without asking the engine again, so one abort ends block_before
  // and the frame search around it together.
  if (!aborted_ && trace_engine().progress_aborted()) aborted_ = true;
  return aborted_;
}

bool CTrcView::polls_progress() const {
  return !multi_ && (kind_ == kTraceKindInstr || kind_ == kTraceKindSource);
}

int CTrcView::NextFrameWithLines(int32_t& n) {
  int32_t first = 0, last = 0, count = 0;
  shown_range(&first, &last, &count);
  const bool polls = polls_progress();
  // Gives up after kTraceEmptyRun frames without lines. Failure and abort both return 0 with n set
  // to the last frame, so the result must be tested before n is used.
  for (int32_t m = n + 1, steps = 0; m <= last && steps < kTraceEmptyRun && !aborted_; ++m, ++steps) {
    if (polls && steps > 0 && steps % kTraceForwardPoll == 0 && poll_abort()) break;
    if (FrameLineCount(m) > 0) {
      n = m;
      return 1;
    }
  }
  n = last;
  return 0;
}

int CTrcView::PrevFrameWithLines(int32_t& n) {
  int32_t first = 0, last = 0, count = 0;
  shown_range(&first, &last, &count);
  const bool polls = polls_progress();
  // A position beyond the end is pulled back first: with last at 500 and n at 900, the search
  // begins at 500.
  for (int32_t m = std::min(n, last + 1) - 1, steps = 0; m >= first && steps < kTraceEmptyRun && !aborted_;
       --m, ++steps) {
    if (polls && steps > 0 && steps % kTraceBackwardPoll == 0 && poll_abort()) break;
    if (FrameLineCount(m) > 0) {
      n = m;
      return 1;
    }
  }
  n = first;
  return 0;
}

int CTrcView::LastFrameWithLines(int32_t& n) {
  int32_t first = 0, last = 0, count = 0;
  shown_range(&first, &last, &count);
  // Starting one past the end makes the last frame itself the first candidate.
  n = last + 1;
  return PrevFrameWithLines(n);
}

// Steps k lines, down when positive. If frame 10 has three lines, 11 none and 12 one, moving
// {10,1} by 2 gives {10,2} and then {12,0}. Running off the end leaves p at {last + 1, 0}; running
// off the start leaves it at the topmost line reached. Both return false.
bool CTrcView::Move(TracePos& p, int k) {
  int32_t first = 0, last = 0, count = 0;
  shown_range(&first, &last, &count);
  for (; k > 0; --k) {
    if (p.sub + 1 < FrameLineCount(p.frame)) {
      ++p.sub;
      continue;
    }
    int32_t n = p.frame;
    if (!NextFrameWithLines(n)) {
      p = {last + 1, 0};
      return false;
    }
    p = {n, 0};
  }
  for (; k < 0; ++k) {
    if (p.sub > 0) {
      --p.sub;
      continue;
    }
    int32_t n = p.frame;
    if (!PrevFrameWithLines(n)) return false;
    // Going up enters a frame at its last line, the one directly above.
    p = {n, std::max(FrameLineCount(n) - 1, 0)};
  }
  return true;
}

void CTrcView::Redraw() {
  content_ = false;
  if (!initialised_ || !has_grid()) return;
  table_.clear();
  listed_ = 0;
  if (kind_ < 0 || kind_ > 2) {
    for (int line = 0; line < lines(); ++line) WriteText(0, line, "\n", kTraceSlotText);
  } else {
    draw();
  }
  trace_engine().close_sources();
  // Thumb and caret come after draw, which may move top_ and rebuilds the table_ that the caret is
  // looked up in.
  update_thumb();
  place_caret();
  surface().scroll_bars_changed();
  surface().invalidate(nullptr);
  if (err_count() > 0) trace_engine().output_errors();
}

void CTrcView::draw() {
  TraceEngine& e = trace_engine();
  // At least 2, for the header and one listing line.
  const int v = std::max(visible_lines(), 2);
  int32_t first = 0, last = 0, count = 0;
  shown_range(&first, &last, &count);
  // Until the pane has its size the end cannot be put at its bottom.
  if (follow_end_ && visible_lines() > 0) {
    int32_t n = 0;
    if (count > 0 && LastFrameWithLines(n)) {
      // With 20 visible lines the header takes one and 19 remain; starting 18 lines above the last
      // one puts it on the bottom row.
      top_ = {n, std::max(FrameLineCount(n) - 1, 0)};
      Move(top_, -(v - 2));
    } else {
      top_ = {first, 0};
    }
    follow_end_ = false;
    current_ = sel_end_ = top_;
  }
  struct Shown {
    std::string text;
    int slot;
    TraceLineEntry entry;
  };
  std::vector<Shown> shown;
  std::string header;
  if (e.header(kind_, multi_, header) != 0) {
    // A multi trace that cannot list this kind says so on its header line.
    const bool refused = err_count() > 0 && err_number_at(0) == kErrParameter;
    // A refused kind shows the engine's message for a multi trace and a blank header for a single
    // one; err_clear then drops whatever is still pending.
    header = refused ? (multi_ ? e.error_line() : std::string()) : header;
    err_clear();
  }
  // The header takes index 0 with an empty entry, so an index into table_ equals the grid line.
  shown.push_back({header, kTraceSlotText, {}});
  const TraceTimeMark& mark = trace_time_mark();
  std::vector<Line> got;
  int skip = top_.sub;
  int32_t empty_run = 0, n = top_.frame;
  bottom_ = top_;
  while (static_cast<int>(shown.size()) - 1 < v - 1 && empty_run < kTraceEmptyRun && n <= last && count > 0) {
    const int r = frame_lines(n, &got);
    if (r == kUnreadable) break;
    if (r == kFormatError) {
      e.output_errors();
      break;
    }
    if (r == 0) {
      ++empty_run;
    } else {
      empty_run = 0;
      // When the range opens with frames that give no lines, top_ moves to the first one that
      // does, so later scrolling starts from a line that is really shown.
      if (shown.size() == 1 && top_.frame == first && n != top_.frame) top_ = {n, 0};
    }
    int cut = 0;
    for (int i = 0; i < r; ++i) {
      // Passes over the lines above top_.sub when the view starts in the middle of a frame.
      if (skip > 0) {
        --skip;
        continue;
      }
      if (static_cast<int>(shown.size()) - 1 >= v - 1) {
        // Lines that no longer fit are counted, not listed; the count goes into bottom_ with the
        // frame.
        ++cut;
        continue;
      }
      const Line& l = got[static_cast<size_t>(i)];
      const int slot = mark.on && n == mark.reference ? kTraceSlotReference : kTraceSlotText;
      shown.push_back({l.text, slot, {l.address_flag, l.frame_word, l.address, n, i}});
    }
    bottom_ = {n, cut};
    if (n == last) break;
    ++n;
  }
  // The loop leaves before stepping past last, so this holds only if top_ was already beyond the
  // range.
  if (n > last) bottom_ = {last, 0};
  table_.clear();
  for (size_t i = 0; i < shown.size(); ++i) {
    Shown& s = shown[i];
    // The hit text is compared with a line end added, and only while time measurement is off, in
    // single instruction or source listings. The header row is left out.
    if (!mark.on && !multi_ && kind_ != kTraceKindCycle && !hit_text_.empty() && i > 0 &&
        equal_ignoring_case(s.text + "\n", hit_text_)) {
      s.slot = kTraceSlotHit;
      // The hit also becomes the selected row, so GetSelectedLineAddress answers for it.
      selected_ = static_cast<int>(i);
    }
    if (static_cast<int>(i) < lines())
      WriteText(0, static_cast<int>(i), s.text + "\n", s.slot);
    table_.push_back(s.entry);
  }
  listed_ = static_cast<int>(shown.size()) - 1;
  // Rows below the listing are blanked, or lines from the previous draw would remain there.
  for (int line = static_cast<int>(shown.size()); line < lines(); ++line) WriteText(0, line, "\n", kTraceSlotText);
  content_ = !(listed_ == 0 && lines() - 1 > 2);
}

void CTrcView::update_thumb() {
  int32_t first = 0, last = 0, count = 0;
  shown_range(&first, &last, &count);
  // Thumb 0 and kTraceThumbRange are kept for the first and last frame; any position between is
  // clamped to 1 up to one less than the range.
  if (count <= 0 || top_.frame <= first) {
    thumb_ = 0;
    return;
  }
  if (top_.frame >= last) {
    thumb_ = kTraceThumbRange;
    return;
  }
  const int64_t d = int64_t{top_.frame} - first;
  // Far into a long trace the distance is divided by whole frames per thumb step, with a divisor
  // of at least 1. The 64-bit type keeps the product in the other branch from overflowing.
  const int64_t t = d > kLinearSpan - 1 ? d / std::max<int64_t>(count / kTraceThumbRange, 1)
                                        : d * kTraceThumbRange / count;
  thumb_ = static_cast<int>(std::clamp<int64_t>(t, 1, kTraceThumbRange - 1));
}

bool CTrcView::place_at_line(int grid_line, TracePos* out) const {
  // Frame numbers before the trigger are negative: the header is told
  // apart by its line, not by its frame.
  if (grid_line <= 0 || grid_line >= static_cast<int>(table_.size())) return false;
  const TraceLineEntry& e = table_[static_cast<size_t>(grid_line)];
  *out = {e.frame, e.sub};
  return true;
}

void CTrcView::place_caret() {
  int line = -1;
  for (size_t i = 1; i < table_.size(); ++i)
    if (TracePos{table_[i].frame, table_[i].sub} == current_) line = static_cast<int>(i);
  // The current position is not on screen, so the selection is dropped and the caret is not set.
  if (line < 0) {
    SetSelection(0, nullptr, nullptr);
    return;
  }
  int end_line = line;
  for (size_t i = 1; i < table_.size(); ++i)
    if (TracePos{table_[i].frame, table_[i].sub} == sel_end_) end_line = static_cast<int>(i);
  SetCaret(column_, line);
  // A selection end that is not on screen leaves end_line at the caret's row, and then no range is
  // marked.
  if (selecting_ && end_line != line) {
    const GridPos a{0, line}, b{column_, end_line};
    SetSelection(1, &a, &b);
  }
}

void CTrcView::SetCurrentFrame(int32_t n) {
  current_ = sel_end_ = {n, 0};
  // With rows from frame 100 to 120, frame 110 leaves the view alone, while 120 becomes the top
  // because the bottom frame may be only partly shown. The caller has to redraw.
  if (n < top_.frame || n >= bottom_.frame) top_ = current_;
  selecting_ = false;
  SetSelection(0, nullptr, nullptr);
}

void CTrcView::GoToFrame(int32_t n) {
  make_visible({n, 0});
  current_ = sel_end_ = {n, 0};
  column_ = 0;
  // The redraw must come first, as SelectCaretLine searches the rows it has just recorded.
  Redraw();
  SelectCaretLine();
}

void CTrcView::SelectCaretLine() {
  // The frame's own listing line, not its source or label line above it.
  for (size_t i = 1; i < table_.size(); ++i)
    if (table_[i].frame == current_.frame && table_[i].address_flag) {
      const GridPos a{0, static_cast<int>(i)}, b{columns() - 1, static_cast<int>(i)};
      SetSelection(1, &a, &b);
      selected_ = static_cast<int>(i);
      return;
    }
  // Cycle and multi lines carry no address flag, so the exact position is matched instead.
  for (size_t i = 1; i < table_.size(); ++i)
    if (TracePos{table_[i].frame, table_[i].sub} == current_) {
      const GridPos a{0, static_cast<int>(i)}, b{columns() - 1, static_cast<int>(i)};
      SetSelection(1, &a, &b);
      selected_ = static_cast<int>(i);
      return;
    }
}

void CTrcView::SelectCaretScreenLine() {
  // Forgets the remembered address too, or GetSelectedLineAddress could answer with one from an
  // earlier line.
  remembered_ = false;
  selected_ = -1;
  for (size_t i = 1; i < table_.size(); ++i)
    if (TracePos{table_[i].frame, table_[i].sub} == current_) selected_ = static_cast<int>(i);
}

void CTrcView::make_visible(TracePos p) {
  int32_t first = 0, last = 0, count = 0;
  shown_range(&first, &last, &count);
  // Going up, the line becomes the top row; going down, it is put on the bottom row, 18 lines
  // below the top when 20 are visible. Positions past the last frame are ignored.
  if (p < top_) {
    top_ = p;
  } else if (p >= bottom_ && p.frame <= last) {
    top_ = p;
    Move(top_, -(std::max(visible_lines(), 2) - 2));
  }
}

int32_t CTrcView::FrameAtY(int y) const {
  const int line = line_height() > 0 ? y / line_height() : 0;
  TracePos p;
  // The header and rows without a listing line give 0.
  return place_at_line(line, &p) ? p.frame : 0;
}

int CTrcView::GetSelectedLineAddress(uint32_t* address, int32_t* frame_word) {
  if (selected_ >= 1 && selected_ < static_cast<int>(table_.size())) {
    const TraceLineEntry& e = table_[static_cast<size_t>(selected_)];
    *address = e.address;
    *frame_word = e.frame_word;
    if (e.address_flag) {
      remembered_ = true;
      remembered_address_ = e.address;
      remembered_word_ = e.frame_word;
    } else {
      remembered_ = false;
    }
    return e.address_flag;
  }
  // With no valid selected row, the address found by an earlier call still answers.
  if (remembered_) {
    *address = remembered_address_;
    *frame_word = remembered_word_;
    return 1;
  }
  return 0;
}

bool CTrcView::FindLineAddress(int32_t n, uint32_t* address, int32_t* frame_word) const {
  // Only rows on screen are searched, and for a block the first instruction's address is returned.
  for (const TraceLineEntry& e : table_)
    if (e.frame == n && e.address_flag) {
      *address = e.address;
      *frame_word = e.frame_word;
      return true;
    }
  return false;
}

void CTrcView::SetHighlightLine() {
  // A highlight is kept pending only while the back trace dialog is open; otherwise any earlier
  // one is removed.
  if (DebDialogSet().created() && DebDialogSet().open_word(CDebDialogSet::kBackTrace)) {
    highlight_pending_ = true;
  } else {
    ClearHighlight();
  }
}

void CTrcView::ClearHighlight() {
  highlight_pending_ = false;
  hit_text_.clear();
}

void CTrcView::VScroll(int code, int thumb) {
  int32_t first = 0, last = 0, count = 0;
  shown_range(&first, &last, &count);
  if (count <= 0) return;
  const int v = std::max(visible_lines(), 2);
  // Scrolling works on a copy, so top_ is unchanged if the move is rejected below.
  TracePos p = top_;
  switch (code) {
    case kScrollLineUp: Move(p, -1); break;
    case kScrollLineDown: Move(p, 1); break;
    // A page is the full count of listing lines, 19 of 20 visible, so no line is repeated.
    case kScrollPageUp: Move(p, -(v - 1)); break;
    case kScrollPageDown: Move(p, v - 1); break;
    case kScrollThumbPosition: {
      const int64_t span = int64_t{last} - first;
      int32_t frame;
      if (span <= kLinearSpan) {
        // From first frame 100 with a span of 1000, a thumb at half the range gives frame 600.
        frame = static_cast<int32_t>(first + span * thumb / kTraceThumbRange);
      } else {
        // The last thumb step counts as the full span, so the end of a long trace can be reached
        // by dragging.
        const double at = thumb >= kTraceThumbRange - 1 ? 1.0 : static_cast<double>(thumb) / kTraceThumbRange;
        frame = static_cast<int32_t>(first + std::floor(static_cast<double>(span) * at));
      }
      p = {frame, 0};
      break;
    }
    case kScrollTop: p = {first, 0}; break;
    case kScrollBottom: {
      int32_t n = 0;
      if (!LastFrameWithLines(n)) return;
      p = {n, std::max(FrameLineCount(n) - 1, 0)};
      Move(p, -(v - 2));
      break;
    }
    default: return;
  }
  // A move that ran off the end has left p at last + 1, and the view then stays where it is.
  if (p == top_ || p.frame > last) return;
  top_ = p;
  Redraw();
}

void CTrcView::EnsureVisible(int) {
  make_visible(current_);
  Redraw();
}

void CTrcView::Resize(int width, int height) {
  // The old size must be taken before RecalcLayout; the pane is redrawn only if the number of rows
  // or columns changed.
  const int rows = visible_lines(), cols = visible_columns();
  RecalcLayout(width, height);
  if (initialised_ && (visible_lines() != rows || visible_columns() != cols)) Redraw();
}

void CTrcView::OnKey(GridKey key, bool shift) {
  switch (key) {
    case GridKey::kLeft: column_ = std::max(column_ - 1, 0); break;
    case GridKey::kRight: column_ = std::min(column_ + 1, std::max(columns() - 2, 0)); break;
    case GridKey::kUp:
    case GridKey::kDown: {
      TracePos p = current_;
      if (!Move(p, key == GridKey::kUp ? -1 : 1)) {
        int32_t first = 0, last = 0, count = 0;
        shown_range(&first, &last, &count);
        // Only a move past the end is dropped. A move up that fails still leaves p on a valid
        // line, which is taken.
        if (p.frame > last) return;
      }
      current_ = p;
      // Without shift both ends of the selection move together; with shift sel_end_ stays behind
      // as the anchor.
      if (!shift) sel_end_ = p;
      selecting_ = shift;
      make_visible(current_);
      break;
    }
    default: return;
  }
  Redraw();
}

void CTrcView::OnMousePress(int x, int y, bool shift) {
  const GridPos cell = PointToCell(x, y);
  TracePos p;
  // Clicks on the header or below the listing change nothing.
  if (!place_at_line(cell.line, &p)) return;
  column_ = std::max(cell.column, 0);
  current_ = p;
  if (!shift) sel_end_ = p;
  selecting_ = shift;
  selected_ = cell.line;
  Redraw();
}

void CTrcView::OnDoubleClick(int x, int y) {
  if (!trace_engine().data_valid()) return;
  TraceTimeMark& mark = trace_time_mark();
  // The row under the mouse becomes the reference frame only while measurement is on; otherwise it
  // is reset to 0. The mark is shared by the module, so other panes show it at their next redraw.
  mark.reference = mark.on ? FrameAtY(y) : 0;
  OnLButtonDblClk(x, y);
}
