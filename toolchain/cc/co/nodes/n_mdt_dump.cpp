#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "toolchain/cc/co/driver/library_routines.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/driver/service_calls.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

std::string name_text(const IrRecord* r) { return s_record_text(r); }

std::string var_name(const VarRec* v) {
  if (v->name) return name_text(&v->name->h);
  char buf[24];
  std::snprintf(buf, sizeof buf, "GEN%lX", static_cast<unsigned long>(v->number));
  return buf;
}

const char* kind_name(int op) {
  const char* n = md_kind_name(op);
  return n ? n : "unknown";
}

void put_register(std::FILE* out, const CcRun& run, int32_t reg) {
  if (const char* name = register_name(run, reg)) std::fprintf(out, ":%s", name);
  else std::fprintf(out, ":REG(%ld)", static_cast<long>(reg));
}

void put_value(std::FILE* out, const Mdt* n) {
  const long v = n->value;
  switch (n->op) {
    case kMdInline:
      if (const char* name = inline_routine_name(n->value)) std::fprintf(out, ":%s", name);
      else std::fprintf(out, ":illegal inline no(%ld)", v);
      return;
    case kMdLib:
      if (v >= 0 && v < kLibraryCount) std::fprintf(out, ":%s", kLibraryNames[v]);
      else std::fprintf(out, ":illegal libno(%ld)", v);
      return;
    case kMdCmp:
    case kMdBcc:
      if (v >= 0 && v <= kMdStmt) std::fprintf(out, ":%s", kind_name(n->value));
      else std::fprintf(out, ":illegal cmp/bcc number(%ld)", v);
      return;
    case kMdConst:
      std::fprintf(out, ":V(%ld)", v);
      return;
    default:
      if (v != 0) std::fprintf(out, ":V(%ld)", v);
  }
}

void put_object(std::FILE* out, const Mdt* n) {
  const IrRecord* r = n->sym;
  if (n->op == kMdRsc) {
    if (r) std::fprintf(out, ":%s", name_text(r).c_str());
    else if (n->value >= 0 && n->value < 57) std::fprintf(out, ":%s", kServiceCalls[n->value].name);
    return;
  }
  if (!r) return;
  const char* kind = ir_kind_name(r->kind);
  switch (r->kind) {
    case kKindVar:
      std::fprintf(out, ":%s(%s)", kind, var_name(reinterpret_cast<const VarRec*>(r)).c_str());
      return;
    case kKindPrg: {
      const auto* p = reinterpret_cast<const PrgRec*>(r);
      if ((p->flags & kPrgFromVar) && p->from) std::fprintf(out, ":%s(%s)", kind, var_name(p->from).c_str());
      else std::fprintf(out, ":%s", kind);
      return;
    }
    case kKindErd:
    case kKindInd:
    case kKindLbd:
      std::fprintf(out, ":%s(%s)", kind, name_text(callee_name_record(r)).c_str());
      return;
    case kKindPud: {
      const CntRec* name = reinterpret_cast<const PudRec*>(r)->name;
      std::fprintf(out, ":%s(%s)", kind, name ? name_text(&name->h).c_str() : "");
      return;
    }
    case kKindIfn:  // the text of a name operand
      std::fprintf(out, ":%s", name_text(r).c_str());
      return;
    default:
      std::fprintf(out, ":%s", kind);
  }
}

void put_node_line(std::FILE* out, const CcRun& run, const Mdt* n, int depth) {
  static constexpr char kTabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
  for (int left = depth; left > 0; left -= 32) std::fwrite(kTabs, 1, left < 32 ? left : 32, out);
  std::fprintf(out, "%s(%s)", kind_name(n->op), data_kind_name(n->type));
  if (n->rule) std::fprintf(out, ":rule%.3d", n->rule);
  if (n->reg != -1) put_register(out, run, n->reg);
  put_value(out, n);
  if (n->attr) std::fprintf(out, ":A(%d)", n->attr);
  put_object(out, n);
  static constexpr std::pair<uint32_t, const char*> kMarks[] = {
      {kMdtRoot, "/r"}, {kMdtDest, "/d"}, {kMdtVolatile, "/v"}, {kMdtW, "/w"}};
  for (const auto& [bit, mark] : kMarks)
    if (n->flags & bit) std::fputs(mark, out);
  std::fputc('\n', out);
}

// Sideways: the right subtree above its node, the left one below, each a
// level deeper. The walk keeps its own stack, as trees can be deep.
void dump_compact(std::FILE* out, const CcRun& run, const Mdt* root) {
  struct Item {
    const Mdt* node;
    int depth;
    bool line;  // print the node itself; else expand it
  };
  std::vector<Item> work;
  if (root) work.push_back({root, 0, false});
  while (!work.empty()) {
    const Item it = work.back();
    work.pop_back();
    if (it.line) {
      put_node_line(out, run, it.node, it.depth);
      continue;
    }
    if (it.node->left) work.push_back({it.node->left, it.depth + 1, false});
    work.push_back({it.node, it.depth, true});
    if (it.node->right) work.push_back({it.node->right, it.depth + 1, false});
  }
}

void dump_full(std::FILE* out, const Mdt* root) {
  std::vector<const Mdt*> work;
  if (root) work.push_back(root);
  while (!work.empty()) {
    const Mdt* n = work.back();
    work.pop_back();
    std::fprintf(out, "MDT(%08lx)\t", static_cast<unsigned long>(n->serial));
    const auto* bytes = reinterpret_cast<const unsigned char*>(n);
    for (size_t i = 0; i < sizeof(Mdt); ++i) {
      if (i && i % 20 == 0) std::fputs("\n\t\t", out);
      else if (i && i % 4 == 0) std::fputc(' ', out);
      std::fprintf(out, "%02x", bytes[i]);
    }
    std::fputc('\n', out);
    if (n->right) work.push_back(n->right);
    if (n->left) work.push_back(n->left);
  }
}

void dump_addregs(std::FILE* out, const CcRun& run, const Addreg* list, bool full) {
  if (!list) return;
  if (full) {
    for (const Addreg* a = list; a; a = a->next)
      std::fprintf(out, "ADDREG(%08lx)\t%08lx %08ld %08ld\n", static_cast<unsigned long>(a->serial),
                   static_cast<unsigned long>(a->next ? a->next->serial : 0), static_cast<long>(a->reg),
                   static_cast<long>(a->type));
    return;
  }
  std::fputs("ADDREG:", out);
  for (const Addreg* a = list; a; a = a->next) {
    std::fputc('\t', out);
    if (const char* name = register_name(run, a->reg)) std::fputs(name, out);
    else std::fprintf(out, "%ld", static_cast<long>(a->reg));
    std::fprintf(out, "(%s)", data_kind_name(static_cast<unsigned>(a->type)));
  }
  std::fputc('\n', out);
}

unsigned long serial_of(const Mdtc* s) { return s ? s->serial : 0; }

}  // namespace

void md_dump_tree(CcRun& run, const Mdt* root, bool full) {
  if (full) dump_full(run.out, root);
  else dump_compact(run.out, run, root);
}

void md_dump_statement(CcRun& run, const Mdtc* s, bool full) {
  std::FILE* out = run.out;
  if (full)
    std::fprintf(out, "MDTC(%08lx)\t%08lx %08lx %08lx %08lx %08lx %08ld\n", serial_of(s), serial_of(s->prev),
                 serial_of(s->next), static_cast<unsigned long>(s->tree ? s->tree->serial : 0),
                 static_cast<unsigned long>(s->addreg ? s->addreg->serial : 0), static_cast<unsigned long>(s->aux),
                 static_cast<long>(s->seq));
  else
    std::fprintf(out, "MDTC(%08lx)\n", serial_of(s));
  dump_addregs(out, run, s->addreg, full);
  md_dump_tree(run, s->tree, full);
  std::fputc('\n', out);
}

void md_dump_block(CcRun& run, const OudRec* block, bool full) {
  std::FILE* out = run.out;
  if (full)
    std::fprintf(out, "OUD(%08lx)\t%08lx %08lx\n", static_cast<unsigned long>(block->h.serial),
                 serial_of(block->first_mdtc), serial_of(block->last_mdtc));
  else
    std::fprintf(out, "OUD(%08lx)\n", static_cast<unsigned long>(block->h.serial));
  for (const Mdtc* s = block->first_mdtc; s; s = s->next) {
    // A mark's position record hangs from its operand (or from the mark).
    const Mdt* root = s->tree;
    const IrRecord* sib = !root || root->op != kMdSid ? nullptr : root->left ? root->left->sym : root->sym;
    if (sib && sib->kind == kKindSib)
      std::fprintf(out, "*****line no is %ld *****\n", static_cast<long>(reinterpret_cast<const SibRec*>(sib)->line));
    md_dump_statement(run, s, full);
  }
  std::fputc('\n', out);
}

void md_dump_procedure(CcRun& run, const PudRec* proc, bool full) {
  std::fprintf(run.out, "PUD(%08lx)\t%s\n", static_cast<unsigned long>(proc->h.serial),
               proc->name ? name_text(&proc->name->h).c_str() : "");
  for (const IrRecord* b = proc->first_block; b; b = b->link) {
    const auto* block = reinterpret_cast<const OudRec*>(b);
    if (block->flags_b & kBlockGenerate) md_dump_block(run, block, full);
  }
}

}  // namespace cc
