// Source control through a stand-in provider the tests build: the
// provider loaded once, the commands each status and capability allows,
// the operations with their dialog answered by the test, the statuses
// they leave, and the messages of the provider's codes.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/item/file_time.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/scc_providers.h"
#include "ide/manager/scc/scc_ops.h"
#include "ide/manager/scc/scc_wrap.h"
#include "ide/manager/store/memory_page.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/store/workspace_life.h"
#include "platform/shared_library.h"

namespace {

namespace fs = std::filesystem;

using SetFn = void (*)(const char*, int32_t, const char*);
using LogFn = const char* (*)();

// The stand-in as the test reaches it: the same library the manager
// loads.
struct StandIn {
  // The tests rely on this open and the manager's reaching one instance of the library: what set
  // stores here is what the manager's calls then act on.
  explicit StandIn(const std::string& path) {
    std::string why;
    library = plat::open_library(path, why);
    set = reinterpret_cast<SetFn>(plat::library_symbol(library, "StandInSet"));
    log_fn = reinterpret_cast<LogFn>(plat::library_symbol(library, "StandInLog"));
  }
  // Gives up only the test's own handle. The manager never closes its handle, so once loaded there
  // the library and its settings outlive the test.
  ~StandIn() { plat::close_library(library); }
  // The text pointer is good only during the call, so the library has to copy what it wants to
  // keep.
  void operator()(const char* key, int32_t value, const std::string& text = {}) { set(key, value, text.c_str()); }
  std::string log() { return log_fn(); }
  void* library = nullptr;
  SetFn set = nullptr;
  LogFn log_fn = nullptr;
};

// GoogleTest builds a new fixture object for each test, but the library's state is shared by all
// of them. Tests call start, then bind where they need a context, and script the provider through
// stand_in and the dialogs through host.
class SccTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // Clears what an earlier test left in the library, which would otherwise decide the answers
    // here.
    stand_in("reset", 0);
    page = std::make_unique<ManMemoryPage>();
    host.page = page.get();
    ManInstallProjectFileReader();
  }
  void TearDown() override {
    if (CManWorkspace* w = ManGetWorkspace()) {
      // GetNextProject returns the project at p and moves p on, so the loop has no step of its
      // own.
      for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) w->GetNextProject(p)->SetSourceControlContext(nullptr);
      w->SetSourceControlContext(nullptr);
    }
    ManAdoptWorkspace(nullptr);
    ManSetProjectFileReader(nullptr);
    // host holds a bare pointer to the page, so it is cleared before the page is destroyed.
    host.page = nullptr;
    page.reset();
    ModelTest::TearDown();
  }
  // The provider at path selected, a project in a workspace bound to it.
  void start(const std::string& path = M513_SCC_STAND_IN) {
    // The provider is registered before the settings are created. A failed ASSERT_ leaves only
    // this helper, not the test that called it.
    ASSERT_EQ(ManRegisterSccProvider("Stand-in", path, true), 1);
    ManCreateSettings();
    open_workspace();
    project = ManGetWorkspace()->CreateProject(new_project("one.prj"));
    ASSERT_NE(project, nullptr);
    for (const char* name : {"main.c", "util.c"}) {
      write(std::string("one/") + name, "int x;\n");
      ASSERT_NE(add_file(*project, dir + "one/" + name), nullptr);
    }
    // Puts the project file on disk, where later tests fetch it and watch it for changes.
    ASSERT_EQ(ManSaveProjectFile(*project, 1), 1);
  }
  // Needs start first. The context kept on the project is also the key under which files() lists
  // its paths.
  void bind() {
    void* context = nullptr;
    ASSERT_EQ(ManSccOpenProject(0, project->GetFullPath(), context, "", "one", 1), 0);
    ASSERT_NE(context, nullptr);
    project->SetSourceControlContext(context);
  }
  // Takes the binding as it is at the call: before bind the names land under a null context.
  ManPtrMapPair files(std::initializer_list<const char*> names) {
    ManPtrMapPair map;
    for (const char* n : names) map.AddName(project->GetSourceControlContext(), dir + "one/" + n);
    return map;
  }
  // The operation dialog answered: OK with a comment, or cancelled; what
  // it was asked kept.
  void answer_dialog(int button, int keep = 0, std::vector<int>* operations = nullptr) {
    // Each call answers one dialog, so an operation that shows two needs two calls. The lambda
    // copies its captures, but operations is a pointer, and its vector must live until the dialog
    // has run.
    host.answer_modal([=](const ManModalRequest& r) {
      EXPECT_EQ(r.template_id, kManSccOperationDialog);
      auto* request = static_cast<ManSccOperationRequest*>(r.data);
      if (operations != nullptr) operations->push_back(request->operation);
      // The answers are written even when button is Cancel, so a cancelled operation has to ignore
      // them.
      request->comment = "why";
      request->keep_checked_out = keep;
      return button;
    });
  }
  StandIn stand_in{M513_SCC_STAND_IN};
  std::unique_ptr<ManMemoryPage> page;
  CManProject* project = nullptr;
};

// The capabilities are set before ManSccInitProvider, which takes them over from the provider.
// Each status is then tried against every operation: 6 statuses by 11 operations give 66 checks.
TEST_F(SccTest, CommandsByStatusAndCapability) {
  stand_in("caps", 0x4 | 0x8 | 0x10 | 0x1 | 0x80);
  start();
  ASSERT_EQ(ManSccInitProvider(), 1);
  // Against 0x1, the extra bit in 0x3 swaps Checkout for Checkin and Uncheckout, the one in 0x9
  // only takes Checkout away, and the one in 0x41 leaves nothing but Add. The unknown status -1
  // has every bit set, yet must count as 0.
  const struct {
    int32_t status;
    std::vector<int> enabled;
  } cases[] = {
      {0, {kManSccAdd}},
      {-1, {kManSccAdd}},
      {0x1,
       {kManSccGet, kManSccCheckout, kManSccRemove, kManSccCompare, kManSccHistory, kManSccProperties,
        kManSccShowChanged}},
      {0x3,
       {kManSccGet, kManSccCheckin, kManSccUncheckout, kManSccRemove, kManSccCompare, kManSccHistory, kManSccProperties,
        kManSccShowChanged}},
      {0x9, {kManSccGet, kManSccRemove, kManSccCompare, kManSccHistory, kManSccProperties, kManSccShowChanged}},
      {0x41, {kManSccAdd}},
  };
  // The last number, 8, is no named operation and is in no enabled list, so it must be off for
  // each status.
  const int operations[] = {
      kManSccGet,     kManSccCheckout, kManSccCheckin,    kManSccUncheckout,  kManSccAdd, kManSccRemove,
      kManSccCompare, kManSccHistory,  kManSccProperties, kManSccShowChanged, 8};
  for (const auto& c : cases)
    for (int op : operations) {
      const bool on = std::find(c.enabled.begin(), c.enabled.end(), op) != c.enabled.end();
      EXPECT_EQ(ManSccIsEnabledForStatus(op, c.status), on ? 1 : 0) << "status " << c.status << " operation " << op;
    }
}

TEST_F(SccTest, SeveralFilesAndBindings) {
  start();
  bind();
  stand_in("status", 1, dir + "one/main.c");
  stand_in("status", 1, dir + "one/util.c");
  // A second binding with two files of its own.
  void* other = nullptr;
  // A second context with no CManProject behind it; its files need not exist on disk, as only
  // their statuses are asked.
  ASSERT_EQ(ManSccOpenProject(0, dir + "two/two.prj", other, "", "two", 1), 0);
  ManPtrMapPair map = files({"main.c", "util.c"});
  map.AddName(other, dir + "two/a.c");
  map.AddName(other, dir + "two/b.c");
  stand_in("status", 1, dir + "two/a.c");
  stand_in("status", 1, dir + "two/b.c");
  // Compare and Properties are off for files spread over two bindings, although each file's status
  // would allow them; Checkout takes several files and stays on.
  EXPECT_EQ(ManSccMapHasCandidate(kManSccCompare, map), 0);
  EXPECT_EQ(ManSccMapHasCandidate(kManSccProperties, map), 0);
  EXPECT_EQ(ManSccMapHasCandidate(kManSccCheckout, map), 1);
  // History of several files only where the provider offers it.
  stand_in("caps", 0x7FFFFFFF & ~0x20000000 & ~0x400000);
  // Starting the provider again is what makes the manager see the changed capabilities.
  ASSERT_EQ(ManSccInitProvider(), 1);
  EXPECT_EQ(ManSccMapHasCandidate(kManSccHistory, map), 0);
  // Only 0x400000 differs from the run before, so that bit alone turns History of several files
  // on.
  stand_in("caps", 0x7FFFFFFF & ~0x20000000);
  ASSERT_EQ(ManSccInitProvider(), 1);
  EXPECT_EQ(ManSccMapHasCandidate(kManSccHistory, map), 1);
  // One binding of two files: tested file by file.
  EXPECT_EQ(ManSccMapHasCandidate(kManSccCompare, files({"main.c", "util.c"})), 1);
  // No project holds this context, so TearDown would not reach it.
  ManSccCloseProject(other);
}

// One map goes through the whole cycle, and the cached status follows: 1 after Add, 3 after
// Checkout, still 3 after a Checkin that keeps the files, 1 after Uncheckout.
TEST_F(SccTest, OperationsAndTheStatusesTheyLeave) {
  start();
  bind();
  stand_in("log", 0);
  ManPtrMapPair map = files({"main.c", "util.c"});
  answer_dialog(kManAnswerOk);
  EXPECT_EQ(ManSccAdd(0, map, 0, 0), 0);
  // Read from the cache without asking the provider, so this holds only if the operation itself
  // refreshed the statuses.
  EXPECT_EQ(ManSccCachedStatus(project->GetSourceControlContext(), dir + "one/main.c"), 1);
  answer_dialog(kManAnswerOk);
  EXPECT_EQ(ManSccDoCheckout(0, map, 0), 0);
  EXPECT_EQ(ManSccCachedStatus(project->GetSourceControlContext(), dir + "one/util.c"), 3);
  answer_dialog(kManAnswerOk, 1);
  EXPECT_EQ(ManSccDoCheckin(0, map, 0, 0), 0);
  EXPECT_EQ(ManSccCachedStatus(project->GetSourceControlContext(), dir + "one/util.c"), 3) << "kept checked out";
  // The dialog's comment and its keep choice both reach the provider, the choice as flag 4096.
  EXPECT_NE(stand_in.log().find("comment why flags 4096"), std::string::npos) << stand_in.log();
  answer_dialog(kManAnswerCancel);
  EXPECT_EQ(ManSccUncheckout(0, map, 0), kSccCancelled);
  answer_dialog(kManAnswerOk);
  // The cancelled run before left the files in the map, so the same map serves again.
  EXPECT_EQ(ManSccUncheckout(0, map, 0), 0);
  EXPECT_EQ(ManSccCachedStatus(project->GetSourceControlContext(), dir + "one/util.c"), 1);
  // No files: nothing to ask.
  ManPtrMapPair none;
  EXPECT_EQ(ManSccRemove(0, none, 0), kSccCancelled);
  // Without an answer queued, a dialog for the empty map would have shown up here.
  EXPECT_EQ(host.unanswered, 0);
}

TEST_F(SccTest, AddThatMovesAMember) {
  start();
  bind();
  write("one/kept/main.c", "int x;\n");  // where the provider put it
  // Makes the provider report another folder for an added file. The file name main.c stays the
  // same, so the member is expected to move there.
  stand_in("move_to", 0, dir + "one/kept");
  ManPtrMapPair map = files({"main.c"});
  answer_dialog(kManAnswerOk);
  EXPECT_EQ(ManSccAdd(0, map, 0, 0), 0);
  // The same name elsewhere moves the member; a new name is not followed.
  EXPECT_EQ(project->FindMember(dir + "one/main.c", 1), nullptr);
  // With the lookup of the old path giving null, this shows the member moved rather than being
  // added a second time.
  EXPECT_NE(project->FindMember(dir + "one/kept/main.c", 1), nullptr);
  EXPECT_EQ(project->FindMember(dir + "one/kept/renamed_main.c", 1), nullptr);
}

TEST_F(SccTest, CompareShowChangedHistory) {
  start();
  bind();
  stand_in("status", 1, dir + "one/main.c");
  stand_in("status", 1, dir + "one/util.c");
  ManPtrMapPair map = files({"main.c", "util.c"});
  answer_dialog(kManAnswerOk);
  EXPECT_EQ(ManSccShowChangedFiles(0, map), 0);
  // When no file differs, the choice of files is the only dialog and a message ends the operation.
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0233W"});
  // One that differs: shown in the dialog's result mode, no message.
  host.clear();
  stand_in("differs", 1, dir + "one/util.c");
  // A fresh map, because the operation narrows the one it is given.
  ManPtrMapPair again = files({"main.c", "util.c"});
  std::vector<int> asked;
  answer_dialog(kManAnswerOk, 0, &asked);
  // The second answer is for the list of differing files; both dialogs carry the same operation
  // number, as asked shows.
  answer_dialog(kManAnswerOk, 0, &asked);
  EXPECT_EQ(ManSccShowChangedFiles(0, again), 0);
  EXPECT_TRUE(host.box_codes().empty());
  EXPECT_EQ(asked, (std::vector<int>{kManSccShowChanged, kManSccShowChanged}));
  // The caller's map went from two files to the one that differs.
  EXPECT_EQ(again.lists().at(project->GetSourceControlContext()), std::vector<std::string>{dir + "one/util.c"});
  // Compare of one file runs without a dialog.
  stand_in("log", 0);
  ManPtrMapPair one = files({"util.c"});
  // The provider's own answer for a file that differs; it is positive, so no error.
  EXPECT_EQ(ManSccDiff(0, one), 6);
  EXPECT_NE(stand_in.log().find("SccDiff " + dir + "one/util.c 0"), std::string::npos);
  // History without the capability.
  stand_in("caps", 0x80);
  ASSERT_EQ(ManSccInitProvider(), 1);
  // Refused before any dialog, for which no answer is queued.
  EXPECT_EQ(ManSccHistory(0, one), kSccNotSupported);
}

TEST_F(SccTest, ErrorTexts) {
  // Strings 8729 to 8759 are 31 texts, so with codes counted from -1 down, -32 is the first
  // without a text of its own.
  const struct {
    int code;
    const char* text;  // empty: no box
  } cases[] = {
      {-32, "Unknown"}, {-15, "An unspecified error occurred."}, {-1, "Initialisation failed."}, {3, ""}, {0, ""}};
  for (const auto& c : cases) {
    // Boxes pile up in host, so each case starts from none.
    host.clear();
    ManSccErrorMessage(c.code);
    if (*c.text) {
      ASSERT_EQ(host.box_codes(), std::vector<std::string>{"E4756W"}) << c.code;
      EXPECT_NE(host.box_texts()[0].find(c.text), std::string::npos) << host.box_texts()[0];
    } else {
      EXPECT_TRUE(host.boxes.empty()) << c.code;
    }
  }
}

TEST_F(SccTest, ProviderStart) {
  // This version is refused, while 0x00010001 is the one a usable provider reports in these tests.
  stand_in("version", 0x00010000);
  start();
  EXPECT_EQ(ManSccInitProvider(), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4755W"});
  // Unusable from now on: not tried again.
  host.clear();
  // A version that would be accepted no longer helps: the failed start is remembered, and the
  // second attempt shows no box.
  stand_in("version", 0x00010001);
  EXPECT_EQ(ManSccInitProvider(), 0);
  EXPECT_TRUE(host.boxes.empty());
  void* context = nullptr;
  EXPECT_EQ(ManSccOpenProject(0, project->GetFullPath(), context, "", "one", 1), kSccInitFailed);
}

TEST_F(SccTest, ProvidersThatCannotServe) {
  // A path that cannot be loaded is tried once: a provider put there
  // later is not loaded.
  const std::string late = dir + "late.so";
  // Nothing exists at this path yet, but the entry can still be registered and selected; the load
  // fails at its first use.
  start(late);
  EXPECT_EQ(SccGetVersion(), 0);
  EXPECT_EQ(SccCheckout(nullptr, 0, 0, nullptr, "", 0, nullptr), kSccNonSpecific);
  fs::copy_file(M513_SCC_STAND_IN, late);
  // The file is now a working provider, but the failed mark in the wrapper table is kept by path,
  // so nothing is opened.
  EXPECT_EQ(SccGetVersion(), 0);
  EXPECT_EQ(ManSccInitProvider(), 0);
}

TEST_F(SccTest, ProviderWithoutSomeFunctions) {
  // Registered without being selected, so each is picked by name below.
  ASSERT_EQ(ManRegisterSccProvider("Partial", M513_SCC_NO_RENAME, false), 1);
  ASSERT_EQ(ManRegisterSccProvider("Empty", M513_SCC_EMPTY, false), 1);
  ManCreateSettings();
  ASSERT_EQ(ManGetSettings()->SelectProviderByName("Partial"), 1);
  ASSERT_NE(ManGetSccWrap(), nullptr);
  // A missing function does not reject the library: the wrapper exists and only calls to that
  // function fall back.
  EXPECT_EQ(ManGetSccWrap()->missing(), std::vector<std::string>{"SccRename"});
  EXPECT_EQ(SccRename(nullptr, 0, "a", "b"), kSccNonSpecific);
  EXPECT_EQ(SccGetVersion(), 0x00010001);
  ASSERT_EQ(ManGetSettings()->SelectProviderByName("Empty"), 1);
  // The library loads, so there is a wrapper, but all 23 names of kNames are missing. The version
  // then reads as 0, and the start fails with a box.
  EXPECT_EQ(ManGetSccWrap()->missing().size(), 23u);
  EXPECT_EQ(SccGetVersion(), 0);
  EXPECT_EQ(ManSccInitProvider(), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4755W"});
}

TEST_F(SccTest, GarbageStatusesAndNoProvider) {
  start();
  bind();
  stand_in("garbage", -77);
  ManPtrMapPair map = files({"main.c"});
  EXPECT_EQ(ManSccRefreshStatus(map, 1, 0), 0);
  // The negative status -77 is kept as -1, unknown, for which Add is still allowed below.
  EXPECT_EQ(ManSccCachedStatus(project->GetSourceControlContext(), dir + "one/main.c"), -1);
  EXPECT_EQ(ManSccMapHasCandidate(kManSccAdd, map), 1);
  stand_in("garbage", 0x7FFF0000);
  EXPECT_EQ(ManSccRefreshStatus(map, 1, 0), 0);
  // 0x7FFF0000 has none of its low 16 bits set, so it does not contain the 0x2 that separates
  // Checkin from Checkout in the status table.
  EXPECT_EQ(ManSccMapHasCandidate(kManSccCheckin, map), 0);
  // Without a selection every command is off.
  ManGetSettings()->SelectProvider(-1);
  EXPECT_EQ(ManSccRefreshStatus(map, 1, 0), kSccNotSupported);
  // The binding and its cached status are still there; the lost selection alone turns the command
  // off.
  EXPECT_EQ(ManSccMapHasCandidate(kManSccCheckout, map), 0);
  EXPECT_EQ(ManSccGet(0, map, 0), kSccNotSupported);
}

TEST_F(SccTest, AProjectFileRewrittenByAnOperation) {
  start();
  bind();
  stand_in("status", 1, project->GetFullPath());
  ASSERT_EQ(ManWriteWorkspaceFile(*ManGetWorkspace(), dir + "work.wsp"), 1);
  // The files as they are now count as read.
  host.answer(kManAnswerCancel);
  // Sets the baseline that later checks compare with; the Cancel queued above covers a question
  // this first pass may ask.
  ManCheckFilesChangedOnDisk();
  ManPtrMapPair map;
  map.AddName(project->GetSourceControlContext(), project->GetFullPath());
  // A Get that leaves the file as it was asks nothing.
  host.clear();
  answer_dialog(kManAnswerOk);
  EXPECT_EQ(ManSccGet(0, map, 0), 0);
  EXPECT_TRUE(host.box_codes().empty());
  // From here a Get rewrites the file on disk.
  stand_in("touch", 1);
  answer_dialog(kManAnswerOk);
  // Two answers are queued: the operation dialog takes the one above, the question about the
  // changed file takes this one.
  host.answer(kManAnswerCancel);
  EXPECT_EQ(ManSccGet(0, map, 0), 0);
  ASSERT_EQ(host.box_codes(), std::vector<std::string>{"I0231W"});
  EXPECT_NE(host.box_texts()[0].find(project->GetFullPath()), std::string::npos);
}

// The provider's own choices: its project for a project file, a command's
// options, and files fetched from it into the project.
TEST_F(SccTest, ProjectPathCommandOptionsAndFetch) {
  start();
  // Set straight in the provider entry; it must come out as the user in the logged call below.
  ManGetSettings()->providers()[0].user = "me";
  stand_in("log", 0);
  std::string name, aux;
  // An empty path is refused with -24.
  EXPECT_EQ(ManSccGetProjPath(0, "", name, aux), -24);
  ASSERT_EQ(ManSccGetProjPath(0, project->GetFullPath(), name, aux), 0);
  EXPECT_EQ(name, "$/stand-in");
  EXPECT_EQ(aux, "server:1");
  // The values follow the order of SccGetProjPath: user, project name, folder, an empty aux path
  // between the two spaces, then 0 for allow_change and 1 for is_new.
  EXPECT_NE(stand_in.log().find("SccGetProjPath me one " + dir + "one  0 1\n"), std::string::npos) << stand_in.log();
  stand_in("answer", -16);
  name = "kept";
  EXPECT_EQ(ManSccGetProjPath(0, project->GetFullPath(), name, aux), -16);
  // A failed call must leave the caller's name as it was.
  EXPECT_EQ(name, "kept");
  stand_in("answer", 0);

  // Null options only ask whether the provider has any; a real pointer, as below, gets 0 and the
  // block.
  EXPECT_EQ(ManSccGetCommandOptions(0, kManSccCheckin, nullptr), 1);
  void* block = nullptr;
  EXPECT_EQ(ManSccGetCommandOptions(0, kManSccCheckin, &block), 0);
  EXPECT_NE(block, nullptr);

  // Not under source control: nothing is asked.
  stand_in("log", 0);
  EXPECT_EQ(ManSccAddFromScc(0, *project, nullptr), 0);
  // The unbound project answers 0, and the empty log shows the provider was not called.
  EXPECT_EQ(stand_in.log(), "");
  bind();
  write("one/fetched.c", "int f;\n");
  write("one/sub/more.asm", " end\n");
  write("elsewhere/lib.c", "int l;\n");
  // Four entries separated by bars: a leading backslash, a relative subfolder, an empty one, and a
  // full path outside the project folder. The three real files must become members.
  stand_in("fetch", 0, "\\fetched.c|sub/more.asm||" + dir + "elsewhere/lib.c");
  stand_in("log", 0);
  EXPECT_EQ(ManSccAddFromScc(0, *project, nullptr), 0);
  for (const std::string& f : {dir + "one/fetched.c", dir + "one/sub/more.asm", dir + "elsewhere/lib.c"})
    EXPECT_NE(project->FindMember(f, 1), nullptr) << f;
  // The provider allocated the list, so it must be called again to release it.
  EXPECT_NE(stand_in.log().find("SccAddFromScc freed"), std::string::npos) << stand_in.log();
  stand_in("answer", -8);
  EXPECT_EQ(ManSccAddFromScc(0, *project, nullptr), -8);
  stand_in("answer", 0);

  // A provider without these choices, and none at all.
  stand_in("caps", 0x80);
  ASSERT_EQ(ManSccInitProvider(), 1);
  EXPECT_EQ(ManSccGetProjPath(0, project->GetFullPath(), name, aux), kSccNotSupported);
  EXPECT_EQ(ManSccGetCommandOptions(0, kManSccCheckin, nullptr), kSccNotSupported);
  EXPECT_EQ(ManSccAddFromScc(0, *project, nullptr), kSccNotSupported);
  ManGetSettings()->SelectProvider(-1);
  // Without a provider the two calls answer differently: -1 here, -15 for the command options.
  EXPECT_EQ(ManSccGetProjPath(0, project->GetFullPath(), name, aux), kSccInitFailed);
  EXPECT_EQ(ManSccGetCommandOptions(0, kManSccCheckin, nullptr), kSccNonSpecific);
}

}  // namespace

// Saving before an operation: a project whose option entries are newer
// than its data file gets the file written, though nothing else changed;
// the older format looks at its current configuration alone.
TEST_F(SccTest, SaveBeforeWritesADataFileOlderThanItsEntries) {
  start();
  bind();
  ManSetSourceControlSaveBefore(1);
  const std::string data = project->GetDataFileEntry().GetFullPath();
  ManRecordFileTimes();
  // Clears the project's own modified mark, so that only the age of the entries can ask for a
  // save.
  project->ClearModified();
  EXPECT_EQ(ManIsOptionDataNewer(*project), 0) << "every entry is in the file just written";
  CManConfig* current = project->GetCurrentConfig();
  ASSERT_NE(current, nullptr);
  ASSERT_NE(project->AddConfig("Other", current), nullptr);
  CManConfig* other = project->FindConfig("Other");
  ASSERT_NE(other, nullptr);
  ManRecordFileTimes();
  // The file as seen a while ago: the current configuration's entries
  // before it, one of the other's after it.
  const int64_t seen = ManNowSeconds() - 100;
  // File times are in nanoseconds and entry stamps in seconds, hence the factor. Entries at seen -
  // 1 count as saved, one at seen + 1 as newer.
  project->GetDataFileStatus().modified = seen * 1000000000;
  for (ManPos p = current->GetFirstToolOptionEntryPos(-1); p != nullptr;) current->GetNextToolOptionEntry(p)->SetStamp(seen - 1);
  for (ManPos p = other->GetFirstToolOptionEntryPos(-1); p != nullptr;) other->GetNextToolOptionEntry(p)->SetStamp(seen - 1);
  // The single newer entry sits in the configuration that is not current, which is where the two
  // formats differ.
  other->SetToolOptionEntry(nullptr, "-other\r\n", 0, "", seen + 1);
  project->SetFileFormat(kManFormatOld);
  EXPECT_EQ(ManIsOptionDataNewer(*project), 0) << "the older format keeps the current configuration's only";
  project->SetFileFormat(kManFormatCurrent);
  EXPECT_EQ(ManIsOptionDataNewer(*project), 1);
  project->ClearModified();
  ManPtrMapPair map = files({"main.c"});
  // The data file has to be among the operation's files for the save to happen; the last part
  // shows the same state without it.
  map.AddName(project->GetSourceControlContext(), data);
  answer_dialog(kManAnswerOk);
  EXPECT_EQ(ManSccDoCheckout(0, map, 0), 0);
  EXPECT_NE(read(data).find("-other"), std::string::npos) << read(data);
  EXPECT_EQ(ManIsOptionDataNewer(*project), 0) << "the written file counts as seen";
  EXPECT_TRUE(host.box_codes().empty()) << "its own save is no change on disk";
  // Without the data file in the map nothing is written.
  project->GetDataFileStatus().modified = seen * 1000000000;
  other->SetToolOptionEntry(nullptr, "-again\r\n", 0, "", seen + 2);
  ManPtrMapPair only = files({"main.c"});
  answer_dialog(kManAnswerOk);
  EXPECT_EQ(ManSccDoCheckout(0, only, 0), 0);
  EXPECT_EQ(read(data).find("-again"), std::string::npos);
}
