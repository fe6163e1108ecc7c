// The first word and the argument text of a line, rewritten by aliases,
// variables and the parameters of a running macro or batch file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/builtins.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/describe.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/optional_features.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/text/numbers.h"

namespace {

// Resets the command state before and after each test, so aliases, macros and variables defined by
// one do not rewrite the lines of another.
class Expand : public ::testing::Test {
 protected:
  void SetUp() override {
    cmd_state_reset_on_open();
    err_clear();
  }
  void TearDown() override { cmd_state_reset_on_open(); }

  // Expands in place, in a buffer larger than the text because a replacement may be longer than
  // the name it replaces.
  static std::string args(const char* text) {
    char buf[2049];
    std::snprintf(buf, sizeof buf, "%s", text);
    EXPECT_EQ(cmd_expand_args(buf), 0);
    return buf;
  }
};

// Only an alias rewrites the line. It must match the whole word, in either case, so "dmx" stays,
// and leading blanks are kept. The result is 1 for WHILE and 2 for a macro, whose lines are left
// unchanged; ENDW gives 0.
TEST_F(Expand, FirstWord) {
  alias_define("DM", "DUMP /BYTE");
  macro_register("M1 X", "DUMP X");
  struct {
    const char* line;
    int result;
    const char* after;
  } cases[] = {
      {"dm 1000", 0, "DUMP /BYTE 1000"}, {"  DM  1000", 0, "  DUMP /BYTE  1000"},
      {"dmx 1000", 0, "dmx 1000"},       {"WHILE 1", 1, "WHILE 1"},
      {"endw", 0, "endw"},               {"m1 5", 2, "m1 5"},
  };
  for (const auto& c : cases) {
    char line[2049];
    std::snprintf(line, sizeof line, "%s", c.line);
    EXPECT_EQ(cmd_expand_first_word(line), c.result) << c.line;
    EXPECT_STREQ(line, c.after) << c.line;
  }
}

// A name is replaced as a whole word in either case, also directly before "..", but not inside
// quotes. An unknown % name is left as written, and so is ERRNUM without its %.
TEST_F(Expand, VariablesOutsideQuotes) {
  var_define("ADR", "1000");
  EXPECT_EQ(args("ADR..+10"), "1000..+10");
  EXPECT_EQ(args("\"ADR\" adr"), "\"ADR\" 1000");
  EXPECT_EQ(args("%FOO ERRNUM"), "%FOO ERRNUM");
}

// For a batch file the parameters are %P0, %P1 and so on, and one past the last value becomes
// empty. For a macro its own names X and Y are replaced, with or without %, and %NP means nothing.
TEST_F(Expand, BatchAndMacroParameters) {
  // The values are null-terminated texts, one after another, and a 0xFF byte ends the list; here
  // there are two, so %NP gives d'2.
  const char values[] = "A\0B\0\xFF";
  param_context_set(nullptr, values);
  EXPECT_EQ(args("%NP %P0 [%P2] %p1 NP"), "d'2 A [] B NP");
  macro_register("M X,Y", "GO");
  MacroInstance* m = macro_instance_new("M");
  param_context_set(m, values);
  EXPECT_EQ(args("X %X Y x %NP"), "A A B x %NP");
  // The context is cleared before the instance it was given is freed.
  param_context_clear();
  macro_instance_free(m);
}

// In DUMP the variable is replaced first, so 1000..+10 becomes 001000..001010. SET VARIABLE has to
// see the name itself; expanding it would turn the line into 1000=2000.
TEST_F(Expand, ParserExpandsAllButTheVariableCommands) {
  cmd_tables_install(cmd_default_tables());
  var_define("ADR", "1000");
  auto parse = [](const char* text) {
    std::string line = text;
    cmd_args a;
    // A negative code is a failure; only after a success are the arguments described and then
    // freed.
    int code = cmd_parse_args(line.data(), &a);
    std::string s = code < 0 ? "error" : cmd_args_describe(code, &a);
    if (code >= 0) cmd_args_free(&a);
    return s;
  };
  EXPECT_EQ(parse("DUMP ADR..+10"), "code=55 quals= args=addr 001000..001010");
  EXPECT_EQ(parse("SET VARIABLE ADR=2000"), "code=131 quals= args=\"ADR\"; \"2000\"");
}

// One text and its expansion. A failing case with error 0 must fail without pushing an error.
struct BuiltinCase {
  const char* text;
  const char* expanded;  // null: the expansion fails
  int error;
};

// String positions count from 1: STRGET of "abcdef" from 2 for 3 gives "bcd", and a count past the
// end is cut. STRSTR gives 0 when nothing is found, and an escaped quote counts as one character
// in STRLEN. With radix 16, 10+2 is H'00000012.
TEST_F(Expand, Builtins) {
  radix_set(16);
  builtin_set_errnum(4);
  const BuiltinCase cases[] = {
      {"%ERRNUM", "H'00000004", 0},
      {"ERRNUM", "ERRNUM", 0},
      {"%errnum+1", "H'00000004+1", 0},
      {"%RADIX", "HEXADECIMAL", 0},
      {"%STRGET(\"abcdef\",2,3)", "\"bcd\"", 0},
      {"%STRGET(\"abc\",3,10)", "\"c\"", 0},
      {"%STRGET(\"abc\",4,1)", "\"\"", 0},
      {"%STRGET(abc,1,1)", nullptr, 3},
      {"%STRGET(\"abc\",1)", nullptr, 3},
      {"%STRSTR(\"abcdef\",\"cd\")", "H'00000003", 0},
      {"%STRSTR(\"abc\",\"x\")", "H'00000000", 0},
      {"%STRCMP(a,a) %STRCMP(a,A)", "0 1", 0},
      {"%STRLEN(\"a\\\"b\")", "H'00000003", 0},
      {"%STRCAT(ab,\"cd\")", "\"abcd\"", 0},
      {"%TOVAL(\"1+2\")", "1+2", 0},
      {"%TOSTR(xyz)", "\"xyz\"", 0},
      {"%TOSTR2(\"a\\\"b\")", "\"a\\\"b\"", 0},
      {"%EVAL(10+2)", "H'00000012", 0},
      {"%H(1000)", nullptr, 3},
      {"%DW(1000)", "(1000)", 0},
      {"%STRLEN(%TOSTR(abcd))", "H'00000004", 0},
      {"%STRLEN(\"ab\"", nullptr, 0},  // the text ends inside the list
      {"%FOO", "%FOO", 0},
  };
  for (const BuiltinCase& c : cases) {
    err_clear();
    char out[2049];
    int r = cmd_expand_text(c.text, out, out + sizeof out);
    if (!c.expanded) {
      EXPECT_NE(r, 0) << c.text;
      EXPECT_EQ(err_count() ? int(err_number_at(0)) : 0, c.error) << c.text;
      continue;
    }
    EXPECT_EQ(r, 0) << c.text << " error " << err_number_at(0);
    EXPECT_STREQ(out, c.expanded) << c.text;
  }
  builtin_set_errnum(0);
}

// The target kinds of DEBUGTYPE, and the debug function an emulator's chip
// has selected among several.
TEST_F(Expand, TheTargetKindAndTheDebugFunction) {
  // The debug function is refused with 287 on types 1 and 2, and with 299 on type 0 when the
  // feature text names only one function.
  struct Case {
    int32_t debug_type;
    const char* features;  // the chip's feature text
    int select;
    const char* type;
    const char* function;  // null: refused with the error
    uint32_t error;
  } cases[] = {
      {1, "1:A,2:B", 0, "SIM", nullptr, 287},
      {2, "1:A,2:B", 0, "MON", nullptr, 287},
      {0, "1:A", 0, "EML", nullptr, 299},
      {0, "1:A,2:B", 0, "EML", "H'00000000", 0},
      {0, "1:A,2:B", 1, "EML", "H'00000001", 0},
  };
  radix_set(16);
  for (const Case& c : cases) {
    // Every case starts from a fresh engine, and the feature table is filled after the bind so
    // that the case's own text is in place.
    fake::reset_engine();
    fake::target().debug_type = c.debug_type;
    fake::bind();
    opt_table_init(1);
    opt_row_set_text(0, c.features);
    if (c.select) opt_feature_select(c.select);
    err_clear();
    char out[2049];
    ASSERT_EQ(cmd_expand_text("%DEBUGTYPE", out, out + sizeof out), 0);
    EXPECT_STREQ(out, c.type);
    const int r = cmd_expand_text("%DEBUGFUNCTION", out, out + sizeof out);
    if (!c.function) {
      EXPECT_NE(r, 0) << c.features;
      EXPECT_EQ(err_number_at(0), c.error) << c.features << " type " << c.debug_type;
    } else {
      EXPECT_EQ(r, 0) << c.features << " " << err_number_at(0);
      EXPECT_STREQ(out, c.function) << c.features;
    }
  }
  // Takes the feature rows away again for the tests that follow.
  opt_table_init(0);
  fake::reset_engine();
}

}  // namespace
