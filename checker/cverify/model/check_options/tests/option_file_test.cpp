// The checker option files byte for byte, and where they are written.
#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/check_options/tests/fixture.h"

namespace cverify::chkopt {
namespace {

// Checks the one-line option text the checker is started with, whole for a few settings and in
// parts for the edge cases. Most tests put settings in the store, let WriteCheckOpt make the
// family's file and read it back; EdgeCases calls compose_check_option_text on key files of its
// own instead. In the --check list an X before a kind means that kind is off. The last tests cover
// where the files go, a write that fails and the files made at the first start.
class OptionFileTest : public CheckFixture {
 protected:
  // The install folder appears word for word in the standard -I path, so a fixed name keeps the
  // expected texts the same on every machine.
  OptionFileTest() { profile->write_string("StartUp", "InstallDir", "/tools"); }
  std::string written(int family) {
    EXPECT_TRUE(WriteCheckOpt(*host, family));
    return slurp(host->check_option_file(family));
  }
};

TEST_F(OptionFileTest, FirstDefaultsOf742) {
  // With nothing stored only m, pn and pa are on. The blank at the end belongs to the text.
  EXPECT_EQ(written(k742),
            "--cc qcc742 --check Xt:Xe:m:Xc:Xs0:Xs1:Xs2:Xs3:Xs4:Xs5:Xs6:Xs7:pn:pa -I \"/tools/lib/742/include\" "
            "-D \"__COMPILER_QCC742__\" -D \"__CPU_QT__\" -D \"__CPU_KQ62101__\" ");
  // Writing a family's file also makes it the host's current one.
  EXPECT_EQ(host->current_file, host->check_option_file(k742));
}

TEST_F(OptionFileTest, EveryKindOf513WithFolderAndMessages) {
  // HowToCheck at 1 turns on t, e, m, c, pa and pn without their own keys, and puts pa before pn.
  // Porting type 2 of this family comes out as s6.
  store("Options\\ChkOptQcc513", "HowToCheck", 1);
  store("Options\\ChkOptQcc513", "CheckPortingModeType", 2);
  store("Options\\OptCommon513", "Chip", "RQN16LX");
  store("Options\\OptCommon513", "CpuType", "KQ51304");
  store("Options\\OptCommon513", "IPathCnt", 1);
  store("Options\\OptCommon513", "User_Inc0", "/d/inc");
  store("Options\\ChkOptQcc513", "W8002", 1);
  // Marks 1 and 3 both put a message in the list: covered or not, its own tick counts.
  store("Options\\ChkOptQcc513", "W9965", 3);
  EXPECT_EQ(written(k513),
            "--cc qcc513 --check t:e:m:c:Xs0:Xs1:Xs2:Xs3:Xs4:Xs5:s6:Xs7:pa:pn -I \"/d/inc\" "
            "-I \"/tools/lib/513/include\" -D \"__COMPILER_QCC513__\" -D \"__CPU_16LX__\" -D \"__CPU_KQ51304__\" "
            "--Xmessage \"W8002, W9965\" ");
}

TEST_F(OptionFileTest, ChosenKindsOf318WithMacroAndEnvironment) {
  // CheckPorting and CheckConservative take the X off t and c, and CheckNonArch at 0 puts one on
  // pn. Type 5 comes out as s3 here, so the same number means different s entries in different
  // families. m and pa keep their defaults.
  for (const auto& [key, value] : {std::pair{"CheckPorting", 1}, {"CheckConservative", 1}, {"CheckNonArch", 0},
                                   {"CheckPortingMode", 1}, {"CheckPortingModeType", 5}})
    store("Options\\ChkOptQcc318", key, value);
  store("Options\\OptCommon318", "Chip", "RQN8FX");
  store("Options\\OptCommon318", "MacCnt", 1);
  store("Options\\OptCommon318", "User_Mac0", "DEBUG=1");
  store("Options\\OptCommon318", "EnvCnt", 1);
  store("Options\\OptCommon318", "User_Env0", "TMP=/tmp/x");
  EXPECT_EQ(written(k318),
            "--cc qcc318 --check t:Xe:m:c:Xs0:Xs1:Xs2:s3:Xs4:Xs5:Xs6:Xs7:Xpn:pa -I \"/tools/lib/318/include\" "
            "-D \"__COMPILER_QCC318__\" -D \"__CPU_8FX__\" -D \"__CPU_KQ47121__\" -D \"DEBUG=1\" "
            "--env \"TMP=/tmp/x\" ");
}

TEST_F(OptionFileTest, EveryKindOfAnsi32) {
  // This family borrows the include folder and compiler macro of 742 and gets no __CPU_ macro. Its
  // porting entry is s7 with no type stored.
  store("Options\\ChkOptAnsi32", "HowToCheck", 1);
  EXPECT_EQ(written(kAnsi32),
            "--cc ansi-32 --check t:e:m:c:Xs0:Xs1:Xs2:Xs3:Xs4:Xs5:Xs6:s7:pa:pn -I \"/tools/lib/742/include\" "
            "-D \"__COMPILER_QCC742__\" ");
}

// Values are held as text so that one table can carry both kinds; the loop below decides which
// setter each one goes to.
struct Setting {
  const char* section;
  const char* key;
  const char* value;  // an integer when it parses as one
};

// The texts in contains must all occur and those in lacks must not. A null ends_with skips the
// check of the end.
struct EdgeCase {
  const char* name;
  int family;
  std::vector<Setting> settings;
  std::vector<std::string> contains;
  std::vector<std::string> lacks;
  const char* ends_with = nullptr;
};

TEST_F(OptionFileTest, EdgeCases) {
  const char* c742 = "Options\\ChkOptQcc742";
  const char* o742 = "Options\\OptCommon742";
  // Porting types 7 and -1 are out of range and drop the whole s0 to s7 part. Chip names match by
  // case, so rqn16lx falls back to 16L, while an unknown CPU type is used as it stands and an
  // empty one gives the default. With a count of 3, entries 0 to 2 are read and the empty one
  // skipped: /a and /c appear, /d at index 3 does not.
  const std::vector<EdgeCase> cases = {
      {"no message key", k742, {}, {}, {"--Xmessage"}, "-D \"__CPU_KQ62101__\" "},
      {"one message key", k742, {{c742, "W8002", "1"}}, {}, {","}, "-D \"__CPU_KQ62101__\" --Xmessage \"W8002\" "},
      {"porting type 7, kinds one by one",
       k742,
       {{c742, "CheckPortingMode", "1"}, {c742, "CheckPortingModeType", "7"}},
       {"--check Xt:Xe:m:Xc:pn:pa "},
       {"s0"}},
      {"porting type 7, every kind", k742, {{c742, "HowToCheck", "1"}, {c742, "CheckPortingModeType", "7"}},
       {"--check t:e:m:c:pa:pn "}, {}},
      {"negative porting type", k742, {{c742, "HowToCheck", "1"}, {c742, "CheckPortingModeType", "-1"}},
       {"--check t:e:m:c:pa:pn "}, {}},
      {"chip in lower case", k513, {{"Options\\OptCommon513", "Chip", "rqn16lx"}}, {"-D \"__CPU_16L__\" "},
       {"16LX"}},
      {"empty CPU type", k318, {{"Options\\OptCommon318", "CpuType", ""}}, {"-D \"__CPU_KQ47121__\" "}, {}},
      {"CPU type XYZ", k318, {{"Options\\OptCommon318", "CpuType", "XYZ"}}, {"-D \"__CPU_XYZ__\" "},
       {"KQ47121"}},
      {"ANSI32 without CPU macros", kAnsi32, {{"Options\\OptCommonA32", "CpuType", "KQ62101"}}, {},
       {"__CPU_"}},
      {"an empty folder inside the count",
       k742,
       {{o742, "IPathCnt", "3"}, {o742, "User_Inc0", "/a"}, {o742, "User_Inc1", ""}, {o742, "User_Inc2", "/c"},
        {o742, "User_Inc3", "/d"}},
       {"-I \"/a\" -I \"/c\" -I \"/tools/lib/742/include\" "},
       {"/d\""}},
      {"a folder with blanks", k742, {{o742, "IPathCnt", "1"}, {o742, "User_Inc0", "/My Inc"}},
       {"-I \"/My Inc\" -I "}, {}},
      {"every kind off", k742,
       {{c742, "CheckCodingMiss", "0"}, {c742, "CheckNonArch", "0"}, {c742, "CheckArch", "0"}},
       {"--check Xt:Xe:Xm:Xc:Xs0:Xs1:Xs2:Xs3:Xs4:Xs5:Xs6:Xs7:Xpn:Xpa "}, {}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One key file per case, so no setting reaches the next case.
    const std::filesystem::path file = dir / (std::string(c.name) + ".ini");
    compopt::ProjectKeys keys(file.string());
    for (const Setting& s : c.settings) {
      char* end = nullptr;
      const long v = std::strtol(s.value, &end, 10);
      // An integer is a text that is not empty and is parsed to its end: -1 is one, /a is not. The
      // first test is needed because strtol also stops at the end of an empty text.
      if (*s.value != '\0' && *end == '\0') keys.set_int(s.section, s.key, static_cast<int32_t>(v));
      else keys.set_string(s.section, s.key, s.value);
    }
    const std::string text = compose_check_option_text(keys, c.family, "/tools");
    for (const std::string& s : c.contains) EXPECT_NE(text.find(s), std::string::npos) << text;
    for (const std::string& s : c.lacks) EXPECT_EQ(text.find(s), std::string::npos) << text;
    if (c.ends_with) {
      EXPECT_TRUE(text.ends_with(c.ends_with)) << text;
    }
    // The options must stay on a single line, whatever the settings.
    EXPECT_EQ(text.find('\n'), std::string::npos);
  }
}

TEST_F(OptionFileTest, MissingInstallFolderNamesTheToolRoot) {
  // Overwrites the folder the constructor stored. With an empty one the standard include path is
  // built from the host's tool root.
  profile->write_string("StartUp", "InstallDir", "");
  const std::string text = written(k513);
  EXPECT_NE(text.find("-I \"" + host->root + "/lib/513/include\" "), std::string::npos) << text;
}

TEST_F(OptionFileTest, FailedWriteKeepsTheOldFileAndIsReported) {
  // Taken before the settings folder is changed, so the last check reads the same file that is
  // filled here.
  const std::string path = host->check_option_file(k742);
  spill(path, "old options ");
  // A folder in place of the work file's folder: nothing can be made there.
  host->plain.settings_folder = (dir / "settings" / "QCC742CHK.opt").string() + "/";
  EXPECT_FALSE(WriteCheckOpt(*host, k742));
  // The failure reaches the user as one report through the host, besides the false result.
  ASSERT_EQ(host->plain.reports.size(), 1u);
  EXPECT_EQ(slurp(path), "old options ");
}

TEST_F(OptionFileTest, FirstFilesOnlyWhereMissingOrEmpty) {
  spill(host->check_option_file(k742), "");
  spill(host->check_option_file(k513), "--cc qcc513 --check m ");
  store("Options\\ChkOptQcc318", "CheckArch", 0);
  // 742 counts as missing because its file is empty, and 318 and ANSI32 have none, which makes 3.
  // The 513 file has text and is left alone.
  EXPECT_EQ(ensure_first_check_options(*host), 3);
  EXPECT_EQ(slurp(host->check_option_file(k513)), "--cc qcc513 --check m ");
  EXPECT_TRUE(slurp(host->check_option_file(k742)).starts_with("--cc qcc742 --check Xt:Xe:m:"));
  // The first kinds are stored with the file, over what was there.
  EXPECT_EQ(stored_int("Options\\ChkOptQcc318", "CheckArch"), 1);
  // ANSI32 is the exception among the first kinds: its CheckArch is stored as 0, which gives Xpa
  // in its file.
  EXPECT_EQ(stored_int("Options\\ChkOptAnsi32", "CheckArch"), 0);
  EXPECT_NE(slurp(host->check_option_file(kAnsi32)).find(":pn:Xpa "), std::string::npos);
}

}  // namespace
}  // namespace cverify::chkopt
