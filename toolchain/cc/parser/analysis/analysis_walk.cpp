// The analysis walk: one pass over a function's statement list writing
// segment, reserve, call, access, definition and complexity records, and
// inserting the calls of __builtin_cover and __builtin_trace.
#include "toolchain/cc/parser/analysis/analysis_walk.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// The statement kinds the walk tells apart.
constexpr uint8_t kNodeLabel = 81, kNodeFor = 88, kNodeGoto = 89, kNodeReturnKind = 90, kNodeFunctionEndKind = 97,
                  kNodeEndKind = 102, kNodeElseKind = 103, kNodeFuncdefKind = 104, kNodeDoKind = 105,
                  kNodeEndswKind = 107, kNodeXbreakKind = 121, kNodeXcontinueKind = 123,
                  kNodeContinueLabelKind = 125, kNodeConditional = 54;
constexpr int kTraceEntry = 62, kTraceExit = 60;

bool in(unsigned k, unsigned lo, unsigned hi) { return k >= lo && k <= hi; }

// The statements that open or separate a block of straight-line code,
// and those that end one.
bool segment_kind(unsigned k) { return in(k, kNodeLabel, kNodeFor) || in(k, kNodeEndKind, kNodeEndswKind); }
bool reserve_kind(unsigned k) {
  return k == kNodeReturnKind || k == kNodeFunctionEndKind || in(k, kNodeXbreakKind, kNodeXcontinueKind);
}
// Statements counted with their first operand.
bool counted_kind(unsigned k) {
  return in(k, kNodeLabel, kNodeGoto) || in(k, kNodeElseKind, kNodeDoKind) ||
         in(k, kNodeXbreakKind, kNodeContinueLabelKind);
}

// Operand i (0 first, 1 second) of a node when it is an expression tree.
const TreeNode* operand(const TreeNode* n, int i) {
  if (n->node_kind >= kTreeKindCount) return nullptr;
  const char* letters = kTreeKinds[n->node_kind].operands;
  if (std::strlen(letters) <= static_cast<size_t>(i) || letters[i] != 'e') return nullptr;
  const auto* o = static_cast<const TreeNode*>(i == 0 ? n->first : n->second);
  return o && o->rec_tag == kTagTree ? o : nullptr;
}

const SymbolRec* declared(const TreeNode* s) { return static_cast<const SymbolRec*>(s->first); }

std::string symbol_name(const SymbolRec* sym) {
  if (!sym || !sym->ident || !sym->ident->name) return {};
  return {sym->ident->name->text(), sym->ident->name->length};
}

class Walk {
 public:
  explicit Walk(FrontRun& run)
      : run_(run), v_(run.sw.letter('v') != 0), x_(run.sw.letter('x') != 0), t_(run.sw.letter('t') != 0) {}

  void run(TreeNode* first) {
    const TreeNode* last = nullptr;
    for (TreeNode* s = first; s;) {
      // What the walk inserts is not walked.
      TreeNode* next = s->next;
      statement(s, next);
      last = s;
      s = next;
    }
    if (x_ && first) {
      const SymbolRec* f = run_.scopes.function;
      std::fprintf(out(), "%s %ld complexity %s line %ld inst %d complex %ld\n", file(first), stmt_line(first),
                   symbol_name(f).c_str(), stmt_line(last) - stmt_line(first), statements_,
                   sum_ + expressions_ / 16);
    }
  }

 private:
  std::FILE* out() { return run_.out; }
  static const char* file(const TreeNode* s) {
    const char* f = stmt_file(s);
    return f ? f : "";
  }

  void statement(TreeNode* s, TreeNode* next) {
    const unsigned k = s->node_kind;
    if (v_) {
      if (segment_kind(k)) {
        record("segment", s);
        insert_before(s, next, cover_call(s));
      } else if (reserve_kind(k)) {
        record("reserve", s);
      }
    }
    if (x_) {
      if (k == kNodeFuncdefKind)
        std::fprintf(out(), "%s %ld defun %s\n", file(s), stmt_line(s), symbol_name(declared(s)).c_str());
      if (k == kNodeStmt) {
        ++statements_;
        sum_ += expression(s, operand(s, 0));
      } else if (counted_kind(k)) {
        ++statements_;
        sum_ += expression(s, operand(s, 0)) + 1;
      }
    }
    if (t_) {
      // A trace call goes right behind its statement, ahead of the cover
      // call that statement got.
      if (k == kNodeFuncdefKind) insert_after(s, trace_call(s, symbol_name(declared(s)), kTraceEntry));
      if (next && (next->node_kind == kNodeReturnKind || next->node_kind == kNodeFunctionEndKind)) {
        const SymbolRec* f = run_.scopes.function;
        insert_after(s, trace_call(s, symbol_name(f), kTraceExit));
      }
    }
  }

  void record(const char* what, const TreeNode* s) {
    std::fprintf(out(), "%s %ld %s %d %s\n", file(s), stmt_line(s), what,
                 run_.profile.first_segment_record + run_.analysis.records++,
                 kTreeKinds[s->node_kind].name);
  }

  // The weight of an expression, its access and call records in post-order
  // (first operand, second, then the node).
  long expression(const TreeNode* s, const TreeNode* root) {
    long weight = 0;
    std::vector<std::pair<const TreeNode*, bool>>& stack = stack_;
    stack.clear();
    if (root) stack.emplace_back(root, false);
    while (!stack.empty()) {
      auto [n, done] = stack.back();
      stack.pop_back();
      if (!done) {
        stack.emplace_back(n, true);
        if (const TreeNode* b = operand(n, 1)) stack.emplace_back(b, false);
        if (const TreeNode* a = operand(n, 0)) stack.emplace_back(a, false);
        continue;
      }
      weight += node_weight(s, n);
      ++expressions_;
    }
    return weight;
  }

  long node_weight(const TreeNode* s, const TreeNode* n) {
    switch (n->node_kind) {
      case kNodeSymbol:
      case kNodeArray: {
        const SymbolRec* sym = node_symbol(n);
        if (!sym || sym->decl_level != 0 || sym->sym_kind != kSymObject) return 0;
        std::fprintf(out(), "%s %ld access %s\n", file(s), stmt_line(s), symbol_name(sym).c_str());
        return 1;
      }
      case kNodeOrOr:
      case kNodeAndAnd: return 2;
      case kNodeConditional: return 1;
      case kNodeCall: {
        const auto* callee = static_cast<const TreeNode*>(n->first);
        if (callee && callee->rec_tag == kTagTree && callee->node_kind == kNodeFunction)
          std::fprintf(out(), "%s %ld call %s\n", file(s), stmt_line(s), symbol_name(node_symbol(callee)).c_str());
        return 1;
      }
      default: return 0;
    }
  }

  // The built-in's symbol, when the letter o entered it and nothing hides it.
  SymbolRec* builtin(const char* name) {
    IdentRec* ident = ident_enter(run_.scopes, run_.scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    SymbolRec* sym = ident_visible(ident);
    return sym && (sym->sflags & kSymBuiltin) && sym->type && sym->type->kind == kTyFunction ? sym : nullptr;
  }

  TreeNode* literal(const std::string& text) {
    std::string bytes = text;
    bytes.push_back('\0');
    return string_literal(run_, bytes.data(), bytes.size(), bytes.size(), &run_.types.templates[kTyChar]);
  }

  // A call statement of a built-in at the position of s; its arguments
  // go as they are: the routine takes what the call pushes.
  TreeNode* call_statement(const TreeNode* s, const char* name, TreeNode* first, TreeNode* second) {
    SymbolRec* f = builtin(name);
    if (!f) return nullptr;
    f->sflags |= kSymUsed | kSymSet;
    TreeNode* function = node_make1(run_.trees, kNodeFunction, f->type, f);
    TreeNode* arguments = argument_node(run_, first);
    arguments->second = argument_node(run_, second);
    TypeRec* result = f->type->base ? f->type->base : run_.types.t_void;
    TreeNode* statement = expr_stmt_make(run_.trees, node_make(run_.trees, kNodeCall, result, function, arguments));
    stmt_set_position(statement, stmt_file(s), stmt_line(s));
    return statement;
  }

  TreeNode* cover_call(const TreeNode* s) {
    return call_statement(s, "__builtin_cover", literal(file(s)), int_constant_node(run_, run_.types.t_int, stmt_line(s)));
  }

  TreeNode* trace_call(const TreeNode* s, const std::string& function, int point) {
    return call_statement(s, "__builtin_trace", literal(function), int_constant_node(run_, run_.types.t_int, point));
  }

  // After whatever was inserted behind s, before its old successor.
  static void insert_before(TreeNode* s, TreeNode* next, TreeNode* inserted) {
    if (!inserted) return;
    TreeNode* at = s;
    while (at->next != next) at = at->next;
    inserted->next = next;
    at->next = inserted;
  }

  static void insert_after(TreeNode* s, TreeNode* inserted) {
    if (!inserted) return;
    inserted->next = s->next;
    s->next = inserted;
  }

  FrontRun& run_;
  const bool v_, x_, t_;
  int statements_ = 0;
  long sum_ = 0;
  long expressions_ = 0;
  std::vector<std::pair<const TreeNode*, bool>> stack_;
};

}  // namespace

void analysis_walk(FrontRun& run, TreeNode* first) { Walk(run).run(first); }

}  // namespace cc
