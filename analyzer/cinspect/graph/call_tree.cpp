/*
 * Turns the laid-out call graph into a numbered tree and serves it as item texts, images, search
 * results and text lines. Build must succeed first: it takes the roots from the layout, expands
 * callees depth first and then numbers the nodes, and the queries work through those numbers. A
 * function's calls are normally spelled out once, and later occurrences point to that node, which
 * keeps shared callees and cycles from growing the tree without end. Nodes live in a deque, so the
 * pointers between them stay valid while more are appended.
 */
#include "analyzer/cinspect/graph/call_tree.h"

#include <algorithm>
#include <cctype>

#include "analyzer/cinspect/graph/name_format.h"
#include "platform/output_file.h"

namespace cinspect {

namespace {

bool by_name(const DbFunction* a, const DbFunction* b) { return a->name < b->name; }

// The cast to unsigned char matters because toupper is undefined for negative values other than
// EOF.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string_view TreeLineMark(int kind) {
  switch (kind) {
    case 1: return "[C]";
    case 2: return "[B]";
    case 3: return "[/]";
    case 5: return "[C(R)]";
    case 7: return "[Cpp]";
  }
  return {};
}

// Writes at lineCounter and advances it; a negative counter becomes 0, skipped lines are created
// empty, and an existing line is overwritten. Kind 1, text "f (3)" and depth 2 give four blanks,
// then "+-[C]f (3)".
void CTextItemList::AppendTreeLine(int kind, std::string_view text, int depth, int& lineCounter) {
  buffer_.clear();
  if (depth > 0) {
    buffer_.append(static_cast<size_t>(depth) * 2, ' ');
    buffer_ += "+-";
  }
  buffer_ += TreeLineMark(kind);
  buffer_ += text;
  if (lineCounter < 0) lineCounter = 0;
  if (lines_.size() <= static_cast<size_t>(lineCounter)) lines_.resize(static_cast<size_t>(lineCounter) + 1);
  lines_[static_cast<size_t>(lineCounter)] = buffer_;
  ++lineCounter;
}

// Drops the nodes together with every list pointing into them; node pointers obtained earlier are
// invalid afterwards.
void CallTree::Clear() {
  nodes_.clear();
  top_.clear();
  byNumber_.clear();
  expansions_.clear();
  firstExpansion_.clear();
  built_ = false;
}

bool CallTree::lookupExpansion(const DbFunction* f) const {
  // With the externals hidden a function calling only externals shows no
  // children; it is expanded again rather than referred to.
  if (f->callees.empty() || expansions_.empty()) return false;
  if (!includeExternal_ &&
      std::none_of(f->callees.begin(), f->callees.end(), [](const DbFunction* c) { return c->defined(); }))
    return false;
  return firstExpansion_[f->ordinal] >= 0;
}

// A failed layout leaves the tree cleared, so itemCount() gives 0. The ordinals of the functions
// index firstExpansion_ and onPath, hence both are sized to the function list.
bool CallTree::Build(AnalysisDatabase& db, GraphLayoutState& state, bool includeExternal) {
  Clear();
  includeExternal_ = includeExternal;
  if (LayoutCallTree(db, state, includeExternal) != 0) return false;
  built_ = true;
  firstExpansion_.assign(db.functions().size(), -1);
  std::vector<DbFunction*> roots;
  if (!state.downRows.empty())
    for (const LevelEntry& e : state.downRows[0].entries)
      if (!e.hidden) roots.push_back(e.function);
  // Built in the order shown, so a function called from several places
  // is expanded under the first of them.
  std::stable_sort(roots.begin(), roots.end(), by_name);

  // Holds, by ordinal, the node of each function whose callees are being walked. An entry is reset
  // when its frame is popped, so only a call to an ancestor counts as recursion, not one to a
  // function finished in a sibling branch.
  std::vector<CallTreeNode*> onPath(db.functions().size(), nullptr);
  auto expand = [&](CallTreeNode* n) -> std::vector<DbFunction*> {
    if (lookupExpansion(n->function)) {
      n->detailOf = expansions_[static_cast<size_t>(firstExpansion_[n->function->ordinal])].node;
      return {};
    }
    if (n->function->callees.empty()) return {};
    // A function expanded again because its callees are hidden keeps its first index, though
    // another entry is added below.
    if (firstExpansion_[n->function->ordinal] < 0)
      firstExpansion_[n->function->ordinal] = static_cast<long>(expansions_.size());
    expansions_.push_back({n->function, n});
    std::vector<DbFunction*> callees;
    for (DbFunction* c : n->function->callees)
      if (!c->external() || includeExternal_) callees.push_back(c);
    std::stable_sort(callees.begin(), callees.end(), by_name);
    return callees;
  };
  // Depth first on a stack of our own: a call chain of any length fits.
  struct Frame {
    CallTreeNode* node;
    std::vector<DbFunction*> callees;
    size_t next = 0;
  };
  std::vector<Frame> stack;
  for (DbFunction* r : roots) {
    CallTreeNode& top = nodes_.emplace_back();
    top.function = r;
    top_.push_back(&top);
    std::vector<DbFunction*> callees = expand(&top);
    if (callees.empty()) continue;
    onPath[r->ordinal] = &top;
    stack.push_back({&top, std::move(callees)});
    while (!stack.empty()) {
      Frame& fr = stack.back();
      if (fr.next == fr.callees.size()) {
        onPath[fr.node->function->ordinal] = nullptr;
        stack.pop_back();
        continue;
      }
      DbFunction* c = fr.callees[fr.next++];
      CallTreeNode& child = nodes_.emplace_back();
      child.function = c;
      child.parent = fr.node;
      child.depth = fr.node->depth + 1;
      fr.node->children.push_back(&child);
      // Tested before expand(): a function on the path already has an expansion entry and would
      // otherwise become a detail reference instead of a recursive one.
      if (CallTreeNode* above = onPath[c->ordinal]) {
        child.recursionOf = above;
        continue;
      }
      std::vector<DbFunction*> below = expand(&child);
      if (below.empty()) continue;
      onPath[c->ordinal] = &child;
      // The push may move the frames, so fr must not be used after it; the loop fetches the top
      // again.
      stack.push_back({&child, std::move(below)});
    }
  }
  // Numbered a node before its children, children before the next sibling.
  std::vector<CallTreeNode*> order(top_.rbegin(), top_.rend());
  while (!order.empty()) {
    CallTreeNode* n = order.back();
    order.pop_back();
    byNumber_.push_back(n);
    n->number = static_cast<int>(byNumber_.size());
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) order.push_back(*it);
  }
  return true;
}

// Item 0 and numbers out of range give topText. A reference shows the number of its target, such
// as "f <Recursive>: 2", while a plain defined function shows its statement count.
std::string CallTree::ItemText(size_t item, std::string_view topText) const {
  const CallTreeNode* n = node(item);
  if (!n) return std::string(topText);
  std::string name;
  FormatQualifiedName(name, n->function->name, 100);
  if (n->recursionOf) return name + " <Recursive>: " + std::to_string(n->recursionOf->number);
  if (n->detailOf) return name + " <Detail>: " + std::to_string(n->detailOf->number);
  if (n->function->external()) return name;
  return name + " (" + std::to_string(n->function->statementCount()) + ")";
}

// Detail references get the same image as an expanded function; only recursion has its own.
// TextLines passes the value on as the kind of the line mark.
int CallTree::ItemImage(size_t item) const {
  const CallTreeNode* n = node(item);
  if (!n) return kTreeImageTop;
  if (n->recursionOf) return n->function->external() ? kTreeImageRecursiveExternal : kTreeImageRecursiveDefined;
  if (n->function->external()) return kTreeImageExternal;
  return n->function->reanalysisMark ? kTreeImageMarked : kTreeImageDefined;
}

std::vector<std::string> CallTree::TextLines(std::string_view topText) const {
  const size_t items = itemCount();
  if (!items) return {};
  std::vector<std::string> lines(2 * items + 1);
  std::vector<size_t> plusAt(lines.size(), std::string::npos);
  CTextItemList list;
  for (size_t i = 0; i < items; ++i) {
    const CallTreeNode* n = node(i);
    int at = static_cast<int>(2 * i);
    list.AppendTreeLine(ItemImage(i), ItemText(i, topText), n ? n->depth : 0, at);
    if (n) plusAt[2 * i] = static_cast<size_t>(n->depth) * 2;
  }
  for (size_t i = 0; i < list.lines().size(); ++i) lines[i] = list.lines()[i];
  // Each "+" joined to the item above by "|" in the blanks of its column
  // (a line shorter than the column counts as blanks there).
  auto blank = [&](size_t line, size_t col) { return col >= lines[line].size() || lines[line][col] == ' '; };
  // A "+" at depth d stands in column 2 * d, where its parent's mark or text begins. Climbing from
  // it therefore stops at the previous sibling's "+" or at the parent, and passes deeper lines,
  // which are blank in that column.
  for (size_t j = lines.size(); j-- > 0;) {
    const size_t plus = plusAt[j];
    if (plus == std::string::npos) continue;
    for (size_t i = j; i-- > 0 && blank(i, plus);) {
      if (lines[i].size() <= plus) lines[i].resize(plus + 1, ' ');
      lines[i][plus] = '|';
    }
  }
  for (std::string& l : lines) {
    const size_t end = l.find_last_not_of(' ');
    l.resize(end == std::string::npos ? 0 : end + 1);
  }
  return lines;
}

// The item at `from` is not tested itself, so passing the last hit moves on to the next. The top
// item never matches, and the search ends at either end without wrapping.
size_t CallTree::Find(std::string_view text, bool matchCase, bool down, size_t from, std::string_view topText) const {
  const size_t items = itemCount();
  if (items <= 1 || text.empty()) return kNoItem;
  const std::string wanted = matchCase ? std::string(text) : upper(text);
  size_t at = from == kNoItem || from >= items ? 0 : from;
  // Upward from the top item the search begins at the last item.
  if (!down && at == 0) at = items;
  for (;;) {
    if (down) {
      if (++at >= items) return kNoItem;
    } else {
      if (at <= 1) return kNoItem;
      --at;
    }
    // Only the first 260 bytes of an item's text take part in the search.
    std::string t = ItemText(at, topText).substr(0, 260);
    if (!matchCase) t = upper(t);
    if (t.find(wanted) != std::string::npos) return at;
  }
}

bool SaveTreeText(const std::vector<std::string>& lines, const std::string& path) {
  plat::OutputFile out;
  if (!out.open(path, "wb")) return false;
  for (const std::string& l : lines) {
    std::fwrite(l.data(), 1, l.size(), out.stream());
    std::fputc('\n', out.stream());
  }
  return out.finish(true);
}

// Takes the lowest-numbered node of the function; one that has no node in the tree gives kNoItem.
size_t CallTree::ItemOfFunction(const DbFunction* f) const {
  for (const CallTreeNode* n : byNumber_)
    if (n->function == f) {
      while (n->detailOf) n = n->detailOf;
      return static_cast<size_t>(n->number);
    }
  return kNoItem;
}

}  // namespace cinspect
