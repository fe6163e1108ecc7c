#include "analyzer/front/recorder/statement_list.h"

#include <cstring>
#include <vector>

#include "analyzer/format/log_section.h"
#include "analyzer/front/database/database.h"
#include "analyzer/front/recorder/tree_operands.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/statements/statement_support.h"

namespace ana {

namespace {

using cc::TreeNode;
namespace st = cc::stmt;

// Whether the statement's expressions (a loop's clauses too) call.
bool calls(const TreeNode* s) {
  std::vector<const void*> slots;
  const bool loop = s->node_kind == cc::kNodeFor || s->node_kind == cc::kNodeWhile || s->node_kind == cc::kNodeDoWhile;
  if (loop && is_tree(s->first)) {
    const auto* record = static_cast<const TreeNode*>(s->first);
    slots = {record->first, record->second, record->third()};
  } else {
    slots = {s->first};
  }
  std::vector<const TreeNode*> stack;
  for (const void* slot : slots) {
    if (!is_tree(slot)) continue;
    stack.assign(1, static_cast<const TreeNode*>(slot));
    while (!stack.empty()) {
      const TreeNode* n = stack.back();
      stack.pop_back();
      if (n->node_kind == cc::kNodeCall) return true;
      if (const TreeNode* b = operand(n, 1)) stack.push_back(b);
      if (const TreeNode* a = operand(n, 0)) stack.push_back(a);
    }
  }
  return false;
}

// What each statement node becomes: its entry kind and how it moves the
// nesting (+1 opens a body, -1 closes one); kNone leaves it out.
constexpr int kNone = -1;
struct StatementKind {
  unsigned node;
  int kind;
  int nesting;
};
inline constexpr StatementKind kStatementKinds[] = {
    {cc::kNodeDeclaration, kLogDeclaration, 0},
    {st::kNodeLabel, kLogLabel, 0},
    {st::kNodeGoto, kLogJump, 0},
    {st::kNodeXbreak, kLogJump, 0},
    {st::kNodeSwitchBreak, kLogJump, 0},
    {st::kNodeXcontinue, kLogJump, 0},
    {90, kLogReturn, 0},
    {cc::kNodeStmt, kLogStatement, 0},
    {st::kNodeAsmStmt, kLogStatement, 0},
    {cc::kNodeCase, kLogCase, 0},
    {st::kNodeDefault, kLogCase, 0},
    {st::kNodeElse, kLogElse, 0},
    {st::kNodeIf, kLogCondition, +1},
    {cc::kNodeWhile, kLogCondition, +1},
    {cc::kNodeFor, kLogCondition, +1},
    {st::kNodeDo, kLogCondition, +1},
    {cc::kNodeSwitch, kLogCondition, +1},
    {st::kNodeEnd, kLogBlockEnd, -1},  // of an if
    {st::kNodeEndite, kLogBlockEnd, -1},  // of a while or for
    {st::kNodeEndsw, kLogBlockEnd, -1},
    {cc::kNodeDoWhile, kLogBlockEnd, -1},
};

const StatementKind* kind_of(unsigned node) {
  for (const StatementKind& k : kStatementKinds)
    if (k.node == node) return &k;
  return nullptr;
}

}  // namespace

// The list is written under a work name beside its own: an older list
// stays until the new one is whole and the run was not stopped.
bool StatementList::open() {
  if (out_ != nullptr) return true;
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  if (!file_.open(name_, "wb", options)) {
    failed_ = true;
    return false;
  }
  out_ = file_.stream();
  return true;
}

void StatementList::add_function(const char* name, const char* own_file, long line, const TreeNode* first,
                                 const std::string& cwd) {
  if (!wanted() || failed_ || !open()) return;
  const std::string own = own_file != nullptr ? absolute_source_path(cwd, own_file) : std::string();
  std::fprintf(out_, "G %s\n", name != nullptr ? name : "");
  auto number = [&](const std::string& path) {
    auto [it, added] = files_.try_emplace(path, static_cast<int>(files_.size()) + 1);
    if (added) std::fprintf(out_, "F %d %s\n", it->second, path.c_str());
    return it->second;
  };
  std::fprintf(out_, "S %d 0 0 0 %d %ld\n", kLogHead, number(own), line);
  int nesting = 1;
  for (const TreeNode* s = first; s != nullptr; s = s->next) {
    const StatementKind* k = kind_of(s->node_kind);
    if (k == nullptr) continue;
    const char* file = cc::stmt_file(s);
    const std::string path = file != nullptr && *file != '\0' ? absolute_source_path(cwd, file) : own;
    const int file_number = number(path);
    // The end of a body and an else are written at the body's nesting:
    // the reader draws them at the level of the body's head.
    const int at = nesting;
    const int flags = calls(s) ? kLogFlagCall : 0;
    // The end of a body shows no text: it is drawn as a circle alone.
    std::fprintf(out_, "S %d %d %d %d %d %ld\n", k->kind, at, path == own ? 0 : 1, flags, file_number,
                 k->kind == kLogBlockEnd ? 0L : cc::stmt_line(s));
    nesting += k->nesting;
    if (nesting < 1) nesting = 1;
  }
}

int StatementList::finish(std::FILE* err) {
  if (!wanted()) return 0;
  bool ok = !failed_ && open();
  out_ = nullptr;
  ok = ok && file_.close();
  if (!ok) {
    file_.discard();
    std::fprintf(err, "%s: cannot be written\n", name_.c_str());
    return 2;
  }
  return 0;
}

}  // namespace ana
