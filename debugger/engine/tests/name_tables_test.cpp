// Aliases, variables and macros: definitions, refusals, walk order and
// macro bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/errors.h"

namespace {

class NameTablesTest : public ::testing::Test {
 protected:
  // The three tables outlive a single test, so each test empties them first. The error list is
  // cleared last, so that nothing the removals may record counts as the test's own error.
  void SetUp() override {
    alias_remove_all();
    var_remove_all();
    macro_remove_all();
    err_clear();
  }
  // Gives 0 for an empty error list instead of asking for an entry that does not exist.
  int first_error() { return err_count() ? int(err_number_at(0)) : 0; }
};

// Splits a packed list in which each string ends in a zero byte and a 0xFF byte ends the whole.
// For a, 0, b, 0, 0xFF the result is a and b; an immediate 0xFF gives an empty vector.
std::vector<std::string> block(const char* p) {
  std::vector<std::string> out;
  for (; uint8_t(*p) != 0xFF; p += out.back().size() + 1) out.emplace_back(p);
  return out;
}

TEST_F(NameTablesTest, Aliases) {
  EXPECT_EQ(alias_define("DM", "DUMP /BYTE"), 0);
  // Names are compared without regard to case, so dm collides with DM and the first definition
  // stays.
  EXPECT_EQ(alias_define("dm", "DUMP"), -1);
  EXPECT_EQ(first_error(), 271);
  err_clear();
  EXPECT_EQ(alias_define("LF", "a\nb"), -1);
  EXPECT_EQ(err_count(), 1);
  EXPECT_EQ(first_error(), 261);
  EXPECT_EQ(alias_define("CUT", "\x83"), -1);  // ends inside a double-byte character
  err_clear();
  EXPECT_EQ(alias_define("TAB", "a\tb"), 0);
  EXPECT_EQ(alias_define("SJ", "\x83\x5C"), 0);  // a trail byte that looks like a backslash
  EXPECT_STREQ(alias_find("Dm"), "DUMP /BYTE");
  EXPECT_STREQ(alias_name_at(0), "SJ");  // newest first
  EXPECT_EQ(alias_count(), 3);
  // A missing alias is reported through the return value alone; the error list stays empty.
  EXPECT_EQ(alias_delete("nothing"), 272);
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(alias_delete("DM"), 0);
  EXPECT_EQ(alias_find("DM"), nullptr);
}

TEST_F(NameTablesTest, VariablesReplaceAndMoveToTheFront) {
  var_define("ADR", "1000");
  var_define("B", "2");
  // Unlike an alias, a variable may be defined again. The entry takes the new spelling and value
  // and moves ahead of B, so the count remains 2.
  var_define("adr", "2000");
  EXPECT_EQ(var_table_count(), 2);
  EXPECT_STREQ(var_name_at(0), "adr");
  EXPECT_STREQ(var_find("ADR"), "2000");
  var_iter_begin();
  const char *name, *text;
  var_iter_next(&name, &text);
  var_iter_next(&name, &text);
  EXPECT_STREQ(name, "B");
  var_iter_next(&name, &text);
  // Stepping past the last variable sets the name to null, which is how a caller's loop ends.
  EXPECT_EQ(name, nullptr);
}

TEST_F(NameTablesTest, Macros) {
  EXPECT_EQ(macro_register("M1 a, b", "DUMP %a\r\n   SHOW MEMORY %b\r\n\r\nkept"), 0);
  EXPECT_EQ(macro_param_count("m1"), 2);
  const char *params, *body;
  ASSERT_EQ(macro_find("M1", &params, &body), 0);
  EXPECT_EQ(block(params), (std::vector<std::string>{"a", "b"}));
  // Empty lines vanish; the indentation goes.
  EXPECT_EQ(block(body), (std::vector<std::string>{"DUMP %a", "SHOW MEMORY %b", "kept"}));
  MacroInstance* m = macro_instance_new("M1");
  char line[2049];
  std::vector<std::string> lines;
  while (macro_instance_next_line(m, line)) lines.emplace_back(line);
  // The call that finds no further line returns 0 and also empties the buffer, so the last body
  // line does not linger there.
  EXPECT_EQ(line[0], '\0');
  EXPECT_EQ(lines.size(), 3u);
  macro_instance_free(m);

  struct Refusal {
    const char* head;
    const char* body;
    int error;
  } refusals[] = {
      {"M2 a b", "x", 7}, {",M2", "x", 518}, {"M2,a", "x", 3}, {"M2 a,", "x", 7},
      {"M2", "\r\n", 5},  {"   ", "x", 5},   {"M1", "x", 262},
  };
  for (const Refusal& r : refusals) {
    // Only the first error is compared, so errors of the previous row must be gone.
    err_clear();
    EXPECT_NE(macro_register(r.head, r.body), 0) << r.head;
    EXPECT_EQ(first_error(), r.error) << r.head;
  }
  // None of the refused definitions left an entry behind, and the duplicate did not disturb M1.
  EXPECT_EQ(macro_count(), 1);
  EXPECT_EQ(macro_register("M0", "GO"), 0);
  EXPECT_EQ(macro_param_count("M0"), 0);
  EXPECT_EQ(macro_param_count("none"), -1);
  EXPECT_STREQ(macro_name_at(1), "M0");  // oldest first
  EXPECT_EQ(macro_remove_all(), 0);
  // Removing from an already empty table is reported as a failure.
  EXPECT_EQ(macro_remove_all(), -1);
}

}  // namespace
