/*
 * Keeps the state behind the call graph's window and turns commands and mouse input into changes
 * of layout, selection and repaint requests. RunCommand asks a command's update rule first, then
 * runs the action install_commands bound to its id. Such actions rebuild state_ through relayout
 * where the set of boxes changes, drop the tiles whose picture is stale and record in repaint_
 * what the window should do; the window collects that with TakeRepaint. A relayout request is
 * answered by OnUpdate, which has to run before Paint because it computes the sizes the tiles are
 * laid out with. Highlight, current function and stack run live in the shared AnalysisSelection.
 */
#include "analyzer/cinspect/graph/graph_view_model.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/graph/analysis_doc.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

// Fills the first %s, or the first %1 when the text has no %s. A text without either placeholder
// comes back unchanged, and an empty insert simply removes the placeholder, which report relies
// on.
std::string with_insert(int id, std::string_view insert) {
  std::string t(ui::text(id));
  if (const size_t at = t.find("%s"); at != std::string::npos) t.replace(at, 2, insert);
  else if (const size_t at1 = t.find("%1"); at1 != std::string::npos) t.replace(at1, 2, insert);
  return t;
}

// The second search starts from the beginning again and works because the first %s has been
// replaced by then: "%s and %s" becomes "f and %s", then "f and g".
std::string with_two(int id, std::string_view a, std::string_view b) {
  std::string t(ui::text(id));
  if (const size_t at = t.find("%s"); at != std::string::npos) t.replace(at, 2, a);
  if (const size_t at = t.find("%s"); at != std::string::npos) t.replace(at, 2, b);
  return t;
}

struct Preset {
  int id, height, zoom;
};
// Heights go in steps of 3 and zooms in steps of 25, the same steps ZoomStep takes, so stepping
// lands on a preset and its menu check stays right. From 33494 (-14, 125) one step in gives -17
// and 150, which is 33493.
constexpr Preset kPresets[] = {{33491, -23, 200}, {33492, -20, 175}, {33493, -17, 150}, {33494, -14, 125},
                               {33495, -11, 100}, {33496, -8, 75},   {33497, -5, 50}};

}  // namespace

namespace {

using namespace graph_ids;
// The commands here act on CurrentFunction, which RightClick sets to the box under the mouse
// before this menu is chosen.
constexpr GraphMenuEntry kBoxMenu[] = {
    {kFocusCallees, "Show the &Callees"},  {kFocusCallers, "Show the C&allers"},
    {kBackOne, "&Back"},                   {kBackTop, "Back to the &Top"},
    {0, nullptr},                          {kFlowChart, "&Flow Chart"},
    {kOpenSource, "Open the &Source"},     {kSummary, "S&ummary"},
    {kCrossReference, "Cross &Reference"}, {0, nullptr},
    {kPick, "&Pick the Called Function"},  {kStackSizes, "Stack &Sizes"},
    {kStackRoute, "Maximum Stack &Route"}, {0, nullptr},
    {kAddMark, "Add a &Mark"},             {kRemoveMark, "Remove the Mar&k"},
};
constexpr GraphMenuEntry kSpaceMenu[] = {
    {kZoomIn, "Zoom &In"},
    {kZoomOut, "Zoom &Out"},
    {kBackOne, "&Back"},
    {kBackTop, "Back to the &Top"},
    {0, nullptr},
    {kToggleExternals, "Show &External Functions"},
    {kRouteOnly, "Maximum Stack Route &Only"},
    {kFind, "&Find Function..."},
    {kFindNext, "Find &Next"},
    {0, nullptr},
    {kStackAllSizes, "Stack Sizes of &All Functions"},
    {kStackAllRoute, "Maximum Stack Route of A&ll Functions"},
    {0, nullptr},
    {kAddMark, "Add a &Mark"},
    {kClearMarks, "Remove All Marks"},
    {kNextMark, "Next Mark"},
    {kPrevMark, "Previous Mark"},
    {0, nullptr},
    {kExportBitmap, "E&xport as Bitmap..."},
    {kPrintPreview, "Print Pre&view"},
};

}  // namespace

// Any value but 0 gives the background menu. The spans point into constant arrays, so they stay
// valid for the whole run.
std::span<const GraphMenuEntry> GraphContextMenu(int sub) {
  if (sub == 0) return kBoxMenu;
  return kSpaceMenu;
}

// Built on the first call; later calls return the same object, so views that use it see each
// other's current function and highlight.
AnalysisSelection& TheAnalysisSelection() {
  static AnalysisSelection s;
  return s;
}

GraphViewModel::GraphViewModel(AnalysisDatabase& db, AnalysisSelection& sel, BackingFactory factory, GraphHooks hooks)
    : db_(db), sel_(sel), factory_(factory), hooks_(std::move(hooks)), tiles_(factory), overview_(factory) {
  // With the stack tool enabled, external functions are switched on in the shared setting too, not
  // just in this view. This has to come before showExternals_ copies the setting.
  if (sel_.StackToolEnabled) sel_.ShowExternalsSetting = true;
  showExternals_ = sel_.ShowExternalsSetting;
  sel_.ShowRouteOnly = false;
  sel_.CurrentCallGraphView = this;
  sel_.HighlightMode = 0;
  sel_.ScrollToCurrentPending = false;
  install_commands();
}

// Clears the shared pointer only if it still names this view; a view created later has put itself
// there and must stay registered.
GraphViewModel::~GraphViewModel() {
  if (sel_.CurrentCallGraphView == this) sel_.CurrentCallGraphView = nullptr;
}

// Hands the collected requests over and resets them, so each is delivered once. Several commands
// run before a call add up in one answer.
GraphRepaint GraphViewModel::TakeRepaint() {
  GraphRepaint r = repaint_;
  repaint_ = {};
  return r;
}

// The error number goes on a line of its own below the message: number 8 gives "ErrorNumber:8".
void GraphViewModel::report(const DrawError& e) {
  const std::string head = with_insert(kTextDrawError, "");
  char tail[48];
  std::snprintf(tail, sizeof tail, "\nErrorNumber:%d\n", e.number);
  ui::message_box(head + tail, ui::Icon::kNone, ui::Buttons::kOk);
}

// Rebuilds the rows and columns in state_ for a root, null meaning the whole graph. The depth
// passed on is focusLevel_, so callers change the level first. Without caller rows upRowCount is
// put back to 1, and the cycle table is dropped because it belongs to the previous layout.
void GraphViewModel::relayout(DbFunction* root) {
  LayoutView view;
  view.includeExternal = showExternals_;
  view.depth = focusLevel_;
  LayoutCallGraph(db_, root, state_, view);
  if (!state_.twoDirection) state_.upRowCount = 1;
  cycles_.reset();
}

void GraphViewModel::release_tiles() {
  if (tiles_.valid()) tiles_.ReleaseAll();
}

// The layout has to exist before OnUpdate, which takes the row and column counts from state_.
// Nothing is laid out when the document refuses the database.
bool GraphViewModel::InitialUpdate(ui::Canvas& measure) {
  CAnaDoc doc(db_);
  if (!doc.on_new_document()) return false;
  state_.twoDirection = 0;
  relayout(nullptr);
  return OnUpdate(measure);
}

// The width of the caller rows counts only while they are shown; upWidth is ignored in the one-way
// view.
int GraphViewModel::widest() const {
  return state_.twoDirection ? std::max(state_.downWidth, state_.upWidth) : state_.downWidth;
}

// Turns the layout's counts into pixels. The font is measured first because the box size W_ by H_
// follows from it, and the sums below depend on both.
bool GraphViewModel::OnUpdate(ui::Canvas& measure) {
  {
    CDcSurface s(&measure);
    s.SelectFont({fontHeight_, true, false, {}});
    Measure(s);
  }
  const int T = this->T(), D = state_.downRowCount;
  long long w, h;
  // Boxes alternate with gaps of their own size, with a margin of one box around them. Three
  // columns of W_ 100 need (2 * 3 + 1) * 100 = 700. With H_ 20, three rows need 140 one way, and
  // two caller rows with three callee rows need 2 * 20 * 5 = 200. The sums are 64-bit so that a
  // huge graph is compared with the limit before it is narrowed to int.
  if (state_.twoDirection) {
    h = 2LL * H_ * (T + D);
    w = (2LL * widest() + 1) * W_;
  } else {
    w = (2LL * state_.downWidth + 1) * W_;
    h = (2LL * D + 1) * H_;
  }
  if (w > L() || h > L()) {
    w = std::min<long long>(w, L());
    h = std::min<long long>(h, L());
    // The message is shown once per change: commands that alter the size set the flag again, while
    // a plain repeat of OnUpdate stays silent.
    if (sizeWarningPending_) {
      ui::message_box(with_insert(kTextGraphTooLarge, ui::text(kTextCallGraphTitle)), ui::Icon::kInformation);
      sizeWarningPending_ = false;
    }
  }
  // The first row starts below the overview's picture.
  top_ = std::max(0, CNavigationOverview::kPictureHeight - H_);
  totalW_ = static_cast<int>(w);
  // Clipped a second time because top_ is added after the first check: with a limit of 300000, a
  // height of 299900 and a top_ of 150 end at 300000.
  totalH_ = static_cast<int>(std::min<long long>(h + top_, L()));
  columnsFigure_ = 24 * (widest() + 1);
  linesFigure_ = state_.twoDirection ? 6 * (T + D) : 6 * D + 3;
  repaint_.erase = true;
  // The tile size has to be set before Layout divides the area, and the overview needs the new
  // total size before it is rebuilt. The marks get the same zoom and area, so they follow the
  // graph's new scale.
  try {
    tiles_.SetTileSize(tileWidth(), tileHeight());
    tiles_.Layout(std::max(totalW_, 1), std::max(totalH_, 1));
    overview_.Setup(totalW_, totalH_, &marks_);
    overview_.Rebuild();
    marks_.SetZoom(zoom_);
    marks_.SetArea(totalW_, totalH_);
  } catch (const DrawError& e) {
    report(e);
    return false;
  }
  return true;
}

// Draws only what the cache lacks, then copies the tiles to the window. An empty database counts
// as success with nothing painted.
bool GraphViewModel::Paint(const std::function<void(const CTileBitmap&)>& blit) {
  if (empty()) return true;
  try {
    // A tile no larger than the window would bind nothing and leave the
    // window blank: a window that grew past the tiles gets larger ones.
    if (tiles_.tileWidth() != tileWidth() || tiles_.tileHeight() != tileHeight()) {
      tiles_.ReleaseAll();
      tiles_.SetTileSize(tileWidth(), tileHeight());
      tiles_.Layout(std::max(totalW_, 1), std::max(totalH_, 1));
    }
    // The visible rectangle in document coordinates, the same ones the boxes are placed in.
    const ui::Rect visible{scrollX_, scrollY_, scrollX_ + clientW_, scrollY_ + clientH_};
    // When no tile needs drawing, the graph pass is skipped and the tiles already held are just
    // blitted, so small scrolls stay cheap.
    const bool bound = tiles_.EnsureVisible(visible);
    CTileBroadcastSurface& s = tiles_.Surface();
    if (bound) DrawGraph(s, false);
    tiles_.BlitAll(blit);
    s.RestoreAll();
  } catch (const DrawError& e) {
    report(e);
    return false;
  }
  return true;
}

// The marks go straight onto the window, shifted by the scroll position, instead of into the
// tiles, so adding or removing one needs no tile redrawn. An error is reported here but not passed
// on to the caller.
void GraphViewModel::DrawOverview(CGraphSurface& window, int clientWidth, int clientHeight) {
  try {
    char line[48];
    std::snprintf(line, sizeof line, "Focus Level - %2d", focusLevel_);
    overview_.caption2 = line;
    std::snprintf(line, sizeof line, "Zoom Level - %3d%s", zoom_, "%");
    overview_.caption1 = line;
    if (!overview_.valid()) overview_.Rebuild();
    marks_.DrawAll(window, scrollX_, scrollY_);
    overview_.Render(scrollX_, scrollY_, clientWidth, clientHeight);
  } catch (const DrawError& e) {
    report(e);
  }
}

// Returns false for a point outside the overview's frame, so the caller can treat the click as one
// on the graph.
bool GraphViewModel::NavigateFromOverview(int x, int y) {
  if (!overview_.IsInFrame(x, y)) return false;
  repaint_.erase = true;
  const Point p = overview_.ToScroll(x, y);
  repaint_.scrollTo = p;
  return true;
}

// ---------------------------------------------------------------------------
// Commands.

void GraphViewModel::ZoomStep(bool in) {
  sizeWarningPending_ = true;
  // Font heights are negative, so a larger font means a smaller number. The last step in goes from
  // -20 to -23 and the last step out from -8 to -5; beyond these nothing changes. The update rules
  // in install_commands use the same limits and have to change with them.
  if (in && fontHeight_ >= -22) {
    fontHeight_ -= 3;
    if (zoom_ < 200) zoom_ += 25;
  } else if (!in && fontHeight_ < -5) {
    fontHeight_ += 3;
    if (zoom_ > 50) zoom_ -= 25;
  }
  release_tiles();
  repaint_.relayout = true;
}

// An id that is not in kPresets leaves font and zoom as they are, but still drops the tiles and
// asks for a new layout.
void GraphViewModel::ZoomPreset(int id) {
  for (const Preset& p : kPresets)
    if (p.id == id) {
      fontHeight_ = p.height;
      zoom_ = p.zoom;
    }
  release_tiles();
  sizeWarningPending_ = true;
  repaint_.relayout = true;
}

// Goes one focus level down with the current function as root and only its callees below it. Marks
// are cleared because their positions belong to the old layout.
void GraphViewModel::FocusCallees() {
  DbFunction* f = sel_.CurrentFunction;
  // The level after this one must still be a valid index into the history arrays, so the command
  // does nothing at the deepest level.
  if (!f || focusLevel_ + 1 >= kHistorySize) return;
  marks_.Clear();
  sizeWarningPending_ = true;
  state_.twoDirection = 0;
  FreeUpRows(state_);
  state_.upRowCount = 1;
  sel_.HighlightMode = 0;
  // Raised before relayout, which passes the level on as the depth.
  ++focusLevel_;
  relayout(f);
  focusRoot_ = f;
  focusHistory_.push_back(f);
  // Records the direction of this level so that FocusBack can restore it: 0 for callees only, 2
  // for callers as well.
  state_.historyFlags[static_cast<size_t>(focusLevel_)] = 0;
  release_tiles();
  repaint_.relayout = true;
}

// Like FocusCallees, but lays the function out with its callers above it.
void GraphViewModel::FocusCallers() {
  DbFunction* f = sel_.CurrentFunction;
  if (!f || focusLevel_ + 1 >= kHistorySize) return;
  // The callers of a recursive function would hold the function itself.
  if (db_.IsRecursiveFunction(f)) return;
  marks_.Clear();
  sizeWarningPending_ = true;
  // Set before relayout, which would otherwise put upRowCount back to 1.
  state_.twoDirection = 2;
  FreeUpRows(state_);
  sel_.HighlightMode = 0;
  ++focusLevel_;
  relayout(f);
  focusRoot_ = f;
  focusHistory_.push_back(f);
  state_.historyFlags[static_cast<size_t>(focusLevel_)] = 2;
  release_tiles();
  repaint_.relayout = true;
}

// Returns to the level above. With a, then b focused, the level goes from 2 to 1, b is popped and
// a becomes the root again; the next call reaches level 0, where the root is null and the whole
// graph is shown.
void GraphViewModel::FocusBack() {
  marks_.Clear();
  sizeWarningPending_ = true;
  if (focusLevel_ > 0) --focusLevel_;
  sel_.HighlightMode = 0;
  // Read after the level has dropped, so it is the direction stored for the level being returned
  // to.
  state_.twoDirection = state_.historyFlags[static_cast<size_t>(focusLevel_)];
  if (!focusHistory_.empty()) focusHistory_.pop_back();
  if (focusLevel_ > 0 && !focusHistory_.empty()) {
    focusRoot_ = focusHistory_.back();
  } else {
    focusRoot_ = nullptr;
    focusHistory_.clear();
  }
  relayout(focusLevel_ > 0 ? state_.history[static_cast<size_t>(focusLevel_)] : nullptr);
  release_tiles();
  repaint_.relayout = true;
}

// Leaves all focus levels at once. The stored directions of the deeper levels remain, but each is
// overwritten when its level is entered again.
void GraphViewModel::FocusTop() {
  marks_.Clear();
  sizeWarningPending_ = true;
  focusLevel_ = 0;
  sel_.HighlightMode = 0;
  state_.twoDirection = state_.historyFlags[0];
  focusRoot_ = nullptr;
  focusHistory_.clear();
  relayout(nullptr);
  release_tiles();
  repaint_.relayout = true;
}

void GraphViewModel::ToggleExternals() {
  marks_.Clear();
  showExternals_ = !showExternals_;
  sizeWarningPending_ = true;
  // Keeps the focused root: at level 0 the whole graph is laid out, otherwise the function stored
  // for the current level.
  relayout(focusLevel_ > 0 ? state_.history[static_cast<size_t>(focusLevel_)] : nullptr);
  sel_.ShowExternalsSetting = showExternals_;
  repaint_.relayout = true;
  if (hooks_.postToFrame) hooks_.postToFrame(kMsgShowExternals, {}, nullptr);
  release_tiles();
}

// The receiving side of the switch. Unlike ToggleExternals it posts no message, so two views
// telling each other cannot go round in a loop.
void GraphViewModel::SetExternals(bool on) {
  if (on != showExternals_) showExternals_ = on;
  relayout(focusRoot_);
  release_tiles();
  repaint_.relayout = true;
}

void GraphViewModel::ToggleRouteOnly() {
  routeOnly_ = !routeOnly_;
  sel_.ShowRouteOnly = routeOnly_;
  relayout(focusLevel_ > 0 ? state_.history[static_cast<size_t>(focusLevel_)] : nullptr);
  release_tiles();
  repaint_.relayout = true;
}

// With the option the text must match the start of a name exactly: "ma" finds "main" but not
// "Main". Without it the whole name must match, ignoring case: "MAIN" finds "main", "ma" does not.
// Returns null when no function from start onwards matches.
const DbFunction* GraphViewModel::find_from(size_t start, const std::string& text, bool option) const {
  const auto& fns = db_.functions();
  for (size_t i = start; i < fns.size(); ++i) {
    const std::string& n = fns[i].name;
    const bool match = option ? n.compare(0, text.size(), text) == 0 && n.size() >= text.size()
                              : n.size() == text.size() && strncasecmp(n.c_str(), text.c_str(), text.size()) == 0;
    if (match) return &fns[i];
  }
  return nullptr;
}

bool GraphViewModel::find_run(const std::string& text, bool option) {
  if (findContinue_ == static_cast<size_t>(-1)) findContinue_ = 0;
  const DbFunction* f = find_from(findContinue_, text, option);
  // Wraps round once. After a hit on the last function the search begins past the end, finds
  // nothing and starts over at 0; with a single match that same function is found again.
  if (!f && findContinue_ != 0) {
    findContinue_ = 0;
    f = find_from(0, text, option);
  }
  if (!f) {
    sel_.HighlightMode = 0;
    repaint_.erase = true;
    ui::message_box(with_insert(kTextNotFound, text), ui::Icon::kInformation);
    return false;
  }
  // Continues behind the hit, which relies on ordinal being the function's index in
  // db_.functions(). The position is kept when the text changes, so a new search also starts there
  // and wraps.
  findContinue_ = f->ordinal + 1;
  sel_.CurrentFunction = const_cast<DbFunction*>(f);
  sel_.HighlightMode = 4;
  sel_.ScrollToCurrentPending = true;
  repaint_.erase = true;
  return true;
}

// The text is stored even when empty, which turns Find Next off until a new one is entered.
void GraphViewModel::Find(const std::string& text, bool option) {
  sel_.lastSearchText = text;
  findOption_ = option;
  if (text.empty()) {
    ui::message_box(ui::text(kTextNoSearchText), ui::Icon::kInformation);
    sel_.HighlightMode = 0;
    repaint_.erase = true;
    return;
  }
  if (find_run(text, option)) {
    ScrollToCurrentFunction();
    release_tiles();
  }
}

void GraphViewModel::FindNext() {
  if (sel_.lastSearchText.empty()) {
    ui::message_box(ui::text(kTextNoSearchText), ui::Icon::kInformation);
    return;
  }
  find_run(sel_.lastSearchText, findOption_);
}

// Only requests a scroll; the window carries it out. A function without a box in the present
// layout leaves the position alone.
void GraphViewModel::ScrollToCurrentFunction() {
  const std::optional<ui::Rect> box = BoxOf(sel_.CurrentFunction);
  if (!box) return;
  int nx = scrollX_, ny = scrollY_;
  if (box->left < scrollX_) nx = box->left - 5;
  // Brings the box to the right edge with a margin of 5: a box at 1000, 100 wide, in a client 800
  // wide gives 1000 + 100 - 800 + 5 = 305.
  if (scrollX_ + clientW_ < box->left) nx = box->left + W_ - clientW_ + 5;
  if (box->top < scrollY_) ny = box->top - 5;
  if (scrollY_ + clientH_ < box->top) ny = box->top + H_ - clientH_ + 5;
  // A box close to the edge would give a negative position, such as 3 - 5, so it is held at 0.
  repaint_.scrollTo = Point{std::max(nx, 0), std::max(ny, 0)};
}

// Uses up the request find_run leaves behind; clearing it lets the user scroll away afterwards
// without being pulled back.
void GraphViewModel::EnsureCurrentVisible() {
  if (sel_.ScrollToCurrentPending) ScrollToCurrentFunction();
  sel_.ScrollToCurrentPending = false;
}

// Completes a pick with the function at a document point. Pick mode ends first, so a click beside
// every box cancels it.
void GraphViewModel::PickAt(int x, int y) {
  pickMode_ = false;
  DbFunction* second = HitTestFunction(x, y);
  if (!second) return;
  sel_.SecondFunction = second;
  DbFunction* first = sel_.CurrentFunction;
  if (!first) return;
  auto calls = [](const DbFunction* a, const DbFunction* b) {
    return std::find(a->callees.begin(), a->callees.end(), b) != a->callees.end();
  };
  // The pair is put in caller, callee order whichever was picked first. If both call each other,
  // the first one picked stays the caller.
  if (calls(second, first) && !calls(first, second)) std::swap(first, second);
  else if (!calls(first, second)) {
    ui::message_box(with_two(kTextNotACall, first->name, second->name), ui::Icon::kInformation);
    return;
  }
  sel_.CurrentFunction = first;
  sel_.SecondFunction = second;
  if (first->external()) {
    ui::message_box(with_insert(kTextExternalPick, first->name), ui::Icon::kInformation);
    return;
  }
  if (second->external()) {
    ui::message_box(with_insert(kTextExternalPick, second->name), ui::Icon::kInformation);
    return;
  }
  if (hooks_.openArguments) hooks_.openArguments(first, second);
}

// The hook is tested before the call because calling an empty std::function throws.
bool GraphViewModel::stack_available() const {
  return sel_.StackToolEnabled && hooks_.stackAvailable && hooks_.stackAvailable();
}

// Returns whether the stack run may go on now. It may when no source has changed, and also when
// the user answers No and accepts the old analysis. After Yes the new analysis is queued and
// StackRun stops.
bool GraphViewModel::prepare_stack_run(DbFunction* f, bool withCallees) {
  if (!hooks_.reanalysisFiles) return true;
  const std::vector<std::string> files = hooks_.reanalysisFiles(f, withCallees);
  if (files.empty()) return true;
  std::string text = f ? with_insert(withCallees ? kTextReanalyseWithCallees : kTextReanalyseFunction, f->name)
                       : std::string(ui::text(kTextReanalyseAll));
  text += "\n";
  for (const std::string& n : files) text += "\n" + n;
  if (ui::message_box(text, ui::Icon::kQuestion, ui::Buttons::kYesNo) != ui::kYes) return true;
  if (hooks_.queueReanalysis) hooks_.queueReanalysis(f, withCallees);
  return false;
}

void GraphViewModel::StackRun(int id) {
  using namespace graph_ids;
  if (hooks_.confirmReanalysis && !hooks_.confirmReanalysis()) return;
  // The two commands for all functions pass null, which the hooks take as the whole program.
  DbFunction* f = (id == kStackSizes || id == kStackRoute) ? sel_.CurrentFunction : nullptr;
  if (!prepare_stack_run(f, id == kStackRoute)) return;
  // Mode and function are stored before the run because OnAnalysisUpdated repeats the run from
  // them.
  sel_.StackAnalysisMode = (id == kStackSizes || id == kStackAllSizes) ? 1 : 2;
  sel_.StackAnalysisFunction = f;
  if (hooks_.clearStackResults) hooks_.clearStackResults();
  if (hooks_.runStackAnalysis) hooks_.runStackAnalysis(f, sel_.StackAnalysisMode);
  sel_.HighlightMode = 0;
  release_tiles();
  repaint_.erase = true;
}

// Repeats the last stack run on fresh analysis data. Returns 0 if another view is the current one
// or no run was made, and 1 once handled, even if only the message about the settings was shown.
int GraphViewModel::OnAnalysisUpdated() {
  if (sel_.CurrentCallGraphView != this || (sel_.StackAnalysisMode != 1 && sel_.StackAnalysisMode != 2)) return 0;
  if (hooks_.clearStackResults) hooks_.clearStackResults();
  if (stack_available()) {
    if (hooks_.runStackAnalysis) hooks_.runStackAnalysis(sel_.StackAnalysisFunction, sel_.StackAnalysisMode);
  } else {
    ui::message_box(ui::text(kTextNoStackSettings), ui::Icon::kInformation);
  }
  sel_.HighlightMode = 0;
  release_tiles();
  repaint_.erase = true;
  return 1;
}

// An external function has no chart, so nothing is posted for it. The user can still stop the
// command at the reanalysis question.
void GraphViewModel::FlowChart() {
  DbFunction* f = sel_.CurrentFunction;
  if (!f || f->external()) return;
  if (hooks_.confirmReanalysis && !hooks_.confirmReanalysis()) return;
  if (hooks_.postToFrame) hooks_.postToFrame(kMsgOpenFlowChart, std::string(f->mainSourcePath), f);
}

// ---------------------------------------------------------------------------
// The mouse.

void GraphViewModel::ForgetHover() {
  hovered_ = nullptr;
  tipRect_ = {};
  tipText_.clear();
}

// Takes client coordinates and adds the scroll position for the hit test. SecondFunction follows
// the mouse even if the hovered box is unchanged; the result is true only on a change, so the
// window redraws no more than needed.
bool GraphViewModel::MouseMove(int x, int y) {
  DbFunction* hit = HitTestFunction(x + scrollX_, y + scrollY_);
  if (hit) {
    sel_.SecondFunction = hit;
    if (hit == hovered_) return false;
    hovered_ = hit;
    if (const std::optional<ui::Rect> box = BoxOf(hit))
      tipRect_ = {box->left - scrollX_, box->top - scrollY_, box->right - scrollX_, box->bottom - scrollY_};
    tipText_ = hit->name;
    return true;
  }
  const bool had = hovered_ != nullptr;
  ForgetHover();
  return had;
}

int GraphViewModel::RightClick(int x, int y, bool runInProgress) {
  // Stored in document coordinates, and before the early returns, because the mark commands use it
  // as their place.
  lastClick_ = {x + scrollX_, y + scrollY_};
  if (runInProgress) return -1;
  ForgetHover();
  // In pick mode the right click chooses the second function instead of opening a menu.
  if (pickMode_) {
    PickAt(lastClick_.x, lastClick_.y);
    return -1;
  }
  DbFunction* hit = HitTestFunction(lastClick_.x, lastClick_.y);
  if (hit) sel_.CurrentFunction = hit;
  // True on the background as well, so the route command is turned off only for a box whose
  // function calls nothing.
  contextHasCallees_ = !hit || !hit->callees.empty();
  return hit ? 0 : 1;
}

// Goes through RunCommand so that the update rules decide: adding where a mark already stands, or
// removing where there is none, does nothing.
void GraphViewModel::DoubleClick(int x, int y, bool add) {
  lastClick_ = {x + scrollX_, y + scrollY_};
  RunCommand(add ? graph_ids::kAddMark : graph_ids::kRemoveMark);
}

// An id without a handler is reported as disabled, so RunCommand refuses it.
ui::CommandState GraphViewModel::CommandState(int id) const {
  ui::CommandState s;
  if (!commands_.update(id, s)) s.enabled = false;
  return s;
}

bool GraphViewModel::RunCommand(int id) {
  if (!CommandState(id).enabled) return false;
  return commands_.run(id);
}

// ---------------------------------------------------------------------------

void GraphViewModel::install_commands() {
  using namespace graph_ids;
  ui::CommandTarget& t = commands_;
  t.on_command(kZoomIn, [this] { ZoomStep(true); }, [this](ui::CommandState& s) { s.enabled = fontHeight_ >= -22; });
  t.on_command(kZoomOut, [this] { ZoomStep(false); }, [this](ui::CommandState& s) { s.enabled = fontHeight_ < -5; });
  // Id and height are copied into the lambdas, which are called long after the loop has ended.
  for (const Preset& p : kPresets)
    t.on_command(p.id, [this, id = p.id] { ZoomPreset(id); },
                 [this, h = p.height](ui::CommandState& s) { s.checked = fontHeight_ == h; });
  // Shared by several rules below, and copied into those that add a condition of their own.
  auto needs_current = [this](ui::CommandState& s) {
    s.enabled = sel_.CurrentFunction && !sel_.CurrentFunction->external();
  };
  t.on_command(kFocusCallees, [this] { FocusCallees(); });
  t.on_command(kFocusCallers, [this] { FocusCallers(); });
  t.on_command(kBackOne, [this] { FocusBack(); }, [this](ui::CommandState& s) { s.enabled = focusLevel_ != 0; });
  t.on_command(kBackTop, [this] { FocusTop(); }, [this](ui::CommandState& s) { s.enabled = focusLevel_ != 0; });
  t.on_command(kToggleExternals, [this] { ToggleExternals(); },
               [this](ui::CommandState& s) { s.checked = sel_.ShowExternalsSetting; });
  t.on_command(kRouteOnly, [this] { ToggleRouteOnly(); }, [this](ui::CommandState& s) {
    s.enabled = stack_available();
    s.checked = s.enabled && routeOnly_;
  });
  t.on_command(kFind, [this] {
    if (!hooks_.findDialog) return;
    if (auto r = hooks_.findDialog(sel_.lastSearchText, findOption_)) Find(r->first, r->second);
  });
  t.on_command(kFindNext, [this] { FindNext(); },
               [this](ui::CommandState& s) { s.enabled = !sel_.lastSearchText.empty(); });
  t.on_command(kPick, [this] { StartPick(); });
  // This id has an action, but its rule turns it off unconditionally, so RunCommand never starts a
  // pick through it.
  t.on_command(kPickDisabled, [this] { StartPick(); }, [](ui::CommandState& s) { s.enabled = false; });
  auto stack = [this](ui::CommandState& s) { s.enabled = stack_available(); };
  t.on_command(kStackSizes, [this] { StackRun(kStackSizes); }, stack);
  t.on_command(kStackAllSizes, [this] { StackRun(kStackAllSizes); }, stack);
  t.on_command(kStackRoute, [this] { StackRun(kStackRoute); },
               [this](ui::CommandState& s) { s.enabled = stack_available() && contextHasCallees_; });
  t.on_command(kStackAllRoute, [this] { StackRun(kStackAllRoute); }, stack);
  // The report windows, for a defined function, once the program gives them.
  t.on_command(kSummary, [this] { hooks_.openSummary(sel_.CurrentFunction); },
               [this, needs_current](ui::CommandState& s) {
                 needs_current(s);
                 // The action calls the hook without testing it, so this condition is what keeps
                 // RunCommand from calling an empty one. The cross reference below works the same
                 // way.
                 s.enabled = s.enabled && hooks_.openSummary;
               });
  t.on_command(kCrossReference, [this] { hooks_.openCrossReference(sel_.CurrentFunction); },
               [this, needs_current](ui::CommandState& s) {
                 needs_current(s);
                 s.enabled = s.enabled && hooks_.openCrossReference;
               });
  t.on_command(kFlowChart, [this] { FlowChart(); }, needs_current);
  t.on_command(kOpenSource, [this] {
    DbFunction* f = sel_.CurrentFunction;
    if (f && !f->external() && hooks_.openSource) hooks_.openSource(std::string(f->sourcePath), f->definitionLine());
  }, needs_current);
  t.on_command(kExportBitmap, [this] {
    if (!hooks_.exportPath) return;
    if (auto path = hooks_.exportPath()) ExportBitmap(*path);
  });
  t.on_command(kAddMark, [this] {
    marks_.Add(lastClick_.x, lastClick_.y);
    repaint_.erase = true;
  }, [this](ui::CommandState& s) {
    // The place must be free of marks, the list must have room and the point must lie within the
    // area OnUpdate set.
    s.enabled = marks_.FindAt(lastClick_.x, lastClick_.y) == -1 && marks_.HasRoom() &&
                marks_.IsInside(lastClick_.x, lastClick_.y);
  });
  t.on_command(kRemoveMark, [this] {
    marks_.Remove(lastClick_.x, lastClick_.y);
    repaint_.erase = true;
  }, [this](ui::CommandState& s) { s.enabled = marks_.FindAt(lastClick_.x, lastClick_.y) != -1; });
  auto any_mark = [this](ui::CommandState& s) { s.enabled = marks_.VisibleCount() > 0; };
  t.on_command(kClearMarks, [this] {
    marks_.Clear();
    repaint_.erase = true;
  }, any_mark);
  t.on_command(kNextMark, [this] {
    repaint_.scrollTo = marks_.Next(clientW_, clientH_);
    repaint_.erase = true;
  }, any_mark);
  t.on_command(kPrevMark, [this] {
    repaint_.scrollTo = marks_.Prev(clientW_, clientH_);
    repaint_.erase = true;
  }, any_mark);
}

}  // namespace cinspect
