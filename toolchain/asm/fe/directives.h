// The directives of the front end: the two directive tables, the size
// letters, the shared operand helpers of the handlers and the handlers
// themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/msg/diag_line.h"
#include "toolchain/asm/messages/asm513_ids.h"
#include "toolchain/asm/option_ids.h"

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

struct Expression;

// The handler of a directive row: the directive code and the size code.
using DirectiveHandler = void (*)(FeRun& run, uint32_t code, uint32_t size);

enum DirectiveFlag : uint8_t {
  kDirLabelAddress = 0x01,   // a label defines an address label
  kDirLabelIsName = 0x02,    // the label is the directive's name operand
};

struct DirectiveRow {
  std::string_view word;
  uint8_t code;
  uint8_t flags;
  uint16_t allowed_sizes;    // size codes of the letters allowed as suffix
  uint16_t default_size;
  bool needs_section;
  DirectiveHandler handler;
  uint8_t register_group = 0;   // .REG: the group its lists must have
};

// Directive codes of the tables (not the record kinds).
enum DirectiveCode : uint8_t {
  kDcEnd = 1, kDcProgram = 2, kDcSection = 3, kDcAlign = 4, kDcOrg = 5, kDcSkip = 6,
  kDcExport = 7, kDcGlobal = 8, kDcImport = 9, kDcEqu = 10, kDcReg = 11, kDcData = 12,
  kDcDatab = 13, kDcFdata = 14, kDcFloat = 15, kDcFdatab = 16, kDcFres = 17, kDcRes = 18,
  kDcSdata = 19, kDcSdatab = 20, kDcDebug = 21, kDcForm = 22, kDcTitle = 23, kDcHeading = 24,
  kDcSubheading = 25, kDcList = 26, kDcPage = 27, kDcSpace = 28, kDcLibrary = 29, kDcBit = 30,
  kDcStruct = 32, kDcEnds = 33, kDcBank = 34, kDcAssignBank = 35, kDcRegPass = 36,
};

// The first table (type 2 words), the second (type 4) and the debug
// directives (type 3), in table order.
std::span<const DirectiveRow> directive_table();
std::span<const DirectiveRow> directive_table2();
std::span<const std::string_view> debug_directive_words();

// The pass state the directives share.
struct DirectiveState {
  uint32_t code = 0;          // the directive being handled
  uint32_t size = 0;          // its size code
  Expression* start_symbol = nullptr;   // of .END
};

// Runs one directive row for the current statement: the label rule, the
// structure-body rule, the size suffix, the default section, the handler.
void invoke_directive(FeRun& run, const DirectiveRow& row);
// Runs one debug directive (its row in debug_directive_words).
void invoke_debug_directive(FeRun& run, uint32_t row);
// A statement naming a structure: the instantiation (template number).
void structure_instance(FeRun& run, uint32_t template_number);

// --- Operand helpers of the handlers ---

// At the current token, without the scanner's high-water test.
void report_here(FeRun& run, Msg number, msg::Severity severity, const std::optional<std::string>& text = {});
// With the text "in operand %d"; for 514, 516, 519, 528 and 529 the
// parser's own text when it gave one.
void report_in_operand(FeRun& run, Msg number, msg::Severity severity, int operand);

enum ExprOperandFlag : uint32_t {
  kExprSkipToEndOnError = 0x01,   // after an error skip the statement, not to the comma
  kExprEndAfter = 0x02,           // after success skip the statement, with 535 for extra text
};
// Parses an expression operand (`operand` from 1); the parser's result.
// An error is reported in the operand and skipped over as the flags say;
// after success the rest up to the comma (or the end) gives warning 535.
int expression_operand(FeRun& run, int operand, uint32_t flags, Expression** out);

struct Keyword {
  std::string_view word;     // upper case
  uint32_t bits;             // the low byte is the keyword's group
  uint8_t entry;             // directive value table entry it sets, or 0
  int32_t value;             // the value it sets there
  bool needs_value;          // must be followed by "=" and an expression
};
// check_keyword: the keyword at the scanner (its index), the "=" passed over
// for a keyword that needs a value; -1 after reporting 542, 553, 554 or
// 548 (the caller skips). `used` collects the groups of the statement.
int check_keyword(FeRun& run, std::span<const Keyword> table, uint32_t& used, int operand);

// An error dropped the statement: it becomes a listing line and the rest
// of it is skipped.
void drop_directive(FeRun& run);

// Already given: when the directive value table entry is set, error 536
// with the operation word, the statement dropped and skipped; true then.
bool already_given(FeRun& run, DirId entry);

// The module-name rule: an invalid first character (not a letter or "_")
// and every later one that is not an identifier character becomes "_" (a
// double-byte character "__"); true when something was replaced.
bool sanitize_module_name(FeRun& run, std::string& name);

// --- The handlers of the section, symbol, module and listing directives ---
void dir_section(FeRun& run, uint32_t code, uint32_t size);
void dir_location(FeRun& run, uint32_t code, uint32_t size);   // .ORG .ALIGN .SKIP
void dir_equ(FeRun& run, uint32_t code, uint32_t size);
void dir_reg(FeRun& run, uint32_t code, uint32_t size);
void dir_declare(FeRun& run, uint32_t code, uint32_t size);    // .EXPORT .GLOBAL .IMPORT
void dir_end(FeRun& run, uint32_t code, uint32_t size);
void dir_program(FeRun& run, uint32_t code, uint32_t size);
void dir_library(FeRun& run, uint32_t code, uint32_t size);
void dir_heading(FeRun& run, uint32_t code, uint32_t size);    // .TITLE .HEADING .SUBHEADING
void dir_form(FeRun& run, uint32_t code, uint32_t size);
void dir_list(FeRun& run, uint32_t code, uint32_t size);
void dir_page(FeRun& run, uint32_t code, uint32_t size);
void dir_space(FeRun& run, uint32_t code, uint32_t size);
void dir_debug(FeRun& run, uint32_t code, uint32_t size);
void dir_reg_pass(FeRun& run, uint32_t code, uint32_t size);
// --- The data, storage and structure directives ---
void dir_data(FeRun& run, uint32_t code, uint32_t size);     // .DATA .BYTE .HALF .EXTEND .LONG .WORD
void dir_datab(FeRun& run, uint32_t code, uint32_t size);
void dir_fdata(FeRun& run, uint32_t code, uint32_t size);    // .FDATA .FLOAT .DOUBLE
void dir_fdatab(FeRun& run, uint32_t code, uint32_t size);
void dir_sdata(FeRun& run, uint32_t code, uint32_t size);    // .SDATA .ASCII
void dir_sdatab(FeRun& run, uint32_t code, uint32_t size);
void dir_bit(FeRun& run, uint32_t code, uint32_t size);
void dir_res(FeRun& run, uint32_t code, uint32_t size);      // .RES .FRES
void dir_struct(FeRun& run, uint32_t code, uint32_t size);
void dir_ends(FeRun& run, uint32_t code, uint32_t size);

}  // namespace qasm::fe
