/*
 * Checks how the application's settings pass between memory, the registry store and ini files.
 * Most tests change or damage a ScratchStore, reopen it to get what really reached the file, and
 * read it back by key or through a second CInspectApp. They cover defaults, the writing order of
 * the display values, the clearing of bar keys on a version change, recovery from a broken store,
 * and the ini and option file helpers.
 */
#include "analyzer/cinspect/app/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/tests/test_store.h"
#include "common/ui/model/answers.h"

namespace cinspect {
namespace {

TEST(Settings, DefaultsOnAFreshStoreAndEveryValueAfterOneRun) {
  ScratchStore s;
  {
    CInspectApp app(s.store.get());
    // The install folder comes from the program path by taking off the program name and its bin
    // folder: /opt/m/bin/CINSPECT gives /opt/m, which is checked in the store below.
    app.start({"/opt/m/bin/CINSPECT", ""}, {});
    EXPECT_EQ(app.options.warning, 2);
    EXPECT_EQ(app.options.mem_model, 0);
    EXPECT_EQ(app.editor.tab_size, 4);
    EXPECT_EQ(app.editor.color_find, 16776960);
    EXPECT_EQ(app.editor.color_c_key, 8421504);
    EXPECT_EQ(app.environment.ext_editor_path, "");
    // The display record has its own load call and is filled here, before its values are compared.
    LoadEditorDisplaySettings(app.profile(), app.display);
    EXPECT_EQ(app.display.eof.colour, 16711680);
    EXPECT_EQ(app.display.line.enabled, 1);
    EXPECT_EQ(app.display.error_tag_colour, 255);
    EXPECT_EQ(app.display.tab_number, 2);
    EXPECT_EQ(app.display.user_func.colour, 16711808);
    EXPECT_EQ(app.display.search_result_colour, 4259584);
    // A value unlike the default, so that finding it after the reopen proves it was stored and not
    // merely defaulted again.
    app.display.search_result_colour = 123456;
    app.SaveSettings();
  }
  // The app holds a pointer to the store, so the inner block ends it before the store is opened
  // again.
  plat::RegistryStore& again = s.reopen();
  EXPECT_EQ(again.get_string("StartUp", "InstallDir"), "/opt/m");
  // These loops test that a value is present, not what it is: MemModel is 0 by default and must
  // still pass.
  for (const char* v : {"Directory", "Option"}) EXPECT_TRUE(again.get_string("Options", v)) << v;
  for (const char* v : {"SelectDir", "Lang", "Tavr", "SelectTool", "MemModel", "Ramconst", "Warning"})
    EXPECT_TRUE(again.get_dword("Options", v)) << v;
  EXPECT_TRUE(again.get_dword("Environment", "ExtEditor"));
  EXPECT_TRUE(again.get_string("Environment", "ExtEditorPath"));
  EXPECT_EQ(again.value_names("IntEditor").size(), 16u);
  // Colours on this page are stored as decimal text, not as a dword.
  EXPECT_EQ(again.get_string("IntEditor\\PAGE2", "colSearchResult"), "123456");
  for (const char* f : {"Options\\742", "Options\\513", "Options\\318", "Options\\ANSI"})
    EXPECT_TRUE(again.get_string(f, "CompilerDir")) << f;
  // The display record in its writing order.
  const std::vector<std::string> page1 = again.value_names("IntEditor\\PAGE1");
  ASSERT_GE(page1.size(), 3u);
  EXPECT_EQ(page1[0], "nTabNum");
  EXPECT_EQ(page1[1], "bAuto");
  EXPECT_EQ(page1[2], "bEOF");
  EXPECT_EQ(page1.back(), "colErrorTag");
  const std::vector<std::string> page2 = again.value_names("IntEditor\\PAGE2");
  EXPECT_EQ(page2.back(), "colUserFunc");
  // This app never calls start, so the colour can have come just from the store written by the
  // first one.
  CInspectApp next(&again);
  LoadEditorDisplaySettings(next.profile(), next.display);
  EXPECT_EQ(next.display.search_result_colour, 123456);
}

TEST(Settings, ANewVersionDropsTheBarKeysUpToTheLastConsecutive) {
  ScratchStore s;
  plat::RegistryStore& st = *s.store;
  st.set_string("", "Version", "1.0.0.0");
  st.set_string("BarSize", "ProjectBarSize", "1,2,3,4");
  st.set_string("BarState\\BS", "State", "x");
  st.set_string("BarState\\BS-Summary", "Bars", "3");
  // Bar 3 is left out on purpose. The deletion counts up from 0 and ends at the first missing
  // number, so bars 0 to 2 go and bar 4 stays.
  for (int i : {0, 1, 2, 4}) st.set_dword("BarState\\BS-Bar" + std::to_string(i), "BarID", 5000 + i);
  st.set_string("Settings", "WindowPos", "keep");
  // True means that the stored version differed: the bar keys were dropped and the new version was
  // stamped. Other settings, such as WindowPos, are left alone.
  EXPECT_TRUE(CheckBarStateVersion(st, "30.14.0.0"));
  for (const char* k : {"BarSize", "BarState\\BS", "BarState\\BS-Summary", "BarState\\BS-Bar0", "BarState\\BS-Bar2"})
    EXPECT_FALSE(st.has_key(k)) << k;
  EXPECT_TRUE(st.has_key("BarState\\BS-Bar4"));  // after the gap
  EXPECT_EQ(st.get_string("", "Version"), "30.14.0.0");
  EXPECT_EQ(st.get_string("Settings", "WindowPos"), "keep");
  // The same version (without case) keeps everything.
  st.set_string("BarSize", "ProjectBarSize", "1,2,3,4");
  EXPECT_FALSE(CheckBarStateVersion(st, "30.14.0.0"));
  // An empty version is no change of version either, so it deletes nothing; BarSize was set again
  // above to have something to lose.
  EXPECT_FALSE(CheckBarStateVersion(st, ""));
  EXPECT_TRUE(st.has_key("BarSize"));
  EXPECT_FALSE(DeleteRegistryKey(st, "NoSuchKey"));
  EXPECT_EQ(program_version_stamp().substr(0, 3), "30.");
}

TEST(Settings, ACorruptStoreGivesDefaultsAndKeepsItsGoodValues) {
  ScratchStore s;
  {
    std::ofstream f(s.file());
    // Three lines are broken in different ways: a string without its closing quote, a value of no
    // known type, and a last line cut off inside its name. Warning and TabSize are sound and must
    // survive.
    f << "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Inspector\\Options]\n"
         "\"Warning\"=dword:00000003\n\"Directory\"=\"/never/closed\n\"MemModel\"=garbage\n"
         "[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Inspector\\IntEditor]\n\"TabSize\"=dword:00000008\n"
         "\"Disp";  // cut off
  }
  plat::RegistryStore& st = s.reopen();
  EXPECT_EQ(st.unreadable_lines(), 3u);
  CInspectApp app(&st);
  app.LoadSettings();
  EXPECT_EQ(app.options.warning, 3);
  // A broken line costs its own value alone: Directory and MemModel fall back to their defaults,
  // while the good 3 and 8 are kept.
  EXPECT_EQ(app.options.directory, "");
  EXPECT_EQ(app.options.mem_model, 0);
  EXPECT_EQ(app.editor.tab_size, 8);
  EXPECT_EQ(app.editor.disp_eof, 1);
  app.SaveSettings();
  // The app is still alive at the reopen, unlike in the first test, so its settings are flushed by
  // hand first. The file written this way has no unreadable line left.
  ASSERT_TRUE(app.flush_settings());
  plat::RegistryStore& again = s.reopen();
  EXPECT_EQ(again.unreadable_lines(), 0u);
  EXPECT_EQ(again.get_dword("IntEditor", "TabSize"), 8u);
}

TEST(Settings, IniRoutinesAndTheFilesTheyMake) {
  ScratchStore s;
  const std::string ini = (s.dir / "p.anp").string();
  EXPECT_TRUE(CInspectApp::SetIniInt("Options", "Target", 3, ini));
  EXPECT_TRUE(CInspectApp::SetIniString("Project", "Name", "demo", ini));
  // Section and key are matched without regard to case.
  EXPECT_EQ(CInspectApp::GetIniInt("options", "target", -1, ini), 3);
  EXPECT_EQ(CInspectApp::GetIniInt("Options", "None", -1, ini), -1);
  EXPECT_EQ(CInspectApp::GetIniString("PROJECT", "name", nullptr, ini), "demo");
  // A null default reads as an empty string when the key is missing.
  EXPECT_EQ(CInspectApp::GetIniString("Project", "none", nullptr, ini), "");
  EXPECT_TRUE(CInspectApp::SetIniString("Project", "Long", std::string(5000, 'a'), ini));
  // Writing 5000 characters succeeds, but a read returns at most 4095, so longer values come back
  // cut.
  EXPECT_EQ(CInspectApp::GetIniString("Project", "Long", nullptr, ini).size(), 4095u);

  register_resources();
  CInspectApp app(s.store.get());
  ui::TestAnswers answers;
  const std::string opt = (s.dir / "ANSI32CMP.opt").string();
  EXPECT_TRUE(app.WriteDefaultCompOptAnsi32(opt));
  std::ifstream in(opt);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "-Xc ");
  // This call is more than a question: it leaves the file empty, and the four bytes written above
  // are gone. Call it before writing the contents, not after.
  EXPECT_TRUE(app.CanCreateFile(opt));
  EXPECT_EQ(std::filesystem::file_size(opt), 0u);
  const std::string kw = (s.dir / "user.txt").string();
  EXPECT_TRUE(app.CreateUserKeywordFile(kw));
  // The second call finds the file there and reports false.
  EXPECT_FALSE(app.CreateUserKeywordFile(kw));
  // A file that cannot be made is told with its name.
  answers.message(ui::kOk);
  EXPECT_FALSE(app.CanCreateFile((s.dir / "no" / "such" / "f.opt").string()));
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find("no/such/f.opt"), std::string::npos);
  EXPECT_FALSE(app.WriteScratchInt("A", "b", 1));  // no scratch file yet
  app.scratch_ini = (s.dir / "scratch.ini").string();
  EXPECT_TRUE(app.WriteScratchString("A", "b", "c"));
  EXPECT_EQ(CInspectApp::GetIniString("A", "b", nullptr, app.scratch_ini), "c");
}

}  // namespace
}  // namespace cinspect
