/*
 * Checks how a message number becomes a shown line, and what raising a message does to the run's
 * level and counts. The built message files are loaded and compared first. Lines then puts a small
 * table into the run and composes lines without raising them, so that levels and arguments meet
 * known texts. The remaining tests raise messages through lnk::message, read the queue, and check
 * where the message file is looked for.
 */
#include "toolchain/link/driver/diagnostics.h"

#include "common/msg/diag_line.h"
#include "toolchain/link/tests/linker_fixture.h"
#include "tests/scratch.h"

namespace {

using lnk_test::Linker;

// The built file holds every message of its source as the linker shows
// it (the ids and severities of the code are generated from that source),
// the usage text, and the Japanese file as many messages.
TEST(MessageFile, HoldsEveryMessageAndTheUsage) {
  msg::ToolMessages m;
  ASSERT_EQ(msg::load_tool_messages(M513_LINKER_MESSAGES, msg::kLinkerMessages, false, m), 0);
  ASSERT_FALSE(m.table.empty());
  for (const msg::Entry& e : m.table.entries()) {
    // In the built file the number looked up is also the one shown; the table in Lines has them
    // differ, with 102 shown as 4102.
    EXPECT_EQ(e.shown, e.key);
    // Each text brings its own leading blank, because the line puts it straight after the colon.
    EXPECT_EQ(e.text.substr(0, 1), " ") << e.key;
  }
  // Ties the class stored in the file to the severity compiled into the code, with 936 as the
  // sample. The entry must exist, since the result is dereferenced.
  EXPECT_EQ(msg::severity_of_class(msg::find_tool_message(m, 936)->cls), lnk::severity_of(lnk::Msg::kNoMemory));
  ASSERT_TRUE(m.usage);
  EXPECT_EQ(m.usage->substr(0, 25), "Usage: qlnk513s [options]");
  msg::ToolMessages ja;
  ASSERT_EQ(msg::load_tool_messages(M513_LINKER_MESSAGES_EUC, msg::kLinkerMessages, true, ja), 0);
  EXPECT_EQ(ja.table.size(), m.table.size());
}

class Lines : public Linker {
 protected:
  // A table of its own: warnings of levels 0 and 1, a text with both
  // kinds of argument.
  void use_table() {
    // In each row come the class, the number looked up, the number shown and the text. Classes 1
    // and 11 are warnings of levels 0 and 1, class 2 is an error.
    run().diag.sink.messages().load_image(msg::build_tool_message_file(
        {{&msg::kLinkerMessages,
          {{1, 100, 1100, " level zero"},
           {11, 101, 1101, " level one"},
           {11, 1368, 1368, " area $1"},
           {11, 1375, 1375, " placed"},
           {11, 1376, 1376, " old"},
           {11, 1377, 1377, " direct"},
           {2, 102, 4102, " a $1 b $2 n #0"}},
          std::nullopt}}),
        msg::FileLayout{22, 0x30});
  }
  std::string line(uint16_t number, lnk::Slots slots = {}) {
    // The severity comes back through this argument and is not examined here. An empty line means
    // that the message is not to be shown.
    std::optional<msg::Severity> severity;
    return lnk::compose_line(run(), number, slots, &severity);
  }
};

TEST_F(Lines, WarningLevels) {
  use_table();
  struct {
    int level;
    bool zero, one;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
  // A warning needs a setting above its own level: 100 appears from 1 on, 101 from 2 on. 1368,
  // 1375 and 1377 have the class of 101 but are exempt; 1376 is not.
  for (auto c : cases) {
    run().settings.warning_level = c.level;
    EXPECT_EQ(!line(100).empty(), c.zero) << c.level;
    EXPECT_EQ(!line(101).empty(), c.one) << c.level;
    EXPECT_EQ(line(1368), "*** W1368L: area ") << "shown at every level";
    EXPECT_EQ(line(1375), "*** W1375L: placed") << "shown at every level";
    EXPECT_EQ(line(1377), "*** W1377L: direct") << "shown at every level";
    EXPECT_EQ(!line(1376).empty(), c.one) << "the CPU file's age is no finding of a check";
  }
}

TEST_F(Lines, Arguments) {
  use_table();
  lnk::Slots s;
  // Unset slots leave nothing for $1 and $2, hence the double blanks, and #0 becomes eight zeros.
  EXPECT_EQ(line(102, s), "*** E4102L: a  b  n 0x00000000");
  s.first = "x";
  s.second = "y";
  s.line = 12;
  s.file = "f.asm";
  EXPECT_EQ(line(102, s), "*** E4102L: a x b y n 0x0000000C");
  // The line slot now serves twice: 12 appears in decimal after the file name and still as
  // 0x0000000C for #0.
  run().diag.file_context = true;
  EXPECT_EQ(line(102, s), "*** f.asm(12) E4102L: a x b y n 0x0000000C");
  // A number without a row gives a fixed text in place of a failure. 60000 is absent from the
  // table too, but has a text of its own that takes arguments.
  EXPECT_EQ(line(9999), "*** F9999L: Internal Error ( Error Message Table )");
  EXPECT_EQ(line(60001), "*** F9999L: Internal Error ( Error Message Table )");
  s = {};
  s.first = "p";
  EXPECT_EQ(line(60000, s), "*** F9998L: Can not open file (p)");
}

TEST_F(Lines, LongLineIsCut) {
  lnk::Slots s;
  s.first = std::string(2000, 'n');
  // The limit covers the whole line, prefix and text included, not just the argument.
  EXPECT_EQ(line(941, s).size(), 1024u);
}

TEST_F(Linker, QueuedFatalDoesNotEndAndRaisesTheLevel) {
  // The return value is the severity, 3 for a fatal message, and control comes back to the caller.
  EXPECT_EQ(lnk::message(run(), lnk::Msg::kInputIsOutput, "a.obj"), 3);
  EXPECT_EQ(run().diag.level(), 3);
  EXPECT_EQ(run().diag.sink.errors_booked(), 1);
  EXPECT_EQ(queued(), "*** F9032L: Input file has the name of an output file : a.obj\n");
  // In a list phase the severity raises that phase's maximum instead.
  run().phase = lnk::Phase::kSectionMap;
  // Lowered first, so that a rise of the overall level during the list phase would be seen.
  run().diag.set_level(msg::kInfo);
  lnk::message(run(), lnk::Msg::kNameTwice, "n");
  EXPECT_EQ(run().diag.level(), 0);
  EXPECT_EQ(run().diag.sink.maximum(4), 2);
  EXPECT_EQ(run().diag.sink.phase_counts().errors, 1);
  // A number alone is shown in decimal.
  run().phase = lnk::Phase::kLink;
  lnk::message(run(), lnk::Msg::kInternal, std::nullopt, std::nullopt, 501);
  EXPECT_EQ(queued(), "*** E0130L: Name specified twice : n\n*** F0999L: Internal error : 501\n");
}

TEST(MessageFilePath, TestFolderFirstAndLanguage) {
  namespace fs = std::filesystem;
  const fs::path dir = m513_test::unique_dir("qlnk-msg-");
  fs::create_directories(dir / "lib/513");
  std::ofstream(dir / "lib/513/lkt513_a.msg") << "";
  // This folder has no trailing separator, and one is added. Only the _a file exists in it, so the
  // EUC request falls back to the root, where EUC and SJIS share the _e file.
  const std::string test = dir.string();
  EXPECT_EQ(lnk::message_file_path(test, "/r/", plat::kAscii), test + "/lib/513/lkt513_a.msg");
  EXPECT_EQ(lnk::message_file_path(test, "/r/", plat::kEuc), "/r/lib/513/lkt513_e.msg");
  EXPECT_EQ(lnk::message_file_path("", "/r/", plat::kSjis), "/r/lib/513/lkt513_e.msg");
  fs::remove_all(dir);
}

}  // namespace
