// Absurd arguments answer as an empty model would, never with a crash.
#include <gtest/gtest.h>

#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/tests/model_fixture.h"

namespace {

// Calls the workspace, project and configuration functions with null pointers, empty names,
// indexes far out of range and names at the path limit. It goes through three states in order: no
// workspace, a workspace without projects, and one project with a configuration. Calls that return
// nothing are covered merely by the test running on past them.
class BadArgumentsTest : public ModelTest {};

TEST_F(BadArgumentsTest, NoneForEveryObject) {
  EXPECT_EQ(ManGetWorkspace(), nullptr);
  EXPECT_EQ(ManIsWorkspaceOpen(), 0);
  std::string name;
  EXPECT_EQ(ManWorkspaceGetNextProjectName(0, name), 0);
  EXPECT_EQ(ManAddProjectConfig("p", "Debug", "R"), 0);
  EXPECT_EQ(ManDeleteProjectConfig("p", "Debug"), 0);
  ManSetProjectConfigByName("p", "Debug");
  EXPECT_EQ(ManGetActiveConfig(), nullptr);
  EXPECT_EQ(ManLinkConfigToSubProjectConfig(nullptr, nullptr, 1), 0);
  EXPECT_EQ(ManProjectsDifferInAbi(nullptr, nullptr), 0);

  CManWorkspace* w = open_workspace();
  EXPECT_EQ(w->AddProject(nullptr), nullptr);
  EXPECT_EQ(w->RemoveProject(nullptr), 0);
  EXPECT_EQ(w->SetActiveProject(nullptr), 0);  // no list yet
  EXPECT_EQ(w->AddExistingProject(dir + "p/p.prj", 1), nullptr);  // no reader
  // An otherwise usable request without a chip makes the set-up fail.
  ManNewProject bad = new_project("p.prj");
  bad.chip.clear();
  EXPECT_EQ(w->CreateProject(bad), nullptr);
  // CreateProject puts the project in the list before setting it up, so a count of 0 shows that
  // the failed one was taken out again.
  EXPECT_EQ(w->GetProjectCount(), 0);

  CManProject* p = w->CreateProject(new_project("p.prj"));
  ASSERT_NE(p, nullptr);
  CManConfig* c = p->GetCurrentConfig();
  // A configuration can be added without another one to start from.
  EXPECT_EQ(p->AddConfig("R", nullptr) != nullptr, true);
  EXPECT_EQ(p->SelectConfig(nullptr), 0);
  EXPECT_EQ(p->FindConfig(""), nullptr);
  EXPECT_EQ(p->AddParentProject(nullptr), nullptr);
  EXPECT_EQ(p->AddSubProject(nullptr), nullptr);
  EXPECT_EQ(p->RemoveParentPosition(nullptr), 0);
  EXPECT_EQ(p->RenameMember(nullptr, "x.c", 0), 0);
  EXPECT_EQ(p->CheckBaseNameConflict(nullptr, nullptr), 0);
  EXPECT_EQ(p->AddToBaseNameIndex(nullptr), 0);
  EXPECT_EQ(p->GetCommandList(-1), nullptr);
  EXPECT_EQ(p->GetCommandList(12), nullptr);
  EXPECT_EQ(p->SetCommandList(3, nullptr), 0);
  EXPECT_EQ(p->CopyCommandListOut(99, nullptr), 0);
  EXPECT_EQ(c->AddMember(nullptr), nullptr);
  EXPECT_EQ(c->MoveMemberToHead(nullptr), nullptr);
  EXPECT_EQ(c->MoveMemberAfter(nullptr, nullptr), nullptr);
  c->RemoveMemberAt(nullptr);
  EXPECT_EQ(c->FindMember(""), nullptr);
  EXPECT_EQ(c->AddSubProjectLink(nullptr), 0);
  EXPECT_EQ(c->RemoveSubProjectLink(nullptr), 0);
  EXPECT_EQ(c->GetSubProjectConfig(nullptr), nullptr);
  EXPECT_EQ(c->AddSetupFile(""), nullptr);
  EXPECT_EQ(c->RemoveSetupFile(nullptr), 0);
  EXPECT_EQ(c->SetChipValue("x", -1), 0);
  EXPECT_EQ(c->SetChipValue("x", 1 << 30), 0);
  EXPECT_EQ(c->GetToolFileName(nullptr, nullptr, name, 4), 0);
  c->StoreToolOption(nullptr, nullptr, 0);
  EXPECT_EQ(c->SetToolOptionEntryAt(nullptr, "", "", 0), 0);
  EXPECT_EQ(c->FindToolOptionEntryExact(nullptr, 1 << 30), nullptr);
  EXPECT_EQ(c->FindDependency("", kManNameFull), nullptr);

  // Paths at the system's limit and one past it are names like any other.
  const std::string long_name = std::string(PATH_MAX - 2, 'n') + ".c";
  // The name alone has PATH_MAX characters: PATH_MAX - 2 times 'n' plus the two of ".c". With the
  // project's folder in front, the full path looked up next is longer than the limit.
  CManFileMember* m = add_file(*p, long_name);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(p->FindMember(p->GetFolder() + long_name, 0), m);
  // One character more, PATH_MAX + 1, is still accepted.
  EXPECT_NE(add_file(*p, "x" + long_name), nullptr);
  EXPECT_EQ(c->UpdateMemberDependencies(m, {std::string(PATH_MAX + 1, 'h')}, kManNameStored), 1);
  // The overlong include name was stored as a single entry, neither dropped nor split.
  EXPECT_EQ(c->GetDependencyEntryCount(), 1);
}

}  // namespace
