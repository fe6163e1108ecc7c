// Finding a line's command and its qualifiers: prefixes, groups and the
// alternatives they select.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/errors.h"

namespace {

class CommandLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    cmd_tables_install(cmd_default_tables());
    err_clear();
  }
};

struct LookupCase {
  const char* line;
  int result;    // the code, 0 or -1
  int error;     // the number pushed, 0 for none
};

TEST_F(CommandLookup, WordsNameCommands) {
  const LookupCase cases[] = {
      {"sh mem /byte 1000..100f", 156, 0},
      {"s mem", -1, 1},             // S begins several verbs
      {"TRACE", -1, 1},             // an exact verb, but no one-word command
      {"set trace", 127, 0},
      {"set trac", -1, 1},          // TRACE and TRACETRIGGER
      {"SET TRACET", 128, 0},
      {"  # a comment", 0, 0},
      {"", 0, 0},
      {"go 1000", 79, 0},
      {"go break", 79, 0},          // GO is a command by itself
      {"show break", 136, 0},
      {"frob", -1, 1},
      {"SHOW", -1, 1},
      {"quit", 85, 0},
  };
  for (const LookupCase& c : cases) {
    err_clear();
    EXPECT_EQ(cmd_lookup(c.line), c.result) << c.line;
    EXPECT_EQ(err_count() ? int(err_number_at(0)) : 0, c.error) << c.line;
  }
}

struct HeadCase {
  const char* line;
  int error;  // 0: parsed
  int groups;
  std::vector<std::pair<int, int>> quals;  // group, code
  std::string args;
  int alternative;  // index of the chosen alternative, -1 the command's own
};

TEST_F(CommandLookup, QualifiersAndAlternatives) {
  const HeadCase cases[] = {
      {"sh mem /byte 1000..100f", 0, 1, {{0, 14}}, "1000..100f", -1},
      {"SET LOGGING /OPEN /APPEND log.txt", 0, 1, {{0, 6}}, "log.txt", -1},
      {"SET LOGGING /OPEN /COMMAND", 0, 2, {{0, 79}, {1, 18}}, "", -1},
      {"SET LOGGING /OPEN /CLOSE", 2, 0, {}, "", -1},
      {"SET LOGGING / x", 2, 0, {}, "", -1},
      {"CANCEL BREAK /ALL", 0, 1, {{0, 3}}, "", 0},
      {"CANCEL BREAK /ALL /DATAWATCH", 3, 0, {}, "", 0},
      {"CANCEL BREAK /DATAWATCH 1", 0, 1, {{1, 27}}, "1", -1},
      {"QUIT x", 3, 0, {}, "", -1},
      {"QUIT /ALL", 2, 0, {}, "", -1},
      {"EXAMINE /BIT 1000:3", 0, 1, {{0, 11}}, "1000:3", 0},
      {"SHOW MEMORY /BIT /HEX 1000:1", 0, 2, {{0, 11}, {1, 45}}, "1000:1", 0},
      {"set timerscale /1us", 0, 1, {{0, 8}}, "", -1},
      // /FILE's own list has no /ONEFRAME: its re-parse fails and stays pending.
      {"SHOW TRACE /ONEFRAME /FILE x", 2, 0, {}, "", -1},
      // ... and with /TIME, the later /TIME row allows one group only.
      {"SHOW TRACE /TIME /FILE x", 3, 0, {}, "", -1},
      {"SHOW TRACE /DATA /FILE x", 0, 2, {{0, 25}, {4, 103}}, "x", 1},
  };
  for (const HeadCase& c : cases) {
    err_clear();
    CmdHead head;
    int r = cmd_parse_head(c.line, &head);
    if (c.error) {
      EXPECT_EQ(r, -1) << c.line;
      EXPECT_EQ(err_count() ? int(err_number_at(0)) : 0, c.error) << c.line;
      continue;
    }
    ASSERT_EQ(r, 0) << c.line << " error " << err_number_at(0);
    const CmdParseState& s = cmd_parse_state();
    EXPECT_EQ(s.group_count, c.groups) << c.line;
    std::vector<std::pair<int, int>> quals;
    for (int g = 0; g < kCmdQualifierSlots; ++g)
      if (s.quals[g]) quals.push_back({g, s.quals[g]});
    EXPECT_EQ(quals, c.quals) << c.line;
    EXPECT_EQ(std::string(head.args), c.args) << c.line;
    const uint32_t* expected =
        c.alternative < 0 ? head.row->descriptor : head.row->alternatives[c.alternative].descriptor;
    EXPECT_EQ(head.descriptor, expected) << c.line;
  }
}

}  // namespace
