// What the call-graph window shows and does, without a widget: the
// measures taken from the graph font, the place of every box, the scroll
// size, the drawing pass on any surface, the lanes of the long edges, the
// recursive edges, hover and hit tests, and the commands (zoom, focus
// levels, find, the picked pair, marks, switches, stack runs, the flow
// chart), printing and the bitmap export. The window feeds it its scroll
// position and client size and paints what it draws.
#pragma once

#include <algorithm>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/database/layout.h"
#include "analyzer/cinspect/graph/call_tree_commands.h"
#include "analyzer/cinspect/graph/graph_marks.h"
#include "analyzer/cinspect/graph/tile_cache.h"
#include "common/ui/model/command.h"

namespace cinspect {

// The selection every analysis view shares, as the program keeps it.
struct AnalysisSelection {
  DbFunction* CurrentFunction = nullptr;
  DbFunction* SecondFunction = nullptr;
  int HighlightMode = 0;  // 1 marked by the argument checks, 4 the current function
  bool ScrollToCurrentPending = false;
  const void* CurrentCallGraphView = nullptr;
  bool ShowExternalsSetting = false;
  bool ShowRouteOnly = false;
  bool StackToolEnabled = false;
  int StackAnalysisMode = 0;  // 1 sizes, 2 the maximum route
  DbFunction* StackAnalysisFunction = nullptr;
  int CoordinateLimit = 300000;
  std::string lastSearchText;
};
AnalysisSelection& TheAnalysisSelection();

// The commands of the call tree the graph shares keep their ids.
namespace graph_ids {
inline constexpr int kBackOne = 33454;
inline constexpr int kBackTop = 33455;
inline constexpr int kZoomIn = 33456;
inline constexpr int kZoomOut = 33457;
inline constexpr int kFocusCallees = 33458;
inline constexpr int kFocusCallers = 33459;
inline constexpr int kPickDisabled = 33460;
inline constexpr int kSummary = tree_ids::kSummary;
inline constexpr int kCrossReference = tree_ids::kCrossReference;
inline constexpr int kFlowChart = tree_ids::kFlowChart;
inline constexpr int kToggleExternals = tree_ids::kToggleExternals;
inline constexpr int kFind = tree_ids::kFind;
inline constexpr int kFindNext = tree_ids::kFindNext;
inline constexpr int kStackAllSizes = 33479;
inline constexpr int kStackSizes = 33480;
inline constexpr int kStackAllRoute = 33486;
inline constexpr int kStackRoute = 33487;
inline constexpr int kRouteOnly = 33488;
inline constexpr int kZoom200 = 33491;
inline constexpr int kZoom50 = 33497;
inline constexpr int kExportBitmap = 33498;
inline constexpr int kOpenSource = tree_ids::kOpenSource;
inline constexpr int kPick = 33593;
inline constexpr int kAddMark = 33640;
inline constexpr int kRemoveMark = 33641;
inline constexpr int kClearMarks = 33642;
inline constexpr int kNextMark = 33643;
inline constexpr int kPrevMark = 33644;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintDirect = 57608;
inline constexpr int kPrintPreview = 57609;
}  // namespace graph_ids

struct GraphMenuEntry {
  int id;  // 0: a separator
  const char* text;
};
// The context menus: 0 on a box, 1 on the background.
std::span<const GraphMenuEntry> GraphContextMenu(int sub);

// The message the frame opens the flow chart of a function by.
inline constexpr int kMsgOpenFlowChart = 2043;
// The message the graph and the call tree tell each other the
// show-externals switch by.
inline constexpr int kMsgShowExternals = 2038;

inline constexpr int kTextGraphTooLarge = 3679;
inline constexpr int kTextDrawError = 3714;
inline constexpr int kTextNotACall = 3062;
inline constexpr int kTextExternalPick = 3063;
inline constexpr int kTextNoSearchText = 3065;
inline constexpr int kTextNotFound = 3066;
inline constexpr int kTextNoStackSettings = 3152;
inline constexpr int kTextExportFailed = 3180;
inline constexpr int kTextReanalyseAll = 3753;
inline constexpr int kTextReanalyseWithCallees = 3754;
inline constexpr int kTextReanalyseFunction = 3755;

// The colours the graph draws in.
inline constexpr ui::Colorref kBlack = 0x000000;
inline constexpr ui::Colorref kRed = 0x0000FF;
inline constexpr ui::Colorref kOrange = 0x0080FF;
inline constexpr ui::Colorref kGreen = 0x00FF00;
inline constexpr ui::Colorref kYellow = 0x00FFFF;
inline constexpr ui::Colorref kLightBlue = 0xFF8080;

// A vertical piece of a long edge, for the lanes of one gap.
struct LaneSegment {
  int x, y1, y2;
};

// What the graph asks of the program around it.
struct GraphHooks {
  // The stack tool: a run for a function (null: all) in mode 1 (sizes)
  // or 2 (the maximum route); the results cleared; whether the project
  // has the tool set up.
  std::function<void(DbFunction*, int mode)> runStackAnalysis;
  std::function<void()> clearStackResults;
  std::function<bool()> stackAvailable;
  // Sources to analyse again before a stack run (names shown, and the
  // run queued when the user agrees); empty: none.
  std::function<std::vector<std::string>(DbFunction*, bool withCallees)> reanalysisFiles;
  std::function<void(DbFunction*, bool withCallees)> queueReanalysis;
  std::function<bool()> confirmReanalysis;
  // Messages to the frame: 2043 (the flow chart) and 2038 (show externals).
  std::function<void(int message, const std::string& path, DbFunction*)> postToFrame;
  std::function<void(const std::string& path, long line)> openSource;
  // The argument graph of the picked pair.
  std::function<void(DbFunction* caller, DbFunction* callee)> openArguments;
  // The report windows of a defined function; the commands are off
  // without them.
  std::function<void(DbFunction*)> openSummary;
  std::function<void(DbFunction*)> openCrossReference;
  // The find dialog: the text and the option, or nothing when cancelled.
  std::function<std::optional<std::pair<std::string, bool>>(const std::string&, bool)> findDialog;
  // The bitmap export's file, or nothing when cancelled.
  std::function<std::optional<std::string>()> exportPath;
};

// What a command asks of the window afterwards.
struct GraphRepaint {
  bool relayout = false;  // OnUpdate: measure, scroll size, tiles
  bool erase = false;     // invalidate everything
  std::optional<Point> scrollTo;
};

class GraphViewModel {
 public:
  GraphViewModel(AnalysisDatabase& db, AnalysisSelection& sel, BackingFactory factory, GraphHooks hooks = {});
  ~GraphViewModel();

  // The first layout; false for an empty database (text 3751 shown).
  bool InitialUpdate(ui::Canvas& measure);
  // Measures, sizes and lays the tiles out again; a drawing error is
  // reported and false returned.
  bool OnUpdate(ui::Canvas& measure);
  void Measure(CGraphSurface& s);
  void DrawGraph(CGraphSurface& s, bool print);
  // The screen's paint: the tiles the visible rectangle needs drawn, then
  // blitted through `blit`; false after a reported drawing error.
  bool Paint(const std::function<void(const CTileBitmap&)>& blit);
  // The box of the hovered function, in client coordinates.
  void DrawHoverBox(CGraphSurface& s, bool on);
  // The marks on the window's surface (client coordinates), then the
  // overview's picture rendered.
  void DrawOverview(CGraphSurface& window, int clientWidth, int clientHeight);
  int AllocateLane(int x, std::vector<LaneSegment>& list, int y1, int y2) const;
  bool IsRecursiveEdgeCached(const DbFunction* caller, const DbFunction* callee) const;

  // Geometry, no print offsets.
  int ColumnLeft(int column) const { return W_ * (2 * column + 1) - printX_; }
  int CalleeRowTop(int level) const { return H_ * (2 * T() + 2 * level - 1) - printY_ + top(); }
  int CallerRowTop(int level) const { return H_ * (2 * T() - 2 * level - 1) - printY_ + top(); }
  // How far the view lays the graph down, so that the navigation overview
  // in the top-left corner covers no box; a page or a bitmap has none.
  int top() const { return printing_ || exporting_ ? 0 : top_; }
  std::optional<ui::Rect> BoxOf(const DbFunction* f) const;
  DbFunction* HitTestFunction(int x, int y) const;

  // The window's side.
  void SetScroll(int x, int y) {
    scrollX_ = x;
    scrollY_ = y;
  }
  void SetClient(int width, int height) {
    clientW_ = width;
    clientH_ = height;
  }
  Point scroll() const { return {scrollX_, scrollY_}; }

  // Commands.
  ui::CommandTarget& commands() { return commands_; }
  // Runs a command when its update rule enables it; false otherwise.
  bool RunCommand(int id);
  ui::CommandState CommandState(int id) const;
  GraphRepaint TakeRepaint();
  void ZoomStep(bool in);
  void ZoomPreset(int id);
  void FocusCallees();
  void FocusCallers();
  void FocusBack();
  void FocusTop();
  void ToggleExternals();
  void SetExternals(bool on);  // message 2038 from the call tree
  void ToggleRouteOnly();
  void Find(const std::string& text, bool option);
  void FindNext();
  void StartPick() { pickMode_ = true; }
  // The second function of the pair picked at a document point.
  void PickAt(int x, int y);
  void StackRun(int id);
  void FlowChart();
  void ScrollToCurrentFunction();
  void EnsureCurrentVisible();
  int OnAnalysisUpdated();
  // A right click at a client point: the sub-menu to show (0 on a box, 1
  // elsewhere), or -1 while a run is in progress.
  int RightClick(int x, int y, bool runInProgress);
  // A mouse move at a client point: whether the hovered box changed.
  bool MouseMove(int x, int y);
  void ForgetHover();
  void DoubleClick(int x, int y, bool add);
  bool NavigateFromOverview(int x, int y);

  // Printing and the export.
  struct PrintLayout {
    int lineHeight = 0, charWidth = 0, linesPerPage = 0, charsPerLine = 0, pagesAcross = 0, maxPage = 0;
  };
  PrintLayout BeginPrinting(int horzRes, int vertRes);
  void PrintPage(ui::Canvas& page, int pageNo, const ui::Rect& drawRect, const std::string& now);
  void EndPrinting();
  // The whole graph as an 8-bit bitmap file, drawn in strips; false (and
  // text 3180) on any failure, with no file left behind.
  bool ExportBitmap(const std::string& path);

  // State read by the window and tests.
  const AnalysisDatabase& db() const { return db_; }
  GraphLayoutState& layout() { return state_; }
  int fontHeight() const { return fontHeight_; }
  int zoom() const { return zoom_; }
  int cw() const { return cw_; }
  int ch() const { return ch_; }
  int boxWidth() const { return W_; }
  int boxHeight() const { return H_; }
  int graphTop() const { return top(); }
  int totalWidth() const { return totalW_; }
  int totalHeight() const { return totalH_; }
  int focusLevel() const { return focusLevel_; }
  bool showExternals() const { return showExternals_; }
  bool routeOnly() const { return routeOnly_; }
  bool pickMode() const { return pickMode_; }
  const DbFunction* hovered() const { return hovered_; }
  const ui::Rect& toolTipRect() const { return tipRect_; }
  const std::string& toolTipText() const { return tipText_; }
  bool contextHasCallees() const { return contextHasCallees_; }
  CMarkList& marks() { return marks_; }
  CTileCache& tiles() { return tiles_; }
  CNavigationOverview& overview() { return overview_; }
  int columnsFigure() const { return columnsFigure_; }
  int linesFigure() const { return linesFigure_; }
  bool printing() const { return printing_; }
  bool empty() const { return db_.functions().empty(); }
  int drawPasses() const { return drawPasses_; }

 private:
  int T() const { return state_.twoDirection ? state_.upRowCount : 1; }
  int L() const { return sel_.CoordinateLimit; }
  int widest() const;
  void relayout(DbFunction* root);
  void release_tiles();
  void report(const DrawError& e);
  void install_commands();
  bool stack_available() const;
  bool prepare_stack_run(DbFunction* f, bool withCallees);
  bool on_route(const DbFunction* f) const { return f->stackRouteFlag != 0; }
  void draw_box(CGraphSurface& s, const DbFunction* f, int x, int y, bool hover);
  void draw_edges_down(CGraphSurface& s, size_t rowIndex);
  void draw_edges_up(CGraphSurface& s, size_t rowIndex, const DbFunction* skip);
  void draw_self_loop(CGraphSurface& s, int bx, int by);
  bool recursive_pair(const DbFunction* caller, const DbFunction* callee);
  bool entry_drawn(const LevelEntry& e) const;
  const DbFunction* find_from(size_t start, const std::string& text, bool option) const;
  bool find_run(const std::string& text, bool option);

  const BackingFactory& tiles_factory() const { return factory_; }

  AnalysisDatabase& db_;
  AnalysisSelection& sel_;
  BackingFactory factory_;
  GraphHooks hooks_;
  GraphLayoutState state_;
  CTileCache tiles_;
  CNavigationOverview overview_;
  CMarkList marks_;
  ui::CommandTarget commands_;
  GraphRepaint repaint_;

  int drawPasses_ = 0;
  int fontHeight_ = -11, zoom_ = 100;
  int cw_ = 0, ch_ = 0, W_ = 0, H_ = 0;
  int totalW_ = 0, totalH_ = 0;
  int printX_ = 0, printY_ = 0;
  bool printing_ = false;
  bool exporting_ = false;
  int top_ = 0;
  bool printFont_ = false;
  int columnsFigure_ = 0, linesFigure_ = 0;
  PrintLayout print_;
  bool sizeWarningPending_ = true;
  std::unordered_set<uint64_t> recursiveEdges_;
  bool cacheComplete_ = false;
  std::unique_ptr<class CycleTable> cycles_;
  std::vector<std::vector<LaneSegment>> gaps_;

  int focusLevel_ = 0;
  DbFunction* focusRoot_ = nullptr;
  std::vector<DbFunction*> focusHistory_;
  bool showExternals_ = false;
  bool routeOnly_ = false;
  bool pickMode_ = false;
  DbFunction* hovered_ = nullptr;
  ui::Rect tipRect_;
  std::string tipText_;
  Point lastClick_;
  bool contextHasCallees_ = true;
  size_t findContinue_ = static_cast<size_t>(-1);
  bool findOption_ = false;
  int scrollX_ = 0, scrollY_ = 0, clientW_ = 0, clientH_ = 0;
  // The tiles' size: the usual one, or one more than the window's.
  int tileWidth() const { return std::max(kGraphTileSize, clientW_ + 1); }
  int tileHeight() const { return std::max(kGraphTileSize, clientH_ + 1); }
};

}  // namespace cinspect
