// The entry tables as the common module receives them: main-frame services
// and the debugger's, called by position.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>

#include "ide/main/entries/entry_tables.h"
#include "ide/main/tests/ide_fixture.h"

namespace hq_test {
namespace {

class Keys : public hq::KeyTableLink {
 public:
  int command_of_name(std::string_view name) const override { return name == "FileSave" ? 33012 : 0; }
  std::string key_text(int id) const override { return id == 33100 ? "Ctrl+Z" : ""; }
};

class Bodies : public hq::CommandBodies {
 public:
  int LoadSource(const hq::CommandArgs& a) override {
    loads.push_back(a.text + ":" + std::to_string(a.line) + ":" + std::to_string(a.flags));
    return 0;
  }
  std::vector<std::string> loads;
};

class Entries : public Ide {
 protected:
  void SetUp() override {
    Ide::SetUp();
    add_standard_modules();
    ASSERT_EQ(start(), 1);
    app_->set_keys(std::make_unique<Keys>());
    auto bodies = std::make_unique<Bodies>();
    bodies_ = bodies.get();
    app_->set_bodies(std::move(bodies));
    void* common = dlopen(stand_in("hq_common").c_str(), RTLD_NOW | RTLD_LOCAL);
    using Table = void* const* (*)();
    frame_ = reinterpret_cast<Table>(dlsym(common, "StandInFrameTable"))();
    debugger_ = reinterpret_cast<Table>(dlsym(common, "StandInDebuggerTable"))();
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(debugger_, nullptr);
  }
  template <typename F>
  F frame(int at) {
    return reinterpret_cast<F>(frame_[at]);
  }
  template <typename F>
  F debugger(int at) {
    return reinterpret_cast<F>(debugger_[at]);
  }
  void* const* frame_ = nullptr;
  void* const* debugger_ = nullptr;
  Bodies* bodies_ = nullptr;
};

TEST_F(Entries, TheTablesReportTheirVersions) {
  int major = 0, minor = 0;
  EXPECT_EQ(frame<hq::EntryGetVersionFn>(hq::kFrmGetVersion)(&major, &minor), 7);
  EXPECT_EQ(major * 10 + minor, 17);
  EXPECT_EQ(debugger<hq::EntryGetVersionFn>(hq::kDebGetVersion)(&major, &minor), 8);
  EXPECT_EQ(major * 10 + minor, 18);
  EXPECT_EQ(frame<hq::EntryNoArgumentsFn>(hq::kFrmGetKindOfChip)(), 1);
}

TEST_F(Entries, TheClassNameFitsExactlyOrNotAtAll) {
  const std::string name = "MeridaxDuzidazed513";
  char buffer[64];
  auto get = frame<hq::EntryClassNameFn>(hq::kFrmGetIdeClassName);
  EXPECT_EQ(get(buffer, static_cast<int>(name.size()) + 1), 1);
  EXPECT_EQ(std::string(buffer), name);
  std::strcpy(buffer, "old");
  EXPECT_EQ(get(buffer, static_cast<int>(name.size())), 0);
  EXPECT_STREQ(buffer, "");
}

TEST_F(Entries, FindHistoriesKeepSixteenNewestFirst) {
  auto add = frame<hq::EntryTextFn>(hq::kFrmAddFindHistoryString);
  auto get = frame<hq::EntryHistoryGetFn>(hq::kFrmGetFindHistoryString);
  for (int i = 0; i < 17; ++i) add(("text" + std::to_string(i)).c_str());
  char buffer[16];
  EXPECT_EQ(get(0, buffer, sizeof buffer), 7);
  EXPECT_STREQ(buffer, "text16");
  EXPECT_EQ(get(15, buffer, sizeof buffer), 6);
  EXPECT_STREQ(buffer, "text1") << "text0 was dropped";
  EXPECT_EQ(get(16, buffer, sizeof buffer), -1);
  add("text5");
  EXPECT_EQ(get(0, buffer, sizeof buffer), 6);
  EXPECT_STREQ(buffer, "text5");
  EXPECT_EQ(app_->find_texts().entries().size(), 16u) << "moved, not added";
  // Too small a buffer: the size needed, the buffer empty.
  std::strcpy(buffer, "old");
  EXPECT_EQ(get(0, buffer, 3), 6);
  EXPECT_STREQ(buffer, "");
}

TEST_F(Entries, DirectoriesCompareWithoutCaseTextsExactly) {
  frame<hq::EntryTextFn>(hq::kFrmAddFindHistoryDirectory)("/Work/Src");
  frame<hq::EntryTextFn>(hq::kFrmAddFindHistoryDirectory)("/work/src");
  EXPECT_EQ(app_->find_directories().entries(), std::vector<std::string>{"/work/src"});
  frame<hq::EntryTextFn>(hq::kFrmAddFindHistoryString)("Main");
  frame<hq::EntryTextFn>(hq::kFrmAddFindHistoryString)("main");
  EXPECT_EQ(app_->find_texts().entries().size(), 2u);
  // A Shift-JIS pair whose second byte is a letter is not folded.
  frame<hq::EntryTextFn>(hq::kFrmAddFindHistoryFileType)("*.\x83\x61");
  frame<hq::EntryTextFn>(hq::kFrmAddFindHistoryFileType)("*.\x83\x41");
  EXPECT_EQ(app_->find_file_types().entries().size(), 2u);
}

TEST_F(Entries, ExecEntryLooksUpTheNameBeforeTheComma) {
  clear_log();
  // Save is the frame's own: its file-type dialog opens.
  answers_->modal(1312, ui::kCancel);
  frame<hq::EntryTextFn>(hq::kFrmExecEntry)("FileSave,x");
  ASSERT_FALSE(answers_->asked().empty());
  EXPECT_EQ(answers_->asked().back().template_id, 1312);
  EXPECT_EQ(frame<hq::EntryNameToIdFn>(hq::kFrmFuncNameToMsg)("FileSave"), 33012);
  EXPECT_EQ(frame<hq::EntryNameToIdFn>(hq::kFrmFuncNameToMsg)("NoSuch"), 0);
}

TEST_F(Entries, TheKeyTextIsAppended) {
  char buffer[256] = "Undo\t";
  EXPECT_EQ(frame<hq::EntryDefineKeyFn>(hq::kFrmGetDefineKeyString)(33100, buffer), 1);
  EXPECT_STREQ(buffer, "Undo\tCtrl+Z");
  EXPECT_EQ(frame<hq::EntryDefineKeyFn>(hq::kFrmGetDefineKeyString)(33102, buffer), 0);
}

TEST_F(Entries, OpeningASourceWhileNotDebugging) {
  EXPECT_EQ(debugger<hq::EntryPathLineFn>(hq::kDebOpenSourceWindow)("a.c", 3), -1);
  EXPECT_TRUE(bodies_->loads.empty()) << "nothing asked of the debugger";
  configure("common", "UviCmnOpenFileLine=1");
  EXPECT_EQ(frame<hq::EntryPathLineFn>(hq::kFrmOpenSourceFile)("a.c", 3), 0);
  EXPECT_EQ(log_of("common UviCmnOpenFileLine").back(), "common UviCmnOpenFileLine(\"a.c\", 3)");
  configure("common", "UviCmnOpenFileLine=0");
  EXPECT_EQ(frame<hq::EntryPathLineFn>(hq::kFrmOpenSourceFile)("a.c", 3), -1);
  // While debugging both go to the source loading, with flags 0x21.
  configure("debugger", "UxDebCheckDebug=1");
  EXPECT_EQ(debugger<hq::EntryPathLineFn>(hq::kDebOpenSourceWindow)("b.c", 9), 0);
  EXPECT_EQ(frame<hq::EntryPathLineFn>(hq::kFrmOpenSourceFile)("c.c", 2), 0);
  EXPECT_EQ(bodies_->loads, (std::vector<std::string>{"b.c:9:33", "c.c:2:33"}));
}

TEST_F(Entries, TheBodiesThatComeLaterAnswerAsFailed) {
  char name[8] = "n", description[8] = "d";
  frame<hq::EntrySetupToolbarFn>(hq::kFrmSetupToolbar)(name, description);
  EXPECT_STREQ(name, "n");
  EXPECT_STREQ(description, "d");
  EXPECT_EQ(frame<hq::EntryOpenWorkspaceFn>(hq::kFrmOpenWorkspaceFile)("a.wsp"), -1);
  answers_->message(ui::kCancel);
  EXPECT_EQ(frame<hq::EntryNoArgumentsFn>(hq::kFrmOpenProject)(), -1);
}

TEST_F(Entries, TheDebuggerEntriesPassOnUnchanged) {
  configure("debugger", "UxDebIsExecuting=1");
  EXPECT_EQ(debugger<hq::EntryNoArgumentsFn>(hq::kDebIsExecuting)(), 1);
  EXPECT_EQ(frame<hq::EntryNoArgumentsFn>(hq::kFrmGetKindOfDebugger)(), -1);
  configure("debugger", "kind=SIM");
  EXPECT_EQ(frame<hq::EntryNoArgumentsFn>(hq::kFrmGetKindOfDebugger)(), 1);
}

// The main program's own version block, the Japanese one, as V..L..R.. texts.
TEST_F(Entries, AppInfoComesFromTheProgramsVersionBlock) {
  char info[hq::kAppInfoSize];
  frame<hq::EntryAppInfoFn>(hq::kFrmGetAppInfo)(info);
  EXPECT_STREQ(info, "Kelvora");
  EXPECT_STREQ(info + 512, "V30L14R00");
  EXPECT_STREQ(info + 1024, "Copyright (C) Kelvora");
  EXPECT_STREQ(info + 1536, "MERIDAX Duzidazed");
  EXPECT_STREQ(info + 2048, "V30L14R00");
}

}  // namespace
}  // namespace hq_test
