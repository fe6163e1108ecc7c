// The editor list: its limits, the standard editor's row, the entry check
// and its questions, and the manager's list written on OK alone.
#include "ide/manager/projectwindow/environment_dialog/general/editor_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

namespace ids = man_editor_ids;

// The helpers are meant to be called in a fixed order: stored() fills the store, open() reads it
// into new settings and starts a dialog, type() plays the user, and list() reads the manager's own
// list back. A test that skips stored() sees the standard editor alone.
class EditorTest : public ManagerTest {
 protected:
  // The store holds entries before the settings are read.
  void stored(const std::vector<ManEditorTexts>& entries, const std::string& current = {}) {
    // Entries are numbered from 0, and the count is written apart from them, so a test can make
    // the two disagree.
    for (size_t i = 0; i < entries.size(); ++i) ManEditorWriteEntry(static_cast<int>(i), entries[i]);
    ManEditorSetCount(static_cast<int32_t>(entries.size()));
    ManEditorSetCurrent(current);
  }
  CManGuiEditor open() {
    ManCreateSettings();
    CManGuiEditor d;
    d.OnInitDialog();
    return d;
  }
  // An entry typed into the four edits.
  static void type(CManGuiEditor& d, const std::string& t, const std::string& p, const std::string& o,
                   const std::string& dir = {}) {
    d.OnTitleChanged(t);
    d.OnProgramChanged(p);
    d.OnOptionsChanged(o);
    d.OnDirectoryChanged(dir);
  }
  std::vector<ManEditorTexts> list() const {
    std::vector<ManEditorTexts> out;
    ManEditorList& l = ManGetSettings()->editors();
    // GetNext hands out the entry at pos and moves pos on; 0 marks the end, so an empty list gives
    // an empty vector.
    for (size_t pos = l.GetFirstPos(); pos;) out.push_back(*l.GetNext(pos));
    return out;
  }
  const std::string sh = "/bin/sh";
};

TEST_F(EditorTest, StoredEntriesFollowTheStandardEditor) {
  stored({{"vi", sh, "%f", ""}, {"ed", sh, "%f", ""}}, "ED");
  CManGuiEditor d = open();
  EXPECT_EQ(d.titles, (std::vector<std::string>{d.standard_title(), "vi", "ed"}));
  // Row 0 is the standard editor, so the second stored entry sits in row 2. The stored name "ED"
  // finds "ed" because case is ignored.
  EXPECT_EQ(d.in_use, 2);
  EXPECT_EQ(d.selected, -1);
  EXPECT_TRUE(d.title.text.empty());
  EXPECT_FALSE(d.set_enabled || d.delete_enabled);
  // The standard editor can be looked at, but its fields are read-only and it cannot be deleted.
  d.OnListSelect(0);
  EXPECT_TRUE(d.fields_read_only);
  EXPECT_FALSE(d.delete_enabled);
  d.OnListSelect(1);
  EXPECT_EQ(d.program.text, sh);
  EXPECT_TRUE(d.delete_enabled);
}

TEST_F(EditorTest, DeleteRefusals) {
  CManGuiEditor d = open();
  // Nothing is selected after opening, which gives the first code; the second comes from trying to
  // delete row 0.
  d.OnDelete();
  d.OnListSelect(0);
  d.OnDelete();
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4790W", "E4791W"}));
  EXPECT_EQ(d.titles.size(), 1u);
}

TEST_F(EditorTest, DeletingTheEditorInUseMakesTheStandardOneUsed) {
  stored({{"vi", sh, "%f", ""}, {"ed", sh, "%f", ""}}, "vi");
  CManGuiEditor d = open();
  // Row 1 is "vi", the editor in use, so the deletion also has to move the in-use choice, which
  // falls back to row 0.
  d.OnListSelect(1);
  d.OnDelete();
  EXPECT_EQ(d.titles.size(), 2u);
  EXPECT_EQ(d.selected, 1);  // ed took its place
  EXPECT_EQ(d.in_use, 0);
  ASSERT_TRUE(d.OnOK());
  EXPECT_EQ(list().size(), 1u);
  // The standard editor being in use is stored as an empty current name, not as its title.
  EXPECT_TRUE(ManGetSettings()->editors().GetCurrent().empty());
}

TEST_F(EditorTest, ThirtyTwoRowsAtMost) {
  std::vector<ManEditorTexts> many;
  // 31 stored entries and the standard editor make the full 32 rows.
  for (int i = 0; i < 31; ++i) many.push_back({"e" + std::to_string(i), sh, "%f", ""});
  stored(many);
  CManGuiEditor d = open();
  ASSERT_EQ(d.titles.size(), 32u);
  // All needed fields are filled in, so the full list is what keeps Set off.
  type(d, "one more", sh, "%f");
  EXPECT_FALSE(d.set_enabled);
  // OK saves at once: the pending entry has no room.
  EXPECT_TRUE(d.OnOK());
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(list().size(), 31u);
}

TEST_F(EditorTest, SameTitleAsksBeforeOverwriting) {
  stored({{"vi", sh, "%f", ""}});
  CManGuiEditor d = open();
  // "VI" counts as the same title as "vi", so this is a replacement and not a second row.
  type(d, "VI", sh, "-x %f");
  host.answer(kManAnswerNo);
  d.OnSet();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4783W"});
  EXPECT_EQ(d.options[1], "%f");
  host.answer(kManAnswerYes);
  // The fields still hold the typed entry after the No, so Set can be pressed again without
  // typing.
  d.OnSet();
  EXPECT_EQ(d.titles.size(), 2u);
  EXPECT_EQ(d.titles[1], "VI");
  EXPECT_EQ(d.options[1], "-x %f");
  EXPECT_EQ(d.selected, 1);
}

TEST_F(EditorTest, EntryCheck) {
  // 260 characters with the leading slash: one past what the edit takes.
  const std::string long_dir(259, 'd');
  // Each refused row breaks one rule and keeps the other fields valid. Title and options are
  // refused at 256 characters, program and directory at 260, and a directory that is not absolute
  // comes back as kBadOptions.
  struct Case {
    std::string title, program, options, dir;
    int result;
    const char* code;
  } cases[] = {
      {"", sh, "%f", "", CManGuiEditor::kNoTitle, "E4780W"},
      {std::string(256, 't'), sh, "%f", "", CManGuiEditor::kLongTitle, "E4795W"},
      {"t", "", "%f", "", CManGuiEditor::kNoProgram, "E4781W"},
      {"t", std::string(260, 'p'), "%f", "", CManGuiEditor::kLongProgram, "E4796W"},
      {"t", sh, "", "", CManGuiEditor::kNoOptions, "E4782W"},
      {"t", sh, std::string(256, 'o'), "", CManGuiEditor::kLongOptions, "E4797W"},
      {"t", sh, "%f", "/" + long_dir, CManGuiEditor::kLongDirectory, "E4798W"},
      {"t", sh, "%f", "run", CManGuiEditor::kBadOptions, "E4120W"},
      {"t", sh, "%f", "/tmp", CManGuiEditor::kNew, ""},
      // Found along PATH, as the manager's tools are.
      {"t", "sh", "%f", "", CManGuiEditor::kNew, ""},
  };
  CManGuiEditor d = open();
  // The first folder is there to be passed over: "sh" has to be found in one of the later ones.
  ManGetSettings()->SetEnvVar({"PATH", "/nowhere:/usr/bin:/bin"});
  for (const Case& c : cases) {
    // Boxes of the previous case are dropped, so the codes compared below belong to this case
    // alone.
    host.clear();
    type(d, c.title, c.program, c.options, c.dir);
    EXPECT_EQ(d.CheckEntry(), c.result) << c.title.substr(0, 8) << " " << c.dir.substr(0, 8);
    // An empty code means that no box may appear.
    EXPECT_EQ(host.box_codes(), *c.code ? std::vector<std::string>{c.code} : std::vector<std::string>{})
        << c.title.substr(0, 8) << " " << c.dir.substr(0, 8);
  }
}

TEST_F(EditorTest, MissingProgramAndFolderAreAskedFor) {
  CManGuiEditor d = open();
  type(d, "t", dir + "nothing", "%f", dir + "run/here");
  host.answer(kManAnswerNo);
  EXPECT_EQ(d.CheckEntry(), CManGuiEditor::kProgramDeclined);
  // Two answers are queued because the second check asks twice, first about the program and then
  // about the folder.
  host.answer(kManAnswerYes);
  host.answer(kManAnswerYes);
  EXPECT_EQ(d.CheckEntry(), CManGuiEditor::kNew);
  // The first E4792W belongs to the declined check, the other two codes to the accepted one.
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4792W", "E4792W", "E4794W"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir + "run/here"));
}

TEST_F(EditorTest, NothingReachesTheListBeforeOk) {
  stored({{"vi", "", "%f", ""}});  // damaged: no program
  CManGuiEditor d = open();
  // The entry without a program still gets its row beside the standard editor's.
  ASSERT_EQ(d.titles.size(), 2u);
  type(d, "ed", sh, "%f");
  d.OnSet();
  // Set changed the dialog's rows; the manager's list still holds the one stored entry.
  EXPECT_EQ(list().size(), 1u);
  // A pending change is offered on OK; Cancel keeps the dialog open.
  type(d, "joe", sh, "%f");
  host.answer(kManAnswerCancel);
  EXPECT_FALSE(d.OnOK());
  // The Cancel left "joe" pending, so the second OK asks again, and Yes sets the entry before the
  // list is written.
  host.answer(kManAnswerYes);
  ASSERT_TRUE(d.OnOK());
  d.OnInUseSelect(0);
  const auto written = list();
  ASSERT_EQ(written.size(), 3u);
  // The damaged entry is written back in its place, ahead of the two new ones.
  EXPECT_EQ(written[0][0], "vi");
  EXPECT_EQ(written[1][0], "ed");
  EXPECT_EQ(written[2][0], "joe");
}

TEST_F(EditorTest, ACountAboveTheEntriesOpensWithTheEntriesThereAre) {
  stored({{"vi", sh, "%f", ""}});
  ManEditorSetCount(4);
  CManGuiEditor d = open();
  // The standard editor and "vi" make two rows; the three entries that are counted but absent add
  // none and raise no message.
  EXPECT_EQ(d.titles.size(), 2u);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(ManEditorGetCount(), 4) << "nothing rewritten before OK";
}

TEST_F(EditorTest, FocusChoosesTheDefaultButton) {
  CManGuiEditor d = open();
  // The edits of an entry make Set the default button, while the two lists give Enter back to
  // button 1.
  const std::pair<int, int> cases[] = {{ids::kTitle, ids::kSet}, {ids::kList, 1}, {ids::kDirectory, ids::kSet},
                                       {ids::kInUse, 1}, {ids::kProgram, ids::kSet}};
  for (const auto& [focus, button] : cases) {
    d.OnFocus(focus);
    EXPECT_EQ(d.default_button, button) << focus;
  }
}

}  // namespace
