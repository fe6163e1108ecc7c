// The first-pass file: output lines, pending line counts and the
// intermediate line markers that tell the front end how the output lines
// stand for the source.
#include <cstdio>

#include "toolchain/asm/am.h"
#include "toolchain/asm/pp/pp_internal.h"
#include "toolchain/asm/work_files.h"

namespace qasm::pp {
namespace {

void put(std::FILE* f, std::string_view text) { std::fwrite(text.data(), 1, text.size(), f); }

// ";S>12" and the like: a comment line or a directive writes one, and a
// formatted print of it cost more than the rest of such a line.
void count_marker(PpRun& pp, char letter, uint32_t n) {
  char text[16];   // ";X>", at most ten digits, the line end
  char* const end = text + sizeof text;
  char* p = end;
  *--p = '\n';
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  *--p = '>';
  *--p = letter;
  *--p = ';';
  pp.first_pass.put(std::string_view(p, static_cast<size_t>(end - p)));
}

}  // namespace

std::string external_form(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == kJoinFeed && i + 1 < text.size() && text[i + 1] == kJoinMark) {
      out += "\\\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void write_pending_counts(PpRun& pp) {
  if (!pp.set.markers) {
    // Without markers every line that made no output is an empty line.
    write_empty_lines(pp, pp.skipped + pp.directive_lines);
  } else {
    if (pp.skipped) count_marker(pp, 'S', pp.skipped);
    if (pp.directive_lines) count_marker(pp, 'M', pp.directive_lines);
  }
  pp.skipped = pp.directive_lines = 0;
}

void write_line(PpRun& pp, std::string_view text) {
  write_pending_counts(pp);
  // Most lines hold no joined continuation: they go out as they are,
  // without being copied.
  if (text.find(kJoinFeed) == std::string_view::npos) {
    pp.first_pass.put(text);
    pp.first_pass.put('\n');
    if (pp.expanding && pp.expansion) {
      put(pp.expansion, text);
      std::putc('\n', pp.expansion);
    }
    return;
  }
  std::string line = external_form(text);
  line += '\n';
  pp.first_pass.put(line);
  if (pp.expanding && pp.expansion) put(pp.expansion, line);
}

bool write_plain_line(PpRun& pp) { return write_plain_text(pp, pp.line); }

bool write_plain_text(PpRun& pp, std::string_view line) {
  if (!pp.first_pass.in_memory() || !plain_way_open(pp, line.size())) return false;
  // Nothing reaches the text between the replacement and write_line, so
  // the counts can go first.
  if (pp.skipped || pp.directive_lines) write_pending_counts(pp);
  char* const begin = pp.first_pass.room(line.size() + 1);
  if (!begin) return false;
  char* const end = put_plain_line(pp, line, 0, begin);
  if (!end) return false;
  *end = '\n';
  const std::string_view text(begin, static_cast<size_t>(end - begin));
  const size_t at = static_cast<size_t>(begin - pp.first_pass.text().data());
  pp.first_pass.commit(end + 1);
  // What pass 2 would look for in the line: a marker's ';' at its start, a
  // '.' after its blanks, a backslash before its end. The walk wrote every
  // run of blanks and every comment as one space and a tab only inside
  // quotes, so the blanks a line starts with are a space or a few: counted
  // here as blanks_end would count them, without its word-wide steps.
  size_t first = 0;
  while (first < text.size() && text[first] == ' ') ++first;
  if (text.empty() || (text[0] != ';' && text.back() != '\\' && (first == text.size() || text[first] != '.')))
    pp.first_pass.note_copied_line(at, at + text.size() + 1);
  if (pp.expanding && pp.expansion) {
    put(pp.expansion, text);
    std::putc('\n', pp.expansion);
  }
  return true;
}

void write_empty_lines(PpRun& pp, uint32_t n) {
  for (uint32_t i = 0; i < n; ++i) pp.first_pass.put('\n');
}

void add_skipped(PpRun& pp, uint32_t n) {
  if (pp.set.markers) pp.skipped += n;
  else write_empty_lines(pp, n);
}

void account_directive_lines(PpRun& pp, uint32_t n) {
  if (pp.skipped) {
    if (pp.set.markers) count_marker(pp, 'S', pp.skipped);
    else write_empty_lines(pp, pp.skipped);
    pp.skipped = 0;
  }
  if (!pp.expanding) {
    if (pp.set.markers) pp.directive_lines += n;
    else write_empty_lines(pp, n);
    return;
  }
  // Inside an expansion a directive leaves a trace only when it has
  // diagnostics to attach.
  if (pp.run.pending.entries().empty()) return;
  write_pending_counts(pp);
  write_empty_lines(pp, n);
  if (pp.expansion) {
    std::string line = external_form(pp.directive_text);
    line += '\n';
    put(pp.expansion, line);
  }
}

void write_skip_marker(PpRun& pp, uint32_t n) {
  if (n == 0 || pp.expanding) return;
  write_pending_counts(pp);
  if (pp.set.markers) count_marker(pp, 'X', n);
  else write_empty_lines(pp, n);
}

void write_call_marker(PpRun& pp, uint32_t n) {
  write_pending_counts(pp);
  if (pp.set.markers) count_marker(pp, 'C', n);
  else write_empty_lines(pp, n);
}

void write_expansion_begin(PpRun& pp) {
  if (!pp.set.markers) return;
  write_pending_counts(pp);
  pp.first_pass.print(";A>\"%s\"\n", pp.expansion_name.c_str());
}

void write_expansion_end(PpRun& pp) {
  if (!pp.set.markers) return;
  write_pending_counts(pp);
  pp.first_pass.put(";B>\n");
}

void write_include_begin(PpRun& pp, uint8_t depth, const std::string& path) {
  if (!pp.set.markers) {
    write_pending_counts(pp);
    return;
  }
  if (pp.skipped) count_marker(pp, 'S', pp.skipped);
  if (pp.directive_lines) count_marker(pp, 'M', pp.directive_lines);
  else count_marker(pp, 'S', 0);
  pp.skipped = pp.directive_lines = 0;
  pp.first_pass.print(";I>%u,\"%s\"\n", depth, path.c_str());
}

void write_include_end(PpRun& pp, uint8_t depth) {
  if (!pp.set.markers) return;
  write_pending_counts(pp);
  pp.first_pass.print(";J>%u\n", depth);
}

void write_line_setting(PpRun& pp, uint32_t lines, uint32_t number, const std::string& name) {
  write_pending_counts(pp);
  // Without markers the directive's lines still keep one output line per
  // source line.
  if (pp.set.markers) pp.first_pass.print(";N>%u,%u,%s\n", lines, number, name.c_str());
  else write_empty_lines(pp, lines);
}

void flush_diagnostics(PpRun& pp) {
  // The diagnostics follow the record of their line, so a pending count
  // that stands for that line goes out first.
  if (pp.set.markers && !pp.run.pending.entries().empty()) write_pending_counts(pp);
  pp.run.pending.flush([&](const PendingDiagnostic& d) {
    if (!pp.set.markers) return;
    pp.first_pass.print(";E>%c,%u,%u,%s\n", d.severity == msg::kError ? 'E' : 'W',
                 static_cast<unsigned>(d.key), static_cast<unsigned>(d.line), d.detail.value_or("").c_str());
  });
}

void open_expansion_file(PpRun& pp) {
  if (pp.expansion) return;
  auto name = work_file_name(pp.run.work_dir, ".m");
  if (!name) fatal(pp, Msg::kWriteError, work_file_pattern(pp.run.work_dir, ".m"));
  take_work_file(pp.run, kSlotPp8, *name);
  pp.expansion_name = *name;
  pp.expansion = open_buffered(*name, "w", pp.expansion_buffer, kWorkBuffer);
  if (!pp.expansion) fatal(pp, Msg::kWriteError, *name);
  pp.run.slots[kSlotPp8].stream = pp.expansion;
}

}  // namespace qasm::pp
