// The debug directives of the assembly source: the files and basic
// types of the unit, every symbol with its storage and type chain, the
// members of tags, the line positions and the blocks of each function.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace cc {

struct CcRun;
struct IrRecord;
struct OudRec;
struct PudRec;
struct SibRec;

// The debug basic types, each declared once per file with its size.
struct DebugBasicType {
  uint8_t number;
  uint8_t size;
};
inline constexpr DebugBasicType kDebugBasicTypes[] = {
    {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 4}, {8, 4}, {11, 4}, {12, 8}, {13, 8}, {15, 0},
};
static_assert(sizeof kDebugBasicTypes / sizeof kDebugBasicTypes[0] == 12);

// The debug type of each basic C type (the front end's type kinds), with
// the element size it records; plain char goes by its signedness.
struct DebugTypeRow {
  uint8_t kind;
  uint8_t number;  // 0: plain char, signed or not
  uint8_t size;
};
inline constexpr DebugTypeRow kDebugTypeMap[] = {
    {1, 0, 1},   {2, 1, 1},   {3, 2, 1},   {4, 3, 2},   {5, 3, 2},   {6, 4, 2},   {10, 5, 2},
    {11, 5, 2},  {12, 6, 2},  {13, 7, 4},  {14, 7, 4},  {19, 7, 4},  {20, 7, 4},  {15, 8, 4},
    {21, 8, 4},  {16, 11, 4}, {17, 12, 8}, {18, 13, 8}, {32, 15, 0},
};
static_assert(sizeof kDebugTypeMap / sizeof kDebugTypeMap[0] == 19);
inline constexpr uint8_t kDebugSignedChar = 1, kDebugUnsignedChar = 2;
// Tag numbers follow the basic types.
inline constexpr long kDebugFirstTag = 16;

struct DebugState {
  bool on = false;  // debug output, from the header to the file's end
  long last_tag = kDebugFirstTag - 1;
  std::unordered_map<const void*, long> tag_numbers;  // by tag record
  // While a function type's parameters are described, no tag number is
  // handed out.
  bool parameter_types = false;
  // The last line position written for a marker, and whether code came
  // after it: the same position again at the same place is not repeated.
  long last_file = -1;
  long last_line = -1;
  bool code_written = false;
  // The function being written has debug directives: not the nameless
  // procedure that holds the file's top-level asm statements.
  bool function = true;
  // The closing brace of the function being written.
  long close_file = 0;
  long close_line = 0;
  // The blocks of the function being written, and those of them that
  // write their label line, for the code labels' markers.
  const PudRec* blocks_of = nullptr;
  std::unordered_set<const OudRec*> blocks;
  std::unordered_set<const OudRec*> labelled;
};

// At the start of the file: the language, the files, the basic types and
// the unit's type names and tags.
void s_debug_header(CcRun& run);
// The function's debug entry, written by the prologue before its text.
void s_debug_function_entry(CcRun& run, const PudRec* proc);
// The function's layout line and its body block, at the prologue's end.
void s_debug_prologue_end(CcRun& run, const PudRec* proc, long stack_count, bool frame_free);
// Before the epilogue's instructions, and after its return.
void s_debug_epilogue_start(CcRun& run);
void s_debug_epilogue_end(CcRun& run);
// One source-position marker of the text, in the block being written.
void sdb_main(CcRun& run, const SibRec* marker, const OudRec* block);
// One symbol record: a procedure, a variable, a type name or a tag.
void sdb_symbol(CcRun& run, const IrRecord* symbol);
// The unit's defined global objects, at the end of the file.
void s_debug_globals(CcRun& run);

}  // namespace cc
