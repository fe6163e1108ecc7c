// The stack of input levels: the source, its include files and the macro
// and repeat expansions, and the reading of logical lines from them.
#include <cstdio>
#include <cstdlib>

#include "platform/run_inputs.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/pp/pp_internal.h"

namespace qasm::pp {
namespace {

constexpr size_t kLevelRecord = 64;  // what one level costs the statistics

// True when the last byte of the text is the second byte of a double-byte
// character.
bool ends_in_trail_byte(const PpRun& pp, const std::string& text) {
  size_t i = 0;
  size_t last = std::string::npos;
  while (i < text.size()) {
    last = i;
    i += double_byte_at(pp, text, i) ? 2 : 1;
  }
  return last != std::string::npos && last + 1 < text.size();
}

uint32_t physical_lines_of(const std::string& body_line) {
  uint32_t n = 1;
  for (size_t i = 0; i + 1 < body_line.size(); ++i)
    if (body_line[i] == kJoinFeed && body_line[i + 1] == kJoinMark) ++n;
  return n;
}

// Sources end their lines with LF or CR LF; a Ctrl-Z that ends the file
// is the old text files' end mark.
plat::TextReader open_for_reading(PpRun& pp, const std::string& name) {
  plat::TextReader::Options options;
  options.buffer = size_t{1} << 16;
  options.end_mark = plat::EndMark::kLast;
  plat::TextReader reader(options);
  // No output of the run may be written over what it reads.
  plat::note_input(name);
  if (!reader.open(name)) {
    // A Ctrl-C that ended a wait in the open (a FIFO without a writer).
    abort_check(pp.run);
    fatal(pp, Msg::kReadError, name);
  }
  return reader;
}

// A read that failed ends the run, as one stopped by Ctrl-C does: taking
// it for the end of the file would make an object of part of the source.
void check_read(PpRun& pp, const Level& lv) {
  if (!lv.reader.failed()) return;
  abort_check(pp.run);
  fatal(pp, Msg::kWriteError, lv.name);
}

int read_file_line(PpRun& pp, Level& lv) {
  if (lv.end_reached) return -1;
  const uint32_t previous = lv.physical;
  lv.line_base += lv.physical;
  lv.line = lv.line_base;
  lv.physical = 0;
  bool any = false;
  while (pp.line.size() < kMaxLine) {
    // The first physical line is read straight into the empty line: the
    // piece and the line are then one text, and each step below does to
    // the one what it would do to the other.
    std::string& piece = any ? pp.piece : pp.line;
    // Two bytes beyond the room tell an over-long line from a line that
    // fits with its continuation.
    piece.clear();
    plat::TextReader::Line physical;
    const bool got = lv.reader.append_line_part(piece, kMaxLine - (any ? pp.line.size() : 0) + 2, physical);
    check_read(pp, lv);
    if (!got) {
      if (!any) pp.line.clear();
      lv.end_reached = true;
      // A continuation at the very end of the file continues nothing.
      if (any && pp.line.size() >= 2 && pp.line.back() == kJoinMark) pp.line.resize(pp.line.size() - 2);
      if (!any) {
        // The end of the file is reported at its last line.
        lv.physical = previous;
        lv.line_base -= previous;
        lv.line = lv.line_base + (previous ? previous - 1 : 0);
        return -1;
      }
      break;
    }
    const bool had_end = physical.ended;
    if (!had_end && !physical.cut) lv.end_reached = true;
    const bool first = !any;
    any = true;
    ++lv.physical;
    const size_t room = kMaxLine - (first ? 0 : pp.line.size());
    const bool continued = had_end && !piece.empty() && piece.back() == '\\' && !ends_in_trail_byte(pp, piece);
    // A physical line that fills the space left is over-long; it is cut
    // before its last character, so the line fits the output buffer.
    if (piece.size() >= room) {
      piece.resize(room - 1);
      // A backslash the cut left at the end did not end the physical
      // line: kept, it would read as a continuation in every later pass.
      if (!piece.empty() && piece.back() == '\\' && !ends_in_trail_byte(pp, piece)) piece.pop_back();
      if (!first) pp.line += piece;
      pp.overflow = true;
      // Reported before the rest is read: a line without an end (a device)
      // is passed over until Ctrl-C, and the message is out by then.
      error(pp, Msg::kLineTooLong);
      lv.reader.pass_rest(physical);
      check_read(pp, lv);
      if (!physical.ended) lv.end_reached = true;
      break;
    }
    if (!continued) {
      if (!first) pp.line += piece;
      break;
    }
    piece.back() = kJoinFeed;
    if (!first) pp.line += piece;
    pp.line += kJoinMark;
  }
  return static_cast<int>(pp.line.size());
}

int read_body_line(PpRun& pp, Level& lv) {
  lv.physical = 0;
  if (lv.offset >= lv.body->lines.size()) return -1;
  pp.line = lv.body->lines[lv.offset++];
  lv.physical = physical_lines_of(pp.line);
  return static_cast<int>(pp.line.size());
}

void set_expanding_from_current(PpRun& pp) {
  pp.expanding = !pp.levels.empty() && pp.current().kind != LevelKind::File;
}

}  // namespace

Level* PpRun::file_level() {
  for (auto it = levels.rbegin(); it != levels.rend(); ++it)
    if (it->kind == LevelKind::File) return &*it;
  return nullptr;
}

Level* PpRun::macro_level() {
  for (auto it = levels.rbegin(); it != levels.rend(); ++it)
    if (it->kind == LevelKind::MacroCall) return &*it;
  return nullptr;
}

void open_source(PpRun& pp, const std::string& name) {
  Level lv;
  lv.kind = LevelKind::File;
  lv.reader = open_for_reading(pp, name);
  lv.name = name;
  pp.area.take_malloc(kLevelRecord);
  pp.levels.push_back(std::move(lv));
  pp.expanding = false;
}

int read_line(PpRun& pp) {
  pp.line.clear();
  pp.overflow = false;
  Level& lv = pp.current();
  int n = lv.kind == LevelKind::File ? read_file_line(pp, lv) : read_body_line(pp, lv);
  if (n < 0) return n;
  pp.statement_lines += lv.physical;
  pp.comment_prefix = 0;
  pp.comment_whole = false;
  if (pp.comment_open) {
    size_t close = comment_close(pp, 0);
    if (close == std::string::npos) {
      pp.comment_prefix = pp.line.size();
      pp.comment_whole = true;
    } else {
      pp.comment_prefix = close;
      pp.comment_open = false;
    }
  }
  return n;
}

void push_include(PpRun& pp, const std::string& name, uint8_t depth) {
  // A comment left open on the #INCLUDE line belongs to the including file.
  pp.current().comment_open_after = pp.comment_open;
  pp.comment_open = false;
  Level lv;
  lv.kind = LevelKind::File;
  lv.reader = open_for_reading(pp, name);
  lv.name = name;
  lv.include_depth = depth;
  pp.area.take_malloc(kLevelRecord + name.size() + 1);
  pp.levels.push_back(std::move(lv));
  pp.expanding = false;
}

namespace {

Level& push_expansion(PpRun& pp, LevelKind kind, std::shared_ptr<const Body> body) {
  pp.current().comment_open_after = pp.comment_open;
  pp.comment_open = false;
  if (pp.current().kind == LevelKind::File) {
    Level& f = pp.current();
    f.line = f.line_base + (f.physical ? f.physical - 1 : 0);
  }
  Level lv;
  lv.kind = kind;
  lv.include_depth = pp.current().include_depth;
  lv.body = std::move(body);
  pp.area.take_malloc(kLevelRecord);
  pp.levels.push_back(std::move(lv));
  open_expansion_file(pp);
  pp.expanding = true;
  return pp.levels.back();
}

}  // namespace

void push_macro_call(PpRun& pp, std::vector<Argument> args, std::shared_ptr<const Body> body) {
  for (const Argument& a : args) pp.area.take_malloc(a.text ? a.text->size() + 1 : 0);
  Level& lv = push_expansion(pp, LevelKind::MacroCall, std::move(body));
  lv.args = std::move(args);
  lv.serial = pp.serial++;
  ++pp.macro_depth;
}

void push_repeat(PpRun& pp, uint64_t remaining, std::shared_ptr<const Body> body) {
  Level& lv = push_expansion(pp, LevelKind::Repeat, std::move(body));
  lv.remaining = remaining;
}

bool pop_level(PpRun& pp) {
  Level& lv = pp.current();
  if (lv.open_groups > 0) {
    error(pp, Msg::kConditionalNotClosed);
    lv.open_groups = 0;
  }
  if (pp.comment_open) {
    warning(pp, Msg::kCommentNotClosed);
    if (pp.set.keep_comments) write_line(pp, "*/");
    pp.comment_open = false;
  }
  flush_diagnostics(pp);

  const bool enclosing_is_file = pp.levels.size() >= 2 && pp.levels[pp.levels.size() - 2].kind == LevelKind::File;
  switch (lv.kind) {
    case LevelKind::File: {
      lv.reader.close();
      const uint8_t depth = lv.include_depth;
      if (depth > 0) write_include_end(pp, depth);
      pp.levels.pop_back();
      if (!pp.file_level()) {
        pp.levels.clear();
        return true;
      }
      break;
    }
    case LevelKind::MacroCall:
      if (enclosing_is_file) write_expansion_end(pp);
      pp.levels.pop_back();
      --pp.macro_depth;
      break;
    case LevelKind::Repeat:
      if (lv.remaining > 0) {
        lv.offset = 0;
        --lv.remaining;
        return false;
      }
      if (enclosing_is_file) write_expansion_end(pp);
      pp.levels.pop_back();
      break;
  }
  set_expanding_from_current(pp);
  if (pp.current().comment_open_after) {
    pp.comment_open = true;
    pp.comment_by_ordinary = true;
    pp.current().comment_open_after = false;
  }
  return false;
}

void end_expansion(PpRun& pp) {
  Level& lv = pp.current();
  lv.open_groups = 0;
  lv.remaining = 0;
  lv.offset = lv.body ? lv.body->lines.size() : 0;
  write_pending_counts(pp);
  pop_level(pp);
}

void rewind_line_count(PpRun& pp) {
  if (pp.current().kind == LevelKind::File) pp.current().line = pp.current().line_base;
}

void free_levels(PpRun& pp) {
  pp.levels.clear();
}

}  // namespace qasm::pp
