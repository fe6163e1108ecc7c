// The control blocks of the command language: a line that begins with
// IF, WHILE or REPEAT opens a block that goes on over the following lines
// until its level is closed; the block's lines are collected first, then
// its conditions run and yield the plain command lines they select, one
// at a time. The conditions are the caller's: the run takes the step that
// expands and evaluates one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Kinds: the low four bits the block family (1 IF, 2 WHILE, 3 REPEAT),
// 0x10 and 0x20 middle clauses, 0x40 jumps, 0x80 closers; 0 a plain line.
inline constexpr int32_t kCtlPlain = 0, kCtlIf = 0x01, kCtlWhile = 0x02, kCtlRepeat = 0x03, kCtlElse = 0x11,
                         kCtlElseIf = 0x21, kCtlEndIf = 0x81, kCtlEndW = 0x82, kCtlUntil = 0x83, kCtlBreak = 0x44,
                         kCtlQuit = 0x45;

struct ControlKeyword {
  std::string_view word;
  int32_t kind;
};
inline constexpr ControlKeyword kControlKeywords[] = {
    // Openers.
    {"IF", kCtlIf},
    {"WHILE", kCtlWhile},
    {"REPEAT", kCtlRepeat},
    // Middle clauses of IF.
    {"ELSE", kCtlElse},
    {"ELSEIF", kCtlElseIf},
    // Closers.
    {"ENDIF", kCtlEndIf},
    {"ENDW", kCtlEndW},
    {"UNTIL", kCtlUntil},
    // Jumps out of loops.
    {"BREAK", kCtlBreak},
    {"QUIT", kCtlQuit},
};
static_assert(std::size(kControlKeywords) == 10);

constexpr int32_t ctl_family(int32_t kind) { return kind & 0x0F; }
constexpr bool ctl_is_opener(int32_t kind) { return kind >= kCtlIf && kind <= kCtlRepeat; }
constexpr bool ctl_is_middle(int32_t kind) { return (kind & 0x30) != 0; }
constexpr bool ctl_is_closer(int32_t kind) { return (kind & 0x80) != 0; }
constexpr bool ctl_is_jump(int32_t kind) { return (kind & 0x40) != 0; }
static_assert(ctl_family(kCtlElse) == kCtlIf && ctl_family(kCtlEndW) == kCtlWhile && ctl_family(kCtlUntil) == kCtlRepeat);

inline constexpr int32_t kCtlMostLevels = 256;
// Room of a yielded line: the command line's 2047 characters and the
// terminator.
inline constexpr size_t kCtlLineRoom = 2048;

struct ctl_line {
  int32_t kind;
  int32_t depth;  // of the level the keyword opens or belongs to; a plain line's the one it stands in
  std::string text;
};

struct ctl_block {
  std::vector<ctl_line> lines;
  size_t current = 0;               // the next line to run
  std::vector<int32_t> condition;   // by depth, once the block is complete
  std::vector<int32_t> nesting;     // by depth while collecting: the kind that opened it (ELSE once it had one)
  int32_t depth = 0;
  int32_t largest = 0;
  bool yielded = false;             // a line was yielded since the last jump back
};

// The kind of the line's first word (blanks skipped, case ignored).
int32_t ctl_keyword_kind(const char* line);

// A new block holding the line, or null: the line opens no block (no
// keyword, or BREAK or QUIT, which are plain lines outside a loop), it
// is a closer or a middle clause (error 3), or memory ran out (264).
ctl_block* ctl_block_begin(const char* line);
// 0 more lines are needed, 1 the block is complete, -1 an error (the
// block freed, the error pushed: 3 for a clause that does not fit its
// level, 264 past 256 levels).
int ctl_block_add(ctl_block* block, const char* line);

// Evaluates a condition's text: 0 with its truth (non-zero true), or the
// result of the error it pushed.
using CtlCondition = std::function<int(const char* condition, int32_t* truth)>;
// Runs the conditions up to the next plain line and copies it into line
// (kCtlLineRoom bytes): 0; 1 when the block has ended; -1 on an error (6
// for text after a keyword that takes no condition, 3 for a condition with
// a "," at its top level, the condition's own) or when the user aborts a
// loop that yields no line.
int ctl_block_next(ctl_block* block, char* line, const CtlCondition& condition);
void ctl_block_free(ctl_block* block);
