/*
 * Converts one source's line records, in place, from the old assembler statements to the current
 * ones. convert_lines walks the list and hands each record to convert_statement, which looks the
 * operation up in a fixed table, has the operand analysed and lets run_rule write the new
 * operation and operand. An operation absent from the table has its label moved to a line of its
 * own, and its operand is normally just rebuilt. State that outlives a record, such as an open
 * structure or a section waiting for its ORG, sits in run.source, so records must be converted in
 * source order.
 */
#include "statements.h"

#include <algorithm>
#include <array>
#include <vector>

#include "fields.h"
#include "messages.h"
#include "operand.h"
#include "sections.h"

namespace qscv {

namespace {

// Selects the case of run_rule for a matched statement, whose new operation is already set by
// then. kAsWritten and kKept act alike there: both leave the operand alone.
enum class Rule {
  kAsWritten,
  kKept,
  kRebuilt,
  kCseg,
  kDseg,
  kIoseg,
  kSseg,
  kEnds,
  kStruc,
  kOrg,
  kByteData,
  kFloatSingle,
  kFloatDouble,
  kEqu,
  kRegisterList,
  kAlign,
  kList,
  kListOn,
  kListOff,
  kMacro,
  kSet,
  kCommentLine,
  kInclude,
  kAssign,
  kDeassign,
};

// word must be in upper case, because the lookup compares it exactly with an upper-cased key.
struct Statement {
  const char* word;
  const char* operation;  // nullptr: unchanged or none
  Rule rule;
};

inline constexpr Statement kStatementTable[] = {
    {"NAME", ".PROGRAM", Rule::kAsWritten},
    {"END", ".END", Rule::kKept},
    {"EXTRN", ".IMPORT", Rule::kKept},
    {"EXTERN", ".IMPORT", Rule::kKept},
    {"PUBLIC", ".EXPORT", Rule::kKept},
    {"CSEG", ".SECTION", Rule::kCseg},
    {"DSEG", ".SECTION", Rule::kDseg},
    {"IOSEG", ".SECTION", Rule::kIoseg},
    {"SSEG", ".SECTION", Rule::kSseg},
    {"ENDS", ".ENDS", Rule::kEnds},
    {"STRUC", ".STRUCT", Rule::kStruc},
    {"ORG", ".ORG", Rule::kOrg},
    {"DBIT", ".DATA.I", Rule::kRebuilt},
    {"DB", ".DATA.B", Rule::kByteData},
    {"DW", ".DATA.H", Rule::kRebuilt},
    {"DSL", ".DATA.E", Rule::kRebuilt},
    {"DL", ".DATA.L", Rule::kRebuilt},
    {"DFS", ".FDATA.S", Rule::kFloatSingle},
    {"DFD", ".FDATA.D", Rule::kFloatDouble},
    {"RBIT", ".RES.I", Rule::kRebuilt},
    {"RB", ".RES.B", Rule::kRebuilt},
    {"RW", ".RES.H", Rule::kRebuilt},
    {"RSL", ".RES.E", Rule::kRebuilt},
    {"RL", ".RES.L", Rule::kRebuilt},
    {"RFS", ".FRES.S", Rule::kRebuilt},
    {"RFD", ".FRES.D", Rule::kRebuilt},
    {"EQU", ".EQU", Rule::kEqu},
    {"SET", ".EQU", Rule::kRebuilt},
    {"REG", ".REG", Rule::kRegisterList},
    {"PUSHW", nullptr, Rule::kRegisterList},
    {"POPW", nullptr, Rule::kRegisterList},
    {"EVEN", ".ALIGN", Rule::kAlign},
    {"LIST", ".LIST", Rule::kList},
    {"LISTON", ".LIST", Rule::kListOn},
    {"LISTOFF", ".LIST", Rule::kListOff},
    {"PAGE", ".PAGE", Rule::kKept},
    {"TITLE", ".TITLE", Rule::kAsWritten},
    {"SUBTTL", ".HEADING", Rule::kAsWritten},
    {"&MACRO", "#macro", Rule::kMacro},
    {"&LOCAL", "#local", Rule::kKept},
    {"&SET", "#set", Rule::kSet},
    {"&PURGE", "#purge", Rule::kKept},
    {"&REP", "#repeat", Rule::kRebuilt},
    {"&IF", "#if", Rule::kRebuilt},
    {"&THEN", nullptr, Rule::kCommentLine},
    {"&ELSE", "#else", Rule::kKept},
    {"&ENDIF", "#endif", Rule::kKept},
    {"&ENDM", "#endm", Rule::kKept},
    {"&INCLUDE", "#include", Rule::kInclude},
    {"BANK", ".BANK", Rule::kKept},
    {"ASSIGN", ".ASSIGNBANK", Rule::kAssign},
    {"DEASSIGN", nullptr, Rule::kDeassign},
};
static_assert(std::size(kStatementTable) == 52);

// The table through a hash of 257 buckets: the sum of a word's characters
// as signed bytes, modulo 257.
class StatementIndex {
 public:
  // The buckets point into kStatementTable, whose static storage keeps the pointers valid.
  StatementIndex() {
    for (const Statement& s : kStatementTable) buckets_[bucket(s.word)].push_back(&s);
  }
  // Words with equal sums share a bucket, as "DB" and "BD" would, so the text is compared too. The
  // result is nullptr for a word that is not in the table.
  const Statement* find(const std::string& key) const {
    for (const Statement* s : buckets_[bucket(key)])
      if (key == s->word) return s;
    return nullptr;
  }

 private:
  static size_t bucket(std::string_view word) {
    long sum = 0;
    for (char c : word) sum += static_cast<signed char>(c);
    // "NAME" sums to 78+65+77+69 = 289 and lands in bucket 32. Bytes above 127 count as negative
    // and % keeps the sign, so a lone 0xFF gives -1, which is moved to 256; without that step the
    // index would leave the array.
    const long m = sum % 257;
    return static_cast<size_t>(m < 0 ? m + 257 : m);
  }
  std::array<std::vector<const Statement*>, 257> buckets_;
};

const StatementIndex& statements() {
  static const StatementIndex index;
  return index;
}

size_t line_ends(const std::string& text) { return text.find('\n') != std::string::npos ? 1 : 0; }

bool has_label_word(const std::string& label) {
  for (char c : label)
    if (c != ' ' && c != '\t' && c != '\n') return true;
  return false;
}

// Either quote makes a string, but only as the first character: H'3F80' is none. The length test
// comes before the characters are read.
bool is_string_item(const std::string& operand, const OperandItem& item) {
  return item.code == kOperandCode && item.length > 0 && (operand[item.start] == '"' || operand[item.start] == '\'');
}

// The operand replaced by text, with a line end when no comment follows.
void fixed_operand(SourceLine& line, const char* text) {
  line.operand = std::string(text) + (line.comment.empty() ? "\n" : "");
}

// Splits a mixed list wherever strings and other data meet, since each kind has its own operation.
// 1,"AB",2 starts as .DATA.B with 1, goes on with "AB" on a .SDATA line and ends with 2 on a
// .DATA.B line, so inserted grows by 2. Separators between items of the same kind stay.
void byte_data(SourceLine& line, const Analysis& a, int& inserted) {
  const std::string& op = line.operand;
  const auto& items = a.items;
  std::vector<size_t> data;  // the indices of the items that are no separators
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k].code != kComma) data.push_back(k);
  line.operation = !data.empty() && op[items[data[0]].start] == '"' ? ".SDATA" : ".DATA.B";
  std::string out = op.substr(0, a.body);
  size_t pos = a.body;
  for (size_t k = 0; k < items.size(); ++k) {
    const OperandItem& item = items[k];
    out.append(op, pos, item.start - pos);
    pos = item.start + item.length;
    if (item.code != kComma) {
      out += item_text(op, item);
      continue;
    }
    // The data items on either side of this separator.
    const auto next = std::upper_bound(data.begin(), data.end(), k);
    // A separator with no data item on one side gets a null neighbour and is copied instead of
    // starting a line.
    const OperandItem* before = next == data.begin() ? nullptr : &items[*std::prev(next)];
    const OperandItem* after = next == data.end() ? nullptr : &items[*next];
    if (before && after && is_string_item(op, *before) != is_string_item(op, *after)) {
      out += is_string_item(op, *after) ? "\n\t.SDATA\t" : "\n\t.DATA.B\t";
      ++inserted;
    } else {
      out += item_text(op, item);
    }
  }
  out.append(op, pos);
  line.operand = out;
}

// Brings each H'...' image to exactly width characters, the H and quote included: at width 10,
// H'3F8 becomes H'3F800000, and a longer image loses its tail. The work is done on a copy of the
// analysis, because rebuild needs item positions that match the changed text.
void float_image(SourceLine& line, const Analysis& a, size_t width) {
  Analysis padded = a;
  std::string op = line.operand;
  // The images are rewritten from the last, so that the places of the
  // earlier ones stay.
  for (size_t k = padded.items.size(); k-- > 0;) {
    OperandItem& item = padded.items[k];
    if (item.code != kOperandCode || item.length < 2 || upper_ascii(op[item.start]) != 'H' || op[item.start + 1] != '\'')
      continue;
    std::string image = op.substr(item.start, item.length);
    if (image.size() < width) image.append(width - image.size(), '0');
    else image.resize(width);
    op.replace(item.start, item.length, image);
    // Must be taken before item.length is overwritten. Items to the right move by this difference,
    // which is negative when an image was cut.
    const long shift = static_cast<long>(image.size()) - static_cast<long>(item.length);
    item.length = image.size();
    for (size_t m = k + 1; m < padded.items.size(); ++m) padded.items[m].start = static_cast<size_t>(static_cast<long>(padded.items[m].start) + shift);
  }
  line.operand = rebuild(op, padded);
}

// Works on substrings, not whole words, and replaces just the first occurrence of each keyword.
// The operand comes out in upper case even when no keyword matches.
void list_keywords(Run& run, SourceLine& line) {
  std::string op = upper_copy(line.operand);
  static constexpr std::pair<const char*, const char*> kReplacements[] = {
      {"NOSTR", "NOEXP"}, {"NSTR", "NOEXP"}, {"STR", "EXP"},   {"NCD", "NOCOND"}, {"CD", "COND"},
      {"NDEF", "NODEF"},  {"NCL", "NOCALL"}, {"CL", "CALL"},   {"NEXP", "NOEXP"},
  };
  bool changed = false;
  // Row order matters: with CD tried before NCD, NCD would turn into NCOND instead of NOCOND.
  for (size_t k = 0; k < std::size(kReplacements); ++k) {
    const auto& [from, to] = kReplacements[k];
    const size_t at = op.find(from);
    if (at == std::string::npos) continue;
    op.replace(at, std::string_view(from).size(), to);
    // Tied to the table's order: the first three rows, the STR forms, are the ones that lead to
    // the warning.
    if (k < 3) changed = true;
  }
  line.operand = op;
  if (changed) warning(run, 1008);
}

// Tells register lists from other operands by the letters RW in either case. RW0--RW3 becomes
// (RW0-RW3); an operand without RW has its parentheses blanked instead.
void register_list(SourceLine& line) {
  std::string& op = line.operand;
  bool registers = false;
  for (size_t i = 0; i + 1 < op.size(); ++i)
    if (upper_ascii(op[i]) == 'R' && upper_ascii(op[i + 1]) == 'W') registers = true;
  if (!registers) {
    for (char& c : op)
      if (c == '(' || c == ')') c = ' ';
    return;
  }
  for (size_t at; (at = op.find("--")) != std::string::npos;) op.erase(at, 1);
  size_t first = 0;
  while (first < op.size() && is_space(op[first])) ++first;
  size_t last = op.size();
  while (last > first && is_space(op[last - 1])) --last;
  if (first == last) return;
  // The closing parenthesis goes in first so that the index first still holds. Blanks and a line
  // end around the list stay outside the parentheses.
  op.insert(last, 1, ')');
  op.insert(first, 1, '(');
}

// Gives each comma-separated part its own .ASSIGNBANK line: A,B,C ends up on three lines and adds
// 2 to inserted.
void assign(Run& run, SourceLine& line, int& inserted) {
  std::string out;
  for (char c : line.operand) {
    if (c == ',') {
      out += "\n\t.ASSIGNBANK\t";
      ++inserted;
    } else {
      out += run.settings.upper_case ? upper_ascii(c) : c;
    }
  }
  line.operand = out;
}

// Warns, at most once, when something other than blanks stands before the first item, provided
// that item is an operand and not a string.
void macro_warning(Run& run, const SourceLine& line, const Analysis& a) {
  if (a.items.empty() || a.items.front().code != kOperandCode) return;
  const std::string& op = line.operand;
  const char c = op[a.items.front().start];
  if (c == '"' || c == '\'') return;
  for (size_t i = 0; i < a.items.front().start; ++i)
    if (!is_space(op[i])) {
      warning(run, 1002);
      return;
    }
}

// Runs a matched statement's rule; inserted counts the lines it adds.
void run_rule(Run& run, SourceLine& line, const Statement& s, Analysis& a, int& inserted) {
  SourceState& src = run.source;
  // Kept because ENDS outside a structure has to put the old word back after the table's operation
  // has replaced it.
  const std::string written = line.operation;
  if (s.operation) line.operation = s.operation;
  switch (s.rule) {
    case Rule::kAsWritten:
    case Rule::kKept: break;
    case Rule::kRebuilt: line.operand = rebuild(line.operand, a); break;
    case Rule::kCseg: convert_section(run, line, a, SectionStatement::kCseg); break;
    case Rule::kDseg: convert_section(run, line, a, SectionStatement::kDseg); break;
    case Rule::kIoseg: convert_section(run, line, a, SectionStatement::kIoseg); break;
    case Rule::kSseg: convert_section(run, line, a, SectionStatement::kSseg); break;
    case Rule::kEnds:
      if (src.structure) {
        src.structure = false;
      } else {
        line.operation = written;
        // With no STRUC open, the ENDS line becomes a comment from its label on.
        line.label.insert(0, 1, ';');
      }
      break;
    case Rule::kStruc: src.structure = true; break;
    case Rule::kOrg: convert_org(run, line, a); break;
    case Rule::kByteData: byte_data(line, a, inserted); break;
    case Rule::kFloatSingle: float_image(line, a, 10); break;
    case Rule::kFloatDouble: float_image(line, a, 18); break;
    case Rule::kEqu: {
      bool bit = false;
      // Looked for in the analysis before the operand is rewritten; the warning is given once
      // however many bit colons there are.
      for (const OperandItem& item : a.items) bit = bit || item.code == kBitColon;
      line.operand = rebuild(line.operand, a);
      if (bit) warning(run, 1010);
      break;
    }
    case Rule::kRegisterList: register_list(line); break;
    case Rule::kAlign: fixed_operand(line, "\t2"); break;
    case Rule::kList: list_keywords(run, line); break;
    case Rule::kListOn: fixed_operand(line, "\tON"); break;
    case Rule::kListOff: fixed_operand(line, "\tOFF"); break;
    case Rule::kMacro: macro_warning(run, line, a); break;
    case Rule::kSet:
      line.operand = rebuild(line.operand, a);
      warning(run, 1001);
      break;
    case Rule::kCommentLine: line.label.insert(0, 1, ';'); break;
    case Rule::kInclude: warning(run, 1009); break;
    case Rule::kAssign: assign(run, line, inserted); break;
    // The mark goes before the operation, so unlike &THEN the label stays active.
    case Rule::kDeassign: line.operation.insert(0, 1, ';'); break;
  }
}

}  // namespace

// Works in three stages: a label before an unknown operation is split off, the operand is
// analysed, and then a rule, a plain rebuild or commenting out follows, depending on
// src.statement_status.
void convert_statement(Run& run, LineList& lines, LineList::iterator at, int& line_number) {
  SourceState& src = run.source;
  SourceLine& line = *at;
  src.line_number = line_number;
  src.statement_status = 0;
  if (run.settings.upper_case)
    for (char& c : line.label) c = upper_ascii(c);
  const std::string key = upper_copy(line.operation);
  if (run.settings.upper_case) line.operation = key;
  // A section whose location waits for an ORG: any other statement ends the wait.
  if (src.pending_patch && !line.operation.empty() && key.substr(0, 3) != "ORG") src.pending_patch.reset();
  const Statement* s = line.operation.empty() ? nullptr : statements().find(key);
  if (!s && !line.operation.empty() && has_label_word(line.label)) {
    // Copied before the record is cut down to its label. The copy's label is blanked to the same
    // width, so "START MOV A" yields START alone and then MOV A in its old column, and the blank
    // label keeps the copy from being split again.
    SourceLine copy = line;
    for (char& c : copy.label)
      if (c != '\t' && c != '\n') c = ' ';
    size_t i = 0;
    while (i < line.label.size() && (line.label[i] == ' ' || line.label[i] == '\t')) ++i;
    while (i < line.label.size() && !is_space(line.label[i])) ++i;
    line.label = line.label.substr(0, i) + "\n";
    line.operation.clear();
    line.operand.clear();
    line.comment.clear();
    lines.insert(std::next(at), std::move(copy));
    line_number += 1;
    return;
  }
  StatementFlags flags;
  flags.text = s && (key == "DB" || key == "TITLE" || key == "SUBTTL" || key == "NAME" || key == "&INCLUDE");
  flags.set = key == "&SET";
  flags.dot = !line.operation.empty() && line.operation[0] == '.';
  flags.loop = key.rfind(".FOR", 0) == 0;
  Analysis analysis;
  // The rules of these four statements never read the analysis, so it may stay empty. A statement
  // whose rule calls rebuild must not be added here.
  const bool analysed = !(s && (key == "TITLE" || key == "SUBTTL" || key == "NAME" || key == "&INCLUDE"));
  // The return value is not used; the outcome is read below from src.statement_status, which was
  // cleared on entry.
  if (analysed) analyse(run, line.operand, flags, analysis);
  int inserted = 0;
  if (!s && !line.operation.empty() && line.operation[0] != '.' && line.operation[0] != ';' &&
      line.operand.find('=') != std::string::npos) {
    // An unknown operation followed by an = is turned into a comment: X with operand =5 becomes ;
    // with operand X=5. This is tested before the status, so it also applies when the analysis
    // failed.
    line.operand = line.operation + line.operand;
    line.operation.assign(1, ';');
  } else if (src.statement_status < 2) {
    if (s) run_rule(run, line, *s, analysis, inserted);
    else if (analysed) line.operand = rebuild(line.operand, analysis);
  } else {
    // From status 2 on no rule runs and the operation keeps its old word. The mark goes behind the
    // operand's first character, so a tab and A) become a tab and ;A).
    line.operand.insert(line.operand.empty() ? 0 : 1, 1, ';');
  }
  line_number += static_cast<int>(line_ends(line.label) + line_ends(line.operand) + line_ends(line.comment)) + inserted;
}

// Both next and end stay in use while records are inserted, so LineList has to keep its iterators
// valid across an insertion.
void convert_lines(Run& run, LineList::iterator& next, LineList::iterator end, int& line_number) {
  SourceState& src = run.source;
  // A record a statement splits off stands right after it and is converted
  // next.
  for (; next != end; ++next) {
    convert_statement(run, src.lines, next, line_number);
    // The maximum is kept, so a later statement without messages cannot lower the source's status.
    src.status = std::max(src.status, src.statement_status);
  }
}

}  // namespace qscv
