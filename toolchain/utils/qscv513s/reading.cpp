#include "reading.h"

#include <optional>
#include <string_view>

#include "common/frame/abort.h"
#include "fields.h"
#include "messages.h"
#include "statements.h"

namespace qscv {

namespace {

// Only ASCII letters, digits and the underscore count, so a byte above 0x7F ends a name.
bool is_ident(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The place of the word after "#pragma" (blanks allowed before "#",
// after it and after "pragma"); nullopt for any other line.
std::optional<size_t> pragma_word(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && is_blank(line[i])) ++i;
  if (i >= line.size() || line[i] != '#') return std::nullopt;
  ++i;
  while (i < line.size() && is_blank(line[i])) ++i;
  // i can equal the line's size here; compare then sees an empty range and reports a mismatch
  // instead of throwing.
  if (line.compare(i, 6, "pragma") != 0) return std::nullopt;
  i += 6;
  while (i < line.size() && is_blank(line[i])) ++i;
  return i;
}

// Whether the word after "#pragma" begins with the first compared
// letters of word.
bool pragma_is(const std::string& line, std::string_view word, size_t compared) {
  const std::optional<size_t> at = pragma_word(line);
  return at && line.compare(*at, compared, word.substr(0, compared)) == 0;
}

// Carries what the section's old name said over to the attribute value: it decides what a DSEG
// after "=" turns into.
enum Mark { kNoMark, kConstant, kDirectInitialised, kDirectConstant };

struct Rename {
  const char* from;
  const char* to;  // nullptr: unchanged
  Mark mark;
};
// Blanks pad most shorter new names to the old length, such as "INIT " for DINIT, so the text
// behind keeps its column; DIRDATA and INTVECT grow by one character. Rows without a new name are
// there for their mark or to end the search.
inline constexpr Rename kSectionRenames[] = {
    {"CSEG", "CODE", kNoMark},
    {"DINIT", "INIT ", kNoMark},
    {"DCONST", nullptr, kConstant},
    {"DVAR", "DATA", kNoMark},
    {"CCONST", "CONST ", kConstant},
    {"CINIT", nullptr, kNoMark},
    {"FAR_CSEG", "FAR_CODE", kNoMark},
    {"FAR_DINIT", "FAR_INIT ", kNoMark},
    {"FAR_DCONST", nullptr, kConstant},
    {"FAR_DVAR", "FAR_DATA", kNoMark},
    {"FAR_CCONST", "FAR_CONST ", kConstant},
    {"FAR_CINIT", nullptr, kNoMark},
    {"DIRINIT", nullptr, kDirectInitialised},
    {"DIRCONST", nullptr, kDirectConstant},
    {"DIRVAR", "DIRDATA", kNoMark},
    {"INTVEC", "INTVECT", kConstant},
    {"IOVAR", "IO   ", kNoMark},
};
static_assert(std::size(kSectionRenames) == 17);

// The caller must have matched "section" at word, since the seven letters are stepped over without
// a test. The name is changed first, then the value behind the "=" that follows the first comma.
void rename_section(std::string& line, size_t word) {
  size_t i = word + 7;  // after "section"
  while (i < line.size() && is_blank(line[i])) ++i;
  Mark mark = kNoMark;
  for (const Rename& r : kSectionRenames) {
    const size_t n = std::string_view(r.from).size();
    if (line.compare(i, n, r.from) != 0) continue;
    if (r.to) line.replace(i, n, r.to);
    mark = r.mark;
    // Steps over the name as it now stands, because the replacement may have another length than
    // the old name.
    i += r.to ? std::string_view(r.to).size() : n;
    break;
  }
  const size_t comma = line.find(',', i);
  if (comma == std::string::npos) return;
  // The search starts at the comma, so an "=" in the name part is passed over. In "DVAR=x,
  // attr=DSEG" the value found is DSEG, and it becomes DATA.
  const size_t eq = line.find('=', comma);
  if (eq == std::string::npos) return;
  size_t v = eq + 1;
  while (v < line.size() && is_blank(line[v])) ++v;
  auto replace = [&](const char* from, const char* to) {
    if (line.compare(v, std::string_view(from).size(), from) != 0) return false;
    line.replace(v, std::string_view(from).size(), to);
    return true;
  };
  if (replace("CSEG", "CODE")) return;
  if (line.compare(v, 4, "DSEG") == 0) {
    // With DCONST as the section name, DSEG becomes CONST; with a name not in the table it becomes
    // DATA.
    const char* to = mark == kConstant ? "CONST" : mark == kDirectInitialised ? "DIR " : mark == kDirectConstant ? "DIRCONST" : "DATA";
    line.replace(v, 4, to);
    return;
  }
  if (replace("SSEG", "STACK")) return;
  replace("IOSEG", "IO   ");
}

// Whether "__asm" at i stands at the line start or after a character that
// cannot be part of a name.
bool asm_word_at(const std::string& line, size_t i) { return i == 0 || !is_ident(line[i - 1]); }

// The string of an __asm statement, converted as one statement.
std::string convert_embedded(Run& run, const std::string& content, int line_number) {
  SourceState& src = run.source;
  std::string text;
  for (size_t i = 0; i < content.size(); ++i) {
    // A two-byte character is copied whole, because its second byte can have the value of a
    // backslash and would otherwise start an escape.
    if (run.settings.sjis && i + 1 < content.size() && plat::is_sjis_pair(content[i], content[i + 1])) {
      text.append(content, i, 2);
      ++i;
    } else if (content[i] == '\\' && i + 1 < content.size()) {
      // The escape \t becomes a real tab so that the tokeniser sees white space; other escapes
      // keep their two characters.
      if (content[i + 1] == 't') text += '\t';
      else text.append(content, i, 2);
      ++i;
    } else {
      text += content[i];
    }
  }
  // The statement inside the string is one of its own: the state that
  // the source's statements carry from one to the next (an open
  // structure, a section waiting for its ORG, whose line is in the source's
  // records) is theirs, not the string's.
  const bool continuing = src.continuing;
  SourceLine* continued = src.continued;
  const bool structure = src.structure;
  std::optional<std::string> absolute_base = std::move(src.absolute_base);
  std::optional<OperandPlace> pending_patch = src.pending_patch;
  src.continuing = false;
  src.continued = nullptr;
  src.structure = false;
  // Moving from an optional leaves it holding a value, so without this reset the string's
  // statement would still find an absolute base.
  src.absolute_base.reset();
  src.pending_patch.reset();
  // The string gets a list of its own, so its records do not mix with the source's, and records
  // the conversion might add are gathered by the loop at the end.
  LineList work(1);
  work.front().raw = text;
  tokenise(run, work.front());
  int number = line_number;
  for (auto it = work.begin(); it != work.end(); ++it) convert_statement(run, work, it, number);
  src.status = std::max(src.status, src.statement_status);
  // The conversion counts in this field as well, so the number of the input line is put back for
  // later messages.
  src.line_number = line_number;
  // Putting the saved values back also drops any pointer into work set meanwhile, which would
  // dangle once this function returns.
  src.continuing = continuing;
  src.continued = continued;
  src.structure = structure;
  src.absolute_base = std::move(absolute_base);
  src.pending_patch = pending_patch;
  std::string out;
  for (const SourceLine& l : work) out += l.label + l.operation + l.operand + l.comment;
  return out;
}

// With the setting off, no string is touched and just the E4005 test at the end applies. With it
// on, strings of the form __asm("...") are converted in place first; blanks and tabs may stand
// around the parenthesis.
void embedded_assembler(Run& run, std::string& line) {
  size_t first = line.find("__asm");
  if (first == std::string::npos) return;
  if (run.settings.embedded_assembler) {
    for (size_t at = first; at != std::string::npos; at = line.find("__asm", at + 5)) {
      if (!asm_word_at(line, at)) continue;
      size_t i = at + 5;
      while (i < line.size() && is_blank(line[i])) ++i;
      if (i >= line.size() || line[i] != '(') continue;
      ++i;
      while (i < line.size() && is_blank(line[i])) ++i;
      if (i >= line.size() || line[i] != '"') continue;
      const size_t open = i;
      size_t j = open + 1;
      // An escaped quote does not end the string. The steps of two can carry j past the end of the
      // line, which is why the test below is >= and not ==.
      while (j < line.size() && line[j] != '"') {
        if (run.settings.sjis && j + 1 < line.size() && plat::is_sjis_pair(line[j], line[j + 1])) j += 2;
        else if (line[j] == '\\') j += 2;
        else ++j;
      }
      if (j >= line.size()) break;
      const std::string converted = convert_embedded(run, line.substr(open + 1, j - open - 1), run.source.line_number);
      line.replace(open + 1, j - open - 1, converted);
      // at is now the closing quote at its new place, as the converted text may differ in length;
      // the converted text itself is not searched again.
      at = open + 1 + converted.size();
    }
    // Replacements may have moved or changed the text, so the first place is looked up again
    // before the test. E4005 comes at most once per call, also for a line whose strings were
    // converted.
    first = line.find("__asm");
  }
  if (first != std::string::npos && asm_word_at(line, first)) error(run, 4005);
}

}  // namespace

void read_source(Run& run, std::string_view input, const std::function<void()>& after_line) {
  SourceState& src = run.source;
  src.lines.clear();
  src.lines.emplace_back();
  // The reading's own count of input lines: the conversion between two
  // lines counts output lines in the same field.
  int line_number = 0;
  std::string raw;
  for (size_t at = 0; at < input.size();) {
    // A stop ends the reading at a line; the run then ends (converter.cpp).
    if (frame::aborted()) return;
    const size_t end = input.find('\n', at);
    const size_t next = end == std::string_view::npos ? input.size() : end + 1;
    // The line keeps its newline; it has at least one character because at is below the input's
    // size, which the call of raw.back() further down relies on.
    raw.assign(input.substr(at, next - at));
    at = next;
    src.line_number = ++line_number;
    // The first line of an earlier output is dropped with E4003, and no record is filled for it.
    // With the flag cleared, the following lines bypass the tokeniser, even in an assembler
    // source.
    if (line_number == 1 && raw.compare(0, 13, "/* qscv513s V") == 0) {
      error(run, 4003);
      src.converted_flag = false;
      continue;
    }
    if (!src.assembler_block) {
      if (pragma_is(raw, "section", 7)) rename_section(raw, *pragma_word(raw));
      else if (pragma_is(raw, "segment", 7) || pragma_is(raw, "noinline", 8)) error(run, 4004);
    }
    // Tested before the line is stored, so the endasm line itself is already copied as a C line.
    // The matching test for "asm" comes after the storing, so that line is copied as well.
    if (!src.assembler && src.assembler_block && !src.continuing && pragma_is(raw, "endasm", 6))
      src.assembler_block = false;
    SourceLine& line = src.lines.back();
    if (src.converted_flag && (src.assembler || src.assembler_block)) {
      line.raw = raw;
      tokenise(run, line);
      // The fields hold the line now.
      std::string().swap(line.raw);
    } else {
      line.comment = raw;
      embedded_assembler(run, line.comment);
      if (!src.assembler && !src.assembler_block && !src.continuing && pragma_is(raw, "asm", 3))
        src.assembler_block = true;
      // The line that has just opened a block skips this, which leaves continuing false for the
      // first assembler line.
      if (!src.assembler && !src.assembler_block) {
        const bool no_end = raw.back() != '\n';
        const bool backslash = raw.find("\\\n") != std::string::npos;
        src.continuing = no_end || backslash;
      }
    }
    // Appended before the callback runs, so the record just filled is no longer the last one and
    // may be taken, unless a continued line still extends it.
    src.lines.emplace_back();
    if (after_line) after_line();
  }
  if (src.depth != 0) error(run, 4002);
}

// The list must hold at least one record. The search runs from the back, and when the continued
// record is not in the list the last record is the answer.
LineList::iterator reading_boundary(SourceState& src) {
  if (src.continuing && src.continued)
    for (auto it = src.lines.end(); it != src.lines.begin();)
      if (&*--it == src.continued) return it;
  return std::prev(src.lines.end());
}

}  // namespace qscv
