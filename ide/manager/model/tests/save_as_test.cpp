// A project saved under another name or in the other format: the rules
// of the save-as dialog on the chosen path, the files written and read
// back, and the request every manager file dialog makes.
#include "ide/manager/store/save_as.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/store/memory_page.h"
#include "ide/manager/store/project_file.h"

namespace {

namespace fs = std::filesystem;

class SaveAsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The members a project file lists are those its window shows.
    page = std::make_unique<ManMemoryPage>();
    host.page = page.get();
    ManInstallProjectFileReader();
    open_workspace();
    project = ManGetWorkspace()->CreateProject(new_project("one.prj"));
    other = ManGetWorkspace()->CreateProject(new_project("two.prj"));
    ASSERT_NE(project, nullptr);
    ASSERT_NE(other, nullptr);
    // A header and an assembler source: the old form's walk of the kinds
    // that have no build step runs past the header's run.
    for (const char* name : {"main.c", "defs.h", "sum.asm"}) {
      const std::string path = dir + "one/" + name;
      ManFileEntryPair entry(path, project->GetFolder(), 1, project);
      const ManPos pos = project->InsertMember(entry, ManGetMemberKindOfFile(path, project->GetFileFormat()), 0, 1);
      ASSERT_NE(pos, nullptr) << name;
      CManPrjMember* m = ManList<CManPrjMember>::GetAt(pos);
      m->SetTreeItem(ManPrjPageInsertItem(project->GetTreeItem(), m, m->GetName()));
    }
    ASSERT_EQ(ManSaveProjectFile(*project, 1), 1);
    ASSERT_EQ(ManSaveProjectFile(*other, 1), 1);
    host.clear();
  }
  void TearDown() override {
    ManAdoptWorkspace(nullptr);
    ManSetProjectFileReader(nullptr);
    host.page = nullptr;
    page.reset();
    ModelTest::TearDown();
  }
  std::unique_ptr<ManMemoryPage> page;
  CManProject* project = nullptr;
  CManProject* other = nullptr;
};

TEST_F(SaveAsTest, ChosenPathsAgainstTheWorkspace) {
  const std::string own = project->GetFullPath();
  const std::string fresh_path = dir + "one/three.prj";
  const struct {
    const char* name;
    int old_format;  // the project's own format is the old one
    std::string path;
    int filter;
    std::vector<int> answers;
    int refused;
    int converted;
    std::vector<std::string> codes;
  } cases[] = {
      {"old over its own workspace-format file", 0, own, 2, {}, 1, 0, {"E4314W"}},
      {"same format over itself: only the overwrite", 0, own, 1, {kManAnswerOk}, 0, 0, {"I0224W"}},
      {"overwrite cancelled", 0, own, 1, {kManAnswerCancel}, 1, 0, {"I0224W"}},
      {"old format takes the workspace format", 1, own, 1, {kManAnswerOk, kManAnswerOk}, 0, 1, {"I0225W", "I0224W"}},
      {"conversion cancelled", 1, own, 1, {kManAnswerCancel}, 1, 0, {"I0225W"}},
      {"another project's file, other case", 0, dir + "two/TWO.prj", 1, {}, 1, 0, {"E4313W"}},
      {"a new name: no question", 0, fresh_path, 1, {}, 0, 0, {}},
      {"another folder", 0, dir + "elsewhere/one.prj", 1, {kManAnswerOk}, 0, 0, {"I0223W"}},
      {"another folder refused", 0, dir + "elsewhere/one.prj", 1, {kManAnswerCancel}, 1, 0, {"I0223W"}},
  };
  for (const auto& c : cases) {
    host.clear();
    host.box_answers.assign(c.answers.begin(), c.answers.end());
    project->SetFileFormat(c.old_format ? kManFormatOld : kManFormatCurrent);
    int converted = 0;
    EXPECT_EQ(ManPrjSaveAsCheck(project, c.path, c.filter, converted) != 0, c.refused != 0) << c.name;
    EXPECT_EQ(converted, c.converted) << c.name;
    EXPECT_EQ(host.box_codes(), c.codes) << c.name;
    EXPECT_TRUE(host.box_answers.empty()) << c.name;
  }
  // The data file alone is there: it is named in the question.
  write("one/three.dat", "x");
  host.clear();
  host.answer(kManAnswerOk);
  int converted = 0;
  EXPECT_EQ(ManPrjSaveAsCheck(project, fresh_path, 1, converted), 0);
  ASSERT_EQ(host.box_texts().size(), 1u);
  EXPECT_NE(host.box_texts()[0].find(dir + "one/three.dat"), std::string::npos);
  EXPECT_EQ(host.box_texts()[0].find(fresh_path + "\n"), std::string::npos);
  // A VANTOS project of the old format cannot take the new format under
  // another name.
  project->SetFileFormat(kManFormatOld);
  project->SetKind(kManProjectVantos);
  host.clear();
  EXPECT_NE(ManPrjSaveAsCheck(project, dir + "one/four.prj", 1, converted), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4315W"});
}

TEST_F(SaveAsTest, WrittenAndReadBack) {
  for (int format : {kManFormatCurrent, kManFormatOld}) {
    const std::string path = dir + "one/copy" + std::to_string(format) + ".prj";
    ASSERT_EQ(ManSaveProjectAs(*project, path, format), 1);
    EXPECT_EQ(project->GetFullPath(), path);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(fs::exists(dir + "one/copy" + std::to_string(format) + ".dat"));
    EXPECT_EQ(project->GetDataFileEntry().GetFullPath(), dir + "one/copy" + std::to_string(format) + ".dat");
    EXPECT_TRUE(ManGetWorkspace()->IsModified());
  }
  // Read back in a workspace of its own.
  ManReleaseWorkspace();
  host.clear();
  host.answer(kManAnswerOk);
  host.answer(kManAnswerOk);
  for (int format : {kManFormatCurrent, kManFormatOld}) {
    open_workspace();
    CManProject* back = ManGetWorkspace()->AddExistingProject(dir + "one/copy" + std::to_string(format) + ".prj", 0);
    ASSERT_NE(back, nullptr) << format << ::testing::PrintToString(host.box_texts());
    EXPECT_EQ(back->GetFileFormat(), format);
    for (const char* name : {"main.c", "defs.h", "sum.asm"})
      EXPECT_NE(back->FindMember(dir + "one/" + name, 1), nullptr) << format << name;
    ManReleaseWorkspace();
  }
  // The first file is untouched and a refused format changes nothing.
  EXPECT_TRUE(fs::exists(dir + "one/one.prj"));
}

TEST_F(SaveAsTest, FileDialogRequests) {
  const ManFileDialogRequest open = ManCustomFileDialog(true, "c", dir + "one/main.c", true, "C(*.c)|*.c||");
  EXPECT_FALSE(open.request.save);
  EXPECT_TRUE(open.multiple);
  EXPECT_EQ(open.request.initial, dir + "one/") << "the name field starts empty";
  EXPECT_FALSE(ManCustomFileDialog(false, "prj", "x.prj", true, "").multiple) << "a save names one file";
  const ManSaveAsDialog d = ManPrjSaveAsDialog(*project);
  EXPECT_TRUE(d.file.request.save);
  EXPECT_EQ(d.file.request.default_ext, "prj");
  EXPECT_EQ(d.file.request.initial, dir + "one/");
  EXPECT_EQ(d.filter, 1);
  EXPECT_EQ(std::count(d.file.request.filter.begin(), d.file.request.filter.end(), '|'), 5);
}

}  // namespace
