// The dialog's command-line text: the message-file switches, then the
// switches the family's compile-option file holds for the same settings.
#include "checker/cverify/model/compile_options/command_text.h"

#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/tests/fixture.h"

namespace cverify::compopt {
namespace {

// The base fixture is built first, so host and profile already exist when this constructor uses
// them. The store can only be made in the body, after the folders are written, hence the pointer.
class CommandTextTest : public OptionsFixture {
 protected:
  CommandTextTest() {
    for (int f = 0; f < kFamilies; ++f) profile->write_string(kFamilyInfo[f].section, "CompInsDir", "/opt/m513");
    store = std::make_unique<CompileOptionStore>(*host);
    store->load_all();
  }
  std::unique_ptr<CompileOptionStore> store;
};

// Each family's text must equal its message-file switches followed directly by option_text, with
// nothing between. That holds only while the stored CPU and chip agree with the arguments:
// "RQN16LX" goes with position 4 and "RQN8FX" with position 1.
TEST_F(CommandTextTest, EqualsTheMessageSwitchesAndTheOptionFile) {
  // Language picks the message file: 1 gives the _a names and 0 the _s names. The 7 given to the
  // 318 family below also gives _a, so a value out of range acts as 1 does.
  store->m_opt742.Language = 1;
  store->m_opt513.Language = 0;
  store->m_opt513.Chip = "RQN16LX";
  store->m_opt513.CpuType = "KQ51242";
  store->m_opt318.Language = 7;
  store->m_opt318.Chip = "RQN8FX";
  store->m_opt318.CpuType = "KQ47121";
  store->m_opt742.CpuType = "KQ62101";
  struct Case {
    int family;
    const char* cpu;
    int chip;
    const char* messages;
  };
  const Case cases[] = {
      {k742, "KQ62101", 0,
       "-Tc,-zfe=Mb\"/opt/m513/lib/742/qcc742_a.msg\" -Tp,-msg=\"/opt/m513/lib/742/qcc742p_a.msg\" "},
      {k513, "KQ51242", 4,
       "-Tc,-zfe=Mb\"/opt/m513/lib/513/qcc513_s.msg\" -Tp,-msg=\"/opt/m513/lib/513/qcc513p_s.msg\" "},
      {k318, "KQ47121", 1,
       "-Tc,-zfe=Mb\"/opt/m513/lib/318/qcc318_a.msg\" -Tp,-msg=\"/opt/m513/lib/318/qcc318p_a.msg\" "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    EXPECT_EQ(CompilerCommandText(*store, c.family, c.cpu, c.chip), c.messages + store->option_text(c.family));
  }
  EXPECT_NE(CompilerCommandText(*store, k513, "KQ51242", 4).find("-D __CPU_16LX__ -D __CPU_KQ51242__ "),
            std::string::npos);
  // The dialog's choice, not the stored chip, picks the macro; a position
  // past the list gives the first one.
  EXPECT_NE(CompilerCommandText(*store, k318, "KQ47121", 0).find("-D __CPU_8L__ "), std::string::npos);
  EXPECT_NE(CompilerCommandText(*store, k513, "KQ51242", 9).find("-D __CPU_16L__ "), std::string::npos);
  // The dialog's CPU text, not the record's.
  EXPECT_NE(CompilerCommandText(*store, k742, "KQ62999", 0).find("-cpu KQ62999 "), std::string::npos);
}

// The CPU argument does not reach the text here. ExecMode 0 gives -P and the CPU comes from the
// record, while option_text still starts with -S and KQ62101.
TEST_F(CommandTextTest, Ansi32FollowsItsRecordUnlikeItsFile) {
  store->m_optAnsi32.ExecMode = 0;
  store->m_optAnsi32.CpuType = "KQ62500";
  store->m_optAnsi32.Language = 1;
  store->m_optAnsi32.User_Mac = {"X=1"};
  EXPECT_EQ(CompilerCommandText(*store, kAnsi32, "ignored", 0),
            "-Tc,-zfe=Mb\"/opt/m513/lib/742/qcc742_a.msg\" -Tp,-msg=\"/opt/m513/lib/742/qcc742p_a.msg\" "
            "-P -cpu KQ62500 -I \"/opt/m513/lib/742/include\" -D __COMPILER_QCC742__ -D X=1 -J c");
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
  EXPECT_EQ(store->option_text(kAnsi32).rfind("-S -cpu KQ62101 ", 0), 0u);
}

TEST_F(CommandTextTest, AFolderWithABlankIsQuotedNotLeftOut) {
  // The folder changes after load_all and the text still follows it, so it is looked up when the
  // text is made. Its closing slash is not doubled before lib.
  profile->write_string(kFamilyInfo[k513].section, "CompInsDir", "/opt/my tools/");
  store->m_opt513.Language = 1;
  const std::string text = CompilerCommandText(*store, k513, "KQ51242", 0);
  EXPECT_EQ(text.rfind("-Tc,-zfe=Mb\"/opt/my tools/lib/513/qcc513_a.msg\" "
                       "-Tp,-msg=\"/opt/my tools/lib/513/qcc513p_a.msg\" -S ",
                       0),
            0u)
      << text;
  // One past the four families: the text is empty, without even the message switches.
  EXPECT_EQ(CompilerCommandText(*store, 4, "X", 0), "");
}

}  // namespace
}  // namespace cverify::compopt
