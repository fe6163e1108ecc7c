// The add-member chooser over a workspace of two projects: the insertion
// places with folders, the default place, files added with their kind and
// place, a missing file created on Yes, and Cancel or the limit adding none.
#include "ide/manager/projectwindow/dialogs/member_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/store/project_file.h"

namespace {

namespace fs = std::filesystem;

// Each test starts with a new workspace holding app and lib, app being the active project, and a
// recording page set in the host.
class MemberChooserTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    host.page = &page;
    ManCreateSettings();
    ManInstallProjectFileReader();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on the
    // workspace and both projects.
    ASSERT_EQ(ManNewWorkspace(dir + "w", "w"), 1);
    for (const char* n : {"app", "lib"}) ASSERT_EQ(ManCreateNewProject(new_project(n), 1), 1);
    app = ManFindProjectByName("app.prj");
    ASSERT_NE(app, nullptr);
    ManSetActiveProject(app);
  }
  // Collects the names from the project's member list; positions that yield no member are skipped.
  std::vector<std::string> members(CManProject* p) {
    std::vector<std::string> out;
    for (ManPos pos = p->GetMemberListHead(); pos;)
      if (CManPrjMember* m = p->GetNextNamedMember(pos)) out.push_back(m->GetName());
    return out;
  }
  RecordingPage page;
  CManProject* app = nullptr;
};

TEST_F(MemberChooserTest, PlacesListEachProjectAndTheDefaultIsTheActiveOne) {
  const std::vector<std::string> places = ManInsertPlaces();
  ASSERT_GE(places.size(), 2u);
  // A place is the project's base name in quotes, with a folder's name following the closing
  // quote, as in "app"Src.
  EXPECT_EQ(places.front(), "\"app\"");
  EXPECT_NE(std::find(places.begin(), places.end(), "\"lib\""), places.end());
  CManGuiPrjMbr chooser;
  chooser.OnInitDialog();
  // The five characters are the quoted name itself, so the check also holds if a folder follows
  // it.
  EXPECT_EQ(chooser.insert_place.substr(0, 5), "\"app\"");
  EXPECT_EQ(chooser.kinds.items.size(), 8u);
}

// The same project is asked before and after its format changes. The Src folder stays in it
// throughout, so the format alone makes the folder place disappear.
TEST_F(MemberChooserTest, AProjectOfTheOlderFormatOffersOnlyItself) {
  CManPrjMember* src = ManAddMember(*app, "Src", kManKindFolder, nullptr);
  ASSERT_NE(src, nullptr);
  std::vector<std::string> places = ManInsertPlaces();
  ASSERT_NE(std::find(places.begin(), places.end(), "\"app\"Src"), places.end());
  ASSERT_EQ(ManGetDefaultInsertPlace(src->GetTreeItem()), "\"app\"Src");
  app->SetFileFormat(kManFormatOld);
  places = ManInsertPlaces();
  // Counts the places that begin with the quoted name, which would include folders of app; only
  // the project itself may remain.
  EXPECT_EQ(std::count_if(places.begin(), places.end(), [](const std::string& p) { return p.rfind("\"app\"", 0) == 0; }),
            1);
  // Its files stand where their kind puts them: no folder is proposed.
  EXPECT_EQ(ManGetDefaultInsertPlace(src->GetTreeItem()), "\"app\"");
}

TEST_F(MemberChooserTest, FilesAreAddedWithTheChosenKindToTheChosenProject) {
  const std::string c = write("src/main.c", "int main(void){return 0;}\n");
  const std::string s = write("src/sum.asm", "\n");
  CManGuiPrjMbr chooser;
  chooser.OnInitDialog();
  const int lib = chooser.places.find_exact("\"lib\"");
  ASSERT_GE(lib, 0);
  // app is active and therefore the default, so lib has to be chosen for the files to land there.
  chooser.OnPlaceChosen(lib);
  chooser.set_chosen({c, s});
  EXPECT_EQ(chooser.AddSelectedFiles(), 2);
  const auto names = members(ManFindProjectByName("lib.prj"));
  // Only the end of the name is compared, since a member's name may carry its folder.
  EXPECT_NE(std::find_if(names.begin(), names.end(), [](const std::string& n) { return n.ends_with("main.c"); }),
            names.end());
  // The folder the files came from is remembered in manager path 5, with its trailing separator.
  EXPECT_EQ(ManGetManagerPath(5), dir + "src/");
}

// The existing file stands before the missing one, so a count of 0 after Cancel shows that the
// files ahead of the question are not added either.
TEST_F(MemberChooserTest, AMissingFileIsCreatedOnYesAndCancelAddsNone) {
  const std::string missing = dir + "src2/new.c";
  fs::create_directories(dir + "src2");
  const std::string other = write("src2/other.c", "\n");
  {
    CManGuiPrjMbr chooser;
    chooser.OnInitDialog();
    chooser.set_chosen({other, missing});
    // The answer is queued beforehand because the question comes up inside AddSelectedFiles.
    host.answer(kManAnswerCancel);
    EXPECT_EQ(chooser.AddSelectedFiles(), 0);
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4242W"});
    EXPECT_FALSE(fs::exists(missing));
  }
  CManGuiPrjMbr chooser;
  chooser.OnInitDialog();
  chooser.set_chosen({missing});
  host.answer(kManAnswerYes);
  EXPECT_EQ(chooser.AddSelectedFiles(), 1);
  EXPECT_TRUE(fs::exists(missing));
}

// A list of exactly 1000 is already refused as a whole. It repeats one existing path, so the limit
// counts list entries, not different files.
TEST_F(MemberChooserTest, AThousandFilesAddNone) {
  CManGuiPrjMbr chooser;
  chooser.OnInitDialog();
  const std::string f = write("one.c", "\n");
  chooser.set_chosen(std::vector<std::string>(1000, f));
  EXPECT_EQ(chooser.AddSelectedFiles(), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4243W"});
}

}  // namespace

namespace {

// The check box depends on there being a workspace with projects, and the project combo depends on
// the check box being ticked.
TEST_F(MemberChooserTest, TheAddProjectChooserOffersTheDependencyOnlyWithProjects) {
  CManGuiAddExistPrj chooser;
  chooser.OnInitDialog();
  EXPECT_TRUE(chooser.dependency_check.enabled);
  EXPECT_FALSE(chooser.projects.enabled);
  chooser.OnDependencyClicked(true);
  EXPECT_TRUE(chooser.projects.enabled);
  EXPECT_EQ(ManProjectBaseName(chooser.dependency_project), "app");
  // Takes the workspace away, so the second chooser has no project to offer.
  ManAdoptWorkspace(nullptr);
  CManGuiAddExistPrj empty;
  empty.OnInitDialog();
  EXPECT_FALSE(empty.dependency_check.enabled);
}

}  // namespace

namespace {

// OK becomes available as soon as a folder is typed; whether it exists is tested only in OnOK. The
// accepted run goes down into tree/sub and leaves out notes.txt, whose extension does not match.
TEST_F(MemberChooserTest, TheFolderDialogAddsMatchingFilesAndRefusesAMissingFolder) {
  write("tree/a.c", "\n");
  write("tree/sub/b.asm", "\n");
  write("tree/notes.txt", "\n");
  CManGuiPrjMbrDir d;
  d.OnInitDialog();
  EXPECT_FALSE(d.ok_enabled);
  d.OnDirectoryChanged(dir + "nothere");
  EXPECT_TRUE(d.ok_enabled);
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4122W"});
  d.OnDirectoryChanged(dir + "tree");
  ASSERT_TRUE(d.OnOK());
  EXPECT_NE(ManFindProjectMember(app, dir + "tree/a.c", 0), nullptr);
  EXPECT_NE(ManFindProjectMember(app, dir + "tree/sub/b.asm", 0), nullptr);
  EXPECT_EQ(ManFindProjectMember(app, dir + "tree/notes.txt", 0), nullptr);
}

}  // namespace

#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/store/save_as.h"

namespace {

// The CPU series' source-file dialog: the host is asked for it, it asks
// for several sources with the series' filter, and the files chosen reach
// the caller's list; a cancelled one leaves the list alone.
TEST(SeriesSourceDialog, AsksForSourcesAndHandsTheChoiceOver) {
  // Stands in for the host's file dialog: it records each request and hands back chosen. An empty
  // chosen plays the cancelled dialog and leaves paths untouched.
  struct ChoosingHost : RecordingHost {
    int file_dialog(const ManFileDialogRequest& request, std::vector<std::string>& paths) override {
      asked.push_back(request);
      if (chosen.empty()) return 0;
      paths = chosen;
      return 1;
    }
    std::vector<std::string> chosen;
    std::vector<ManFileDialogRequest> asked;
  } host;
  // One answer for each of the two OpenSourceFiles calls below. Running r.show is what leads to
  // file_dialog, so without it no request would be recorded.
  for (int i = 0; i < 2; ++i)
    host.answer_modal([](const ManModalRequest& r) {
      EXPECT_EQ(r.template_id, static_cast<int>(kManStrSourceFileFilter));
      return r.show ? r.show() : kManAnswerCancel;
    });
  std::vector<std::string> list = {"kept.c"};
  // The call returns 0 for a cancelled dialog and for a choice alike, so only the list tells the
  // two apart.
  EXPECT_EQ(ManGetCpuSeries().OpenSourceFiles(&list), 0);
  EXPECT_EQ(list, std::vector<std::string>{"kept.c"});
  host.chosen = {"/src/a.c", "/src/b.asm"};
  EXPECT_EQ(ManGetCpuSeries().OpenSourceFiles(&list), 0);
  // The choice replaces the list: kept.c is gone and not merely followed by the new files.
  EXPECT_EQ(list, host.chosen);
  ASSERT_EQ(host.asked.size(), 2u);
  EXPECT_TRUE(host.asked[0].multiple);
  // The filter is a row of text and pattern pairs parted by bars, with a double bar at the end.
  EXPECT_EQ(host.asked[0].request.filter, "Source files(*.c;*.asm)|*.c;*.asm|All files(*.*)|*.*||");
  EXPECT_EQ(host.unanswered, 0);
}

}  // namespace
