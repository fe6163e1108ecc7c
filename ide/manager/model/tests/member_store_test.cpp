// A project's members: refusals, look-up by path, runs by kind and the
// hash the look-up stands on.
#include <gtest/gtest.h>

#include "ide/manager/model/tests/model_fixture.h"

namespace {

// Gives each test an empty project at p/sample.prj in the scratch folder. A member inserted as
// main.c is therefore looked up as dir + "p/main.c".
class MemberStoreTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    project = std::make_unique<CManProject>(nullptr, dir + "p/sample.prj");
  }
  // Resolves path against the project's folder and passes the position on; null means that the
  // project refused the member.
  ManPos insert(const std::string& path, int kind, int32_t extra = 0) {
    ManFileEntryPair entry(path, project->GetFolder(), 1, project.get());
    return project->InsertMember(entry, kind, extra, 1);
  }
  std::vector<std::string> walk(int kind) {
    std::vector<std::string> names;
    // GetNextMemberOfKind moves p on by itself, so the loop has no step of its own and ends when p
    // becomes null.
    for (ManPos p = project->GetFirstMemberOfKind(kind); p != nullptr;)
      if (CManPrjMember* m = project->GetNextMemberOfKind(p, kind)) names.push_back(m->GetName());
    return names;
  }
  std::unique_ptr<CManProject> project;
};

TEST_F(MemberStoreTest, PathsThatDifferInCaseAreTwoMembers) {
  ASSERT_NE(insert("main.c", kManKindC), nullptr);
  ASSERT_NE(insert("MAIN.C", kManKindC), nullptr);
  EXPECT_EQ(project->GetMemberCount(kManKindC), 2);
  EXPECT_EQ(project->FindMember(dir + "p/main.c", 0)->GetName(), "main.c");
  EXPECT_EQ(project->FindMember(dir + "p/MAIN.C", 0)->GetName(), "MAIN.C");
  EXPECT_EQ(project->FindMember(dir + "p/Main.c", 0), nullptr);
  EXPECT_TRUE(host.boxes.empty());

  // The same path again is refused with its path.
  EXPECT_EQ(insert("./main.c", kManKindC), nullptr);
  // The leading ./ is resolved before the paths are compared, so ./main.c meets p/main.c. Exactly
  // one box is expected.
  ASSERT_EQ(host.box_codes(), std::vector<std::string>{"E4240W"});
  EXPECT_NE(host.boxes[0].text.find(dir + "p/main.c"), std::string::npos);
}

// Thousands of members, the same names in several folders: each is found
// by its own path, the walk gives them in the order they came, and a path
// given twice is still refused.
TEST_F(MemberStoreTest, ALargeInsertKeepsItsOrderAndEveryPath) {
  std::vector<std::string> order;
  for (int i = 0; i < 2800; ++i) {
    // Four neighbours share a name and differ in folder: i = 4 to 7 give src0/s1.c to src3/s1.c.
    // 2800 inserts thus make 700 names in each of four folders, and a look-up by name alone would
    // return the wrong member.
    const std::string path = "src" + std::to_string(i % 4) + "/s" + std::to_string(i / 4) + ".c";
    ASSERT_NE(insert(path, kManKindC), nullptr) << path;
    order.push_back(path);
  }
  std::vector<std::string> walked;
  for (ManPos p = project->GetFirstMemberOfKind(kManKindC); p != nullptr;)
    if (CManPrjMember* m = project->GetNextMemberOfKind(p, kManKindC)) walked.push_back(m->GetStoredPath());
  EXPECT_EQ(walked, order);
  for (const std::string& path : order) {
    CManPrjMember* m = project->FindMember(dir + "p/" + path, 0);
    ASSERT_NE(m, nullptr) << path;
    EXPECT_EQ(m->GetStoredPath(), path);
  }
  // i % 4 never reaches 4, so src4 was not made. The next path merely ends in s1.c: a look-up that
  // compared only the tail of a path would wrongly find something.
  EXPECT_EQ(project->FindMember(dir + "p/src4/s1.c", 0), nullptr);
  EXPECT_EQ(project->FindMember(dir + "p/xs1.c", 0), nullptr);
  EXPECT_TRUE(host.boxes.empty());
  // This path came in at i = 30, since 30 % 4 is 2 and 30 / 4 is 7. The refusal must leave the
  // count at 2800.
  EXPECT_EQ(insert("src2/s7.c", kManKindC), nullptr);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4240W"});
  EXPECT_EQ(project->GetMemberCount(kManKindC), 2800);
}

TEST_F(MemberStoreTest, RefusedKindsAndFoldersGiveNoMessage) {
  // Kinds that name a group, kinds a member cannot have and numbers out of range all give null
  // without a box. A caller has to test the returned position, as the user is told nothing.
  for (int kind : std::initializer_list<int>{kManKindNone, kManKindUnused, kManKindDependency, kManKindTarget, kManKindSources, kManKindAll,
                   kManKindSetupFile, kManKindBuildable, kManKindWorkspace, -1, 20, 1 << 30})
    EXPECT_EQ(insert("x.c", kind), nullptr) << kind;
  // A folder given twice is refused silently, unlike a file given twice, which brings up E4240W.
  ASSERT_NE(insert("Source Files", kManKindFolder, 1), nullptr);
  EXPECT_EQ(insert("Source Files", kManKindFolder, 1), nullptr);
  EXPECT_EQ(insert("", kManKindC), nullptr);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(project->GetMemberCount(kManKindAll), 1);
}

TEST_F(MemberStoreTest, SameObjectNameInTheOlderFormatOnly) {
  ASSERT_NE(insert("a.c", kManKindC), nullptr);
  ASSERT_NE(insert("a.asm", kManKindAsm), nullptr);  // two sources of one object: the index tells
  // The new index does not hold the members yet: a.c goes in with 1, and a.asm, which has the same
  // base name, then gets 0. Letter case counts, so A.asm is a new base name and gives 1 again.
  project->CreateBaseNameIndex();
  EXPECT_EQ(project->AddToBaseNameIndex(project->FindMember(dir + "p/a.c", 0)), 1);
  EXPECT_EQ(project->AddToBaseNameIndex(project->FindMember(dir + "p/a.asm", 0)), 0);
  ASSERT_NE(insert("A.asm", kManKindAsm), nullptr);  // A.obj is another file here
  EXPECT_EQ(project->AddToBaseNameIndex(project->FindMember(dir + "p/A.asm", 0)), 1);

  // In the old format the clash is refused at the insert itself, not left to the index. The E4241W
  // box names the shared base name and, after a carriage return, the full path of the member that
  // already has it.
  auto old = std::make_unique<CManProject>(nullptr, dir + "q/old.prj");
  old->SetFileFormat(kManFormatOld);
  ManFileEntryPair c("a.c", old->GetFolder(), 1, old.get()), s("a.asm", old->GetFolder(), 1, old.get());
  ASSERT_NE(old->InsertMember(c, kManKindC, 0, 1), nullptr);
  EXPECT_EQ(old->InsertMember(s, kManKindAsm, 0, 1), nullptr);
  ASSERT_EQ(host.box_codes(), std::vector<std::string>{"E4241W"});
  EXPECT_NE(host.boxes[0].text.find("a\r" + dir + "q/a.c"), std::string::npos);
}

TEST_F(MemberStoreTest, RunsKeepKindsTogetherInOrder) {
  insert("one.c", kManKindC);
  insert("sum.asm", kManKindAsm);
  insert("two.c", kManKindC);
  insert("lib.lib", kManKindLibrary);
  insert("three.c", kManKindC);
  insert("x.h", kManKindHeader);
  std::vector<std::string> all;
  for (ManPos p = project->GetMemberListHead(); p != nullptr;) all.push_back(project->GetNextNamedMember(p)->GetName());
  // A member goes to the end of its kind's run, not to the end of the whole list: three.c came
  // after lib.lib but stands before sum.asm.
  EXPECT_EQ(all, (std::vector<std::string>{"one.c", "two.c", "three.c", "sum.asm", "lib.lib", "x.h"}));
  EXPECT_EQ(walk(kManKindC), (std::vector<std::string>{"one.c", "two.c", "three.c"}));
  EXPECT_EQ(walk(kManKindSources), (std::vector<std::string>{"one.c", "two.c", "three.c", "sum.asm"}));
  EXPECT_EQ(walk(kManKindBuildable), (std::vector<std::string>{"one.c", "two.c", "three.c", "sum.asm", "lib.lib"}));
  EXPECT_EQ(walk(kManKindObject), std::vector<std::string>{});
  // Three C files and one assembler file; the library and the header are not sources.
  EXPECT_EQ(project->GetMemberCount(kManKindSources), 4);
  EXPECT_EQ(project->GetMemberCount(kManKindAll), 6);

  // The run's ends follow removals.
  project->RemoveMember(project->FindMember(dir + "p/three.c", 0));
  // The run has now lost its last member and its first one. If either end still pointed at a
  // removed member, four.c could not be placed behind two.c.
  project->RemoveMember(project->FindMember(dir + "p/one.c", 0));
  insert("four.c", kManKindC);
  EXPECT_EQ(walk(kManKindC), (std::vector<std::string>{"two.c", "four.c"}));
  project->RemoveMember(project->FindMember(dir + "p/two.c", 0));
  project->RemoveMember(project->FindMember(dir + "p/four.c", 0));
  // A run that has lost its last member has no first position, so a walk of that kind does not
  // start.
  EXPECT_EQ(project->GetFirstMemberOfKind(kManKindC), nullptr);
  EXPECT_EQ(project->RemoveMember(nullptr), 0);
  // Seven members came in and four were removed; sum.asm, lib.lib and x.h are left.
  EXPECT_EQ(project->GetMemberCount(kManKindAll), 3);
}

TEST_F(MemberStoreTest, RenameAndMoveKeepTheLookUp) {
  CManPrjMember* m = ManList<CManPrjMember>::GetAt(insert("main.c", kManKindC));
  insert("other.c", kManKindC);
  // A rename to the name the member already has counts as done and does not clash with the member
  // itself.
  EXPECT_EQ(project->RenameMember(m, "main.c", 0), 1);
  EXPECT_EQ(project->RenameMember(m, "Main.c", 0), 1);  // another file name here
  EXPECT_EQ(project->FindMember(dir + "p/Main.c", 0), m);
  EXPECT_EQ(project->FindMember(dir + "p/main.c", 0), nullptr);
  // The name belongs to another member, so the rename gives 0. Neither this refusal nor the next
  // one may change the member's name, which is checked below.
  EXPECT_EQ(project->RenameMember(m, "other.c", 0), 0);
  EXPECT_EQ(project->RenameMember(m, "gone.c", 1), 0);  // must exist
  EXPECT_EQ(m->GetName(), "Main.c");

  ManFileEntry same("./", project->GetFolder(), 0, nullptr);
  // MoveMemberFolder has three answers: 1 for a move, -1 when the member is already in that
  // folder, and 0 for a null member or folder. The entry ./ resolves to the project's own folder,
  // hence -1.
  EXPECT_EQ(project->MoveMemberFolder(m, &same, 0), -1);
  ManFileEntry src("src", project->GetFolder(), 0, nullptr);
  EXPECT_EQ(project->MoveMemberFolder(m, &src, 0), 1);
  EXPECT_EQ(project->FindMember(dir + "p/src/Main.c", 0), m);
  EXPECT_EQ(project->MoveMemberFolder(m, &src, 0), -1);
  EXPECT_EQ(project->MoveMemberFolder(nullptr, &src, 0), 0);
  EXPECT_EQ(project->MoveMemberFolder(m, nullptr, 0), 0);
}

TEST_F(MemberStoreTest, BucketsOfAnyName) {
  // Folder and extension do not enter the hash, so both paths fall into bucket 1003. Members that
  // share a base name can then be found in one bucket.
  EXPECT_EQ(CManProjectBase::HashMemberName("/x/abc.c"), 1003u);
  EXPECT_EQ(CManProjectBase::HashMemberName("abc.asm"), 1003u);
  // The byte 0x9F is negative where char is signed, and the lengths go from an empty name to one
  // past PATH_MAX. The result has to stay a valid bucket number for each of them.
  for (size_t n : std::initializer_list<size_t>{0, 1, 300, PATH_MAX, PATH_MAX + 1})
    EXPECT_LT(CManProjectBase::HashMemberName(std::string(n, '\x9F') + ".c"), kManMemberBuckets);
  ManList<CManPrjMember>* list = nullptr;
  // The bucket number is taken in 64 bits: 1 << 40 cut down to 32 bits would be 0, which is a
  // valid bucket.
  for (int64_t b : {int64_t{-1}, int64_t{1009}, int64_t{1} << 40}) EXPECT_EQ(project->GetBucketList(b, list), -1);
  EXPECT_EQ(project->GetBucketList(5, list), -1);  // empty
  insert("abc.c", kManKindC);
  // An empty bucket answers -1 just as a number out of range does. Once abc.c is in, the bucket
  // its hash names answers 0 and hands out the list.
  EXPECT_EQ(project->GetBucketList(1003, list), 0);
  EXPECT_EQ(list->GetCount(), 1u);
}

TEST_F(MemberStoreTest, ProjectKindAndModifiedFlag) {
  project->ClearModified();
  // A refused kind gives 0 and leaves the project's kind as it was; a change that is taken gives 1
  // and sets the modified flag.
  EXPECT_EQ(project->SetKind(0), 0);
  EXPECT_EQ(project->GetKind(), kManProjectAbsolute);
  EXPECT_EQ(project->SetKind(kManProjectLibrary), 1);
  EXPECT_EQ(project->IsModified(), 1);
}

}  // namespace
