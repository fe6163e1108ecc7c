// The factory defaults a family gets when its option file is missing.
#include "checker/cverify/model/compile_options/compile_option_store.h"
#include "checker/cverify/model/compile_options/default_options.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/tests/fixture.h"
#include "platform/profile_file.h"

namespace cverify::compopt {
namespace {

using DefaultOptionsTest = OptionsFixture;

// An option file that exists but is empty counts as missing, so all four families are written
// here, the 318 one included. The return value is the number of files written.
TEST_F(DefaultOptionsTest, MissingFilesGetTheDefaultsAndTheirKeysOnce) {
  for (int f = 0; f < kFamilies; ++f) profile->write_string(kFamilyInfo[f].section, "CompInsDir", "/opt/m513");
  write(host->compile_option_file(k318), "");  // made empty by the program's start
  EXPECT_EQ(ensure_default_compile_options(*host), 4);
  for (int f = 0; f < kFamilies; ++f)
    EXPECT_EQ(read(host->compile_option_file(f)), default_option_text(f, "/opt/m513")) << kFamilyInfo[f].name;
  // The two keys where the stored defaults are not a missing key's.
  EXPECT_EQ(registry->get_dword("Options\\CompOptQcc742\\OptLev1", "OptSchedule"), 1u);
  EXPECT_EQ(registry->get_dword("Options\\CompOptQcc513\\OptLev1", "OptUnRoll"), 1u);
  EXPECT_EQ(registry->get_dword("Options\\CompOptQcc318\\OptLev1", "OptUnRoll"), 0u);
  EXPECT_EQ(registry->get_dword("Options\\CompOptQcc513", "Language"), 1u);
  EXPECT_EQ(registry->get_string("Options\\OptCommon513", "CpuType"), "KQ51304");
  EXPECT_EQ(registry->get_dword("Options\\CompOptQcc513\\OutMemLarge", "OutputSecTypeIO"), 5u);
  // What the defaults leave as the store holds it.
  EXPECT_FALSE(registry->get_string("Options\\OptCommon513", "Chip"));
  EXPECT_FALSE(registry->get_dword("Options\\OptCommon513", "IPathCnt"));
  EXPECT_FALSE(registry->get_dword("Options\\CompOptQcc742", "OtherOptCnt"));
  EXPECT_FALSE(registry->get_string("Options\\CompOptQcc742", "OutputSecAddrCODE"));
  EXPECT_FALSE(registry->get_dword("Options\\CompOptQcc513\\OptLev2", "OptSpecifyFuncCnt"));
  EXPECT_FALSE(registry->has_key("Options\\CompOptAnsi32\\OptLev1"));

  // The default file is what the writer makes of the stored defaults.
  CompileOptionStore s(*host);
  // Loading the stored keys and writing them out again must give the default text. Keys left out
  // above therefore have to load as the same defaults.
  s.load_all();
  for (int f = 0; f < kFamilies; ++f) EXPECT_EQ(s.option_text(f), default_option_text(f, "/opt/m513"));
  EXPECT_EQ(s.m_opt742.OptLev[1].OptSchedule, 1);

  // Any content is enough to keep a file. This one differs from the default and is still neither
  // counted nor rewritten.
  write(host->compile_option_file(k742), "-S ");
  EXPECT_EQ(ensure_default_compile_options(*host), 0) << "a second start finds all four";
  EXPECT_EQ(read(host->compile_option_file(k742)), "-S ");
}

TEST_F(DefaultOptionsTest, AProjectMissingOneFileGetsThatFamilysDefaultsInItsFile) {
  // Both sections hold a WarningLevel other than the default 1, so a replaced section can be told
  // from one left alone.
  open_project("[Options\\CompOptQcc513]\r\nWarningLevel=5\r\n[Options\\CompOptQcc742]\r\nWarningLevel=6\r\n");
  for (int f : {k742, k318, kAnsi32}) write(host->compile_option_file(f), "-S ");
  // With the Japanese interface the default Language is 0, where the test above gets 1.
  host->japanese_ui = true;
  EXPECT_EQ(ensure_default_compile_options(*host), 1);
  EXPECT_EQ(host->compile_option_file(k513), (dir / "project" / "QCC513CMP.opt").string());
  EXPECT_TRUE(std::filesystem::exists(host->compile_option_file(k513)));
  // The project is read again from disk, so the checks see what was saved and not what the host
  // holds in memory.
  plat::ProfileFile p(project_path());
  ASSERT_TRUE(p.load());
  EXPECT_EQ(p.get_int("Options\\CompOptQcc513", "WarningLevel", -1), 1) << "the family's options replaced";
  EXPECT_EQ(p.get_int("Options\\CompOptQcc513", "Language", -1), 0) << "Japanese interface";
  EXPECT_EQ(p.get_int("Options\\CompOptQcc742", "WarningLevel", -1), 6) << "the others left alone";
  // While a project is open the defaults go into the project and not into the registry.
  EXPECT_FALSE(registry->has_key("Options\\CompOptQcc513"));
}

TEST_F(DefaultOptionsTest, AnOptionFolderThatIsAFileIsReportedAndGetsNothing) {
  write(dir / "afile", "x");
  // A path below a plain file cannot be created and fails with ENOTDIR. Each of the four families
  // is tried and reported on its own, so one failure does not end the run.
  host->settings_folder = (dir / "afile").string() + "/";
  EXPECT_EQ(ensure_default_compile_options(*host), 0);
  EXPECT_EQ(host->reports.size(), 4u);
  EXPECT_EQ(host->reports[0].error, ENOTDIR);
  EXPECT_FALSE(registry->has_key("Options\\CompOptQcc742")) << "no keys for a file that was not written";
}

}  // namespace
}  // namespace cverify::compopt
