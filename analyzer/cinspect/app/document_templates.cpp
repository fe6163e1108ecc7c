/*
 * Keeps a list of document kinds with callbacks to close and count their documents, and closes
 * groups of them through closeKind. The callbacks may change the list while it is being worked on,
 * so no loop goes on over entries_ after one of them has run.
 */
#include "analyzer/cinspect/app/document_templates.h"

#include <algorithm>

namespace cinspect {

namespace {

constexpr DocKind kDerivedReportViews[] = {DocKind::kInlineCandidates, DocKind::kFunctionList, DocKind::kSummary,
                                           DocKind::kCrossReference, DocKind::kArgumentGraph};

}  // namespace

void DocumentTemplates::Register(DocKind kind, Entry entry) {
  for (auto& [k, e] : entries_)
    if (k == kind) {
      // Replaced in place, so the kind keeps its position in the closing order.
      e = std::move(entry);
      return;
    }
  entries_.emplace_back(kind, std::move(entry));
}

void DocumentTemplates::Unregister(DocKind kind) {
  std::erase_if(entries_, [kind](const auto& e) { return e.first == kind; });
}

bool DocumentTemplates::registered(DocKind kind) const {
  return std::any_of(entries_.begin(), entries_.end(), [kind](const auto& e) { return e.first == kind; });
}

size_t DocumentTemplates::open(DocKind kind) const {
  for (const auto& [k, e] : entries_)
    if (k == kind) return e.count ? e.count() : 0;
  return 0;
}

void DocumentTemplates::CloseDocumentsExcept(std::span<const DocKind> keep) {
  // A closing window may register or drop a kind: the kinds are taken first.
  std::vector<DocKind> kinds;
  for (const auto& [k, e] : entries_)
    if (std::find(keep.begin(), keep.end(), k) == keep.end()) kinds.push_back(k);
  for (DocKind k : kinds) closeKind(k);
}

void DocumentTemplates::closeKind(DocKind k) {
  for (auto& [kind, e] : entries_)
    if (kind == k) {
      // A copy: the call may replace the entry.
      if (std::function<void()> close = e.closeAll) close();
      // Leaves the loop at once, since the callback may have added or erased entries and made the
      // iterators invalid.
      return;
    }
}

void DocumentTemplates::CloseDerivedReportViews() {
  for (DocKind k : kDerivedReportViews) closeKind(k);
}

}  // namespace cinspect
