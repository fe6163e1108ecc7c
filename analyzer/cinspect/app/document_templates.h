// The kinds of document the program's windows show, as far as a window
// for them exists. Closing "every document except" some kinds and
// closing the report views derived from the databases act on the kinds
// that are there; a kind no window shows yet is passed over.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace cinspect {

enum class DocKind {
  kCallGraph,
  kCallTree,
  kFlowChart,
  kEditor,
  kSummary,
  kCrossReference,
  kFunctionList,
  kArgumentGraph,
  kInlineCandidates,
};

class DocumentTemplates {
 public:
  struct Entry {
    // Closes every document of the kind (its windows go with them).
    std::function<void()> closeAll;
    // The number of its open documents.
    std::function<size_t()> count;
  };
  // A kind registered again replaces the earlier entry.
  void Register(DocKind kind, Entry entry);
  void Unregister(DocKind kind);
  bool registered(DocKind kind) const;
  size_t open(DocKind kind) const;

  // Closes the documents of every registered kind not in `keep`, in the
  // order the kinds were registered.
  void CloseDocumentsExcept(std::span<const DocKind> keep);
  void CloseDocumentsExcept(std::initializer_list<DocKind> keep) {
    CloseDocumentsExcept(std::span<const DocKind>(keep.begin(), keep.size()));
  }
  // The one-kind form the analysis uses: the built-in editor's stay.
  void CloseDocumentsExceptEditor() { CloseDocumentsExcept({DocKind::kEditor}); }
  // The views computed from the databases: inline candidates, function
  // list, summary, cross reference and argument graph.
  void CloseDerivedReportViews();

 private:
  void closeKind(DocKind kind);
  std::vector<std::pair<DocKind, Entry>> entries_;
};

}  // namespace cinspect
