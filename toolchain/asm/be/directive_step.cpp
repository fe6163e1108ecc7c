// The pass-2 step of the directives: the values and their range checks,
// the sizes that move the location counter, alignment, section placement,
// the module's start address and the symbols .EQU binds.
//
// A directive's size is settled in the first pass and must come out the
// same in every later pass, or the labels after it would no longer meet
// their addresses. Sizes carried in the size fields move the location
// counter when the walk leaves the record; .ALIGN, .SKIP and .ORG keep
// their effect in the second operand word and are applied here (the walks
// after OSY apply them themselves).
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/bank_step.h"
#include "toolchain/asm/be/osy.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"

namespace qasm::be {
namespace {

using namespace fe;

constexpr uint32_t kLargestAlignment = 0x80000000u;
constexpr uint64_t kMostReservedBits = 0x80000;
constexpr uint32_t kDataAlignmentCap = 4;

SectionRecord* current_section(BeRun& run) { return run.fe.sections.current; }

// The largest offset a section can hold; its size may reach one more.
uint32_t largest_offset(const SectionRecord* s) { return s ? s->limit : 0xFFFF; }
uint64_t largest_size(const SectionRecord* s) { return uint64_t{largest_offset(s)} + 1; }

// The value of an offset in the section: absolute sections add their
// start address.
uint32_t address_in(const SectionRecord& s, uint32_t offset) { return s.relocatable ? offset : s.base + offset; }

uint32_t default_alignment(const BeRun& run) { return static_cast<uint32_t>(run.value(kOpt_mdefalign)); }

bool before_final(const BeRun& run) { return run.be.pass != Pass::Final; }

// An option of the ON/OFF keyword kind, with its default.
bool option_on(const BeRun& run, OptId id) { return run.value(id) != 0; }

uint32_t padding(uint32_t location, uint32_t alignment) {
  if (alignment <= 1) return 0;
  const uint32_t rest = location % alignment;
  return rest ? alignment - rest : 0;
}

// The dry state follows the statement's mark, which an evaluation may
// just have set.
void retake_dry(BeRun& run) { run.be.dry = encoded_dry(run.be, run.be.statement); }

// Reported even while the statement is encoded dry: used where no later
// pass would report it.
template <class F>
void report_now(BeRun& run, F&& f) {
  const bool dry = run.be.dry;
  run.be.dry = false;
  f();
  run.be.dry = dry;
}

// From then on the expression counts as the absolute 0.
void settle_as_zero(BeRun& run, Expression& e) {
  set_absolute(run, e, 0);
  e.flags |= kExprReported;
}

struct Value {
  int kind = kValueAbsolute;   // OperandValue
  uint32_t value = 0;
  // The value failed, in this pass or an earlier one (it counts as 0): a
  // directive that has a safe value of its own takes that in every pass,
  // or the passes would not agree.
  bool failed = false;
};

Value evaluate(BeRun& run, Expression& e, int operand) {
  run.be.operand_index = operand;
  Value v;
  v.kind = evaluate_operand(run, e);
  if (v.kind == kValueAbsolute) v.value = evaluated_value(e);
  v.failed = e.flags & (kExprReported | kExprEvalError);
  run.be.operand_index = -1;
  retake_dry(run);
  return v;
}

// A value the directive needs absolute; none after the not-absolute
// diagnostic, or when the value failed. A forward reference is reported
// in the pass that finds it only where the value decides a size
// (`settles_size`): a size must be known in the first pass, and the value
// has failed from then on; any other value is taken again in the final
// pass.
std::optional<uint32_t> absolute_value(BeRun& run, Expression* e, int operand, bool settles_size,
                                       bool simple_accepted = false) {
  if (!e) return std::nullopt;
  const Value v = evaluate(run, *e, operand);
  if (v.failed) return std::nullopt;
  if (v.kind == kValueAbsolute) return v.value;
  if (v.kind == kValueForward && settles_size) {
    report_now(run, [&] { report_not_absolute(run, *e, simple_accepted, operand); });
    settle_as_zero(run, *e);
  } else {
    report_not_absolute(run, *e, simple_accepted, operand);
  }
  return std::nullopt;
}

// The power-of-two rule of alignments: 0 and values above 2^31 give 541
// and `fallback`, others are rounded up to the next power of two (565).
uint32_t checked_alignment(BeRun& run, uint32_t value, uint32_t fallback) {
  if (value == 0 || value > kLargestAlignment) {
    be_report(run, Msg::kOutOfRange, msg::kError, -1, std::string("align"));
    return fallback;
  }
  if (std::has_single_bit(value)) return value;
  be_warning(run, Msg::kNotPowerOfTwo, 1, -1, std::string("align"));
  return std::bit_ceil(value);
}

// The first selection of a section in the walk fixes its alignment or
// locate address; a later one that names another value keeps the first.
void section_step(BeRun& run, DirectiveRecord& d) {
  SectionRecord* s = d.section;
  if (!s) return;
  if (d.expr[1] && !s->structure) {
    const bool first = !s->started;
    const uint32_t fallback = first ? (s->relocatable ? default_alignment(run) : 0) : s->base;
    uint32_t value = fallback;
    if (std::optional<uint32_t> v = absolute_value(run, d.expr[1], -1, true)) {
      value = s->relocatable ? checked_alignment(run, *v, fallback) : *v;
      if (!first && value != s->base) {
        be_report(run, Msg::kAttributeDiffers, msg::kError, -1,
                  std::string(s->relocatable ? "align value" : "locate/align value"));
      }
    }
    if (first) s->base = value;
  }
  fe::select_section(run, *s);
}

uint32_t inserted_alignment(const DirectiveRecord& d) {
  const Expression* e = d.expr[0];
  return e && !e->items.empty() ? e->items.front().value : 1;
}

// The padding that reaches the alignment kept in the first operand word.
void apply_alignment(BeRun& run, DirectiveRecord& d) {
  const SectionRecord* s = current_section(run);
  d.number[1] = s ? padding(s->location, d.number[0]) : 0;
  advance(run, d.number[1]);
}

void align_step(BeRun& run, DirectiveRecord& d) {
  if (d.number[2] & kAlignInserted) {
    d.number[0] = inserted_alignment(d);
    apply_alignment(run, d);
    return;
  }
  const SectionRecord* s = current_section(run);
  uint32_t alignment = 1;
  if (std::optional<uint32_t> v = absolute_value(run, d.expr[0], 0, true)) {
    alignment = checked_alignment(run, *v, 1);
    if (alignment > largest_offset(s)) {
      be_report(run, Msg::kOutOfRange, msg::kError, 0);
      alignment = 1;
    } else if (s && s->relocatable && alignment > s->base) {
      be_warning(run, Msg::kAlignAboveSection, 1);
    }
  }
  d.number[0] = alignment;
  apply_alignment(run, d);
}

// A simple relocatable value that is a place in the section `s` itself.
std::optional<uint32_t> place_in(BeRun& run, const Expression& e, const SectionRecord& s) {
  if (classify_expression(run, e) != kClassSimple) return std::nullopt;
  const std::optional<SectionOffset> so = section_offset_of(run, e);
  if (!so || so->section != &s) return std::nullopt;
  return address_in(s, so->offset);
}

// The new location: absolute, or a place in the current section.
void org_step(BeRun& run, DirectiveRecord& d) {
  SectionRecord* s = current_section(run);
  if (!s) return;
  const uint32_t location = s->location;
  uint32_t target = location;
  std::optional<uint32_t> value;
  if (Expression* e = d.expr[0]) {
    const Value v = evaluate(run, *e, 0);
    if (v.failed) {
      // The location stays, as it did when the value failed.
    } else if (v.kind == kValueAbsolute) {
      value = v.value;
    } else if (v.kind == kValueForward) {
      report_now(run, [&] { report_not_absolute(run, *e, true, 0); });
      settle_as_zero(run, *e);
    } else {
      if (v.kind == kValueRelative) value = place_in(run, *e, *s);
      if (!value) be_report(run, Msg::kBadOrgTarget, msg::kError);
    }
  }
  if (value) {
    if ((*value >> 16) > (location >> 16)) {
      be_report(run, Msg::kOutOfRange, msg::kError, 0);
    } else if (!s->relocatable && *value < s->base) {
      be_report(run, Msg::kBelowLocate, msg::kError);
    } else if (s->relocatable && *value > largest_offset(s)) {
      // Only a location that has reached the section's end lies in the
      // next bank; moving further is refused in every pass alike, and
      // the first pass reports that end as an overflow.
    } else {
      if (*value < location) be_warning(run, Msg::kBelowLocation, 3);
      target = *value;
    }
  }
  d.number[1] = target;
  set_location(run, target);
}

void skip_step(BeRun& run, DirectiveRecord& d) {
  uint32_t count = absolute_value(run, d.expr[0], 0, true).value_or(0);
  if (count > largest_offset(current_section(run))) {
    be_report(run, Msg::kSectionOverflow, msg::kError);
    count = 0;
  }
  d.number[1] = count;
  advance(run, count);
}

// Whether a statement of several values waits for the final pass is
// settled from all of them before any is checked: otherwise a value
// checked before a later one turned out not final would be reported now
// and again in the final pass.
void mark_pending(BeRun& run, DirectiveRecord& d) {
  if (!before_final(run) || run.be.statement->size_pending) return;
  switch (d.kind) {
    case kDirKData:
    case kDirKBit:
    case kDirKDatab:
    case kDirKForm: break;
    default: return;
  }
  auto each = [&](auto&& f) {
    for (Expression* e : d.expr)
      if (e && !(e->flags & kExprReported)) f(*e);
    for (Expression* e : d.values)
      if (e && !(e->flags & kExprReported)) f(*e);
  };
  // What the parse knew settles most statements; an .EQU whose value lies
  // ahead is found only by evaluating.
  each([&](Expression& e) { mark_expression(run, e); });
  if (run.be.statement->size_pending) return;
  const bool dry = run.be.dry;
  run.be.dry = true;
  auto evaluate_and_mark = [&](Expression& e) {
    evaluate_expression(run, e);
    mark_expression(run, e);
  };
  for (Expression* e : d.expr)
    if (e && !(e->flags & kExprReported)) evaluate_and_mark(*e);
  for (Expression* e : d.values) {
    if (!e || (e->flags & kExprReported)) continue;
    // A lone number of whole bytes with no result flag gives its own item
    // and no mark; an element of .DATA is evaluated again in its step
    // below, before anything reads the copy, so only the evaluation's
    // clearing of the error text is left to do.
    if (d.kind == kDirKData && e->items.size() == 1 && e->items[0].type == kItemConstant &&
        e->items[0].bit_offset == 0 && !(e->flags & kExprResultFlags)) {
      run.be.error_text.clear();
      continue;
    }
    evaluate_and_mark(*e);
  }
  run.be.dry = dry;
}

// --- Data ---

bool bit_elements(const DirectiveRecord& d) { return d.number[0] == kSizeBit; }

// Data elements start at their size (at most 4) unless the data is packed.
// The warning that the section's own alignment cannot keep that boundary
// is given with the alignment, in the first pass only.
void align_data(BeRun& run, uint32_t unit) {
  const Pass pass = run.be.pass;
  if (pass != Pass::First && pass != Pass::PostDecision) return;
  if (option_on(run, kOpt_mpack)) return;
  const SectionRecord* s = current_section(run);
  const uint32_t alignment = std::min(unit, kDataAlignmentCap);
  if (!s || alignment < 2) return;
  if (pass == Pass::First && option_on(run, kOpt_mchkalign) && s->relocatable && s->base < alignment) {
    Msg number = alignment == 2 ? Msg::kAlignBelowTwoBytes : Msg::kAlignBelowFourBytes;
    if (alignment == 3) {
      const int32_t by_default = run.value(kOpt_mdefalign);
      number = by_default == 2 ? Msg::kAlignBelowTwoBytes : by_default == 8 ? Msg::kAlignBelowThreeBytes : Msg::kAlignBelowFourBytes;
    }
    report_now(run, [&] { be_warning(run, number, 1); });
  }
  const uint32_t pad = padding(s->location, alignment);
  osy_data_alignment(run, alignment, s->location, pad);
  if (pad == 0) return;
  insert_alignment(run, alignment, pad);
  // A label of the data's line now stands after the padding, outside any
  // bit data, and takes the location it finds there, as it will in every
  // later pass (also where the padding overflowed the section).
  StatementRecord* before = run.be.statement->previous;
  if (before && before->kind == kStmtLabel && before->label) take_location(run, *before->label);
}

void check_data_value(BeRun& run, Expression* e, uint32_t size_code, int operand) {
  if (!e) return;
  const Value v = evaluate(run, *e, operand);
  if (v.kind == kValueAbsolute && !data_value_fits(run, size_code, v.value))
    be_report(run, Msg::kOutOfRange, msg::kError, operand);
}

// A bit is 0 or 1; anything else is taken as 1.
void check_bit_value(BeRun& run, Expression* e, int operand, bool error) {
  if (!e) return;
  const Value v = evaluate(run, *e, operand);
  if (v.kind == kValueAbsolute) {
    if (v.value <= 1) return;
    if (error) {
      be_report(run, Msg::kOutOfRange, msg::kError, operand);
    } else {
      be_warning(run, Msg::kOutOfRange, 1, operand);
      set_absolute(run, *e, 1);
    }
  } else if (v.kind != kValueForward) {
    report_not_absolute(run, *e, false, operand);
  }
}

void set_bytes(DirectiveRecord& d, uint64_t bytes) {
  d.size_bits = 0;
  d.size_bytes = static_cast<uint32_t>(bytes);
}

void set_bits(DirectiveRecord& d, uint32_t bits) {
  d.size_bits = bits;
  d.size_bytes = 0;
}

// A block of `count` elements of `unit` bytes fits the section, else 550.
uint64_t block_size(BeRun& run, uint64_t unit, uint64_t count) {
  const uint64_t bytes = unit * count;
  if (bytes <= largest_size(current_section(run))) return bytes;
  be_report(run, Msg::kSectionOverflow, msg::kError);
  return 0;
}

// The repeat count of a data block: below option mblimit unless it is 0.
uint32_t repeat_count(BeRun& run, Expression* e) {
  std::optional<uint32_t> count = absolute_value(run, e, 0, true);
  if (!count) return 0;
  const uint32_t limit = static_cast<uint32_t>(run.value(kOpt_mblimit));
  if (limit != 0 && *count >= limit) {
    be_report(run, Msg::kOutOfRange, msg::kError, 0);
    return 0;
  }
  return *count;
}

void data_step(BeRun& run, DirectiveRecord& d) {
  if (d.kind == kDirKBit || bit_elements(d)) {
    d.kind = kDirKBit;
    for (size_t i = 0; i < d.values.size(); ++i) check_bit_value(run, d.values[i], static_cast<int>(i), false);
    set_bits(d, static_cast<uint32_t>(d.values.size()));
    return;
  }
  align_data(run, d.number[1]);
  for (size_t i = 0; i < d.values.size(); ++i) check_data_value(run, d.values[i], d.number[0], static_cast<int>(i));
  set_bytes(d, uint64_t{d.number[1]} * d.values.size());
}

void datab_step(BeRun& run, DirectiveRecord& d) {
  const bool bits = bit_elements(d);
  if (!bits) align_data(run, d.number[1]);
  const uint32_t count = repeat_count(run, d.expr[2]);
  if (bits) {
    check_bit_value(run, d.expr[3], 1, true);
    set_bits(d, count & 0xFFFF);
    return;
  }
  check_data_value(run, d.expr[3], d.number[0], 1);
  set_bytes(d, block_size(run, d.number[1], count));
}

void fdata_step(BeRun& run, DirectiveRecord& d) {
  align_data(run, d.number[1]);
  set_bytes(d, uint64_t{d.number[1]} * d.floats.size());
}

void fdatab_step(BeRun& run, DirectiveRecord& d) {
  align_data(run, d.number[1]);
  set_bytes(d, block_size(run, d.number[1], repeat_count(run, d.expr[2])));
}

// A reservation larger than `most` is refused (541) and reserves nothing.
uint64_t reservation(BeRun& run, uint64_t size, uint64_t most) {
  if (size <= most) return size;
  be_report(run, Msg::kOutOfRange, msg::kError, 0);
  return 0;
}

void res_step(BeRun& run, DirectiveRecord& d) {
  const bool bits = d.kind == kDirKResBits || (d.kind == kDirKRes && bit_elements(d));
  if (!bits) align_data(run, d.number[1]);
  const uint64_t count = absolute_value(run, d.expr[2], 0, true).value_or(0);
  if (bits) {
    d.kind = kDirKResBits;
    set_bits(d, static_cast<uint32_t>(reservation(run, count, kMostReservedBits)));
    return;
  }
  set_bytes(d, reservation(run, count * d.number[1], largest_size(current_section(run))));
}

void sdata_step(DirectiveRecord& d) {
  uint64_t bytes = 0;
  for (const std::string& s : d.strings) bytes += s.size();
  set_bytes(d, bytes);
}

void sdatab_step(BeRun& run, DirectiveRecord& d) {
  const uint32_t count = repeat_count(run, d.expr[0]);
  const uint64_t length = d.strings.empty() ? 0 : d.strings.front().size();
  set_bytes(d, block_size(run, length, count));
}

// --- Symbols and the module ---

void export_step(BeRun& run, DirectiveRecord& d) {
  for (SymbolEntry* symbol : d.symbols) {
    if (!symbol || (symbol->kind >= kSymAbsolute && symbol->kind <= kSymRelLabel)) continue;
    be_report(run, Msg::kNotDeclarable, msg::kError, -1, message_text(symbol->name));
    // Only a defined symbol was counted as an export at the end of the
    // front end, so none is withdrawn from the count here.
    symbol->flags &= static_cast<uint8_t>(~kSymFlagExported);
  }
}

// Bit values mix only with the bit operators themselves; BITADR and
// BITPOS are what takes a bit value apart.
bool mixes_bit_values(const Expression& e) {
  bool bit = false;
  bool other = false;
  for (const PostfixItem& item : e.items) {
    if (item.type == kItemOperator) {
      if (item.value == kOpBitOffset || item.value == kOpBitNumber) bit = true;
      else if (item.value != kOpBitadrW && item.value != kOpBitposW) other = true;
    } else if (item.type == kItemSymbol && item.symbol && (item.symbol->flags & kSymFlagBit)) {
      bit = true;
    }
  }
  return bit && other;
}

void bind_absolute(SymbolEntry& symbol, uint32_t value, uint32_t bit_offset, bool is_signed) {
  symbol.kind = kSymAbsolute;
  symbol.section = nullptr;
  symbol.value = value;
  symbol.group = is_signed ? 1 : 0;
  symbol.bit_value = bit_offset;
  if (bit_offset != 0) symbol.flags |= kSymFlagBit;
}

// The symbol takes an evaluated value that is absolute or simple
// relocatable; false for any other.
bool bind_value(BeRun& run, SymbolEntry& symbol, const Expression& e) {
  switch (classify_expression(run, e)) {
    case kClassAbsolute: bind_absolute(symbol, evaluated_value(e), bit_offset_of(e), signed_value(e)); return true;
    case kClassSimple: break;
    default: return false;
  }
  const std::optional<SectionOffset> so = section_offset_of(run, e);
  if (!so || !so->section) return false;
  SectionRecord& s = *so->section;
  symbol.kind = s.relocatable ? kSymRelLabel : kSymAbsLabel;
  symbol.section = &s;
  symbol.value = address_in(s, so->offset);
  symbol.bit_value = so->bit_offset;
  if (so->bit_offset != 0) symbol.flags |= kSymFlagBit;
  return true;
}

void equ_step(BeRun& run, StatementRecord& record, DirectiveRecord& d) {
  SymbolEntry* symbol = d.symbol;
  Expression* e = d.expr[1];
  if (!symbol || !e) return;
  if (mixes_bit_values(*e)) {
    be_report(run, Msg::kBadOperand, msg::kError, 0);
    settle_as_zero(run, *e);
    bind_absolute(*symbol, 0, 0, false);
    return;
  }
  const Value v = evaluate(run, *e, 0);
  if (v.kind == kValueForward) {
    SectionRecord* s = current_section(run);
    run.be.deferred.push_back({&record, s, s ? s->location : 0, statement_position(run)});
    return;
  }
  if (!bind_value(run, *symbol, *e)) report_not_absolute(run, *e, true, 0);
}

void take_start(BeRun& run, const SectionRecord& s, uint32_t offset) {
  if (s.type != kSecCode) be_warning(run, Msg::kStartNotInCode, 1);
  run.be.entry = true;
  run.be.entry_section = s.number;
  run.be.entry_offset = offset;
}

// The start address lies inside a section: an absolute address within
// one's range, or a place within a relocatable section's size.
void end_step(BeRun& run, DirectiveRecord& d) {
  run.be.entry = false;
  Expression* e = d.expr[0];
  if (!e) return;
  const Value v = evaluate(run, *e, 0);
  if (v.failed) return;
  if (v.kind == kValueAbsolute) {
    if (const SectionRecord* s = find_section(run, v.value)) take_start(run, *s, v.value - s->base);
    else be_report(run, Msg::kBadStartAddress, msg::kError);
    return;
  }
  if (v.kind == kValueRelative && classify_expression(run, *e) == kClassSimple) {
    const std::optional<SectionOffset> so = section_offset_of(run, *e);
    if (so && so->section && so->offset <= so->section->size) take_start(run, *so->section, so->offset);
    else be_report(run, Msg::kBadStartAddress, msg::kError);
    return;
  }
  report_not_absolute(run, *e, true, 0);
}

// --- Listing ---

// A value out of its range is left out, so the listing keeps the setting
// it had.
void form_value(BeRun& run, Expression*& e, int operand, uint32_t low, uint32_t high, bool zero_ok,
                const char* name) {
  if (!e) return;
  const std::optional<uint32_t> v = absolute_value(run, e, operand, false);
  const bool valid = v && ((zero_ok && *v == 0) || (*v >= low && *v <= high));
  if (v && !valid) be_report(run, Msg::kOutOfRange, msg::kError, -1, std::string(name));
  if (!valid && !run.be.dry) e = nullptr;
}

void space_step(BeRun& run, DirectiveRecord& d) {
  Expression* e = d.expr[0];
  if (!e) return;
  const std::optional<uint32_t> v = absolute_value(run, e, 0, false);
  if (v && *v < 256) return;
  if (v) be_report(run, Msg::kOutOfRange, msg::kError, 0);
  if (!run.be.dry) settle_as_zero(run, *e);
}

// One deferred .EQU evaluated where it stood; whether its symbol changed.
bool rebind(BeRun& run, const DeferredEqu& entry) {
  DirectiveRecord& d = *entry.record->directive;
  if (!d.symbol || !d.expr[1]) return false;
  SymbolEntry& symbol = *d.symbol;
  auto bound = [&symbol] { return std::tuple(symbol.kind, symbol.value, symbol.section, symbol.bit_value); };
  const auto before = bound();
  SectionRecord* s = entry.section;
  const uint32_t location = s ? s->location : 0;
  if (s) s->location = entry.location;
  run.fe.sections.current = s;
  run.fe.walk.position = entry.position;
  run.be.statement = entry.record;
  evaluate_expression(run, *d.expr[1]);
  if (!(d.expr[1]->flags & kExprEvalError)) bind_value(run, symbol, *d.expr[1]);
  if (s) s->location = location;
  return bound() != before;
}

bool is_data(uint32_t kind) {
  switch (kind) {
    case kDirKData:
    case kDirKDatab:
    case kDirKFdata:
    case kDirKFdatab:
    case kDirKRes:
    case kDirKFres: return true;
    default: return false;
  }
}

}  // namespace

void pass2_directive(BeRun& run, StatementRecord& record) {
  if (!record.directive) return;
  BackEnd& be = run.be;
  be.statement = &record;
  be.operand_index = -1;
  DirectiveRecord& d = *record.directive;
  mark_pending(run, d);
  retake_dry(run);
  switch (d.kind) {
    case kDirKEnd: end_step(run, d); break;
    case kDirKSection: section_step(run, d); break;
    case kDirKAlign: align_step(run, d); break;
    case kDirKOrg: org_step(run, d); break;
    case kDirKSkip: skip_step(run, d); break;
    case kDirKExport: export_step(run, d); break;
    case kDirKEqu: equ_step(run, record, d); break;
    case kDirKData:
    case kDirKBit: data_step(run, d); break;
    case kDirKDatab: datab_step(run, d); break;
    case kDirKFdata: fdata_step(run, d); break;
    case kDirKFdatab: fdatab_step(run, d); break;
    case kDirKRes:
    case kDirKResBits:
    case kDirKFres: res_step(run, d); break;
    case kDirKSdata: sdata_step(d); break;
    case kDirKSdatab: sdatab_step(run, d); break;
    case kDirKForm:
      form_value(run, d.expr[0], 0, 20, 255, true, "lin");
      form_value(run, d.expr[1], 1, 80, 1023, false, "col");
      break;
    case kDirKSpace: space_step(run, d); break;
    case kDirKAssignBank: bank_directive_step(run, d); break;
    default: break;
  }
  if (d.kind == kDirKAlign || d.kind == kDirKOrg) osy_directive(run, d);
  be.operand_index = -1;
}

void bind_deferred_equs(BeRun& run) {
  BackEnd& be = run.be;
  if (be.deferred.empty()) return;
  SectionRecord* const current = current_section(run);
  const uint32_t position = run.fe.walk.position;
  be.binding_deferred = true;
  be.dry = true;
  // Each .EQU is evaluated where it stood, until none changes. The rounds
  // go forward and back in turn, so that a chain of .EQUs that each name
  // an earlier one, or each a later one, is bound in one round.
  const size_t count = be.deferred.size();
  for (size_t round = 0; round <= count; ++round) {
    bool changed = false;
    for (size_t i = 0; i < count; ++i) changed |= rebind(run, be.deferred[round % 2 ? count - 1 - i : i]);
    if (!changed) break;
  }
  be.binding_deferred = false;
  be.dry = false;
  be.statement = nullptr;
  run.fe.sections.current = current;
  run.fe.walk.position = position;
}

void move_directive(BeRun& run, StatementRecord& record) {
  if (!record.directive) return;
  run.be.statement = &record;
  retake_dry(run);
  DirectiveRecord& d = *record.directive;
  switch (d.kind) {
    case kDirKSection:
      if (d.section) select_section(run, *d.section);
      break;
    case kDirKAlign:
      // After the size decisions an alignment pads anew; the final pass
      // only repeats the padding.
      if (run.be.pass == Pass::PostDecision) apply_alignment(run, d);
      else advance(run, d.number[1]);
      break;
    case kDirKOrg: set_location(run, d.number[1]); break;
    case kDirKSkip: advance(run, d.number[1]); break;
    case kDirKBank: bank_directive_step(run, d); break;
    default:
      if (is_data(d.kind) && !bit_elements(d) && before_final(run)) align_data(run, d.number[1]);
      break;
  }
}

}  // namespace qasm::be
