// Data objects by section, their labels and values, and the RAM copies.
#include "toolchain/cc/co/selection/s_dtmain.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/nodes/n_common.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/parser/directives.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kPostOrder = 1;
constexpr size_t kStringChunk = 30;

bool section_attrs(const CcRun& run) { return (run.be.code_flags & kCodeSectionAttrs) != 0; }
bool init_chip(const CcRun& run) { return (run.be.chip_flags & kChipInit) != 0; }
bool is_io(const VarRec* v) { return (v->object_flags & kVarObjIo) != 0; }
bool is_direct(const VarRec* v) { return (v->object_flags & kVarObjDirect) != 0; }
bool is_pool_entry(const VarRec* v) { return (v->flag_word & kVarWLiteral) != 0; }
bool is_far(const VarRec* v) { return v->address_class == 2; }
bool initialised(const VarRec* v) { return (v->flag_word & kVarWInitialised) != 0; }

// Constant: the second flag byte's constant bit, the constant attribute,
// or a const-qualified object (the front end marks those in the flag
// byte); bit 0 of the second flag byte counts when the target asks for it.
bool is_constant(const CcRun& run, const VarRec* v) {
  if ((v->flags2 & kVar2Bit0) && (run.be.target_flags & kTargetBit0Constants)) return true;
  return (v->flags2 & kVar2Constant) || (v->flag_word & kVarWConstant) || (v->vflags & kVarConst);
}

std::string name_of(CcRun& run, const VarRec* v) { return std::string(s_cut_name(s_varspell(run, v))); }

std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* format, ...) {
  // One more than the limit, for the terminating zero.
  char text[kLineLimit + 1];
  va_list ap;
  va_start(ap, format);
  const int n = std::vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  // vsnprintf returns the length the text would have needed, which can exceed the buffer, so it is
  // capped before use. A negative result means an error and gives an empty string.
  return std::string(text, n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), kLineLimit));
}

// Queues a line for the RAM copy, which s_ram_images writes after the ROM data. Nothing is queued
// unless to_ram_list is set; s_data_label sets it per object and s_data_object clears it. A
// nonzero rom_section asks for a section switch before the line, while 0 stays in the section of
// the line before.
void ram_line(CcRun& run, std::string text, int rom_section = 0, const VarRec* object = nullptr) {
  OutputState& o = run.co.output;
  if (o.to_ram_list) o.ram_images.push_back(RamImageLine{std::move(text), rom_section, object});
}

// Keeps the RAM copy as large as the ROM values: where values are written, the same number of
// bytes is reserved here. Testing the flag first avoids formatting text that ram_line would drop.
void ram_reserve(CcRun& run, const char* directive, long count) {
  if (run.co.output.to_ram_list) ram_line(run, formatted("\t%s\t%ld", directive, count));
}

// The section of an object, and whether its name goes to the RAM copy.
int section_of(const CcRun& run, const VarRec* v, bool& to_ram) {
  to_ram = false;
  // The order of the tests matters. I/O wins over everything, and direct objects are settled
  // before far or constant is looked at, so an initialised direct constant still goes to
  // kSecDirConst with a RAM copy.
  if (is_io(v)) return kSecIo;
  if (is_direct(v)) {
    to_ram = initialised(v);
    return to_ram ? kSecDirConst : kSecDirData;
  }
  // Without an initial value there is nothing to copy, even for a constant.
  if (!initialised(v)) return is_far(v) ? kSecFarData : kSecData;
  if (is_constant(run, v)) {
    if (is_far(v)) return kSecFarConst;
    // A near constant gets a RAM copy only when this chip flag is set.
    to_ram = (run.be.chip_flags & kChipRamconst) != 0;
    return kSecConst;
  }
  // Initialised data that can change needs its start values in ROM and its working copy in RAM.
  to_ram = true;
  return is_far(v) ? kSecFarDconst : kSecDconst;
}

}  // namespace

// Uses the same decision that places the object in s_data_label, so the two cannot disagree.
int s_data_section(const CcRun& run, const VarRec* object) {
  bool to_ram = false;
  return section_of(run, object, to_ram);
}

namespace {

// True when the object has a request for this section number with a nonempty name. The caller then
// leaves out the start label of the shared far area.
bool names_section(const VarRec* v, int number) {
  const SectionRequest* e = s_pragma_entry(v->segments, number);
  return e && !e->name.empty();
}

// The alignment line: alignments above 2 are written as 2; a byte-aligned
// object is word-aligned when the unit's minimum alignment asks for it.
bool alignment_line(CcRun& run, const VarRec* v, int align) {
  // The result tells s_data_label whether the RAM copy needs the same line, so that both copies
  // are aligned alike.
  if (run.be.chip_flags & kChipNoAlign) return false;
  const int a = align > 2 ? 2 : align;
  if (a == 2 || (a == 1 && run.opt.alignment > 1 && !is_io(v))) {
    s_put_line(run, "%s", "");
    s_put(run, ".ALIGN", "2");
    return true;
  }
  return false;
}

void s_data_label(CcRun& run, const VarRec* v, int align) {
  OutputState& o = run.co.output;
  bool to_ram = false;
  const int number = section_of(run, v, to_ram);
  // Has to be set before the first ram_line or ram_reserve for this object, as both look at it.
  o.to_ram_list = to_ram;
  // Literals in the constant sections go to s_section without their record, even when section
  // attributes are on.
  const bool pool_constant = (number == kSecConst || number == kSecFarConst) && is_pool_entry(v);
  s_section(run, number, section_attrs(run) && !pool_constant ? &v->h : nullptr, nullptr);
  struct FarLabel {
    bool* written;
    const char* text;
  };
  // For the near sections both fields are null and the label step is skipped.
  const FarLabel far = number == kSecFarDconst ? FarLabel{&o.far_dconst_s, "FAR_DCONST_S:"}
                       : number == kSecFarConst ? FarLabel{&o.far_const_s, "FAR_CONST_S:"}
                       : number == kSecFarData  ? FarLabel{&o.far_data_s, "FAR_DATA_S:"}
                                                : FarLabel{nullptr, nullptr};
  // The label goes out once, ahead of the first object that does not name its own section, so it
  // marks the start of the shared area.
  if (far.written && !*far.written && !names_section(v, number)) {
    s_put_line(run, "%s", far.text);
    *far.written = true;
  }
  bool aligned = false;
  if (!(is_direct(v) && (run.be.target_flags & kTargetDirsecAlign1))) aligned = alignment_line(run, v, align);
  const std::string name = name_of(run, v);
  // When there is a RAM copy, the name belongs to it: the ROM bytes get no label here, and code
  // that uses the name reaches RAM.
  if (!to_ram) {
    if (v->var_kind == kVkExtrCom) s_put(run, ".GLOBAL", "%s", name.c_str());
    s_put_line(run, "%s:", name.c_str());
    return;
  }
  // The empty text writes no line; its section number and object make s_ram_images switch
  // sections.
  ram_line(run, std::string(), number, v);
  if (aligned) ram_line(run, "\t.ALIGN\t2", number, v);
  if (v->var_kind == kVkExtrCom) ram_line(run, "\t.GLOBAL\t" + name, number, v);
  ram_line(run, name + ":", number, v);
}

// .SDATA lines of 30 bytes; the bytes the assembler's string reader would
// take otherwise are escaped.
void string_lines(CcRun& run, const unsigned char* bytes, uint32_t length) {
  if (length == 0) return;
  std::string text;
  // Room for the worst case: 4 characters for a byte in octal and up to 12 for the frame of a
  // line. 35 bytes reserve 35 * 4 + 2 * 12 = 164.
  text.reserve(length * 4 + (length / kStringChunk + 1) * 12);
  for (uint32_t i = 0; i < length; ++i) {
    // A new line opens at bytes 0, 30, 60 and so on, once the quote of the line before is closed.
    // 35 bytes give a line of 30 and one of 5.
    if (i % kStringChunk == 0) {
      if (i) text += '"';
      text += "\n\t.SDATA\t\"";
    }
    const unsigned char c = bytes[i];
    switch (c) {
      case '\b': text += "\\b"; break;
      case '\t': text += "\\t"; break;
      case '\n': text += "\\n"; break;
      case '\f': text += "\\f"; break;
      case '\r': text += "\\r"; break;
      case '"': text += "\\\""; break;
      case '\\': text += "\\\\"; break;
      default:
        // Byte 27 becomes \033; with the terminating zero such an escape fills the 5-byte buffer
        // exactly.
        if (c < 32 || c >= 127) {
          char octal[5];
          std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(c));
          text += octal;
        } else {
          text += static_cast<char>(c);
        }
    }
  }
  text += "\"\n";
  std::fwrite(text.data(), 1, text.size(), run.co.asm_out);
}

// Being noreturn, it lets emit_value end its default case without a return value.
[[noreturn]] void bad_value(CcRun& run) { co_internal_error(run, kBe5b, "s_dtmain", "s_emit_def", 359); }

// One initial value repeated count times; the bytes it fills.
uint64_t emit_value(CcRun& run, const IrRecord* value, uint32_t count) {
  if (!value) bad_value(run);
  // Also keeps a repeat directive with a count of 0 from being written.
  if (count == 0) return 0;
  const long n = static_cast<long>(count);
  const bool one = count == 1;
  // The address of a symbol plus an offset, left to be resolved after this compiler has run. I2
  // and U2 take 2 bytes; any other data kind is written as 4.
  if (value->kind == kKindAdc) {
    const auto* a = reinterpret_cast<const AdcRec*>(value);
    if (!a->target) bad_value(run);
    const std::string name(s_cut_name(s_symbol_name(run, a->target)));
    const long offset = a->offset;
    const bool half = value->data_kind == kDkI2 || value->data_kind == kDkU2;
    if (one)
      s_put(run, half ? ".DATA.H" : ".DATA.L", "%s+%ld", name.c_str(), offset);
    else
      s_put(run, half ? ".DATAB.H" : ".DATAB.L", "%ld, %s+%ld", n, name.c_str(), offset);
    ram_reserve(run, half ? ".RES.H" : ".RES.L", n);
    return static_cast<uint64_t>(count) * (half ? 2 : 4);
  }
  if (value->kind != kKindCnt) bad_value(run);
  const auto* c = reinterpret_cast<const CntRec*>(value);
  switch (value->data_kind) {
    case kDkI1:
    case kDkU1:
    case kDkI2:
    case kDkU2:
    case kDkI4:
    case kDkU4: {
      // The size picks the width letter. A 4-byte 7 repeated 3 times writes ".DATAB.L 3, 7" to ROM
      // and ".RES.L 3" to the RAM copy, and 12 is returned.
      const unsigned size = kDataKinds[value->data_kind].size;
      const char* data = size == 1 ? ".DATA.B" : size == 2 ? ".DATA.H" : ".DATA.L";
      const char* repeated = size == 1 ? ".DATAB.B" : size == 2 ? ".DATAB.H" : ".DATAB.L";
      const long v = static_cast<long>(const_int_value(c));
      if (one)
        s_put(run, data, "%ld", v);
      else
        s_put(run, repeated, "%ld, %ld", n, v);
      ram_reserve(run, size == 1 ? ".RES.B" : size == 2 ? ".RES.H" : ".RES.L", n);
      return static_cast<uint64_t>(count) * size;
    }
    case kDkR4: {
      const unsigned long bits = c->w[0];
      // The bits in the hexadecimal form: a decimal count would be read
      // by the assembler as a floating value.
      if (one)
        s_put(run, ".FDATA.S", "H'%08lX", bits);
      else
        s_put(run, ".FDATAB.S", "%ld, H'%08lX", n, bits);
      ram_reserve(run, ".FRES.S", n);
      return static_cast<uint64_t>(count) * 4;
    }
    case kDkR8: {
      uint64_t bits;
      // Copying the bytes avoids reading the words through a pointer of another type. Both halves
      // are then printed as one 16-digit number, high half first, so the bits of 1.0 give
      // H'3FF0000000000000.
      std::memcpy(&bits, c->w, sizeof bits);
      const auto high = static_cast<unsigned long>(bits >> 32);
      const auto low = static_cast<unsigned long>(bits & 0xFFFFFFFFu);
      if (one)
        s_put(run, ".FDATA.D", "H'%08lX%08lX", high, low);
      else
        s_put(run, ".FDATAB.D", "%ld, H'%08lX%08lX", n, high, low);
      ram_reserve(run, ".FRES.D", n);
      return static_cast<uint64_t>(count) * 8;
    }
    case kDkI8:
    case kDkU8: {
      // The low half first: the target is little-endian. The constant
      // holds its high half in w[0].
      const auto low = static_cast<unsigned long>(c->w[1]);
      const auto high = static_cast<unsigned long>(c->w[0]);
      // The repeat directive takes a single value, but here two longs alternate, so each copy is
      // written out. With 1 in w[0] and 2 in w[1], a copy is 2 followed by 1.
      for (uint32_t k = 0; k < count; ++k) {
        s_put(run, ".DATA.L", "H'%08lX", low);
        s_put(run, ".DATA.L", "H'%08lX", high);
      }
      // Reserved space has no order, so one directive covers both halves of all n copies.
      ram_reserve(run, ".RES.L", 2 * n);
      return static_cast<uint64_t>(count) * 8;
    }
    case kDkChar: {
      // The length comes from the constant and no ending zero is added; filling up to the object's
      // size is left to s_emit_def.
      const uint32_t length = c->w[0];
      for (uint32_t k = 0; k < count; ++k) string_lines(run, c->chars(), length);
      ram_reserve(run, ".RES.B", static_cast<long>(static_cast<uint64_t>(length) * count));
      return static_cast<uint64_t>(length) * count;
    }
    default: bad_value(run);
  }
}

void s_data_object(CcRun& run, const VarRec* v) {
  OutputState& o = run.co.output;
  switch (v->var_kind) {
    case kVkExtrCom:
    case kVkStatic: {
      const uint32_t size = n_GetDataSize(run, &v->h);
      const int align = n_GetAlign(run, &v->h);
      // Comes before any contents: it switches to the object's section and sets the flag the RAM
      // reservations depend on.
      s_data_label(run, v, align);
      // An alignment of 0 or less counts as 1, which avoids a division by zero.
      const uint64_t a = align > 0 ? static_cast<uint64_t>(align) : 1;
      // Rounds up to a multiple of the alignment: size 5 with alignment 4 gives (5 + 3) / 4 * 4 =
      // 8. If the initial values fill 5 bytes, s_emit_def adds 3 zeros.
      const auto rounded = static_cast<uint32_t>((size + a - 1) / a * a);
      // The section follows the initialised flag, but the contents follow the list of initial
      // values. An I/O object just gets its space, even when it has a list.
      if (!v->inits || is_io(v)) {
        s_put(run, ".RES.B", "%ld", static_cast<long>(rounded));
        ram_reserve(run, ".RES.B", static_cast<long>(rounded));
      } else {
        s_emit_def(run, v, rounded);
      }
      // Keeps lines written after this object from entering the RAM list through an old setting.
      o.to_ram_list = false;
      return;
    }
    // Declares the name and no more: this object gets no section, label or space here.
    case kVkExtrRef: s_put(run, ".GLOBAL", "%s", name_of(run, v).c_str()); return;
    default: return;
  }
}

struct DataQueues {
  std::vector<const VarRec*> in_order, words, bytes;  // words and bytes are written last first
};

void x_data_sort(CcRun& run, DataQueues& q, const VarRec* v) {
  // These objects keep their order and their alignment is not tested. The others are split by
  // alignment and the bytes written after the words, so byte objects force no padding between
  // words.
  if (run.be.allocation_mode == 0 || v->keep_order) {
    q.in_order.push_back(v);
    return;
  }
  // Alignments above 2 (-Ka4, structures of long long members) are
  // written as 2 and sort with the words.
  const int align = n_GetAlign(run, &v->h);
  // Above 1 a power of two is required: for 4, 4 & 3 is 0 and the object joins the words; for 6, 6
  // & 5 is 4 and the run stops, as it does for 0.
  if (align == 1)
    q.bytes.push_back(v);
  else if (align >= 2 && (align & (align - 1)) == 0)
    q.words.push_back(v);
  else
    co_internal_error(run, kBe5b, "s_dtmain", "x_data_sort", 181, "Illegal Align");
}

bool data_object(const IrRecord* e) {
  // The kind has to be tested before the cast, as the list may hold records of other types.
  if (e->kind != kKindVar) return false;
  const uint8_t k = reinterpret_cast<const VarRec*>(e)->var_kind;
  return k == kVkExtrCom || k == kVkExtrRef || k == kVkStatic;
}

// Null means the section has no shared start label, and s_ram_images then writes none.
const char* ram_section_label(int rom_section) {
  return rom_section == kSecFarDconst ? "FAR_INIT_S:" : rom_section == kSecFarConst ? "FAR_CINIT_S:" : nullptr;
}

int ram_section_of(int rom_section) {
  switch (rom_section) {
    case kSecDconst: return kSecInit;
    case kSecConst: return kSecCinit;
    case kSecFarDconst: return kSecFarInit;
    case kSecFarConst: return kSecFarCinit;
    case kSecDirConst: return kSecDirInit;
    default: return kSecNone;
  }
}

// A far area's end label in its own section, and the start-up table's
// entry for it.
void far_area_end(CcRun& run, int section, const char* end_label) {
  s_section(run, section, nullptr, nullptr);
  s_put_line(run, "%s", end_label);
  s_section(run, kSecNone, nullptr, nullptr);
}

}  // namespace

void s_emit_def(CcRun& run, const VarRec* object, uint32_t size) {
  // 64 bits keep large repeat counts from wrapping at 32 bits before the comparison with the size.
  uint64_t bytes = 0;
  for (const IrRecord* e = object->inits; e; e = e->link) {
    if (e->kind != kKindIcd) bad_value(run);
    const auto* icd = reinterpret_cast<const IcdRec*>(e);
    bytes += emit_value(run, icd->value, icd->count);
  }
  // Values may fall short of the object, and the rest is then written as zeros. Returning here
  // also keeps the subtraction below from wrapping when the values fill or exceed the size.
  if (bytes >= size) return;
  const auto rest = static_cast<long>(size - bytes);
  if (rest == 1)
    s_put(run, ".DATA.B", "0");
  else
    s_put(run, ".DATAB.B", "%ld, 0", rest);
  ram_reserve(run, ".RES.B", rest);
}

// Queues the unit's objects and the procedures' static variables before anything is written, so
// both kinds share the same queues. The RAM images come last, because writing the objects is what
// fills their list.
void s_data_main(CcRun& run) {
  DataQueues q;
  CudRec* unit = run.co.unit;
  for (const IrRecord* e = unit->vars; e; e = e->link)
    if (data_object(e)) x_data_sort(run, q, reinterpret_cast<const VarRec*>(e));
  for (PudRec* p = next_procedure(unit, kPostOrder, nullptr); p; p = next_procedure(unit, kPostOrder, p))
    for (const IrRecord* e = p->vars; e; e = e->link)
      if (e->kind == kKindVar && reinterpret_cast<const VarRec*>(e)->var_kind == kVkStatic)
        x_data_sort(run, q, reinterpret_cast<const VarRec*>(e));
  for (const VarRec* v : q.in_order) s_data_object(run, v);
  // Words queued as a, b, c are written c, b, a.
  for (auto it = q.words.rbegin(); it != q.words.rend(); ++it) s_data_object(run, *it);
  for (auto it = q.bytes.rbegin(); it != q.bytes.rend(); ++it) s_data_object(run, *it);
  s_ram_images(run);
}

void s_ram_images(CcRun& run) {
  OutputState& o = run.co.output;
  const bool init = init_chip(run);
  // Set only when the start label went out, so the end label has its partner.
  if (o.far_data_s) {
    far_area_end(run, kSecFarData, "FAR_DATA_E:");
    if (init) {
      s_section(run, kSecDclear, nullptr, nullptr);
      // A start address and a length in bytes, which the assembler works out from the two labels.
      s_put(run, ".DATA.L", "FAR_DATA_S");
      s_put(run, ".DATA.H", "FAR_DATA_E - FAR_DATA_S");
    }
  }
  // Stands after the far data, which has no RAM copy and must be closed even when this list is
  // empty.
  if (o.ram_images.empty()) return;
  s_section(run, kSecNone, nullptr, nullptr);
  for (const RamImageLine& line : o.ram_images) {
    // Lines with section 0 are reservations and stay in the section their object's label opened.
    if (line.rom_section) {
      const VarRec* v = line.object;
      const bool with_object = section_attrs(run) && v && !is_pool_entry(v);
      s_section(run, ram_section_of(line.rom_section), with_object ? &v->h : nullptr, nullptr);
      const char* label = ram_section_label(line.rom_section);
      // For a near section this refers to far_cinit_s, but the label is then null and the flag is
      // neither read nor set.
      bool& written = line.rom_section == kSecFarDconst ? o.far_init_s : o.far_cinit_s;
      if (label && !written && !(v && names_section(v, ram_section_of(line.rom_section)))) {
        s_put_line(run, "%s", label);
        written = true;
      }
    }
    // The text is passed as an argument and not as the format, so a percent sign in it is written
    // as it stands.
    if (!line.text.empty()) s_put_line(run, "%s", line.text.c_str());
  }
  s_section(run, kSecNone, nullptr, nullptr);
  if (o.far_init_s) {
    far_area_end(run, kSecFarInit, "FAR_INIT_E:");
    if (init) {
      s_section(run, kSecDtrans, nullptr, nullptr);
      // One table entry: ROM start, RAM start and length. The length is measured on the RAM side,
      // so the reservations have to match the ROM values byte for byte.
      s_put(run, ".DATA.L", "FAR_DCONST_S");
      s_put(run, ".DATA.L", "FAR_INIT_S");
      s_put(run, ".DATA.H", "FAR_INIT_E - FAR_INIT_S");
    }
  }
  if (o.far_cinit_s) {
    far_area_end(run, kSecFarCinit, "FAR_CINIT_E:");
    if (init) {
      s_section(run, kSecDtrans, nullptr, nullptr);
      s_put(run, ".DATA.L", "FAR_CONST_S");
      s_put(run, ".DATA.L", "FAR_CINIT_S");
      s_put(run, ".DATA.H", "FAR_CINIT_E - FAR_CINIT_S");
    }
  }
  // Emptied so that another call does not write the same images again.
  o.ram_images.clear();
}

}  // namespace cc
