// The source listing: every statement record beside the text of its
// source lines. The text is not kept from the preprocessor; it is read
// again, in step with the walk, from the source files (reopened by their
// file-table names as the walk enters them), from the macro expansion
// file and from the structured-code file. Those two files are read
// strictly forward, so every record must take exactly the lines the
// preprocessor wrote for it, listed or not.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/paths.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/lst/listing.h"

namespace qasm::lst {
namespace {

using fe::StatementRecord;

// A line is read with at most this many characters; a longer one is cut
// and marked.
constexpr size_t kReadChars = 4095;
constexpr size_t kReadBuffer = kReadChars + 4;   // " .." and the zero
constexpr std::string_view kCutMark = " ..";
constexpr std::string_view kFileLineRule = "==========";
// " *<listing internal error>* ERout_lst()" in Shift-JIS, as the listing's
// other fixed Japanese texts.
constexpr std::string_view kDiagnosticError =
    " *\x83\x8a\x83\x58\x83\x65\x83\x42\x83\x93\x83\x4f\x93\xe0\x95\x94\x83\x47\x83\x89\x81\x5b* ERout_lst()";

// Marker codes of listing-only records.
constexpr uint32_t kCodeDefinition = 1;
constexpr uint32_t kCodeCall = 2;
constexpr uint32_t kCodeStructured = 3;
constexpr uint32_t kCodeSkipped = 4;
constexpr uint32_t kCodeNoStatement = 5;

bool expanded(const StatementRecord& R) { return R.macro_mark || R.generated_mark; }

bool control_on(be::BeRun& run, DirId id) { return run.dir(id).value != 0; }

// An option given on the command line decides; otherwise the listing
// control the .LIST records set.
int32_t option_or_control(be::BeRun& run, OptId option, DirId control) {
  return run.is_set(option) ? run.value(option) : run.dir(control).value;
}

// Lines that produced no statement inside a macro expansion (empty and
// comment lines of the body) were never written to the expansion file:
// the record has no text to read there.
bool has_no_text(const StatementRecord& R) {
  return R.kind == fe::kStmtListing && R.marks == kCodeNoStatement && R.macro_mark;
}

// --- Reading -------------------------------------------------------------

// The next physical line of the stream into the read buffer, line end
// included; false at the stream's end. A line longer than the buffer
// keeps its first characters and the cut mark; the rest of it is skipped.
bool read_line(SourceState& S, std::FILE* f, std::string_view& text) {
  if (!f) return false;
  char* b = S.read_buffer.data();
  size_t n = 0;
  int c = EOF;
  while (n < kReadChars) {
    c = getc_unlocked(f);
    if (c == EOF) break;
    b[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (n == 0) return false;
  if (n == kReadChars && b[n - 1] != '\n') {
    c = getc_unlocked(f);
    if (c != '\n' && c != EOF) {
      while (c != '\n' && c != EOF) c = getc_unlocked(f);
      std::memcpy(b + n, kCutMark.data(), kCutMark.size());
      n += kCutMark.size();
    }
  }
  b[n] = 0;
  text = std::string_view(b, n);
  return true;
}

void skip_lines(SourceState& S, std::FILE* f, uint32_t n) {
  std::string_view text;
  for (uint32_t i = 0; i < n; ++i)
    if (!read_line(S, f, text)) return;
}

std::FILE* open_expansion_file(be::BeRun& run, int slot, const char* error) {
  const std::optional<std::string>& name = run.slots[slot].name;
  std::FILE* f = name ? std::fopen(name->c_str(), "r") : nullptr;
  if (!f) report_fatal(run, Msg::kInternalError, std::string(error), Fault::kEnvironment);
  return f;
}

std::FILE* source_stream(const SourceState& S) {
  return S.stream_index >= 0 ? S.streams[static_cast<size_t>(S.stream_index)].file : nullptr;
}

// The stream R's text comes from: made code from the structured-code
// file, expansion lines from the macro expansion file, everything else
// from the source stream of the current include depth.
std::FILE* stream_of(Listing& L, const StatementRecord& R) {
  SourceState& S = L.src;
  if (R.generated_mark) {
    if (!S.struct_file) S.struct_file = open_expansion_file(L.run, kSlotPp10, "struct expand file open error");
    return S.struct_file;
  }
  if (R.macro_mark) {
    if (!S.macro_file) S.macro_file = open_expansion_file(L.run, kSlotPp8, "macro expand file open error");
    return S.macro_file;
  }
  return source_stream(S);
}

// --- Print lines ----------------------------------------------------------

// The first two characters of the file's name without directory and
// suffix (option lfnx), taken once per file.
std::string_view short_name(Listing& L, uint16_t file) {
  SourceState& S = L.src;
  if (S.short_name_file != file) {
    S.short_name_file = file;
    S.short_name.fill(0);
    const auto& records = L.run.files.records;
    if (file < records.size()) {
      const std::string base = plat::base_name_of(record_name(records[file]));
      base.copy(S.short_name.data(), 2);
    }
  }
  return std::string_view(S.short_name.data());
}

// n lines of the stream, each with its file, line and listing numbers,
// from line 1 of the group on.
// Where printed lines stand: a record's own lines, or the collapsed call's.
struct LinePlace {
  uint32_t position = 0;
  uint32_t line = 0;
};

LinePlace own_place(be::BeRun& run) { return {fe::statement_position(run), fe::statement_line(run)}; }
LinePlace call_place(const SourceState& S) { return {S.call_position, S.call_line}; }

void print_lines(Listing& L, const StatementRecord& R, uint32_t n, std::FILE* stream, char status,
                 LinePlace place) {
  be::BeRun& run = L.run;
  SourceState& S = L.src;
  const ListingLayout& y = L.layout;
  const uint32_t position = place.position;
  const uint32_t line = place.line;
  int b = 1;
  for (uint32_t i = 0; i < n; ++i) {
    if (y.fn.width > 0) {
      if (run.value(kOpt_lfnx)) put_field(L, short_name(L, R.file), y.fn, b);
      else put_field(L, fn_text(L, R.file), y.fn, b);
    }
    if (y.sline.width > 0) put_field(L, sline_text(L, line + (expanded(R) ? 0 : i)), y.sline, b);
    if (y.lline.width > 0) put_field(L, lline_text(L, (position + i) % 100000), y.lline, b);
    if (y.nest.width > 0 && R.include_depth > 0) put_field(L, nest_text(L, R.include_depth), y.nest, b);
    if (status != 0) put_field(L, std::string_view(&status, 1), y.status, b);
    std::string_view text;
    std::string missing;
    if (!read_line(S, stream, text)) {
      missing = format_only(run, Msg::kReadError, msg::kError, line, fe::statement_file_name(run)).value_or("");
      text = missing;
    }
    b += place_file_line(L, text, y.source.start, y.source.width, b);
  }
}

// --- File check -------------------------------------------------------------

void close_stream(SourceStream& s) {
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.number = -1;
}

void close_deeper(SourceState& S, int depth) {
  for (int i = S.stream_index; i > depth; --i) close_stream(S.streams[static_cast<size_t>(i)]);
  if (S.stream_index > depth) S.stream_index = depth;
}

void open_stream(Listing& L, int index, uint16_t file) {
  SourceStream& s = L.src.streams[static_cast<size_t>(index)];
  const std::string& name = L.run.files.records[file].name;
  s.file = std::fopen(name.c_str(), "r");
  if (!s.file)
    report_fatal(L.run, Msg::kInternalError, std::string("source file open error (LSTfnamechk())"), Fault::kEnvironment);
  s.number = file;
}

// "<name>" and the rules of the number columns: every change of file is
// shown, whether or not the statements after it are listed.
void file_line(Listing& L, uint16_t file) {
  be::BeRun& run = L.run;
  const ListingLayout& y = L.layout;
  const std::string name = shown_file_name(run, record_name(run.files.records[file]));
  std::string text;
  text.reserve(name.size() + 2);
  text.append(1, '<').append(name).append(1, '>');
  const bool columns = y.fn.width > 0 || y.sline.width > 0 || y.lline.width > 0;
  const int used = place_text(L, text, 0, columns ? y.fn.start - 1 : L.width, 1);
  if (y.fn.width > 0) put_field(L, fn_text(L, file), y.fn, used);
  if (y.sline.width > 0) put_field(L, kFileLineRule, y.sline, used);
  if (y.lline.width > 0) put_field(L, kFileLineRule, y.lline, used);
  put_lines(L);
}

void follow_source_file(Listing& L, const StatementRecord& R) {
  SourceState& S = L.src;
  if (R.file == S.current_file) return;
  S.current_file = R.file;
  const int depth = std::min<int>(R.include_depth, kStreamDepths - 1);
  if (S.stream_index < 0) {
    S.stream_index = 0;
    open_stream(L, 0, R.file);
  } else if (L.run.files.records[R.file].name.empty()) {
    // A file renamed by a line directive goes on in the stream it had.
    close_deeper(S, depth);
  } else if (depth > S.stream_index) {
    ++S.stream_index;
    open_stream(L, S.stream_index, R.file);
  } else if (depth == S.stream_index) {
    close_stream(S.streams[static_cast<size_t>(S.stream_index)]);
    open_stream(L, S.stream_index, R.file);
  } else {
    // Back in an including file, whose stream is still open where it was.
    close_deeper(S, depth);
  }
  file_line(L, R.file);
}

// --- Diagnostics --------------------------------------------------------------

// The diagnostics of the statement and of the records before it that
// share its line, each from a fresh line.
void list_diagnostics(Listing& L) {
  be::BeRun& run = L.run;
  // The messages are in the code of the message language, which need not
  // be the code of the source.
  const int source_code = L.kanji;
  if (run.language() == cap::kEuc) L.kanji = kKanjiEuc;
  else if (run.language() == cap::kSjis) L.kanji = kKanjiSjis;
  int line = 1;
  for (const fe::StatementDiagnostic* d = fe::first_diagnostic(run); d; d = fe::next_diagnostic(run)) {
    const std::string_view text = d->message.empty() ? kDiagnosticError : std::string_view(d->message);
    line += place_text(L, text, 0, L.width, line);
  }
  L.kanji = source_code;
}

// --- The walk -------------------------------------------------------------------

// Steps c to j for one record.
void list_record(Listing& L, StatementRecord& R) {
  be::BeRun& run = L.run;
  SourceState& S = L.src;
  if (S.first_page) page_heading(L);
  S.x_mode = option_or_control(run, kOpt_lexp, kDirListExp);

  bool listed = control_on(run, kDirList);
  if (S.x_mode == 0 && expanded(R)) listed = false;
  bool collapse = false;
  if (R.kind == fe::kStmtListing) {
    switch (R.marks) {
      case kCodeDefinition: listed = listed && control_on(run, kDirListDef); break;
      case kCodeCall:
        if (!control_on(run, kDirListCall)) listed = false;
        else if (S.x_mode == 2) collapse = listed;
        break;
      case kCodeStructured:
        if (!control_on(run, kDirListCall)) {
          listed = false;
        } else if (S.x_mode == 2) {
          if (R.macro_mark) {
            // Passed over; its line still leaves the expansion file, or
            // every later expansion line would be read one too early.
            skip_lines(S, stream_of(L, R), R.lines());
            return;
          }
          collapse = listed;
        }
        break;
      case kCodeSkipped: listed = listed && control_on(run, kDirListCond); break;
      default: break;
    }
  }
  if (collapse && !R.has_diagnostics) {
    // A call still pending made no expansion lines: its own lines come
    // first, or they would be taken for this call's.
    if (S.expansion != 0) {
      source_lines(L, R, 0);
      put_lines(L);
    }
    // The file is checked now: the call's line is printed from the
    // stream of its file, possibly before any other record of the file.
    follow_source_file(L, R);
    S.expansion = 1;
    S.call = &R;
    S.call_lines = R.lines();
    S.call_position = fe::statement_position(run);
    S.call_line = fe::statement_line(run);
    return;
  }

  if (S.expansion != 0 && !expanded(R)) {
    source_lines(L, R, 0);
    put_lines(L);
  }

  follow_source_file(L, R);
  if (R.include_depth > 0 && listed && option_or_control(run, kOpt_linc, kDirListInc) == 0) listed = false;

  if (R.kind == fe::kStmtListing && R.marks == kCodeNoStatement &&
      (R.lines() == 0 || (has_no_text(R) && !R.has_diagnostics)))
    return;

  S.listed = listed;
  if (!format_object_part(L, R)) listed = false;

  if (R.kind == fe::kStmtListing && R.has_diagnostics) {
    listed = true;
    S.x_mode = 1;
    if (S.expansion == 1) S.expansion = 2;
  }

  if (S.pending_status == 0) {
    const char letter = fe::listing_mark_letter(R);
    if (letter != ' ') S.pending_status = letter;
  }

  if (S.expansion != 0 && listed) {
    source_lines(L, R, S.expansion == 2 ? S.pending_status : 0);
    put_lines(L);
    S.pending_status = 0;
    list_diagnostics(L);
    put_lines(L);
    return;
  }
  if (R.lines() == 0) {
    // Its formatted lines wait for the next statement with source lines.
    if (R.kind != fe::kStmtLabel) keep_lines(L);
    return;
  }
  if (expanded(R) && R.kind == fe::kStmtLabel && S.x_mode == 2) listed = false;
  source_lines(L, R, S.pending_status);
  if (listed) put_lines(L);
  else drop_lines(L);
  S.pending_status = 0;
  list_diagnostics(L);
  put_lines(L);
}

void close_streams(SourceState& S) {
  for (SourceStream& s : S.streams) close_stream(s);
  S.stream_index = -1;
  if (S.macro_file) std::fclose(S.macro_file);
  if (S.struct_file) std::fclose(S.struct_file);
  S.macro_file = S.struct_file = nullptr;
}

}  // namespace

void source_listing(Listing& L) {
  be::BeRun& run = L.run;
  SourceState& S = L.src;
  L.part = kPartSource;
  guarded(run, "LSTfgetbuf", [&] {
    S.read_buffer.assign(kReadBuffer, 0);
    S.streams.assign(kStreamDepths, SourceStream{});
  });
  reset_template(L, 0);
  drop_lines(L);
  S.heading_written = false;
  S.statement_lines = 0;
  S.expansion = 0;
  S.first_page = true;
  S.pending_status = 0;
  S.current_file = -1;
  S.stream_index = -1;
  S.printed_position = 0;
  S.short_name_file = -1;

  fe::rewind_walk(run);
  for (StatementRecord* R = run.fe.walk.current; R; R = fe::next_record(run)) {
    list_record(L, *R);
    S.first_page = false;
    S.heading_written = false;
    S.statement_lines = 0;
  }
  // A call collapsed last has no record after it to stand beside.
  if (S.expansion != 0 && S.call) {
    merge_lines(L);
    print_lines(L, *S.call, S.call_lines, source_stream(S), 0, call_place(S));
    put_lines(L);
    S.expansion = 0;
  }
  close_streams(S);
  S.read_buffer.clear();
  S.read_buffer.shrink_to_fit();
}

void source_lines(Listing& L, StatementRecord& R, char status) {
  be::BeRun& run = L.run;
  SourceState& S = L.src;
  if (R.kind == fe::kStmtEmpty) return;
  const uint32_t position = fe::statement_position(run);
  if (position == S.printed_position) return;
  S.printed_position = position;

  std::FILE* stream = stream_of(L, R);
  uint32_t n = R.lines() != 0 ? R.lines() : fe::group_lines(run);
  S.statement_lines = n;
  if (has_no_text(R)) n = 0;

  if (S.expansion == 0) {
    if (S.x_mode != 1 && expanded(R)) {
      skip_lines(S, stream, n);
      return;
    }
    merge_lines(L);
    print_lines(L, R, n, stream, status, own_place(run));
    return;
  }
  const StatementRecord& call = S.call ? *S.call : R;
  if (!expanded(R)) {
    // The collapsed call had no expansion lines to stand beside: it
    // stands alone, and R's own lines follow at the next request.
    merge_lines(L);
    print_lines(L, call, S.call_lines, source_stream(S), status, call_place(S));
    --S.printed_position;
    S.expansion = 0;
    return;
  }
  if (S.expansion == 1) {
    // The call's line takes the place of R's expansion text, beside R's
    // object part.
    skip_lines(S, stream, n);
    merge_lines(L);
    print_lines(L, call, S.call_lines, source_stream(S), status, call_place(S));
    S.expansion = 0;
    return;
  }
  // The call first, then R's own expansion lines under their own listing
  // line numbers: a number names one line of the listing.
  print_lines(L, call, S.call_lines, source_stream(S), 0, call_place(S));
  put_lines(L);
  merge_lines(L);
  print_lines(L, R, n, stream, status, own_place(run));
  S.expansion = 0;
}

}  // namespace qasm::lst
