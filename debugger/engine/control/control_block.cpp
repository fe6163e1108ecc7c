/*
 * Turns the lines of a control block into a flat list of kinds and depths, then walks that list
 * with an index, without a tree or recursion. While collecting, ctl_block_begin and ctl_block_add
 * check each line against a stack of open levels; when the depth is back at 0, the stack is
 * dropped and one condition flag per depth replaces it. Only then may ctl_block_next run, finding
 * its jump targets by scanning for a matching depth and kind. A failed add frees the block,
 * whereas an error during the run leaves it to the caller to free.
 */
#include "debugger/engine/control/control_block.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <strings.h>

#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/tokens/tokens.h"

namespace {

inline constexpr uint32_t kErrSyntax = 3, kErrParameter = 6, kErrNoMemory = 264;

// The text after the line's first word.
const char* after_keyword(const char* line) {
  char word[kTokWordRoom];
  return tok_get_word(word, str_skip_blanks(line));
}

// The block is gone after this, so the caller must return at once and not touch its pointer again.
int fail(ctl_block* b, uint32_t error) {
  ctl_block_free(b);
  return err_push(error);
}

bool inside_loop(const ctl_block& b) {
  // Levels count from 1; slot 0 of nesting stands for the outside of the block.
  for (int32_t d = b.depth; d >= 1; --d) {
    const int32_t family = ctl_family(b.nesting[static_cast<size_t>(d)]);
    if (family == kCtlWhile || family == kCtlRepeat) return true;
  }
  return false;
}

// Where a collected line goes: its kind and depth, or an error number.
uint32_t place(ctl_block& b, ctl_line& line) {
  // This is right for closers, which must record the level before it is left; openers overwrite it
  // below. IF, WHILE, ENDW, ENDIF thus get depths 1, 2, 2, 1, and the scans of the run rely on
  // such pairs being equal.
  line.depth = b.depth;
  const int32_t kind = line.kind;
  if (ctl_is_jump(kind)) {
    // Outside a loop the line becomes a plain one and is later yielded like any command.
    if (!inside_loop(b)) line.kind = kCtlPlain;
    return 0;
  }
  if (ctl_is_closer(kind)) {
    // Families are compared, not kinds, so that ENDIF also closes a level already marked as ELSE.
    if (b.depth == 0 || ctl_family(b.nesting[static_cast<size_t>(b.depth)]) != ctl_family(kind)) return kErrSyntax;
    --b.depth;
    return 0;
  }
  if (ctl_is_middle(kind)) {
    // Here the exact kind counts: once ELSE has replaced IF in the slot, a second ELSE or an
    // ELSEIF gives error 3.
    if (b.depth == 0 || b.nesting[static_cast<size_t>(b.depth)] != kCtlIf) return kErrSyntax;
    // After ELSE the level takes no further clause.
    if (kind == kCtlElse) b.nesting[static_cast<size_t>(b.depth)] = kCtlElse;
    return 0;
  }
  if (ctl_is_opener(kind)) {
    if (b.depth >= kCtlMostLevels) return kErrNoMemory;
    ++b.depth;
    b.largest = std::max(b.largest, b.depth);
    // Slots are kept when a level closes; the next opener at that depth overwrites its slot.
    if (b.nesting.size() <= static_cast<size_t>(b.depth)) b.nesting.resize(static_cast<size_t>(b.depth) + 1);
    b.nesting[static_cast<size_t>(b.depth)] = kind;
    line.depth = b.depth;
  }
  return 0;
}

// Nothing but blanks or a comment may follow a keyword without a condition.
bool bare(const ctl_line& l) {
  const char* rest = str_skip_blanks(after_keyword(l.text.c_str()));
  return *rest == 0 || *rest == ';' || *rest == '#';
}

int evaluate(const ctl_line& l, const CtlCondition& condition, int32_t* truth) {
  std::string text = str_skip_blanks(after_keyword(l.text.c_str()));
  text.resize(static_cast<size_t>(tok_command_end(text.c_str()) - text.c_str()));
  // Whatever remains after the expression, such as a top-level ",", makes the condition a syntax
  // error before the callback sees it.
  if (*tok_skip_expression(text.c_str(), ",")) return err_push(kErrSyntax);
  *truth = 0;
  return condition ? condition(text.c_str(), truth) : err_push(kErrSyntax);
}

size_t forward_to(const ctl_block& b, size_t from, int32_t depth, bool (*wanted)(int32_t kind)) {
  // Lines of nested blocks have greater depths and are passed over. If nothing matches, the result
  // is the line count, which ends the run.
  for (size_t i = from + 1; i < b.lines.size(); ++i)
    if (b.lines[i].depth == depth && wanted(b.lines[i].kind)) return i;
  return b.lines.size();
}

size_t back_to(const ctl_block& b, size_t from, int32_t depth, int32_t kind) {
  for (size_t i = from; i-- > 0;)
    if (b.lines[i].depth == depth && b.lines[i].kind == kind) return i;
  return 0;
}

bool if_branch(int32_t kind) { return kind == kCtlElse || kind == kCtlElseIf || kind == kCtlEndIf; }
bool is_endw(int32_t kind) { return kind == kCtlEndW; }

// After the closer of the innermost loop around a BREAK at depth: an
// ENDIF met at the depth reached on the way leaves that IF level too.
size_t after_break(const ctl_block& b, size_t from, int32_t depth) {
  // For WHILE, IF, BREAK, ENDIF, ENDW the search starts at depth 2, ENDIF lowers it to 1, and ENDW
  // at depth 1 ends it.
  for (size_t i = from + 1; i < b.lines.size(); ++i) {
    const ctl_line& l = b.lines[i];
    if (l.depth != depth) continue;
    if (l.kind == kCtlEndIf) --depth;
    else if (l.kind == kCtlEndW || l.kind == kCtlUntil) return i + 1;
  }
  return b.lines.size();
}

// Scans from the end, so QUIT resumes behind the last loop closer of the whole block, not behind
// that of the innermost loop.
size_t after_last_loop(const ctl_block& b) {
  for (size_t i = b.lines.size(); i-- > 0;)
    if (b.lines[i].kind == kCtlEndW || b.lines[i].kind == kCtlUntil) return i + 1;
  return b.lines.size();
}

}  // namespace

int32_t ctl_keyword_kind(const char* line) {
  char word[kTokWordRoom];
  const char* end = tok_get_word(word, str_skip_blanks(line));
  // A word longer than any keyword is none, even when its first 32
  // characters were one.
  if (static_cast<size_t>(end - str_skip_blanks(line)) != std::strlen(word)) return kCtlPlain;
  // Equal lengths are required first, so "if" matches IF but "IFX" does not.
  for (const ControlKeyword& k : kControlKeywords)
    if (k.word.size() == std::strlen(word) && strncasecmp(word, k.word.data(), k.word.size()) == 0) return k.kind;
  return kCtlPlain;
}

ctl_block* ctl_block_begin(const char* line) {
  const int32_t kind = ctl_keyword_kind(line);
  // No error is pushed here, which lets the caller tell an ordinary command line from a misplaced
  // clause.
  if (kind == kCtlPlain || ctl_is_jump(kind)) return nullptr;
  if (!ctl_is_opener(kind)) {
    err_push(kErrSyntax);
    return nullptr;
  }
  ctl_block* b = new (std::nothrow) ctl_block;
  if (!b) {
    err_push(kErrNoMemory);
    return nullptr;
  }
  // An opener leaves the depth at 1, so the add returns 0 here, or it fails after freeing the
  // block.
  return ctl_block_add(b, line) == 0 ? b : nullptr;
}

int ctl_block_add(ctl_block* b, const char* line) {
  try {
    b->lines.push_back({ctl_keyword_kind(line), 0, line});
    if (b->nesting.empty()) b->nesting.resize(1);
    if (const uint32_t error = place(*b, b->lines.back()); error != 0) return fail(b, error);
    if (b->depth != 0) return 0;
    // Indexed by depth with slot 0 unused: two levels need three entries.
    b->condition.assign(static_cast<size_t>(b->largest) + 1, 0);
  } catch (const std::bad_alloc&) {
    return fail(b, kErrNoMemory);
  }
  b->current = 0;
  b->nesting.clear();
  b->nesting.shrink_to_fit();
  return 1;
}

// Continues at current and loops until a plain line is copied out or the list ends. Each error
// return comes before current is moved, so the index stays on the line that failed.
int ctl_block_next(ctl_block* b, char* out, const CtlCondition& condition) {
  while (b->current < b->lines.size()) {
    const size_t at = b->current;
    const ctl_line& l = b->lines[at];
    const auto depth = static_cast<size_t>(l.depth);
    const bool takes_condition = l.kind == kCtlIf || l.kind == kCtlElseIf || l.kind == kCtlWhile || l.kind == kCtlUntil;
    if (l.kind != kCtlPlain && !takes_condition && !bare(l)) return err_push(kErrParameter);
    int32_t truth = 0;
    // The condition of an ELSEIF is evaluated even when an earlier branch was taken; the flag then
    // merely keeps its branch from running.
    if (takes_condition)
      if (int r = evaluate(l, condition, &truth); r != 0) return r;
    switch (l.kind) {
      case kCtlIf:
      case kCtlElse:
      case kCtlElseIf: {
        // Blocks at the same depth and repeated rounds of a loop share this flag, so each IF must
        // clear it first.
        if (l.kind == kCtlIf) b->condition[depth] = 0;
        const bool taken = l.kind == kCtlIf ? truth != 0
                           : l.kind == kCtlElse ? b->condition[depth] == 0
                                                : truth != 0 && b->condition[depth] == 0;
        if (taken) {
          b->condition[depth] = 1;
          b->current = at + 1;
        } else {
          // Lands on the next clause itself, not behind it, so that an ELSEIF or ELSE is decided
          // in turn. After a taken branch the flag is 1 and the skipping goes on to ENDIF.
          b->current = forward_to(*b, at, l.depth, if_branch);
        }
        break;
      }
      case kCtlWhile:
        b->condition[depth] = truth ? 1 : 0;
        // A false condition goes to ENDW, which finds the stored 0 and steps out of the loop.
        b->current = truth ? at + 1 : forward_to(*b, at, l.depth, is_endw);
        break;
      case kCtlEndW:
      case kCtlUntil: {
        const bool again = l.kind == kCtlEndW ? b->condition[depth] != 0 : truth == 0;
        if (!again) {
          b->current = at + 1;
          break;
        }
        // A loop that yields no line runs on without the interpreter, so
        // it asks here whether the user wants it stopped.
        if (!b->yielded && DebProgressCheckAbort()) return -1;
        b->yielded = false;
        // WHILE is run again to test its condition anew; REPEAT has none, so the run resumes on
        // the line after it.
        b->current = l.kind == kCtlEndW ? back_to(*b, at, l.depth, kCtlWhile) : back_to(*b, at, l.depth, kCtlRepeat) + 1;
        break;
      }
      case kCtlBreak: b->current = after_break(*b, at, l.depth); break;
      case kCtlQuit: b->current = after_last_loop(*b); break;
      case kCtlRepeat:
      case kCtlEndIf: b->current = at + 1; break;
      default: {
        // Longer lines are cut to 2047 bytes to leave room for the terminator.
        const size_t n = std::min(l.text.size(), kCtlLineRoom - 1);
        std::memcpy(out, l.text.data(), n);
        out[n] = 0;
        b->current = at + 1;
        b->yielded = true;
        return 0;
      }
    }
  }
  return 1;
}

void ctl_block_free(ctl_block* block) { delete block; }
