// The section descriptors with the unit's pragmas, and the selection of a
// section, refined by the object's or procedure's own pragmas when the
// section-attribute switch is on.
#include <string>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/parser/directives.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

struct DefaultSection {
  const char* name;
  bool module_suffix;  // the module name follows
  int kind;
  // A value of -1 means no ALIGN is written; 0 is replaced by 1 or 2 in s_section_init, so it does
  // not reach a descriptor from here.
  long align;  // 0: the direct-page rule
  long locate;
};

// clang-format off
constexpr DefaultSection kDefaultSections[kSectionCount + 1] = {
    {"", false, 0, -1, -1},
    {"CODE", false, kSkCode, 1, -1},     {"DATA", false, kSkData, 2, -1},
    {"INIT", false, kSkData, 2, -1},     {"DCONST", false, kSkConst, 2, -1},
    {"CINIT", false, kSkData, 2, -1},    {"CONST", false, kSkConst, 2, -1},
    {"CODE_", true, kSkCode, 1, -1},     {"DATA_", true, kSkData, 2, -1},
    {"INIT_", true, kSkData, 2, -1},     {"DCONST_", true, kSkConst, 2, -1},
    {"CINIT_", true, kSkData, 2, -1},    {"CONST_", true, kSkConst, 2, -1},
    {"DIRDATA", false, kSkDir, 0, -1},   {"DIRINIT", false, kSkDir, 0, -1},
    {"DIRCONST", false, kSkDirConst, 0, -1},
    {"INTVECT", false, kSkConst, -1, 0xFFFC00},
    {"IO", false, kSkIo, 2, -1},         {"DTRANS", false, kSkConst, 2, -1},
    {"DCLEAR", false, kSkConst, 2, -1},
};
// clang-format on

bool dirsec_align1(const CcRun& run) { return (run.be.target_flags & kTargetDirsecAlign1) != 0; }

// The kinds an object's or a procedure's pragma may give its section.
bool kind_taken(int kind) {
  // Any other kind makes refine keep the kind the descriptor already has.
  switch (kind) {
    case kSkCode:
    case kSkData:
    case kSkConst:
    case kSkIo:
    case kSkDir:
    case kSkDirConst: return true;
    default: return false;
  }
}

// The kind is tested before the cast, because flag_word can be read only from a variable's record.
// Null is not a pool entry.
bool is_pool_entry(const IrRecord* object) {
  return object && object->kind == kKindVar &&
         (reinterpret_cast<const VarRec*>(object)->flag_word & kVarWLiteral) != 0;
}

// Null for anything but a variable makes the search in s_pragma_entry find nothing, and the unit's
// descriptor is then used unrefined.
const void* segments_of(const IrRecord* object) {
  return object && object->kind == kKindVar ? reinterpret_cast<const VarRec*>(object)->segments : nullptr;
}

void write_directive(CcRun& run, const SectionDescriptor& d) {
  // A kind outside 1 to kSkStack falls back to word 0, which keeps the lookup inside
  // kSectionKindWords.
  const int kind = d.kind >= 1 && d.kind <= kSkStack ? d.kind : 0;
  const std::string_view name = s_cut_name(d.name);
  const int length = static_cast<int>(name.size());
  s_put_line(run, "%s", "");
  // LOCATE wins over ALIGN, and at most one of them is written. With the default table INTVECT has
  // locate 0xFFFC00 and gives LOCATE=H'FFFC00, while DATA has align 2 and gives ALIGN=2.
  if (d.locate != -1)
    s_put(run, ".SECTION", "%.*s, %s, LOCATE=H'%lX", length, name.data(), kSectionKindWords[kind], d.locate);
  else if (d.align == -1)
    s_put(run, ".SECTION", "%.*s, %s", length, name.data(), kSectionKindWords[kind]);
  else
    s_put(run, ".SECTION", "%.*s, %s, ALIGN=%ld", length, name.data(), kSectionKindWords[kind], d.align);
}

// An object's or a procedure's own entry for the section: name, kind,
// and a locate address or an alignment. Given as 0, the alignment of code
// is 1, of data 2, of direct-page data 1 under dirsec_align1.
void refine(SectionDescriptor& d, const SectionRequest& e, bool code, bool dirsec_align1) {
  if (!e.name.empty()) d.name = e.name;
  if (e.attribute && kind_taken(e.attribute)) d.kind = e.attribute;
  // Judged after the kind was replaced, so an entry that moves the object to a direct-page kind
  // also gets the direct-page alignment.
  const bool dir = d.kind == kSkDir || d.kind == kSkDirConst;
  const long default_align = code || (dir && dirsec_align1) ? 1 : 2;
  if (e.has_address) {
    // Addresses keep their low 24 bits: 0x1FFFC00 becomes 0xFFFC00. The address and the alignment
    // exclude each other, so each branch sets the other field to -1.
    d.locate = static_cast<long>(e.address & 0xFFFFFF);
    d.align = -1;
  } else {
    d.align = e.align ? static_cast<long>(e.align & 0xFFFFFF) : default_align;
    d.locate = -1;
  }
}

}  // namespace

// The first entry for the number wins. The result points into the list and is valid only as long
// as its node is.
const SectionRequest* s_pragma_entry(const void* segments, int number) {
  for (auto* n = static_cast<const SegmentNode*>(segments); n; n = n->next.get())
    if (n->request.kind == number) return &n->request;
  return nullptr;
}

// Needs o.module_name to be set, and must run before s_section, which reads these descriptors.
// With the module name "main", section CODE_ becomes CODE_main.
void s_section_init(CcRun& run) {
  OutputState& o = run.co.output;
  const long dir_align = dirsec_align1(run) ? 1 : 2;
  for (int n = 1; n <= kSectionCount; ++n) {
    const DefaultSection& row = kDefaultSections[n];
    SectionDescriptor& d = o.sections[n];
    d.name = row.name;
    if (row.module_suffix) d.name += o.module_name;
    d.kind = row.kind;
    d.align = row.align == 0 ? dir_align : row.align;
    d.locate = row.locate;
  }
  for (const SectionRequest& e : run.pragmas.sections) {
    if (e.kind < 1 || e.kind > kSectionCount) continue;
    SectionDescriptor& d = o.sections[e.kind];
    if (!e.name.empty()) d.name = e.name;
    if (e.attribute) d.kind = e.attribute;
    // The vector table takes only an address here; an alignment in its entry is ignored.
    if (e.kind == kSecIntvect) {
      if (e.has_address) d.locate = static_cast<long>(e.address & 0xFFFFFF);
    } else if (e.has_address) {
      d.locate = static_cast<long>(e.address & 0xFFFFFF);
      d.align = -1;
    } else if (e.align) {
      d.align = e.align;
      d.locate = -1;
    }
  }
  // With no current section and a blank last descriptor, the first selection writes its directive.
  o.current = 0;
  o.last = SectionDescriptor{};
}

void s_section(CcRun& run, int number, const IrRecord* object, const PudRec* proc) {
  OutputState& o = run.co.output;
  if (number < 0 || number > kSectionCount) co_internal_error(run, kBe5b, "s_output", "s_section", 200);
  // Without the switch the section number alone decides: object and proc are ignored, and
  // selecting the current number again writes nothing.
  if (!(run.be.code_flags & kCodeSectionAttrs)) {
    if (number == o.current) return;
    o.current = number;
    if (number != 0) write_directive(run, o.sections[number]);
    return;
  }
  // Leaving a section writes nothing and keeps o.last, but the zero in o.current makes the next
  // selection write its directive even under the same name.
  if (number == 0) {
    o.current = 0;
    return;
  }
  // A copy, so that an object's or procedure's refinement holds for this selection and does not
  // leak into the unit's descriptor.
  SectionDescriptor d = o.sections[number];
  const bool code = number == kSecCode || number == kSecFarCode;
  // In these two sections a pool entry does not have its own segment entries looked up.
  const bool copy_section = number == kSecFarInit || number == kSecFarCinit;
  if (!code) {
    if (object && !(copy_section && is_pool_entry(object))) {
      if (const SectionRequest* e = s_pragma_entry(segments_of(object), number))
        refine(d, *e, false, dirsec_align1(run));
    } else if (!object) {
      if (o.last.name == d.name && copy_section && o.current == 0 && o.last.locate != 1 && d.locate != -1) {
        d.locate = -1;
        d.align = -1;
      }
    }
  } else if (proc) {
    // The last argument has no effect for code, whose default alignment is 1 either way.
    if (const SectionRequest* e = s_pragma_entry(proc->segments, number)) refine(d, *e, true, false);
  }
  // Two objects in a row that both end up as DATA, same kind, ALIGN=2, share one directive; if the
  // second asks for 4, a new one is written. For the vector table the alignment is not compared.
  if (o.last.name == d.name && o.current != 0) {
    if (number == kSecIntvect ? d.kind == o.last.kind : d.kind == o.last.kind && d.align == o.last.align) return;
  }
  // The refined descriptor is kept, since the next selection must be compared with what was really
  // written.
  o.last = d;
  o.current = number;
  write_directive(run, d);
}

}  // namespace cc
