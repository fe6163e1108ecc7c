// The directive tables and the invocation of a directive row: the label
// rule, the structure-body rule, the size suffix and the default section
// before the handler runs.
#include <array>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/debug_info.h"
#include "toolchain/asm/fe/dir_bank.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/scanner.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statement_reader.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"

namespace qasm::fe {
namespace {

constexpr uint16_t I = kSizeBit, B = kSizeByte, H = kSizeHalf, E = kSizeExtended, L = kSizeLong,
                   W = kSizeWord, S = kSizeSingle, D = kSizeDouble, X = kSizeExtFloat;
constexpr uint16_t kIntegerSizes = I | B | H | E | L | W;
constexpr uint16_t kFloatSizes = S | D | X;
constexpr uint8_t kLabel = kDirLabelAddress;
constexpr uint8_t kNamed = kDirLabelAddress | kDirLabelIsName;

// clang-format off
constexpr std::array<DirectiveRow, 39> kTable = {{
    {".ORG",        kDcOrg,        0,      0, 0, true,  dir_location},
    {".ALIGN",      kDcAlign,      0,      0, 0, true,  dir_location},
    {".SKIP",       kDcSkip,       0,      0, 0, true,  dir_location},
    {".SECTION",    kDcSection,    0,      0, 0, false, dir_section},
    {".EQU",        kDcEqu,        kNamed, 0, 0, false, dir_equ},
    {".END",        kDcEnd,        0,      0, 0, false, dir_end},
    {".EXPORT",     kDcExport,     0,      0, 0, false, dir_declare},
    {".IMPORT",     kDcImport,     0,      0, 0, false, dir_declare},
    {".GLOBAL",     kDcGlobal,     0,      0, 0, false, dir_declare},
    {".DATA",       kDcData,       kLabel, kIntegerSizes, W, true, dir_data},
    {".BYTE",       kDcData,       kLabel, 0, B, true,  dir_data},
    {".HALF",       kDcData,       kLabel, 0, H, true,  dir_data},
    {".EXTEND",     kDcData,       kLabel, 0, E, true,  dir_data},
    {".LONG",       kDcData,       kLabel, 0, L, true,  dir_data},
    {".WORD",       kDcData,       kLabel, 0, W, true,  dir_data},
    {".DATAB",      kDcDatab,      kLabel, kIntegerSizes, W, true, dir_datab},
    {".FDATA",      kDcFdata,      kLabel, kFloatSizes, S, true, dir_fdata},
    {".FLOAT",      kDcFloat,      kLabel, 0, S, true,  dir_fdata},
    {".DOUBLE",     kDcFloat,      kLabel, 0, D, true,  dir_fdata},
    {".FDATAB",     kDcFdatab,     kLabel, kFloatSizes, S, true, dir_fdatab},
    {".SDATA",      kDcSdata,      kLabel, 0, 0, true,  dir_sdata},
    {".ASCII",      kDcSdata,      kLabel, 0, 0, true,  dir_sdata},
    {".SDATAB",     kDcSdatab,     kLabel, 0, 0, true,  dir_sdatab},
    {".BIT",        kDcBit,        kLabel, 0, I, true,  dir_bit},
    {".STRUCT",     kDcStruct,     kNamed, 0, 0, false, dir_struct},
    {".ENDS",       kDcEnds,       kNamed, 0, 0, false, dir_ends},
    {".RES",        kDcRes,        kLabel, kIntegerSizes, W, true, dir_res},
    {".FRES",       kDcFres,       kLabel, kFloatSizes, S, true, dir_res},
    {".DEBUG",      kDcDebug,      0,      0, 0, false, dir_debug},
    {".PROGRAM",    kDcProgram,    0,      0, 0, false, dir_program},
    {".LIBRARY",    kDcLibrary,    0,      0, 0, false, dir_library},
    {".TITLE",      kDcTitle,      0,      0, 0, false, dir_heading},
    {".HEADING",    kDcHeading,    0,      0, 0, false, dir_heading},
    {".SUBHEADING", kDcSubheading, 0,      0, 0, false, dir_heading},
    {".FORM",       kDcForm,       0,      0, 0, false, dir_form},
    {".LIST",       kDcList,       0,      0, 0, false, dir_list},
    {".PAGE",       kDcPage,       0,      0, 0, false, dir_page},
    {".SPACE",      kDcSpace,      0,      0, 0, false, dir_space},
    {".REG_PASS",   kDcRegPass,    0,      0, 0, false, dir_reg_pass},
}};

constexpr std::array<DirectiveRow, 3> kTable2 = {{
    {".REG",        kDcReg,        kNamed, 0, 0, false, dir_reg, 3},
    {".BANK",       kDcBank,       kNamed, 0, 0, false, dir_bank},
    {".ASSIGNBANK", kDcAssignBank, 0,      0, 0, false, dir_assignbank},
}};
// clang-format on

constexpr std::array<std::string_view, 12> kDebugWords = {
    "._LANGUAGE", "._FILE", "._LINE", "._CONFIG", "._SYMBOL", "._BTYPE",
    "._FPARAM", "._TYPED", "._ARRAY", "._POINTER", "._FUNCTION", "._MEMBER",
};

}  // namespace

std::span<const DirectiveRow> directive_table() { return kTable; }
std::span<const DirectiveRow> directive_table2() { return kTable2; }
std::span<const std::string_view> debug_directive_words() { return kDebugWords; }

namespace {

Scanner& scanner(FeRun& run) { return run.fe.scanner; }
const Token& operation(FeRun& run) { return run.fe.reader.operation; }
const Token& label(FeRun& run) { return run.fe.reader.label; }
bool has_label(FeRun& run) { return !label(run).text.empty(); }

bool in_structure_body(FeRun& run) {
  const SectionRecord* s = run.fe.sections.current;
  return s && s->structure;
}

// The label of a directive that allocates: an address label with a record
// of its own (a bit label for .BIT). A name defined already is reported
// and the directive still runs, so the addresses after it do not move.
void define_directive_label(FeRun& run, bool bit_label) {
  const Token& l = label(run);
  if (l.text.empty() || l.kind != kTokName) return;
  SymbolEntry* entry = nullptr;
  if (define_label(run, l, &entry) != 0) {
    report_at_statement(run, Msg::kAlreadyDefined, msg::kError, message_text(l.text), l.line);
    return;
  }
  if (bit_label) entry->flags |= kSymFlagBit;
  set_label(run, *entry);
  new_statement(run);
}

// The label rule of a row; false when the statement was dropped.
bool label_rule(FeRun& run, const DirectiveRow& row) {
  if (has_label(run)) {
    if (!(row.flags & kDirLabelAddress)) {
      report_at_statement(run, Msg::kLabelIgnored, msg::kWarning, message_text(label(run).text), label(run).line);
    } else if (!(row.flags & kDirLabelIsName)) {
      define_directive_label(run, row.code == kDcBit);
    }
    return true;
  }
  if ((row.flags & kDirLabelIsName) && row.code != kDcEnds) {
    report_here(run, Msg::kNameRequired, msg::kError);
    drop_directive(run);
    return false;
  }
  return true;
}

bool structure_rule(FeRun& run, const DirectiveRow& row) {
  if (!in_structure_body(run)) return true;
  switch (row.code) {
    case kDcData: case kDcRes: case kDcBit: case kDcEnds: return true;
    case kDcEnd: report_here(run, Msg::kEndInStructure, msg::kError); break;
    default: report_here(run, Msg::kDirectiveInStructure, msg::kError, message_text(operation(run).text)); break;
  }
  drop_directive(run);
  return false;
}

uint32_t size_of_letter(std::string_view text) {
  if (text.size() != 1) return 0;
  switch (text[0]) {
    case 'I': case 'i': return kSizeBit;
    case 'B': case 'b': return kSizeByte;
    case 'H': case 'h': return kSizeHalf;
    case 'E': case 'e': return kSizeExtended;
    case 'L': case 'l': return kSizeLong;
    case 'W': case 'w': return kSizeWord;
    case 'S': case 's': return kSizeSingle;
    case 'D': case 'd': return kSizeDouble;
    case 'X': case 'x': return kSizeExtFloat;
    default: return 0;
  }
}

bool ends_word(const Token& t) { return t.kind == kTokBlank || t.kind == kTokEnd; }

// The size suffix right after the directive word; false after the
// statement was dropped. The scanner is left at the operands with blanks
// skipped.
bool size_suffix(FeRun& run, const DirectiveRow& row, uint32_t& size) {
  size = row.default_size;
  const Token* t = &next_token(run);
  if (t->kind == '.') {
    const Token& letter = next_token(run);
    const uint32_t given = (letter.kind == kTokName || letter.kind == kTokRegister) ? size_of_letter(letter.text) : 0;
    if (given == 0) {
      // The word that is no size letter; a blank or a comma is no word.
      const bool word = letter.kind != kTokBlank && letter.kind != kTokEnd && letter.kind != ',';
      report_here(run, Msg::kBadSizeQualifier, msg::kError, word ? std::optional<std::string>(message_text(letter.text)) : std::nullopt);
      drop_directive(run);
      return false;
    }
    if (given & row.allowed_sizes) size = given;
    else report_here(run, Msg::kSizeNotAllowed, msg::kError);
    t = &next_token(run);
  }
  if (!ends_word(*t)) {
    report_here(run, Msg::kTextAfterOperationWord, msg::kError);
    drop_directive(run);
    return false;
  }
  mark(run, kMarkDirective);
  scanner(run).skip_blanks = true;
  return true;
}

}  // namespace

void invoke_directive(FeRun& run, const DirectiveRow& row) {
  if (!label_rule(run, row)) return;
  if (!structure_rule(run, row)) return;
  uint32_t size = 0;
  if (!size_suffix(run, row, size)) return;
  if (row.needs_section) need_section(run);
  DirectiveState& d = run.fe.dir;
  d.code = row.code;
  d.size = size;
  row.handler(run, row.code, size);
  if (row.code == kDcEnd) run.fe.end_seen = true;
}

void invoke_debug_directive(FeRun& run, uint32_t row) {
  define_directive_label(run, false);
  if (!run.is_set(kOpt_g)) {
    make_comment(run);
    skip_statement(run);
    return;
  }
  if (!ends_word(next_token(run))) {
    report_here(run, Msg::kInvalidOperand, msg::kError, std::string("-- meaningless describe --"));
    drop_directive(run);
    // The handler still runs; it finds no operands.
  }
  scanner(run).skip_blanks = true;
  debug_directive(run, row);
}

}  // namespace qasm::fe
