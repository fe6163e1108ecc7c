// The call tree: every root of the call graph at the top, below each
// function its callees, a function already expanded elsewhere shown once
// more as a reference to the node that shows its calls, and a call back
// up the path as a reference to the ancestor. Items are numbered in
// depth-first order; item 0 is the top item, item n the node numbered n.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/database/layout.h"

namespace cinspect {

inline constexpr int kTreeImageDefined = 1;
inline constexpr int kTreeImageExternal = 3;
inline constexpr int kTreeImageRecursiveExternal = 4;
inline constexpr int kTreeImageRecursiveDefined = 5;
inline constexpr int kTreeImageTop = 6;
inline constexpr int kTreeImageMarked = 7;

struct CallTreeNode {
  int number = 0;
  DbFunction* function = nullptr;
  CallTreeNode* parent = nullptr;
  std::vector<CallTreeNode*> children;  // in name order
  CallTreeNode* detailOf = nullptr;     // where this function's calls are shown
  CallTreeNode* recursionOf = nullptr;  // the ancestor showing the same function
  int depth = 1;                        // the top item is at 0
};

// Where a function's callees were expanded.
struct ExpansionEntry {
  DbFunction* function = nullptr;
  CallTreeNode* node = nullptr;
};

inline constexpr size_t kNoItem = static_cast<size_t>(-1);

class CallTree {
 public:
  // Lays the graph out from every root and builds the nodes: false when
  // the database holds no function.
  bool Build(AnalysisDatabase& db, GraphLayoutState& state, bool includeExternal);
  void Clear();

  bool includeExternal() const { return includeExternal_; }
  size_t itemCount() const { return nodes_.empty() && !built_ ? 0 : byNumber_.size() + 1; }
  const CallTreeNode* node(size_t item) const {
    return item >= 1 && item <= byNumber_.size() ? byNumber_[item - 1] : nullptr;
  }
  const std::vector<CallTreeNode*>& topNodes() const { return top_; }
  const std::vector<ExpansionEntry>& expansions() const { return expansions_; }
  int nodeCount() const { return static_cast<int>(byNumber_.size()); }

  // The text and image of an item; the top item's text is given.
  std::string ItemText(size_t item, std::string_view topText) const;
  int ItemImage(size_t item) const;
  size_t ItemOf(const CallTreeNode* n) const { return n ? static_cast<size_t>(n->number) : 0; }

  // The tree as text: two blanks a level, "+-", a mark of the image and
  // the item's text, with "|" joining each item to the one above it.
  std::vector<std::string> TextLines(std::string_view topText) const;

  // The next item after `from` (kNoItem: from the top item) whose text
  // holds `text`; kNoItem at the end.
  size_t Find(std::string_view text, bool matchCase, bool down, size_t from, std::string_view topText) const;
  // The item showing the function's calls: the first node of it, its
  // detail reference followed.
  size_t ItemOfFunction(const DbFunction* f) const;

 private:
  bool lookupExpansion(const DbFunction* f) const;

  std::deque<CallTreeNode> nodes_;
  std::vector<CallTreeNode*> top_;
  std::vector<CallTreeNode*> byNumber_;
  std::vector<ExpansionEntry> expansions_;
  std::vector<long> firstExpansion_;  // by ordinal
  bool includeExternal_ = false;
  bool built_ = false;
};

// Writes the lines, each ended by a line feed, under a work name renamed
// to `path` once whole; false (errno set) when it could not be written.
bool SaveTreeText(const std::vector<std::string>& lines, const std::string& path);

// The marks of the trees' text lines by image: "[C]", "[B]", "[/]",
// "[C(R)]", "[Cpp]", else none.
std::string_view TreeLineMark(int kind);

// The lines of a tree text, as the tree export and the reports make
// them: for depth d > 0, d times two blanks and "+-", the kind's mark and
// the text.
class CTextItemList {
 public:
  void AppendTreeLine(int kind, std::string_view text, int depth, int& lineCounter);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::string buffer_;
  std::vector<std::string> lines_;
};

}  // namespace cinspect
