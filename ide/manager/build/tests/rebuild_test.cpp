// The rebuild rule against file times set to the nanosecond, the result
// scale's summary lines, a link that would close a cycle, and the runner
// refused after Abort.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "ide/manager/build/engine.h"
#include "ide/manager/build/tests/project_fixture.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/store/project_file.h"

namespace {

// Tests the builder and the project operations against real files in a scratch folder and a host
// that records lines, boxes and events. The fixture gives one project with a source, a header and
// the path of the object its compiler options name; no compiler runs, since the tests write the
// object themselves. The rebuild cases set the times of these files and the option stamp, refresh
// the dependency times and only then ask the builder. The other tests read what the host recorded,
// clearing its lists first so that earlier output does not count.
void set_time(const std::string& path, int64_t seconds, long nanoseconds) {
  const timespec t[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  // A failed ASSERT returns from this helper only; the calling test goes on with the file's time
  // unset.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), t, 0), 0) << path;
}

class BuildTest : public AppProjectTest {
 protected:
  void SetUp() override {
    AppProjectTest::SetUp();
    source = project->GetFolder() + "main.c";
    header = project->GetFolder() + "main.h";
    // The paths are absolute and lie under dir, while write takes them relative to it, so the
    // prefix is cut off.
    write(source.substr(dir.size()), "int main(void) { return 0; }\n");
    write(header.substr(dir.size()), "#define X 1\n");
    member = dynamic_cast<CManFileMember*>(ManAddMember(*project, source, 0, nullptr));
    ASSERT_NE(member, nullptr);
    auto option = config->GetToolOption(kManToolCompiler, member, 1);
    ASSERT_TRUE(option);
    // The object's path comes from the member's compiler options, so the tests place the file
    // where the builder looks for it.
    config->GetToolFileName(option.get(), member, object, kManFileObject);
    std::filesystem::create_directories(std::filesystem::path(object).parent_path());
  }
  CManBuilder& builder() { return ManGetSettings()->builder(); }

  CManFileMember* member = nullptr;
  std::string source, header, object;
};

TEST_F(BuildTest, RebuildRuleByWholeFileTimes) {
  constexpr int64_t T = 2000000000;
  struct Case {
    const char* what;
    bool source_there, object_there;
    int64_t source_s;
    long source_ns;
    int64_t object_s;
    long object_ns;
    int64_t option_stamp;  // the configuration's compiler stamp
    int64_t header_s;      // 0: no include recorded; -1: recorded, then deleted
    int64_t target_s;      // 0: no target
    int rebuild, link;
  };
  // A rebuild needs something strictly newer than the object: a source at T+700 ns beats an object
  // at T+300 ns, but equal times do not. The option stamp counts whole seconds, so a stamp of T
  // leaves an object at T+900 ns current, while T+1 outdates one at T. A target ten seconds older
  // than the object asks for a link without a compile. A target time of 0 does not by itself ask
  // for a link.
  const Case cases[] = {
      {"missing source", false, true, T, 0, T, 0, 1, 0, 0, 1, 1},
      {"missing object", true, false, T, 0, T, 0, 1, 0, 0, 1, 1},
      {"object older than source", true, true, T, 0, T - 1, 0, 1, 0, 0, 1, 1},
      {"equal times", true, true, T, 5, T, 5, 1, 0, 0, 0, 0},
      {"same second, later nanoseconds", true, true, T, 700, T, 300, 1, 0, 0, 1, 1},
      {"options changed after the object", true, true, T, 0, T, 0, T + 1, 0, 0, 1, 1},
      {"options stamped within the object's second", true, true, T, 0, T, 900, T, 0, 0, 0, 0},
      {"include newer", true, true, T, 0, T, 0, 1, T + 5, 0, 1, 1},
      {"include deleted", true, true, T, 0, T, 0, 1, -1, 0, 0, 0},
      {"target older than the object", true, true, T, 0, T, 0, 1, 0, T - 10, 0, 1},
      {"target newer", true, true, T, 0, T, 0, 1, 0, T + 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The object of the case before would otherwise still be there for the missing object case.
    std::filesystem::remove(object);
    if (c.object_there) {
      write(object.substr(dir.size()), "obj");
      set_time(object, c.object_s, c.object_ns);
    }
    if (c.source_there) {
      write(source.substr(dir.size()), "int main(void) { return 0; }\n");
      set_time(source, c.source_s, c.source_ns);
    } else {
      std::filesystem::remove(source);
    }
    config->SetToolOptionEntry(nullptr, "-O 0", kManToolCompiler, "", c.option_stamp);
    if (c.header_s != 0) {
      write(header.substr(dir.size()), "#define X 1\n");
      set_time(header, c.header_s > 0 ? c.header_s : T, 0);
      // The header has to exist while it is recorded; deleting it only afterwards gives a
      // dependency whose file is gone, which must not force a rebuild.
      config->UpdateMemberDependencies(member, {header}, kManNameFull);
      if (c.header_s < 0) std::filesystem::remove(header);
    } else {
      // The empty list drops the header an earlier case recorded, so its time cannot decide this
      // one.
      config->UpdateMemberDependencies(member, {}, kManNameFull);
    }
    // Refreshed last, so the builder judges by the header's state after it was written, timed or
    // deleted.
    config->RefreshDependencyTimes();
    const ManFileTime target{c.target_s, 0};
    // Starts at 0 in each pass, so a 1 can only come from the call, which reports the link need
    // through this argument.
    int link = 0;
    EXPECT_EQ(builder().NeedsRebuild(config, member, target, link), c.rebuild);
    EXPECT_EQ(link, c.link);
  }
}

TEST_F(BuildTest, SummaryLineByResult) {
  RecordingHost& host = *static_cast<RecordingHost*>(&ManGetHost());
  // Results 0 to 3 have texts of their own; the values tried outside that range, 4, 255 and -1,
  // share the failed start text.
  const std::pair<int, const char*> cases[] = {{0, "No errors were detected."},   {1, "Warnings were detected."},
                                               {2, "Errors were detected."},      {3, "A fatal error was detected."},
                                               {4, "The start failed."},          {255, "The start failed."},
                                               {-1, "The start failed."}};
  for (const auto& [result, text] : cases) {
    host.lines.clear();
    builder().ReportResult(result);
    ASSERT_EQ(host.lines.size(), 3u);
    EXPECT_EQ(host.lines[0].text, "------------------------------");
    EXPECT_EQ(host.lines[1].text, text) << result;
  }
  // After Abort the summary says ended, and no tool starts any more.
  builder().BeginOperation(kManOpMake);
  // The abort holds until EndOperation: in between both runners return -1, and afterwards the same
  // command runs and returns 0.
  ManAbort();
  EXPECT_EQ(host.stops, 1);
  EXPECT_EQ(ManExecCommand("/bin/true"), -1);
  EXPECT_EQ(ManExecRedirectFile("/bin/true", dir + "out"), -1);
  host.lines.clear();
  // Even result 0 gives the ended text here, so the abort outranks the result.
  builder().ReportResult(0);
  EXPECT_EQ(host.lines[1].text, "Ended.");
  builder().EndOperation();
  EXPECT_EQ(ManExecCommand("/bin/true"), 0);
}

TEST_F(BuildTest, MissingToolEndsTheRunBeforeAnyStep) {
  ManGetSettings()->SetEnvVar({"PATH", dir + "none"});
  int linked = 0;
  builder().PrepareBuildTree(config);
  RecordingHost& host = *static_cast<RecordingHost*>(&ManGetHost());
  // Drops whatever preparing the tree wrote, so the two lines counted below come from MakeProject
  // alone.
  host.lines.clear();
  EXPECT_EQ(builder().MakeProject(config, 0, linked), -1);
  EXPECT_EQ(linked, 0);
  ASSERT_EQ(host.lines.size(), 2u);
  EXPECT_EQ(host.lines[0].text.rfind("--------------------Configuration: app.prj - Debug", 0), 0u) << "banner first";
  EXPECT_EQ(host.lines[1].text,
            "There is no executable file in the directories the environment variable PATH gives.(qcc513s)");
}

TEST_F(BuildTest, LinksThatWouldCloseACycleAreRefused) {
  CManProject* lib = w->CreateProject(new_project("lib.prj", kManProjectLibrary));
  CManProject* mid = w->CreateProject(new_project("mid.prj", kManProjectRelocatable));
  ASSERT_NE(lib, nullptr);
  ASSERT_NE(mid, nullptr);
  RecordingHost& host = *static_cast<RecordingHost*>(&ManGetHost());
  host.boxes.clear();
  // Builds the chain app, mid, lib. Names are taken with or without the extension.
  EXPECT_EQ(ManLinkSubProjectByName("app.prj", "mid"), 1);
  EXPECT_EQ(ManLinkSubProjectByName("mid.prj", "lib.prj"), 1);
  EXPECT_EQ(config->GetSubProjectConfig(mid), mid->GetCurrentConfig()) << "linked configuration by configuration";
  EXPECT_EQ(ManLinkSubProjectByName("app.prj", "mid.prj"), 0) << "a second link";
  EXPECT_EQ(ManLinkSubProjectByName("lib.prj", "app.prj"), 0) << "a cycle through mid";
  EXPECT_EQ(ManLinkSubProjectByName("app.prj", "app.prj"), 0) << "itself";
  // Three links were refused but only two boxes shown, so one refusal just returns 0.
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4310W", "E4310W"}));
  EXPECT_EQ(ManIsAncestorProject("lib", "app"), 1);
  EXPECT_EQ(ManUnlinkSubProjectByName("app", "mid"), 1);
  // The link from mid to lib still stands; cutting app from mid is enough to end the ancestry.
  EXPECT_EQ(ManIsAncestorProject("lib", "app"), 0);
  EXPECT_EQ(config->GetSubProjectConfig(mid), nullptr);
}

TEST_F(BuildTest, FolderScanTakesAFolderOf999FilesAndRefuses1000) {
  for (int n : {999, 1000}) {
    const std::string folder = "scan" + std::to_string(n) + "/";
    for (int i = 0; i < n; ++i) write(folder + "f" + std::to_string(i) + ".c");
    // Counted afresh in each pass, because main.c and the 999 files of the first pass stay in the
    // project. The refused folder adds none of its files, not the first 999.
    const int before = project->GetMemberCount(kManKindC);
    RecordingHost& host = *static_cast<RecordingHost*>(&ManGetHost());
    host.boxes.clear();
    const int bits = ManAddFolderMembers(*project, dir + folder, nullptr, "*.c", false, 0, kManAddQuiet);
    EXPECT_EQ(project->GetMemberCount(kManKindC) - before, n == 999 ? 999 : 0);
    EXPECT_EQ(bits & kManAddStopped, n == 999 ? 0 : kManAddStopped);
    EXPECT_EQ(host.box_codes(), n == 999 ? std::vector<std::string>{} : std::vector<std::string>{"E4243W"});
  }
}

TEST_F(BuildTest, FolderScanVisitsSubFoldersFirst) {
  write("tree/b.c");
  write("tree/a/x.c");
  write("tree/a/deep/y.asm");
  write("tree/readme.txt");
  ManAddFolderMembers(*project, dir + "tree", nullptr, "*.c;*.asm", true, 0, kManAddQuiet);
  std::vector<std::string> order;
  for (ManPos p = config->GetFirstMemberPos(); p != nullptr;) order.push_back(config->GetNextMember(p)->GetName());
  // main.c comes from the fixture. The deepest folder's y.asm follows, then x.c, then b.c of the
  // top folder; readme.txt matches neither pattern.
  EXPECT_EQ(order, (std::vector<std::string>{"main.c", "y.asm", "x.c", "b.c"}));
}

TEST_F(BuildTest, EventsPassOnWhileAProjectIsAnnounced) {
  struct Host : RecordingHost {
    void update_manager_info(int event, CManProject*, CManConfig*) override { events.push_back(event); }
    std::vector<int> events;
  } host;
  ManResetManagerInfo();
  ManNotifyManagerInfo(kManEventChanged, project, config);
  EXPECT_TRUE(host.events.empty()) << "nothing announced yet";
  ManNotifyManagerInfo(kManEventActivated, project, config);
  ManNotifyManagerInfo(kManEventActivated, project, config);
  // The first activation passes on 0 and 2. The second passes on 1 before the same pair, so a
  // repeated notification is not swallowed, unlike the repeated ManSetActiveProject below.
  EXPECT_EQ(host.events, (std::vector<int>{0, 2, 1, 0, 2}));
  host.events.clear();
  CManProject* other = w->CreateProject(new_project("other.prj"));
  ManNotifyManagerInfo(kManEventChanged, other, other->GetCurrentConfig());
  EXPECT_TRUE(host.events.empty()) << "not the active configuration";
  ManSetActiveProject(project);
  EXPECT_TRUE(host.events.empty()) << "the same project activated again";
  ManNotifyManagerInfo(kManEventWorkspaceClosed, nullptr, nullptr);
  ManNotifyManagerInfo(kManEventProjectSaved, project, config);
  // The 1 comes first, as it does between the two activations above.
  EXPECT_EQ(host.events, (std::vector<int>{1, 8}));
}

}  // namespace
