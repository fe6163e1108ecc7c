// The function text: prologue, instruction and operand lines, source-line
// comments and epilogue of each procedure.
#pragma once

#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

namespace cc {

struct CcRun;
struct Mdt;
struct Mdtc;
struct OudRec;

// The source file of the text comments (source-line mode 2), open at the
// start of line next_line, with the offsets of the line starts read.
struct SourceReader {
  SourceReader() = default;
  SourceReader(const SourceReader&) = delete;
  SourceReader& operator=(const SourceReader&) = delete;
  ~SourceReader() { close(); }
  void close();

  std::FILE* file = nullptr;
  std::string name;
  long next_line = 1;
  std::vector<long> starts;  // of line k at k - 1
};

struct TextState {
  // The unit's frame-omission switch: no option sets it, so every
  // function keeps its frame register.
  bool omit_frames = false;
  bool tail_jump = false;  // the last instruction was a jump out: no return follows
  long stack_count = 0;
  char stack_class = 'S';  // the stack listing's letter: S static, E global, I interrupt
  long last_commented_line = -1;
  // The position the last source-position marker of the text gave.
  std::string file;
  long line = 0;
  SourceReader source;
  // The registers the prologue saved, for the epilogue's POPW line.
  std::string saved_registers;
  // Kept from line to line: the line being formed and the walk's stack.
  std::string text;
  std::vector<const Mdt*> walk;
  // Whether the instruction being written has a direct-page form for its
  // direct operands ("S:"); others address the same byte by its 16-bit
  // address through DTB.
  bool direct_form = true;
  // The blocks the function's instructions refer to: each gets its label
  // line.
  std::unordered_set<const OudRec*> targets;
  // The final fix-up's walk over an instruction's operand trees, kept the
  // same way.
  std::vector<Mdt**> fixup_walk;
};

// Writes the current procedure.
void s_function_text(CcRun& run);
void s_prologue(CcRun& run);
void s_epilogue(CcRun& run);
// One instruction of the block.
void s_insn_text(CcRun& run, const OudRec* block, const Mdtc* instruction);
// The text of an operand tree, appended to out.
void s_operand_text(CcRun& run, const Mdt* operand, std::string& out);
// The source comment of the current line (source-line modes 1 and 2).
void s_source_line(CcRun& run);

// Whether a generated block of the current function writes its label
// line (it is labelled or the function's code names it).
bool s_block_writes_label(CcRun& run, const OudRec* block);

// Register n of the procedure's register-usage set.
bool s_register_used(const struct PudRec* proc, int n);
// The procedure runs without LINK and UNLINK: its frame register is
// free and the unit leaves such frames out.
bool s_frame_omitted(const CcRun& run, const struct PudRec* proc);

}  // namespace cc
