// The settings of the last run: read at start, written at exit, over the
// registry store and over an INI file.
#include "ide/main/profile/settings.h"

#include <fstream>
#include <iterator>

#include "ide/main/tests/ide_fixture.h"
#include "platform/registry_store.h"

namespace hq_test {
namespace {

// Each test goes through a real start and exit of the application object, so loading and saving
// are tested through the store and not by direct calls.
class Settings : public Ide {
 protected:
  // The modules must be registered before start(), which returns 0 when a needed one is missing.
  // pump() then handles the notices that start-up posted.
  void boot() {
    add_standard_modules();
    ASSERT_EQ(start(), 1);
    pump();
  }
  // Destroying the old object matters: what the second start shows can then only come from the
  // store, not from memory. The modules stay registered from boot().
  void restart() {
    close_and_exit();
    app_.reset();
    ASSERT_EQ(start(), 1);
  }
  // Call it before boot(), as the settings are read during the start. It flushes so that the
  // application's own store finds the value.
  void store(const std::string& section, const std::string& name, const std::string& value) {
    plat::RegistryStore s(hq::kProfileKey);
    s.set_string(section, name, value);
    ASSERT_TRUE(s.flush());
  }
};

TEST_F(Settings, NothingStoredGivesTheDefaults) {
  boot();
  EXPECT_TRUE(app_->placement().rect.empty());
  EXPECT_EQ(app_->placement().show_command, hq::kShowNormal);
  EXPECT_TRUE(app_->tab_on());
  EXPECT_TRUE(app_->recent_sources().empty());
  EXPECT_TRUE(app_->help_path().empty());
  EXPECT_TRUE(app_->find_texts().entries().empty());
}

TEST(RecentSources, CaseFoldedOnceNewestLastAtMostFive) {
  std::vector<std::string> r = {"/w/A.c", "/w/b.c"};
  // The path differs from the first entry only in case, so that entry goes and the new spelling is
  // appended behind "/w/b.c".
  hq::AddRecentSourceFile(r, "/w/a.C");
  EXPECT_EQ(r, (std::vector<std::string>{"/w/b.c", "/w/a.C"}));
  // Two entries and four more make six, so the oldest, "/w/b.c", drops out.
  for (const char* p : {"/1", "/2", "/3", "/4"}) hq::AddRecentSourceFile(r, p);
  EXPECT_EQ(r, (std::vector<std::string>{"/w/a.C", "/1", "/2", "/3", "/4"}));
}

TEST_F(Settings, ValuesComeBackAtTheNextStart) {
  boot();
  app_->placement().rect = {10, 20, 610, 420};
  app_->placement().show_command = 3;
  app_->set_tab_on(false);
  // Six files for five places: "/s/1.c" must be missing after the restart.
  for (const char* p : {"/s/1.c", "/s/2.c", "/s/3.c", "/s/4.c", "/s/5.c", "/s/6.c"})
    hq::AddRecentSourceFile(app_->recent_sources(), p);
  app_->find_texts().add("older");
  app_->find_texts().add("newer");
  // The window is left maximised: its rectangle is forgotten.
  app_->frame()->OnDestroyWindow(false, true, {10, 20, 610, 420}, 3);
  restart();
  EXPECT_EQ(app_->placement().show_command, 3);
  EXPECT_TRUE(app_->placement().rect.empty());
  EXPECT_FALSE(app_->tab_on());
  EXPECT_EQ(app_->recent_sources(), (std::vector<std::string>{"/s/2.c", "/s/3.c", "/s/4.c", "/s/5.c", "/s/6.c"}));
  // The find history lists its newest entry first, the opposite of the recent files.
  EXPECT_EQ(app_->find_texts().entries(), (std::vector<std::string>{"newer", "older"}));
}

TEST_F(Settings, GapsAndOddTexts) {
  // Number 1 is left out here and in the find history below, because the two lists treat a gap
  // differently.
  store(hq::kFileSection, "MRU Source File0", "/s/first.c");
  store(hq::kFileSection, "MRU Source File2", "/s/third.c");
  store(hq::kFindSections[0], "Index#0", "alpha");
  store(hq::kFindSections[0], "Index#2", "gamma");
  // One number instead of two: the width is taken and the height stays 0.
  store(hq::kDeviceSection, "Resolution", "800");
  store(hq::kWindowSection, "Size", "1 2 3");
  boot();
  EXPECT_EQ(app_->recent_sources(), std::vector<std::string>{"/s/first.c"}) << "the gap ends the list";
  EXPECT_EQ(app_->find_texts().entries(), (std::vector<std::string>{"alpha", "gamma"})) << "a gap is skipped";
  EXPECT_EQ(app_->placement().screen_width, 800);
  EXPECT_EQ(app_->placement().screen_height, 0);
  restart();
  // Saved as two, and the old third value is gone: nothing comes back twice.
  EXPECT_EQ(app_->find_texts().entries(), (std::vector<std::string>{"alpha", "gamma"}));
  // Saving closed the gap: "gamma" moved to Index#1 and Index#2 was deleted, so it reads as empty.
  EXPECT_EQ(app_->GetProfileString(hq::kFindSections[0], "Index#2"), "");
}

TEST_F(Settings, TheToolRootComesFromTheRegistryEvenWithAnIniFile) {
  // The module paths have to stand in the INI file too, because with such a file PathName is no
  // longer taken from the registry.
  const std::string ini =
      write_file("hq.ini", "[AddinDLL\\Common]\nPathName=" + stand_in("hq_common") + "\n[AddinDLL\\Manager]\nPathName=" +
                               stand_in("hq_manager") + "\n[AddinDLL\\Debugger]\nPathName=" + stand_in("hq_debugger") +
                               "\n[Settings\\Window]\nTab=0\nState=2\n");
  {
    plat::RegistryStore s(hq::kProfileKey);
    s.set_string("", "IniFile", ini);
    ASSERT_TRUE(s.flush());
    // The tool root has a key of its own outside the profile key, which is why the INI file does
    // not hide it.
    plat::RegistryStore root(hq::kToolRootKey);
    root.set_string("", hq::kToolRootValue, "/opt/meridax");
    ASSERT_TRUE(root.flush());
  }
  boot();
  EXPECT_EQ(app_->tool_root(), "/opt/meridax");
  EXPECT_FALSE(app_->tab_on());
  EXPECT_EQ(app_->placement().show_command, 2);
  app_->set_tab_on(true);
  hq::AddRecentSourceFile(app_->recent_sources(), "/s/x.c");
  restart();
  EXPECT_TRUE(app_->tab_on());
  EXPECT_EQ(app_->recent_sources(), std::vector<std::string>{"/s/x.c"});
  std::ifstream in(ini);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // Looking into the file itself shows that saving went to the INI file and not to the registry.
  EXPECT_NE(text.find("MRU Source File0=/s/x.c"), std::string::npos) << text;
}

}  // namespace
}  // namespace hq_test
