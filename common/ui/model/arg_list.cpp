#include "common/ui/model/arg_list.h"

#include <memory>
#include <vector>

namespace {

// The nodes own their order through the vector; next is kept for callers
// that walk the list.
std::vector<std::unique_ptr<DebArgNode>>& nodes() {
  static std::vector<std::unique_ptr<DebArgNode>> all;
  return all;
}

}  // namespace

DebArgNode* DebArgListNewNode() {
  auto& all = nodes();
  all.push_back(std::make_unique<DebArgNode>());
  DebArgNode* node = all.back().get();
  if (all.size() > 1) all[all.size() - 2]->next = node;
  return node;
}

int DebArgListGetNth(int n, int kind, std::string* out) {
  if (n < 0) return 0;
  for (const DebArgNode* p = DebArgListFirst(); p; p = p->next) {
    if (p->kind != kind) continue;
    if (n-- == 0) {
      if (out) *out = p->path;
      return 1;
    }
  }
  return 0;
}

const DebArgNode* DebArgListFirst() { return nodes().empty() ? nullptr : nodes().front().get(); }

void DebArgListFree() { nodes().clear(); }
