// A pane of the trace window: trace frames as listing lines over the grid
// of the bases. A place in the listing is a frame and the line of that
// frame (a frame gives its source, label and listing lines, or on model
// 336 a code-fetch block every instruction's); the top, the caret and the
// selection end are kept as such places, so that they survive scrolling
// over any number of frames, and the scroll bar maps the range onto
// 0-16384.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "debugger/engine/trace/trace_access.h"
#include "debugger/windows/analysis/trace/trace_engine.h"
#include "debugger/windows/bases/grid/text_grid.h"

class CTrcDoc;

// Display kinds of a pane.
inline constexpr int32_t kTraceKindCycle = 0, kTraceKindInstr = 1, kTraceKindSource = 2, kTraceKindNone = 4,
                         kTraceKindTask = 6;
// Colour slots: the listing, the time measurement's reference frame, the
// back trace's and the search's line.
inline constexpr int kTraceSlotText = 0, kTraceSlotReference = 3, kTraceSlotHit = 4;
inline constexpr int kTraceThumbRange = 16384;
// Frames in a row without a line after which a scan gives up.
inline constexpr int32_t kTraceEmptyRun = 16384;
// How often a long scan offers the progress box, in frames: a forward
// scan, a backward one, and model 336's look back for a fetch block.
inline constexpr int32_t kTraceForwardPoll = 500, kTraceBackwardPoll = 50, kTraceBackLookPoll = 500;

struct TracePos {
  int32_t frame = 0;
  int sub = 0;
  auto operator<=>(const TracePos&) const = default;
};

// One screen line's place in the listing (frame -1: the header).
struct TraceLineEntry {
  int address_flag = 0;
  int32_t frame_word = 0;
  uint32_t address = 0;
  int32_t frame = -1;
  int sub = 0;
};

class CTrcView : public CCmnView {
 public:
  explicit CTrcView(CTrcDoc& doc);

  // The first update: the pane's kind and places, from the open argument
  // for the first pane of a new document, else from the first pane.
  void Initialise(const CTrcView* first);
  bool initialised() const { return initialised_; }
  void LoadColours();
  // The document's lists were read again.
  void OnDocumentUpdate();
  void Redraw();

  int32_t kind() const { return kind_; }
  void set_kind(int32_t kind) { kind_ = kind; }
  bool multi() const { return multi_; }
  void set_multi(bool on) { multi_ = on; }
  void set_follow_end(bool on) { follow_end_ = on; }
  bool follow_end() const { return follow_end_; }
  // The list and range the pane shows.
  TraceList shown_list() const;
  void shown_range(int32_t* first, int32_t* last, int32_t* count) const;

  void SetCurrentFrame(int32_t n);
  void GoToFrame(int32_t n);
  int32_t FrameAtY(int y) const;
  int GetSelectedLineAddress(uint32_t* address, int32_t* frame_word);
  bool FindLineAddress(int32_t n, uint32_t* address, int32_t* frame_word) const;
  int FrameLineCount(int32_t n);
  int NextFrameWithLines(int32_t& n);
  int PrevFrameWithLines(int32_t& n);
  int LastFrameWithLines(int32_t& n);
  void SetHighlightLine();
  void ClearHighlight();
  void SetHitText(const std::string& text) { hit_text_ = text; }
  const std::string& hit_text() const { return hit_text_; }
  void SelectCaretLine();
  // The back trace starts from the caret's line, not a remembered one.
  void SelectCaretScreenLine();
  void clear_aborted() { aborted_ = false; }
  bool aborted() const { return aborted_; }
  void set_right_click_frame(int32_t n) { right_click_ = n; }
  int32_t right_click_frame() const { return right_click_; }
  // The listing line of a frame as the pane formats it (the back trace's
  // and the save's); false on a formatting error (pending).
  bool FormatFrame(int32_t n, std::string& out);
  // Every line of a frame, for the listing file: false when the frame
  // cannot be read.
  bool ListingLines(TraceList list, int32_t n, std::vector<std::string>& out);

  TracePos top() const { return top_; }
  TracePos bottom() const { return bottom_; }
  TracePos current() const { return current_; }
  TracePos selection_end_pos() const { return sel_end_; }
  void set_top(TracePos p) { top_ = p; }
  int thumb() const { return thumb_; }
  int listed_lines() const { return listed_; }
  bool content() const { return content_; }
  const std::vector<TraceLineEntry>& line_table() const { return table_; }
  int selected_line() const { return selected_; }
  void set_selected_line(int line) { selected_ = line; }
  std::string LineText(int grid_line) const { return GetGridText(0, grid_line, columns()); }

  // Overrides of the grid.
  void UpdateVScrollBar() override {}
  void VScroll(int code, int thumb) override;
  int ScrollUp() override { return 0; }
  void EnsureVisible(int anchor) override;
  void Resize(int width, int height);
  void OnKey(GridKey key, bool shift);
  void OnMousePress(int x, int y, bool shift);
  void OnDoubleClick(int x, int y);

  // Walks a place k lines down (k < 0: up); false when it ran out.
  bool Move(TracePos& p, int k);

 private:
  struct Line {
    std::string text;
    int address_flag = 0;
    uint32_t address = 0;
    int32_t frame_word = 0;
  };
  // The lines of frame n, -1 when it cannot be read, -2 on a formatting
  // error.
  int frame_lines(int32_t n, std::vector<Line>* out);
  int frame_lines336(int32_t n, std::vector<Line>* out);
  bool read_shown(int32_t n, TraceFrame* out, const std::vector<uint8_t>** fetch = nullptr);
  bool block_before(int32_t n);
  // Offers the progress box; true (and the aborted flag set) on an abort.
  bool poll_abort();
  // Whether the scans of this pane offer the progress box (the single
  // trace's instruction and source kinds).
  bool polls_progress() const;
  void add_source_lines(const TraceFrame& f, std::vector<Line>* out);
  void draw();
  void update_thumb();
  void place_caret();
  bool place_at_line(int grid_line, TracePos* out) const;
  void make_visible(TracePos p);

  CTrcDoc& doc_;
  bool initialised_ = false;
  bool multi_ = false;
  int32_t kind_ = kTraceKindNone;
  bool follow_end_ = false;
  int32_t right_click_ = 0;
  TracePos top_, bottom_, current_, sel_end_;
  bool aborted_ = false;
  std::vector<TraceLineEntry> table_;
  bool remembered_ = false;
  uint32_t remembered_address_ = 0;
  int32_t remembered_word_ = 0;
  bool highlight_pending_ = false;
  std::string hit_text_;
  bool content_ = false;
  int selected_ = -1;
  int listed_ = 0;
  int thumb_ = 0;
  int column_ = 0;
  bool selecting_ = false;
};
