// Configurations on disk: the folder tree of a new project and of a copy,
// what a copy keeps, the names a project accepts, and the folders that
// cannot be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ide/manager/model/tests/model_fixture.h"

namespace {

namespace fs = std::filesystem;

class ConfigTest : public ModelTest {
 protected:
  // Every path below folder, relative, folders ending in '/'.
  static std::set<std::string> tree(const std::string& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
      std::string rel = fs::relative(e.path(), folder).string();
      if (e.is_directory()) rel += '/';
      out.insert(rel);
    }
    return out;
  }
  CManProject* create(const std::string& name, int kind = kManProjectAbsolute) {
    if (ManGetWorkspace() == nullptr) open_workspace();
    return ManGetWorkspace()->CreateProject(new_project(name, kind));
  }
};

TEST_F(ConfigTest, NewProjectMakesTheDebugTree) {
  write("sample/Debug/sample.sup", "left from before");
  CManProject* p = create("sample.prj");
  ASSERT_NE(p, nullptr);
  // The option folder also holds the option files of every tool's new
  // options. The old set-up file went, and no empty one takes its place:
  // the wizard makes the file when the set-up is first made.
  EXPECT_EQ(tree(dir + "sample"),
            (std::set<std::string>{"Debug/", "Debug/OPT/", "Debug/ABS/", "Debug/OBJ/", "Debug/LST/",
                                   "Debug/OPT/sample.opa", "Debug/OPT/sample.opc", "Debug/OPT/sample.opl",
                                   "Debug/OPT/sample.opb", "Debug/OPT/sample.opv"}));

  CManConfig* c = p->GetCurrentConfig();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetName(), "Debug");
  EXPECT_EQ(c->GetConfigIndex(), 0);
  EXPECT_EQ(c->GetObjectFolder(0), "Debug/OBJ/");
  EXPECT_EQ(c->GetObjectFolder(1), dir + "sample/Debug/OBJ/");
  EXPECT_EQ(c->GetOptionFolder(1), dir + "sample/Debug/OPT/");
  EXPECT_EQ(c->GetListFolder(1), dir + "sample/Debug/LST/");
  EXPECT_EQ(c->GetLoadModulePath(0), dir + "sample/Debug/ABS/sample.abs");
  EXPECT_EQ(c->GetCurrentSetupFile()->GetFullPath(), dir + "sample/Debug/sample.sup");
  EXPECT_EQ(c->GetChipName(), "KQ51242");
  ASSERT_NE(c->GetChipInfoList(), nullptr);
  ASSERT_GT(c->GetChipInfoList()->GetCount(), 2u);
  EXPECT_EQ(c->GetChipInfoList()->GetHead()->text, "KQ51242");
  EXPECT_EQ(c->GetBootRomFolderCount(), 0);  // not an FX chip
  EXPECT_EQ(p->GetDataFileEntry().GetFullPath(), dir + "sample/sample.dat");

  // The project's own folders, in the order a new project makes them.
  std::vector<std::string> folder_names;
  for (ManPos pos = p->GetFirstMemberOfKind(kManKindFolder); pos != nullptr;)
    folder_names.push_back(p->GetNextMemberOfKind(pos, kManKindFolder)->GetName());
  EXPECT_EQ(folder_names, (std::vector<std::string>{"Dependencies", "Debug", "Source Files", "Include Files"}));
  EXPECT_TRUE(host.boxes.empty()) << host.box_texts()[0];
}

TEST_F(ConfigTest, LoadModuleWithItsOwnFolderMakesNoAbs) {
  open_workspace();
  ManNewProject np = new_project("app.prj");
  np.load_module = dir + "out/app.abs";
  CManProject* p = ManGetWorkspace()->CreateProject(np);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(fs::exists(dir + "app/Debug/ABS"));
  EXPECT_EQ(p->GetCurrentConfig()->GetLoadModulePath(0), dir + "out/app.abs");
}

TEST_F(ConfigTest, EmptyArgumentsMakeNothing) {
  CManConfig c;
  auto project = std::make_unique<CManProject>(nullptr, dir + "x/x.prj");
  ASSERT_EQ(c.InitNew(project.get(), "Debug"), 1);
  const std::string f = dir + "x/";
  EXPECT_EQ(c.SetupNewProject(f, "x.prj", "x.abs", "", cpu_info_file(), 0), 0);
  EXPECT_EQ(c.SetupNewProject(f, "x.prj", "x.abs", "KQ51242", "", 0), 0);
  EXPECT_EQ(c.SetupNewProject(f, "", "x.abs", "KQ51242", cpu_info_file(), 0), 0);
  EXPECT_EQ(c.SetupNewProject("", "x.prj", "x.abs", "KQ51242", cpu_info_file(), 0), 0);
  EXPECT_FALSE(fs::exists(dir + "x"));
  EXPECT_EQ(c.InitFromTemplate(nullptr, "R"), 0);
}

TEST_F(ConfigTest, CopyKeepsChipOptionsMembersAndFlags) {
  CManProject* p = create("sample.prj");
  ASSERT_NE(p, nullptr);
  CManConfig* debug = p->GetCurrentConfig();
  CManFileMember* main = add_file(*p, "main.c");
  CManFileMember* filter = add_file(*p, "filter.c");
  ASSERT_NE(main, nullptr);
  ASSERT_NE(filter, nullptr);
  filter->SetBuildFlag(debug->GetConfigIndex(), 0);
  debug->SetToolOptionEntry(nullptr, "-O 2\r\n", kManToolCompiler, "-lsnx ON", kManStampNow);
  debug->UpdateMemberDependencies(main, {dir + "sample/filter.h"}, kManNameFull);

  write("sample/Release/sample.sup", "left from before");
  const ManPos pos = p->AddConfig("Release", debug);
  ASSERT_NE(pos, nullptr);
  CManConfig* release = ManList<CManConfig>::GetAt(pos);
  EXPECT_EQ(release->GetConfigIndex(), 1);
  for (const char* f : {"Release/", "Release/OPT/", "Release/ABS/", "Release/OBJ/", "Release/LST/"})
    EXPECT_TRUE(fs::exists(dir + "sample/" + f)) << f;
  // Its set-up file is listed, but not made.
  EXPECT_EQ(release->GetCurrentSetupFile()->GetFullPath(), dir + "sample/Release/sample.sup");
  EXPECT_FALSE(fs::exists(dir + "sample/Release/sample.sup"));
  EXPECT_EQ(release->GetChipName(), "KQ51242");
  EXPECT_EQ(release->GetLoadModulePath(0), dir + "sample/Release/ABS/sample.abs");
  EXPECT_EQ(release->GetChipInfoList()->GetCount(), debug->GetChipInfoList()->GetCount());
  std::string text, other;
  ASSERT_EQ(release->GetToolOptionTexts(nullptr, kManToolCompiler, text, other), 1);
  EXPECT_EQ(text, "-O 2\r\n");
  EXPECT_EQ(other, "-lsnx ON");
  EXPECT_EQ(release->GetMemberCount(), 2);
  EXPECT_EQ(main->GetBuildFlag(1), 1);
  EXPECT_EQ(filter->GetBuildFlag(1), 0);
  EXPECT_EQ(main->GetBuildFileName(release, kManBuildObject), dir + "sample/Release/OBJ/main.obj");
  ASSERT_EQ(main->GetDependencyCount(1), 1);
  ManPos d = main->GetFirstDependencyPos(1);
  ManDependencyEntry* dep = main->GetNextDependency(1, d);
  EXPECT_EQ(dep->GetOwner(), release);  // the copy's own entry
  EXPECT_EQ(dep->GetCount(), 1);
  EXPECT_EQ(release->FindDependency(dir + "sample/filter.h", kManNameFull), dep);

  // A name of another case is the same configuration name.
  EXPECT_EQ(p->AddConfig("release", debug), nullptr);
  EXPECT_EQ(p->AddConfig("Release", nullptr), nullptr);
  EXPECT_EQ(p->AddConfig("", nullptr), nullptr);
  EXPECT_EQ(p->GetConfigCount(), 2);

  // A configuration of its own builds the project's files as well.
  CManConfig* own = ManList<CManConfig>::GetAt(p->AddConfig("Own", nullptr));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetConfigIndex(), 2);
  EXPECT_EQ(own->GetMemberCount(), 2);
  EXPECT_EQ(filter->GetBuildFlag(2), 1);

  // The project's children are its configurations in order; a
  // configuration and a member have none.
  std::vector<CManItem*> children;
  for (ManPos c = ManItemGetFirstChildPos(p); c != nullptr;) children.push_back(ManItemGetNextChild(p, c));
  EXPECT_EQ(children, (std::vector<CManItem*>{debug, release, own}));
  EXPECT_EQ(ManItemGetFirstChildPos(debug), nullptr);
  EXPECT_EQ(ManItemGetFirstChildPos(main), nullptr);
  EXPECT_EQ(ManItemGetFirstChildPos(nullptr), nullptr);
}

TEST_F(ConfigTest, FoldersThatCannotBeMade) {
  CManProject* p = create("sample.prj");
  ASSERT_NE(p, nullptr);
  CManConfig* debug = p->GetCurrentConfig();
  host.clear();

  write("sample/Bad", "a file where the folder goes");
  EXPECT_EQ(p->AddConfig("Bad", debug), nullptr);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4123W"});

  host.clear();
  write("sample/Opt/OPT", "a file where the option folder goes");
  EXPECT_EQ(p->AddConfig("Opt", debug), nullptr);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4123W"});
  EXPECT_TRUE(fs::is_directory(dir + "sample/Opt"));  // what was made stays
  EXPECT_EQ(p->GetConfigCount(), 1);

  host.clear();
  write("sample/Obj/OBJ", "a file where the object folder goes");
  const ManPos pos = p->AddConfig("Obj", debug);
  ASSERT_NE(pos, nullptr);
  // The folder's own message, then what to do about it.
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4123W", "I0209W"}));
  EXPECT_EQ(ManList<CManConfig>::GetAt(pos)->GetObjectFolder(0), "Obj/OBJ/");
  EXPECT_TRUE(fs::is_directory(dir + "sample/Obj/LST"));
}

TEST_F(ConfigTest, NamesADeletionAndTheOnlyConfiguration) {
  struct Case {
    const char* name;
    int valid;
  };
  const Case cases[] = {{"Release_2", 1}, {"R2", 1}, {"_", 1}, {"", 0}, {"Re lease", 0},
                        {"Re-lease", 0},  {"\x95\x5C", 0}, {"R.2", 0}};
  for (const Case& c : cases) EXPECT_EQ(ManIsValidConfigName(c.name), c.valid) << c.name;

  CManProject* p = create("sample.prj");
  ASSERT_NE(p, nullptr);
  CManConfig* debug = p->GetCurrentConfig();
  EXPECT_EQ(p->DeleteConfig(debug), 0);  // a project needs one
  EXPECT_EQ(p->DeleteConfig(nullptr), 0);
  CManFileMember* main = add_file(*p, "main.c");
  CManConfig* a = ManList<CManConfig>::GetAt(p->AddConfig("A", debug));
  CManConfig* b = ManList<CManConfig>::GetAt(p->AddConfig("B", debug));
  a->SetObjectFolder("objA");
  main->SetBuildFlag(a->GetConfigIndex(), 0);
  debug->SetToolOptionEntry(main, "-O 1\r\n", kManToolCompiler, "", kManStampNow);
  a->SetToolOptionEntry(main, "-O 2\r\n", kManToolCompiler, "", kManStampNow);
  EXPECT_EQ(p->DeleteConfig(debug), 1);
  std::string text, other;
  EXPECT_EQ(a->GetToolOptionTexts(main, kManToolCompiler, text, other), 1);  // A's own entry stays A's
  EXPECT_EQ(text, "-O 2\r\n");
  EXPECT_EQ(p->GetCurrentConfig(), a);
  EXPECT_EQ(a->GetConfigIndex(), 0);
  EXPECT_EQ(b->GetConfigIndex(), 1);
  EXPECT_EQ(main->GetSlotCount(), 2);
  EXPECT_EQ(main->GetBuildFlag(0), 0);  // A's slot moved down with it
  EXPECT_EQ(main->GetBuildFileName(a, kManBuildObject), dir + "sample/objA/main.obj");
  EXPECT_EQ(a->GetMemberCount(), 1);
  EXPECT_EQ(p->FindConfig("b"), b);
  EXPECT_EQ(p->FindConfig("Debug"), nullptr);
}

}  // namespace
