// A project made for the KQ51242 from the C example, copied to a second
// configuration and linked with a library sub-project: every file name
// the build will use, read back from the model alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/options/tool_option.h"

namespace {

class FlowTest : public ModelTest {
 protected:
  // The list file index of an option object, expanded for a member.
  static std::string list_file(CManConfig* config, CManPrjMember* member, int kind, int index) {
    std::unique_ptr<CToolOption> o = config->GetToolOption(kind, member, 1);
    std::string pattern, out;
    if (!o || !o->GetListFileName(pattern, kManNameBuffer, index)) return {};
    ManExpandResponseMacros(pattern, out, config, member);
    return out;
  }
  static std::string option_file(CManConfig* config, CManPrjMember* member, int kind) {
    std::unique_ptr<CToolOption> o = config->GetToolOption(kind, member, 1);
    std::string out;
    return o && config->GetToolFileName(o.get(), member, out, kManFileOption) ? out : std::string();
  }
};

TEST_F(FlowTest, ExampleProjectGivesEveryBuildFileName) {
  const std::string example = std::string(M513_SOURCE_DIR) + "/examples/c/";
  for (const char* f : {"main.c", "filter.c", "filter.h", "stack.asm"})
    std::filesystem::copy_file(example + f, mkdir("sample") + "/" + f);
  CManWorkspace* w = open_workspace();
  CManProject* app = w->CreateProject(new_project("sample.prj"));
  CManProject* lib = w->CreateProject(new_project("dsp.prj", kManProjectLibrary));
  ASSERT_NE(app, nullptr);
  ASSERT_NE(lib, nullptr);
  w->SetActiveProject(app);
  CManConfig* debug = app->GetCurrentConfig();
  const std::string p = dir + "sample/";

  CManFileMember* main = add_file(*app, p + "main.c");
  CManFileMember* filter = add_file(*app, "filter.c");
  CManFileMember* stack = add_file(*app, "stack.asm");
  ASSERT_TRUE(main && filter && stack);
  EXPECT_EQ(main->GetStoredPath(), "main.c");  // kept relative to the project
  debug->UpdateMemberDependencies(main, {p + "filter.h"}, kManNameFull);
  debug->UpdateMemberDependencies(filter, {p + "filter.h"}, kManNameFull);
  debug->SetToolOptionEntry(filter, "-O 2\r\n", kManToolCompiler, "", kManStampNow);
  EXPECT_EQ(debug->WriteOptionFiles(kManEntriesMember, kManToolCompiler, filter), 0);

  CManConfig* release = ManList<CManConfig>::GetAt(app->AddConfig("Release", debug));
  ASSERT_NE(release, nullptr);
  app->AddSubProject(lib);
  lib->AddParentProject(app);
  ASSERT_EQ(ManLinkConfigToSubProjectConfig(release, lib->GetCurrentConfig(), 0), 1);
  ASSERT_EQ(ManLinkConfigToSubProjectConfig(debug, lib->GetCurrentConfig(), 0), 1);

  for (CManConfig* c : {debug, release}) {
    const std::string n = c->GetName() + "/";
    SCOPED_TRACE(n);
    std::vector<std::string> objects;
    for (ManPos pos = c->GetFirstMemberPos(); pos != nullptr;)
      objects.push_back(c->GetNextMember(pos)->GetBuildFileName(c, kManBuildObject));
    EXPECT_EQ(objects, (std::vector<std::string>{p + n + "OBJ/main.obj", p + n + "OBJ/filter.obj",
                                                 p + n + "OBJ/stack.obj"}));
    EXPECT_EQ(option_file(c, nullptr, kManToolCompiler), p + n + "OPT/sample.opc");
    EXPECT_EQ(option_file(c, nullptr, kManToolAssembler), p + n + "OPT/sample.opa");
    EXPECT_EQ(option_file(c, filter, kManToolCompiler), p + n + "OPT/filter.opp");
    EXPECT_EQ(filter->GetBuildFileName(c, kManBuildOption), p + n + "OPT/filter.opp");
    EXPECT_EQ(main->GetBuildFileName(c, kManBuildOption), "");
    EXPECT_EQ(list_file(c, main, kManToolCompiler, 0), p + n + "LST/main.lst");
    EXPECT_EQ(list_file(c, stack, kManToolAssembler, 0), p + n + "LST/stack.lst");
    EXPECT_EQ(main->GetAnalysisFileName(c, kManBuildObject), n + "OPT/main.tpi");
    const int slot = c->GetConfigIndex();
    ASSERT_EQ(main->GetDependencyCount(slot), 1);
    ManPos d = main->GetFirstDependencyPos(slot);
    EXPECT_EQ(main->GetNextDependency(slot, d)->GetFullPath(), p + "filter.h");
    EXPECT_EQ(c->FindDependency(p + "filter.h", kManNameFull)->GetCount(), 2);
    EXPECT_EQ(c->GetLoadModulePath(0), p + n + "ABS/sample.abs");
    EXPECT_EQ(c->GetSubProjectConfig(lib)->GetLoadModulePath(0), dir + "dsp/Debug/ABS/dsp.lib");
    EXPECT_TRUE(std::filesystem::exists(p + n + "OPT/filter.opp"));
  }
  EXPECT_TRUE(host.boxes.empty()) << host.box_texts()[0];
}

}  // namespace
