// The load-module page: a tree of the loaded program, its source modules
// (or, as the user asks, every source file) and their functions, each
// with its coverage rate when the user shows rates. Children are made on
// the first expansion. The view draws the nodes and hands back the
// user's clicks, keys and commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/core/dialogs/property_sheet.h"
#include "debugger/core/pages/coverage_rates.h"
#include "debugger/core/pages/page_list.h"
#include "targets/iface/records.h"

// Item kinds, which are also the item's image.
inline constexpr int kAbsRoot = 0, kAbsModuleC = 1, kAbsModuleCpp = 2, kAbsModuleAsm = 3, kAbsModuleOther = 4,
                     kAbsFunction = 5;

struct AbsTreeItem {
  int kind = kAbsRoot;
  std::string name;
  double rate = kNoRate;
  std::string symbol, module;  // functions only
  deb_addr start{};
  uint32_t end = 0;
};

struct AbsTreeNode {
  AbsTreeItem item;
  std::string text;  // the name, with the rate text while rates are shown
  int parent = -1;
  std::vector<int> children;
  bool has_button = false;
  bool expanded = false;
  bool expanded_once = false;
};

// The page's menu commands.
inline constexpr int kAbsOpen = 34047, kAbsProperties = 34048, kAbsJump = 34049, kAbsBreak = 34050,
                     kAbsByName = 34051, kAbsByAddress = 34052, kAbsByRate = 34053, kAbsShowRates = 34054,
                     kAbsRefresh = 34055;

struct AbsCommandState {
  bool enabled = false;
  bool checked = false;  // the radio or check mark
};

class CAbsTreePage;

// The page's view as a window system makes it: the widget the project bar
// shows, its end, and its redrawing after the tree changed. Without one
// (a program without windows) the page has no place in a bar.
struct AbsPageViews {
  void* (*make)(CAbsTreePage& page) = nullptr;
  void (*destroy)(void* view) = nullptr;
  void (*refresh)(void* view) = nullptr;
};
void DebRegisterAbsPageViews(const AbsPageViews& views);

class CAbsTreePage : public CDebTreePage {
 public:
  CAbsTreePage() = default;
  CAbsTreePage(const CAbsTreePage&) = delete;
  CAbsTreePage& operator=(const CAbsTreePage&) = delete;
  // A session that could not end (a target that would not stop) never
  // destroys its page: the view it made goes with it all the same.
  ~CAbsTreePage() override;
  // Puts the page's view in the project bar when a window system made
  // one; the page is listed even when the host has no bar.
  int Create(CDebPageList& list);
  void Destroy(CDebPageList& list);
  int OnPageEvent(const PageEvent* event) override;
  int OnPageRequest(PageRequest* request) override;
  // The property request asks the host for the edit-property sheet
  // (kPropertySheetName); its page is the sheet kind (1 load module, 6
  // source file: texts title and path; 2 symbol: title, shown name, scope,
  // declaration, storage class, location).

  // ---- The tree ----
  void BuildRoot();
  // 0 for the root; -1 when the tree is empty.
  int root() const { return nodes_.empty() ? -1 : 0; }
  const AbsTreeNode& node(int n) const { return nodes_[static_cast<size_t>(n)]; }
  int node_count() const { return static_cast<int>(nodes_.size()); }
  void Expand(int n);
  // A child made by hand (parent -1: the root), as an expansion makes one.
  int AddChild(int parent, AbsTreeItem item, bool button) { return add_child(parent, std::move(item), button); }
  void Collapse(int n) { nodes_[static_cast<size_t>(n)].expanded = false; }
  void Select(int n) { selected_ = n; }
  int selected() const { return selected_; }
  void UpdateTexts();
  void SortChildren(int n);
  // The dump's lines, as request 18 writes them to the command window.
  std::vector<std::string> DumpLines() const;
  // The next visible item holding the text; 1 found (selected), 0 not.
  // The status text's string id (found 8316, not found 8318) is kept.
  int Find(const std::string& text, bool forward, bool match_case) override;
  int status_id() const { return status_id_; }

  // Opens a module's source file, or a function's first line, in a source
  // window; 1 when it opened.
  int Open(int n);
  // Enter on the selected item: modules and functions open, the root
  // expands or collapses. A double click on an item's icon or label opens
  // modules and functions; the root (and nowhere) gets the view's own
  // handling, answered 0.
  int OnEnter();
  int OnDoubleClick(int n, bool on_label);
  // The break-point sheet, preset with the selected function's name when
  // it evaluates.
  int Break();

  // ---- Menu commands ----
  AbsCommandState CommandState(int id) const;
  int OnCommand(int id);
  // The view the window system made, null without one.
  void* view() const { return view_; }

  // ---- Coverage ----
  int BuildCoverageBlocks() { return snapshot_.BuildFromProgram(); }
  int ReadCoverage();
  CoverageSnapshot& snapshot() { return snapshot_; }
  // Every item's rate from the snapshot as it is.
  void RecomputeRates() { recompute_rates(); }
  double RateOfProgram() const;
  double RateOfModule(int module) const;
  double RateOfFile(int module, int file) const;

 private:
  int Properties() const;
  int add_child(int parent, AbsTreeItem item, bool button);
  void expand_root(int n);
  void expand_module(int n);
  void recompute_rates();
  std::string text_of(const AbsTreeItem& item) const;
  void dump(int n, int depth, std::vector<std::string>& out) const;
  // The visible node before or after n in display order, or -1.
  int next_visible(int n) const;
  int previous_visible(int n) const;
  int module_of_name(const std::string& name) const;
  int page_event(const PageEvent* event);
  int command(int id);
  void refresh_view() const;

  std::vector<AbsTreeNode> nodes_;
  int selected_ = -1;
  int status_id_ = 0;
  CoverageSnapshot snapshot_;
  void* view_ = nullptr;
};
