// The data and storage directives: each leaves one directive record with
// its size code, unit size and operands; the back end evaluates the values
// and makes the bytes. Floating constants are converted here already, so
// the record carries their bytes.
#include <string>
#include <vector>

#include "common/float/float_convert.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"

namespace qasm::fe {
namespace {

constexpr size_t kStringLimit = 4095;

uint32_t unit_size(uint32_t size) {
  switch (size) {
    case kSizeByte: return 1;
    case kSizeHalf: return 2;
    case kSizeExtended: return 3;
    case kSizeLong: return 4;
    case kSizeWord: return 2;
    case kSizeSingle: return 4;
    case kSizeDouble: return 8;
    case kSizeExtFloat: return 12;
    default: return 0;   // bits
  }
}

Scanner& scanner(FeRun& run) { return run.fe.scanner; }
bool at_comma(FeRun& run) { return scanner(run).token.kind == ','; }

Expression* zero(FeRun& run) {
  Expression* e = nullptr;
  set_constant_expression(run, &e, 0);
  return e;
}

// Bit data right after a label record: the label addresses the first bit,
// whether it stands on this line or alone on the line before.
void bit_label_before(FeRun& run, uint32_t size) {
  if (size != kSizeBit) return;
  const StatementRecord* here = run.fe.statements.current;
  StatementRecord* before = here ? here->previous : nullptr;
  if (before && before->kind == kStmtLabel && before->label) before->label->flags |= kSymFlagBit;
}

// A value expression; one that fails was reported in its operand and
// counts as 0, so the operands after it keep their places.
Expression* value_operand(FeRun& run, int operand, uint32_t flags) {
  Expression* e = nullptr;
  const int rc = expression_operand(run, operand, flags, &e);
  if (e == nullptr || !expr_parsed(rc)) return zero(run);
  return e;
}

// A repeat or reservation count; nullptr after an error, which dropped the
// statement: without a count there is no size to allocate.
Expression* count_operand(FeRun& run, uint32_t flags) {
  Expression* e = nullptr;
  const int rc = expression_operand(run, 1, kExprSkipToEndOnError | flags, &e);
  if (e == nullptr || !expr_parsed(rc)) {
    drop_statement(run, false);
    return nullptr;
  }
  return e;
}

// After the count of .DATAB, .FDATAB and .SDATAB; false after error 567,
// which dropped the statement.
bool second_operand(FeRun& run) {
  if (at_comma(run)) return true;
  report_here(run, Msg::kNoOperands, msg::kError);
  drop_directive(run);
  return false;
}

// An operand that is not of its kind is passed over up to the next comma,
// or for the last operand up to the end.
void skip_bad_operand(FeRun& run, int operand, bool last) {
  report_in_operand(run, Msg::kBadOperand, msg::kError, operand);
  if (last) skip_statement(run);
  else skip_to_comma(run);
}

// What follows an operand that was read whole: extra text, warned about,
// up to the next comma or for the last operand up to the end.
void after_operand(FeRun& run, bool last) {
  next_token(run);
  if (last) skip_statement_with_warning(run);
  else skip_to_comma_with_warning(run);
}

void collect_values(FeRun& run, std::vector<Expression*>& values, const char* routine) {
  for (int operand = 1;; ++operand) {
    Expression* e = value_operand(run, operand, 0);
    guarded(run, routine, [&] { values.push_back(e); });
    if (!at_comma(run)) return;
  }
}

// One string operand, escapes applied; an empty string for anything else.
std::string string_operand(FeRun& run, int operand, bool last) {
  const Token& t = next_token(run);
  if (t.kind != kTokString) {
    skip_bad_operand(run, operand, last);
    return std::string();
  }
  std::string content;
  std::string bytes;
  string_content(t, content, kScanBuffer, kanji_code(run));
  escape_copy(run, content, bytes);
  if (bytes.size() > kStringLimit) {
    report_in_operand(run, Msg::kConstantTooLong, msg::kError, operand);
    bytes.resize(kStringLimit);
  }
  after_operand(run, last);
  return bytes;
}

// --- Floating constants ---

flt::FloatMode float_mode(const FeRun& run) {
  flt::FloatMode m;
  m.fixed = run.is_set(kOpt_FIXED) && !run.is_set(kOpt_FLOAT);
  m.fraction_bits = run.value(kOpt_FIXED);
  return m;
}

bool hex_form(std::string_view text) {
  if (text.empty()) return false;
  return text[0] == 'H' || text[0] == 'h' || (text.size() > 1 && (text[1] == 'x' || text[1] == 'X'));
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// H'... or 0x...: the digits are the bytes themselves, most significant
// first as written, stored least significant first. Digits that are
// missing count as 0 at the low end.
void hex_bytes(FeRun& run, std::string_view text, FloatConstant& c, int operand) {
  const size_t want = size_t{c.byte_count} * 2;
  size_t i = 0;
  for (size_t at = 2; i < want; ++i, ++at) {
    const int d = at < text.size() ? hex_digit(text[at]) : -1;
    if (d < 0) break;
    const size_t byte = c.byte_count - 1 - i / 2;
    c.bytes[byte] = static_cast<uint8_t>(c.bytes[byte] | (i % 2 == 0 ? d << 4 : d));
  }
  if (i < want) report_in_operand(run, Msg::kFewHexDigits, msg::kError, operand);
  else if (2 + i < text.size() && hex_digit(text[2 + i]) >= 0)
    report_in_operand(run, Msg::kManyHexDigits, msg::kError, operand);
}

// The exponent letter must name the size it is converted to; E or none
// fits every size.
bool letter_fits(uint32_t letter, uint32_t bytes) {
  switch (letter) {
    case 0: return true;
    case 1: return bytes == 4;
    case 2: return bytes == 8;
    case 4: return bytes == 12;
    default: return false;
  }
}

void convert(FeRun& run, const Token& t, uint32_t size, FloatConstant& c, int operand) {
  if (!letter_fits(t.value, c.byte_count)) report_in_operand(run, Msg::kExponentLetter, msg::kError, operand);
  switch (flt::convert_constant(t.text, size, float_mode(run), c.bytes.data())) {
    case flt::kConstConverted: break;
    case flt::kConstUnderflow: report_in_operand(run, Msg::kFloatUnderflow, msg::kError, operand); break;
    case flt::kConstOverflow: report_in_operand(run, Msg::kFloatOverflow, msg::kError, operand); break;
    case flt::kConstFixedWide:
      c.bytes.fill(0);
      report_in_operand(run, Msg::kFixedPointWide, msg::kError, operand);
      break;
    case flt::kConstFixedRange:
      c.bytes.fill(0);
      report_in_operand(run, Msg::kOutOfRange, msg::kError, operand);
      break;
    default: report_fatal(run, Msg::kInternalError, "FDI(F')");
  }
}

// One floating operand, read in the scanner's floating mode.
FloatConstant float_operand(FeRun& run, int operand, uint32_t size, bool last) {
  FloatConstant c;
  c.size_code = static_cast<uint8_t>(size >> 8);
  c.byte_count = static_cast<uint8_t>(unit_size(size));
  const Token& t = next_token(run);
  if (t.kind == kTokInteger && hex_form(t.text)) {
    hex_bytes(run, t.text, c, operand);
  } else if (t.kind == kTokFloat) {
    convert(run, t, size, c, operand);
  } else if (t.kind != kTokBad) {
    // A bad token was reported by the scanner and stands for 0.
    skip_bad_operand(run, operand, last);
    return c;
  }
  after_operand(run, last);
  return c;
}

class FloatingMode {
 public:
  explicit FloatingMode(FeRun& run) : s_(scanner(run)) { s_.floating = true; }
  ~FloatingMode() { s_.floating = false; }
  FloatingMode(const FloatingMode&) = delete;
  FloatingMode& operator=(const FloatingMode&) = delete;

 private:
  Scanner& s_;
};

void record_in_template(FeRun& run, const DirectiveRecord& d) {
  if (StructTemplate* tpl = template_of_current_section(run)) template_record_copy(run, *tpl, d);
}

// The record of a directive with a size suffix: its size code and unit size.
DirectiveRecord& sized_record(FeRun& run, uint32_t kind, uint32_t size) {
  DirectiveRecord& d = new_directive(run, kind, kLocMoves);
  d.number[0] = size;
  d.number[1] = unit_size(size);
  return d;
}

}  // namespace

void dir_data(FeRun& run, uint32_t, uint32_t size) {
  bit_label_before(run, size);
  DirectiveRecord& d = sized_record(run, kDirKData, size);
  collect_values(run, d.values, "FDI_DATA");
  record_in_template(run, d);
}

void dir_bit(FeRun& run, uint32_t, uint32_t) {
  DirectiveRecord& d = new_directive(run, kDirKBit, kLocMoves);
  d.number[0] = kSizeBit;
  collect_values(run, d.values, "FDIdbit");
  record_in_template(run, d);
}

void dir_datab(FeRun& run, uint32_t, uint32_t size) {
  Expression* count = count_operand(run, 0);
  if (!count || !second_operand(run)) return;
  Expression* value = value_operand(run, 2, kExprEndAfter);
  bit_label_before(run, size);
  DirectiveRecord& d = sized_record(run, kDirKDatab, size);
  d.expr[2] = count;
  d.expr[3] = value;
}

void dir_fdata(FeRun& run, uint32_t, uint32_t size) {
  DirectiveRecord& d = sized_record(run, kDirKFdata, size);
  FloatingMode floating(run);
  for (int operand = 1;; ++operand) {
    FloatConstant c = float_operand(run, operand, size, false);
    guarded(run, "FDI_FDATA", [&] { d.floats.push_back(c); });
    if (!at_comma(run)) return;
  }
}

void dir_fdatab(FeRun& run, uint32_t, uint32_t size) {
  Expression* count = count_operand(run, 0);
  if (!count || !second_operand(run)) return;
  FloatConstant c;
  {
    FloatingMode floating(run);
    c = float_operand(run, 2, size, true);
  }
  DirectiveRecord& d = sized_record(run, kDirKFdatab, size);
  d.expr[2] = count;
  guarded(run, "MMset_fdatab", [&] { d.floats.push_back(c); });
}

void dir_sdata(FeRun& run, uint32_t, uint32_t) {
  DirectiveRecord& d = new_directive(run, kDirKSdata, kLocMoves);
  for (int operand = 1;; ++operand) {
    std::string text = string_operand(run, operand, false);
    guarded(run, "FDI_SDATA", [&] { d.strings.push_back(std::move(text)); });
    if (!at_comma(run)) return;
  }
}

void dir_sdatab(FeRun& run, uint32_t, uint32_t) {
  Expression* count = count_operand(run, 0);
  if (!count || !second_operand(run)) return;
  std::string text = string_operand(run, 2, true);
  DirectiveRecord& d = new_directive(run, kDirKSdatab, kLocMoves);
  d.expr[0] = count;
  guarded(run, "MMset_sdatab", [&] { d.strings.push_back(std::move(text)); });
}

void dir_res(FeRun& run, uint32_t code, uint32_t size) {
  Expression* count = count_operand(run, kExprEndAfter);
  if (!count) return;
  bit_label_before(run, size);   // never for .FRES, which has no bit size
  const uint32_t kind = code == kDcFres ? kDirKFres : kDirKRes;
  DirectiveRecord& d = sized_record(run, kind, size);
  d.expr[2] = count;
  // new_directive leaves only .RES to the handler's own copy.
  if (kind == kDirKRes) record_in_template(run, d);
}

}  // namespace qasm::fe
