// The command-language tables: the descriptor words the builders encode,
// the qualifier lists, and the list-keyword lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "debugger/engine/command/cmd_tables.h"

namespace {

std::vector<uint32_t> words(const uint32_t* d) {
  std::vector<uint32_t> out;
  if (!d) return out;
  while (*d) out.push_back(*d++);
  return out;
}

const cmd_syntax& row(uint32_t code) {
  cmd_tables_install(cmd_default_tables());
  const cmd_syntax* s = cmd_syntax_row(code);
  EXPECT_NE(s, nullptr) << code;
  return *s;
}

struct DescriptorCase {
  uint32_t code;
  int alternative;  // -1: the command's own descriptor
  std::vector<uint32_t> expected;
};

TEST(CommandTables, DescriptorsEncodeTheirItems) {
  const DescriptorCase cases[] = {
      // SEARCH MEMORY: separator "=", required range, repetition, a keyword list.
      {88, -1, {0x4000000, 0x5100, 0x200100, 0x900, 0x20100900, 128,
                0x10000, 1, 0x40000, 0x8000000, 0x5100, 0x4100, 0x900, 0x80000, 0x20000}},
      // SEARCH MULTITRACE: a value entry beside keyword entries.
      {89, -1, {0x10000, 3, 0x400, 0x40000, 0x8000000, 0x5100, 0x4400, 0x800, 0x80000,
                0x40000, 0x8000000, 0x5100, 0x4700, 0x500, 0x80000, 0x20000}},
      // DISASSEMBLE: two syntaxes.
      {53, -1, {0x20003000, 0x1000000, 0x10400100}},
      // SHOW MEMORY: "." accepted, range allowed, absent at the end, repeated.
      {156, -1, {0x20D00100, 128}},
      // CANCEL INTERRUPT: a bare item before a repeated one.
      {13, -1, {0x500, 0x20100500, 31}},
      // EXAMINE /BIT and SET MEMORY /BIT: bit addresses.
      {75, 0, {0x20500300, 128}},
      {110, 1, {0x4000000, 0x5100, 0x10800300, 0x900, 0x20100900, 128}},
      // The "/ALL" alternatives end the line.
      {5, 0, {0xFF00}},
  };
  for (const DescriptorCase& c : cases) {
    const cmd_syntax& s = row(c.code);
    const uint32_t* d = c.alternative < 0 ? s.descriptor : s.alternatives[c.alternative].descriptor;
    EXPECT_EQ(words(d), c.expected) << c.code << " alternative " << c.alternative;
  }
}

TEST(CommandTables, RowsWithoutArgumentsHaveNoDescriptor) {
  EXPECT_EQ(row(85).descriptor, nullptr);  // QUIT
  EXPECT_EQ(row(85).group_limit, 0);
  EXPECT_EQ(row(85).allowed, nullptr);
  EXPECT_EQ(row(19).descriptor, nullptr);  // CANCEL SYNCHRONOUS, but /ALL ends the line
  ASSERT_NE(row(19).alternatives, nullptr);
  EXPECT_EQ(words(row(19).alternatives[0].descriptor), std::vector<uint32_t>{0xFF00});
}

struct Allowed {
  int16_t qualifier;
  int32_t group;
  bool operator==(const Allowed&) const = default;
};

std::vector<Allowed> allowed(const cmd_qual_allow* a) {
  std::vector<Allowed> out;
  for (; a && a->qualifier; ++a) out.push_back({a->qualifier, a->group});
  return out;
}

TEST(CommandTables, QualifierListsKeepTheirGroups) {
  // EXAMINE takes /BIT (11) in group 0 beside the radix qualifiers.
  EXPECT_EQ(allowed(row(75).allowed),
            (std::vector<Allowed>{{11, 0}, {10, 0}, {75, 0}, {29, 0}, {45, 0}, {1, 1}}));
  EXPECT_EQ(row(75).alternatives[0].qualifier, 11);
  // SET LOGGING: OPEN|APPEND, then EXPANSION|UNEXPANSION|COMMAND.
  EXPECT_EQ(allowed(row(108).allowed),
            (std::vector<Allowed>{{79, 0}, {6, 0}, {37, 1}, {98, 1}, {18, 1}}));
  EXPECT_EQ(row(108).group_limit, 2);
  // SET SEQUENCE skips group 2 and reaches group 8.
  EXPECT_EQ(allowed(row(122).allowed).back(), (Allowed{101, 8}));
  // SHOW TRACE /FILE brings its own list.
  const cmd_alt& file = row(179).alternatives[1];
  EXPECT_EQ(file.qualifier, 103);
  EXPECT_EQ(file.group_limit, 4);
  EXPECT_EQ(allowed(file.allowed).front(), (Allowed{25, 0}));
  EXPECT_EQ(allowed(file.allowed).size(), 8u);
}

TEST(CommandTables, ListKeywords) {
  EXPECT_EQ(cmd_keyword_code("!d"), 0x4500u);
  EXPECT_EQ(cmd_keyword_code("!D"), 0x4500u);
  EXPECT_EQ(cmd_keyword_code("ST"), 0x4A00u);
  EXPECT_EQ(cmd_keyword_code("s"), 0x4100u);
  EXPECT_EQ(cmd_keyword_code("s "), 0u);
  EXPECT_EQ(cmd_keyword_code("x"), 0u);
  EXPECT_EQ(cmd_keyword_code(""), 0u);
  EXPECT_EQ(cmd_keyword_code(nullptr), 0u);
  EXPECT_STREQ(cmd_keyword_name(0x4B00), "dt");
  EXPECT_EQ(cmd_keyword_name(0x4D00), nullptr);
}

TEST(CommandTables, InstalledSetIsTheOneGiven) {
  EXPECT_EQ(cmd_tables_install(cmd_default_tables()), 0);
  EXPECT_EQ(cmd_installed_tables(), cmd_default_tables());
  EXPECT_EQ(std::strcmp(cmd_installed_tables()->verbs[0].name, "#"), 0);
  EXPECT_EQ(cmd_syntax_row(6), nullptr);  // a gap in the codes
  EXPECT_EQ(cmd_syntax_row(213)->code, 213u);
}

}  // namespace
