// The configuration's small services: the CPU run fields, the chip's
// memory areas in their two forms, a folder set to what it is, the
// manager's variables, and adding and removing members.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/build/tests/project_fixture.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/page_services.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/options/lnk_option.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/store/project_file.h"
#include "platform/child_environment.h"

namespace {

namespace fs = std::filesystem;

// Tests that need the project page call paged_project. The others run with the host's page left
// null, and PageQuestionsWithoutAPageAnswerNothing depends on that.
class ServicesTest : public AppProjectTest {
 protected:
  // A failed ASSERT_EQ here leaves only this helper: the failure is recorded, but the calling test
  // goes on with the item unset.
  void set_item(int n, const std::string& text) {
    // The list grows until index n exists. On an emptied list item 2 needs three values, and item
    // 39 then brings the count to 40.
    while (config->GetWorkingChipInfoList()->GetCount() <= static_cast<size_t>(n))
      config->GetWorkingChipInfoList()->AddTail(new CManChipValue);
    ASSERT_EQ(ManSetChipInfoItem(n, text, config), 1);
  }
  // The areas come back as (start, end) pairs in the order the service gives them. The index i
  // starts at 0 and is moved on by the call itself, so the loop has no step of its own.
  std::vector<std::pair<uint32_t, uint32_t>> first_areas() {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    int i = 0;
    uint32_t s = 0, e = 0;
    while (ManGetNextFirstArea(i, s, e, config)) out.emplace_back(s, e);
    return out;
  }
  // The cast is unchecked, so it holds only while the installed host is a RecordingHost.
  RecordingHost& host() { return *static_cast<RecordingHost*>(&ManGetHost()); }
  // A second project, paged.prj, made while the recording page is the
  // host's, so that its items are in the page.
  CManProject* paged_project() {
    host().page = &page;
    return w->CreateProject(new_project("paged.prj"));
  }
  void TearDown() override {
    // The page is a member of this fixture, so the host must let go of it before it is destroyed.
    // Clearing it ahead of the base class's teardown also keeps that teardown from reaching the
    // page.
    host().page = nullptr;
    AppProjectTest::TearDown();
  }

  RecordingPage page;

};

TEST_F(ServicesTest, CpuRunFieldPastTheEndAddsEmptyFields) {
  // Fields count from 0, so X goes in as the fourth. "a,b" has no field 2, which is added empty,
  // giving "a,b,,X,". With "a,b,c,d,e" only d is replaced and e stays. A text that ends at field 3
  // gains a closing comma, as "a,b,c,d" becoming "a,b,c,X," shows.
  const std::pair<std::string, std::string> cases[] = {
      {"a,b", "a,b,,X,"}, {"a,b,c,d,e", "a,b,c,X,e"}, {"", ",,,X,"}, {"a,b,c,d", "a,b,c,X,"}};
  for (const auto& [before, after] : cases) {
    ManSetCpuRunWorkingText(config, before);
    ManSetCpuRunField(3, "X", config);
    EXPECT_EQ(ManGetCpuRunText(config, 1), after) << before;
  }
  std::string f;
  // Field 2 is "x:y" with two blanks after it: the blanks are dropped and the colon does not split
  // the field. The text has three fields, so asking for field 5 gives 0 and adds nothing.
  ManSetCpuRunWorkingText(config, "16,32 ,x:y  ");
  EXPECT_EQ(ManGetCpuRunField(2, f, 1, config), 1);
  EXPECT_EQ(f, "x:y");
  EXPECT_EQ(ManGetCpuRunField(5, f, 1, config), 0);
}

TEST_F(ServicesTest, AreasFromTheMultiAreaItemOrTheSingleOne) {
  // The chip that the fixture sets up may bring areas of its own, so the list is emptied first.
  // With no area data the count is 0, yet every range passes.
  config->GetWorkingChipInfoList()->DeleteAll();
  EXPECT_EQ(ManGetFirstAreaCount(config), 0);
  EXPECT_EQ(ManInFirstArea(0, 0xFFFFFF, config), 1) << "no area data: no limit";
  // The single form is one start:end pair in hexadecimal.
  set_item(2, "FF0000:FFFFFF");
  EXPECT_EQ(ManGetFirstAreaCount(config), 1);
  EXPECT_EQ(first_areas(), (std::vector<std::pair<uint32_t, uint32_t>>{{0xFF0000, 0xFFFFFF}}));
  // Item 2 is still set, but the multi-area item wins: the count is 2, not 3. Its text begins with
  // the number of areas, followed by three values for each one, of which the first two are the
  // start and end seen in the pairs below.
  set_item(39, "2:F0000:FFFFF:0:100000:1FFFFF:0");
  EXPECT_EQ(ManGetFirstAreaCount(config), 2);
  EXPECT_EQ(first_areas(), (std::vector<std::pair<uint32_t, uint32_t>>{{0xF0000, 0xFFFFF}, {0x100000, 0x1FFFFF}}));
  EXPECT_EQ(ManInFirstArea(0x100000, 0x100010, config), 1);
  // The two areas touch, as FFFFF is followed by 100000, but a range has to lie within a single
  // one. FFFF0 to 100010 starts in the first and ends in the second, so it is refused.
  EXPECT_EQ(ManInFirstArea(0xFFFF0, 0x100010, config), 0) << "across two areas";
  EXPECT_EQ(ManInFirstArea(0x10, 0x20, config), 0) << "outside every area";
  EXPECT_EQ(ManGetSecondAreaCount(config), 0);
}

TEST_F(ServicesTest, AFolderSetToWhatItIsChangesNothing) {
  const std::string object = config->GetObjectFolder(1);
  // The result has three values: -1 when the folder is already the one set, 0 when it is refused
  // and 1 when it was changed. Number 2 is the object folder, as reading it back below shows.
  EXPECT_EQ(ManSetConfigFolder(config, 2, object, 0), -1);
  RecordingHost& host = *static_cast<RecordingHost*>(&ManGetHost());
  // Earlier boxes are dropped so that the list compared below holds only the one for the missing
  // folder.
  host.clear();
  EXPECT_EQ(ManSetConfigFolder(config, 2, dir + "nowhere", 0), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4127W"});
  mkdir("objects");
  EXPECT_EQ(ManSetConfigFolder(config, 2, dir + "objects", 0), 1);
  // The path was given without a closing slash and is kept with one.
  EXPECT_EQ(config->GetObjectFolder(1), dir + "objects/");
  EXPECT_EQ(ManSetConfigFolder(config, 5, dir + "objects", 0), 0) << "not a folder that can be set";
}

TEST_F(ServicesTest, AVariableDifferingInCaseIsSetForTheTools) {
  // The result tells whether the value changed: 1 for a new one, 0 for the same text again. The
  // third call differs only in the case of one letter and must count as a change, since paths that
  // differ in case can name different folders.
  EXPECT_EQ(ManSetEnvVarValue("INCLUDE", "/opt/Inc"), 1);
  EXPECT_EQ(ManSetEnvVarValue("INCLUDE", "/opt/Inc"), 0);
  EXPECT_EQ(ManSetEnvVarValue("INCLUDE", "/opt/inc"), 1);
  // The value is read from the environment handed to child programs, because a tool sees that one
  // and not the manager's own record.
  EXPECT_EQ(plat::child_env("INCLUDE").value_or(""), "/opt/inc");
}

TEST_F(ServicesTest, AddingTenFilesWithADuplicateThirdAsksOnce) {
  std::vector<std::string> paths;
  for (int i = 0; i < 10; ++i) paths.push_back(write("app/f" + std::to_string(i) + ".c", "int x;\n"));
  // The list now runs f0, f1, f1, f3 and so on, so the third path is the first that is already a
  // member.
  paths[2] = paths[1];
  RecordingHost& host = *static_cast<RecordingHost*>(&ManGetHost());
  host.clear();
  // Answers are used up in the order they are queued: the first closes the notice about the
  // duplicate, the second says No to going on with the rest.
  host.answer(kManAnswerOk);  // the store's duplicate notice
  host.answer(kManAnswerNo);
  const int bits = ManAddMembers(*project, paths);
  // The result is a set of bits, so the stop bit is masked out and compared by itself.
  EXPECT_EQ(bits & kManAddStopped, kManAddStopped);
  // Only f0 and f1 went in. The run stopped at index 2, so f3 to f9 were never added.
  EXPECT_EQ(project->GetMemberCount(kManKindC), 2);
  const std::vector<std::string> codes = host.box_codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "E4239W"), 1);
}

TEST_F(ServicesTest, RemovingASourceDropsItsOwnOptionFilesInEveryConfiguration) {
  const std::string source = write("app/main.c", "int x;\n");
  CManPrjMember* m = ManAddMember(*project, source, 0, nullptr);
  ASSERT_NE(m, nullptr);
  // The new configuration is made from the existing one, which gives the project two. The loop
  // below then shows that the removal reaches both and not just the current one.
  ASSERT_EQ(project->AddConfig("Release", config) != nullptr, true);
  std::vector<std::string> own;
  // GetNextConfig returns the configuration at p and moves p on, to null after the last, so the
  // loop needs no step.
  for (ManPos p = project->GetFirstConfigPos(); p != nullptr;) {
    CManConfig* c = project->GetNextConfig(p);
    c->SetToolOptionEntry(m, "-O 1", 0, "", 1);
    // The option files have to be on disk before the member is removed, or finding them gone
    // afterwards would prove nothing.
    c->WriteOptionFiles(kManEntriesMember, 0, m);
    // The names are collected while m is still in the project. After ManRemoveMember the test uses
    // only these strings and the source path, not m.
    own.push_back(m->GetBuildFileName(c, kManBuildOption));
    EXPECT_TRUE(fs::exists(own.back())) << own.back();
  }
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(ManRemoveMember(*project, source), 1);
  for (const std::string& f : own) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_EQ(project->FindMember(source, 1), nullptr);
  EXPECT_EQ(ManRemoveMember(*project, source), 0) << "a second time";
}

TEST_F(ServicesTest, CpuInfoFilesThatCanBeUsed) {
  const std::string good = cpu_info_file();
  const std::string empty = write("empty.csv", "");
  EXPECT_EQ(ManCheckCpuInfoFile(good, 1), 1);
  RecordingHost& host = *static_cast<RecordingHost*>(&ManGetHost());
  host.clear();
  EXPECT_EQ(ManCheckCpuInfoFile(empty, 1), 0);
  EXPECT_EQ(ManCheckCpuInfoFile(dir + "none.csv", 1), 0);
  // The codes are in the order of the two calls: E4021W for the file that exists but is empty,
  // E4132W for the one that does not exist.
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4021W", "E4132W"}));
  // The list may hold files besides the two given, so the test does not compare it whole. It
  // checks that the empty file is absent and that the good one comes last.
  const std::vector<std::string> listed = ManListUsableCpuInfoFiles({empty, good});
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(std::count(listed.begin(), listed.end(), empty), 0);
  EXPECT_EQ(listed.back(), good);
}

TEST_F(ServicesTest, ManagerPathsFallBackToTheWorkspace) {
  // The folder "gone" is never created. The fallback shows when the path is read: the workspace's
  // folder is returned in its place.
  ManSetManagerPath(2, dir + "gone");
  EXPECT_EQ(ManGetManagerPath(2), w->GetFolder()) << "a folder that is not there";
  ManSetManagerPath(2, mkdir("kept"));
  EXPECT_EQ(ManGetManagerPath(2), dir + "kept");
  EXPECT_EQ(ManGetManagerPath(7), w->GetFolder()) << "never set";
}

// Without a workspace a new workspace, project or file chooser starts in
// the folder the program was started in, not in the programs' folder.
class ManagerPathsWithoutWorkspace : public ModelTest {};
TEST_F(ManagerPathsWithoutWorkspace, StartInTheCurrentFolder) {
  ManSetManagerPath(1, "");
  const std::string cwd = fs::current_path().string();
  // The folder is returned with a closing slash, so /home/x gives /home/x/. The root already ends
  // in one and must not become "//".
  EXPECT_EQ(ManGetManagerPath(1), cwd == "/" ? cwd : cwd + "/");
}

TEST_F(ServicesTest, AFolderIsRemovedOnlyWhenEmpty) {
  CManProject* p = paged_project();
  ASSERT_NE(p, nullptr);
  ManTreeItem folder = ManFindFolderItem(*p, "Source Files");
  ASSERT_NE(folder, nullptr);
  // ManRemoveItem takes the member object, not the tree item, so the object that the folder's item
  // carries is looked up first.
  auto* folder_item = dynamic_cast<CManPrjMember*>(ManPrjPageGetItemObject(folder));
  ASSERT_NE(folder_item, nullptr);
  const std::string source = write("paged/main.c", "int x;\n");
  ASSERT_NE(ManAddMember(*p, source, 0, folder), nullptr);
  EXPECT_EQ(ManRemoveItem(folder_item, 0), 0) << "it holds main.c";
  // The refused call left the folder and its file in place. Once its only file is gone, the same
  // call succeeds and the folder's item disappears.
  EXPECT_EQ(ManRemoveMember(*p, source), 1);
  EXPECT_EQ(ManRemoveItem(folder_item, 0), 1);
  EXPECT_EQ(ManFindFolderItem(*p, "Source Files"), nullptr);
}

TEST_F(ServicesTest, AWorkspaceMemberIsFoundInASubProjectFirst) {
  // The project "other" is created first and gets the file first, so finding the member in "sub"
  // cannot come from the order of creation. The link to "app" is what puts "sub" ahead.
  CManProject* other = w->CreateProject(new_project("other.prj"));
  CManProject* sub = w->CreateProject(new_project("sub.prj", kManProjectLibrary));
  ASSERT_NE(other, nullptr);
  ASSERT_NE(sub, nullptr);
  const std::string shared = write("shared/common.c", "int x;\n");
  ASSERT_NE(ManAddMember(*other, shared, 0, nullptr), nullptr);
  ASSERT_NE(ManAddMember(*sub, shared, 0, nullptr), nullptr);
  // The link has to be made before the search, since it is what turns "sub" into a sub-project.
  ASSERT_EQ(ManLinkSubProjectByName("app", "sub"), 1);
  CManPrjMember* found = ManFindWorkspaceMember(shared);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(ManGetOwningProject(found), sub);
  EXPECT_EQ(ManFindWorkspaceMember(dir + "none.c"), nullptr);
}

TEST_F(ServicesTest, RemovingASourceDropsItsListingsFromEveryLinkerList) {
  // The capital M matters: the listings below are spelled main.lst and MAIN.lst, so they match the
  // source only when case is ignored.
  const std::string source = write("app/Main.c", "int x;\n");
  ASSERT_NE(ManAddMember(*project, source, 0, nullptr), nullptr);
  ASSERT_NE(project->AddConfig("Release", config), nullptr);
  auto linker_of = [](CManConfig* c) {
    std::unique_ptr<CToolOption> o = c->GetToolOption(kManToolLinker, nullptr, 1);
    return std::unique_ptr<CToolOptionLnk>(dynamic_cast<CToolOptionLnk*>(o.release()));
  };
  for (ManPos p = project->GetFirstConfigPos(); p != nullptr;) {
    CManConfig* c = project->GetNextConfig(p);
    std::unique_ptr<CToolOptionLnk> l = linker_of(c);
    ASSERT_NE(l, nullptr);
    // Two of the three entries belong to Main.c by base name, whatever their folder or case. Only
    // lst/filter.lst may remain after the removal.
    l->SetAbsListFileList({"lst/main.lst", "lst/filter.lst", "other/MAIN.lst"});
    l->SetArrayListFileList({"lst/main.lst"});
    // The option object belongs to this loop and is destroyed at the end of the turn, so the lists
    // set on it have to be stored in the configuration before that.
    c->StoreToolOption(l.get(), nullptr, kManToolLinker);
  }
  EXPECT_EQ(ManRemoveMember(*project, source), 1);
  for (ManPos p = project->GetFirstConfigPos(); p != nullptr;) {
    CManConfig* c = project->GetNextConfig(p);
    // The option is fetched again, so the lists compared are those the configuration now holds and
    // not the objects changed above.
    std::unique_ptr<CToolOptionLnk> l = linker_of(c);
    EXPECT_EQ(l->GetAbsListFileList(), std::vector<std::string>{"lst/filter.lst"}) << c->GetName();
    EXPECT_TRUE(l->GetArrayListFileList().empty()) << c->GetName();
  }
}

TEST_F(ServicesTest, AnIncludeFileMemberTakesThePlaceOfItsDependencyItem) {
  CManProject* p = paged_project();
  ASSERT_NE(p, nullptr);
  CManConfig* c = p->GetCurrentConfig();
  const ManTreeItem deps = p->GetDependenciesFolderItem();
  ASSERT_NE(deps, nullptr);
  const std::string header = write("paged/filter.h", "int f(void);\n");
  auto* source = dynamic_cast<CManFileMember*>(ManAddMember(*p, write("paged/filter.c", "int x;\n"), 0, nullptr));
  ASSERT_NE(source, nullptr);
  // The dependency is entered directly, without a build or a scan of the source, which is why
  // filter.c need not include the header.
  ASSERT_EQ(c->UpdateMemberDependencies(source, {header}, kManNameFull), 1);
  EXPECT_EQ(page.children(deps), std::vector<std::string>{"filter.h"});

  CManPrjMember* member = ManAddMember(*p, header, 0, nullptr);
  ASSERT_NE(member, nullptr);
  EXPECT_TRUE(page.children(deps).empty()) << "shown once, as the member";
  EXPECT_EQ(page.at(member->GetTreeItem())->image, kManImageHighlighted);

  // Removing the member must not take the dependency with it: filter.c still depends on the
  // header, so its item returns to the dependencies folder.
  EXPECT_EQ(ManRemoveItem(member, 0), 1);
  EXPECT_EQ(page.children(deps), std::vector<std::string>{"filter.h"}) << "a dependency again";
  // The page compares names only. These two lines check that the dependency object itself is still
  // known and is tied to a tree item again.
  ASSERT_NE(c->FindDependency(header, kManNameFull), nullptr);
  EXPECT_NE(c->FindDependency(header, kManNameFull)->GetTreeItem(), nullptr);
}

TEST_F(ServicesTest, PageQuestionsWithoutAPageAnswerNothing) {
  RecordingHost& host = *static_cast<RecordingHost*>(&ManGetHost());
  // The active document is a real member of the project, so the null selection below comes from
  // the missing page and not from the lack of a document to find.
  host.document = write("app/main.c", "int x;\n");
  ASSERT_NE(ManAddMember(*project, host.document, 0, nullptr), nullptr);
  EXPECT_EQ(ManGetSelectedModelItem(), nullptr) << "no page: nothing is selected";
  // The text starts as "old" to show that a call that finds nothing also clears its output instead
  // of leaving the last value in it.
  std::string path = "old";
  EXPECT_EQ(ManPrjPageGetSelectedPath(path, 260), 0);
  EXPECT_EQ(path, "");
  EXPECT_EQ(ManPrjPageGetSelectionCount(), 0);
  EXPECT_EQ(ManPrjPageGetObjectImage(project), -1);
  EXPECT_EQ(ManPrjPageFindItemText(project->GetTreeItem(), "x"), nullptr);
  ManTreeItem item = nullptr;
  std::string text = "old";
  EXPECT_EQ(ManPrjPageGetNextSelectedFile(item, 1, text), 0);
  EXPECT_EQ(text, "");
  host.document.clear();
}

TEST_F(ServicesTest, TheSelectedItemComesFromTheTreeOrTheActiveDocument) {
  // The local reference has the same name as the member function and hides it from its own
  // declaration on, so the call has to go through this->.
  RecordingHost& host = this->host();
  CManProject* p = paged_project();
  ASSERT_NE(p, nullptr);
  w->SetActiveProject(p);
  const ManTreeItem sources = ManFindFolderItem(*p, "Source Files");
  ASSERT_NE(sources, nullptr);
  CManPrjMember* main_c = ManAddMember(*p, write("paged/main.c", "int x;\n"), 0, sources);
  CManPrjMember* stack = ManAddMember(*p, write("paged/stack.asm", "\n"), 0, sources);
  ASSERT_NE(main_c, nullptr);
  ASSERT_NE(stack, nullptr);
  // A text that is not found is added as an item below the given one. It carries no object of its
  // own, which makes it the case to skip in the selection tests below.
  const ManTreeItem label = ManPrjPageFindItemText(main_c->GetTreeItem(), "note");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(ManPrjPageFindItemText(main_c->GetTreeItem(), "note"), label) << "found, not made again";
  EXPECT_EQ(ManPrjPageFindTreeItem(label), p) << "through the parent that carries the member";
  const ManTreeItem deps = p->GetDependenciesFolderItem();

  // Focused: the first selected item that carries an object, in selection
  // order; the file walk passes over the folders and items without files.
  page.focus = 1;
  // The order is chosen for the test: an item without an object comes first, then two folders,
  // then the files with stack.asm ahead of main.c, although main.c was added first.
  page.selected = {label, deps, sources, stack->GetTreeItem(), main_c->GetTreeItem()};
  EXPECT_EQ(ManPrjPageIsMultiSelect(), 1);
  ASSERT_NE(ManPrjPageGetItemObject(deps), nullptr);
  EXPECT_EQ(ManGetSelectedModelItem(), ManPrjPageGetItemObject(deps)) << "the note carries none";
  EXPECT_EQ(ManPrjPageGetNextSelected(main_c->GetTreeItem()), nullptr) << "the last one";
  std::vector<std::string> files;
  std::string text;
  // The call moves i on by itself and returns 0 when no file is left. Starting at the note, it
  // passes the two folders, gives [stack.asm], then [main.c], and ends.
  for (ManTreeItem i = ManPrjPageGetSelectedItem(); ManPrjPageGetNextSelectedFile(i, 1, text);) files.push_back(text);
  EXPECT_EQ(files, (std::vector<std::string>{"[stack.asm]", "[main.c]"}));

  // Unfocused: the active document's member, else the debugger window's.
  page.focus = 0;
  EXPECT_EQ(ManPrjPageGetSelectedItem(), nullptr);
  host.document = main_c->GetFullPath();
  EXPECT_EQ(ManGetSelectedModelItem(), main_c);
  // The document is cleared before the debugger's source is set, so each of the two is tried
  // alone.
  host.document.clear();
  host.debugger_source = stack->GetFullPath();
  EXPECT_EQ(ManGetSelectedModelItem(), stack);
  // A path that is no member of the project gives null, not the member found last.
  host.debugger_source = dir + "paged/none.c";
  EXPECT_EQ(ManGetSelectedModelItem(), nullptr);
  host.debugger_source.clear();
}

TEST_F(ServicesTest, ACheckedSetupFileIsBoldOnlyWhenCurrent) {
  CManProject* p = paged_project();
  ASSERT_NE(p, nullptr);
  CManConfig* c = p->GetCurrentConfig();
  const std::string a = write("paged/a.ini", "[a]\n"), b = write("paged/b.ini", "[b]\n");
  ManSetSetupFileNames({a, b}, c);
  std::vector<CManPrjMember*> items;
  ManCollectSetupFiles(items, c);
  // The items are used by index below, so a wrong count has to end the test here.
  ASSERT_EQ(items.size(), 2u);
  // Kept relative to the project's folder, found at their full paths.
  EXPECT_EQ(items[0]->GetStoredPath(), "a.ini");
  EXPECT_EQ(items[1]->GetFullPath(), b);
  EXPECT_EQ(ManGetFirstSetupFile(c), items[0]);
  // The collected items are not in the tree yet. They need tree items of their own before a bold
  // state can be set on them or read back.
  for (CManPrjMember* i : items)
    i->SetTreeItem(ManPrjPageInsertItem(p->GetConfigFolderItem(), i, i->GetName()));
  ManSetCurrentSetupFile(items[0], c);
  // The second item is made bold although it is not the current one, so that the check has a wrong
  // state to correct.
  ManPrjPageSetItemState(items[1]->GetTreeItem(), kManItemStateBold, kManItemStateBold);
  std::string stored;
  ASSERT_EQ(ManGetChipInfoItem(1, stored, c), 1);
  // The chip item is changed after its value was saved in stored. The check below has to bring the
  // saved value back, so the edit does not survive it.
  ASSERT_EQ(ManSetChipInfoItem(1, "edited", c), 1);

  EXPECT_EQ(ManCheckSetupFile(c, b), 1);
  EXPECT_EQ(page.at(items[1]->GetTreeItem())->state & kManItemStateBold, 0u) << "not the current one";
  std::string item1;
  ManGetChipInfoItem(1, item1, c);
  EXPECT_EQ(item1, stored) << "checked against the chip as stored";
  // The file checked is now the current one, so its item ends up bold. The result is 1 in both
  // cases: it tells that the file passed, not that it is current.
  EXPECT_EQ(ManCheckSetupFile(c, a), 1);
  EXPECT_EQ(page.at(items[0]->GetTreeItem())->state & kManItemStateBold, kManItemStateBold);
  EXPECT_EQ(ManCheckSetupFile(c, dir + "paged/none.ini"), 0);
}

}  // namespace
