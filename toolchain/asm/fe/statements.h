// Statement records: one per statement of the source, in one doubly linked
// list that every phase after the front end walks instead of the source.
// The walk replays the location counters, the bit-data rule and the line
// counters, so every phase sees the same address and line for a record.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/msg/diag_line.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/heap.h"
#include "toolchain/asm/messages/asm513_ids.h"

namespace qasm {
namespace fe {
struct FeRun;
}
}
namespace qasm::be {
struct RelocItem;
}

namespace qasm::fe {

struct Expression;
struct SectionRecord;
struct SymbolEntry;
struct OperandItem;

enum StatementKind : uint32_t {
  kStmtEmpty = 0,       // not yet filled
  kStmtLabel = 1,
  kStmtInstruction = 2,
  kStmtDirective = 3,
  kStmtDebug = 5,
  kStmtListing = 6,     // listing-only line; the marks word holds its code
  kStmtLineReset = 7,
  kStmtPlaceholder = 8,
};

enum ListingMark : uint32_t {
  kListMarkO = 0x10,    // 'O'
  kListMarkV = 0x20,    // 'V'
  kListMarkA = 0x40,    // 'A'
  kListMarkC = 0x80,    // 'C'
  kListMarkX = 0x100,   // 'x'
};

// Listing-only codes beyond the marker codes.
constexpr uint32_t kListComment = 0;
constexpr uint32_t kListDropped = 6;

enum OperandMark : uint8_t {
  kOperandForward = 0x01,
  kOperandRelocatable = 0x02,   // 'R'
  kOperandSection = 0x04,       // 'S'
  kOperandImported = 0x08,      // 'I'
};

struct StatementDiagnostic {
  StatementDiagnostic* next = nullptr;
  std::string message;                 // the composed diagnostic line
  std::optional<std::string> text;     // the argument text
  uint32_t line = 0;
  msg::Severity severity = msg::kInfo;
};

// The most operands a statement has: an instruction row names three
// positions, and the statements the back end makes have fewer. A fourth
// slot in every machine record cost 8 bytes an instruction.
constexpr int kMaxOperands = 3;

// One per instruction of the program: the narrow members come first so
// that they share one word.
struct MachineRecord {
  uint16_t mnemonic = 0;       // 1-based row of the instruction table
  uint8_t counts = 0;          // bits 0-2 suffix codes, bits 3-5 operands
  uint8_t code_length = 0;
  uint16_t bank_prefix = 0;
  const uint8_t* code = nullptr;
  be::RelocItem* relocations = nullptr;
  // No word of suffix codes: this family has no mnemonic suffixes, and a
  // pointer that is always null cost 8 bytes in every instruction.
  std::array<OperandItem*, kMaxOperands> operands{};
  int operand_count() const { return (counts >> 3) & 7; }
};
constexpr uint16_t kMnemonicNop = 1;

enum DirectiveKind : uint32_t {
  kDirKEnd = 1, kDirKProgram = 2, kDirKSection = 3, kDirKAlign = 4, kDirKOrg = 5,
  kDirKSkip = 6, kDirKExport = 7, kDirKGlobal = 8, kDirKImport = 9, kDirKEqu = 10,
  kDirKReg = 11, kDirKData = 12, kDirKDatab = 13, kDirKFdata = 14, kDirKFdatab = 15,
  kDirKRes = 16, kDirKFres = 17, kDirKSdata = 18, kDirKSdatab = 19, kDirKDebug = 20,
  kDirKForm = 21, kDirKTitle = 22, kDirKHeading = 23, kDirKSubheading = 24, kDirKList = 25,
  kDirKPage = 26, kDirKSpace = 27, kDirKLibrary = 28, kDirKBit = 31, kDirKResBits = 32, kDirKEnds = 33,
  kDirKStructInstance = 34, kDirKRegPass = 35, kDirKBank = 36, kDirKAssignBank = 37,
};

enum LocationClass : uint32_t { kLocNone = 0, kLocMoves = 1, kLocSelects = 2 };

// Size codes of the size letters.
enum SizeCode : uint32_t {
  kSizeBit = 1, kSizeByte = 2, kSizeHalf = 4, kSizeExtended = 8, kSizeLong = 16,
  kSizeWord = 32, kSizeSingle = 256, kSizeDouble = 512, kSizeExtFloat = 1024,
};

struct FloatConstant {
  uint8_t size_code = 0;
  uint8_t byte_count = 0;
  std::array<uint8_t, 12> bytes{};
};

// The kind-specific operands, by operand index: `number` holds numeric
// operand words (for the data family: size code, unit size; for .ALIGN,
// .ORG and .SKIP the second word is what the back end stores), `expr` the
// expression operands; the other members hold the lists and pointers.
// The data and storage kinds:
//   12 .DATA family   number[0] size code, number[1] unit size, values
//   13 .DATAB         number[0], number[1], expr[2] count, expr[3] value
//   14 .FDATA family  number[0], number[1], floats
//   15 .FDATAB        number[0], number[1], expr[2] count, floats[0]
//   16 .RES, 17 .FRES number[0], number[1], expr[2] count
//   18 .SDATA family  strings
//   19 .SDATAB        expr[0] count, strings[0]
//   31 .BIT           values (number[0] kSizeBit, number[1] 0)
//   34 instance       symbol: the structure name, values: the given values
//                     (nullptr for an empty one; none for "<>")
// Pass 2 records bit data of .DATA under 31 and a bit reservation of .RES
// under 32.
struct DirectiveRecord {
  uint32_t kind = 0;
  uint32_t location_class = kLocNone;
  uint32_t size_bits = 0;
  uint32_t size_bytes = 0;
  std::array<uint32_t, 4> number{};
  std::array<Expression*, 4> expr{};   // expression operands by operand index
  SectionRecord* section = nullptr;
  SymbolEntry* symbol = nullptr;
  std::vector<Expression*> values;
  std::vector<SymbolEntry*> symbols;
  std::vector<std::string> strings;
  std::vector<FloatConstant> floats;
};
// Byte 1 of the third operand word: an alignment the back end inserted.
constexpr uint32_t kAlignInserted = 0x100;

enum DebugKind : uint32_t {
  kDbgLanguage = 38, kDbgFile = 39, kDbgLine = 40, kDbgConfig = 41, kDbgSymbol = 42,
  kDbgBtype = 44, kDbgFparam = 45, kDbgTyped = 46, kDbgArray = 48, kDbgPointer = 49,
  kDbgFunction = 50, kDbgMember = 51,
};

struct DebugData;   // debug_info.h

struct DebugRecord {
  uint32_t kind = 0;
  uint8_t state = 0;
  uint8_t second = 0;
  std::array<uint32_t, 3> word{};   // ._LINE: C file number, C line
  DebugData* data = nullptr;        // strings, lists, expressions, a ._CONFIG block
};

// Where a kind 7 record puts the line counter.
struct LineReset {
  uint16_t line;
  uint16_t file;   // the file the new line is for
};

// The C source position of statements after a ._LINE.
struct CPosition {
  const std::string* file = nullptr;
  uint32_t line = 0;
};

// One per statement of the program, so the narrow members fill the first
// 16 bytes: the flags are bits, the C source position an index, and a
// line reset shares the body's word. Few records have diagnostics, so
// their lists are kept beside the records, found by the record's address
// (40 bytes in place of 64).
struct StatementRecord {
  uint8_t kind = kStmtEmpty;        // StatementKind
  uint8_t pp_diagnostic : 1 = 0;
  uint8_t size_pending : 1 = 0;
  uint8_t macro_mark : 1 = 0;
  uint8_t generated_mark : 1 = 0;
  // The record has a list in StatementList::diagnostic_lists. The bit, not
  // the table, says whether it has one: a record made at the address of
  // one of an earlier run starts without it.
  uint8_t has_diagnostics : 1 = 0;
  uint16_t marks = 0;               // listing marks, or a kind 6 line's code
  uint8_t operand_marks = 0;
  uint8_t include_depth = 0;
  uint8_t entry_level = 0;
  // The source lines the record stands for, in 24 bits: a run of comment
  // lines may pass 65535, and the word it needs is the one free byte.
  uint8_t lines_high = 0;
  uint16_t lines_low = 0;
  uint16_t file = 0;
  uint32_t c_position = 0;          // in StatementList::c_positions; 0 none
  // The body by kind. A record has the body of its kind only (a change of
  // kind clears it), so the bodies share one word: there is a record for
  // every statement of the program, and three idle pointers in each of
  // them were a quarter of its size. Read the member of the record's kind.
  union {
    SymbolEntry* label = nullptr;   // kind 1
    MachineRecord* machine;         // kind 2
    DirectiveRecord* directive;     // kind 3
    DebugRecord* debug;             // kind 5
    LineReset reset;                // kind 7
  };
  StatementRecord* next = nullptr;
  StatementRecord* previous = nullptr;

  static constexpr uint32_t kMaxLines = 0xFFFFFF;
  uint32_t lines() const { return uint32_t{lines_high} << 16 | lines_low; }
  void set_lines(uint32_t n) {
    if (n > kMaxLines) n = kMaxLines;
    lines_high = static_cast<uint8_t>(n >> 16);
    lines_low = static_cast<uint16_t>(n);
  }
};
static_assert(sizeof(StatementRecord) == 40, "the narrow members fill two words before the pointers");

// The list with its arenas (records are never freed during the run).
struct StatementList {
  RecordArena<StatementRecord> records;
  RecordArena<MachineRecord> machines;
  RecordArena<DirectiveRecord> directives;
  RecordArena<DebugRecord> debugs;
  RecordArena<StatementDiagnostic> diagnostics;
  // The first diagnostic of each record that has any.
  std::unordered_map<const StatementRecord*, StatementDiagnostic*> diagnostic_lists;
  // Where the last diagnostic went, to append the next one there at once.
  const StatementRecord* last_diagnostic_record = nullptr;
  StatementDiagnostic* last_diagnostic = nullptr;
  std::deque<std::string> texts;         // C file names and copied texts
  StatementRecord* head = nullptr;
  StatementRecord* tail = nullptr;
  StatementRecord* current = nullptr;    // the record under construction
  uint32_t pending_lines = 0;            // lines counted since the previous statement
  uint16_t highest_file = 0;
  bool pp_diagnostic_request = false;
  const std::string* c_file_name = nullptr;   // from the last ._LINE in FE
  uint32_t c_line = 0;
  // The positions records name, each once in a row; entry 0 is none.
  std::vector<CPosition> c_positions{CPosition{}};
  MachineRecord nop;                     // shared by every NOP
  DirectiveRecord global_dir, import_dir, library_dir;
};

// The walk every phase after the front end makes over the list.
struct Walk {
  StatementRecord* current = nullptr;
  uint32_t position = 1;
  std::vector<uint32_t> line_counters;   // one per file number
  uint16_t c_file = 0;
  uint32_t c_line = 0;
  bool bit_pending = false;
  bool apply_directives = false;   // the branch-sizing phase asks for it
  PlainStretch stretch;            // of the current section, for instructions
  // Iteration of first diagnostic / next diagnostic.
  const StatementRecord* diag_record = nullptr;
  const StatementDiagnostic* diag_item = nullptr;
};

void statements_init(FeRun& run);

// Record construction.
StatementRecord* new_statement(FeRun& run);
void close_statement(FeRun& run);
void end_statement(FeRun& run);
void end_pass(FeRun& run);
StatementRecord* insert_before(FeRun& run, StatementRecord& record);
StatementRecord* insert_after(FeRun& run, StatementRecord& record);
void clear_record(StatementRecord& record);
void cancel_record(StatementRecord& record);
StatementRecord* insert_generated_instruction(FeRun& run, StatementRecord& record);
void insert_alignment(FeRun& run, uint32_t alignment, uint32_t padding);
void set_label(FeRun& run, SymbolEntry& symbol);
DirectiveRecord& new_directive(FeRun& run, uint32_t kind, uint32_t location_class);
void set_machine(FeRun& run, const MachineRecord& machine);
void set_machine_code(FeRun& run, const uint8_t* code, uint8_t length);
DebugRecord& new_debug_record(FeRun& run, uint32_t kind);
void mark_listing_line(FeRun& run, uint32_t code, uint32_t lines);
void mark_line_reset(FeRun& run, uint16_t line, uint32_t lines);
void mark_placeholder(FeRun& run);
void drop_statement(FeRun& run, bool with_code);
void make_comment(FeRun& run);
// A section-selection record for `section` (the default section, .ENDS).
void make_section_selection(FeRun& run, SectionRecord& section);

// One physical source line of the statement was read.
void count_source_line(FeRun& run);

// Diagnostics.
void add_statement_diagnostic(FeRun& run, const std::optional<std::string>& message, uint32_t line,
                              msg::Severity severity, int level, const std::optional<std::string>& text,
                              StatementRecord& record);
// Reports (prints and counts) at the current statement's file and line and
// attaches the message to the current record (the one before a
// placeholder).
void report_at_statement(FeRun& run, Msg number, msg::Severity severity, const std::optional<std::string>& text = {},
                         uint32_t line = 0);
void report_warning_at_statement(FeRun& run, Msg number, int level,
                                 const std::optional<std::string>& text = {}, uint32_t line = 0);
// The diagnostics attached to `record`, in order; nullptr when it has none.
const StatementDiagnostic* record_diagnostics(const StatementList& list, const StatementRecord& record);
// The record a diagnostic reported now goes to.
StatementRecord* diagnostic_target(FeRun& run);
const StatementDiagnostic* first_diagnostic(FeRun& run);
const StatementDiagnostic* next_diagnostic(FeRun& run);

// The walk.
void rewind_walk(FeRun& run);
// A section selection: the section becomes current and, when the walk has
// not started it yet and it is no structure body, starts at its base.
void select_section(FeRun& run, SectionRecord& section);
StatementRecord* next_record(FeRun& run);

// Where the current statement stands, in the front end or in a walk.
uint32_t statement_line(FeRun& run);
uint32_t statement_position(FeRun& run);
uint32_t statement_lines(FeRun& run);
uint32_t group_lines(FeRun& run);
const std::string& statement_file_name(FeRun& run);
uint8_t statement_include_depth(FeRun& run);

// Letters of the listing's mark columns.
char operand_mark_letter(const StatementRecord& record);
char listing_mark_letter(const StatementRecord& record);
char expression_mark_letter(FeRun& run, const Expression& expr);
void mark_operand_expression(FeRun& run, const Expression& expr);
// What the marks read of an expression's items. The back end marks each
// operand before and after evaluating it, and an evaluation changes
// nothing of this (only the expression's flags), so it is read once.
struct ExpressionTraits {
  bool symbols = false;
  bool imported = false;
  bool section = false;
  bool relocatable = false;
  bool undefined = false;   // an undefined symbol is among the items
};
ExpressionTraits expression_traits(FeRun& run, const Expression& expr);
void mark_operand_expression(FeRun& run, const Expression& expr, const ExpressionTraits& traits);
// Whether marking the operands of the statement in hand can change
// nothing: a statement pending in a pass before the final one stays
// pending, and the final pass clears its marks and encodes it again
// before anything reads them.
bool operand_marks_settled(FeRun& run);

}  // namespace qasm::fe
