// The checker's external-editor dialog on its own ids and rules: the
// checks in its order with its messages, the checker itself refused as its
// editor, and the notice of dropped editors naming their programs; the
// start of the editor in use.
#include "checker/cverify/model/customize/ext_editors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/tests/fixture.h"
#include "common/srcgui/editor/ext_editor_dialog.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/testing/text_audit.h"
#include "tests/scratch.h"

namespace cverify {
namespace {

namespace fs = std::filesystem;
namespace id = ext_editor_ids;

class CheckerExtEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    register_resources();
    dir = m513_test::unique_dir("cverify_ext_editors");
    for (const char* name : {"vim", "cverify", "cpverify", "cverify2"}) std::ofstream(dir / name) << "#!/bin/sh\n";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string at(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

TEST_F(CheckerExtEditors, TheChecksInTheirOrderWithTheCheckersMessages) {
  const std::vector<srcgui::ExtEditorEntry> rows = {{"Vim", at("vim"), "", ""}};
  struct Case {
    srcgui::ExtEditorEntry fields;
    srcgui::FieldRefusal refusal;
  } cases[] = {
      {{"VIM", at("cverify"), "", ""}, {id::kNameUsed, "VIM"}},
      {{"New", at("none"), "/nonexistent", ""}, {id::kNoProgram, at("none")}},
      // The checker's programs, by their file name, before the folder.
      {{"New", at("cverify"), "/nonexistent", ""}, {id::kSelfProgram, "cverify"}},
      {{"New", at("cpverify"), "", ""}, {id::kSelfProgram, "cpverify"}},
      {{"New", at("cverify2"), "", ""}, {}},
      {{"New", at("vim"), "/nonexistent", ""}, {id::kNoFolder, "/nonexistent"}},
      {{"New", at("vim"), dir.string(), "+%l"}, {id::kNoFile, ""}},
      {{"New", at("vim"), dir.string(), "+%l %f"}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(srcgui::check_editor_fields(kCheckerExtEditor, rows, -1, c.fields), c.refusal) << c.fields.path;
  // Each message the dialog shows is the checker's, in both languages (the
  // folder's is the option pages' own, which registers it).
  for (int message : {id::kNameUsed, id::kNoProgram, id::kSelfProgram, id::kNoFile,
                      id::kFieldsDiffer, id::kFieldsKept, id::kNoneChosen, id::kRemoved, id::kEmptyName,
                      id::kNameColumn, id::kCommandColumn, id::kProgramFilter, id::kProgramTitle, id::kFolderTitle})
    for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese})
      EXPECT_FALSE(ui::text(message, lang).empty()) << message;
}

TEST_F(CheckerExtEditors, TheNoticeOfDroppedEditorsListsTheirPrograms) {
  srcgui::CExtEditorSettings s;
  s.AddEntry("Vim", at("vim"), "", "");
  s.AddEntry("Gone", at("gone"), "", "");
  s.selected = 1;
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  EXPECT_EQ(srcgui::drop_and_tell_missing_editors(kCheckerExtEditor, s).size(), 1u);
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0], std::string(ui::text(id::kRemoved)) + at("gone") + "\n");
  EXPECT_EQ(s.Num(), 1);
  EXPECT_EQ(s.selected, 0);
}

TEST_F(CheckerExtEditors, OkWarnsAndAsksWithTheCheckersMessages) {
  srcgui::CExtEditorSettings s;
  s.AddEntry("Vim", at("vim"), "", "");
  s.use = 1;
  srcgui::CExtEditorDlg d(kCheckerExtEditor, s);
  d.fields.name = "Other";
  ui::TestAnswers answers;
  answers.message(ui::kNo);
  answers.message(ui::kOk);
  EXPECT_EQ(d.confirm_ok(), id::kName);
  d.selected = -1;
  answers.message(ui::kOk);
  EXPECT_EQ(d.confirm_ok(), id::kList);
  EXPECT_EQ(answers.messages(), (std::vector<std::string>{std::string(ui::text(id::kFieldsDiffer)),
                                                          std::string(ui::text(id::kFieldsKept)),
                                                          std::string(ui::text(id::kNoneChosen))}));
}

class CheckerEditorStart : public CheckerFixture {
 protected:
  CheckerEditorStart() {
    register_resources();
    app->LoadEditorSettings();
    std::ofstream(source) << "int x;\n";
  }
  srcgui::CExtEditorSettings& editors() { return *app->m_pEditorSettings; }
  std::string source = (dir / "a.c").string();
};

// With no editor in use the caller opens the source; with one, it alone
// starts, without a file for a new source.
TEST_F(CheckerEditorStart, TheEditorInUseAloneStarts) {
  std::vector<std::vector<std::string>> started;
  const EditorStart record = [&](const std::vector<std::string>& argv, const std::string&) {
    started.push_back(argv);
    return true;
  };
  editors().AddEntry("ed", "/usr/bin/ed-stand-in", "", "");
  EXPECT_FALSE(OpenSourceAtLine(*app, &source, 0, record));
  editors().use = 1;
  EXPECT_TRUE(OpenSourceAtLine(*app, &source, 0, record));
  EXPECT_TRUE(OpenSourceAtLine(*app, nullptr, 0, record));
  EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"/usr/bin/ed-stand-in", source},
                                                             {"/usr/bin/ed-stand-in"}}));
}

// A program that the system will not start (no execute bit): the warning
// names it after the interface's own text, and nothing but that.
TEST_F(CheckerEditorStart, AnEditorThatDoesNotStartIsNamedInTheInterfacesLanguage) {
  const std::string program = (dir / "editor").string();
  std::ofstream(program) << "#!/bin/sh\n";
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_write);
  editors().AddEntry("ed", program, "", "");
  editors().use = 1;
  for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    const ui::testing::LanguageScope scope(lang);
    ui::TestAnswers answers;
    answers.message(ui::kOk);
    EXPECT_TRUE(OpenSourceAtLine(*app, &source, 3));
    EXPECT_EQ(answers.messages(),
              (std::vector<std::string>{std::string(ui::text(ids::kEditorNotStarted)) + "\n" + program}));
  }
}

// The checker keeps an editor's working folder as CurrentDir, and reads
// a list kept with Dir as well.
TEST_F(CheckerEditorStart, TheWorkingFolderIsKeptAsCurrentDir) {
  editors().AddEntry("ed", "/usr/bin/ed-stand-in", "/work/a", "%f");
  editors().AddEntry("vi", "/usr/bin/vi-stand-in", "", "");
  editors().Save(*store);
  EXPECT_EQ(store->get_string("ExtEditor\\Editor0", "CurrentDir").value_or(""), "/work/a");
  EXPECT_FALSE(store->get_string("ExtEditor\\Editor0", "Dir").has_value());
  EXPECT_FALSE(store->get_string("ExtEditor\\Editor1", "CurrentDir").has_value());
  store->set_string("ExtEditor\\Editor1", "Dir", "/work/b");
  reopen().LoadEditorSettings();
  ASSERT_EQ(app->m_pEditorSettings->Num(), 2);
  EXPECT_EQ(app->m_pEditorSettings->entries[0].dir, "/work/a");
  EXPECT_EQ(app->m_pEditorSettings->entries[1].dir, "/work/b");
}

}  // namespace
}  // namespace cverify
