// The debug directives: what the assembler turns into the object's debug
// records for the debugger. Every line goes through s_put.
#include "toolchain/cc/co/selection/s_debug.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/co/regalloc/r_candidates.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Names in the directives are cut to this many bytes.
constexpr size_t kDebugNameLimit = 254;
constexpr long kLineMarker = 415, kLineSymbol = 681, kLineSymbolKind = 697, kLineEntity = 832;
constexpr uint8_t kMarkerParameter = 89, kMarkerBranch = 140, kMarkerFuncdef = 215, kMarkerEntry = 222,
                  kMarkerInclude1 = 240, kMarkerInclude2 = 241;
constexpr char kNear = 'N', kFar = 'F';
// The dimensions one ._ARRAY line holds: each bound takes at most 15
// characters, and a line no more than 1023.
constexpr long kArrayLineDimensions = 60;

std::string_view cut(std::string_view name) { return name.substr(0, std::min(name.size(), kDebugNameLimit)); }

std::string_view record_text(const CntRec* c) { return c && c->h.kind == kKindCnt ? c->text() : std::string_view(); }

std::string_view ident_name(const SymbolRec* sym) {
  if (!sym || !sym->ident || !sym->ident->name) return {};
  return {sym->ident->name->text(), sym->ident->name->length};
}

int name_width(std::string_view s) { return static_cast<int>(s.size()); }

const TypeRec* c_type(const void* t) { return static_cast<const TypeRec*>(t); }

bool is_tag_kind(unsigned kind) { return kind == kTyStruct || kind == kTyUnion || kind == kTyClass || kind == kTyEnum; }

const SymbolRec* tag_of(const TypeRec* t) {
  const auto* tag = t ? static_cast<const SymbolRec*>(t->upper) : nullptr;
  return tag && tag->rec_tag == kTagSymbol ? tag : nullptr;
}

char tag_letter(const TypeRec* t) { return t->kind == kTyUnion ? 'U' : t->kind == kTyEnum ? 'E' : 'S'; }

long const_value(const CntRec* c) { return c ? static_cast<long>(const_int_value(c)) : 0; }

// A structure's or union's size is its tag's; an enumeration has an int's.
long tag_size(const TypeRec* t) {
  const SymbolRec* tag = tag_of(t);
  if (tag && tag->size) return const_value(tag->size);
  return t->kind == kTyEnum ? t->bits / 8 : 0;
}

bool model_far_data(const CcRun& run) { return run.opt.model == 'C' || run.opt.model == 'L'; }

DebugState& state(CcRun& run) { return run.co.debug; }

// The number of a tag, handed out on first need (not while a function
// type's parameters are described: those get 0).
long tag_number(CcRun& run, const SymbolRec* tag) {
  if (!tag) return 0;
  DebugState& d = state(run);
  const auto it = d.tag_numbers.find(tag);
  if (it != d.tag_numbers.end()) return it->second;
  if (d.parameter_types) return 0;
  const long n = ++d.last_tag;
  d.tag_numbers.emplace(tag, n);
  return n;
}

struct DebugType {
  long number = 0;
  long size = 0;          // the element size of the base
  long pointer_size = 0;  // of the first pointer level, 0 when there is none
};

long basic_number(const CcRun& run, const DebugTypeRow& row) {
  if (row.number != 0) return row.number;
  return (run.be.code_flags & kCodeSignedChar) ? kDebugSignedChar : kDebugUnsignedChar;
}

// The chain walked to its base: the number of the last entry that gives
// one.
DebugType s_debug_type(CcRun& run, const TypeRec* t) {
  DebugType d;
  for (; t; t = t->base) {
    if (t->kind == kTyPointer && d.pointer_size == 0) d.pointer_size = t->bits == 32 ? 4 : 2;
    if (is_tag_kind(t->kind)) {
      d.number = tag_number(run, tag_of(t));
      d.size = tag_size(t);
      continue;
    }
    for (const DebugTypeRow& row : kDebugTypeMap)
      if (row.kind == t->kind) {
        d.number = basic_number(run, row);
        d.size = row.size;
      }
  }
  return d;
}

// The near or far attribute of a level: its own explicit qualifier, else
// what it inherits.
char own_attribute(const TypeRec* t, char inherited) {
  if (t->quals & kQualFar) return kFar;
  if (t->quals & kQualNear) return kNear;
  return inherited;
}

char pointer_attribute(const CcRun& run, const TypeRec* pointer) {
  return type_is_far(run.types, pointer) == 2 ? kFar : kNear;
}

char default_data_attribute(const CcRun& run) { return model_far_data(run) ? kFar : kNear; }

void typed_qualifiers(CcRun& run, const TypeRec* t) {
  if (t->quals & kQualConst) s_put(run, "._TYPED", "C");
  if (t->quals & kQualVolatile) s_put(run, "._TYPED", "V");
  if (t->quals & kQualIo) s_put(run, "._TYPED", "I");
}

void s_debug_typed(CcRun& run, const TypeRec* t, char attribute, bool far_function);

// A function type's parameter types, each a nameless parameter symbol.
void function_parameters(CcRun& run, const TypeRec* f) {
  long count = 0;
  bool ellipsis = false;
  for (const auto* p = static_cast<const TreeNode*>(f->upper); p; p = p->next) {
    if (p->node_kind == kNodeEllipsis) ellipsis = true;
    else if (p->node_kind == kNodeParameter && p->type && p->type->kind != kTyVoid) ++count;
  }
  s_put(run, "._FPARAM", "S, %ld, %c", count, ellipsis ? 'V' : 'F');
  DebugState& d = state(run);
  const bool outer = d.parameter_types;
  d.parameter_types = true;
  for (const auto* p = static_cast<const TreeNode*>(f->upper); p; p = p->next) {
    if (p->node_kind != kNodeParameter || !p->type || p->type->kind == kTyVoid) continue;
    s_put(run, "._SYMBOL", "\"\", P, %ld, A, 0", s_debug_type(run, p->type).number);
    s_debug_typed(run, p->type, default_data_attribute(run), false);
  }
  d.parameter_types = outer;
  s_put(run, "._FPARAM", "E");
}

// The type chain of a symbol, outermost level first.
void s_debug_typed(CcRun& run, const TypeRec* t, char attribute, bool far_function) {
  while (t) {
    typed_qualifiers(run, t);
    switch (t->kind) {
      case kTyFunction: {
        function_parameters(run, t);
        if (far_function) attribute = kFar;
        else if (t->base && (t->base->quals & kQualFar)) attribute = kFar;
        else if (t->base && (t->base->quals & kQualNear)) attribute = kNear;
        else attribute = run.types.code_class == 2 ? kFar : kNear;
        far_function = false;
        t = t->base;
        continue;
      }
      case kTyPointer:
        attribute = pointer_attribute(run, t);
        s_put(run, "._TYPED", "%c", attribute);
        s_put(run, "._POINTER", "1");
        t = t->base;
        continue;
      case kTyArray: {
        attribute = own_attribute(t, attribute);
        const TypeRec* e = t;
        while (e && e->kind == kTyArray) e = e->base;
        const DebugType below = s_debug_type(run, e);
        const long size = below.pointer_size ? below.pointer_size : below.size;
        // A line holds so many dimensions; more go on as an array of the
        // rest, in further lines.
        while (t && t->kind == kTyArray) {
          s_put(run, "._TYPED", "%c", attribute);
          std::string bounds;
          long dimensions = 0;
          for (; t && t->kind == kTyArray && dimensions < kArrayLineDimensions; t = t->base, ++dimensions) {
            const long dimension = const_value(array_dimension(t));
            bounds += ", " + std::to_string(dimension > 0 ? dimension - 1 : 0) + ", 0";
          }
          s_put(run, "._ARRAY", "%ld, %ld%s", size, dimensions, bounds.c_str());
        }
        continue;
      }
      default:
        s_put(run, "._TYPED", "%c", own_attribute(t, attribute));
        return;
    }
  }
}

bool frame_resident(const VarRec* v) { return v->var_kind == kVkAutomatic || v->var_kind == kVkDummy; }

bool has_frame_slot(const VarRec* v) { return (v->flags2 & kVar2InFrame) && v->frame_offset != 0; }

// A register holds the variable for the whole procedure only when it has
// no frame slot: the block allocation also leaves a register in the
// record of a variable that lives in memory between its uses.
bool in_register(const VarRec* v) {
  if (v->reg < 0 || v->reg >= kRegisterCount || (v->flag_word & kVarWMemory)) return false;
  return !frame_resident(v) || !has_frame_slot(v);
}

// One variable or parameter: its class, storage and type chain. A
// register given for the whole procedure (`reg`, -1 none) wins over the
// record's own storage, and a compiler variable's frame slot (`slot`)
// over the record's frame offset.
void sdb_entity(CcRun& run, const VarRec* v, bool parameter_list, int reg = -1, const SpillSlot* slot = nullptr) {
  const bool parameter = parameter_list || (v->flag_word & kVarWParameter);
  const std::string_view name = cut(record_text(v->name));
  const long type = s_debug_type(run, c_type(v->c_type)).number;
  const char cls = parameter ? 'P' : 'V';
  if (reg >= 0 || in_register(v)) {
    s_put(run, "._SYMBOL", "\"%.*s\", %c, %ld, R, \"%s\"", name_width(name), name.data(), cls, type,
          register_name(run, reg >= 0 ? reg : v->reg));
  } else if (slot) {
    s_put(run, "._SYMBOL", "\"%.*s\", %c, %ld, A, %ld", name_width(name), name.data(), cls, type,
          static_cast<long>(slot->offset));
  } else if (frame_resident(v)) {
    // A local that never got a frame slot has no place to show.
    if (!parameter && !has_frame_slot(v)) return;
    s_put(run, "._SYMBOL", "\"%.*s\", %c, %ld, A, %ld", name_width(name), name.data(), cls, type,
          static_cast<long>(v->frame_offset));
  } else {
    char storage = 0;
    switch (v->var_kind) {
      case kVkExtrCom: storage = 'E'; break;
      case kVkExtrRef: storage = 'I'; break;
      case kVkStatic: storage = 'S'; break;
      default: co_internal_error(run, kBe5b, "s_debug", "sdb_entity", kLineEntity);
    }
    const std::string spelled = s_varspell(run, v);
    const std::string_view label = cut(spelled);
    s_put(run, "._SYMBOL", "\"%.*s\", %c, %ld, %c, \"%.*s\"", name_width(name), name.data(), cls, type, storage,
          name_width(label), label.data());
  }
  s_debug_typed(run, c_type(v->c_type), v->address_class == 2 ? kFar : kNear, false);
}

// A procedure: its symbol, its parameters and its type chain.
void procedure_symbol(CcRun& run, const PudRec* proc) {
  const std::string_view name = cut(record_text(proc->name));
  const TypeRec* type = c_type(proc->c_type);
  const long result = type && type->kind == kTyFunction ? s_debug_type(run, type->base).number : 0;
  const bool interrupt = (proc->co_flags2 & kPudCoInterrupt) != 0;
  std::string spelled = "_";
  spelled.append(name);
  const std::string_view label = cut(spelled);
  s_put(run, "._SYMBOL", "\"%.*s\", F, %ld, %c, \"%.*s\", %c", name_width(name), name.data(), result,
        proc->sclass == 3 ? 'S' : 'E', name_width(label), label.data(), interrupt ? 'I' : 'F');
  const long count = proc->param_count;
  if (proc->variadic)
    s_put(run, "._FPARAM", "S, %ld, V", count > 0 ? count - 1 : 0);
  else
    s_put(run, "._FPARAM", "S, %ld, F", count);
  for (const IrRecord* e = proc->params ? proc->params->link : nullptr; e; e = e->link)
    if (e->kind == kKindAde && reinterpret_cast<const AdeRec*>(e)->var)
      sdb_entity(run, reinterpret_cast<const AdeRec*>(e)->var, true);
  s_put(run, "._FPARAM", "E");
  s_debug_typed(run, type, default_data_attribute(run), proc->call_kind == 2);
}

// The members of a tag, as a block before the tag's own symbol; the tag's
// number.
long s_debug_members(CcRun& run, const TypeRec* type) {
  const SymbolRec* tag = tag_of(type);
  const long number = tag_number(run, tag);
  const char letter = tag_letter(type);
  s_put(run, "._MEMBER", "S, %ld, %ld, %c", number, tag_size(type), letter);
  const bool big_endian = (run.be.code_flags & kCodeBigEndianBits) != 0;
  for (const SymbolRec* m = tag ? tag->first_member : nullptr; m; m = m->member_next) {
    const std::string_view name = cut(ident_name(m));
    const TypeRec* mt = m->type;
    const long mtype = s_debug_type(run, mt).number;
    if (m->sym_kind == kSymEnumerator) {
      s_put(run, "._SYMBOL", "\"%.*s\", E, %ld, %ld", name_width(name), name.data(), mtype,
            const_value(static_cast<const CntRec*>(m->init)));
    } else if (m->sflags & kSymBitfield) {
      long offset = const_value(m->offset);
      long bit = m->bf_offset;
      const long width = m->bf_width;
      if (big_endian) {
        const long unit = mtype <= 2 ? 8 : mtype <= 6 ? 16 : 32;
        bit = unit - bit - width;
      } else if (mtype == 7 || mtype == 8) {
        bit += (offset % 4) * 8;
        offset -= offset % 4;
      }
      s_put(run, "._SYMBOL", "\"%.*s\", M, %ld, B, %ld, %ld, %ld", name_width(name), name.data(), mtype, offset,
            width, bit);
    } else {
      s_put(run, "._SYMBOL", "\"%.*s\", M, %ld, %c, %ld, %ld", name_width(name), name.data(), mtype,
            letter == 'U' ? 'U' : 'S', const_value(m->offset), const_value(m->size));
    }
    s_debug_typed(run, mt, default_data_attribute(run), false);
  }
  s_put(run, "._MEMBER", "E");
  return number;
}

void type_name_symbol(CcRun& run, const TypeName* n) {
  const std::string_view name = cut(n->name ? std::string_view(n->name) : std::string_view());
  const TypeRec* type = c_type(n->type);
  if (n->tag && type && is_tag_kind(type->kind)) {
    const long number = s_debug_members(run, type);
    s_put(run, "._SYMBOL", "\"%.*s\", G, %ld, %c", name_width(name), name.data(), number, tag_letter(type));
    return;
  }
  s_put(run, "._SYMBOL", "\"%.*s\", Y, %ld", name_width(name), name.data(), s_debug_type(run, type).number);
  s_debug_typed(run, type, default_data_attribute(run), false);
}

// The position of the first marker of the procedure's first block.
const SibRec* first_marker(const PudRec* proc) {
  const IrRecord* b = proc->first_block;
  while (b && b->kind != kKindOud) b = b->link;
  if (!b) return nullptr;
  for (const Mdtc* s = reinterpret_cast<const OudRec*>(b)->first_mdtc; s; s = s->next) {
    const Mdt* t = s->tree;
    if (!t || t->op != kMdSid) continue;
    const IrRecord* r = t->left ? t->left->sym : t->sym;
    if (r && r->kind == kKindSib) return reinterpret_cast<const SibRec*>(r);
  }
  return nullptr;
}

long file_number(const SibRec* marker) { return marker && marker->file ? marker->file->debug_number : 0; }

// The blocks of the current function, and those that write their label
// line.
void function_blocks(CcRun& run) {
  DebugState& d = state(run);
  const PudRec* proc = run.co.proc;
  if (d.blocks_of == proc) return;
  d.blocks.clear();
  d.labelled.clear();
  d.blocks_of = proc;
  for (const IrRecord* b = proc ? proc->first_block : nullptr; b; b = b->link) {
    if (b->kind != kKindOud) continue;
    const auto* block = reinterpret_cast<const OudRec*>(b);
    d.blocks.insert(block);
    if (s_block_writes_label(run, block)) d.labelled.insert(block);
  }
}

// A label whose block is no block of this function (a copy of an inlined
// body's marker, or a block merged away) has no place here.
void code_label(CcRun& run, const SibRec* marker) {
  const IrRecord* target = marker->symbol;
  if (!target || target->kind != kKindOud) return;
  const auto* block = reinterpret_cast<const OudRec*>(target);
  function_blocks(run);
  DebugState& d = state(run);
  if (!d.blocks.count(block)) return;
  const std::string_view name = cut(record_text(marker->label_name));
  const unsigned long label = block->label;
  s_put(run, "._SYMBOL", "\"%.*s\", L, 0, S, \"L_%lu\"", name_width(name), name.data(), label);
  if (!d.labelled.count(block)) s_put_line(run, "L_%lu:", label);
}

void forget_line(CcRun& run) {
  DebugState& d = state(run);
  d.last_file = -1;
  d.last_line = -1;
}

}  // namespace

void sdb_symbol(CcRun& run, const IrRecord* symbol) {
  if (!symbol) return;
  switch (symbol->kind) {
    case kKindPud: procedure_symbol(run, reinterpret_cast<const PudRec*>(symbol)); return;
    // A variable that only one block uses, in a register of that block,
    // is described by that register: its frame home is never written.
    case kKindVar: {
      const DebugHome* home = va_debug_home(run, symbol);
      sdb_entity(run, reinterpret_cast<const VarRec*>(symbol), false, home ? home->reg : -1);
      return;
    }
    case kKindPrg: {
      // A variable the optimiser made a compiler variable keeps its name,
      // and the register it lives in through the procedure, else the
      // register of the one block that uses it, else its frame slot.
      const auto* p = reinterpret_cast<const PrgRec*>(symbol);
      if (!p->from) co_internal_error(run, kBe5b, "s_debug", "sdb_symbol", kLineSymbol);
      const bool whole = (p->flags & kPrgFromVar) && p->reg >= kRW0 && p->reg <= kRW7;
      const DebugHome* home = whole ? nullptr : va_debug_home(run, symbol);
      const SpillSlot* slot = home && home->slot && (home->slot->flags & kSlotPlaced) ? home->slot : nullptr;
      sdb_entity(run, p->from, false, whole ? p->reg : home ? home->reg : -1, slot);
      return;
    }
    case kKindTypeName: type_name_symbol(run, reinterpret_cast<const TypeName*>(symbol)); return;
    default: co_internal_error(run, kBe5b, "s_debug", "sdb_symbol", kLineSymbolKind);
  }
}

void s_debug_header(CcRun& run) {
  DebugState& d = state(run);
  d = DebugState{};
  d.on = true;
  const char model = run.opt.model ? run.opt.model : 'S';
  s_put(run, "._LANGUAGE", "C_V3QN-16, N, %c, %c", model, model == 'C' || model == 'L' ? 'F' : 'N');
  // Numbered by the front end: the source file first.
  std::vector<const SourceFileRec*> files;
  for (const SourceFileRec* f = run.co.unit->files; f; f = f->next)
    if (f->listed) files.push_back(f);
  std::stable_sort(files.begin(), files.end(),
                   [](const SourceFileRec* a, const SourceFileRec* b) { return a->debug_number < b->debug_number; });
  for (const SourceFileRec* f : files) {
    const std::string name = s_string_text(run, cut(record_text(f->name)));
    s_put(run, "._FILE", "\"%s\", %ld", name.c_str(), static_cast<long>(f->debug_number));
  }
  for (const DebugBasicType& b : kDebugBasicTypes) s_put(run, "._BTYPE", "%d, %d", b.number, b.size);
  for (const TypeName* n = typedef_tag_list(run); n; n = n->next)
    sdb_symbol(run, reinterpret_cast<const IrRecord*>(n));
}

void s_debug_function_entry(CcRun& run, const PudRec* proc) {
  DebugState& d = state(run);
  d.function = !(proc->fe_flags & kProcFileScope);
  if (!d.function) return;
  sdb_symbol(run, &proc->h);
  s_put(run, "._CONFIG", "S, F, 1");
  const SibRec* first = first_marker(proc);
  s_put(run, "._LINE", "%ld, %ld", file_number(first), first ? static_cast<long>(first->line) : 0L);
  d.close_file = 0;
  d.close_line = first ? static_cast<long>(first->line) : 0;
}

void s_debug_prologue_end(CcRun& run, const PudRec*, long stack_count, bool frame_free) {
  if (!state(run).function) return;
  s_put(run, "._FUNCTION", "\"%s\", \"%s\", %ld", register_name(run, kRW3), register_name(run, kRW3),
        frame_free ? 0L : stack_count);
  s_put(run, "._CONFIG", "S, B");
  forget_line(run);
}

void s_debug_epilogue_start(CcRun& run) {
  DebugState& d = state(run);
  if (!d.function) return;
  s_put(run, "._CONFIG", "E");
  // The closing brace's own marker often stands right before.
  if (d.code_written || d.close_file != d.last_file || d.close_line != d.last_line)
    s_put(run, "._LINE", "%ld, %ld", d.close_file, d.close_line);
  forget_line(run);
}

void s_debug_epilogue_end(CcRun& run) {
  if (state(run).function) s_put(run, "._CONFIG", "E");
}

void sdb_main(CcRun& run, const SibRec* marker, const OudRec*) {
  DebugState& d = state(run);
  if (!d.function) return;
  const bool configuration = (run.be.code_flags & kCodeDebugConfig) != 0;
  switch (marker->line_kind) {
    case kSibKindLine: {
      const long file = file_number(marker), line = static_cast<long>(marker->line);
      if (!d.code_written && file == d.last_file && line == d.last_line) return;
      s_put(run, "._LINE", "%ld, %ld", file, line);
      d.last_file = file;
      d.last_line = line;
      d.code_written = false;
      return;
    }
    case kMarkerParameter:
    case kMarkerBranch:
    case kMarkerFuncdef:
    case kMarkerEntry:
    case kMarkerInclude1:
    case kMarkerInclude2:
      return;
    case kSibKindCodeLabel: code_label(run, marker); return;
    case kSibKindClosingBrace:
      d.close_file = file_number(marker);
      d.close_line = static_cast<long>(marker->line);
      return;
    case kSibKindBlockOpen:
      if (configuration) s_put(run, "._CONFIG", "S, B");
      return;
    case kSibKindBlockClose:
      if (configuration) s_put(run, "._CONFIG", "E");
      return;
    case kSibKindDeclaration: {
      const IrRecord* symbol = marker->symbol;
      if (!symbol || symbol->kind == kKindPud || symbol->kind == kKindErd) return;
      sdb_symbol(run, symbol);
      return;
    }
    default: co_internal_error(run, kBe5b, "s_debug", "sdb_main", kLineMarker);
  }
}

void s_debug_globals(CcRun& run) {
  for (const IrRecord* e = run.co.unit->vars; e; e = e->link) {
    if (e->kind != kKindVar) continue;
    const auto* v = reinterpret_cast<const VarRec*>(e);
    if (!(v->object_flags & kVarObjGlobal) || (v->flag_word & kVarWLiteral) || !(v->flag_word & kVarWNamed)) continue;
    sdb_symbol(run, e);
  }
}

}  // namespace cc
