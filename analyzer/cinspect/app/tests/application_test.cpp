/*
 * Exercises CInspectApp and its path helpers against a scratch settings store, so stored values
 * come only from the test itself. The app is built on the store, then start() takes the program
 * path with an optional tools folder, plus the arguments, and fills in the folders, language flags
 * and help file checked here. The language also lives in the environment and in ui and plat
 * globals, which outlast an app object.
 */
#include "analyzer/cinspect/app/application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "analyzer/cinspect/app/tests/test_store.h"
#include "common/ui/model/resources.h"
#include "platform/kanji.h"

namespace cinspect {
namespace {

TEST(Application, FoldersOfTheProgramsPlace) {
  EXPECT_EQ(install_folder_of("/opt/m/bin/CINSPECT"), "/opt/m");
  // With an empty second field the tool root falls back to the install folder; a non-empty one
  // wins below and loses its trailing slash.
  EXPECT_EQ(tool_root_of({"/opt/m/bin/CINSPECT", ""}), "/opt/m");
  // A folder of one component stays whole.
  EXPECT_EQ(install_folder_of("/bin/CINSPECT"), "/bin");
  EXPECT_EQ(tool_root_of({"/opt/m/bin/CINSPECT", "/tools/m513/"}), "/tools/m513");
  EXPECT_EQ(help_file_of("/opt/m/bin/CINSPECT", true), "/opt/m/lib/CINSPECTE.HLP");
  EXPECT_EQ(help_file_of("/opt/m/bin/CINSPECT", false), "/opt/m/lib/CINSPECT.HLP");
}

TEST(Application, AStoredInstallFolderCountsOnlyWhileItHoldsTheTools) {
  ScratchStore s;
  const auto tree = s.dir / "tree";
  std::filesystem::create_directories(tree / "bin");
  {
    // The stored folder is accepted here with an executable bin/anadrv in it; the file's content
    // is never run.
    std::ofstream((tree / "bin" / "anadrv").string()) << "#!/bin/sh\n";
    ::chmod((tree / "bin" / "anadrv").c_str(), 0755);
  }
  s.store->set_string("StartUp", "InstallDir", tree.string());
  {
    // The inner scope destroys this app before the second one is built on the same store.
    CInspectApp app(s.store.get());
    app.start({"/opt/m/bin/CINSPECT", ""}, {});
    EXPECT_EQ(app.install_folder, tree.string());
  }
  // A stale value (the tree went away) gives the program's own folder and stays written.
  s.store->set_string("StartUp", "InstallDir", (s.dir / "gone").string());
  CInspectApp app(s.store.get());
  app.start({"/opt/m/bin/CINSPECT", ""}, {});
  EXPECT_EQ(app.install_folder, "/opt/m");
  EXPECT_EQ(app.tool_root, "/opt/m");
  EXPECT_EQ(s.store->get_string("StartUp", "InstallDir"), (s.dir / "gone").string());
}

TEST(Application, LanguageAsTheConsoleToolsChooseIt) {
  struct Case {
    const char* lumlang;
    std::vector<std::string> args;
    bool english_interface, japanese_system, english_messages, japanese_resources;
  };
  // The third row separates the flags: -ENGLISH turns interface, messages and resources to
  // English, while SJIS still leaves japanese_system true.
  const Case cases[] = {
      {"SJIS", {}, false, true, false, true},
      {"EUC", {}, false, true, false, true},
      {"SJIS", {"-ENGLISH"}, true, true, true, false},
      {"ASCII", {}, true, false, true, false},
      {nullptr, {"/@E"}, true, false, true, false},
  };
  for (const Case& c : cases) {
    ScratchStore s;
    // A null entry must clear the variable, or the last row would inherit ASCII from the row
    // before it.
    if (c.lumlang) ::setenv("LUMLANG", c.lumlang, 1);
    else ::unsetenv("LUMLANG");
    CInspectApp app(s.store.get());
    app.start({"/opt/m/bin/CINSPECT", ""}, c.args);
    EXPECT_EQ(app.english_interface, c.english_interface) << c.lumlang;
    EXPECT_EQ(app.japanese_system, c.japanese_system) << c.lumlang;
    EXPECT_EQ(app.english_messages, c.english_messages) << c.lumlang;
    EXPECT_EQ(app.japanese_resources, c.japanese_resources) << c.lumlang;
    EXPECT_EQ(ui::language(), c.english_interface ? ui::Language::kEnglish : ui::Language::kJapanese);
    EXPECT_EQ(app.help_file, c.english_interface ? "/opt/m/lib/CINSPECTE.HLP" : "/opt/m/lib/CINSPECT.HLP");
  }
  ::unsetenv("LUMLANG");
  // Puts the process-wide settings back to fixed values for tests that run later in the same
  // process.
  plat::set_name_code(plat::kAscii);
  ui::set_language(ui::Language::kEnglish);
}

TEST(Application, TheTemplatesInTheirOrder) {
  ScratchStore s;
  CInspectApp app(s.store.get());
  // ASSERT rather than EXPECT, since a shorter table would make the indexing below run out of
  // bounds.
  ASSERT_EQ(app.templates.size(), 20u);
  EXPECT_EQ(app.templates[0].row->resource_id, 157);
  EXPECT_STREQ(app.templates[16].row->view, "CDirectChkView");
  EXPECT_STREQ(app.templates[16].row->frame, "CStatusBarFrame");
  // A template whose view has not landed opens nothing.
  EXPECT_FALSE(app.templates[1].open);
  // Construction alone registers the instance; start() has not been called here.
  EXPECT_EQ(CInspectApp::instance(), &app);
}

}  // namespace
}  // namespace cinspect
