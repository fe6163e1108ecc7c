/*
 * Checks how the external editor list is stored, validated and shown. Settings go through Load and
 * Save on a registry store kept in a scratch file, and the tests look at the raw keys as well as
 * the loaded object. The list and its selected index must stay in step: when rows are not read or
 * are dropped, the index has to land on a row that is left. The field rules and the display form
 * are tested as plain functions without a store.
 */
#include "common/srcgui/editor/ext_editor_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/srcgui/editor/ext_editor_rules.h"
#include "tests/scratch.h"

namespace {

// A store in a scratch folder of its own, never the user's.
struct Scratch {
  Scratch() : dir(m513_test::unique_dir("ext_editor")), store("Software\\Test\\Editor", (dir / "s.reg").string()) {}
  ~Scratch() { std::filesystem::remove_all(dir); }
  // Declared before store, because members are built in this order and the store's path is made
  // from dir.
  std::filesystem::path dir;
  plat::RegistryStore store;
};

TEST(ExtEditorSettings, LoadStopsAtTheFirstIncompleteEntry) {
  Scratch scratch;
  plat::RegistryStore& store = scratch.store;
  store.set_dword("ExtEditor", "Use", 1);
  store.set_dword("ExtEditor", "Num", 3);
  store.set_dword("ExtEditor", "SelectedEditor", 2);
  store.set_string("ExtEditor\\Editor0", "Name", "vi");
  store.set_string("ExtEditor\\Editor0", "Path", "/usr/bin/vi");
  // Entry 1 has no path, so loading ends there with one row. Entry 2 is complete but comes after
  // the gap, and entry 5 lies beyond Num.
  store.set_string("ExtEditor\\Editor1", "Name", "no path");
  store.set_string("ExtEditor\\Editor2", "Name", "emacs");
  store.set_string("ExtEditor\\Editor2", "Path", "/usr/bin/emacs");
  store.set_string("ExtEditor\\Editor5", "Name", "beyond Num");
  store.set_string("ExtEditor\\Editor5", "Path", "/bin/true");
  srcgui::CExtEditorSettings s;
  ASSERT_TRUE(s.Load(store));
  ASSERT_EQ(s.Num(), 1);
  EXPECT_EQ(s.entries[0].name, "vi");
  EXPECT_EQ(s.selected, 0);  // entry 2 was never read
  EXPECT_EQ(s.use, 1);
  s.Save(store);
  // The 9 makes a missing value fail the comparison.
  EXPECT_EQ(store.get_dword("ExtEditor", "Num").value_or(9), 1u);
  EXPECT_FALSE(store.has_key("ExtEditor\\Editor1"));
  EXPECT_FALSE(store.has_key("ExtEditor\\Editor2"));
}

TEST(ExtEditorSettings, ShrunkListLeavesNoOldKeysAndEmptyListSwitchesOff) {
  Scratch scratch;
  plat::RegistryStore& store = scratch.store;
  srcgui::CExtEditorSettings s;
  for (const char* name : {"e0", "e1", "e2", "e3"})
    s.AddEntry(name, "/bin/true", std::string(name) == "e1" ? "/tmp" : "", "");
  s.use = 1;
  s.Save(store);
  EXPECT_EQ(store.get_string("ExtEditor\\Editor1", "Dir").value_or(""), "/tmp");
  // An empty folder is not stored at all.
  EXPECT_FALSE(store.get_string("ExtEditor\\Editor0", "Dir").has_value());
  // Saving two rows over four must remove the keys of rows 2 and 3.
  s.entries.resize(2);
  s.Save(store);
  EXPECT_TRUE(store.has_key("ExtEditor\\Editor1"));
  EXPECT_FALSE(store.has_key("ExtEditor\\Editor2"));
  EXPECT_FALSE(store.has_key("ExtEditor\\Editor3"));
  // Use is still 1 in the store, but with no editors it must load as 0.
  store.set_dword("ExtEditor", "Num", 0);
  srcgui::CExtEditorSettings t;
  t.Load(store);
  EXPECT_EQ(t.use, 0);
}

TEST(ExtEditorSettings, FieldChecksInTheirOrder) {
  const std::vector<srcgui::ExtEditorEntry> rows = {{"Vi", "/bin/true", "", ""}, {"Ed", "/bin/true", "", ""}};
  struct Case {
    // The index of the row being changed, or -1 when a row is added.
    int changing;
    srcgui::ExtEditorEntry fields;
    int message;
  };
  const Case cases[] = {
      {-1, {"vI", "/bin/true", "", ""}, 3833},         // a name differing only in case
      {0, {"vI", "/bin/true", "", "%f"}, 0},           // the row being changed keeps its name
      {-1, {"New", "/nonexistent/ed", "", ""}, 3239},
      {-1, {"New", "/tmp", "", ""}, 3239},             // a folder is no program
      {-1, {"New", "/bin/true", "/nonexistent", ""}, 3570},
      {-1, {"New", "/bin/true", "/tmp", "-l %l"}, 3834},
      {-1, {"New", "/bin/true", "/tmp", "%f %l"}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(srcgui::check_editor_fields(srcgui::kAnalyserExtEditor, rows, c.changing, c.fields).message, c.message)
        << c.fields.name;
}

TEST(ExtEditorSettings, DisplayFormAndMissingEditors) {
  EXPECT_EQ(srcgui::display_template(""), "\"FileName\"");
  EXPECT_EQ(srcgui::display_template("%f(%l)"), "\"FileName\"(LineNumber)");
  // A doubled percent is no escape: the first % stays and the %f after it is replaced.
  EXPECT_EQ(srcgui::display_template("%%f"), "%\"FileName\"");
  srcgui::CExtEditorSettings s;
  s.AddEntry("a", "/bin/true", "", "");
  s.AddEntry("gone1", "/nonexistent/1", "", "");
  s.AddEntry("gone2", "/nonexistent/2", "", "");
  // Points at "gone2". Both missing rows go, so the index must fall back to 0, the one row left.
  s.selected = 2;
  const std::vector<srcgui::ExtEditorEntry> gone = srcgui::drop_missing_editors(s);
  ASSERT_EQ(gone.size(), 2u);
  EXPECT_EQ(gone[0].name, "gone1");
  EXPECT_EQ(gone[1].path, "/nonexistent/2");
  EXPECT_EQ(s.Num(), 1);
  EXPECT_EQ(s.selected, 0);
}

}  // namespace
