// Instruction operands: the register table, the operand kinds and
// patterns that each instruction row names per operand position, and the
// operand records the encoders read instead of the source.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/operand_codes.h"

namespace qasm {
namespace fe {
struct FeRun;
}
struct InsnRow;
}

namespace qasm::fe {

struct Expression;

// Register groups of the register table.
enum RegisterGroup : uint8_t {
  kRegA = 1, kRegR = 2, kRegRW = 3, kRegRL = 4, kRegAH = 5, kRegAL = 6, kRegSP = 7,
  kRegPS = 8, kRegCCR = 9, kRegRP = 10, kRegILM = 11, kRegSPC = 12, kRegBank = 13,
};

struct RegisterRow {
  const char* name;
  uint8_t group;
  uint8_t number;
};

enum OperandCategory : uint8_t {
  kCatNone = 0, kCatRegister = 1, kCatRegList = 2, kCatAddress = 3, kCatImmediate = 4,
  // Categories no operand parse makes; a record of one makes its statement fail.
  kCatReserved5 = 5, kCatReserved6 = 6, kCatReserved7 = 7,
  kCatIndirect = 8, kCatBitAddress = 9,
};

// Qualifiers a kind allows: 0 none, 1 bank or space, 2 bank only, 3 space only.
enum QualifierRule : uint8_t { kQualNone = 0, kQualAny = 1, kQualBank = 2, kQualSpace = 3 };
// Classes of the qualifier words.
enum QualifierClass : uint8_t { kQualClassBank = 1, kQualClassSpace = 2 };

enum SignMode : uint8_t { kSignUnsigned = 0, kSignSigned = 1, kSignEither = 2 };

struct OperandKind {
  uint8_t category;
  uint8_t qualifiers;       // QualifierRule
  uint8_t group_or_width;   // register group (categories 1, 2), else width in bits
  uint8_t sign_mode;
  uint8_t element_template; // indirect kinds: 1 the accumulator template, 255 none
  uint8_t reserve;          // items the expression parser reserves; 0 in every row
};

// The kind an operand of one category (and register group) takes in a
// pattern: the first kind of that category and group, 0 for none;
// `other_group` when a kind of the category exists for another group.
struct KindChoice {
  uint8_t kind = 0;
  uint8_t other_group = 0;
};
// Register groups below this have their choices in the pattern's table.
constexpr int kChoiceGroups = 16;
static_assert(kRegBank < kChoiceGroups, "every register group is in the table");

// A pattern as built at set-up: its kinds in order, which categories it
// has, and the qualifier rule of its last kind. The rest is what the
// parser would find walking the kinds, found once: every operand asks.
struct OperandPattern {
  std::vector<uint8_t> kinds;
  std::array<bool, 10> has_category{};
  uint8_t qualifier = 0;
  // The sign mark of the first kind of each category (1 signed).
  std::array<uint8_t, 10> sign_mark{};
  // By category; registers and register lists by group as well.
  std::array<KindChoice, 10> chosen{};
  std::array<std::array<KindChoice, kChoiceGroups>, 2> grouped{};
};
// The walk over the pattern's kinds that the tables above hold the
// answers of (for a group beyond the table it is asked directly).
KindChoice walk_kinds(const OperandPattern& pattern, uint8_t category, uint8_t group);
// Fills the tables of `pattern` from its kinds.
void settle_choices(OperandPattern& pattern);

// One row of the pattern list the set-up reads: the pattern and its kinds
// in order, ended by kKindNone.
struct PatternRow {
  Pattern pattern;
  std::array<OpKind, 10> kinds;
};

enum ElementType : uint8_t {
  kElemRegister = 1, kElemExpression = 2, kElemGroup = 4, kElemQualifier = 6, kElemPc = 8,
  kElemSize = 16,
};
enum SizeQualifier : uint8_t { kSize8 = 1, kSize16 = 2 };

// One part of an indirect form, or one qualifier written before an
// operand.
struct OperandElement {
  OperandElement* next = nullptr;
  uint8_t type = 0;
  uint8_t group = 0;          // register group, or qualifier class
  uint8_t code = 0;           // expression: the matching template element's code
  uint8_t post_increment = 0; // only in the first element of a form
  uint8_t depth = 0;          // a nested @ form: its number of @ signs
  // A qualifier's word as written, for messages. The qualifier words have
  // at most three letters, and every element of the program is kept for
  // the whole run, so the word is held in place (in the room the narrow
  // members leave) rather than as a string.
  char word[4] = {};
  uint32_t value = 0;         // register number, qualifier code or size code
  Expression* expr = nullptr;        // type 2
  OperandElement* inner = nullptr;   // type 4: the group's elements
};

// The qualifier list of an operand, by number: few operands have one, and
// a pointer that is nearly always null cost 8 bytes in every operand
// record, one or two a line. Number 0 is no list. Each list given to an
// operand takes a number of its own (they are few); an operand copied
// keeps the number, so both name the same list. Elements are never freed
// while their operands live. Process-wide: an operand record has no run
// to ask; each run starts it anew (fe::start_item_pool).
inline std::vector<OperandElement*> g_qualifier_refs;

class QualifierRef {
 public:
  QualifierRef() = default;
  QualifierRef(std::nullptr_t) {}
  QualifierRef(OperandElement* first) : number_(first ? number_of(first) : 0) {}
  operator OperandElement*() const { return number_ ? g_qualifier_refs[number_] : nullptr; }
  OperandElement* operator->() const { return *this; }

 private:
  static uint32_t number_of(OperandElement* first) {
    if (g_qualifier_refs.empty()) g_qualifier_refs.push_back(nullptr);
    g_qualifier_refs.push_back(first);
    return static_cast<uint32_t>(g_qualifier_refs.size() - 1);
  }
  uint32_t number_ = 0;
};

// Every qualifier of an operand, also one written inside an indirect form,
// is on its qualifier list; a size qualifier is the element right after
// the displacement it follows.
struct OperandItem {
  uint8_t category = 0;
  uint8_t count = 0;          // indirect form: number of elements
  // Indirect form: number of @ signs, nested forms included. On an operand
  // the back end makes: nonzero marks a displacement given directly, or a
  // full jump target whose bank part is dropped.
  uint8_t depth = 0;
  uint8_t kind = 0;           // the kind taken from the pattern
  // The back end took the long form of a value that was not final yet;
  // every later encoding keeps it, so that the statement's size holds.
  uint8_t sized_long = 0;
  uint8_t group = 0;          // register and register-list group
  uint32_t value = 0;         // register number or register-list mask
  QualifierRef qualifiers;            // in the word beside the value
  Expression* expr = nullptr;         // address, immediate and bit-address operands
  OperandElement* elements = nullptr; // indirect form
};
static_assert(sizeof(OperandItem) == 32, "the qualifier list is named by a number beside the value");

struct RegisterList {
  uint32_t mask = 0;
  uint8_t group = 0;
  uint32_t duplicates = 0;
};

// The work area of one instruction statement; set_machine copies it.
struct InstructionWork {
  MachineRecord machine;
  std::array<OperandItem, kMaxOperands> operands{};
  int count = 0;
};

struct OperandState {
  std::array<OperandPattern, kOperandPatterns + 1> patterns{};   // by number; 0 unused
  bool patterns_ready = false;
  InstructionWork work;
  int operand_number = 0;        // the operand being parsed, from 1
  // Size qualifiers read after the displacement being parsed, in order.
  std::vector<uint8_t> pending_sizes;
  // Every element and copied operand, kept for the rest of the run.
  RecordArena<OperandElement> elements;
  RecordArena<OperandItem> items;
  // One record for each operand that is only its narrow fields (a
  // register, a register list), shared by every statement that has it:
  // nothing changes such a record once it is made, and they were more
  // than half of all operands (about 40 bytes a line).
  std::unordered_map<uint64_t, OperandItem*> plain_items;
  // The shared records found lately, by key: a source names a few
  // registers over and over, and these are found without the map (which
  // still holds every one).
  struct SeenPlain {
    uint64_t key = 0;
    OperandItem* item = nullptr;
  };
  static constexpr int kSeenPlainBits = 6;
  std::array<SeenPlain, size_t{1} << kSeenPlainBits> plain_seen{};
};

// The key of an operand without expression, elements or qualifiers, when
// its fields fit one.
std::optional<uint64_t> plain_operand_key(const OperandItem& item);

// The tables.
const std::vector<RegisterRow>& register_table();
const OperandKind& operand_kind(int kind);
// The whole table of kinds, kind 0 (no kind) first.
std::span<const OperandKind, kOperandKinds> operand_kinds();

std::span<const PatternRow> pattern_list();

// set_up_registers: the registers as reserved words in any case.
void set_up_registers(FeRun& run);
// Enters `rows`; a row of group 0 or a name already defined is left out
// with a notice on the console.
void enter_registers(FeRun& run, const std::vector<RegisterRow>& rows);
// set_up_patterns: the pattern records (fatal 902 on a broken list).
void set_up_patterns(FeRun& run);
// The same from `rows`, which must run from pattern 1 without gaps.
void build_patterns(FeRun& run, std::span<const PatternRow> rows);
OperandElement* new_element(FeRun& run);

// The front end's handling of one instruction statement (label, operand
// list, machine record or dropped statement).
void instruction_statement(FeRun& run, uint32_t code);
// 0, or -1 after the error was reported.
int parse_operand_list(FeRun& run, const InsnRow& row, InstructionWork& work);
// One operand (`index` from 0) against `pattern`, from the current token;
// the token after the operand is left current. 0, or -1 after the error
// was reported.
int parse_operand(FeRun& run, int index, uint8_t pattern, OperandItem& item);
// From the scanner's position (at "(" or the first register); 0, or -1
// after the error was reported (the list skipped up to its ")"). Warning
// 546 for duplicates unless Xreglst_check is given.
// The current token is the list's first one ("(" or the first register);
// on success the token after the list is current. Without "(" the list
// runs to the end of the statement. Messages name the operand
// run.fe.operands.operand_number (operand 1 when it is 0).
int parse_register_list(FeRun& run, RegisterList& out);

}  // namespace qasm::fe
