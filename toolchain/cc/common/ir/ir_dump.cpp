/*
 * Writes the intermediate representation as text, in a raw form with one line per record and in a
 * readable form with blocks, operations and operands. dump_compiler drives a whole dump: a header
 * and the command line, then the listings, records and graphs that the switches in ir.dump select.
 * Those switches are set by dump_options, and the output goes to the stream set by
 * dump_set_stream, or to stdout when there is none. Procedures are visited in pre-order through
 * next_procedure, and the dump routines here read the records without changing them.
 */
#include "toolchain/cc/common/ir/ir_dump.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

std::FILE* stream_of(const IrState& ir) { return ir.dump.stream ? ir.dump.stream : stdout; }

// Character constants are copied by the length in their first word, so a zero byte does not end
// the text. Other kinds are shown as decimal integers, and a null name gets a visible placeholder.
std::string const_text(const CntRec* c) {
  if (!c) return "!(noname)";
  if (c->h.data_kind == kDkChar) return std::string(reinterpret_cast<const char*>(c->chars()), c->w[0]);
  return std::to_string(const_int_value(c));
}

// The per-run serial stands where a record address would: it fits the
// eight digits and is the same from run to run.
unsigned long address_of(const IrRecord* r) { return r ? r->serial : 0; }

// Pairs a constant table with one data kind, because signed and unsigned constants of the same
// width share a table. The order of the entries below is the order of the output.
struct CntList {
  const char* label;
  ConstTableId table;
  unsigned kind;
};
constexpr CntList kCntLists[] = {
    {"cud-cnt(I1)", kCt1, kDkI1}, {"cud-cnt(I2)", kCt2, kDkI2},    {"cud-cnt(I4)", kCt4, kDkI4},
    {"cud-cnt(I8)", kCt8, kDkI8}, {"cud-cnt(U1)", kCt1, kDkU1},    {"cud-cnt(U2)", kCt2, kDkU2},
    {"cud-cnt(U4)", kCt4, kDkU4}, {"cud-cnt(U8)", kCt8, kDkU8},    {"cud-cnt(R4)", kCtR4, kDkR4},
    {"cud-cnt(R8)", kCtR8, kDkR8}, {"cud-cnt(R16)", kCtR16, kDkR16}, {"cud-cnt(char)", kCtChar, kDkChar},
};
static_assert(sizeof kCntLists / sizeof kCntLists[0] == 12);

}  // namespace

// Letters act from left to right on the switches as they stand, so a later letter can undo an
// earlier one. With "bx" the b turns blocks off and the unlisted x turns blocks and procedures on
// again; "xb" ends with blocks off. An empty text changes nothing.
void dump_options(IrState& ir, const char* text) {
  for (const char* p = text; *p; ++p) {
    switch (*p) {
      case 'A': ir.dump.addresses = false; break;
      case 'b': ir.dump.blocks = false; break;
      case 'g': ir.dump.procedures = false; break;
      case 'p': ir.dump.pages = true; break;
      case 'v': ir.dump.vectors = true; break;
      case 'f': break;
      default:
        ir.dump.blocks = true;
        ir.dump.procedures = true;
        break;
    }
  }
}

// The previous stream is returned after the fallback is applied, so the caller gets stdout rather
// than null and can pass the result back to restore it. Passing null selects the fallback again.
std::FILE* dump_set_stream(IrState& ir, std::FILE* stream) {
  std::FILE* previous = stream_of(ir);
  ir.dump.stream = stream;
  return previous;
}

std::FILE* dump_get_stream(const IrState& ir) { return stream_of(ir); }

void dump_header(const IrState&, const char* file_name, const char* phase_name, std::FILE* out) {
  const char* user = std::getenv("USER");
  char host[16] = "unknown";
  if (const char* h = std::getenv("HOST")) {
    // strncpy writes no terminator when the name fills its limit, so the last byte is set by hand;
    // longer names are cut to 15 characters.
    std::strncpy(host, h, sizeof host - 1);
    host[sizeof host - 1] = '\0';
  }
  // The date as the run-time library's time text gives it, without its
  // own line end: the header's line ends once.
  char date[64] = "";
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  if (localtime_r(&now, &tm)) std::strftime(date, sizeof date, "%a %b %e %H:%M:%S %Y", &tm);
  std::fprintf(out, "\n#### filename %s phase %s\n#### user %s at %s time %s\n", file_name, phase_name,
               user ? user : "unknow", host, date);
}

// A null record is valid input and prints a "NO" line, which lets callers pass optional parts
// without testing them. A record of an unexpected kind is reported and then still printed under
// its real kind, so the dump goes on.
void dump_record(IrState& ir, const IrRecord* record, const char* label, const char* name, unsigned expected_kind) {
  std::FILE* out = stream_of(ir);
  if (!record) {
    std::fprintf(out, "NO %s\n", label ? label : name);
    return;
  }
  if (record->kind != expected_kind)
    std::fprintf(stdout, "quill internal error: 0x%lx requires %s but 0x%x\n", address_of(record), name,
                 record->kind);
  if (label)
    std::fprintf(out, "%s:%s", label, ir_kind_name(record->kind));
  else
    std::fprintf(out, "%s", ir_kind_name(record->kind));
  if (ir.dump.addresses) std::fprintf(out, "(%.8lx)", address_of(record));
  // The second word printed packs the kind in the low byte, the data kind in the next and the code
  // from bit 16 up: kind 0x05, data kind 0x03 and code 0x12 give 00120305.
  std::fputc(' ', out);
  // The header's words, the link as its record's serial; what follows
  // the header is laid out by each phase.
  std::fprintf(out, "%.8lx %.8lx\n", address_of(record->link),
               static_cast<unsigned long>(record->kind | record->data_kind << 8 | uint32_t{record->code} << 16));
}

namespace {

void block_flags(const OudRec* b, std::FILE* out) {
  if (b->marks & kBlockPrologue) std::fputs("/pro", out);
  if (b->marks & kBlockEpilogue) std::fputs("/epi", out);
  if (b->flags_a & kBlockLoopInit) std::fputs("/init", out);
  if (b->flags_a & kBlockEntry) std::fputs("/entr", out);
  if (b->marks & kBlockTerminal) std::fputs("/term", out);
  if (b->marks & kBlockCase) std::fputs("/case", out);
}

// The serial is printed here even when the addresses switch is off, because it is part of how a
// block is identified in listings and operands.
void block_label(const OudRec* b, std::FILE* out) {
  std::fprintf(out, "$label_%ld(%.8lx) ", static_cast<long>(b->label), address_of(&b->h));
  block_flags(b, out);
}

// The name of what a declaration marker declares.
std::string_view marker_symbol_name(const IrRecord* r) {
  // The name fields are read through an untyped pointer, so the record's kind is checked before
  // its characters are used. Null or a record of another kind gives an empty name.
  const auto text = [](const void* n) {
    const auto* c = static_cast<const CntRec*>(n);
    return c && c->h.kind == kKindCnt ? c->text() : std::string_view();
  };
  switch (r->kind) {
    case kKindVar: return text(reinterpret_cast<const VarRec*>(r)->name);
    case kKindPud: return text(reinterpret_cast<const PudRec*>(r)->name);
    case kKindErd: return text(reinterpret_cast<const ErdRec*>(r)->name);
    case kKindTypeName: {
      const char* name = reinterpret_cast<const TypeName*>(r)->name;
      return name ? std::string_view(name) : std::string_view();
    }
    default: return {};
  }
}

// The 8-byte integers are tested first because they need both words. The last branch goes through
// int32_t to restore the sign: the word 0xFFFFFFFF prints as -1 there and as 4294967295 in the
// unsigned branch. Character text is limited by its length, though %.*s also stops at a zero byte.
void constant_value(const CntRec* c, std::FILE* out) {
  const unsigned k = c->h.data_kind;
  if (k == kDkI8 || k == kDkU8)
    std::fprintf(out, "0x%lx 0x%lx", static_cast<unsigned long>(c->w[0]), static_cast<unsigned long>(c->w[1]));
  else if (dk_is_unsigned_int(k))
    std::fprintf(out, "%lu", static_cast<unsigned long>(c->w[0]));
  else if (dk_is_real(k))
    // The real kinds show their words.
    std::fprintf(out, "%.8lx %.8lx", static_cast<unsigned long>(c->w[0]), static_cast<unsigned long>(c->w[1]));
  else if (k == kDkChar)
    std::fprintf(out, "\"%.*s\"", static_cast<int>(c->w[0]), reinterpret_cast<const char*>(c->chars()));
  else
    std::fprintf(out, "%ld", static_cast<long>(static_cast<int32_t>(c->w[0])));
}

void variable_form(const VarRec* v, std::FILE* out) {
  std::fprintf(out, "%s:(", data_kind_name(v->h.data_kind));
  // The temporary string from const_text lives until the whole fprintf call is done, so its
  // c_str() may be passed directly. A variable without a name is shown by its number.
  if (v->name)
    std::fprintf(out, "\"%s\"", const_text(v->name).c_str());
  else
    std::fprintf(out, "@%ld", static_cast<long>(v->number));
  if (v->area == kAreaSp || v->area == kAreaFp)
    std::fprintf(out, "(%%%s)", storage_class_name(v->area));
  else
    std::fprintf(out, "(%s %s)", storage_class_name(v->area), var_kind_name(v->var_kind));
  if (v->vflags & kVarP) std::fputs("/p", out);
  if (v->vflags & kVarA) std::fputs("/a", out);
  if (v->vflags & kVarReg) std::fputs("/reg", out);
  if (v->vflags & kVarConst) std::fputs("/c", out);
  if (v->vflags & kVarVolatile) std::fputs("/v", out);
  std::fprintf(out, "/%d )", v->size);
}

}  // namespace

// Calls itself for the parts of memory references and argument lists, so those must not form a
// cycle. Blocks are shown by label alone, which keeps the recursion from following the flow of
// control. A null operand prints as nil, so an absent base or index still holds its place in the
// line.
void dump_operand(IrState& ir, const IrRecord* r, std::FILE* out) {
  if (!r) {
    std::fputs(" nil", out);
    return;
  }
  std::fprintf(out, " %s:", ir_kind_name(r->kind));
  if (ir.dump.addresses) std::fprintf(out, "$%x:", static_cast<unsigned>(address_of(r)));
  switch (r->kind) {
    case kKindVar: variable_form(reinterpret_cast<const VarRec*>(r), out); break;
    case kKindCnt: constant_value(reinterpret_cast<const CntRec*>(r), out); break;
    case kKindOud: block_label(reinterpret_cast<const OudRec*>(r), out); break;
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      const auto* m = reinterpret_cast<const MemRefRec*>(r);
      std::fputc('(', out);
      dump_operand(ir, m->base, out);
      std::fputs(" [", out);
      dump_operand(ir, m->index, out);
      std::fprintf(out, " ]+%ld", static_cast<long>(m->displacement));
      if (m->flags & kRefHasExtra) dump_operand(ir, m->extra, out);
      static constexpr struct {
        uint8_t bit;
        const char* text;
      } kMarks[] = {{kRefBitField, "/b"}, {kRefS, "/s"}, {kRefT, "/t"}, {kRefC, "/c"}, {kRefV, "/v"}, {kRefTa, "/ta"}};
      for (const auto& k : kMarks)
        if (m->marks & k.bit) std::fputs(k.text, out);
      // The bit position and width mean something for bit-fields alone, hence the second test of
      // the mark. Offset 3 and width 5 with no other mark give "/b(b3:m5)".
      if (m->marks & kRefBitField) std::fprintf(out, "(b%d:m%d)", m->bit_offset, m->bit_width);
      if (m->length) dump_operand(ir, m->length, out);
      std::fputc(')', out);
      break;
    }
    case kKindAad: {
      const auto* a = reinterpret_cast<const AadRec*>(r);
      std::fputs("args:(", out);
      for (const AaeRec* e = a->entries; e; e = reinterpret_cast<const AaeRec*>(e->h.link)) dump_operand(ir, e->value, out);
      std::fputs("),obj:(", out);
      dump_operand(ir, a->object, out);
      std::fputc(')', out);
      break;
    }
    case kKindBtl: {
      const auto* t = reinterpret_cast<const BtlRec*>(r);
      // The target array holds count + 1 entries, the last being the default. With a count of 2,
      // entries 0 and 1 print as 1 and 2, and entry 2 follows as the default. A null target leaves
      // its place empty.
      for (unsigned i = 0; i < t->count; ++i) {
        std::fprintf(out, ">%u:", i + 1);
        if (const OudRec* b = t->targets()[i]) block_label(b, out);
      }
      std::fputs(">default:", out);
      if (const OudRec* b = t->targets()[t->count]) block_label(b, out);
      break;
    }
    case kKindSib: {
      const auto* sib = reinterpret_cast<const SibRec*>(r);
      std::fprintf(out, "line %ld (%d)", static_cast<long>(sib->line), sib->line_kind);
      // The source file shows when it is not the unit's first.
      if (sib->file && sib->file->debug_number != 0) std::fprintf(out, " file %u", unsigned{sib->file->debug_number});
      // The line kind decides how the symbol is read. A code label's symbol must also be a block
      // record before it is cast to one; otherwise just the line and file are shown.
      if (sib->line_kind == kSibKindDeclaration && sib->symbol) {
        const std::string_view name = marker_symbol_name(sib->symbol);
        std::fprintf(out, " decl \"%.*s\"", static_cast<int>(name.size()), name.data());
      } else if (sib->line_kind == kSibKindCodeLabel && sib->symbol && sib->symbol->kind == kKindOud) {
        const std::string_view name = sib->label_name ? sib->label_name->text() : std::string_view();
        std::fprintf(out, " label \"%.*s\" ", static_cast<int>(name.size()), name.data());
        block_label(reinterpret_cast<const OudRec*>(sib->symbol), out);
      }
      break;
    }
    default: break;  // the later phases' own records show their kind and serial
  }
}

void dump_operation_line(IrState& ir, const IrRecord* op, std::FILE* out) {
  std::fputs("! ", out);
  if (ir.dump.addresses) std::fprintf(out, "%.8lx ", address_of(op));
  std::fprintf(out, "%-7s %s", operation_name(op->code), data_kind_name(op->data_kind));
  // The operand count comes from the kOperations table, so the code is checked against the table's
  // size before it is used as an index. Records of another kind show their name and data kind
  // without operands.
  if (op->kind == kKindLgh && op->code < kOperationCodes) {
    const auto* g = reinterpret_cast<const GenRec*>(op);
    for (unsigned i = 0; i < kOperations[op->code].operands; ++i) dump_operand(ir, g->operands()[i], out);
  }
  std::fputc('\n', out);
}

// Walks the region tree without a stack: first down to a child, else up through the parents until
// one has a sibling. A root R with children A and B, where A holds A1, gives R, A, A1, B and then
// null.
const ScrRec* scr_preorder_next(const ScrRec* r) {
  if (r->first_child) return r->first_child;
  for (; r; r = r->parent)
    if (r->h.link) return reinterpret_cast<const ScrRec*>(r->h.link);
  return nullptr;
}

// The next loop nest in source order, level counting the nests it lies in.
const IodRec* iod_preorder_next(const IodRec* d, int& level) {
  if (d->child) {
    ++level;
    return d->child;
  }
  // Each step up takes back one level gained on the way down. If N1 holds N2 and is followed by
  // N3, the level goes 0, 1, 0. At the end of the walk the level drops below zero, so it has no
  // meaning once null is returned.
  while (d && !d->forward) {
    d = d->parent;
    --level;
  }
  return d ? d->forward : nullptr;
}

void dump_loop(IrState& ir, const ScrRec* r) {
  dump_record(ir, &r->h, "pud-scr", "scr", kKindScr);
  // The null test comes before the header's address is taken, and dump_record then prints the
  // missing block as a "NO" line. The exit blocks below follow the same pattern.
  dump_record(ir, r->bt ? &r->bt->h : nullptr, "Backtarget block", "oud", kKindOud);
  for (const EolRec* e = r->exits; e; e = reinterpret_cast<const EolRec*>(e->h.link))
    dump_record(ir, e->block ? &e->block->h : nullptr, "Exit block", "oud", kKindOud);
  for (const IrRecord* v = r->invs; v; v = v->link) dump_record(ir, v, "Induction Var", "inv", kKindInv);
  if (ir.dump.vectors) {
    dump_record(ir, r->def, "def-bvd", "bvd", kKindBvd);
    dump_record(ir, r->ref, "ref-bvd", "bvd", kKindBvd);
    dump_record(ir, r->box, "box-bvd", "bvd", kKindBvd);
  }
}

void dump_block(IrState& ir, const OudRec* b) {
  dump_record(ir, &b->h, nullptr, "oud", kKindOud);
  for (const IrRecord* op = b->first_op; op; op = op->link) dump_record(ir, op, nullptr, "lgh", kKindLgh);
}

void dump_procedure_records(IrState& ir, const PudRec* p) {
  dump_record(ir, &p->h, nullptr, "pud", kKindPud);
  // The loop root is either a region tree, which is walked whole, or a single record of another
  // kind, expected to be a vcr. Its kind has to be read before the cast.
  if (!p->loop_root)
    std::fputs("pud-scrbase is unknown\n", stream_of(ir));
  else if (p->loop_root->kind == kKindScr)
    for (const ScrRec* r = reinterpret_cast<const ScrRec*>(p->loop_root); r; r = scr_preorder_next(r))
      dump_loop(ir, r);
  else
    dump_record(ir, p->loop_root, "pud-vcr", "vcr", kKindVcr);
  dump_record(ir, p->opt, "pud-opt", "opt", kKindOpt);
  dump_record(ir, p->ocl, "pud-ocl", "ocl", kKindOcl);
  // The parameter list begins with a head record, and the entries hang from that record's own
  // link. An empty list therefore still has a head.
  if (p->params) {
    dump_record(ir, p->params, "pud-add", "add", kKindAdd);
    for (const IrRecord* e = p->params->link; e; e = e->link) dump_record(ir, e, "pud-ade", "ade", kKindAde);
  }
  for (const IrRecord* v = p->vars; v; v = v->link) dump_record(ir, v, "pud-var", "var", kKindVar);
  for (const IrRecord* r = p->prgs; r; r = r->link) dump_record(ir, r, "pud-prg", "prg", kKindPrg);
  // The loop nests, one blank per level.
  std::FILE* out = stream_of(ir);
  const IodRec* d = reinterpret_cast<const IodRec*>(p->iods);
  int level = 0;
  while (d) {
    for (int i = 0; i < level; ++i) std::fputc(' ', out);
    dump_record(ir, &d->h, "pud-iod", "iod", kKindIod);
    d = iod_preorder_next(d, level);
  }
  // The end block marks the limit of the procedure's blocks and is not dumped. The null test ends
  // the walk when the chain stops without reaching it.
  for (const IrRecord* b = p->first_block; b && b != p->end_block; b = b->link)
    dump_block(ir, reinterpret_cast<const OudRec*>(b));
}

void dump_unit(IrState& ir, const CudRec* unit) {
  dump_record(ir, &unit->h, nullptr, "cud", kKindCud);
  for (const IrRecord* r = unit->sibs; r; r = r->link) dump_record(ir, r, "cud-sib", "sib", kKindSib);
  for (const IrRecord* r = unit->erds; r; r = r->link) dump_record(ir, r, "cud-erd", "erd", kKindErd);
  for (const IrRecord* r = unit->vars; r; r = r->link) dump_record(ir, r, "cud-var", "var", kKindVar);
  for (const IrRecord* r = unit->teds; r; r = r->link) dump_record(ir, r, "cud-ted", "ted", kKindTed);
  // The constants come from the tables in ir, not from the unit. A table shared by two kinds is
  // walked once for each, and the kind test sorts its entries under the right label.
  for (const CntList& l : kCntLists)
    for (const CntRec* c = ir.consts[l.table].head; c; c = reinterpret_cast<const CntRec*>(c->h.link))
      if (c->h.data_kind == l.kind) dump_record(ir, &c->h, l.label, "cnt", kKindCnt);
  for (const PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) dump_procedure_records(ir, p);
}

namespace {

void block_listing(IrState& ir, const OudRec* b, std::FILE* out) {
  std::fputs("; ", out);
  block_label(b, out);
  std::fputc('\n', out);
  for (const IrRecord* op = b->first_op; op; op = op->link) {
    std::fputs("; ", out);
    dump_operation_line(ir, op, out);
  }
}

}  // namespace

void dump_procedures(IrState& ir, const CudRec* unit) {
  std::FILE* out = stream_of(ir);
  for (const PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) {
    dump_procedure_blocks(ir, p);
  }
  std::fputc('\n', out);
}

void dump_procedure_blocks(IrState& ir, const PudRec* p) {
  std::FILE* out = stream_of(ir);
  std::fprintf(out, "\n; Function:%s %s, nest_level=%d\n", const_text(p->name).c_str(),
               p->proc_kind == 3 ? "static" : "extern", p->nest_level);
  // Both tests are needed, since a head record without entries must not produce an empty parameter
  // line. Each entry must have its variable set, as its header is taken directly.
  if (p->params && p->params->link) {
    std::fputs("; param: ", out);
    for (const IrRecord* e = p->params->link; e; e = e->link)
      dump_operand(ir, &reinterpret_cast<const AdeRec*>(e)->var->h, out);
    std::fputc('\n', out);
  }
  for (const IrRecord* r = p->first_block; r && r != p->end_block; r = r->link)
    block_listing(ir, reinterpret_cast<const OudRec*>(r), out);
}

void dump_loop_blocks(IrState& ir, const PudRec* p, const ScrRec* loop) {
  std::FILE* out = stream_of(ir);
  // The last block belongs to the loop, so the stop test comes after the printing. The procedure's
  // end block is left out of the listing, but the walk continues past it.
  for (const OudRec* b = loop->first; b; b = b->region_next) {
    if (&b->h != p->end_block) block_listing(ir, b, out);
    if (b == loop->last) break;
  }
}

void dump_graph(IrState& ir, const PudRec* p) {
  std::FILE* out = stream_of(ir);
  const std::string name = const_text(p->name);
  std::fprintf(out, "\nbegin Function:%s", name.c_str());
  std::fputs("\n%% ip-is graph\n", out);
  // Unlike the listings, this walk runs to the end of the chain and does not stop at end_block, so
  // edges that leave the end block are shown as well.
  for (const IrRecord* r = p->first_block; r; r = r->link) {
    const auto* b = reinterpret_cast<const OudRec*>(r);
    for (const IsdRec* s = b->successors; s; s = reinterpret_cast<const IsdRec*>(s->h.link))
      std::fprintf(out, "\t$label_%ld:%lx -> $label_%ld:%lx\n", static_cast<long>(b->label), address_of(&b->h),
                   static_cast<long>(s->block->label), address_of(&s->block->h));
  }
  if (p->loop_root && p->loop_root->kind == kKindScr) {
    std::fputs("\n%% scr graph\n", out);
    for (const ScrRec* r = reinterpret_cast<const ScrRec*>(p->loop_root); r; r = scr_preorder_next(r)) {
      std::fprintf(out, ">>id:%d;level:%d\n", r->id, r->level);
      for (const OudRec* b = r->first; b; b = b->region_next)
        std::fprintf(out, "\torg -> $label_%ld:%lx\n", static_cast<long>(b->label), address_of(&b->h));
      if (r->bt) std::fprintf(out, "\tbt: $label_%ld:%lx\n", static_cast<long>(r->bt->label), address_of(&r->bt->h));
      if (r->iod) std::fprintf(out, "\tiod: %lx\n", address_of(&r->iod->h));
    }
  }
  if (p->iods) {
    std::fputs("\n%% iod graph\n", out);
    const IodRec* d = reinterpret_cast<const IodRec*>(p->iods);
    int level = 0;
    while (d) {
      // The links of a loop nest have different pointer types. Going through void pointers lets
      // one helper read them all, which requires the common header to be at the start of each
      // record; a null link prints as 0.
      const auto serial = [](const void* r) { return address_of(static_cast<const IrRecord*>(r)); };
      std::fprintf(out, ">>iod:%lx:level %d parent:%lx forward:%lx child:%lx loopinit:%lx top:%lx last:%lx", serial(d),
                   level, serial(d->parent), serial(d->forward), serial(d->child), serial(d->loopinit), serial(d->top),
                   serial(d->last));
      std::fprintf(out, "/var:%lx/inc:%lx/sst:%lx/ocl:%lx", serial(d->var), serial(d->inc), serial(d->sst),
                   serial(d->ocl));
      if (d->flags & kIodOut) std::fputs("/out", out);
      if (d->flags & kIodIn) std::fputs("/in", out);
      if (d->flags & kIodCall) std::fputs("/call", out);
      std::fputc('\n', out);
      d = iod_preorder_next(d, level);
    }
  }
  std::fprintf(out, "\nend Function:%s", name.c_str());
}

// The header and command line are written whatever the switches say; the listing, the records with
// their graphs, and the pool pages each depend on their own switch. A null unit is acceptable for
// the header, but needs the procedures and blocks switches off, because both walks start from the
// unit.
void dump_compiler(FrontRun& run) {
  IrState& ir = run.ir;
  std::FILE* out = stream_of(ir);
  const std::string file = run.unit && run.unit->file_name ? const_text(run.unit->file_name) : "!(noname)";
  dump_header(ir, file.c_str(), phase_name_by_code(run.phase.code), out);
  std::fputs("#### cmdline: ", out);
  if (run.argv.empty()) std::fputs("#### !bugs", out);
  for (const std::string& w : run.argv) std::fprintf(out, "%s ", w.c_str());
  std::fputc('\n', out);
  if (ir.dump.procedures) dump_procedures(ir, run.unit);
  if (ir.dump.blocks) {
    std::fputs("\n####\n", out);
    dump_unit(ir, run.unit);
    std::fputs("\n####\n", out);
    mp_hook_a();
    mp_hook_b();
    for (const PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p))
      dump_graph(ir, p);
  }
  if (ir.dump.pages) pools_dump_pages(run.pools, out);
  // Flushing here pushes the buffered text out before control returns, so a later abnormal end of
  // the process does not lose it.
  std::fflush(out);
}

}  // namespace cc
