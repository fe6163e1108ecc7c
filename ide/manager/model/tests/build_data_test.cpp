// What the build reads of a configuration: the files of each member, the
// include files the sources share, and the window the configuration
// fills when it is shown.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/tests/model_fixture.h"

namespace {

// Checks what a build and the project window get from a configuration: output file names, member
// order, shared include files, source-control status and the window's texts. Each test starts with
// a recording page in the host and an active project "sample.prj", whose current configuration is
// Debug. Tests change members or configurations through the project and then read the result back
// from the configuration or from the recorded page.
class BuildDataTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    host.page = &page;
    open_workspace();
    project = ManGetWorkspace()->CreateProject(new_project("sample.prj"));
    ASSERT_NE(project, nullptr);
    ManGetWorkspace()->SetActiveProject(project);
    config = project->GetCurrentConfig();
  }
  RecordingPage page;
  CManProject* project = nullptr;
  CManConfig* config = nullptr;
};

TEST_F(BuildDataTest, FileNamesOfEachKind) {
  const std::string obj = dir + "sample/Debug/OBJ/", opt = dir + "sample/Debug/OPT/";
  struct Case {
    const char* path;
    std::string object;
    std::string analysis_out;
    std::string analysis_opt;
  };
  // Sources get an object in the OBJ folder under their base name, while objects and libraries
  // stand for themselves. Analysis names are relative to the project's folder and exist for
  // sources only; C input gets ".oci" and assembler input ".oai" as the option file.
  const Case cases[] = {
      {"main.c", obj + "main.obj", "Debug/OPT/main.tpi", "Debug/OPT/main.oci"},
      {"x.i", obj + "x.obj", "Debug/OPT/x.tpi", "Debug/OPT/x.oci"},
      {"sum.asm", obj + "sum.obj", "Debug/OPT/sum.tpi", "Debug/OPT/sum.oai"},
      {"ext.obj", dir + "sample/ext.obj", "", ""},
      {"m.rel", dir + "sample/m.rel", "", ""},
      {"/opt/lib/c.lib", "/opt/lib/c.lib", "", ""},
  };
  for (const Case& c : cases) {
    CManFileMember* m = add_file(*project, c.path);
    ASSERT_NE(m, nullptr) << c.path;
    EXPECT_EQ(m->GetBuildFileName(config, kManBuildObject), c.object) << c.path;
    EXPECT_EQ(m->GetBuildFileName(config, kManBuildOption), "") << c.path;  // no options of its own
    EXPECT_EQ(m->GetAnalysisFileName(config, kManBuildObject), c.analysis_out) << c.path;
    EXPECT_EQ(m->GetAnalysisFileName(config, kManBuildOption), c.analysis_opt) << c.path;
    EXPECT_EQ(m->GetBuildFileName(nullptr, kManBuildObject), "");
    // A file kind outside the known ones answers an empty name, just as a missing configuration
    // does.
    EXPECT_EQ(m->GetBuildFileName(config, 3), "");
  }
  CManFileMember* main = config->FindMember(dir + "sample/main.c");
  ASSERT_NE(main, nullptr);
  // The output base name replaces the source's own in both the object and the option file: main.c
  // now gives boot.obj and, below, boot.opp.
  main->SetOutputBaseName("boot");
  EXPECT_EQ(main->GetBuildFileName(config, kManBuildObject), obj + "boot.obj");
  // Only a member with options of its own has an option file. The same question answered an empty
  // name in the loop above.
  config->SetToolOptionEntry(main, "-O 1\r\n", kManToolCompiler, "", kManStampNow);
  EXPECT_EQ(main->GetBuildFileName(config, kManBuildOption), opt + "boot.opp");
  CManFileMember* sum = config->FindMember(dir + "sample/sum.asm");
  config->SetToolOptionEntry(sum, "-g\r\n", kManToolAssembler, "", kManStampNow);
  EXPECT_EQ(sum->GetBuildFileName(config, kManBuildOption), opt + "sum.ops");

  // The kernel configuration source builds no object of its own.
  ManFileEntryPair cfg("kernel.cfg", project->GetFolder(), 1, project);
  // InsertMember answers a list position, and GetAt turns that into the member.
  CManPrjMember* k = ManList<CManPrjMember>::GetAt(project->InsertMember(cfg, kManKindConfigSource, 0, 1));
  EXPECT_EQ(k->GetBuildFileName(config, kManBuildObject), "");

  // Slots outside the array answer nothing.
  for (int index : {-1, 1, 1 << 30}) {
    EXPECT_EQ(main->GetBuildFlag(index), 0);
    EXPECT_EQ(main->GetOptionEntry(index), nullptr);
    EXPECT_EQ(main->GetDependencyList(index), nullptr);
    EXPECT_EQ(main->RemoveConfigData(index), 0);
    EXPECT_EQ(main->CopyConfigData(index, config), -1);
    main->SetBuildFlag(index, 0);
  }
}

TEST_F(BuildDataTest, BuildOrderOfTheMembers) {
  CManFileMember* a = add_file(*project, "a.c");
  CManFileMember* b = add_file(*project, "b.asm");
  CManFileMember* c = add_file(*project, "c.c");
  auto order = [this] {
    std::vector<std::string> names;
    for (ManPos p = config->GetFirstMemberPos(); p != nullptr;) names.push_back(config->GetNextMember(p)->GetName());
    return names;
  };
  EXPECT_EQ(order(), (std::vector<std::string>{"a.c", "b.asm", "c.c"}));
  // The member to move is named directly, and the others keep their order behind it.
  ASSERT_NE(config->MoveMemberToHead(c), nullptr);
  EXPECT_EQ(order(), (std::vector<std::string>{"c.c", "a.c", "b.asm"}));
  // The first argument is the place to follow and the second the member that moves: a goes behind
  // b, which turns c, a, b into c, b, a.
  ASSERT_NE(config->MoveMemberAfter(b->GetListPosition(0), a), nullptr);
  EXPECT_EQ(order(), (std::vector<std::string>{"c.c", "b.asm", "a.c"}));
  // A member placed behind itself stays where it is, and its own position is the answer.
  EXPECT_EQ(config->MoveMemberAfter(a->GetListPosition(0), a), a->GetListPosition(0));
  EXPECT_EQ(order(), (std::vector<std::string>{"c.c", "b.asm", "a.c"}));
  EXPECT_EQ(config->FindMember(dir + "sample/b.asm"), b);
  // Upper and lower case count as different in member paths.
  EXPECT_EQ(config->FindMember(dir + "sample/B.asm"), nullptr);
  // Removing the member from the project takes it out of the configuration's order too.
  project->RemoveMember(b);
  EXPECT_EQ(order(), (std::vector<std::string>{"c.c", "a.c"}));
}

TEST_F(BuildDataTest, IncludeFilesAreSharedAndCounted) {
  CManFileMember* main = add_file(*project, "main.c");
  CManFileMember* filter = add_file(*project, "filter.c");
  const std::string header = write("sample/filter.h", "int f(int);\n");
  const std::string other = write("sample/other.h", "\n");
  // Three references make two entries: filter.h is named by both sources and counts 2, other.h
  // only by main.c.
  ASSERT_EQ(config->UpdateMemberDependencies(main, {header, other}, kManNameFull), 1);
  ASSERT_EQ(config->UpdateMemberDependencies(filter, {header}, kManNameFull), 1);
  ManDependencyEntry* shared = config->FindDependency(header, kManNameFull);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->GetCount(), 2);
  EXPECT_EQ(config->GetDependencyEntryCount(), 2);
  // This search takes the bare file name and finds the same entry as the full path does.
  EXPECT_EQ(config->FindDependencyByName("filter.h"), shared);
  EXPECT_EQ(config->FindDependency(dir + "sample/FILTER.H", kManNameFull), nullptr);
  EXPECT_EQ(page.children(project->GetDependenciesFolderItem()), (std::vector<std::string>{"filter.h", "other.h"}));

  // The same list again changes nothing.
  project->ClearModified();
  ASSERT_EQ(config->UpdateMemberDependencies(main, {other, header}, kManNameFull), 1);
  EXPECT_EQ(project->IsModified(), 0);
  EXPECT_EQ(shared->GetCount(), 2);

  // Times: a file's whole time, 0 once it is gone.
  config->RefreshDependencyTimes();
  EXPECT_FALSE(shared->GetTime().IsZero());
  std::filesystem::remove(other);
  config->RefreshDependencyTimes();
  // The entry of a deleted file stays, with a zero time, for as long as a source still refers to
  // it.
  EXPECT_TRUE(config->FindDependency(other, kManNameFull)->GetTime().IsZero());

  // An include dropped from main goes when nobody else has it.
  ASSERT_EQ(config->UpdateMemberDependencies(main, {header}, kManNameFull), 1);
  EXPECT_EQ(config->FindDependency(other, kManNameFull), nullptr);
  EXPECT_EQ(page.children(project->GetDependenciesFolderItem()), std::vector<std::string>{"filter.h"});
  // A source leaving the configuration gives its references back.
  project->RemoveMember(filter);
  // Only main.c refers to the header now, so the entry survives with a count of 1 and goes with
  // the last source.
  EXPECT_EQ(shared->GetCount(), 1);
  project->RemoveMember(main);
  EXPECT_EQ(config->GetDependencyEntryCount(), 0);
  EXPECT_EQ(config->GetMemberCount(), 0);

  CManPrjMember* not_a_source = add_file(*project, "lib.lib");
  // A library has no include files, so the update is refused even though the cast lets it be
  // passed.
  EXPECT_EQ(config->UpdateMemberDependencies(static_cast<CManFileMember*>(not_a_source), {header}, 1), 0);
  EXPECT_EQ(config->UpdateMemberDependencies(nullptr, {header}, 1), 0);
}

TEST_F(BuildDataTest, StatusPerConfigurationPathAndCounts) {
  // A member named through the configuration's folders is a file of
  // each configuration: each keeps its own source-control status.
  ManFileEntryPair cfg("%(CONFIGPATH)/kernel.cfg", project->GetFolder(), 1, project);
  CManPrjMember* k = ManList<CManPrjMember>::GetAt(project->InsertMember(cfg, kManKindConfigSource, 0, 0));
  ASSERT_NE(k, nullptr);
  const std::string debug_path = dir + "sample/Debug/kernel.cfg", release_path = dir + "sample/Release/kernel.cfg";
  // Without a path argument the folder macro is resolved for the current configuration, here
  // Debug.
  EXPECT_EQ(k->GetFullPath(), debug_path);
  k->SetStatus(1, &debug_path);
  k->SetStatus(2, &release_path);
  EXPECT_EQ(k->GetStatus(&debug_path), 1);
  EXPECT_EQ(k->GetStatus(&release_path), 2);
  CManPrjMember* plain = add_file(*project, "main.c");
  // -1 means that no status was set yet.
  EXPECT_EQ(plain->GetStatus(), -1);
  plain->SetStatus(3, &debug_path);
  // The path of main.c does not depend on the configuration, so it has one status: set under the
  // Debug path, it is read back under the Release one.
  EXPECT_EQ(plain->GetStatus(&release_path), 3);

  ManDependencyEntry e(config, "a.h");
  EXPECT_EQ(e.GetFullPath(), dir + "sample/a.h");
  EXPECT_EQ(e.GetCount(), 1);
  e.Release();
  // The second release finds the count at 0 already and must not take it below.
  e.Release();
  EXPECT_EQ(e.GetCount(), 0);

  // An option folder that cannot be entered is refused and emptied.
  host.clear();
  EXPECT_EQ(config->SetOptionFolder("missing"), 0);
  EXPECT_EQ(config->GetOptionFolder(0), "");
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4127W"});
  EXPECT_EQ(config->SetOptionFolder("Debug/OPT"), 1);
}

TEST_F(BuildDataTest, HeaderMemberIsMarkedInsteadOfListedTwice) {
  CManFileMember* main = add_file(*project, "main.c");
  ManFileEntryPair h("filter.h", project->GetFolder(), 1, project);
  CManPrjMember* header = ManList<CManPrjMember>::GetAt(project->InsertMember(h, kManKindHeader, 0, 1));
  // The header gets its window item by hand, since the image checked below belongs to that item.
  header->SetTreeItem(page.insert_item(project->GetTreeItem(), header, "filter.h"));
  // Of the two includes, filter.h is a member already, so it is highlighted there and only other.h
  // appears under the dependencies.
  config->UpdateMemberDependencies(main, {dir + "sample/filter.h", dir + "sample/inc/other.h"}, kManNameFull);
  EXPECT_EQ(page.children(project->GetDependenciesFolderItem()), std::vector<std::string>{"other.h"});
  EXPECT_EQ(page.at(header->GetTreeItem())->image, kManImageHighlighted);

  // Moved away, the header's old path is listed again; renamed onto the
  // other include, it stands for that one.
  ManFileEntry inc("inc", project->GetFolder(), 0, nullptr);
  // The member's path becomes sample/inc/filter.h while main.c still includes sample/filter.h.
  // That include no longer has a member, so it is listed behind other.h and the highlight goes.
  ASSERT_EQ(project->MoveMemberFolder(header, &inc, 0), 1);
  EXPECT_EQ(page.children(project->GetDependenciesFolderItem()), (std::vector<std::string>{"other.h", "filter.h"}));
  EXPECT_EQ(page.at(header->GetTreeItem())->image, kManImageNormal);
  // The new name in the new folder gives sample/inc/other.h, exactly the path of the second
  // include.
  ASSERT_EQ(project->RenameMember(header, "other.h", 0), 1);
  EXPECT_EQ(project->FindMember(dir + "sample/inc/other.h", 0), header);
}

TEST_F(BuildDataTest, ShownConfigurationNamesTheProjectItem) {
  ASSERT_NE(page.at(project->GetTreeItem()), nullptr);
  EXPECT_EQ(page.at(project->GetTreeItem())->text, "sample.abs - \"sample.prj\" [Debug]");
  // The bold mark comes from SetUp, which made the project active.
  EXPECT_EQ(page.at(project->GetTreeItem())->state & kManItemStateBold, kManItemStateBold);
  EXPECT_EQ(page.children(project->GetConfigFolderItem()), std::vector<std::string>{"sample.sup"});
  EXPECT_EQ(page.children(project->GetTreeItem()),
            (std::vector<std::string>{"Dependencies", "Debug", "Source Files", "Include Files"}));

  CManConfig* release = ManList<CManConfig>::GetAt(project->AddConfig("Release", config));
  // The load module is renamed before the configuration is selected, so the item's text below has
  // to show both the new name and the new configuration.
  release->SetLoadModuleName("fast.abs");
  ASSERT_EQ(project->SelectConfig(release), 1);
  EXPECT_EQ(page.at(project->GetTreeItem())->text, "fast.abs - \"sample.prj\" [Release]");
  EXPECT_EQ(page.children(project->GetConfigFolderItem()), std::vector<std::string>{"sample.sup"});

  // The older format has one configuration and does not name it.
  project->SetFileFormat(kManFormatOld);
  // Shown again after the format change: the load module and project names stay, and "[Release]"
  // drops out of the text.
  release->ShowInProjectWindow();
  EXPECT_EQ(page.at(project->GetTreeItem())->text, "fast.abs - \"sample.prj\"");
}

TEST_F(BuildDataTest, WithoutAPageEveryItemIsNone) {
  // The page is taken away before the project is created, so none of its window items can be made.
  host.page = nullptr;
  CManProject* p = ManGetWorkspace()->CreateProject(new_project("quiet.prj"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetTreeItem(), nullptr);
  EXPECT_EQ(p->GetDependenciesFolderItem(), nullptr);
  CManFileMember* main = add_file(*p, "main.c");
  // Dependencies are kept in the configuration even when there is no window to list them in, so
  // the update still succeeds.
  EXPECT_EQ(p->GetCurrentConfig()->UpdateMemberDependencies(main, {dir + "quiet/a.h"}, kManNameFull), 1);
  EXPECT_EQ(p->GetCurrentConfig()->ShowInProjectWindow(), 1);
}

}  // namespace
