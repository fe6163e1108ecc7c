// The back end: the passes that give every statement its bytes and its
// relocation items, the pass-2 evaluation of expressions, and the pass-2
// step of the directives. It walks the statement records the front end
// built and leaves in them what the object writer and the listing read.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/msg/diag_line.h"
#include "common/omf/fixup.h"
#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/messages/asm513_ids.h"

namespace qasm::fe {
struct SectionRecord;
struct SymbolEntry;
}

namespace qasm::be {

// A field of an instruction that the linker completes. Bit offsets count
// from the most significant bit of the byte at `position`; the value's
// bits fill the parts from the most significant end, in list order.
struct RelocItem {
  RelocItem* next = nullptr;
  fe::Expression* expr = nullptr;
  uint8_t extra_parts = 0;     // entries used in `parts`
  uint8_t position = 0;        // byte offset of the field in the instruction
  uint8_t bit_offset = 0;      // first part
  uint8_t bit_width = 0;
  uint8_t flags = 0;           // kRelocCodeBank
  std::array<std::array<uint8_t, 2>, 3> parts{};   // {bit offset, width}
};
constexpr uint8_t kRelocCodeBank = omf::kFixupSameBank;   // the value must lie in the field's own bank

// How an operand is addressed, as the encoders choose their opcodes.
enum DescForm : uint8_t {
  kFormNone = 0,
  kFormAtA = 1,            // @A
  kFormAtAL = 2,           // @AL
  kFormAtRW = 3,           // @RWi, general or short form by the encoder
  kFormAtRL = 4,           // @RLi
  kFormShortDisp8 = 5,     // @RWi+disp8 in a short opcode
  kFormRLDisp8 = 6,        // @RLi+disp8
  kFormSPDisp8 = 7,        // @SP+disp8
  kFormEa = 8,             // general effective address, code in `ea`
};

// Spaces of an address operand (the space qualifier codes).
enum Space : uint8_t { kSpaceNone = 0, kSpaceIo = 8, kSpaceDirect = 9, kSpaceAbsolute = 10 };

// Bank register numbers (also the bank qualifier codes).
enum BankRegister : uint8_t {
  kBankNone = 0, kBankDTB = 1, kBankADB = 2, kBankSSB = 3, kBankUSB = 4, kBankDPR = 5, kBankSPB = 6,
  kBankPCB = 7,
};

// One operand as the encoders see it: its addressing settled, its value
// field sized and checked.
struct OperandDesc {
  uint8_t category = 0;        // fe::OperandCategory
  uint8_t reg = 255;           // register number, list mask or base register; 255 none
  uint8_t reg_group = 0;
  uint8_t sign_mode = 0;
  uint8_t width = 0;           // bits of the immediate or address
  uint8_t form = kFormNone;
  uint8_t ea = 0;              // effective-address code 0-31
  uint8_t bank = kBankNone;    // explicit, or the bank of the symbol's section
  uint8_t default_bank = kBankNone;
  uint8_t space = kSpaceNone;
  uint8_t size_qualifier = 0;  // fe::SizeQualifier
  uint8_t field_bytes = 0;     // bytes of the value field
  uint8_t kind = 0;
  bool direct = false;         // a displacement or target the back end gave directly
  fe::Expression* expr = nullptr;
  fe::SectionRecord* symbol_section = nullptr;
};

// Classification of an evaluated expression.
enum ExprClass : int {
  kClassAbsolute = 1,
  kClassForward = 3,     // only before the final pass
  kClassSimple = 4,      // one symbol plus or minus constants, none imported
  kClassComplex = 5,
};

// The result of evaluate-operand.
enum OperandValue : int {
  kValueAbsolute = 0,
  kValueRelative = 1,    // relative to a section
  kValueImported = 2,    // holds an imported or undefined symbol
  kValueForward = 3,
};

// Which walk over the records runs.
enum class Pass : uint8_t {
  None,
  First,          // phase BE
  PostDecision,   // OSY, after the branch-size decisions
  Final,          // OSY, the pass whose results are kept
};

struct SectionOffset {
  fe::SectionRecord* section = nullptr;
  uint32_t offset = 0;       // byte offset in the section
  uint32_t bit_offset = 0;   // 0-7
};

// An .EQU whose value lay ahead when the pass reached it, with the place
// it stands at, so that its value can be taken once the pass is over.
struct DeferredEqu {
  fe::StatementRecord* record = nullptr;
  fe::SectionRecord* section = nullptr;
  uint32_t location = 0;
  uint32_t position = 0;   // statement position
};

// The evaluator's working stacks, kept from one evaluation to the next.
struct EvaluationStacks;
struct EvaluationStacksDeleter {
  void operator()(EvaluationStacks* stacks) const;
};

// The parts list of the indirect-operand fill, kept from one fill to the
// next (indirect_fill.cpp).
struct IndirectParts;
struct IndirectPartsDeleter {
  void operator()(IndirectParts* parts) const;
};
IndirectParts* make_indirect_parts();

struct BackEnd {
  Pass pass = Pass::None;
  bool dry = false;                 // diagnostics, code and items are not kept
  bool bit_operand = false;         // a bit operand is being evaluated (no 516)
  int operand_index = -1;           // 0-3 for "in operand %d", -1 none
  std::string error_text;           // insert of the last evaluation error
  // Where an evaluation builds its result before it is copied into the
  // expression at its size.
  std::vector<fe::PostfixItem> evaluation_items;
  fe::StatementRecord* statement = nullptr;   // the record being handled

  // The encoding of one instruction.
  std::array<OperandDesc, 3> operands{};
  int operand_count = 0;
  uint8_t bit_number = 0;           // of the statement's bit operand
  std::array<uint8_t, 16> code{};
  uint8_t length = 0;               // bytes in `code`
  uint8_t position = 0;             // position counter of the field being emitted
  uint8_t code_bank = 0;            // kRelocCodeBank for the statement's fields
  RelocItem* relocs = nullptr;      // this pass's items of the statement
  RelocItem* relocs_tail = nullptr;
  fe::StatementRecord* insert_origin = nullptr;   // the record insertions started from
  // The last copy duplicate_machine made, while no statement has taken it: an
  // insertion of it takes the copy itself instead of copying it again.
  fe::MachineRecord* fresh_copy = nullptr;

  std::unique_ptr<EvaluationStacks, EvaluationStacksDeleter> evaluation_stacks;
  std::unique_ptr<IndirectParts, IndirectPartsDeleter> indirect_parts{make_indirect_parts()};

  // Arenas: never freed during the run.
  RecordArena<RelocItem> reloc_items;
  ByteArena code_blocks;
  RecordArena<fe::MachineRecord> machines;
  RecordArena<fe::OperandItem> operand_items;
  RecordArena<fe::OperandElement> elements;
  RecordArena<fe::Expression> expressions;

  // The .EQUs of this pass bound only after it, and whether that binding
  // runs (nothing is ahead then).
  std::vector<DeferredEqu> deferred;
  bool binding_deferred = false;

  // The module's start address, when .END named one that was accepted.
  bool entry = false;
  uint16_t entry_section = 0;
  uint32_t entry_offset = 0;

  // The branch-size lists and statistics (osy.h).
  std::shared_ptr<struct OsyState> osy;
};

// The run as the back end works on it: the front end's run, whose records
// it completes, and the back end's own state, which the object writer
// reads.
struct BeRun : fe::FeRun {
  BackEnd be;
};

// --- Diagnostics (none while encoding dry) ---

// Reports at the current statement; `operand` 0-3 adds "in operand n",
// otherwise `text` is the insert.
void be_report(BeRun& run, Msg number, msg::Severity severity, int operand = -1,
               const std::optional<std::string>& text = {});
void be_warning(BeRun& run, Msg number, int level, int operand = -1,
                const std::optional<std::string>& text = {});
// "in operand n" for n = operand + 1.
std::string in_operand(int operand);

// --- Evaluation ---

// Evaluates into the evaluated copy; 0 or a negative error code of the
// shared table (the diagnostic is the caller's).
int evaluate_expression(BeRun& run, fe::Expression& expr);
int classify_expression(BeRun& run, const fe::Expression& expr);
// The one constant item an absolute expression's result is (its evaluated
// copy, else its own items), or null. Inline, as the accessors below: the
// encoders ask for values several times an operand.
inline const fe::PostfixItem* evaluated_constant(const fe::Expression& expr) {
  const fe::ItemList& items = expr.evaluated.empty() ? expr.items : expr.evaluated;
  if (items.size() != 1 || items[0].type != fe::kItemConstant) return nullptr;
  return &items[0];
}
// The evaluated value: 0 when not absolute.
inline uint32_t evaluated_value(const fe::Expression& expr) {
  const fe::PostfixItem* c = evaluated_constant(expr);
  return c ? c->value : 0;
}
// The bit offset of an absolute evaluated value (0-7).
inline uint32_t bit_offset_of(const fe::Expression& expr) {
  const fe::PostfixItem* c = evaluated_constant(expr);
  return c ? c->bit_offset : 0;
}
inline bool signed_value(const fe::Expression& expr) {
  const fe::PostfixItem* c = evaluated_constant(expr);
  return (c && c->is_signed) || (expr.flags & fe::kExprSigned);
}
// For a simple relocatable expression: its section and offset.
std::optional<SectionOffset> section_offset_of(BeRun& run, const fe::Expression& expr);
// The evaluated copy becomes one constant item.
void set_absolute(BeRun& run, fe::Expression& expr, uint32_t value, uint32_t bit_offset = 0);
// Evaluate-operand: reports an evaluation error (the expression becomes
// the absolute 0, marked reported) and gives an OperandValue.
int evaluate_operand(BeRun& run, fe::Expression& expr);
// fe::mark_operand_expression. A lone number has no symbol, $ or section
// among its items, so its traits are all clear without walking them; and
// with clear traits only a forward mark on the expression can mark the
// statement.
inline void mark_expression(BeRun& run, const fe::Expression& expr) {
  if (expr.items.size() == 1 && expr.items[0].type == fe::kItemConstant) {
    if (expr.flags & fe::kExprForward) fe::mark_operand_expression(run, expr, fe::ExpressionTraits{});
  } else {
    fe::mark_operand_expression(run, expr);
  }
}
// The not-absolute diagnostic for a directive value that must be
// absolute: 533 forward, 531, or 532 where a simple relocatable value
// would have been accepted.
void report_not_absolute(BeRun& run, const fe::Expression& expr, bool simple_accepted, int operand);

// Whether a data value of the element size code fits (data value check).
bool data_value_fits(BeRun& run, uint32_t size_code, uint32_t value);
// Whether `value` fits `bits` bits read by `sign_mode` (fe::SignMode).
// A data element takes a value that fits its width read either way: as
// an unsigned number, or as a signed one (-1 is a byte of all ones).
inline bool fits_bits(uint32_t value, int sign_mode, int bits) {
  if (bits >= 32) return true;
  const uint32_t mask = bits <= 0 ? 0 : (uint32_t{1} << bits) - 1;
  const int64_t smax = mask >> 1;
  const int64_t smin = -(smax + 1);
  const bool fits_unsigned = value <= mask;
  const int64_t as_signed = static_cast<int32_t>(value);
  const bool fits_signed = as_signed >= smin && as_signed <= smax;
  switch (sign_mode) {
    case fe::kSignUnsigned: return fits_unsigned;
    case fe::kSignSigned: return fits_signed;
    default: return fits_unsigned || fits_signed;
  }
}

// Appends of the encoders, made only to an expression with no evaluated
// copy yet: a subtraction of $ (marks the expression), of a constant n;
// and the stripping of the last n source items of an expression that
// carries the $ mark.
void append_subtract_location(BeRun& run, fe::Expression& expr);
void append_subtract_constant(BeRun& run, fe::Expression& expr, uint32_t n);
void strip_items(fe::Expression& expr, int n);
// Both subtractions of a relative operand, "expr $ - length -", once:
// nothing when the expression has them or has been evaluated.
void append_distance(BeRun& run, fe::Expression& expr, uint32_t length);

// Copies (evaluated copies are not copied; reported and forward marks of
// a copy are cleared).
fe::Expression* duplicate_expression(BeRun& run, const fe::Expression& expr);
std::vector<fe::Expression*> duplicate_expressions(BeRun& run, const std::vector<fe::Expression*>& list);
fe::OperandElement* duplicate_elements(BeRun& run, const fe::OperandElement* list);
// Gives the body of a statement an expansion replaced back to the
// arenas: its machine record, its operands, their elements and the
// expressions of all of them, all made for that statement alone (a
// register operand the front end shares between statements stays). Their
// postfix items stay where they lie.
void recycle_replaced(BeRun& run, fe::MachineRecord& machine);
// Copies a postfix array up to and including its last item; the count.
size_t copy_items(BeRun& run, std::span<const fe::PostfixItem> from, fe::ItemList& to);
size_t copy_items(BeRun& run, std::span<const fe::PostfixItem> from, std::vector<fe::PostfixItem>& to);

// --- Machine code ---

// Encodes one instruction statement: 0, or -1 when it failed (reported).
int encode_statement(BeRun& run, fe::MachineRecord& machine);
// The encoder dispatch: bank prefix, then the encoder of the code. Fills
// the encoding buffer; 0 or -1 (reported).
int dispatch_encoder(BeRun& run, fe::MachineRecord& machine);
// Stores the statement's code (only its length when dry).
void set_code(BeRun& run, const uint8_t* bytes, int count);
// Appends an item to the current statement's list (none when dry).
void add_relocation(BeRun& run, fe::Expression* expr, uint8_t bit_offset, uint8_t bit_width,
                    const std::vector<std::array<uint8_t, 2>>& extra_parts);
// The item of an n-byte field (n 1-4) at the position counter, for a
// value the linker completes (relocatable or naming an imported symbol).
void make_field_relocation(BeRun& run, fe::Expression* expr, int bytes);
// The single-part item of a nibble (4, 4) or a bit number (5, 3).
void make_part_relocation(BeRun& run, fe::Expression* expr, uint8_t bit_offset, uint8_t bit_width);
// Copies the first `keep` operands only: an expander that keeps fewer
// operands than the pseudo-branch wrote need not pay for the others. The
// operand `fresh` gets no copy of its expression (null): the caller gives
// it a new one.
fe::MachineRecord* duplicate_machine(BeRun& run, const fe::MachineRecord& machine, int keep = fe::kMaxOperands,
                                     int fresh = -1);

// Insertion (first pass and post-decision pass only): a new instruction
// record after the current one, made current; retire cancels the record
// insertions started from and makes it current again.
fe::StatementRecord* insert_instruction(BeRun& run, const fe::MachineRecord& machine);
void retire_origin(BeRun& run);

// --- Passes ---

void run_back_end(BeRun& run);     // phase BE
void run_branch_sizing(BeRun& run);    // phase OSY: size decisions, post-decision pass, final pass
// The branch-size decisions of every code section.
void decide_branch_sizes(BeRun& run);

// A label takes the location it stands at (with the bit offset for a bit
// label).
void take_location(BeRun& run, fe::SymbolEntry& label);

// Whether the pass after the size decisions may leave the statement as
// the first pass encoded it (see settled_length.cpp).
bool length_settled(const fe::StatementRecord& record);

// Whether the statement is encoded dry: its size-pending mark, before the
// final pass (which always speaks). Inline on the back end's state: it is
// taken again after every operand and every evaluation.
inline bool encoded_dry(const BackEnd& be, const fe::StatementRecord* record) {
  return be.pass != Pass::Final && record && record->size_pending;
}
bool encoded_dry(const BeRun& run, const fe::StatementRecord* record);

// The pass-2 step of one directive statement (current in the walk).
// For .ALIGN it keeps the alignment in use in the first operand word and
// the padding in the second.
void pass2_directive(BeRun& run, fe::StatementRecord& record);
// After a pass before the final one: binds the .EQUs whose values lay
// ahead of them, as they stand at the end of the pass, so that the
// statements before them find their values in the next pass.
void bind_deferred_equs(BeRun& run);
// The location movement of a directive in a pass that does not run its
// step; in the pass after the size decisions, .ALIGN and the alignment of
// data elements pad anew.
void move_directive(BeRun& run, fe::StatementRecord& record);
// Writes a debug statement's record to the debug work file (final pass).
void write_debug_record(BeRun& run, fe::StatementRecord& record);

}  // namespace qasm::be
