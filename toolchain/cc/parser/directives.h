// Directive lines after the preprocessor: line markers, #ident and the
// pragmas, with the requests they leave for the later phases (sections,
// vectors, function attributes, segments, asm text) and the checks at the
// end of the unit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "toolchain/cc/common/opt.h"

namespace cc {

struct FrontRun;
struct SymbolRec;

// #pragma intvect and #pragma defvect (vector -1).
struct VectorRequest {
  std::string function;
  int32_t vector = 0;
  bool has_mode = false;
  uint8_t mode = 0;
  // The function the end-of-unit check found; only valid requests stay.
  SymbolRec* target = nullptr;
};

// The attributes the following function definitions take.
struct FunctionAttributes {
  bool bank_active = false;
  uint8_t bank = 0;  // 0-31
  bool level_active = false;
  uint8_t level = 0;  // 0-7
  bool except = false;
  bool ssb = false;
  bool no_save = false;  // the next definition only
};

// The segment list is shared by every object and function defined while
// it is in force, so a later #pragma segment builds a new list and leaves
// the old one as it was (the tail behind the replaced request is shared).
struct SegmentNode {
  SectionRequest request;
  std::shared_ptr<const SegmentNode> next;
};
using SegmentList = std::shared_ptr<const SegmentNode>;

struct WeakPair {
  std::string name;
  std::optional<std::string> alias;
};

// The directive handler's state: what the pragmas asked for, kept in the
// run for the lowering and the code generator.
struct PragmaState {
  // The directive reader's last character from next_char().
  int current = -1;
  // The line of the directive being read: its diagnostics stand there
  // even once its line feed has been counted.
  int32_t line = 0;
  bool in_directive = false;
  // The file name of the first line marker that carries one.
  std::optional<std::string> module_name;
  // Every file name a line marker set, once, so that statements may
  // point at their file's name; current_file is the one in force.
  std::set<std::string, std::less<>> file_names;
  const char* current_file = nullptr;
  // In source order.
  std::vector<std::string> idents;
  std::vector<WeakPair> weak;
  std::vector<std::string> unknown_control_flow;
  std::vector<SymbolRec*> unsigned_results;  // #pragma int_to_unsigned
  std::optional<std::string> locale;         // recorded; changes nothing
  // The #pragma section requests, head first; after end_of_unit_checks
  // the -s requests stand in front of them.
  std::vector<SectionRequest> sections;
  SegmentList segments;
  // Head first (the newest vector first).
  std::vector<VectorRequest> vectors;
  FunctionAttributes attributes;
  // Between #pragma asm and #pragma endasm, while the block's lines reach
  // the lexer (the program's profile says so).
  bool asm_block = false;
};

// Called by next_char() after a `#` at a line's start; reads the rest of
// the line through next_char().
void directive_line(FrontRun& run);
// After the parse.
void end_of_unit_checks(FrontRun& run);
// Decimal, octal (leading 0) or hexadecimal (0x) digits from the
// directive reader's current character; valid is false for 0x without a
// digit. A value beyond 32 bits gives 0xFFFFFFFF, which every caller's
// range refuses.
uint32_t read_pragma_number(FrontRun& run, bool& valid);

// The attributes a function definition takes; the no-save request is
// used up by it.
FunctionAttributes take_function_attributes(PragmaState& pragmas);

}  // namespace cc
