// The manager's exports called as the other modules call them, over a
// workspace of the model: the buffer rules, the walks and their restarts,
// the close question, the About lines and the settings' edge cases.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/options/asm_table.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/manager/manager.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/shared/error_scan.h"
#include "ide/shared/file_list_box.h"

extern "C" {
// Calls the exported C functions with signatures written out by hand and checks their answers, the
// buffers they fill and the boxes they raise. Most exports take no workspace argument, so a test
// opens one, makes a project active and lets the current workspace, active project and current
// configuration decide. The recording host stands for user and editor: tests queue answers or name
// a document in it, then read back boxes, lines and stops. Settings, series, workspace and build
// slot are shared process state, so what a test takes it must give back. C linkage carries no
// parameter types, so a signature that drifts from its definition still links.
int UviManDLLGetProject(char*, int);
int UviManDLLGetProjectFilename(char*, int);
int UviManDLLGetWorkspace(char*, int);
void* UviManDLLGetFirstFilename(int);
int UviManDLLGetNextFilename(int, void**, char*, int);
const char* UviManDLLGetProjectFilenameList(int*);
int UviManDLLGetAbiType(const char*, const char*);
void* UviManDLLAddMemberPRJ(void*, const char*, int, int, void*);
void UviManAbort();
int UviManDLLErrScan(const char*, ide::ErrorScanRecord*);
void UviManGetDebugStartFlag(int32_t*, int32_t*);
int UviManGetFirstEditState();
const char* UviManGetNextEditState(int*);
void UviManDLLSetEnv(const char*, const char*);
int UviManDLLGetEnv(const char*, char*, int);
int UviManDLLExpandMacro(const char*, char*, int);
int UviManDLLGetProcedurefile(char*, int);
int GetAboutMsgCount();
int GetAboutHideMsgCount();
void GetAboutMsg(int, char*);
int CanCloseModule();
void AddMenuItem(int, void*);
int UviManMake();
int UviManCompile();
int UviManDLLAddMemberConstruct(void*, void*, const char*, int, int, void*);
int UviManDLLDelMemberConstruct(void*, void*, const char*, int);
int UviManDLLCheckLinkFile(void*, void*, const char*);
const char* UviManDLLGetCompileFilename();
void* UviManDLLGetFirstIncFilename(const char*);
int UviManDLLGetNextIncFilename(void**, char*, int);
void UviManDLLSetKernelSource();
int UviManSaveProject();
int UviManCloseProject();
int UviManDLLGetToolOption(const char*, int, int, char*);
int UviManOpenProject();
int UviManGetDebModePin();
}

namespace {

class ExportsTest : public ModelTest {
 protected:
  // The base comes first. ManSetCpuSeries hands back the series it replaces, which is kept so that
  // TearDown can restore it.
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    previous_series_ = ManSetCpuSeries(series_.get());
  }
  // The old series goes back before the fixture is destroyed; otherwise the shared pointer would
  // outlive series_, the object it points to.
  void TearDown() override {
    ManSetCpuSeries(previous_series_);
    ModelTest::TearDown();
  }
  // The workspace with project a.prj active.
  CManProject* open_project(const std::string& name = "a.prj") {
    // Stored in w so that a test can reach the workspace after the call. If CreateProject answers
    // null, no project is made active and the null goes back to the test.
    w = open_workspace();
    CManProject* p = w->CreateProject(new_project(name));
    if (p) w->SetActiveProject(p);
    return p;
  }
  // Borrowed, and null until open_project or the test itself sets it. It must not be used once the
  // workspace has been closed.
  CManWorkspace* w = nullptr;

 private:
  // Owned here and merely lent to the module between SetUp and TearDown.
  std::unique_ptr<CCpuSeriesInfo> series_ = ManCreateCpuSeriesInfo();
  CCpuSeriesBase* previous_series_ = nullptr;
};

TEST(BufferRules, CopiesOnlyWhatFitsAndAnswersAsTheCallersExpect) {
  // The field left is what the buffer must hold afterwards. A size of zero or below leaves it
  // untouched, while a positive size that is too small empties it. The empty text answers 0 and
  // not 0 + 1, so a caller cannot tell it from a text that did not fit.
  struct Case {
    const char* text;
    int size;
    bool query;
    int result;
    const char* left;
  } const cases[] = {
      {"a", 1, false, 0, ""},       // the copy needs length < size
      {"a", 2, false, 2, "a"},      // length + 1
      {"abc", 0, true, 3, "keep"},  // size 0 asks for the length
      {"abc", 0, false, 0, "keep"}, {"abc", -4, false, 0, "keep"}, {"", 8, false, 0, ""},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a surviving "keep" proves that nothing was written.
    char buffer[8] = "keep";
    EXPECT_EQ(ManCopyPlusOne(c.text, buffer, c.size, c.query), c.result) << c.text << " " << c.size;
    EXPECT_STREQ(buffer, c.left) << c.text << " " << c.size;
  }
  char buffer[4] = "xyz";
  // This copy answers the plain length. "abcd" needs 5 bytes with its terminator and gets 4, so
  // the answer is 0; "abc" needs exactly 4 and answers 3, where the plus-one copy would answer 4.
  EXPECT_EQ(ManCopyFitting("abcd", buffer, 4), 0);
  EXPECT_STREQ(buffer, "") << "a text that does not fit becomes the empty text";
  EXPECT_EQ(ManCopyFitting("abc", buffer, 4), 3);
  EXPECT_STREQ(buffer, "abc");
  // A missing buffer answers 0 even though the size given has room for the text.
  EXPECT_EQ(ManCopyPlusOne("abc", nullptr, 10), 0);
}

TEST(BufferRules, AnUnsizedCopyStopsAtTheCallersBuffer) {
  const std::string line(100000, 'x');
  // The '#' fill is a guard. The cut text takes indexes 0 to kManUnsizedBuffer - 1 and its
  // terminator the next one, so index kManUnsizedBuffer + 1 is the first that must still hold '#'.
  std::vector<char> buffer(kManUnsizedBuffer + 64, '#');
  // The answer is a success flag here, not a length.
  EXPECT_EQ(ManCopyUnsized(line, buffer.data()), 1);
  EXPECT_EQ(std::strlen(buffer.data()), kManUnsizedBuffer);
  EXPECT_EQ(buffer[kManUnsizedBuffer + 1], '#') << "nothing written past the terminator";
}

TEST(Language, OnlyTheExactPrimaryIdSeventeenIsJapanese) {
  // 17 is 0x11. In 0x0411 the low ten bits are also 17, yet it is refused, so bit 10 takes part in
  // the comparison; in 0x10011 the extra bit is bit 16, which does not.
  struct Case {
    uint32_t id;
    bool japanese;
  } const cases[] = {{17, true}, {9, false}, {0x0411, false}, {0x10011, true}, {0, false}};
  for (const Case& c : cases) EXPECT_EQ(ManIsJapaneseLanguage(c.id), c.japanese) << c.id;
}

TEST_F(ExportsTest, NamesFollowTheLengthPlusOneRuleAndItsQuery) {
  open_project("a.prj");
  char buffer[16] = "keep";
  // The query gives the length without the terminator: 1 for "a". The copy that succeeds below
  // answers 1 + 1 = 2, so a caller must add one to the query's answer to size its buffer.
  EXPECT_EQ(UviManDLLGetProject(buffer, 0), 1) << "size 0 answers the length";
  EXPECT_EQ(UviManDLLGetProject(buffer, 1), 0) << "a one-character name needs two";
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(UviManDLLGetProject(buffer, sizeof buffer), 2);
  EXPECT_STREQ(buffer, "a");
  EXPECT_EQ(UviManDLLGetProjectFilename(buffer, 0), 0) << "no query for the file name";
  // "work" has 4 characters, and the terminator makes 5.
  EXPECT_EQ(UviManDLLGetWorkspace(buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "work");
}

TEST_F(ExportsTest, TheTargetWalkGivesTheTargetOnceAndProjectWalksRestart) {
  open_project("a.prj");
  w->CreateProject(new_project("b.prj"));
  // The position is opaque to the caller: it comes from the first call, is moved on by the next
  // one through its address, and is null once the last name has been given.
  void* pos = UviManDLLGetFirstFilename(10);
  ASSERT_NE(pos, nullptr);
  char buffer[4096];
  EXPECT_GT(UviManDLLGetNextFilename(10, &pos, buffer, sizeof buffer), 0);
  EXPECT_NE(std::string(buffer).find("a.abs"), std::string::npos) << buffer;
  EXPECT_EQ(pos, nullptr);
  // Passing the finished position back is allowed and answers 0, so a caller may loop on the
  // answer alone.
  EXPECT_EQ(UviManDLLGetNextFilename(10, &pos, buffer, sizeof buffer), 0);

  std::vector<std::string> walk;
  int index = 0;
  // Here an index the caller owns is the whole state of the walk. Each name is copied into a
  // string at once, so the test does not rely on how long the returned pointer stays good.
  for (const char* name; (name = UviManDLLGetProjectFilenameList(&index)) != nullptr;) walk.push_back(name);
  EXPECT_EQ(walk, (std::vector<std::string>{"a/a.prj", "b/b.prj"}));
  // The index left by the finished walk must not wrap round to the first project; a caller
  // restarts by setting it to 0 itself.
  EXPECT_EQ(UviManDLLGetProjectFilenameList(&index), nullptr) << "the end stays the end";
  index = 0;
  const char* first = UviManDLLGetProjectFilenameList(&index);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, "a/a.prj") << "index 0 starts again";
}

TEST_F(ExportsTest, AbiTypeFindsAProjectNamedWithoutItsExtension) {
  CManProject* p = open_project("a.prj");
  p->GetCurrentConfig()->SetAbi(3);
  // With null as the second argument the answer comes from the current configuration, which was
  // given 3 above. An unknown project answers 0, so 3 cannot be mistaken for a failed lookup.
  EXPECT_EQ(UviManDLLGetAbiType("a", nullptr), 3);
  EXPECT_EQ(UviManDLLGetAbiType("a.prj", nullptr), 3);
  EXPECT_EQ(UviManDLLGetAbiType("zz", nullptr), 0);
}

TEST_F(ExportsTest, AFolderIntoAnOldFormatProjectIsRefusedWithoutAQuestion) {
  CManProject* p = open_project("a.prj");
  // Set by hand on a new project, so the format is the one thing that can cause the refusal.
  p->SetFileFormat(1);
  EXPECT_EQ(UviManDLLAddMemberPRJ(nullptr, "group", 0, 17, nullptr), nullptr);
  // The null answer is the whole refusal: no box may come up.
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ExportsTest, ASecondAbortWhileTheFirstIsPendingDoesNothing) {
  open_project("a.prj");
  UviManAbort();
  UviManAbort();
  // Counted after both calls: one stop and one line in all, so the second call added neither.
  EXPECT_EQ(host.stops, 1);
  EXPECT_EQ(host.lines.size(), 1u);
}

TEST_F(ExportsTest, EveryErrorFormatSwitchedOffMatchesNothing) {
  ManErrJmpList& list = ManGetSettings()->errjmps();
  list.Add({"OFF", "%f(%l)", ""});
  list.Add({"off", "%f:%l", ""});
  ide::ErrorScanRecord record;
  EXPECT_EQ(UviManDLLErrScan("main.c(12) error", &record), 0);
}

TEST_F(ExportsTest, DebugStartSettingsMapToTwoFlagsAndOthersLeaveThem) {
  open_project("a.prj");
  struct Case {
    int32_t setting, first, second;
  } const cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {3, 7, 7}, {-1, 7, 7}};
  // Both flags start at 7, a value no setting produces, so a 7 afterwards means the export did not
  // write. Setting 2 raises both flags, 1 the first alone, and 3 and -1 are outside the known
  // settings.
  for (const Case& c : cases) {
    w->SetDebugStartMode(c.setting);
    int32_t a = 7, b = 7;
    UviManGetDebugStartFlag(&a, &b);
    EXPECT_EQ(a, c.first) << c.setting;
    EXPECT_EQ(b, c.second) << c.setting;
  }
}

TEST_F(ExportsTest, EditStatesComeLastFirst) {
  open_project("a.prj");
  w->GetEditorStates() = {"a.c:1", "b.c:2", "c.c:3"};
  int index = UviManGetFirstEditState();
  // The start is the count, one past the last index. Each step goes down before it reads: 3 gives
  // element 2, "c.c:3", and after element 0 the walk answers null.
  EXPECT_EQ(index, 3);
  std::vector<std::string> walk;
  for (const char* s; (s = UviManGetNextEditState(&index)) != nullptr;) walk.push_back(s);
  EXPECT_EQ(walk, (std::vector<std::string>{"c.c:3", "b.c:2", "a.c:1"}));
}

TEST_F(ExportsTest, EnvironmentValuesAreStoredWholeAndComparedWithCase) {
  const std::string long_path(2000, 'p');
  UviManDLLSetEnv("M513_TEST", long_path.c_str());
  std::vector<char> buffer(4096);
  // 2000 characters and the terminator: a long value must not be cut when it is stored.
  EXPECT_EQ(UviManDLLGetEnv("M513_TEST", buffer.data(), static_cast<int>(buffer.size())), 2001);
  EXPECT_EQ(std::string(buffer.data()), long_path);
  UviManDLLSetEnv("M513_TEST", "/home/A/bin");
  // The two values differ in the case of one letter. If the comparison ignored case, this call
  // would look like no change and the read below would still find "/home/A/bin".
  UviManDLLSetEnv("M513_TEST", "/home/a/bin");
  UviManDLLGetEnv("M513_TEST", buffer.data(), static_cast<int>(buffer.size()));
  EXPECT_STREQ(buffer.data(), "/home/a/bin");
}

TEST_F(ExportsTest, MacroExpansionAnswersItsLengthAlsoWhenItDoesNotFit) {
  open_project("a.prj");
  char buffer[4] = "old";
  // The fixed part "-long-suffix" alone has 12 characters, so the expansion cannot fit 4 bytes
  // whatever the macro gives. The answer is still the full length, unlike the name exports, which
  // answer 0, so a caller must compare it with its size before using the buffer.
  const int n = UviManDLLExpandMacro("%(PRJNAME)-long-suffix", buffer, sizeof buffer);
  EXPECT_GT(n, 4);
  EXPECT_STREQ(buffer, "");
  char procedure[4] = "old";
  // The int is a flag here, not a size. With 1 the buffer is written, and it becomes empty because
  // no procedure file has been set.
  EXPECT_EQ(UviManDLLGetProcedurefile(procedure, 0), 0);
  EXPECT_STREQ(procedure, "old") << "flag 0 leaves the buffer";
  UviManDLLGetProcedurefile(procedure, 1);
  EXPECT_STREQ(procedure, "");
}

TEST_F(ExportsTest, AboutLinesReplaceEachOtherAndStayWithinTheirCount) {
  const int full = GetAboutMsgCount();
  EXPECT_EQ(full, 17) << "the heading and two lines for each of eight tools";
  char buffer[kManUnsizedBuffer + 1] = "untouched";
  // The valid indexes run from 0 to 16, so 17 is one past the end and must write nothing.
  GetAboutMsg(full, buffer);
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(GetAboutHideMsgCount(), 6);
  // Index 0 is the heading, so 1 is the first tool's line. The rfind from position 0 tests for a
  // prefix, because the rest of the line depends on the tool found.
  GetAboutMsg(1, buffer);
  EXPECT_EQ(std::string(buffer).rfind(" - Compiler  : ", 0), 0u) << buffer;
}

TEST_F(ExportsTest, AboutLinesWhileABuildHoldsTheSlotShowTheToolsNames) {
  // Takes the one build slot, as a running make would. The count must stay at 17 even though the
  // tools cannot be asked now.
  ASSERT_TRUE(ManGetSettings()->builder().BeginOperation(kManOpMake));
  ASSERT_EQ(GetAboutMsgCount(), 17);
  const char* const names[] = {"Compiler", "Assembler", "Linker", "Librarian", "KV-OMF to S-FORMAT Converter",
                               "KV-OMF to INTEL-HEX Converter", "KV-OMF to INTEL-EXT-HEX Converter",
                               "KV-OMF to HEX Converter"};
  char buffer[kManUnsizedBuffer + 1];
  for (int i = 0; i < 8; ++i) {
    // Each tool has two lines after the heading, so its name line is at 1 + 2 * i: 1 for the
    // compiler, 15 for the last converter. The whole line is compared, so nothing may follow the
    // name.
    GetAboutMsg(1 + 2 * i, buffer);
    EXPECT_EQ(std::string(buffer), std::string(" - ") + names[i]);
  }
  // The settings are shared, so a slot left taken would make later calls see a running make.
  ManGetSettings()->builder().EndOperation();
}

TEST_F(ExportsTest, CloseIsVetoedWhileAnOperationRunsOrTheUserCancels) {
  EXPECT_EQ(CanCloseModule(), 1) << "nothing open";
  EXPECT_TRUE(host.boxes.empty());
  open_project("a.prj");
  // Each kind of operation has its own message, except that compile and assemble share one.
  struct Case {
    int32_t op;
    const char* code;
  } const cases[] = {{kManOpCompile, "E4305W"}, {kManOpAssemble, "E4305W"}, {kManOpMake, "E4306W"},
                     {kManOpBuild, "E4307W"},   {kManOpUpdateDependencies, "E4308W"}, {kManOpTool, "E4309W"}};
  for (const Case& c : cases) {
    // Drops the boxes of the round before, so the single box counted below belongs to this
    // operation.
    host.clear();
    ASSERT_TRUE(ManGetSettings()->builder().BeginOperation(c.op));
    EXPECT_EQ(CanCloseModule(), 0) << c.code;
    ASSERT_EQ(host.box_codes().size(), 1u);
    EXPECT_EQ(host.box_codes()[0], c.code);
    // Frees the slot so that the next round's BeginOperation can take it.
    ManGetSettings()->builder().EndOperation();
  }
  host.clear();
  // The save question needs both this setting and a modified workspace.
  ManSetAskSaveOnClose(1);
  w->MarkModified();
  host.answer(kManAnswerCancel);
  EXPECT_EQ(CanCloseModule(), 0);
  // A cancel must leave no decision behind, or a later close could act on an answer the user never
  // gave.
  EXPECT_EQ(w->GetSaveDecision(), kManSaveUndecided);
}

// Closing the workspace leaves the bars with nothing to build at once.
TEST_F(ExportsTest, ClosingTheWorkspaceEmptiesTheBarsAtOnce) {
  // The module holds the manager and ManDeleteManager ends it, so m is good until that call.
  CManager& m = *ManCreateManager("513", ManCreateCpuSeriesInfo());
  open_project("a.prj");
  // Filled by hand first, and asserted, so the empty bars below are a change the close made. The
  // test calls no update after the close: the export itself has to do it.
  m.UpdateBuildBar();
  ASSERT_TRUE(m.build_bar().enabled(kManCmdBuild));
  ASSERT_FALSE(m.project_bar().projects().items().empty());
  host.answer(kManAnswerNo);  // not saved
  EXPECT_EQ(UviManCloseProject(), 1);
  EXPECT_EQ(ManGetWorkspace(), nullptr);
  for (unsigned id : {kManCmdBuild, kManCmdCompile, kManCmdMake, kManCmdAbort})
    EXPECT_FALSE(m.build_bar().enabled(id)) << id;
  EXPECT_TRUE(m.project_bar().projects().items().empty());
  EXPECT_FALSE(m.project_bar().projects().enabled());
  // Left alive, the manager would also change how other exports behave: the open command reads its
  // last folder from a running manager instead of the stored list.
  ManDeleteManager();
}

// Records what the export adds. Texts and entries grow together, so one index serves both, and add
// answers the new row's index.
class ListBox : public ide::FileListBox {
 public:
  int add(const std::string& text, ide::FileListEntry entry) override {
    texts.push_back(text);
    entries.push_back(entry);
    return static_cast<int>(texts.size()) - 1;
  }
  void select(int) override {}
  std::vector<std::string> texts;
  std::vector<ide::FileListEntry> entries;
};

TEST_F(ExportsTest, OnlyTheSaveAsListGetsTheProjectLine) {
  open_project("a.prj");
  ListBox box;
  // The neighbours of 3 on both sides and a negative kind must all add nothing.
  for (int kind : {0, 1, 2, 4, -1}) AddMenuItem(kind, &box);
  EXPECT_TRUE(box.texts.empty());
  AddMenuItem(3, &box);
  ASSERT_EQ(box.texts.size(), 1u);
  EXPECT_EQ(box.texts[0], "Project File : a.prj");
  EXPECT_NE(box.entries[0], nullptr);
  // With the right kind but no list the call merely has to return.
  AddMenuItem(3, nullptr);
}

TEST_F(ExportsTest, AMemberAddedForOneConfigurationIsBuiltByThatOneAlone) {
  CManProject* p = open_project("a.prj");
  CManConfig* debug = p->GetCurrentConfig();
  // The new configuration is not made current: a null configuration still means debug in the calls
  // below.
  p->AddConfig("Release", debug);
  CManConfig* release = p->FindConfig("Release");
  ASSERT_NE(release, nullptr);
  const std::string main_c = write("a/main.c", "int main(void) { return 0; }\n");
  // Naming the configuration puts the file into that one. The link check then shows who builds it:
  // release yes, debug no; after the null call both; after the delete debug alone.
  EXPECT_EQ(UviManDLLAddMemberConstruct(release, nullptr, main_c.c_str(), 1, 1, nullptr), 1);
  EXPECT_EQ(UviManDLLCheckLinkFile(release, nullptr, main_c.c_str()), 1);
  EXPECT_EQ(UviManDLLCheckLinkFile(debug, nullptr, main_c.c_str()), 0);
  // The member is there: the current configuration takes it too.
  EXPECT_EQ(UviManDLLAddMemberConstruct(nullptr, nullptr, main_c.c_str(), 0, 1, nullptr), 1);
  EXPECT_EQ(UviManDLLCheckLinkFile(nullptr, nullptr, main_c.c_str()), 1);
  EXPECT_EQ(UviManDLLDelMemberConstruct(release, nullptr, main_c.c_str(), 0), 1);
  EXPECT_EQ(UviManDLLCheckLinkFile(release, nullptr, main_c.c_str()), 0);
  EXPECT_EQ(UviManDLLCheckLinkFile(debug, nullptr, main_c.c_str()), 1) << "still a member of the project";
  // Taking out a file that was never a member answers 0, not success.
  EXPECT_EQ(UviManDLLDelMemberConstruct(release, nullptr, (dir + "a/none.c").c_str(), 0), 0);
}

TEST_F(ExportsTest, TheCompileTargetIsTheActiveEditorsSourceOfTheActiveProject) {
  CManProject* p = open_project("a.prj");
  const std::string main_c = write("a/main.c", "int main(void) { return 0; }\n");
  const std::string header = write("a/main.h", "\n");
  ASSERT_NE(add_file(*p, main_c), nullptr);
  // The header is a real member too, so the null answer for it further down comes from its kind
  // and not from its being unknown to the project.
  ASSERT_NE(ManAddMember(*p, header, 0, nullptr), nullptr);
  EXPECT_EQ(UviManDLLGetCompileFilename(), nullptr) << "no editor";
  host.document = main_c;
  const char* name = UviManDLLGetCompileFilename();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::string(name), main_c);
  host.document = header;
  EXPECT_EQ(UviManDLLGetCompileFilename(), nullptr) << "only sources compile";
}

TEST_F(ExportsTest, CompileWithSeveralMembersSelectedCompilesNone) {
  RecordingPage page;
  host.page = &page;
  // Declared after page, so it is destroyed before it. It clears host.page even when an ASSERT
  // leaves the test early; otherwise the host would keep a pointer to a dead local during
  // TearDown.
  struct Unset {
    RecordingHost& h;
    ~Unset() { h.page = nullptr; }
  } unset{host};
  CManProject* p = open_project("a.prj");
  ASSERT_NE(p, nullptr);
  CManPrjMember* one = ManAddMember(*p, write("a/one.c", "int one;\n"), 0, nullptr);
  CManPrjMember* two = ManAddMember(*p, write("a/two.c", "int two;\n"), 0, nullptr);
  ASSERT_TRUE(one && two && one->GetTreeItem() && two->GetTreeItem());
  // With the focus on the page its selection decides. The document set below names one.c, which
  // could be compiled alone, so a compile that fell back to the editor would show up here.
  page.focus = 1;
  page.selected = {one->GetTreeItem(), two->GetTreeItem()};
  host.document = one->GetFullPath();
  // Forgets lines written while the project was set up, so any line found afterwards comes from
  // the compile.
  host.lines.clear();
  EXPECT_EQ(UviManCompile(), -1);
  EXPECT_TRUE(host.lines.empty()) << host.lines.front().text;
  // A selected item that stands for no member compiles nothing either,
  // whatever the editor shows.
  page.selected = {page.insert_item(nullptr, nullptr, "loose")};
  EXPECT_EQ(UviManCompile(), -1);
  EXPECT_TRUE(host.lines.empty()) << host.lines.front().text;
}

TEST_F(ExportsTest, TheIncludeWalkGivesASourcesRecordedIncludesAndEndsWithItsWorkspace) {
  CManProject* p = open_project("a.prj");
  const std::string main_c = write("a/main.c", "#include \"main.h\"\n");
  const std::string header = write("a/main.h", "\n");
  CManFileMember* m = add_file(*p, main_c);
  ASSERT_NE(m, nullptr);
  CManConfig* c = p->GetCurrentConfig();
  // The dependency is recorded by hand and nothing is compiled. The walk gives this recorded list
  // and does not read the source.
  ASSERT_TRUE(c->UpdateMemberDependencies(m, {header}, 1));
  void* pos = UviManDLLGetFirstIncFilename(main_c.c_str());
  ASSERT_NE(pos, nullptr);
  char buffer[4096];
  EXPECT_GT(UviManDLLGetNextIncFilename(&pos, buffer, sizeof buffer), 0);
  EXPECT_EQ(std::string(buffer), header);
  EXPECT_EQ(UviManDLLGetFirstIncFilename(header.c_str()), nullptr) << "a header has no includes of its own";
  // A fresh position is taken before the workspace goes, so the next call receives one that is not
  // null but belongs to nothing any more. It must answer 0 and not follow it. From then on p, m
  // and c are dead as well.
  pos = UviManDLLGetFirstIncFilename(main_c.c_str());
  ManAdoptWorkspace(nullptr);
  EXPECT_EQ(UviManDLLGetNextIncFilename(&pos, buffer, sizeof buffer), 0) << "the workspace is gone";
}

TEST_F(ExportsTest, WithoutTheConfiguratorAnOsProjectKeepsItsKernelSource) {
  w = open_workspace();
  CManProject* p = w->CreateProject(new_project("os.prj", 4));
  ASSERT_NE(p, nullptr);
  w->SetActiveProject(p);
  const std::string kernel = write("os/kernel.cfg", "\n");
  ASSERT_NE(ManAddMember(*p, kernel, kManKindConfigSource, nullptr), nullptr);
  UviManDLLSetKernelSource();
  // The first call gives a position, not a member; the member comes from the next call. No
  // position means that the kernel source was removed.
  ManPos pos = p->GetFirstMemberOfKind(kManKindConfigSource);
  CManPrjMember* left = pos ? p->GetNextMemberOfKind(pos, kManKindConfigSource) : nullptr;
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->GetFullPath(), kernel);
}

TEST_F(ExportsTest, AProjectWhoseDataFileCannotBeWrittenIsNotSavedAndStaysModified) {
  CManProject* p = open_project("a.prj");
  p->MarkModified();
  // This good save clears the modified mark and proves that the project can be saved before its
  // data file is blocked.
  ASSERT_EQ(UviManSaveProject(), 1);
  EXPECT_FALSE(p->IsModified());
  // The data file cannot be written: a folder stands in its place.
  const std::string data = p->GetDataFileEntry().GetFullPath();
  ASSERT_FALSE(data.empty());
  // The file has to go first, because a folder cannot be made under a name a file holds. A folder
  // blocks writing even for a privileged user, which permission bits would not.
  std::filesystem::remove(data);
  std::filesystem::create_directories(data);
  // The first save left the project clean, so it is marked again to give the failing save
  // something to keep.
  p->MarkModified();
  host.clear();
  EXPECT_EQ(UviManSaveProject(), 0);
  EXPECT_TRUE(p->IsModified()) << "the close asks again";
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4133W"});
}

TEST_F(ExportsTest, AnUpToDateMakeOfNothingIsRefused) {
  EXPECT_EQ(UviManMake(), -1) << "no workspace";
  EXPECT_EQ(CanCloseModule(), 1);
}

TEST_F(ExportsTest, AToolOptionLongerThanTheCallersBufferIsCutToIt) {
  CManProject* p = open_project();
  ASSERT_NE(p, nullptr);
  // A define of 40,000 characters: the debugger hands a buffer of 30,000.
  const std::string value = "X=" + std::string(40000 - 2, 'v');
  // The entry holds several options, one to a line. Each is read back by its record without its
  // switch: "-D X=v..." gives "X=v..." and "-w 2" gives "2".
  ASSERT_NE(p->GetCurrentConfig()->SetToolOptionEntry(nullptr, "-D " + value + "\r\n-w 2", 1, "", 0), nullptr);
  std::vector<char> buffer(30000 + 16, '#');
  ASSERT_EQ(UviManDLLGetToolOption("", 1, kAsmRecDefine, buffer.data()), 1);
  // 29,999 characters and the terminator fill the 30,000 bytes exactly, so index 30000 is the
  // first guard byte.
  EXPECT_EQ(std::string(buffer.data()), value.substr(0, 29999));
  EXPECT_EQ(buffer[30000], '#') << "nothing written past the buffer";
  // A short value read into the same buffer must end at its own terminator, with nothing left of
  // the long one.
  ASSERT_EQ(UviManDLLGetToolOption("", 1, kAsmRecWarning, buffer.data()), 1);
  EXPECT_STREQ(buffer.data(), "2");
  EXPECT_EQ(UviManDLLGetToolOption("", 1, kAsmRecDefine, nullptr), 0);
  EXPECT_EQ(UviManDLLGetToolOption("", 5, kAsmRecDefine, buffer.data()), 0) << "no such tool";
  EXPECT_EQ(UviManDLLGetToolOption("", 1, -1, buffer.data()), 0);
}

}  // namespace

namespace {

// A host whose file dialog answers with the next path (none: cancelled)
// and keeps what it was asked.
class OpeningHost : public RecordingHost {
 public:
  // The request is recorded before the answer is chosen, so a cancelled dialog counts in asked
  // too.
  int file_dialog(const ManFileDialogRequest& request, std::vector<std::string>& paths) override {
    asked.push_back(request.request);
    if (chosen.empty()) return 0;
    paths = {chosen};
    return 1;
  }
  std::string chosen;
  std::vector<ui::FileRequest> asked;
};

// Open Workspace asks in the IDE's language, starts where the last one was
// opened and keeps the folder chosen for the next time.
TEST_F(ExportsTest, OpenWorkspaceAsksWithItsTitleAndFilterAndKeepsTheFolder) {
  OpeningHost opening;
  opening.language = kManLanguageJapanese;
  ManCommonDlgDirs dirs;
  // Slot 2 is the one the open command uses. No manager runs in this test, so the command reads
  // the stored list written here.
  dirs[2] = dir + "before/";
  ASSERT_EQ(ManWriteCommonDlgDirs(dirs), 1);
  EXPECT_EQ(UviManOpenProject(), 0) << "cancelled";
  ASSERT_EQ(opening.asked.size(), 1u);
  // "ﾜｰｸｽﾍﾟｰｽを開く" and the filter, in Shift-JIS.
  EXPECT_EQ(opening.asked[0].title, "\xDC\xB0\xB8\xBD\xCD\xDF\xB0\xBD\x82\xF0\x8A\x4A\x82\xAD");
  EXPECT_EQ(opening.asked[0].filter.rfind("\xDC\xB0\xB8\xBD\xCD\xDF\xB0\xBD\xCC\xA7\xB2\xD9(*.wsp)|*.wsp|", 0), 0u)
      << opening.asked[0].filter;
  EXPECT_EQ(opening.asked[0].initial, dir + "before/");

  // A real file is needed to open: the workspace is written out and then dropped from memory, so
  // the one found later must have been loaded from disk.
  CManWorkspace* made = open_workspace();
  mkdir("ws");
  ASSERT_EQ(ManWriteWorkspaceFile(*made, dir + "ws/w.wsp"), 1);
  ManAdoptWorkspace(nullptr);
  opening.chosen = dir + "ws/w.wsp";
  // Changed between two calls, so the texts must be looked up at each call and not kept from the
  // first.
  opening.language = kManLanguageEnglish;
  EXPECT_EQ(UviManOpenProject(), 1);
  ASSERT_NE(ManGetWorkspace(), nullptr);
  EXPECT_EQ(ManGetWorkspace()->GetFullPath(), dir + "ws/w.wsp");
  EXPECT_EQ(opening.asked[1].title, "Open Workspace");
  EXPECT_EQ(opening.asked[1].filter, "Workspace files (*.wsp)|*.wsp|Project files (*.prj)|*.prj|All (*.*)|*.*||");
  // Read again from the store: the chosen file's folder, with its closing slash, has replaced
  // "before/".
  ManReadCommonDlgDirs(dirs);
  EXPECT_EQ(dirs[2], dir + "ws/");
}

}  // namespace

namespace {

// The debug-mode pin the debugger is told: 255 for a chip whose pin value
// has bit 1 set, else the project's own mode-pin setting.
TEST_F(ExportsTest, DebugModePinByTheChipsValueElseTheProjects) {
  EXPECT_EQ(UviManGetDebModePin(), 0) << "no project";
  CManProject* p = open_project("a.prj");
  ASSERT_NE(p, nullptr);
  CManConfig* c = p->GetCurrentConfig();
  // The fallback, a value unlike both 255 and the 0 answered without a project, so each source can
  // be told apart.
  c->SetModePin(5);
  // Bit 1 is worth 2: 7 is 4 + 2 + 1 and 258 is 256 + 2, so both have it; 1 and 4 do not. An empty
  // or unreadable value counts as not having it.
  struct Case {
    const char* pin;
    int answer;
  } const cases[] = {{"2", 255}, {"7", 255}, {"258", 255}, {"1", 5}, {"4", 5}, {"", 5}, {"x", 5}};
  for (const Case& k : cases) {
    std::vector<std::string> fields(59, "");
    fields[0] = "K1", fields[1] = "RQN16LX", fields[48] = k.pin, fields[58] = "0";
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    const std::string csv = write("chips.csv", "513,14\r\n" + line + "\r\n");
    // Each round rewrites the list and loads it into the same configuration, so the pin value of
    // the round before must be replaced while the project's own setting stays 5.
    c->LoadWorkingChipInfoFrom(csv, "K1");
    EXPECT_EQ(UviManGetDebModePin(), k.answer) << k.pin;
  }
}

}  // namespace
