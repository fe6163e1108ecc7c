/*
 * Turns the direct-area data file into marks on the unit's variable records. The file's name is
 * stored first; a later call opens the file, has the parser fill three name lists, and then walks
 * the unit's variables, checking each against the one list its storage kind selects. The parser
 * goes line by line, keeping track of whether it stands in the common block, a block for this
 * source, a skipped block or none. Parsing is complete before marking begins, so a faulty file
 * changes no variable.
 */
#include "toolchain/cc/parser/direct_data_file.h"

#include <filesystem>
#include <system_error>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/messages/data_file_ids.h"

namespace cc {

namespace {

// The longest line the file may hold, its end not counted.
constexpr size_t kLongestLine = 65534;

enum class LineRead : uint8_t { kLine, kEnd, kTooLong, kReadError };

// One line without its end (a CR before the LF goes too: the file may
// come from a Windows host).
LineRead read_line(std::FILE* in, std::string& line) {
  line.clear();
  int c;
  // Tells an empty line from the end of the file: a last line without its LF still comes back as
  // kLine, and kEnd is returned only when no character was left to read.
  bool any = false;
  while ((c = std::getc(in)) != EOF) {
    any = true;
    if (c == '\n') break;
    // Tested before the append, so 65534 characters followed by a LF still pass and one more
    // character before the LF gives kTooLong.
    if (line.size() == kLongestLine) return LineRead::kTooLong;
    line += static_cast<char>(c);
  }
  if (std::ferror(in)) return LineRead::kReadError;
  if (!any) return LineRead::kEnd;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineRead::kLine;
}

constexpr std::string_view kCmpWords[] = {"cmp_filename", "cmp_fullpath", "cmp_bare"};
constexpr DataFileMatch kCmpModes[] = {DataFileMatch::kFileName, DataFileMatch::kFullPath, DataFileMatch::kBare};

// "001", optionally a blank and the comma-separated keywords.
bool read_header(std::string_view line, bool& ignore_direct, DataFileMatch& match) {
  // Keywords are compared whole and may come in either order: "001 ignore_direct,cmp_bare" sets
  // both outputs. An empty word, as between two commas, fails. Without a cmp word, match keeps the
  // value the caller gave it.
  if (line.substr(0, 3) != "001") return false;
  if (line.size() == 3) return true;
  if (line[3] != ' ') return false;
  std::string_view rest = line.substr(4);
  if (rest.empty()) return true;
  int cmp_words = 0;
  for (;;) {
    const size_t comma = rest.find(',');
    const std::string_view word = rest.substr(0, comma);
    if (word == "ignore_direct") {
      ignore_direct = true;
    } else {
      size_t i = 0;
      while (i < std::size(kCmpWords) && word != kCmpWords[i]) ++i;
      // A second cmp word fails even if it repeats the first, while ignore_direct may be repeated.
      if (i == std::size(kCmpWords) || ++cmp_words > 1) return false;
      match = kCmpModes[i];
    }
    if (comma == std::string_view::npos) return true;
    rest = rest.substr(comma + 1);
  }
}

bool lead_sjis(unsigned char c) { return mb_lead(c, true); }
bool lead_euc(unsigned char c) { return mb_lead(c, false); }

}  // namespace

std::string data_file_normal_name(std::string_view name, LeadByteTest lead_byte) {
  std::string s(name);
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The second byte of a two-byte character can equal an ASCII letter, and folding it would turn
    // the character into another one. A lead byte at the very end has no partner and is handled as
    // a single byte.
    if (lead_byte && lead_byte(c) && i + 1 < s.size()) {
      ++i;  // the second byte stays as it is
      continue;
    }
    if (c >= 'A' && c <= 'Z') s[i] = static_cast<char>(c - 'A' + 'a');
    else if (c == '/') s[i] = '\\';
  }
  return s;
}

std::string data_file_source_key(std::string_view source_name, DataFileMatch match, LeadByteTest lead_byte) {
  std::string name(source_name);
  // Only the source's name is reduced according to the mode; a block's name is merely normalised
  // before the comparison. With kFileName "src/Main.c" becomes "main.c", which a block named
  // "src\main.c" does not match.
  if (match == DataFileMatch::kFullPath) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(name, ec);
    // If no absolute path can be formed, the name stays as written.
    if (!ec) name = full.lexically_normal().string();
  } else if (match == DataFileMatch::kFileName) {
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name.erase(0, slash + 1);
  }
  return data_file_normal_name(name, lead_byte);
}

DirectDataFault read_direct_data_file(std::FILE* in, std::string_view source_name, LeadByteTest lead_byte,
                                      DirectDataLists& lists) {
  std::string line;
  const auto fault_of = [](LineRead r) {
    return DirectDataFault{static_cast<uint16_t>(r == LineRead::kTooLong ? m::kDataFileLineTooLong
                                                                           : m::kDataFileReadError),
                           {}};
  };
  const auto illegal = [&line] { return DirectDataFault{m::kDataFileIllegalFormat, line}; };
  // The header must be the very first line, ahead of even a comment. An empty file is reported as
  // an illegal format with an empty line.
  LineRead r = read_line(in, line);
  if (r == LineRead::kTooLong || r == LineRead::kReadError) return fault_of(r);
  DataFileMatch match = DataFileMatch::kFileName;
  if (r == LineRead::kEnd || !read_header(line, lists.ignore_direct, match)) return illegal();
  const std::string source_key = data_file_source_key(source_name, match, lead_byte);

  enum class Block : uint8_t { kNone, kCommon, kApplies, kSkipped } block = Block::kNone;
  bool common_seen = false, file_block_seen = false, file_matched = false;
  while ((r = read_line(in, line)) == LineRead::kLine) {
    if (line.empty()) break;  // the end of the data
    // A block for another source is passed over whole, up to its end.
    if (block == Block::kSkipped) {
      // Nothing but the exact end tag is looked for here. An empty line still ends the data first,
      // which leaves the block open for the last check to report.
      if (line == "</F>") block = Block::kNone;
      continue;
    }
    if (line[0] == '#') continue;
    const std::string_view text(line);
    if (text.substr(0, 4) == "</F>") {
      if (text.size() > 4) return illegal();
      if (block == Block::kNone) return {m::kDataFileBlockMismatch, {}};
      block = Block::kNone;
      continue;
    }
    if (text.substr(0, 3) == "<F>") {
      if (block != Block::kNone) return {m::kDataFileBlockMismatch, {}};
      const std::string_view file = text.substr(3);
      if (file.empty()) {
        if (common_seen) return {m::kDataFileSecondCommon, {}};
        // The common block has to come before the file blocks, whether or not those name this
        // source.
        if (file_block_seen) return illegal();
        common_seen = true;
        block = Block::kCommon;
        continue;
      }
      file_block_seen = true;
      // Only the first block for the source applies.
      if (!file_matched && data_file_normal_name(file, lead_byte) == source_key) {
        file_matched = true;
        block = Block::kApplies;
      } else {
        block = Block::kSkipped;
      }
      continue;
    }
    if (text[0] == '<') return illegal();
    // The shortest entry is five characters, such as "-de=x": the letter at index 2 picks the list
    // and the name starts at index 4. An entry outside a block is illegal.
    if (text.substr(0, 2) != "-d" || block == Block::kNone || text.size() < 5 || text[3] != '=') return illegal();
    const std::string name(text.substr(4));
    switch (text[2]) {
      case 'e':
        // External variables may be listed in the common block only, the two kinds of statics in a
        // file block as well.
        if (block != Block::kCommon) return illegal();
        lists.externs.insert(name);
        break;
      case 'f': lists.function_statics.insert(name); break;
      case 'p': lists.file_statics.insert(name); break;
      default: return illegal();
    }
  }
  if (r == LineRead::kTooLong || r == LineRead::kReadError) return fault_of(r);
  // The loop also ends at an empty line or the end of the file, so a block without its end tag is
  // caught here.
  if (block != Block::kNone) return {m::kDataFileBlockMismatch, {}};
  return {};
}

void direct_data_file_set(FrontRun& run, std::string name) { run.sw.data_file = std::move(name); }

void direct_data_file_apply(FrontRun& run, std::string_view source_name) {
  if (!run.sw.data_file || !run.unit) return;
  const std::string& file = *run.sw.data_file;
  Diagnostics& d = run.diag;
  std::FILE* in = std::fopen(file.c_str(), "r");
  if (!in) d.fatal(m::kDataFileCannotOpen, d.text(m::kDataFileCannotOpen).c_str(), {file});
  DirectDataLists lists;
  const DirectDataFault fault =
      read_direct_data_file(in, source_name, run.sw[Named::kKanjiSjis] ? lead_sjis : lead_euc, lists);
  // Closed before the fault is looked at, because a fatal message ends the run.
  std::fclose(in);
  if (fault.number == m::kDataFileIllegalFormat) d.fatal(fault.number, d.text(fault.number).c_str(), {fault.line});
  if (fault.number) d.fatal(fault.number, d.text(fault.number).c_str());
  for (IrRecord* r = run.unit->vars; r; r = r->link) {
    if (r->kind != kKindVar) continue;
    auto* v = reinterpret_cast<VarRec*>(r);
    // Nothing of the compiler's own (temporaries, string literals) nor an
    // I/O object, which cannot be direct as well.
    if (!v->name || (v->flag_word & (kVarWGenerated | kVarWLiteral)) || (v->object_flags & kVarObjIo)) continue;
    // Cleared before the lists are consulted, so with ignore_direct only listed variables end up
    // direct. Without it the lists add to the marks already there.
    if (lists.ignore_direct) v->object_flags &= static_cast<uint8_t>(~kVarObjDirect);
    const std::string name(v->name->text());
    const bool external = v->var_kind == kVkExtrCom || v->var_kind == kVkExtrRef;
    // A static without the global flag was declared inside a function. The two lists are separate,
    // so a name under -dp does not mark a function's static of the same name.
    const bool in_function = v->var_kind == kVkStatic && !(v->object_flags & kVarObjGlobal);
    const std::unordered_set<std::string>* names = external       ? &lists.externs
                                                   : in_function  ? &lists.function_statics
                                                   : v->var_kind == kVkStatic ? &lists.file_statics
                                                                              : nullptr;
    if (names && names->count(name)) v->object_flags |= kVarObjDirect;
  }
}

}  // namespace cc
