#include "checker/cverify/model/checker_app.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <set>

#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/resources.h"
#include "common/ui/model/resources.h"
#include "checker/cverify/model/tests/fixture.h"

namespace cverify {
namespace {

namespace fs = std::filesystem;

TEST(CheckerPaths, InstallFolderIsAboveTheProgramsFolder) {
  EXPECT_EQ(install_folder_of("/opt/m/bin/cverify"), "/opt/m");
  EXPECT_EQ(install_folder_of("/opt/m/tools/cverify"), "/opt/m");  // whatever the folder's name
  EXPECT_EQ(install_folder_of("/bin/cverify"), "/bin");
}

TEST(CaretPane, LineAndColumnLoseTheirPadding) {
  register_resources();
  ui::set_language(ui::Language::kEnglish);
  const std::pair<std::string, std::string> cases[] = {
      {"12        3         ", "Ln 12, Col 3"},
      {"1234567890123       ", "Ln 1234567890, Col 123"},
      {"7", "Ln 7, Col "},
      {"", "Ln , Col "},
  };
  for (const auto& [raw, text] : cases) EXPECT_EQ(caret_pane_text(raw), text) << raw;
}

using Startup = CheckerFixture;

TEST_F(Startup, CompilerFolderFollowsTheToolRoot) {
  const ProgramPlace first{"/opt/m/bin/cverify", "", ""};
  app->step_install_folder(first);
  app->step_compiler_folder(first);
  EXPECT_EQ(app->m_strCompInsDir, "/opt/m");
  EXPECT_EQ(app->profile().get_string("StartUp", "InstallDir"), "/opt/m");
  for (const char* s : kCompOptSections) EXPECT_EQ(app->profile().get_string(s, "CompInsDir"), "/opt/m") << s;

  // LUMTRA moved: the checker's own folder follows, the families keep theirs.
  reopen();
  const ProgramPlace moved{"/opt/m/bin/cverify", "/srv/suite/", ""};
  app->step_install_folder(moved);
  app->step_compiler_folder(moved);
  EXPECT_EQ(app->m_strCompInsDir, "/srv/suite");
  EXPECT_EQ(app->profile().get_string("StartUp", "CompInsDir"), "/srv/suite");
  EXPECT_EQ(app->profile().get_string(kCompOptSections[1], "CompInsDir"), "/opt/m");
}

TEST_F(Startup, LanguageFromLumlangAndTheEnglishSwitch) {
  struct Case {
    const char* lumlang;
    bool english_switch;
    bool japanese;
    uint16_t ui_language;
  };
  const Case cases[] = {{"SJIS", false, true, 1041}, {"EUC", false, true, 1041}, {"SJIS", true, false, 1041},
                        {"", false, false, 1033},    {"", true, false, 1033},    {"sjis", false, false, 1033}};
  for (const Case& c : cases) {
    const ProgramPlace place{"/opt/m/bin/cverify", "", c.lumlang};
    app->step_install_folder(place);
    app->step_command_line(c.english_switch ? std::vector<std::string>{"-@E"} : std::vector<std::string>{});
    app->step_language(place);
    EXPECT_EQ(app->m_bJapanese != 0, c.japanese) << c.lumlang << c.english_switch;
    EXPECT_EQ(app->m_wUiLanguage, c.ui_language) << c.lumlang;
    EXPECT_EQ(app->tips_file(), c.japanese ? "/opt/m/lib/cvftips.txt" : "/opt/m/lib/cvftipse.txt");
  }
}

TEST_F(Startup, OptionFilesMadeWhenMissingAndLeftAloneWhenPresent) {
  fs::create_directories(settings());
  { std::ofstream(settings() + "QCC513CHK.opt") << "-kept\n"; }
  { std::ofstream(settings() + "ANSI32CMP.opt"); }  // empty, and still the user's
  ASSERT_TRUE(app->step_option_files());
  for (int i = 0; i < kFamilyCount; ++i) {
    EXPECT_TRUE(fs::exists(settings() + kCheckOptNames[i])) << kCheckOptNames[i];
    EXPECT_TRUE(fs::exists(settings() + kCompileOptNames[i])) << kCompileOptNames[i];
  }
  std::ifstream in(settings() + "QCC513CHK.opt");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "-kept");
}

TEST_F(Startup, OptionFileThatCannotBeMadeIsReported) {
  // A folder in the file's place.
  fs::create_directories(settings() + "QCC742CMP.opt/inner");
  std::vector<std::string> reported;
  app->on_file_error = [&](const std::string& p, int) { reported.push_back(p); };
  EXPECT_TRUE(app->step_option_files());
  EXPECT_TRUE(reported.empty()) << "an existing entry is left alone";
  fs::remove_all(settings());
  { std::ofstream(dir / "cfg" / "meridax513" / "cverify"); }  // the settings folder is a file
  reopen();
  app->on_file_error = [&](const std::string& p, int) { reported.push_back(p); };
  EXPECT_FALSE(app->step_option_files());
  EXPECT_EQ(reported.size(), 1u);
}

// None stored or an absurd value gives the 513 family, whose compiler the
// suite has.
TEST_F(Startup, TargetFromTheStoreWithAbsurdValuesGivingThe513Family) {
  app->step_target();
  EXPECT_EQ(app->m_nTarget, 1) << "none stored";
  const std::pair<int, int> cases[] = {{1, 1}, {3, 3}, {0, 0}, {-5, 1}, {100000, 1}, {4, 1}};
  for (auto [stored, want] : cases) {
    app->profile().write_int("Options", "Target", stored);
    app->step_target();
    EXPECT_EQ(app->m_nTarget, want) << stored;
    EXPECT_EQ(app->m_strCheckOptFile, settings() + kCheckOptNames[want]);
    EXPECT_EQ(app->m_strCompileOptFile, settings() + kCompileOptNames[want]);
  }
  app->set_target(2);
  EXPECT_EQ(app->m_strCheckOptFile, settings() + "QCC318CHK.opt");
  app->set_target(7);  // not a family: nothing changes
  EXPECT_EQ(app->m_nTarget, 2);
  EXPECT_EQ(reopen().profile().get_int("Options", "Target", 0), 2);
}

TEST_F(Startup, TwoCheckersKeepApartScratchFoldersThatGoAtExit) {
  ASSERT_TRUE(app->step_temp_folder());
  CheckerApp second(store.get());
  ASSERT_TRUE(second.step_temp_folder());
  EXPECT_NE(app->m_strTempDir, second.m_strTempDir);
  const std::string scratch = app->m_strTempDir;
  { std::ofstream(scratch + "/~msgfile.cmg") << "x"; }
  fs::create_directories(scratch + "/keep");
  const ProgramPlace place{"/opt/m/bin/cverify", "", ""};
  app->step_install_folder(place);
  app->ExitInstance();
  // A folder inside is not the checker's: the scratch folder stays with it.
  EXPECT_FALSE(fs::exists(scratch + "/~msgfile.cmg"));
  EXPECT_TRUE(fs::exists(scratch + "/keep"));
  EXPECT_EQ(store->get_string("StartUp", "InstallDir"), std::nullopt);
  fs::remove(scratch + "/keep");
  second.ExitInstance();
  EXPECT_FALSE(fs::exists(second.m_strTempDir));
}

// The scratch folders in the settings folder, by name.
std::set<std::string> scratch_folders(const std::string& settings) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(settings))
    if (e.is_directory() && e.path().filename().string().starts_with("tmp")) out.insert(e.path().filename().string());
  return out;
}

// A checker that a signal ends at once after its start, with a file of
// its own left in its folder or none; the folder's name.
std::string killed_checker(plat::RegistryStore* store, const std::string& settings, bool leave_a_file) {
  const std::set<std::string> before = scratch_folders(settings);
  const pid_t pid = ::fork();
  if (pid == 0) {
    CheckerApp doomed(store);
    doomed.step_temp_folder();
    if (leave_a_file) std::ofstream(doomed.m_strTempDir + "/~checkRep") << "/w/a.c\n";
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  for (const std::string& n : scratch_folders(settings))
    if (!before.contains(n)) return n;
  ADD_FAILURE() << "the checker made no folder";
  return {};
}

// What a signal left behind goes at the next start: only the empty
// folders checkers made and none holds; a user's folder of the same form,
// a running checker's and one with a file in it stay.
TEST_F(Startup, ScratchFoldersASignalLeftGoAtTheNextStart) {
  ASSERT_TRUE(app->step_temp_folder());
  const std::string running = fs::path(app->m_strTempDir).filename().string();
  fs::create_directory(settings() + "tmpUser01");
  // (A start clears what came before it: the empty one comes last.)
  const std::string with_a_file = killed_checker(store.get(), settings(), true);
  const std::string left = killed_checker(store.get(), settings(), false);
  ASSERT_EQ(scratch_folders(settings()), (std::set<std::string>{running, "tmpUser01", left, with_a_file}));
  CheckerApp next(store.get());
  ASSERT_TRUE(next.step_temp_folder());
  const std::string made = fs::path(next.m_strTempDir).filename().string();
  EXPECT_EQ(scratch_folders(settings()), (std::set<std::string>{running, "tmpUser01", with_a_file, made}));
  EXPECT_TRUE(fs::exists(settings() + with_a_file + "/~checkRep"));
  // Ended as a checker ends, a folder goes with its name; the one that
  // held a file stays listed until a start finds it gone.
  next.ExitInstance();
  app->ExitInstance();
  EXPECT_EQ(slurp(settings() + kScratchList), with_a_file + "\n");
  fs::remove_all(settings() + with_a_file);
  CheckerApp last(store.get());
  ASSERT_TRUE(last.step_temp_folder());
  last.ExitInstance();
  EXPECT_EQ(scratch_folders(settings()), std::set<std::string>{"tmpUser01"});
  EXPECT_EQ(slurp(settings() + kScratchList), "");
}

TEST_F(Startup, ScratchFolderThatCannotBeMadeStopsWithItsMessage) {
  fs::create_directories(dir / "cfg" / "meridax513");
  { std::ofstream(dir / "cfg" / "meridax513" / "cverify"); }
  std::string folder;
  int error = 0;
  app->on_folder_error = [&](const std::string& f, int e) { folder = f, error = e; };
  EXPECT_FALSE(app->step_temp_folder());
  EXPECT_EQ(folder, settings());
  EXPECT_EQ(error, ENOTDIR) << "a file in the folder's way";
}

TEST_F(Startup, FindHistoriesComeBackNewestFirst) {
  app->AddFindText("alpha");
  app->AddFindText("beta");
  app->AddFindFolder("/Src");
  app->AddFindFolder("/src");  // the same folder in another case replaces it
  app->ExitInstance();
  reopen().LoadFindHistories();
  EXPECT_EQ(app->m_findTexts.entries(), (std::vector<std::string>{"beta", "alpha"}));
  EXPECT_EQ(app->m_findFolders.entries(), (std::vector<std::string>{"/src"}));
  char buf[4];
  EXPECT_EQ(app->GetFindText(0, buf, sizeof buf), 5);
  EXPECT_EQ(buf[0], '\0');  // too small: the size it needs, nothing copied
}

TEST_F(Startup, WholeStartWithACommandLine) {
  const ProgramPlace place{"/opt/m/bin/cverify", "", "SJIS"};
  ASSERT_TRUE(app->start(place, {"-@E", "/D", "a.c", "p.cpj"}));
  EXPECT_EQ(app->m_bJapanese, 0);
  EXPECT_EQ(app->m_bDetailedOutput, 1);
  EXPECT_EQ(app->command_line.files, std::vector<std::string>{"a.c"});
  ASSERT_NE(app->m_pEditorSettings, nullptr);
  app->ExitInstance();
}

}  // namespace
}  // namespace cverify
