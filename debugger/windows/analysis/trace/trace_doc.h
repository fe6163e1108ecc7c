// The trace window's document and its kind's holder: the trace's ranges
// read from the engine, the four frame caches (a frame is read once, on
// demand; the instruction and cycle caches hold one 64 K page of frame
// numbers at a time), the window list's updates, the commands' requests
// and questions, the listing file, the time-measurement tip and the back
// trace.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "debugger/windows/analysis/trace/trace_engine.h"
#include "debugger/windows/analysis/trace/trace_view.h"
#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/bases/kinds/holder.h"

inline constexpr int32_t kTraceKind = 0x1009;
// Requests the holder and the document take (the value the frame, block
// or display kind; the text the listing line or file).
inline constexpr int32_t kTraceGoToFrame = 5, kTraceGoToBlock = 27, kTraceShowFound = 22, kTraceSetKind = 25,
                         kTraceLogLine = 31, kTraceClearHit = 14;
// The open argument that carries a frame (open flag bit 1).
inline constexpr int32_t kTraceOpenAtFrame = 2;
// The document's own questions (query.document = 1).
inline constexpr int32_t kTraceQuerySelection = 2, kTraceQueryAddress = 4, kTraceQueryFrame = 5,
                         kTraceQueryStatus = 18, kTraceQueryBackStart = 19, kTraceQueryBackPrevious = 20,
                         kTraceQueryBackNext = 21, kTraceQueryKind = 22, kTraceQueryRange = 27,
                         kTraceQueryBlock = 28;
inline constexpr int32_t kTracePageFrames = 65536;
// The window's own command that starts the listing file.
inline constexpr int kCmdTraceLogFile = 34008;

// A frame as the document keeps it, with a code-fetch block's bytes.
struct CachedFrame {
  TraceFrame frame{};
  std::vector<uint8_t> fetch;
};

class TraceCache {
 public:
  // paged: at most one 64 K page of the range, under the page number given.
  TraceCache(TraceList list, int32_t* page) : list_(list), page_(page) {}
  void Reset(int32_t first, int32_t last);
  void Clear();
  int32_t first() const { return first_; }
  int32_t last() const { return last_; }
  int32_t count() const { return count_; }
  size_t size() const { return slots_.size(); }
  TraceList list() const { return list_; }
  // The slot of frame n (null outside the cache): the page turned first.
  std::unique_ptr<CachedFrame>* Slot(int32_t n);

 private:
  TraceList list_;
  int32_t* page_;
  int32_t first_ = 1, last_ = 0, count_ = 0;
  std::vector<std::unique_ptr<CachedFrame>> slots_;
};

class CTrcDoc : public CCmnDoc {
 public:
  CTrcDoc();
  ~CTrcDoc() override;

  void OnNewDocument(const DebWindowRequest* argument) override;
  bool OnCreateViews() override;
  int Update(const DebWindowUpdate& update) override;
  int Command(int32_t code, int32_t value, const char* text) override;
  int Control(DebWindowRequest& request) override;
  int Query(DebWindowQuery& query) override;
  int SaveState() override;
  std::string GetTipText(int x, int y) override;
  void BeforeClose() override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;
  std::string PopupItemCaption(int id) const override;

  // 0, or the engine's error (pending).
  int ReadTraceState();

  // A frame of a list through its cache; null when outside it or unreadable.
  const CachedFrame* Frame(TraceList list, int32_t n);
  int GetInstrFrame(int32_t n, TraceFrame* out) { return copy(TraceList::kInstr, n, out); }
  int GetCycleFrame(int32_t n, TraceFrame* out) { return copy(TraceList::kCycle, n, out); }
  int GetMultiFrame(int32_t n, TraceFrame* out) { return copy(TraceList::kMulti, n, out); }
  int GetMultiInstrFrame(int32_t n, TraceFrame* out) { return copy(TraceList::kMultiInstr, n, out); }
  const TraceCache& cache(TraceList list) const;

  // -1: the active pane (the first when none was focused).
  CTrcView* GetViewAt(int index) const;
  std::shared_ptr<CTrcView> shared_view(int index) const;
  std::shared_ptr<CTrcView> AddPane();
  void RemovePane(const CTrcView& pane);
  void SetActiveView(CTrcView& pane);
  int pane_count() const { return static_cast<int>(panes_.size()); }

  bool kind_available(int32_t kind) const { return kind >= 0 && kind <= 2 && available_[kind] == 1; }
  bool single_available() const { return single_; }
  bool multi_available() const { return multi_; }
  bool is_new() const { return new_; }
  void clear_new() { new_ = false; }
  const DebWindowRequest* open_argument() const { return has_argument_ ? &argument_ : nullptr; }
  int32_t scan_floor() const { return scan_floor_; }
  void raise_scan_floor(int32_t n) { scan_floor_ = std::max(scan_floor_, n); }
  // The last run of tool-hold frames the backward scan walked: frames
  // start + 1 to top of the list are tool-hold, after a code-fetch block
  // at start when block is set.
  struct HoldRun {
    TraceList list = TraceList::kInstr;
    int32_t start = 0, top = -1;
    bool block = false;
  };
  HoldRun& hold_run() { return hold_run_; }
  bool refresh_pending() const { return refresh_pending_; }
  const std::string& log_path() const { return log_path_; }
  int32_t save_first() const { return save_first_; }
  int32_t save_last() const { return save_last_; }

  // The listing file: opened in append or write mode; false with 515
  // shown when it cannot be.
  bool OpenLogFile(const std::string& path, bool append);
  void CloseLogFile();
  void WriteLog(const std::string& line);
  // The pane's save: the listing of the shown range into the open file.
  void WriteListing(CTrcView& view);
  // The time measurement's tip over client point (x, y) of the pane.
  std::string TipText(const CTrcView& view, int x, int y);
  // The back trace's steps: 1 with the frame's address.
  int BackTrace(int32_t code, uint32_t* address);
  // The frame the back trace last showed, for the code windows' mark.
  bool back_trace_address(uint32_t* out) const {
    if (back_shown_) *out = back_address_;
    return back_shown_;
  }

  // The screen's size in cells, as the desktop program measures it.
  using ScreenCells = std::pair<int, int> (*)();
  static void SetScreenCells(ScreenCells cells);
  // The module-wide page numbers of the two paged caches.
  static int32_t instr_page();
  static int32_t cycle_page();

 private:
  int copy(TraceList list, int32_t n, TraceFrame* out);
  bool load(TraceCache& c, int32_t n, std::unique_ptr<CachedFrame>& slot);
  TraceCache& cache_of(TraceList list);
  int refresh();
  int go_to(int32_t n);
  bool show_back_frame(int32_t n, uint32_t* address);
  bool every_pane_task() const;
  bool any_pane_task() const;
  void refresh_command();
  void clear_command();
  bool ask_trace_running();
  void time_measurement();
  void adjust_availability(int id) const;
  int save_command();

  std::vector<std::shared_ptr<CTrcView>> panes_;
  CTrcView* active_ = nullptr;
  bool new_ = false, refresh_pending_ = false;
  int available_[3] = {};
  bool single_ = false, multi_ = false;
  TraceCache instr_, cycle_, multi_cache_, multi_instr_;
  int32_t scan_floor_ = 1;
  HoldRun hold_run_;
  std::FILE* log_ = nullptr;
  std::string log_path_;
  bool append_ = false;
  int32_t save_first_ = 0, save_last_ = 0;
  DebWindowRequest argument_;
  bool has_argument_ = false;
  bool back_shown_ = false;
  uint32_t back_address_ = 0;
};

class CTrcWindowKind : public CDebKindHolder {
 public:
  explicit CTrcWindowKind(int32_t id);
  int Update(const DebWindowUpdate& update) override;
  int Request(DebWindowRequest& request) override;
  CTrcDoc* document() const { return dynamic_cast<CTrcDoc*>(FindDocument(nullptr)); }
};

// The holder the core keeps (null before the window list made it).
CTrcWindowKind* DebTraceHolder();
void DebRegisterTraceWindow();
