// The PP phase: settings, the set-up of pass 1, its main loop over logical
// lines, its end, and pass 2 into the preprocessed source.
#include "toolchain/asm/pp/pp.h"

#include <cstdio>
#include <vector>

#include <sys/resource.h>

#include "platform/signals.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/fixed_texts.h"
#include "toolchain/asm/init.h"
#include "toolchain/asm/pp/pp_internal.h"
#include "toolchain/asm/pp/structured.h"
#include "toolchain/asm/work_files.h"

namespace qasm::pp {
namespace {

// The fixed buffers of pass 1, as the statistics count them: the work
// buffer, the line and output buffers, the token buffer, the macro scratch
// area and its copy buffer.
constexpr size_t kFixedBuffers = 256 + 4096 + 4096 + 4096 + 0xFC00 + 4096;

std::FILE* open_for_writing(PpRun& pp, const std::string& name, std::unique_ptr<char[]>& buffer) {
  std::FILE* f = open_buffered(name, "w", buffer, kWorkBuffer);
  if (!f) fatal(pp, Msg::kWriteError, name);
  return f;
}

void close_checked(PpRun& pp, std::FILE*& f, const std::string& name) {
  if (!f) return;
  const bool failed = std::ferror(f) != 0;
  const bool close_failed = std::fclose(f) != 0;
  f = nullptr;
  if (failed || close_failed) fatal(pp, Msg::kWriteError, name);
}

// The first pass's text kept in memory: a write error can only be memory
// running out. A file-size limit would have stopped the file, so a text
// above it fails there as the file did, at its close.
void close_first_pass(PpRun& pp) {
  const std::string& name = pp.set.first_pass_name;
  if (!pp.first_pass.in_memory()) {
    close_checked(pp, pp.first_pass_file, name);
    pp.first_pass.to_file(nullptr);
    return;
  }
  rlimit limit{};
  const bool too_big = getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                       pp.first_pass.size() > limit.rlim_cur;
  if (pp.first_pass.failed() || too_big) fatal(pp, Msg::kWriteError, name);
}

// A line that is no call and that replacement only shortens can go
// straight out; false when it needs the general way, with nothing written
// but the pending counts. `text` is the line, in pp.line or still in the
// reader's buffer.
bool plain_ordinary(PpRun& pp, std::string_view text) {
  if ((pp.macros.has_block() && may_be_call(pp, text)) || !write_plain_text(pp, text)) return false;
  if (!pp.run.pending.entries().empty()) flush_diagnostics(pp);
  pp.comment_by_ordinary = pp.comment_open;
  return true;
}

// An ordinary line in pp.line that the plain way did not take.
void replace_ordinary(PpRun& pp) {
  const uint32_t skipped = pp.skipped;
  replace_names(pp, 0, false);
  pp.line.swap(pp.out);
  // A comment the line started in went out only when comments are kept.
  if (!pp.set.keep_comments) pp.comment_prefix = 0;
  if (const Macro* m = macro_call_target(pp)) {
    if (pp.macro_depth < kMaxMacroDepth) {
      // The call's lines go into its C marker, not into the skipped count.
      pp.skipped = skipped;
      expand_macro_call(pp, *m);
      return;
    }
    error(pp, Msg::kMacroCallsTooDeep, m->name);
  }
  // The continued lines the replacement took out of this line come after
  // it, so that the line keeps the number of its first physical line.
  const uint32_t joined = pp.skipped - skipped;
  pp.skipped = skipped;
  write_line(pp, pp.line);
  pp.skipped += joined;
  flush_diagnostics(pp);
  pp.comment_by_ordinary = pp.comment_open;
}

// An ordinary line: names replaced, then either a macro call or one line
// out. A block comment left open continues over the following lines.
void handle_ordinary(PpRun& pp) {
  rewind_line_count(pp);
  if (!plain_ordinary(pp, pp.line)) replace_ordinary(pp);
}

void handle_empty(PpRun& pp, LineClass cls) {
  if (pp.set.keep_comments && cls == LineClass::Empty) write_line(pp, pp.line);
  else add_skipped(pp, pp.statement_lines);
  if (pp.overflow) write_pending_counts(pp);
  flush_diagnostics(pp);
}

// A line read in place (take_viewed_line) that the first bytes show to be
// a line comment or an ordinary line: handled as pass1 and handle_empty or
// handle_ordinary would handle it once in pp.line. They read pp.line only
// with the comments kept or for replacement, so the line is copied there
// only for that: the view stays valid until the next read. False, with
// nothing done, when only classify can tell the line's class.
bool handled_in_place(PpRun& pp, std::string_view text) {
  pp.comment_by_ordinary = false;
  LineClass cls;
  if (pp.set.keep_comments || !class_at_sight(pp, text, cls)) return false;
  if (cls == LineClass::Empty) {
    handle_empty(pp, cls);
    return true;
  }
  // handle_ordinary would rewind the line count first: take_viewed_line
  // has just put it at the line's first physical line. A plain way not
  // taken here would not be taken there either.
  if (!plain_ordinary(pp, text)) {
    pp.line.assign(text);
    replace_ordinary(pp);
  }
  return true;
}

void pass1(PpRun& pp) {
  for (;;) {
    abort_check(pp.run);
    pp.statement_lines = 0;
    // Nearly every line lies whole in the reader's buffer and goes out
    // the plain way: it is not copied out of the buffer first.
    if (plat::TextReader::LineView view; view_next_line(pp, view)) {
      take_viewed_line(pp, view);
      if (handled_in_place(pp, view.text)) continue;
      // The line is now what read_line would have made it.
      pp.line.assign(view.text);
    } else if (read_line(pp) < 0) {
      write_pending_counts(pp);
      if (pop_level(pp)) return;
      continue;
    }
    if (pp.comment_prefix > 0 && pp.comment_by_ordinary) {
      // The comment opened by an ordinary line: lines inside it are
      // comment lines, the line where it ends is an ordinary line again.
      if (pp.comment_whole) {
        handle_empty(pp, LineClass::Empty);
      } else {
        pp.comment_by_ordinary = false;
        handle_ordinary(pp);
      }
      continue;
    }
    pp.comment_by_ordinary = false;
    const DirectiveRow* row = nullptr;
    const LineClass cls = classify(pp, &row);
    switch (cls) {
      case LineClass::Empty:
      case LineClass::LoneHash: handle_empty(pp, cls); break;
      case LineClass::Directive: run_directive(pp, *row); break;
      case LineClass::Ordinary: handle_ordinary(pp); break;
    }
  }
}

void end_pass1(PpRun& pp) {
  if (pp.set.statistics) {
    std::printf(fixed::kPpHeapMalloc, static_cast<unsigned long>(pp.area.malloc_total()));
    std::printf(fixed::kPpHeapConst, static_cast<unsigned long>(pp.area.const_total()));
  }
  free_levels(pp);
  AsmRun& run = pp.run;
  if (pp.expansion) {
    run.slots[kSlotPp8].stream = nullptr;
    close_checked(pp, pp.expansion, pp.expansion_name);
    if (pp.set.expansion_mode == 2) {
      std::remove(pp.expansion_name.c_str());
      plat::unregister_cleanup_file(pp.expansion_name);
      run.slots[kSlotPp8].is_work_file = false;
      run.slots[kSlotPp8].name.reset();
    }
  }
  run.slots[kSlotPp5].stream = nullptr;
  close_first_pass(pp);
  if (pp.include_list) {
    pp.include_list = nullptr;
    close_output(run, kSlotIncludeList);
  }
  pp.macros = MacroTable{};
  pp.bodies.clear();
}

// Pass 2: the first-pass file becomes the preprocessed source, the
// structured-control statements expanded on the way.
void pass2(PpRun& pp) {
  AsmRun& run = pp.run;
  WorkSlot& pre = run.slots[kSlotPreprocessed];
  // -P and -Pf ask for the preprocessed source; otherwise it is a work file.
  const bool user_output = !pre.is_work_file;
  const std::string target = pre.name.value_or("");
  std::FILE* in = nullptr;
  if (!pp.first_pass.in_memory()) {
    in = std::fopen(pp.set.first_pass_name.c_str(), "rb");
    if (!in) fatal(pp, Msg::kReadError, pp.set.first_pass_name);
    run.slots[kSlotPp5].stream = in;
  }
  std::FILE* out = nullptr;
  std::unique_ptr<char[]> out_buffer;
  if (user_output) {
    out = open_output(run, kSlotPreprocessed, "wb", kWorkBuffer);
  } else {
    out = open_for_writing(pp, target, out_buffer);
    pre.stream = out;
  }
  structured_pass(pp, in, pp.first_pass.text(), out);
  run.slots[kSlotPp5].stream = nullptr;
  if (in) std::fclose(in);
  pp.first_pass.release();
  if (user_output) {
    close_output(run, kSlotPreprocessed);
  } else {
    pre.stream = nullptr;
    close_checked(pp, out, target);
  }
}

}  // namespace

// ---- Diagnostics of the preprocessor

void error(PpRun& pp, Msg number, const OptText& insert) {
  Level* f = pp.file_level();
  pp_error(pp.run, number, f ? OptText(f->name) : std::nullopt, f ? static_cast<int32_t>(f->line) : -1, insert);
}

void warning(PpRun& pp, Msg number, int level, const OptText& insert) {
  if (level > pp.set.warning_level || pp.quiet) return;
  Level* f = pp.file_level();
  pp_warning(pp.run, number, level, f ? OptText(f->name) : std::nullopt, f ? static_cast<int32_t>(f->line) : -1,
             insert);
}

void fatal(PpRun& pp, Msg number, const OptText& insert) {
  free_levels(pp);
  report_fatal(pp.run, number, insert);
}

void take_const(PpRun& pp, size_t bytes, const char* routine) {
  if (!pp.area.take_const(bytes)) fatal(pp, Msg::kNoMemory, std::string(routine));
}

// ---- The phase

void settings_from_options(const AsmRun& run, Settings& set) {
  const bool pp_only = run.is_set(kOpt_P) || run.is_set(kOpt_Pf);
  set = Settings{};
  set.statistics = run.heap_stats;
  set.markers = !(pp_only && (run.is_set(kOpt_C) || !run.test_mode));
  set.keep_comments = run.is_set(kOpt_C);
  set.show_includes = run.is_set(kOpt_H);
  set.expansion_mode = pp_only ? 2 : 1;
  set.warning_level = run.value(kOpt_w);
  set.no_command_defines = run.is_set(kOpt_undef);
  set.undefines = run.opt(kOpt_U).chain;
  set.defines = run.defines;
  set.include_dirs = run.opt(kOpt_I).chain;
  set.library_include = run.lib_dir + "include/";
  set.environment_include = default_include_dir(run);
  set.bang_is_operator = run.test_mode || run.value(kOpt_mnotop) != 0;
  set.semicolon_separates = run.test_mode || run.value(kOpt_mmultiop) != 0;
  set.radix_prefixes = true;
  set.kanji = run.value(kOpt_kanji) == 2 ? 2 : 1;
  // "Thu Jan 01 09:00:00 1970": month and day, the year; the time.
  const std::string& stamp = run.time_stamp;
  if (stamp.size() >= 24) {
    set.date_text = stamp.substr(4, 7) + stamp.substr(20, 4);
    set.time_text = stamp.substr(11, 8);
  }
  set.include_list = run.slots[kSlotIncludeList].name;
}

void preprocess(AsmRun& run) {
  PpRun pp(run);
  settings_from_options(run, pp.set);
  abort_check(run);

  pp.area.print_blocks = pp.set.statistics;
  take_const(pp, 4, "PINinit");
  pp.area.take_malloc(kFixedBuffers);
  auto first_pass = work_file_name(run.work_dir, ".st");
  if (!first_pass) fatal(pp, Msg::kWriteError, work_file_pattern(run.work_dir, ".st"));
  take_work_file(run, kSlotPp5, *first_pass);
  pp.set.first_pass_name = *first_pass;
  if (run.is_set(kOpt_tmp)) {
    pp.first_pass_file = open_for_writing(pp, *first_pass, pp.first_pass_buffer);
    pp.first_pass.to_file(pp.first_pass_file);
    run.slots[kSlotPp5].stream = pp.first_pass_file;
  } else {
    pp.first_pass.to_memory();
  }
  if (pp.set.include_list) pp.include_list = open_output(run, kSlotIncludeList, "w", kWorkBuffer, Msg::kWriteError);
  take_const(pp, pp.set.library_include.size() + pp.set.environment_include.size() + 2, "PINsetup_asm");
  for (const std::string& dir : pp.set.include_dirs) take_const(pp, dir.size() + 1, "PINsetup_asm");
  open_source(pp, run.sources.front());
  init_macros(pp);

  abort_check(run);
  pass1(pp);
  end_pass1(pp);
  abort_check(run);
  pass2(pp);
}

}  // namespace qasm::pp
