// The front end's part of a compiler run: the settings, the switches, the
// diagnostics, the phases, the pools, the message table and the states of
// the lexer, the parser and the lowering. The programs built on the front
// end (the compiler, the rule checker) extend it with their own parts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/frame/abort.h"
#include "common/msg/sink.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/common/ir/ir_units.h"
#include "toolchain/cc/common/message_files.h"
#include "toolchain/cc/common/opt.h"
#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/parser/analysis/analysis_walk.h"
#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/declarations/decl_specs.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/directives.h"
#include "toolchain/cc/parser/declarations/function_context.h"
#include "toolchain/cc/parser/declarations/function_definitions.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lexer/lexer.h"
#include "toolchain/cc/parser/lowering/lowering.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/declarations/types.h"
#include "toolchain/cc/parser/recorder_hooks.h"

namespace cc {

struct FrontRun;

// Where the option reader hands the texts meant for the later phases: the
// optimiser's (-zmp=, -zmpa=) and the code generator's (-zbe=, -Wbe ...).
// A program without those phases leaves them empty and the texts are
// accepted and dropped.
struct LaterPhaseHooks {
  void (*optimiser_text)(FrontRun& run, std::string_view text) = nullptr;
  void (*code_option)(FrontRun& run, std::string_view text) = nullptr;
  // The value of -zva= (the analysis database's file names), under a
  // profile with that key.
  void (*database_name)(FrontRun& run, std::string_view text) = nullptr;
};

// The places where the rule checker adds diagnostics the compiler has not.
// The front end calls the program's hook there; the compiler has none.
enum class CheckSite : uint8_t {
  kDollar,             // a '$' in program text, before its error
  kIdentifier,         // every identifier token, before the keyword lookup (text: its spelling)
  kFloatWithoutSuffix, // a floating constant without f, F, l or L
  kPragmaAccepted,     // register, ilm, except, intvect or inline taken (text: the word)
  kUnknownPragmaWord,  // a #pragma word the front end has not (text: the word)
  kBuiltinCall,        // a call of a built-in function (text: its name)
  kAsmStatement,       // an asm statement's keyword read (text: the keyword as written)
  kLongBinary,         // a binary constant of more than 64 digits after its zeros (text: the digits)
  kBareExponent,       // an exponent letter followed by neither a sign nor a digit
  kQualifierKeyword,   // a qualifier keyword of the family in a declaration (text: its __ spelling)
  kPlainIntBitfield,   // a bit-field declared plain `int' (text: the member's name)
  kAssignmentInCondition,  // a condition that is a plain assignment (text: its context's spelling)
};

// The places in the expression semantics where the rule checker reads
// the nodes themselves. The front end's results never depend on them.
enum class ExprSite : uint8_t {
  kComplement,         // `~': left is the operand before its promotion
  kBinaryOperands,     // a binary operator's operands as written, before any conversion
  kConvertedOperands,  // shift and bitwise operators after their operand conversions (written: the operator written)
  kPointerDifference,  // `-' of two pointers whose pointee types agree
  kSubscript,          // `[]': left the pointer operand, right the index, before the scaling
  kRelational,         // a relational operator after the pointer checks, before the conversions
  kCast,               // a cast of left's value to type
  kImplicitConversion, // left converted to type by the front end itself
  kValueUse,           // left's value is taken
  kFoldStatus,         // a fold ended with status `written' (op: the operator); true: no report
  kUsedBeforeSet,      // symbol read before it was set; true: the program reported it
  kStoreTarget,        // an assignment's target (left, its type `type') accepted as an lvalue; right the source or none, from its type
  kStoreArithmetic,    // a store between arithmetic types (op: the store's context, left the target, right the source or none)
  kStoreValue,         // a value (left) stored as `type' whose kind differs (op: the store's kind); true: the program reported it
  kArgumentMismatch,   // an argument of a named callee that does not match (written: 1 for an error)
  kArgumentNote,       // before the note on the callee after an argument error; true: no note
  kCompoundOperands,   // a compound assignment's operands converted (op: the operator, written: the assignment)
  kCall,               // a call; symbol: the callee when named directly
  kCallArguments,      // a call's arguments checked (right: the list; type: the callee's function type)
  kConstantCondition,  // a condition (op: its context) whose value is the constant left; true: the program reported it
  kBreak,              // a `break' inside `written' loops
  kArithmeticOperands, // two integral operands of the usual conversions, before their promotion
  kAssignmentMarks,    // a simple assignment of right to left, its store checked
  kTypeUse,            // a declarator's symbol got its type (written: the storage class as written, op: 1 for a member); true: reported
  kEnumSpecifier,      // an enum specifier, before its tag is looked up
  kObjectWithoutInitializer,  // an object declared without initializer (written: its scope kind)
  kParameterPromoted,  // an old-style parameter (symbol) about to be replaced by its promoted copy
  kParameterAggregate, // a definition's struct or union parameter (symbol) allocated
  kUnitSymbol,         // a file-scope symbol at the unit's end, before its unused report; true: the program's own
  kUnitEnd,            // after the unit's end walk of the file-scope symbols
  kGoto,               // a `goto' naming a label, its jump made
  kStringTooLong,      // a literal of `written' elements, its zero included, too long for symbol's array; true: reported
  kLayoutGap,          // a struct or union layout left a gap after member symbol (written: 1 when a bit-field moved to its next unit)
  kLabelUnreferred,    // a function's label (symbol) that no `goto' names, at the body's end; true: reported
  kMemberArray,        // left, a member access of array type, reads member symbol
};

struct ExprCheck {
  ExprSite site;
  unsigned op = 0;
  unsigned written = 0;
  const TreeNode* left = nullptr;
  const TreeNode* right = nullptr;
  const TypeRec* type = nullptr;
  const SymbolRec* symbol = nullptr;
  const TypeRec* from = nullptr;
};

// True when the program took the site's own report over (the front end
// then gives none).
struct CheckHooks {
  bool (*at)(FrontRun& run, CheckSite site, std::string_view text) = nullptr;
  bool (*expr)(FrontRun& run, const ExprCheck& check) = nullptr;
  // The program's own option letter (with nothing after it, it takes the
  // next argument too) and its reader, in the order of the options.
  char option_letter = 0;
  void (*option)(FrontRun& run, std::string_view text) = nullptr;
};

// How a program built on the front end differs from the compiler in what
// the front end itself does. The compiler's values are the defaults.
struct FrontProfile {
  size_t named_switches = 64;        // rows of the named-switch table known
  bool warnings_fixed = false;       // every warning set stays on whatever the level
  bool all_builtins = false;         // every built-in group but the trace one declared whatever the switches
  std::string_view presets;          // language modes whose presets hold besides the chosen one
  bool semicolons = false;           // ';' separates an option's words as ',' does
  bool asm_block_read = true;        // #pragma asm reads its block raw; else its lines reach the lexer
  bool section_align = true;         // align= is a #pragma section and segment specifier
  bool segment_line_checked = true;  // #pragma segment ends with the end-of-line check
  bool enum_bitfields = false;       // a bit-field may have an enumeration type
  bool options_silent = false;       // a refused option is dropped without "invalid option"
  bool database_key = false;         // -zva= names the analysis database's files
  bool data_file_letters = true;     // -zfe= I and S take their values; else they are letter flags
  bool line_records = false;         // every statement's line reaches the code as with -Kline
  bool block_type_parameters_reported = true;  // a parameter of a block's struct type warns
  bool incomplete_arrays_completed = true;     // a file-level array left without size gets one element
  bool overflowed_shifts_folded = false;  // a constant shift whose fold overflowed keeps its folded value
  bool extern_initializer_any_scope = false;  // the extern-with-initializer warning at file scope too
  bool empty_declaration_named = false;  // "no name specified" for a declaration without declarator whatever its class
  bool unreached_once = true;  // one "not reached" warning a stretch of unreachable jumps
  bool fixed_promotions = false;  // unsigned-preserving, every promotion applied, truth values `int', whatever the switches
  void (*banner)(std::FILE* out) = nullptr;  // -V; nullptr: the compiler's
  bool single_struct_layout = false;  // struct layout ignores the packing, byte-order and bit-field unit switches
  long open_array_elements = 0;  // an array without dimension takes at most this many elements, whatever their size; 0: what the largest object holds
  bool init_pointer_conversions_kept = false;  // a constant initializer's near-to-far address keeps its value (no bank added)
  bool array_descriptors_everywhere = false;  // a block's array of unknown bound gets its descriptor too
  bool parameter_type_names = true;  // tags and typedef names of a parameter list join the unit's type-name list
  bool arrow_own_space = true;  // -> adds its offset in the pointer's own space, past its conversions
  bool array_sizes_unchecked = false;  // no array, declared or counted from its initializer, is refused as too large
  bool bit_field_tests_any_integer = false;  // a bit-field compared with a constant is tested through every integer conversion
  bool repeated_zero_test_merged = false;  // `x == 0 || x == 0' is its first comparison
  bool pointer_sign_constants_turned = true;  // p + c with c's top bit set becomes p - -c
  bool pointer_constants_unfolded = false;  // a constant converted to a pointer type keeps its conversion
  bool prototypes_paired = false;  // a prototype agrees with no list but a prototype: one without warns and fails
  bool parenthesized_implicit_call_warned = true;  // (f)(...) of an undeclared f warns as f(...) does
  bool undeclared_marked_implicit = false;  // an identifier used undeclared is entered implicit and unused
  bool kind_clash_after_redeclaration_warned = true;  // the different-kinds detail follows a redeclaration error
  bool enumerator_range_tested = true;  // an enumerator's value out of int's range warns before its conversion
  bool array_size_overflow_warned = true;  // an object's size past its size type warns (with unchecked sizes it stands silently)
  bool initializer_reads_marked = false;  // an automatic object's initializer marks what it reads used, as a statement does
  void (*warning_level_set)(FrontRun& run, int level) = nullptr;  // told each warning level applied, in order
  bool wide_lead_byte_first = false;  // a wide literal's multibyte characters are stored lead byte first, not as native 16-bit values
  int32_t first_segment_record = 0;  // the number of the run's first segment or reserve record (letters o and v)
  bool section_attribute_required = false;  // -s KIND=NAME needs its attribute word after the name
};

struct FrontRun {
  FrontRun() : diag(sink, files) { sink.set_stream(stdout); }
  ~FrontRun() {
    scopes_release(scopes);
    pools_destroy(pools);
  }
  FrontRun(const FrontRun&) = delete;
  FrontRun& operator=(const FrontRun&) = delete;

  std::string program = "ccores";
  msg::Sink sink{msg::kCompilerLayout};
  MessageFiles files;
  Diagnostics diag;
  Opt opt;
  FeSwitches sw;
  PhaseState phase;
  Pools pools;
  LaterPhaseHooks later;
  FrontProfile profile;
  CheckHooks checks;
  Recorder* recorder = nullptr;
  std::FILE* out = stdout;  // diagnostics, trace and timing lines
  std::vector<std::string> argv;  // the command line, for the dump header
  IrState ir;
  CudRec* unit = nullptr;
  TypeState types;
  TreeState trees;
  ScopeState scopes;
  LexerState lex;
  PragmaState pragmas;
  DeclSpecState specs;
  DeclarationState decls;
  FunctionContext fn;
  FunctionDefinitionState defs;
  FoldState folds;
  CallState calls;
  AnalysisState analysis;
  MemberState members;
  LowerState low;
  IrRecordState records;
};

// A language mode's preset is in force: the chosen mode's, or one the
// program applies at start besides it.
inline bool preset_in_force(const FrontRun& run, char mode) {
  return run.opt.language == mode || run.profile.presets.find(mode) != std::string_view::npos;
}

// A switch that every preset but `mode`'s sets is on.
inline bool preset_other_than(const FrontRun& run, char mode) {
  if (run.opt.language != mode) return true;
  for (char c : run.profile.presets)
    if (c != mode) return true;
  return false;
}

inline bool check_site(FrontRun& run, CheckSite site, std::string_view text = {}) {
  return run.checks.at && run.checks.at(run, site, text);
}

inline bool check_expr(FrontRun& run, const ExprCheck& check) {
  return run.checks.expr && run.checks.expr(run, check);
}

// Ctrl-C (or the abort event) during a run. The flag is tested at each
// phase, at each token the parser takes, and at each function and each
// statement list of the code output, so that a long compile ends within a
// fraction of a second whatever phase it is in: the run ends with 3, its
// work file removed as the run unwinds.
inline void end_run_if_aborted(FrontRun& run) {
  if (frame::aborted()) run.sink.exit(3);
}

}  // namespace cc
