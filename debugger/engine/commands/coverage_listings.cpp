// SHOW COVERAGE/INSTRUCTION and /SOURCE: the disassembly and the source
// of the program with each line marked by the coverage of its address.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/engine/commands/coverage_args.h"
#include "debugger/engine/commands/coverage_handlers.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/target/target_env.h"

namespace {

inline constexpr uint32_t kErrSourceLine = 19, kErrLineOrder = 20, kErrNoSource = 515, kErrNoLine = 517;
inline constexpr uint32_t kRegIp = 0x4006;
inline constexpr uint32_t kTop = 0xFFFFFF;
inline constexpr int kLongestInsn = 7;
inline constexpr size_t kTextRoom = 2048;
inline constexpr size_t kSourceLineRoom = 2042;
inline constexpr uint32_t kLineModulus = 1000000;

// Reads the map cell of this one address. An error of the read is cleared, so it neither ends the
// listing nor stays behind for the caller. A hit is tested before measured, so a hit address shows
// '*' and a measured one without a hit '.'.
char mark_of(uint32_t address) {
  const cov_area one{{address & kTop, 0, 0}, address & kTop};
  uint8_t cell = kCellUnread;
  if (cov_read_map(&one, &cell) != 0) err_clear();
  return cov_is_hit(cell) ? '*' : cov_is_measured(cell) ? '.' : ' ';
}

// The function a value names: its scope when the value is the address of
// a function written by its name.
const dbg_scope* named_function(const cmd_expr_arg* e) {
  // Two conditions must hold: the value is exactly the function's start, and the text typed is its
  // name. A number or an expression that happens to give the same address is therefore not widened
  // to the whole function.
  const dbg_scope* s = func_of_addr(e->start.address & kTop);
  if (!s || s->start != (e->start.address & kTop) || !s->function) return nullptr;
  std::string text = e->source;
  text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
  for (const char* name : {s->function->name, s->function->display_name}) {
    if (!name) continue;
    // The leading underscore may be left out: for a symbol _main both "_main" and "main" match.
    if (text == name || (name[0] == '_' && text == name + 1)) return s;
  }
  return nullptr;
}

// When the register cannot be read, *ok is false and the returned address must not be used.
uint32_t program_counter(bool* ok) {
  deb_addr pc{};
  *ok = reg_get_addr(kRegIp, &pc) == 0;
  return pc.address & kTop;
}

// What an instruction listing covers: a range, or a count from a start.
struct InsnSpan {
  uint32_t start;
  // True: the inclusive end stops the listing and count is unused. False: count stops it and end
  // is unused.
  bool bounded;
  uint32_t end;
  int count;
};

// Tries the argument forms in turn: a value (the whole function when it names one, else a page
// from that address), then an address or range, and last no argument, which goes by the program
// counter and the cursor.
InsnSpan insn_span(const cmd_args* args) {
  const int page = int(DebGetPageLines()) - 1;
  if (const cmd_arg* v = cmd_arg_of_kind(args, 0, kind_value)) {
    const cmd_expr_arg* e = cmd_arg_expr(v);
    if (const dbg_scope* f = named_function(e)) return {f->start, true, std::min(f->end, kTop), 0};
    return {e->start.address & kTop, false, 0, page};
  }
  if (const cmd_arg* a = cov_range_arg(args, 0)) {
    const cov_area r = cov_area_of(a);
    if (cmd_arg_expr(a)->is_range) return {r.start.address, true, r.end, 0};
    // A single address lists just the one instruction there, not a page.
    return {r.start.address, false, 0, 1};
  }
  CoverageCursor& c = coverage_cursor();
  bool ok = false;
  const uint32_t pc = program_counter(&ok);
  // Starts at the program counter if nothing was listed yet or it has moved since this path last
  // used it; otherwise the listing continues. With the counter at 1000, the first command lists
  // from 1000 and the second goes on behind it; after a step to 1002 the next starts at 1002. A
  // listing by explicit address leaves last_pc alone.
  if (ok && (!c.insn_listed || pc != c.last_pc)) {
    c.last_pc = pc;
    return {pc, false, 0, page};
  }
  return {c.next_insn.address & kTop, false, 0, page};
}

void print_mark_prefix(char mark, char* out) { std::snprintf(out, 8, " %c  ", mark); }

void print_insn_lines(uint32_t at, const uint8_t* bytes, int length, const char* text) {
  char prefix[8];
  print_mark_prefix(mark_of(at), prefix);
  // The longest symbol line is 4 + 6 + 16 + 2000 + 1 = 2027 characters, which fits these 2112
  // bytes with its terminator.
  char line[kTextRoom + 64];
  const deb_addr a{at, 0, 0};
  const char* file = nullptr;
  uint32_t number = 0;
  if (src_mode_get() && line_of_addr(&a, &file, &number) && src_line_text(at, kTextRoom, line)) DebPrintText(line);
  if (const char* symbol = addr_symbol_text(&a); symbol && *symbol) {
    std::snprintf(line, sizeof line, "%s%06lX%16s%.2000s:", prefix, static_cast<unsigned long>(at), "", symbol);
    DebPrintText(line);
  }
  std::string head = prefix;
  char column[16];
  std::snprintf(column, sizeof column, "%06lX ", static_cast<unsigned long>(at));
  head += column;
  // Short instructions are padded to seven bytes, so the text starts after 4 + 7 + 14 + 5 = 30
  // characters on every line.
  for (int i = 0; i < kLongestInsn; ++i) {
    if (i < length) std::snprintf(column, sizeof column, "%02X", bytes[i]);
    else std::snprintf(column, sizeof column, "  ");
    head += column;
  }
  head += "     ";
  DebPrintText((head + text).c_str());
}

}  // namespace

int show_coverage_instructions(const cmd_args* args) {
  const InsnSpan span = insn_span(args);
  // The length of a counted listing is unknown before decoding, so the longest case is assumed: 20
  // instructions reach at most 20 * 7 = 140 addresses on. The sum is made in 64 bits and capped at
  // the top of memory.
  const uint32_t guess_end =
      span.bounded ? span.end : std::min<uint64_t>(kTop, uint64_t{span.start} + uint64_t(span.count) * kLongestInsn);
  const cov_area cells{{span.start, 0, 0}, guess_end};
  // Loads the cells of the whole span before the lines ask for their marks one address at a time.
  // A failure here is dropped and the listing goes on.
  if (cov_load_range(&cells) != 0) err_clear();
  uint32_t at = span.start;
  int listed = 0, result = kCmdDone;
  for (;;) {
    if (span.bounded ? at > span.end : listed >= span.count) break;
    uint8_t bytes[kLongestInsn] = {};
    int avail = kLongestInsn;
    // Bytes behind the end are not offered to the decoder. With the end at 1003 and an instruction
    // at 1002, two bytes are read; if it needs three, decoding fails and the listing ends before
    // it.
    if (span.bounded) avail = int(std::min<uint64_t>(avail, uint64_t{span.end} - at + 1));
    avail = int(std::min<uint64_t>(avail, uint64_t{kTop} - at + 1));
    const deb_addr a{at, 0, 0};
    const int errors = err_count();
    // No bytes at all end the listing, as a failure only if the read added an error. A partial
    // read is used as far as it goes and its errors are cleared.
    const int got = mem_read(&a, 1, uint16_t(avail), bytes);
    if (got == 0) {
      if (err_count() > errors) result = kCmdFailed;
      break;
    }
    if (err_count() > errors) err_clear();
    char text[kTextRoom] = {};
    int32_t length = 0;
    int n = 1;
    // Offers one byte, then two and so on, until the decoder accepts; n beyond got means that the
    // bytes read form no instruction.
    for (; n <= got; ++n)
      if (dasm_decode(&a, bytes, n, text, int(sizeof text), &length) == 0) break;
    if (n > got || length <= 0 || length > kLongestInsn) break;
    print_insn_lines(at, bytes, length, text);
    ++listed;
    // The last instruction reaches the top of memory. The value set here passes every address and
    // is masked to 0 below, so the next listing starts at 0.
    if (uint64_t{at} + uint32_t(length) > kTop) {
      at = kTop + 1;
      break;
    }
    at += uint32_t(length);
    // Asked after the step forward, so a listing that was stopped resumes behind the last line
    // printed.
    if (DebProgressCheckAbort()) {
      result = kCmdStop;
      break;
    }
  }
  // Set on every way out of the loop, failures included: the next command without an argument then
  // tries the address that failed again.
  coverage_cursor().next_insn = {at & kTop, 0, 0};
  coverage_cursor().insn_listed = true;
  src_close();
  return result;
}

namespace {

struct SourceSpan {
  std::string file;
  uint32_t first = 0;
  uint32_t last = 0;  // 0: one page
  bool bounded = false;
  // The inclusive last address, used only when bounded is set.
  uint32_t end_address = 0;
};

int line_of(uint32_t address, SourcePosition* out) {
  if (!addr_line_info(out, address, 1) || !out->file) return err_push(kErrNoLine);
  return 0;
}

// The start must have a source line or the command fails with 517; the end need not.
int span_of_addresses(uint32_t start, uint32_t end, SourceSpan* s) {
  SourcePosition first{}, last{};
  if (int r = line_of(start, &first); r != 0) return r;
  s->file = first.file;
  s->first = first.line;
  s->bounded = true;
  s->end_address = end;
  // An end in another file lets the listing run to the end of this one.
  s->last = line_of(end, &last) == 0 && std::strcmp(last.file, first.file) == 0 ? last.line : UINT32_MAX;
  // A failed lookup of the end has pushed 517, which is no failure of the command.
  err_clear();
  return 0;
}

int source_span(const cmd_args* args, SourceSpan* s) {
  CoverageCursor& c = coverage_cursor();
  if (const cmd_arg* l = cmd_arg_of_kind(args, 0, kind_line)) {
    // The kind kind_line, checked above, is what allows reading the cell as a line record.
    const cmd_line_arg* line = reinterpret_cast<const cmd_line_arg*>(*l->cell);
    const char* module = line->is_range ? line->module : line->module_single;
    // A line number without a module refers to the file listed last.
    s->file = module && *module ? module : c.source_file;
    s->first = uint32_t(line->first);
    s->last = line->is_range ? uint32_t(line->last) : 0;
    return 0;
  }
  if (const cmd_arg* v = cmd_arg_of_kind(args, 0, kind_value)) {
    const cmd_expr_arg* e = cmd_arg_expr(v);
    if (const dbg_scope* f = named_function(e)) return span_of_addresses(f->start, f->end & kTop, s);
    SourcePosition p{};
    if (int r = line_of(e->start.address & kTop, &p); r != 0) return r;
    s->file = p.file;
    s->first = p.line;
    return 0;
  }
  if (const cmd_arg* a = cov_range_arg(args, 0)) {
    const cov_area r = cov_area_of(a);
    return span_of_addresses(r.start.address, r.end, s);
  }
  // Without an argument the listing goes on at the cursor. If no source was listed yet the file is
  // empty, and the caller answers 515.
  s->file = c.source_file;
  s->first = c.next_line;
  return 0;
}

}  // namespace

int show_coverage_source(const cmd_args* args) {
  CoverageCursor& c = coverage_cursor();
  SourceSpan span;
  if (int r = source_span(args, &span); r != 0) return r;
  if (span.file.empty()) return err_push(kErrNoSource);
  const bool same_file = span.file == c.source_file;
  if (span.last == 0) span.last = span.first + uint32_t(DebGetPageLines()) - 2 + (same_file ? 1 : 0);
  if (int r = src_open(span.file.c_str()); r != 0) return err_push(uint32_t(r));
  if (span.last < span.first) {
    src_close();
    return err_push(kErrLineOrder);
  }
  if (!same_file) DebPrintText(span.file.c_str());
  uint32_t printed = 0, line = span.first;
  int result = kCmdDone;
  for (; line <= span.last; ++line) {
    SourcePosition pos{span.file.c_str(), line};
    deb_addr a{};
    const bool has_code = line_to_addr(&pos, &a, 1) != 0;
    // Line order need not follow address order, so code beyond the end address ends the listing
    // even before the last line number. Lines without code do not end it.
    if (span.bounded && has_code && (a.address & kTop) > span.end_address) break;
    const char* text = src_get_line(line, kSourceLineRoom);
    if (!text) break;
    char out[kSourceLineRoom + 32];
    std::snprintf(out, sizeof out, " %c  %6u: %s", has_code ? mark_of(a.address) : ' ', line % kLineModulus, text);
    DebPrintText(out);
    ++printed;
    if (DebProgressCheckAbort()) {
      result = kCmdStop;
      // The break skips the loop's own increment; without this the next listing would repeat the
      // line just printed.
      ++line;
      break;
    }
    // The last line can be UINT32_MAX, where the increment would wrap to 0 and the loop condition
    // would never fail.
    if (line == UINT32_MAX) break;
  }
  src_close();
  // Returning before the cursor is written keeps the earlier position after a listing that printed
  // nothing.
  if (printed == 0) return err_push(kErrSourceLine);
  c.source_file = span.file;
  c.next_line = line;
  return result;
}
