// Whole command lines through the argument parse, each checked as the
// one-line description of its code, qualifiers and arguments.
#include <gtest/gtest.h>

#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/describe.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/errors.h"

namespace {

struct ParseCase {
  const char* line;
  const char* expected;  // the description, or "error N"
};

std::string parse(const char* line) {
  err_clear();
  cmd_tables_install(cmd_default_tables());
  std::string copy = line;
  cmd_args args;
  int code = cmd_parse_args(copy.data(), &args);
  if (code < 0) return "error " + std::to_string(err_count() ? err_number_at(0) : 0);
  std::string s = cmd_args_describe(code, &args);
  cmd_args_free(&args);
  return s;
}

TEST(CommandParse, Lines) {
  const ParseCase cases[] = {
      {"sh mem /byte 1000..100f", "code=156 quals=0:14 args=addr 001000..00100F"},
      {"s mem", "error 1"},
      {"TRAC", "error 1"},
      {"SET LOGGING /OPEN /APPEND log.txt", "code=108 quals=0:6 args=\"log.txt\""},
      {"SET LOGGING \"a;b.txt\"", "code=108 quals= args=\"a;b.txt\""},
      {"SHOW MEMORY 1000 ; x", "code=156 quals= args=addr 001000"},
      {"CANCEL BREAK /ALL", "code=5 quals=0:3 args="},
      {"CANCEL BREAK /ALL 3", "error 3"},
      // The parser decides the forms without arguments before a handler
      // runs: text after them is a syntax error, a missing required
      // address too few parameters.
      {"SHOW REGISTER /ALL PC", "error 3"},
      {"SHOW REGISTER /ALL", "code=166 quals=0:3 args="},
      {"CANCEL DATABREAK /ALL 2", "error 3"},
      {"SHOW COVERAGE /STATUS 1", "error 3"},
      {"SHOW COVERAGE /STATUS", "code=141 quals=0:91 args="},
      {"CANCEL COVERAGE", "error 5"},
      {"CANCEL COVERAGE 100..1FF", "code=7 quals= args=addr 000100..0001FF"},
      {"CANCEL BREAK 1,2,3", "code=5 quals= args=num 1; num 2; num 3"},
      {"CANCEL BREAK 10", "code=5 quals= args=num 10"},
      {"CANCEL BREAK 1,,3", "error 5"},
      {"CANCEL BREAK 1,", "error 5"},  // 127 more fields may follow
      {"SET VECTOR 1,", "error 5"},
      {"SHOW CALLS 1,", "error 4"},
      {"DUMP 1000..+10", "code=55 quals= args=addr 001000..001010"},
      {"DUMP 1000 .. + 10", "code=55 quals= args=addr 001000..001010"},
      {"DUMP FFFFF0..+20", "error 13"},
      {"DUMP 2000..1000", "error 13"},
      {"DUMP 1000..", "error 5"},
      {"DUMP ..1000", "error 6"},
      {"GO ,1234", "code=79 quals= args=empty; addr 001234"},
      {"SET MEMORY /BIT 1000:3=1", "code=110 quals=0:11 args=bitaddr 001000:3; data H'00000001"},
      {"SET MEMORY /BIT 1000:8=1", "error 15"},
      {"SEARCH MEMORY 1000..1fff=1,2,s=4",
       "code=88 quals= args=addr 001000..001FFF; data H'00000001; data H'00000002; key s; data H'00000004"},
      {"QUIT x", "error 3"},
      {"QUIT", "code=85 quals= args="},
      {"EXAMINE /BIT 1000:3", "code=75 quals=0:11 args=bitaddr 001000:3"},
      {"SHOW MEMORY /BIT 1000:2..1001:1", "code=156 quals=0:11 args=bitaddr 001000:2 +8"},
      {"SET ALIAS DM=\"DUMP /BYTE\"", "code=92 quals= args=\"DM\"; \"DUMP /BYTE\""},
      {"SET ALIAS DM=DUMP", "error 6"},
      // Names are kept whole up to 35 characters and refused beyond.
      {"SET ALIAS a2345678901234567890123456789012345=\"x\"",
       "code=92 quals= args=\"a2345678901234567890123456789012345\"; \"x\""},
      {"SET ALIAS a23456789012345678901234567890123456=\"x\"", "error 6"},
      {"CANCEL VARIABLE a23456789012345678901234567890123456", "error 6"},
      {"FILL /ASCII 1000..100f=\"a\\0b\"", "code=77 quals=0:7 args=addr 001000..00100F; bytes 610062"},
      {"FILL /ASCII 1000..100f=\"\"", "error 6"},
      {"DISASSEMBLE .", "code=53 quals= args=here"},
      {"DISASSEMBLE 100..200", "code=53 quals= args=addr 000100..000200"},
      {"COMPARE 1000..1001", "error 5"},
      {"COMPARE 1000 2000", "error 7"},  // one field: not an expression
      {"COMPARE 1000..10ff,2000", "code=32 quals= args=addr 001000..0010FF; addr 002000"},
      {"COMPARE 1000..10ff,2000,3000", "error 4"},
      {"CMD anything at all, really", "code=31 quals= args=\"anything at all, really\""},
      {"SET VARIABLE ADR=1000", "code=131 quals= args=\"ADR\"; \"1000\""},
      {"SHOW VECTOR 1..3", "code=184 quals= args=num 1..3"},
      {"SET REGISTER sp=100", "code=118 quals= args=reg SP; data H'00000100"},
      {"SET REGISTER QQ=100", "error 16"},
      {"LIST main.c$10..$20", "code=81 quals= args=line main.c$10..20"},
      {"LIST $7", "code=81 quals= args=line $7"},
      {"LIST m$10..20", "error 3"},  // the address syntax tried last has no range
      {"SEARCH TRACE 1000&=ff00,d=5&=f,f=3",
       "code=90 quals= args=maskaddr 001000&=0000FF00; key d; maskdata H'00000005&=000000000000000F; key f; num 3"},
      {"SEARCH TRACE d=5", "code=90 quals= args=empty; key d; maskdata H'00000005"},
      {"SEARCH TRACE 1000&=", "error 3"},
      {"SHOW VECTOR 4", "code=184 quals= args=num 4"},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(parse(c.line), c.expected) << c.line;
}

// Every command's line built from the first syntax of its row parses to
// its code; a row with a bounded field count refuses one field more.
TEST(CommandParse, TooManyArguments) {
  std::string line = "CANCEL BREAK ";
  for (int i = 0; i < 129; ++i) {
    if (i) line += ',';
    line += std::to_string(i + 1);
  }
  EXPECT_EQ(parse(line.c_str()), "error 4");
}

}  // namespace

namespace {

// A field each kind accepts without a loaded program.
std::string sample(uint32_t flags) {
  bool range = flags & 0x200000;
  switch (flags & 0xFF00) {
    case kind_addr: return range ? "1000..1001" : "1000";
    case kind_num: return range ? "1..2" : "1";
    case kind_bitaddr: return "1000:1";
    case kind_line: return "$1";
    case kind_reg: return "A";
    case kind_quoted: case kind_bytes: return "\"q\"";
    case kind_here: case kind_dot: return ".";
    case kind_value: case kind_maskaddr: return "1000";
    case kind_text: case kind_string: case kind_name: case kind_rest: return "t";
    case kind_end: return "";
    default: return "1";
  }
}

struct Built {
  std::string line;
  std::string longer;  // one field more, empty when the count is unbounded
  bool ends_line = false;
};

// The first syntax of a descriptor as argument text.
Built build(const uint32_t* d) {
  Built b;
  bool bounded = true;
  std::string sep_before;
  uint32_t last_flags = 0, last_count = 1;
  std::string last_sep = ",";
  while (*d && *d != cmd_desc::kAlternative) {
    std::string sep = ",";
    if (*d == cmd_desc::kSeparatorFollows) sep = ((d[1] >> 8) & 0xF) == 1 ? "=" : ",", d += 2;
    uint32_t flags = *d++;
    uint32_t count = 1;
    if (flags & cmd_desc::kRepeated) count = *d++ & 0xFFFF;
    if (flags & cmd_desc::kList) {
      uint32_t n = *d++;
      // The first entry: a value, or keyword=value.
      std::string field;
      if (*d & cmd_desc::kKeywordEntry) {
        field = cmd_keyword_name(d[3]);
        field += '=';
        field += sample(d[4]);
      } else {
        field = sample(*d);
      }
      (void)n;
      while (!(*d & cmd_desc::kListEnd)) ++d;
      ++d;
      b.line += sep_before;
      b.line += field;
      bounded = false;
    } else {
      if ((flags & 0xFF00) == kind_rest) bounded = false;
      if ((flags & 0xFF00) == kind_end) b.ends_line = true;
      b.line += sep_before;
      b.line += sample(flags);
    }
    sep_before = sep;
    last_flags = flags, last_count = count, last_sep = sep;
  }
  if (*d == cmd_desc::kAlternative) bounded = false;
  if (bounded) {
    b.longer = b.line;
    const std::string field = sample(b.ends_line ? uint32_t(kind_num) : last_flags);
    for (uint32_t i = 1; i < last_count; ++i) {
      b.longer += last_sep;
      b.longer += field;
    }
    if (!b.ends_line) b.longer += last_sep;
    b.longer += field;
  }
  return b;
}

std::string command_words(uint32_t code) {
  const cmd_table_set* t = cmd_default_tables();
  auto verb = [&](int16_t v) {
    for (const cmd_word* w = t->verbs; w->name[0]; ++w)
      if (w->code == v) return std::string(w->name);
    return std::string("?");
  };
  for (const cmd_pair* p = t->commands; p->code; ++p)
    if (p->code == code) return p->first ? verb(p->first) + " " + verb(p->second) : verb(p->second);
  return "?";
}

TEST(CommandParse, EveryRowParsesItsFirstSyntax) {
  cmd_tables_install(cmd_default_tables());
  int rows = 0;
  for (const cmd_syntax* s = cmd_default_tables()->syntax; s->code; ++s, ++rows) {
    std::string words = command_words(s->code);
    std::string code = "code=" + std::to_string(s->code) + " ";
    if (!s->descriptor) {
      EXPECT_EQ(parse(words.c_str()).substr(0, code.size()), code) << words;
      EXPECT_EQ(parse((words + " 1").c_str()), "error 3") << words;
      continue;
    }
    Built b = build(s->descriptor);
    std::string line = words + " " + b.line;
    EXPECT_EQ(parse(line.c_str()).substr(0, code.size()), code) << line;
    if (!b.longer.empty()) {
      std::string longer = words + " " + b.longer;
      // Text after the last item is too many; after a form that takes
      // none, a syntax error.
      EXPECT_EQ(parse(longer.c_str()), s->descriptor == desc<"end">() ? "error 3" : "error 4") << longer;
    }
  }
  EXPECT_EQ(rows, 170);
}

}  // namespace

// A handler's own parse records the empty fields a command line refuses.
TEST(CommandParse, LenientKeepsEmptyFields) {
  struct Case {
    const char* text;
    bool lenient;
    const char* expected;
  };
  const Case cases[] = {
      {"1,,3", false, "error 5"},
      {"1,,3", true, "num 1; \"\"; num 3"},
      {"1,", false, "error 5"},
      {"1,", true, "num 1; \"\""},
      {",2", true, "\"\"; num 2"},
      {"1,2", true, "num 1; num 2"},
  };
  for (const Case& c : cases) {
    err_clear();
    cmd_args args;
    std::string got;
    if (cmd_parse_with(c.text, desc<"num*128">(), &args, c.lenient) != 0)
      got = "error " + std::to_string(err_count() ? err_number_at(0) : 0);
    else
      got = cmd_args_describe(0, &args).substr(std::string("code=0 quals= args=").size());
    cmd_args_free(&args);
    EXPECT_EQ(got, c.expected) << c.text << (c.lenient ? " lenient" : "");
  }
}
