// A session opened on a set-up file reopens the windows it lists through
// their kinds' holders, each with what the file kept for it, in the
// order of their last activation; the next save lists them again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "debugger/core/interp/command_output.h"
#include "debugger/core/object/core.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/bases/kinds/placement.h"
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/memory/memory_doc.h"
#include "debugger/windows/main/memory/memory_view.h"
#include "debugger/windows/main/register/register_doc.h"
#include "debugger/windows/main/register/register_view.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_view.h"
#include "debugger/windows/main/watch/watch_doc.h"
#include "debugger/windows/window_reopen.h"

namespace {

// Each test puts a set-up file on disk, by hand or by filling a CDebSetup and saving it, and then
// works with a core session started on that file. What was reopened is read back from three
// places: the frames recorded by ActivatingFrames, the documents found through each kind's holder,
// and the core's activation list. The fixture registers the holders and the frame host before a
// session starts, because the windows open during StartSession. Tests that save again compare the
// file's Layer lines, which carry the activation order.
const char kSimulator[] = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n";

// Frames as the desktop's work area makes them: each new or raised frame
// becomes the active one, and a new frame takes the place its kind keeps.
class ActivatingFrames : public WindowFrameHost {
 public:
  // The kind is recorded before anything else, so framed keeps the order in which windows were
  // opened. The placement is keyed by kind, so a second window of one kind would overwrite the
  // first one's entry; the tests here open one window of a kind at a time.
  bool CreateFrame(CCmnDoc& doc) override {
    framed.push_back(doc.GetKind());
    placed[doc.GetKind()] = DebPlaceFrame(doc.GetKind(), 4000, 4000, {8, 16}, doc.GetName());
    DebFrameActivated(doc.GetKind(), doc.GetName().c_str());
    return true;
  }
  // Raising a window reports the activation but adds nothing to framed, so the lists compared in
  // the tests count newly made frames and not repeated raises.
  void ActivateFrame(CCmnDoc& doc) override { DebFrameActivated(doc.GetKind(), doc.GetName().c_str()); }
  void DestroyFrame(CCmnDoc&) override {}
  std::vector<int32_t> framed;
  std::map<int32_t, FramePlacement> placed;
};

class Reopen : public fixture::HostFixture {
 protected:
  // The base set-up runs first because dir_ is used right after it. The holders and the frame host
  // must be in place before start(), since that call already opens the listed windows.
  void SetUp() override {
    HostFixture::SetUp();
    DebRegisterWindowHolders();
    DebSetWindowFrameHost(&frames_);
    ide_->project_dir = dir_ + "proj";
    std::filesystem::create_directories(ide_->project_dir);
    std::ofstream source(ide_->project_dir + "/main.asm");
    // Sixty lines leave room for a restored top line of 12 and for a page down that really moves
    // the view. The stream is closed when it goes out of scope at the end of SetUp, so the text is
    // on disk before a test body runs.
    for (int i = 1; i <= 60; ++i) source << "; line " << i << "\n";
  }
  // Windows are closed first, while the session and the frame host still exist, and the session
  // ends after them. The host pointer is cleared last of the fixture's own steps because frames_
  // is a member and dies with the fixture. A test may already have closed its windows, hence the
  // check for an open session.
  void TearDown() override {
    if (CDebCore* core = DebGetCore()) {
      core->window_list().CloseAll(0);
      if (core->IsSessionOpen()) core->EndSession();
    }
    DebSetCommandOutput(nullptr);
    DebSetWindowFrameHost(nullptr);
    HostFixture::TearDown();
  }
  // A failed ASSERT in this helper leaves the helper alone, not the test that called it, so the
  // tests check the pointers they get back before using them.
  void start(const std::string& path) {
    core_ = DebGetCore();
    core_->SetEnglishResources(1);
    ASSERT_EQ(core_->StartSession(0, path.c_str()), 0) << box_texts();
  }
  // Takes the snapshot, writes it, finishes the write and then releases the snapshot, in that
  // order. The checks are EXPECTs because a gtest ASSERT cannot be used in a function that returns
  // a value.
  std::string save(CDebSetup& s, const std::string& path) {
    s.SnapshotLayout();
    EXPECT_EQ(s.Save(path.c_str()), 0);
    EXPECT_EQ(s.EndWrite(), 0);
    s.ReleaseLayout();
    return read_file(path);
  }
  // Collects the Layer lines in file order, line ends included. The search needs a newline before
  // the word, so a match in the middle of a line is not taken. With the newline before the line at
  // 10 and the one ending it at 25, substr(11, 15) covers 11 to 25. A last line without a newline
  // runs to the end of the text.
  static std::string layers(const std::string& file) {
    std::string out;
    for (size_t at = file.find("\nLayer"); at != std::string::npos; at = file.find("\nLayer", at + 1))
      out += file.substr(at + 1, file.find('\n', at + 1) - at);
    return out;
  }
  std::string main_asm() const { return ide_->project_dir + "/main.asm"; }

  CDebCore* core_ = nullptr;
  ActivatingFrames frames_;
};

TEST_F(Reopen, TheListedWindowsOpenWithTheirStateInTheirOrderAndSaveTheSameList) {
  const std::string path = write_setup("layout.sup", std::string(kSimulator) + "[Window]\n");
  {
    // The layout a session left: its windows' places, states and what
    // each handed back when it closed, the register window used last.
    CDebSetup s;
    ASSERT_EQ(s.Load(path.c_str()), 0);
    s.LoadAfterTarget();
    s.RestoreLayout();
    // The order of these four calls is the order under test: the source window is the oldest and
    // the register window the newest. The reopened frames and the activation slots are compared
    // with it below.
    s.OnWindowActivated(kSourceKindId, main_asm());
    s.OnWindowActivated(kMemoryKind, "");
    s.OnWindowActivated(0x1011, "");
    s.OnWindowActivated(kRegisterKind, "");
    // Each entry is a rectangle and a show state. The three states differ, so a state restored to
    // the wrong kind would show up in the checks on placed.
    const std::map<int32_t, std::pair<SetupRect, int32_t>> places = {
        {kMemoryKind, {{10, 20, 610, 420}, 0}}, {0x1011, {{30, 40, 530, 240}, 1}}, {kRegisterKind, {{50, 60, 450, 300}, 2}}};
    for (const auto& [kind, place] : places) {
      s.GetWindowRect(kind);
      s.SetWindowRect(kind, place.first);
      s.SetShowState(kind, place.second);
    }
    // The two panes differ in address, unit and the ascii field, so the checks can tell a restored
    // second pane from a copy of the first.
    WindowStateRecord memory;
    memory.flags = kWindowStateSplit;
    memory.first = MemoryPane{{0x100, 0, 0}, kMemWord, 1, 16};
    memory.second = MemoryPane{{0x8000, 0, 0}, kMemByte, 0, 8};
    memory.split_row = 120;
    s.StoreWindowState(kMemoryKind, "", memory);
    WindowStateRecord registers;
    // Index 1 is left out on purpose of the list, so showing every register up to the highest
    // index would not pass for a restored selection.
    registers.registers = {0, 2};
    s.StoreWindowState(kRegisterKind, "", registers);
    WindowStateRecord watch;
    watch.list = {"[count],00000000,0,0 0", "[flags],00000000,0,0 0"};
    s.StoreWindowState(0x1011, "", watch);
    WindowStateRecord source;
    source.line = 12, source.mode = kModeMixed;
    s.StoreWindowState(kSourceKindId, main_asm(), source);
    s.SetWindowRect(kSourceKindId, {70, 80, 570, 380}, main_asm());
    save(s, path);
  }
  const std::string first = read_file(path);
  // Layers count from 0 and kinds are written in hexadecimal, so the fourth window activated, the
  // register window, has to be Layer3. This confirms the prepared file before a session is started
  // on it.
  ASSERT_NE(layers(first).find("Layer3=1003,"), std::string::npos) << first;

  start(path);
  // Opening runs from the oldest activation to the newest. Each new frame becomes the active one,
  // so the last window opened ends on top, just as it was when the file was saved.
  EXPECT_EQ(frames_.framed, (std::vector<int32_t>{kSourceKindId, kMemoryKind, 0x1011, kRegisterKind}));
  const WindowList& active = core_->setup().activation_list();
  ASSERT_EQ(active.count, 4);
  EXPECT_EQ(active.slots[3].kind, kRegisterKind) << "the window used last is on top";
  EXPECT_EQ(core_->window_list().GetActiveKind(), kRegisterKind);
  // The places and states the file kept.
  EXPECT_EQ(frames_.placed[kMemoryKind].rect.right, 610);
  EXPECT_EQ(frames_.placed[0x1011].state, 1);
  EXPECT_EQ(frames_.placed[kRegisterKind].rect.top, 60);
  EXPECT_EQ(frames_.placed[kRegisterKind].state, 2);
  EXPECT_EQ(frames_.placed[kSourceKindId].rect.left, 70) << "the file's own place";
  EXPECT_EQ(frames_.placed[kSourceKindId].rect.bottom, 380);

  // The cast is unchecked and relies on the holder of this kind handing out documents of the
  // matching class; the same holds for the memory, register and watch lookups below.
  auto* src = static_cast<CSrcDoc*>(DebKindHolder(kSourceKindId)->FindDocument(nullptr));
  ASSERT_NE(src, nullptr);
  EXPECT_EQ(src->first_view().top().line + 1, 12);
  EXPECT_EQ(src->first_view().mode(), kModeMixed);

  auto* mem = static_cast<CMemDoc*>(DebKindHolder(kMemoryKind)->FindDocument(nullptr));
  ASSERT_NE(mem, nullptr);
  ASSERT_NE(mem->GetViewAt(1), nullptr) << "both panes";
  EXPECT_EQ(mem->GetViewAt(0)->top(), 0x100u);
  EXPECT_EQ(mem->GetViewAt(0)->unit_kind(), kMemWord);
  EXPECT_EQ(mem->GetViewAt(1)->top(), 0x8000u);
  EXPECT_EQ(mem->GetViewAt(1)->unit_kind(), kMemByte);
  EXPECT_FALSE(mem->GetViewAt(1)->ascii());

  auto* reg = static_cast<CRegDoc*>(DebKindHolder(kRegisterKind)->FindDocument(nullptr));
  ASSERT_NE(reg, nullptr);
  EXPECT_EQ(reg->view().ShownIndexes(), (std::vector<uint16_t>{0, 2}));

  auto* wch = static_cast<CWchDoc*>(DebKindHolder(0x1011)->FindDocument(nullptr));
  ASSERT_NE(wch, nullptr);
  std::vector<std::string> records;
  wch->tree().GetWatchRecords(records);
  ASSERT_EQ(records.size(), 2u);
  // Seven characters cover exactly the bracketed name; the remaining fields of a watch record are
  // not compared.
  EXPECT_EQ(records[0].substr(0, 7), "[count]");
  EXPECT_EQ(records[1].substr(0, 7), "[flags]");
  EXPECT_EQ(DebKindHolder(0x1006)->FindDocument(nullptr), nullptr) << "watch 1 is not listed";
  EXPECT_EQ(err_count(), 0);

  // Reopening activates windows itself, so a wrong order would change the list written here. The
  // save goes to a second file, and just the Layer lines are compared.
  EXPECT_EQ(layers(save(core_->setup(), dir_ + "again.sup")), layers(first));

  // Moved, the source window keeps its new place in its file's entry;
  // closed, the entry goes.
  DebSaveFrameRect(kSourceKindId, {5, 6, 405, 306}, main_asm());
  EXPECT_EQ(core_->setup().GetWindowRect(kSourceKindId, main_asm()).right, 405);
  DebKindHolder(kSourceKindId)->CloseWindow(main_asm());
  // A negative index from FindSource means that the file has no entry.
  EXPECT_LT(core_->setup().FindSource(main_asm()), 0);
}

TEST_F(Reopen, ASourceWindowClosingAfterTheSessionsSnapshotSavesWhereItWas) {
  const std::string path = write_setup("end.sup", std::string(kSimulator) + "[Window]\nLayer0=2000,main.asm\n");
  start(path);
  auto* src = static_cast<CSrcDoc*>(DebKindHolder(kSourceKindId)->FindDocument(nullptr));
  ASSERT_NE(src, nullptr);
  src->first_view().VScroll(SrcScroll::PageDown);
  const int32_t line = src->first_view().top().line + 1;
  // Makes sure the page down moved the view, so the comparison at the end tests a line that
  // differs from the top of the file.
  ASSERT_GT(line, 1);
  // The order a session's end takes: the snapshot, the windows closed,
  // then the save.
  CDebSetup& s = core_->setup();
  // The save() helper cannot be used here, because the windows have to close between the snapshot
  // and the write.
  s.SnapshotLayout();
  core_->window_list().CloseAll(0);
  ASSERT_EQ(s.Save(path.c_str()), 0);
  ASSERT_EQ(s.EndWrite(), 0);
  s.ReleaseLayout();
  CDebSetup t;
  ASSERT_EQ(t.Load(path.c_str()), 0);
  // With no opener, RestoreLayout reads the entries of t without opening windows for them. The
  // opener is static and shared by every CDebSetup, so it is put back right afterwards for the
  // code that runs later.
  CDebSetup::SetWindowOpener(nullptr);
  t.RestoreLayout();
  CDebSetup::SetWindowOpener(DebReopenWindow);
  EXPECT_EQ(t.SourceLine(main_asm()), line);
}

TEST_F(Reopen, TheDisassemblyAndCommandWindowsComeBackWithTheirAddressAndHistory) {
  const std::string path = write_setup("code.sup", std::string(kSimulator) + "[Window]\n");
  {
    CDebSetup s;
    ASSERT_EQ(s.Load(path.c_str()), 0);
    s.LoadAfterTarget();
    s.RestoreLayout();
    s.OnWindowActivated(kKindAssembly, "");
    s.OnWindowActivated(kKindCommand, "");
    WindowStateRecord code;
    code.address = {0xFF8003, 0, 0};
    s.StoreWindowState(kKindAssembly, "", code);
    WindowStateRecord command;
    // Four commands are stored under a limit of 3, so the oldest, GO, has to drop out. The
    // document lists its history newest first, the reverse of the record, which gives DUMP, SHOW
    // REGISTER, STEP.
    command.history_limit = 3;
    command.list = {"GO", "STEP", "SHOW REGISTER", "DUMP 200..20F"};  // oldest first
    s.StoreWindowState(kKindCommand, "", command);
    save(s, path);
  }
  start(path);
  EXPECT_EQ(frames_.framed, (std::vector<int32_t>{kKindAssembly, kKindCommand}));
  // The window hands back the address it shows.
  core_->setup().display().assembly_address = {};
  DebWindowQuery store;
  store.code = kQueryStoreState;
  DebKindHolder(kKindAssembly)->Query(store);
  EXPECT_EQ(core_->setup().display().assembly_address.address, 0xFF8003u);
  auto* command = static_cast<CCmdDoc*>(DebKindHolder(kKindCommand)->FindDocument(nullptr));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->history_limit(), 3);
  EXPECT_EQ(command->history(), (std::vector<std::string>{"DUMP 200..20F", "SHOW REGISTER", "STEP"}));
}

TEST_F(Reopen, ASourceFileThatIsGoneLeavesNoHalfOpenWindowAndTheOthersStillOpen) {
  const std::string path = write_setup(
      "gone.sup", std::string(kSimulator) + "[Window]\nLayer0=2000,gone.asm\nLayer1=1005,\nSource0Name=gone.asm\n");
  start(path);
  // The source window is listed before kind 0x1005, so this also shows that a failed open does not
  // stop the walk through the rest of the list.
  EXPECT_EQ(frames_.framed, std::vector<int32_t>{0x1005});
  EXPECT_TRUE(DebKindHolder(kSourceKindId)->documents().empty());
  EXPECT_EQ(core_->window_list().SourceCount(), 0);
  EXPECT_LT(core_->setup().FindSource(ide_->project_dir + "/gone.asm"), 0) << "the failed open forgets its entry";
  EXPECT_EQ(core_->setup().activation_list().count, 1);
}

TEST_F(Reopen, KindsWithoutAWindowHereOrNotOnTheTargetAreSkippedQuietly) {
  // The real-time memory window belongs to the emulators and the I/O
  // kind is a settings record only.
  const std::string path = write_setup("skips.sup", std::string(kSimulator) +
                                                        "[Window]\nLayer0=100F,\nLayer1=1010,\nLayer2=1005,\n"
                                                        "Layer3=1001,\n");
  start(path);
  // The two remaining kinds keep their relative order although the entries before them were passed
  // over.
  EXPECT_EQ(frames_.framed, (std::vector<int32_t>{0x1005, 0x1001}));
  EXPECT_EQ(err_count(), 0);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
}

TEST_F(Reopen, AHostWithoutFramesOpensNothingAndKeepsTheListForItsSave) {
  // Removes the host that SetUp installed. It has to happen before start(), which is where the
  // windows would be opened.
  DebSetWindowFrameHost(nullptr);
  const std::string path = write_setup("console.sup", std::string(kSimulator) + "[Window]\nLayer0=1004,\nLayer1=2000,main.asm\n");
  start(path);
  EXPECT_EQ(DebKindHolder(kMemoryKind)->FindDocument(nullptr), nullptr);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  const std::string saved = layers(save(core_->setup(), dir_ + "again.sup"));
  // The first 26 characters are 14 for the memory line with its line end and 12 for the start of
  // the source line. Together with the last 10 characters this leaves unchecked whatever path the
  // save writes before the file name.
  EXPECT_EQ(saved.substr(0, 26), "Layer0=1004,\r\nLayer1=2000,") << saved;
  EXPECT_EQ(saved.substr(saved.size() - 10), "main.asm\r\n") << saved;
}

}  // namespace
