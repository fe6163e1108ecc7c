/*
 * Builds a tree of load module, source files and functions, with coverage rates, and turns the
 * user's actions on it into debugger commands. Nodes live in one flat array and refer to each
 * other by index. The root is index 0, expansion appends at the end and sorting reorders child
 * lists alone, so an index stays valid until BuildRoot or Destroy clears the array. Page events
 * refill the coverage snapshot, item rates are computed from it, and texts and order follow.
 * Display settings are read from the core at each use, so a change needs no copying into the page.
 */
#include "debugger/core/pages/abs_tree_page.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "ide/shared/host_link.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/messages/message_table.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr int kShowCoverageCommand = 35466, kBreakCommand = 35561, kRefreshCommand = 35780;
inline constexpr int kStatusFound = 8316, kStatusNotFound = 8318;
inline constexpr int kSortByName = 1, kSortByAddress = 2, kSortByRate = 3;
inline constexpr int32_t kModel328 = 328;
inline constexpr const char* kPageTitle = "\x83\x8D\x81\x5B\x83\x68\x83\x82\x83\x57\x83\x85\x81\x5B\x83\x8B";

// Null without a core; the helpers below then answer that rates are hidden and that sorting is by
// name.
WindowDisplay* display() {
  CDebCore* core = DebGetCore();
  return core ? &core->setup().display() : nullptr;
}
bool rates_shown() { return display() && display()->module_coverage != 0; }
int sort_mode() { return display() ? display()->module_sort : kSortByName; }
bool all_source_files() {
  CDebCore* core = DebGetCore();
  return core && core->setup().options().show_all_sources != 0;
}
// While this holds, new modules, stops and coverage events read coverage by themselves; otherwise
// reading waits for a plain refresh.
bool reference_auto() {
  CDebCore* core = DebGetCore();
  return core && core->setup().GetCoverageOption() != 0;
}

// Null without a model or for an index outside its list. The result points into the model's own
// vector and must not be kept across a change of that vector.
dbg_module* module_at(int n) {
  dbg_info* info = dbg_model();
  if (!info || n < 0 || static_cast<size_t>(n) >= info->modules.size()) return nullptr;
  return &info->modules[static_cast<size_t>(n)];
}

// The text after the last "\", "/" or ":".
std::string file_part(const std::string& path) {
  const size_t at = path.find_last_of("\\/:");
  return at == std::string::npos ? path : path.substr(at + 1);
}

int kind_of_language(int language) {
  switch (language) {
    case kLanguageC: return kAbsModuleC;
    case kLanguageCpp: return kAbsModuleCpp;
    case kLanguageAsm: return kAbsModuleAsm;
    default: return kAbsModuleOther;
  }
}

// Letters compared as ASCII, every other byte as it is.
int compare_nocase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    const int d = fold(static_cast<unsigned char>(a[i])) - fold(static_cast<unsigned char>(b[i]));
    if (d != 0) return d;
  }
  // When the common part is equal the shorter name comes first: "init" sorts before "Init2".
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::string lowered(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The code ranges of the functions of one source file of a module.
std::vector<cov_area> file_ranges(dbg_module* m, int file) {
  std::vector<cov_area> ranges;
  // The cursor that mod_func_of_source moves on. It starts at 0 and must be left alone between
  // calls; a null scope ends the walk.
  int position = 0;
  while (dbg_scope* s = mod_func_of_source(m, file, &position)) ranges.push_back(cov_area{{s->start, 0, 0}, s->end});
  return ranges;
}

}  // namespace

// ---- Page life ----

namespace {
AbsPageViews g_views;
}  // namespace

// The table is copied, and its entries may be null, as each use tests them first. It has to be
// registered before Create, since a page created earlier gets no view.
void DebRegisterAbsPageViews(const AbsPageViews& views) { g_views = views; }

CAbsTreePage::~CAbsTreePage() {
  if (view_ && g_views.destroy) g_views.destroy(view_);
}

int CAbsTreePage::Create(CDebPageList& list) {
  // The bar holds the view, never the model.
  if (!view_ && g_views.make) view_ = g_views.make(*this);
  if (view_) CallUviCmnDockAddPage(view_, nullptr, kPageTitle, 0x00FF00);
  list.AddPage(this);
  return 0;
}

void CAbsTreePage::Destroy(CDebPageList& list) {
  nodes_.clear();
  selected_ = -1;
  snapshot_.Clear();
  if (view_) {
    // The view leaves the bar before it is destroyed, so the bar is never left with a dead widget.
    // Setting view_ to null afterwards keeps the destructor from destroying it a second time.
    CallUviCmnDockRemovePage2(view_);
    if (g_views.destroy) g_views.destroy(view_);
    view_ = nullptr;
  }
  list.RemovePage(this);
}

void CAbsTreePage::refresh_view() const {
  if (view_ && g_views.refresh) g_views.refresh(view_);
}

// An answer of 0 from page_event means that the event changed nothing, and the redraw is saved.
int CAbsTreePage::OnPageEvent(const PageEvent* event) {
  const int result = page_event(event);
  if (result != 0) refresh_view();
  return result;
}

int CAbsTreePage::OnCommand(int id) {
  const int result = command(id);
  refresh_view();
  return result;
}

// ---- Coverage ----

double CAbsTreePage::RateOfProgram() const { return snapshot_.RateOfRanges(cov_program_ranges(-1)); }
double CAbsTreePage::RateOfModule(int module) const { return snapshot_.RateOfRanges(cov_program_ranges(module)); }
double CAbsTreePage::RateOfFile(int module, int file) const {
  dbg_module* m = module_at(module);
  return m ? snapshot_.RateOfRanges(file_ranges(m, file)) : kNoRate;
}

int CAbsTreePage::ReadCoverage() {
  // Reading needs blocks to fill, rates on display and the coverage command enabled at this
  // moment. If one is missing nothing is read, the items keep their earlier rates and the answer
  // is 0.
  if (snapshot_.blocks().empty() || !rates_shown() || !DebIsCommandEnabled(kShowCoverageCommand)) return 0;
  const int result = snapshot_.Read();
  // An invalid snapshot must not overwrite rates, so the items then keep what they had.
  if (snapshot_.valid()) recompute_rates();
  return result;
}

void CAbsTreePage::recompute_rates() {
  // Children before their parent: a node's children follow it in the
  // array, so a walk from the back meets them first.
  for (int n = node_count() - 1; n >= 0; --n) {
    AbsTreeItem& item = nodes_[static_cast<size_t>(n)].item;
    if (item.kind == kAbsRoot) item.rate = RateOfProgram();
    else if (item.kind == kAbsFunction) item.rate = snapshot_.RateOfRange(item.start.address, item.end);
    else if (all_source_files()) {
      // Here the name alone leads back to the module and file. A name that resolves to nothing
      // leaves the item's old rate in place.
      dbg_module* m = nullptr;
      int file = 0;
      if (mod_and_file(item.name.c_str(), &m, &file) && m) item.rate = RateOfFile(mod_index(m), file);
    } else {
      item.rate = RateOfModule(module_of_name(item.name));
    }
  }
}

// ---- The tree ----

std::string CAbsTreePage::text_of(const AbsTreeItem& item) const {
  // The rate goes into the shown text and never into item.name, because modules and files are
  // looked up by that name.
  return rates_shown() ? item.name + coverage_rate_text(item.rate) : item.name;
}

// Returns the new node's index. Appending can move the whole array, so no reference to a node may
// be used across this call.
int CAbsTreePage::add_child(int parent, AbsTreeItem item, bool button) {
  AbsTreeNode node;
  // Has to come before the move on the next line, which leaves item without a dependable name.
  node.text = text_of(item);
  node.item = std::move(item);
  node.parent = parent;
  node.has_button = button;
  nodes_.push_back(std::move(node));
  const int n = node_count() - 1;
  if (parent >= 0) nodes_[static_cast<size_t>(parent)].children.push_back(n);
  return n;
}

void CAbsTreePage::BuildRoot() {
  nodes_.clear();
  selected_ = -1;
  CDebCore* core = DebGetCore();
  const std::string name = core ? file_part(core->var_table().GetLoadModuleName()) : std::string();
  // Without a load module name the tree stays empty and root() answers -1.
  if (name.empty()) return;
  AbsTreeItem root;
  root.kind = kAbsRoot;
  root.name = name;
  root.rate = RateOfProgram();
  // The button is given before there are children. The first Expand makes them, and takes the
  // button away if there turn out to be none.
  add_child(-1, std::move(root), true);
}

int CAbsTreePage::module_of_name(const std::string& name) const {
  dbg_module* m = mod_find_file(name.c_str());
  return m ? mod_index(m) : -1;
}

void CAbsTreePage::expand_root(int n) {
  const bool every_file = all_source_files();
  for (int i = 0; i < mod_count(); ++i) {
    dbg_module* m = module_at(i);
    if (!m || m->sources.empty()) continue;
    int state = 0;
    const bool records = mod_load_flags(m, &state) != 0;
    const int language = mod_language(m);
    const int kind = kind_of_language(language);
    const bool c_like = language == kLanguageC || language == kLanguageCpp;
    // Unless every source file is asked for, a module's first source stands for the whole module.
    const size_t files = every_file ? m->sources.size() : 1;
    for (size_t f = 0; f < files; ++f) {
      const std::string name = m->sources[f].file_name ? m->sources[f].file_name : "";
      // One entry a module: the module that owns a file of this name is
      // the one the entry names.
      if (!every_file && module_of_name(name) != i) continue;
      AbsTreeItem item;
      item.kind = kind;
      item.name = name;
      bool button;
      if (every_file) {
        item.rate = RateOfFile(i, static_cast<int>(f));
        // A throwaway cursor: one function found is enough to earn a button, so the walk is not
        // continued.
        int position = 0;
        button = records && state != kLoadFailed && mod_func_of_source(m, static_cast<int>(f), &position) != nullptr;
      } else {
        item.rate = RateOfModule(i);
        // A module not loaded yet gets its button on trust, as its functions are not known at this
        // point. A loaded one needs at least one entry in scope_index. Assembler modules and those
        // of other languages get no button in this mode.
        button = c_like && records && (state == kNotLoaded || (state == kLoaded && !m->scope_index.empty()));
      }
      add_child(n, std::move(item), button);
    }
  }
}

void CAbsTreePage::expand_module(int n) {
  const std::string name = nodes_[static_cast<size_t>(n)].item.name;
  dbg_module* m = nullptr;
  // Stays -1 when the tree shows modules, which selects the last loop below: all functions of the
  // module instead of those of one source.
  int file = -1;
  if (all_source_files()) {
    int index = 0;
    if (!mod_and_file(name.c_str(), &m, &index)) m = nullptr;
    file = index;
  } else {
    m = mod_find_file(name.c_str());
  }
  if (!m) return;
  // Skips scopes without a named function and names that format to nothing, so a module can end up
  // with fewer children than it has scopes.
  auto add = [&](dbg_scope* s) {
    if (!s || !s->function || !s->function->name) return;
    const std::string shown = CDebVarTable::FormatFunctionName(s->function->name, false);
    if (shown.empty()) return;
    AbsTreeItem item;
    item.kind = kAbsFunction;
    // Two names are kept. The formatted one is shown and sorted by; the raw symbol is what gets
    // evaluated, copied and described on the symbol sheet.
    item.name = shown;
    item.symbol = s->function->name;
    item.module = m->name ? m->name : "";
    item.start.address = s->start;
    item.end = s->end;
    item.rate = snapshot_.RateOfRange(s->start, s->end);
    add_child(n, std::move(item), false);
  };
  if (file >= 0) {
    int position = 0;
    while (dbg_scope* s = mod_func_of_source(m, file, &position)) add(s);
  } else {
    for (int i = 0; dbg_scope* s = mod_func_at(m, i); ++i) add(s);
  }
}

void CAbsTreePage::Expand(int n) {
  if (n < 0 || n >= node_count()) return;
  AbsTreeNode& node = nodes_[static_cast<size_t>(n)];
  // Children are made once and later calls just open the node again. A change of the every-file
  // setting therefore reaches the tree only when BuildRoot starts it anew.
  if (node.expanded_once) {
    node.expanded = !node.children.empty();
    return;
  }
  node.expanded_once = true;
  const int kind = node.item.kind;
  if (kind == kAbsRoot) expand_root(n);
  else if (kind != kAbsFunction) expand_module(n);
  // Fetched again because adding children may have moved the array, which leaves the earlier
  // reference dangling.
  AbsTreeNode& after = nodes_[static_cast<size_t>(n)];
  SortChildren(n);
  if (after.children.empty()) after.has_button = false;
  after.expanded = !after.children.empty();
}

void CAbsTreePage::SortChildren(int n) {
  const int mode = sort_mode();
  auto less = [&](int a, int b) {
    const AbsTreeItem& x = nodes_[static_cast<size_t>(a)].item;
    const AbsTreeItem& y = nodes_[static_cast<size_t>(b)].item;
    // Address order applies between two functions with different start addresses. Modules, and
    // functions that start at the same address, fall through to the name.
    if (mode == kSortByAddress && x.kind == kAbsFunction && y.kind == kAbsFunction &&
        x.start.address != y.start.address)
      return x.start.address < y.start.address;
    if (mode == kSortByRate) {
      // Rates compare by magnitude, lowest first: -0.2 sorts as 0.2, between 0.1 and 0.3. Equal
      // rates fall through to the name.
      const double rx = std::fabs(x.rate), ry = std::fabs(y.rate);
      if (rx != ry) return rx < ry;
    }
    return compare_nocase(x.name, y.name) < 0;
  };
  std::vector<int>& c = nodes_[static_cast<size_t>(n)].children;
  // Only the indices in the child list move, so parent links and the selection stay right. The
  // stable sort keeps items that compare equal in their present order.
  std::stable_sort(c.begin(), c.end(), less);
}

// Needed after rates change or their display is switched: the texts carry the rates, and a sort by
// rate depends on them too.
void CAbsTreePage::UpdateTexts() {
  for (AbsTreeNode& node : nodes_) node.text = text_of(node.item);
  for (int n = 0; n < node_count(); ++n)
    if (!nodes_[static_cast<size_t>(n)].children.empty()) SortChildren(n);
}

void CAbsTreePage::dump(int n, int depth, std::vector<std::string>& out) const {
  const AbsTreeNode& node = nodes_[static_cast<size_t>(n)];
  const bool has_children = node.has_button || !node.children.empty();
  // Two spaces a level, a star or a space for the selection, then ':' for a leaf, '-' for open or
  // '+' for closed, the kind and the text. An unselected function main at depth 2 gives five
  // spaces and ":[5]main".
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  line += n == selected_ ? '*' : ' ';
  line += !has_children ? ':' : node.expanded ? '-' : '+';
  line.append(1, '[').append(std::to_string(node.item.kind)).append(1, ']').append(node.text);
  out.push_back(line);
  if (node.expanded)
    for (int c : node.children) dump(c, depth + 1, out);
}

std::vector<std::string> CAbsTreePage::DumpLines() const {
  std::vector<std::string> out;
  if (root() >= 0) dump(0, 0, out);
  return out;
}

// Steps in display order. If the open root 0 lists the closed children 2 and 1 in that order, the
// steps from 0 are 2, 1 and then -1.
int CAbsTreePage::next_visible(int n) const {
  const AbsTreeNode& node = nodes_[static_cast<size_t>(n)];
  if (node.expanded && !node.children.empty()) return node.children.front();
  // The next sibling of the node or of its nearest ancestor that has one.
  for (int at = n; at >= 0;) {
    const int parent = nodes_[static_cast<size_t>(at)].parent;
    if (parent < 0) return -1;
    const std::vector<int>& siblings = nodes_[static_cast<size_t>(parent)].children;
    // The place among the siblings has to be searched for, because after a sort it no longer
    // follows from the index.
    const auto it = std::find(siblings.begin(), siblings.end(), at);
    if (it + 1 != siblings.end()) return *(it + 1);
    at = parent;
  }
  return -1;
}

// The reverse of next_visible: in the same tree the steps from 1 are 2, 0 and then -1. A first
// child goes back to its parent.
int CAbsTreePage::previous_visible(int n) const {
  const int parent = nodes_[static_cast<size_t>(n)].parent;
  if (parent < 0) return -1;
  const std::vector<int>& siblings = nodes_[static_cast<size_t>(parent)].children;
  const auto it = std::find(siblings.begin(), siblings.end(), n);
  if (it == siblings.begin()) return parent;
  // The last visible descendant of the sibling before.
  int at = *(it - 1);
  while (nodes_[static_cast<size_t>(at)].expanded && !nodes_[static_cast<size_t>(at)].children.empty())
    at = nodes_[static_cast<size_t>(at)].children.back();
  return at;
}

int CAbsTreePage::Find(const std::string& text, bool forward, bool match_case) {
  // The search begins beside the selected item, not on it, and does not wrap around. With nothing
  // selected it begins beside the root, whose own text is then not tested. Items under a closed
  // node are not visited, and a miss leaves the selection as it was.
  int at = selected_ >= 0 ? selected_ : root();
  if (at < 0) {
    status_id_ = kStatusNotFound;
    return 0;
  }
  const std::string wanted = match_case ? text : lowered(text);
  while ((at = forward ? next_visible(at) : previous_visible(at)) >= 0) {
    // The shown text is searched, so while rates are displayed a rate can be found as well.
    const std::string& shown = nodes_[static_cast<size_t>(at)].text;
    if ((match_case ? shown : lowered(shown)).find(wanted) != std::string::npos) {
      selected_ = at;
      status_id_ = kStatusFound;
      return 1;
    }
  }
  status_id_ = kStatusNotFound;
  return 0;
}

// ---- Events and requests ----

int CAbsTreePage::page_event(const PageEvent* event) {
  // A null event counts as a plain refresh.
  const int code = event ? event->code : kPageRefresh;
  switch (code) {
    case kPageNewModule:
      // The order matters. Reading fills the blocks built here, and BuildRoot takes the root's
      // rate from the snapshot, so it has to come last.
      BuildCoverageBlocks();
      if (reference_auto() && rates_shown()) ReadCoverage();
      BuildRoot();
      return 1;
    case kPageStopped:
    case kPageRefreshCommand:
      if (!reference_auto() || !rates_shown()) return 0;
      ReadCoverage();
      UpdateTexts();
      return 1;
    case kPageRefresh:
      // A plain refresh does not ask for the automatic setting, though ReadCoverage still applies
      // its own conditions. The texts are rewritten even when nothing was read.
      ReadCoverage();
      UpdateTexts();
      return 1;
    case kPageCoverage:
      if (reference_auto() && rates_shown()) ReadCoverage();
      // Done with rates off as well, since this is what removes the rate text once the display is
      // switched off.
      UpdateTexts();
      return 1;
    default: return 0;
  }
}

int CAbsTreePage::OnPageRequest(PageRequest* request) {
  if (!request) return 0;
  switch (request->code) {
    case kPageCopy: {
      if (!request->text) return 0;
      request->text[0] = 0;
      if (selected_ < 0) return 0;
      const AbsTreeItem& item = nodes_[static_cast<size_t>(selected_)].item;
      const std::string& copied = item.kind == kAbsFunction ? item.symbol : item.name;
      // The caller's buffer must hold 2049 characters. strncpy writes all 2048, padding a short
      // text with zeros, but adds no terminator when the text fills them, hence the next line.
      std::strncpy(request->text, copied.c_str(), 2048);
      request->text[2048] = 0;
      return 1;
    }
    case kPageHasSelection: return selected_ >= 0 && has_focus() ? 1 : 0;
    case kPageProperties: return Properties();
    case kPageDump:
      for (const std::string& line : DumpLines()) DebCommandOutput(kOutLine, line);
      return 1;
    default: return 0;
  }
}

// The file sheets of the load module and of a source file, and the
// symbol sheet of a function.
int CAbsTreePage::Properties() const {
  CDebCore* core = DebGetCore();
  if (selected_ < 0 || !core) return 0;
  const AbsTreeItem& item = nodes_[static_cast<size_t>(selected_)].item;
  if (item.kind == kAbsRoot) {
    if (item.name.empty()) return 0;
    DebShowPropertySheet(kSheetLoadModule, kCaptionLoadModuleSheet, {});
  } else if (item.kind >= kAbsModuleC && item.kind <= kAbsModuleOther) {
    // A file gone from the search path still has the path it was built
    // from.
    char found[kPathMax + 1] = "";
    std::string path;
    if (src_find_file(item.name.c_str(), found) == 1) path = found;
    else if (const char* recorded = src_recorded_path(item.name.c_str())) path = recorded;
    if (path.empty()) return 0;
    DebShowPropertySheet(kSheetSourceFile, kCaptionSourceFile, {path});
  } else if (item.kind == kAbsFunction) {
    // The declaration has no field on the symbol page.
    CDebVarTable::SymbolTexts t;
    if (core->var_table().DescribeSymbol(item.module, item.symbol, t) != 1) return 0;
    DebShowPropertySheet(kSheetSymbol, kCaptionSymbolSheet, {item.name, t.scope, t.storage, t.location});
  } else {
    return 0;
  }
  return 1;
}

// ---- Menu commands ----

AbsCommandState CAbsTreePage::CommandState(int id) const {
  const int kind = selected_ >= 0 ? nodes_[static_cast<size_t>(selected_)].item.kind : -1;
  const int mode = sort_mode();
  switch (id) {
    case kAbsOpen: return {kind >= kAbsModuleC && kind <= kAbsModuleOther, false};
    case kAbsJump:
    case kAbsProperties: return {true, false};
    case kAbsBreak: return {DebIsCommandEnabled(kBreakCommand) != 0, false};
    // Name order is marked for any mode that is neither of the other two, matching SortChildren,
    // which sorts by name in that case.
    case kAbsByName: return {true, mode != kSortByAddress && mode != kSortByRate};
    case kAbsByAddress: return {true, mode == kSortByAddress};
    case kAbsByRate: {
      // Sorting by rate needs rates on display and a target with coverage. Model 328 also needs
      // its coverage memory mode to be read without error and to be other than 0.
      bool on = rates_shown() && coverage_capability() != 0;
      if (on && CallWvdiEnvGetMonitorID() == kModel328) {
        int32_t m = 0;
        on = cov_mem_mode_get(&m) == 0 && m != 0;
      }
      return {on, mode == kSortByRate};
    }
    case kAbsShowRates: return {DebIsCommandEnabled(kShowCoverageCommand) != 0, rates_shown()};
    case kAbsRefresh: return {DebIsCommandEnabled(kRefreshCommand) != 0, false};
    default: return {};
  }
}

int CAbsTreePage::command(int id) {
  WindowDisplay* d = display();
  switch (id) {
    case kAbsByName:
    case kAbsByAddress:
    case kAbsByRate: {
      // Command ids and sort modes run in the same order: 34053 - 34051 + 1 = 3, the sort by rate.
      // Renumbering one set without the other would choose the wrong order.
      const int mode = id - kAbsByName + 1;
      if (!d || d->module_sort == mode) return 0;
      d->module_sort = mode;
      for (int n = 0; n < node_count(); ++n) SortChildren(n);
      return 1;
    }
    case kAbsShowRates:
      // The page's own menu: a right click has given it the focus, so
      // the command finds the page.
      return DebCmdCoverageDisplay(nullptr) == 0 ? 1 : 0;
    case kAbsRefresh: {
      const PageEvent e{kPageRefresh};
      return OnPageEvent(&e);
    }
    case kAbsOpen:
    case kAbsJump: return Open(selected_);
    case kAbsBreak: return Break();
    default: return 0;
  }
}

int CAbsTreePage::Open(int n) {
  if (n < 0 || n >= node_count()) return 0;
  const AbsTreeItem& item = nodes_[static_cast<size_t>(n)].item;
  DebCmdRequest request;
  request.flags = kRequestText;
  std::string file;
  if (item.kind >= kAbsModuleC && item.kind <= kAbsModuleOther) {
    char found[kPathMax + 1] = "";
    // A source that is not found is still requested, under the item's own name.
    file = src_find_file(item.name.c_str(), found) == 1 ? std::string(found) : item.name;
  } else if (item.kind == kAbsFunction) {
    // The function's first line in its source window.
    CDebCore* core = DebGetCore();
    int line = 0;
    if (!core || !core->var_table().AddressToFileLine(item.start.address, file, line)) return 0;
    char found[kPathMax + 1] = "";
    if (src_find_file(file.c_str(), found) == 1) file = found;
    // Only a function sets value2 and its flag; a request for a source file carries no line.
    request.flags |= kRequestValue2;
    request.value2 = line;
  } else {
    return 0;
  }
  // The request holds a bare pointer into file, so that string must stay unchanged until the
  // command returns.
  request.text = file.c_str();
  return DebCmdFileOpenSource(&request) == 0 ? 1 : 0;
}

int CAbsTreePage::OnEnter() {
  if (selected_ < 0) return 0;
  AbsTreeNode& node = nodes_[static_cast<size_t>(selected_)];
  if (node.item.kind != kAbsRoot) return Open(selected_);
  if (node.expanded) Collapse(selected_);
  else Expand(selected_);
  return 1;
}

// A click on a module or function that misses the label opens nothing but is still answered 1, as
// 0 would leave it to the view's own handling.
int CAbsTreePage::OnDoubleClick(int n, bool on_label) {
  if (n < 0 || n >= node_count() || nodes_[static_cast<size_t>(n)].item.kind == kAbsRoot) return 0;
  return on_label ? Open(n) : 1;
}

int CAbsTreePage::Break() {
  CDebCore* core = DebGetCore();
  DebCmdRequest request;  // no preset unless a name evaluates
  std::string preset;
  if (core && selected_ >= 0 && nodes_[static_cast<size_t>(selected_)].item.kind == kAbsFunction) {
    const AbsTreeItem& item = nodes_[static_cast<size_t>(selected_)].item;
    // The error count before the tries. Errors a failed try adds are removed from the end down to
    // this count, so probing a name leaves no message behind and older errors stay.
    const int32_t errors = err_count();
    deb_addr at{};
    // The qualified name goes first: for foo in module main the tries are main\foo and then foo.
    // The first that evaluates becomes the preset.
    for (const std::string& name : {item.module + "\\" + item.symbol, item.symbol}) {
      if (core->var_table().ParseAddress(name, at) == 0) {
        preset = name;
        break;
      }
      while (err_count() > errors) err_remove(err_count() - 1);
    }
  }
  // If no function is selected or neither name evaluates, the sheet is still requested, just
  // without a preset.
  if (!preset.empty()) {
    request.flags = kRequestText;
    request.text = preset.c_str();
  }
  return DebCmdBreakSheet(&request) == 0 ? 1 : 0;
}
