// The commands that open the analysis windows, on sessions on the
// scripted emulator: the real-time memory window by the areas set, the
// sequencer window or sheet by the emulator's family, the graph, and the
// sequencer window a set-up reopens.
#include "debugger/core/emulator/tests/env_fixture.h"

#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis/rmem/rmem_doc.h"
#include "debugger/windows/analysis/sequencer/seq_doc.h"
#include "debugger/windows/analysis/sequencer/seq_graph_doc.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/window_reopen.h"

namespace {

// Stands in for the program's frame windows and records the kind of each document made or raised,
// so a test can tell a new window from one brought to the front. CreateFrame answers true, the
// value after the comma.
class Frames : public WindowFrameHost {
 public:
  bool CreateFrame(CCmnDoc& doc) override { return made.push_back(doc.GetKind()), true; }
  void ActivateFrame(CCmnDoc& doc) override { raised.push_back(doc.GetKind()); }
  void DestroyFrame(CCmnDoc&) override {}
  std::vector<int32_t> made, raised;
};

// Gives each test registered window holders and a recording frame host on top of the scripted
// environment.
class AnalysisCommands : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    DebRegisterWindowHolders();
    DebSetWindowFrameHost(&frames_);
  }
  void TearDown() override {
    // The session ends while the host is still set; the host is then taken away before frames_ is
    // destroyed, so no pointer to it is left.
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    DebSetWindowFrameHost(nullptr);
    EnvFixture::TearDown();
  }
  template <class Doc>
  Doc* document(int32_t kind) {
    // Only looks, and never opens a window. Null means no holder, no open document or a document
    // of another class, so tests use it to show that a window is absent.
    CDebKindHolder* h = DebKindHolder(kind);
    return h ? dynamic_cast<Doc*>(h->FindDocument(nullptr)) : nullptr;
  }
  Frames frames_;
};

TEST_F(AnalysisCommands, NeitherRealtimeAreaSetOffersTheAreasPageAndItsCancelOpensNothing) {
  ASSERT_EQ(start_scripted(328, "", "Wvdi16MemReadRealtimeMonMap 0 1=0xFFFFFFFF,0,0\n"), 0) << box_texts();
  // Requests made while the session started must not count in the size check below.
  host_.dialog_requests.clear();
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  EXPECT_EQ(DebCmdOpenRealtimeMemoryWindow(nullptr), 0);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  EXPECT_EQ(host_.dialog_requests[0].name, "CSetupEnvSheet");
  // The expected page is looked up by its id, so the test holds if the sheet's pages are
  // reordered.
  EXPECT_EQ(host_.dialog_requests[0].page, DebEnvSheetPage(35743));
  EXPECT_EQ(document<CRMemDoc>(kRealtimeMemoryKind), nullptr);
  // OK alone changes nothing in the scripted answers, so the command must not take it as proof
  // that an area is now set.
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerOk; };
  EXPECT_EQ(DebCmdOpenRealtimeMemoryWindow(nullptr), 0);
  EXPECT_EQ(document<CRMemDoc>(kRealtimeMemoryKind), nullptr) << "still no area after OK";
}

TEST_F(AnalysisCommands, BothRealtimeAreasSetOpenTwoPanesAndASecondOpenRaisesTheWindow) {
  ASSERT_EQ(start_scripted(328, "", "Wvdi16MemReadRealtimeMonMap 0 1=0xF000,0,0\n"), 0) << box_texts();
  EXPECT_EQ(DebCmdOpenRealtimeMemoryWindow(nullptr), 0);
  CRMemDoc* doc = document<CRMemDoc>(kRealtimeMemoryKind);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->pane_count(), 2u);
  EXPECT_EQ(doc->GetViewAt(0)->top(), 0xF000u);
  // Only the second pane is changed, so the checks after SaveState show that each pane is stored
  // in its own place: mode 3 in second, address 0xF000 in first.
  doc->GetViewAt(1)->SetUnit(3);
  doc->SaveState();
  const MemoryWindowSettings& kept = DebGetCore()->setup().display().realtime_memory;
  EXPECT_EQ(kept.second.mode, 3);
  EXPECT_EQ(kept.first.address.address, 0xF000u);
  EXPECT_GT(kept.split_row, 0) << "kept as split";
  DebCmdOpenRealtimeMemoryWindow(nullptr);
  // One entry in each list: the first call made the window, the second only raised it.
  EXPECT_EQ(frames_.made, std::vector<int32_t>{kRealtimeMemoryKind});
  EXPECT_EQ(frames_.raised, std::vector<int32_t>{kRealtimeMemoryKind});
}

TEST_F(AnalysisCommands, AMinimisedRealtimeWindowOpensNormalAndAnUpdateOpensOneAtItsAddress) {
  ASSERT_EQ(start_scripted(328, "", "Wvdi16MemReadRealtimeMonMap 0 1=0xF000,0,0\n"), 0) << box_texts();
  WindowPlace* place = DebGetCore()->setup().place(kRealtimeMemoryKind);
  ASSERT_TRUE(place);
  // Set before the command, which has to put the stored state back to 0 when it opens the window.
  place->state = 1;
  EXPECT_EQ(DebCmdOpenRealtimeMemoryWindow(nullptr), 0);
  EXPECT_EQ(place->state, 0);
  CRMemDoc* doc = document<CRMemDoc>(kRealtimeMemoryKind);
  ASSERT_TRUE(doc);
  // With the document closed, the request below finds no window and has to open one itself.
  DebKindHolder(kRealtimeMemoryKind)->CloseDocument(*doc);
  ASSERT_EQ(document<CRMemDoc>(kRealtimeMemoryKind), nullptr);
  DebWindowRequest show;
  show.kind = kRMemShowAddress;
  // 0x20 past the area's start at 0xF000, so a caret merely left at the start would fail the
  // check.
  show.value = 0xF020;
  EXPECT_EQ(DebKindHolder(kRealtimeMemoryKind)->Request(show), 1);
  doc = document<CRMemDoc>(kRealtimeMemoryKind);
  ASSERT_TRUE(doc) << "the update opened the window";
  EXPECT_EQ(doc->GetViewAt(-1)->caret().address, 0xF020u);
}

// The real-time memory window's Display Settings opens its own dialog
// (bits or units, with or without ASCII), not the memory window's.
TEST_F(AnalysisCommands, TheRealtimeWindowsDisplaySettingsAreItsOwnDialog) {
  ASSERT_EQ(start_scripted(328, "", "Wvdi16MemReadRealtimeMonMap 0 1=0xF000,0,0\n"), 0) << box_texts();
  ASSERT_EQ(DebCmdOpenRealtimeMemoryWindow(nullptr), 0);
  CRMemDoc* doc = document<CRMemDoc>(kRealtimeMemoryKind);
  ASSERT_TRUE(doc);
  host_.dialog_requests.clear();
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  // The command counts as handled, answer 1, although the dialog is cancelled.
  EXPECT_EQ(doc->OnCommand(kCmdRMemDisplay), 1);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  EXPECT_EQ(host_.dialog_requests[0].name, "CRMemDispDlg");
}

// The display dialog reads and sets the open window's active pane.
TEST_F(AnalysisCommands, TheDisplayDialogShowsAndSetsTheOpenWindowsPane) {
  ASSERT_EQ(start_scripted(328, "", "Wvdi16MemReadRealtimeMonMap 0 1=0xF000,0,0\n"), 0) << box_texts();
  ASSERT_EQ(DebCmdOpenRealtimeMemoryWindow(nullptr), 0);
  CRMemDoc* doc = document<CRMemDoc>(kRealtimeMemoryKind);
  ASSERT_TRUE(doc);
  CRMemView& pane = *doc->GetViewAt(-1);
  // Set away from the value chosen later, so that the dialog must both show "0" and change it.
  pane.SetAscii(false);
  {
    // The dialog is given no pane; it has to find the open window's by itself.
    CRMemDispDlg d;
    d.OnInitDialog();
    EXPECT_EQ(d.kinds.GetCurSel(), 1) << "byte";
    EXPECT_EQ(d.Controls().text[CRMemDispDlg::kAscii], "0");
    d.kinds.Choose(2);
    d.Controls().text[CRMemDispDlg::kAscii] = "1";
    ASSERT_TRUE(d.OnOK());
  }
  EXPECT_EQ(pane.unit(), 2) << "word";
  EXPECT_TRUE(pane.ascii());
  // OK also moves the caret to the first column of the pane's top address.
  EXPECT_EQ(pane.caret().address, pane.top());
  EXPECT_EQ(pane.caret().column, 0);
  // Neither doc nor pane is used past this point, since closing takes the document away from its
  // holder.
  DebKindHolder(kRealtimeMemoryKind)->CloseDocument(*doc);
  EXPECT_EQ(DebGetRMemDisplay(), nullptr) << "no window, no pane to set";
}

TEST_F(AnalysisCommands, TheSequenceCommandOpensTheWindowOnAnEmulatorOfNoFamilyUnlessInThePerformanceMode) {
  // Shared by both sessions, so that the scripted event mode, 2 in the first, is the only
  // difference between refusal and opening.
  const std::string stopped = "WvdiExecReadStatusMCU 0 0=10\nWvdiEnvGetChip 64\n";
  ASSERT_EQ(start_scripted(0, "", stopped + "Wvdi16EvtReadMode 0 0=2\n"), 0) << box_texts();
  // Emptied first, so the count of 1 below belongs to the refused command alone.
  err_clear();
  EXPECT_NE(DebCmdSequence(nullptr), 0);
  ASSERT_EQ(err_count(), 1);
  EXPECT_EQ(err_number_at(0), 1050u);
  err_clear();
  EXPECT_EQ(document<CSeqDoc>(kSequenceKind), nullptr);
  DebGetCore()->EndSession();
  take_log();
  ASSERT_EQ(start_scripted(0, "", stopped), 0) << box_texts();
  host_.dialog_requests.clear();
  EXPECT_EQ(DebCmdSequence(nullptr), 0);
  EXPECT_NE(document<CSeqDoc>(kSequenceKind), nullptr);
  // On this emulator the command opens the window directly; a dialog request would mean that it
  // took the sheet's path.
  EXPECT_TRUE(host_.dialog_requests.empty()) << "no sheet";
  EXPECT_EQ(DebCmdViewSequence(nullptr), 0);
  EXPECT_NE(document<CSeqGDoc>(kSequenceGraphKind), nullptr) << "the view menu's sequence is the graph";
}

TEST_F(AnalysisCommands, TheSetUpReopensTheSequencerWindowThroughItsCommand) {
  ASSERT_EQ(start_scripted(328, ""), 0) << box_texts();
  host_.dialog_requests.clear();
  // The answer is not 0 because no sequencer window came up, even though the command ran and
  // showed its sheet.
  EXPECT_NE(DebReopenWindow(kSequenceKind, "", DebGetCore()->setup()), 0) << "model 328 shows the sheet instead";
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  DebGetCore()->EndSession();
  take_log();
  ASSERT_EQ(start_scripted(0, "", "WvdiExecReadStatusMCU 0 0=10\nWvdiEnvGetChip 64\n"), 0) << box_texts();
  // The same call on the other emulator answers 0, and the document exists.
  EXPECT_EQ(DebReopenWindow(kSequenceKind, "", DebGetCore()->setup()), 0);
  EXPECT_NE(document<CSeqDoc>(kSequenceKind), nullptr);
}

// The frame's Exit and Close reach their handlers whichever of these
// windows is active: a window answers only its own commands (it took every
// command its target does not offer, and the program could not be left).
TEST_F(AnalysisCommands, TheAnalysisWindowsPassOnTheCommandsThatAreNotTheirs) {
  // Command ids that belong to the frame and are not among the windows' own.
  constexpr int kExit = 57665, kClose = 33023;
  ASSERT_EQ(start_scripted(0, "", "WvdiExecReadStatusMCU 0 0=10\nWvdiEnvGetChip 64\n"), 0) << box_texts();
  ASSERT_EQ(DebCmdSequence(nullptr), 0);
  ASSERT_EQ(DebCmdViewSequence(nullptr), 0);
  CSeqDoc* tree = document<CSeqDoc>(kSequenceKind);
  CSeqGDoc* graph = document<CSeqGDoc>(kSequenceGraphKind);
  ASSERT_TRUE(tree && graph);
  for (int id : {kExit, kClose}) {
    // 0 means not handled, which lets the command travel on; 1 would swallow it even if the window
    // did nothing.
    EXPECT_EQ(tree->OnCommand(id), 0) << id;
    EXPECT_EQ(graph->OnCommand(id), 0) << id;
  }
  // The real-time window needs a session whose script answers with a memory area, so it is checked
  // in a second one.
  DebGetCore()->EndSession();
  take_log();
  ASSERT_EQ(start_scripted(328, "", "Wvdi16MemReadRealtimeMonMap 0 1=0xF000,0,0\n"), 0) << box_texts();
  ASSERT_EQ(DebCmdOpenRealtimeMemoryWindow(nullptr), 0);
  CRMemDoc* realtime = document<CRMemDoc>(kRealtimeMemoryKind);
  ASSERT_TRUE(realtime);
  for (int id : {kExit, kClose}) EXPECT_EQ(realtime->OnCommand(id), 0) << id;
}

}  // namespace
