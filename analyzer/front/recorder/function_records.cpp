// A function definition's records: its header and parameter list in the
// graph, its definition line in the package text, and when its body is
// complete the calls it makes and its statement counts.
#include <array>
#include <cstring>
#include <vector>

#include "analyzer/front/recorder/package_text.h"
#include "analyzer/front/recorder/recorder.h"
#include "analyzer/front/recorder/tree_operands.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/statements/statement_support.h"

namespace ana {

namespace {

using cc::SymbolRec;
using cc::TreeNode;

std::string_view name_of(const SymbolRec* sym) {
  if (!sym || !sym->ident || !sym->ident->name) return "(anonymous)";
  return {sym->ident->name->text(), sym->ident->name->length};
}

const TreeNode* parameter_list(const SymbolRec* sym) {
  if (sym->init) return static_cast<const TreeNode*>(sym->init);
  return sym->type ? static_cast<const TreeNode*>(sym->type->upper) : nullptr;
}

// The declared parameters, up to an ellipsis or a void entry.
std::vector<const SymbolRec*> declared_parameters(const SymbolRec* sym) {
  std::vector<const SymbolRec*> out;
  for (const TreeNode* p = parameter_list(sym); p; p = p->next) {
    if (p->node_kind != cc::kNodeParameter || !p->first) break;
    const auto* param = static_cast<const SymbolRec*>(p->first);
    if (param->type && param->type->kind == cc::kTyVoid) break;
    out.push_back(param);
  }
  return out;
}

// Statement kinds with a counter of their own, in the header's order
// from byte 32.
enum Counter { kIf, kFor, kWhile, kSwitch, kContinue, kBreak, kReturn, kGoto, kAsm, kDo, kLabel, kCase, kDefault, kCounters };

struct StatementRow {
  uint8_t kind;
  int counter;  // -1: counted among the statements only
};
inline constexpr StatementRow kCountedStatements[] = {
    {cc::kNodeDeclaration, -1}, {cc::kNodeStmt, -1},       {cc::stmt::kNodeLabel, kLabel},
    {cc::kNodeCase, kCase},     {cc::stmt::kNodeDefault, kDefault}, {cc::stmt::kNodeIf, kIf},
    {cc::kNodeSwitch, kSwitch}, {cc::kNodeWhile, kWhile},  {cc::kNodeDoWhile, -1},
    {cc::kNodeFor, kFor},       {cc::stmt::kNodeGoto, kGoto},    {90, kReturn},
    {cc::stmt::kNodeAsmStmt, kAsm},   {cc::stmt::kNodeElse, -1},       {cc::stmt::kNodeDo, kDo},
    {cc::stmt::kNodeXbreak, kBreak},  {cc::stmt::kNodeSwitchBreak, kBreak}, {cc::stmt::kNodeXcontinue, kContinue},
};
static_assert(std::size(kCountedStatements) == 18);

const StatementRow* counted(unsigned kind) {
  for (const StatementRow& r : kCountedStatements)
    if (r.kind == kind) return &r;
  return nullptr;
}

}  // namespace

void AnalysisRecorder::function_begin(cc::FrontRun& run, SymbolRec* sym) {
  if (!sym || !sym->type || sym->type->kind != cc::kTyFunction) return;
  function_definition(run, sym);
  definition_line(run, sym);
  symbol_item(run, sym);
}

void AnalysisRecorder::function_definition(cc::FrontRun&, const SymbolRec* sym) {
  EntityInfo& info = entity_of(sym);
  Entity& e = *info.entity;
  const char* file = sym->decl_file ? sym->decl_file : "";
  if (sym->back_sym) procedures_[sym->back_sym] = {file, sym->decl_line};
  info.header_at = e.graph.pos();
  info.pending = true;
  info.function = sym;
  e.graph.u32(kFunctionHeaderSize);
  e.graph.u16(kItemFunctionHeader);
  e.graph.u16(0);
  e.graph.u32(0);
  db_.entity_offset_patch(e.graph, e.graph.pos(), e);
  e.graph.u32(0);
  e.graph.u32(db_.file_id(file));
  e.graph.u32(static_cast<uint32_t>(sym->decl_line));
  for (size_t i = 24; i < kFunctionHeaderSize; i += 4) e.graph.u32(0);
  const uint32_t count = static_cast<uint32_t>(declared_parameters(sym).size());
  e.graph.u32(16 + 4 * count);
  e.graph.u16(kItemParameterList);
  e.graph.u16(0);
  db_.entity_offset_patch(e.graph, e.graph.pos(), e);
  e.graph.u32(0);
  e.graph.u32(count);
  for (uint32_t i = 0; i < count; ++i) e.graph.u32(0);
  db_.reference(e, kRefDeclared, file, sym->decl_line, context_of(sym));
  defining_ = &info;
}

void AnalysisRecorder::definition_line(cc::FrontRun& run, const SymbolRec* sym) {
  std::string text;
  package_files_.reference(cc::stable_file_name(run), db_.cwd(), text);
  put(text, ":", run.diag.state().line, ":d:");
  text += name_of(sym);
  text += sym->sclass == cc::kScStatic ? ":Tp" : ":Fp";
  types_.parameters(run, static_cast<const TreeNode*>(sym->init), text);
  types_.describe(run, sym->type->base, text);
  text += "$";
  append_text(db_.package(), text);
  const int32_t context = context_of(sym);
  for (const SymbolRec* p : declared_parameters(sym)) {
    symbol_item(run, p);
    db_.reference(*entity_of(p).entity, kRefDeclared, p->decl_file ? p->decl_file : "", p->decl_line, context);
  }
}

void AnalysisRecorder::function_body(cc::FrontRun& run, TreeNode* first) {
  if (defining_ != nullptr && defining_->function != nullptr && db_.statements().wanted()) {
    const SymbolRec* f = defining_->function;
    db_.statements().add_function(std::string(name_of(f)).c_str(), f->decl_file, f->decl_line, first, db_.cwd());
  }
  calls(run, first);
  statistics(run, first);
}

void AnalysisRecorder::calls(cc::FrontRun& run, TreeNode* first) {
  if (!defining_) return;
  Entity& caller = *defining_->entity;
  std::vector<const TreeNode*> stack;
  for (const TreeNode* s = first; s; s = s->next) {
    const char* file = cc::stmt_file(s) ? cc::stmt_file(s) : "";
    const long line = cc::stmt_line(s);
    std::vector<const void*> slots;
    const auto* loop = s->node_kind == cc::kNodeFor || s->node_kind == cc::kNodeWhile || s->node_kind == cc::kNodeDoWhile
                           ? static_cast<const TreeNode*>(s->first)
                           : nullptr;
    if (loop && is_tree(loop)) {
      if (s->node_kind == cc::kNodeFor) {
        slots.push_back(loop->second);
        slots.push_back(loop->third());
        slots.push_back(loop->first);
      } else {
        slots.push_back(loop->third());
      }
    } else {
      slots.push_back(s->first);
    }
    for (const void* slot : slots) {
      if (!slot) continue;
      if (!is_tree(slot)) break;
      stack.assign(1, static_cast<const TreeNode*>(slot));
      while (!stack.empty()) {
        const TreeNode* n = stack.back();
        stack.pop_back();
        if (n->node_kind == cc::kNodeCall) {
          const auto* callee = static_cast<const TreeNode*>(n->first);
          if (is_tree(callee) && callee->node_kind == cc::kNodeFunction && callee->first)
            call_site(run, caller, static_cast<const SymbolRec*>(callee->first), n, file, line);
        }
        if (const TreeNode* b = operand(n, 1)) stack.push_back(b);
        if (const TreeNode* a = operand(n, 0)) stack.push_back(a);
      }
    }
  }
  append_text(db_.package(), "::e::$");
}

void AnalysisRecorder::call_site(cc::FrontRun& run, Entity& caller, const SymbolRec* callee, const TreeNode* call,
                                 const char* file, long line) {
  Entity& target = *entity_of(callee).entity;
  // A function declared by this call has its description from here.
  if (target.header.empty()) symbol_item(run, callee);
  DbBuffer& c = caller.calls;
  const size_t start = c.pos();
  c.u32(0);
  c.u16(kItemCallSite);
  c.u16(0);
  db_.entity_offset_patch(c, c.pos(), target);
  c.u32(0);
  c.u32(db_.file_id(file));
  c.u32(static_cast<uint32_t>(line));
  std::vector<const TreeNode*> args;
  for (const auto* a = static_cast<const TreeNode*>(call->second); is_tree(a); a = a->second) {
    if (!a->first) break;
    args.push_back(static_cast<const TreeNode*>(a->first));
  }
  c.u32(static_cast<uint32_t>(args.size()));
  std::string text;
  package_files_.reference(file, db_.cwd(), text);
  put(text, ":", line, ":c:");
  text += name_of(callee);
  text += ":fp";
  bool first = true;
  for (const TreeNode* a : args) {
    const bool error = a == run.trees.error || !a->type || a->type->kind == cc::kTyError;
    const std::string type = error ? std::string() : cc::type_text(run, a->type);
    c.u32(DbBuffer::padded_length(type.size()));
    c.string(type);
    if (!first) text += ",";
    first = false;
    if (!error) types_.describe(run, a->type, text);
  }
  c.patch32(start, static_cast<uint32_t>(c.pos() - start));
  text += ";";
  types_.describe(run, call->type, text);
  text += "$";
  append_text(db_.package(), text);
}

void AnalysisRecorder::statistics(cc::FrontRun& run, TreeNode* first) {
  if (!defining_ || !defining_->pending) return;
  EntityInfo& info = *defining_;
  std::array<uint32_t, kCounters> counts{};
  uint32_t statements = 0;
  for (const TreeNode* s = first; s; s = s->next) {
    const StatementRow* row = counted(s->node_kind);
    if (!row) continue;
    ++statements;
    if (row->counter >= 0) ++counts[static_cast<size_t>(row->counter)];
    if (s->node_kind == cc::kNodeFor && is_tree(s->first) && static_cast<const TreeNode*>(s->first)->first)
      ++statements;
  }
  DbBuffer& g = info.entity->graph;
  const size_t h = info.header_at;
  const uint32_t complexity = 1 + counts[kIf] + counts[kWhile] + counts[kFor] + counts[kDo] + counts[kGoto] +
                              counts[kSwitch] + counts[kLabel] + counts[kCase];
  g.patch32(h + 8, static_cast<uint32_t>(context_of(info.function)));
  g.patch32(h + 24, complexity);
  g.patch32(h + 28, statements);
  for (size_t i = 0; i < kCounters; ++i) g.patch16(h + 32 + 2 * i, static_cast<uint16_t>(counts[i]));
  const size_t list = h + kFunctionHeaderSize;
  size_t i = 0;
  for (const SymbolRec* p : declared_parameters(info.function))
    db_.entity_offset_patch(g, list + 16 + 4 * i++, *entity_of(p).entity);
  info.pending = false;
  defining_ = nullptr;
  (void)run;
}

}  // namespace ana
