/*
 * Lists the emulator events in use and colours each row by its hits. FillList builds the rows from
 * the engine's lists, HitImages turns a stop record into one image per row, and ApplyImages puts
 * the images into the list. The GUI thread does all three when the window opens or is rebuilt; on
 * a poll the execution thread runs HitImages and posts the result to the GUI thread. Rows and
 * marks are matched by position alone, and the hit states both threads use are guarded by
 * state_lock_.
 */
#include "debugger/windows/analysis_setup/event-hit/event_hit_dialog.h"

#include <algorithm>
#include <atomic>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/windows/analysis_setup/analysis_text.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

inline constexpr int kSlots = 8, kSlots336 = 4;
inline constexpr int32_t kModeMultiTrace = 1;
inline constexpr int kGroupWatch = 0, kGroupSequence = 1, kGroupTrigger = 2;
inline constexpr const char* kGroupTexts[] = {"DATAWATCH", " SEQUENCE", "  TRIGGER"};
// Indexed by group, like kGroupTexts, so both must follow the order of the kGroup numbers.
inline constexpr int kSlotKinds[] = {kSlotDataWatch, kSlotSequencer, kSlotTraceTrigger};

// The image each row number shows next; kImageEmpty until its first hit.
// Kept while the window is closed.
int g_hit_state[kSlots] = {kImageEmpty, kImageEmpty, kImageEmpty, kImageEmpty,
                           kImageEmpty, kImageEmpty, kImageEmpty, kImageEmpty};

// The rows of one group as the engine lists them now.
std::vector<EvtHitItem> list_group(int group) {
  std::vector<EvtHitItem> out;
  if (group == kGroupWatch) {
    const int n = trtrg_count_kind4();
    if (n < 1) return out;
    std::vector<trtrg4_record> got(static_cast<size_t>(n));
    if (trtrg_list_kind4(n, got.data()) != 0) return DebShowPendingMessages(), out;
    for (const trtrg4_record& r : got) out.push_back({0, group, 0, r.code_address, 0});
  } else if (group == kGroupSequence) {
    const int n = seqevt_count();
    if (n < 1) return out;
    std::vector<seqevt_record> got(static_cast<size_t>(n));
    if (seqevt_list(n, got.data()) != 0) return DebShowPendingMessages(), out;
    for (const seqevt_record& r : got) {
      // The detail stays -1 when no level holds the event, and detail_text then shows RESERVED.
      EvtHitItem item{0, group, r.part, r.address, -1};
      for (int l = 0; l <= kSeqLevelsMax; ++l) {
        seqevt_record at{};
        int state = 0;
        // Part and address must both match. The loop does not stop at a match, so an event used on
        // several levels shows the highest.
        if (seqlvl_read(l, &at, &state) == 0 && at.part == r.part && at.address.address == r.address.address)
          item.detail = l;
      }
      out.push_back(item);
    }
  } else {
    const int n = trtrg_count();
    if (n < 1) return out;
    std::vector<trtrg_record> got(static_cast<size_t>(n));
    if (trtrg_list(n, got.data()) != 0) return DebShowPendingMessages(), out;
    for (const trtrg_record& r : got) out.push_back({0, group, r.part, r.address, r.part});
  }
  // Drops the error state that failed level reads may have left, since those are not reported.
  err_clear();
  return out;
}

std::string detail_text(const EvtHitItem& item) {
  static constexpr const char* kLevels[] = {" RESTART", "  LEVEL1", "  LEVEL2", "  LEVEL3"};
  if (item.group == kGroupSequence) return item.detail >= 0 && item.detail <= 3 ? kLevels[item.detail] : "RESERVED";
  if (item.group == kGroupTrigger) return item.detail == 2 ? "    DATA" : "    CODE";
  return "--------";
}

int slot_count() { return CallWvdiEnvGetMonitorID() == emu::kModel336 ? kSlots336 : kSlots; }

void rebuild_hook() {
  if (auto* d = DebDialogSet().model<CEvtHitInfoDlg>(CDebDialogSet::kEventHit); d && d->open) {
    d->Rebuild();
    DebDialogSet().ShowNamed(CEvtHitInfoDlg::kName, CDebDialogSet::Showing::kRefresh, false);
  }
}

// On the execution thread, under its hold of the engine: the marks are
// worked out here and put into the window by the GUI thread.
std::atomic<bool> g_marks_pending{false};
// The window's open word belongs to the GUI thread; the execution thread
// asks this copy of it.
std::atomic<bool> g_window_open{false};

void update_hook() {
  if (!g_window_open.load()) return;
  auto* d = DebDialogSet().model<CEvtHitInfoDlg>(CDebDialogSet::kEventHit);
  if (!d) return;
  // One batch of marks at a time: a GUI thread busy elsewhere is not
  // flooded with them, and the hits of the polls between are kept in the
  // hit state.
  const stop_status* cause = brk_cause_record();
  if (!cause) return;
  // This has to come before the pending test: it also advances the hit states, so skipping it
  // while a batch waits would lose those hits.
  std::vector<int> images = d->HitImages(*cause);
  if (g_marks_pending.exchange(true)) return;
  post_to_gui_thread([images = std::move(images)] {
    // Cleared before the early return below; if the window has closed meanwhile, the flag would
    // otherwise stay set and no later marks would be posted.
    g_marks_pending.store(false);
    auto* w = DebDialogSet().model<CEvtHitInfoDlg>(CDebDialogSet::kEventHit);
    if (!w || !w->open) return;
    w->ApplyImages(images);
    DebDialogSet().ShowNamed(CEvtHitInfoDlg::kName, CDebDialogSet::Showing::kRefresh, false);
  });
}

}  // namespace

CEvtHitInfoDlg::CEvtHitInfoDlg() : ModelessDialog(kName, kTemplateEventHit) {
  DebRegisterAnalysisTexts();
  BindReport(kList, list);
}

const ui::DialogSpec& CEvtHitInfoDlg::Template() const { return DebTemplate(kTemplateEventHit); }

uint32_t CEvtHitInfoDlg::ImageColour(int image) {
  // COLORREF: red in the low byte.
  static constexpr uint32_t kColours[kImageCount] = {0x808080, 0x0000FF, 0x00FFFF, 0x008000, 0xFFFF00,
                                                     0xFF0000, 0x800080, 0xFF00FF, 0xFFFFFF, 0x00FFFF};
  // An image outside the table gets the empty colour. In this byte order 0x0000FF is red and
  // 0xFF0000 is blue.
  return image >= 0 && image < kImageCount ? kColours[image] : kColours[kImageEmpty];
}

void CEvtHitInfoDlg::OnInitDialog() {
  open = 1;
  g_window_open.store(true);
  {
    // The execution thread may be changing the same states in HitImages.
    std::lock_guard<std::mutex> hold(state_lock_);
    std::fill(g_hit_state, g_hit_state + slot_count(), static_cast<int>(kImageEmpty));
  }
  FillList();
  UpdateHitMarks();
}

// A second call does nothing. Clearing g_window_open stops new polls, and a batch already posted
// finds open at 0 and is dropped.
void CEvtHitInfoDlg::Close() {
  if (!open) return;
  open = 0;
  g_window_open.store(false);
  items.clear();
  images.clear();
  list = CReportListCtrl{};
}

void CEvtHitInfoDlg::FillList() {
  list = CReportListCtrl{};
  list.swatch_data = true;
  list.fit_text = true;
  list.InsertColumn("", 20);
  list.InsertColumn(DebDialogText(9313), 130);
  list.InsertColumn(DebDialogText(9056), 60);
  list.InsertColumn(DebDialogText(9064), 120);
  items.clear();
  images.clear();
  // HitImages walks the groups in this same order; changing it in one place only would put marks
  // on the wrong rows.
  for (int group : {kGroupWatch, kGroupSequence, kGroupTrigger}) {
    for (EvtHitItem item : list_group(group)) {
      item.row = static_cast<int>(items.size());
      DebValue v;
      const std::string address = v.SetIntAndFormat(&item.address.address);
      const int row = list.InsertItem("");
      list.SetItemText(row, kFunction, std::string(kGroupTexts[group]) + "(" + detail_text(item) + ")");
      list.SetItemText(row, kAddress, address);
      list.SetItemText(row, kSymbol, AnlSymbolText(item.address.address));
      list.SetItemData(row, ImageColour(kImageEmpty));
      items.push_back(item);
      images.push_back(kImageEmpty);
    }
  }
}

void CEvtHitInfoDlg::Rebuild() {
  FillList();
  UpdateHitMarks();
}

// Not a plain read: each call moves the state of every hit row on by one. It lists the events
// afresh from the engine and leaves items and images alone, as those belong to the GUI thread.
std::vector<int> CEvtHitInfoDlg::HitImages(const stop_status& cause) {
  const uint32_t hits = static_cast<uint32_t>(cause.word[kStopHitWordA]) | static_cast<uint32_t>(cause.word[kStopHitWordB]);
  const uint32_t levels = static_cast<uint32_t>(cause.word[kStopLevel]) & 7;
  int lowest = 0;  // the lowest level reached, 0 for none
  // Bit 0 stands for level 1: a value of 6 has the bits of levels 2 and 3, so lowest becomes 2.
  for (int l = 1; l <= 3 && !lowest; ++l)
    if (levels & (1u << (l - 1))) lowest = l;
  int32_t mode = 0;
  const bool mode_known = evt_get_mode(&mode) == 0;
  if (!mode_known) err_clear();
  std::vector<int> out;
  int row = 0;
  std::lock_guard<std::mutex> hold(state_lock_);
  for (int group : {kGroupWatch, kGroupSequence, kGroupTrigger}) {
    for (const EvtHitItem& item : list_group(group)) {
      // This leaves only the inner loop, but later groups stop here at once too, so at most 8
      // marks are returned.
      if (row >= kSlots) break;
      int& state = g_hit_state[row];
      int image = state;
      // Without the event mode the slot cannot be looked up: no mark.
      const int slot = !mode_known ? 0
                                   : evtab_find_in(mode == kModeMultiTrace ? kTableMulti : kTableNormal,
                                                   item.address.address, kSlotKinds[group]);
      // Slots count from 1, so slot 3 tests bit 2. The range check also keeps the shift below 32.
      bool hit = slot > 0 && slot <= 32 && (hits >> (slot - 1)) & 1;
      // A level at or past the one the sequencer reached is not marked.
      if (hit && group == kGroupSequence && lowest && item.detail >= lowest) hit = false;
      if (hit) {
        image = state;
        // The state wraps, so 7 is followed by 0.
        state = (state + 1) % kSlots;
      }
      out.push_back(mode_known ? image : kImageEmpty);
      ++row;
    }
  }
  err_clear();
  return out;
}

// The list may have been rebuilt since the marks were worked out, so the shorter of the two
// lengths counts; rows beyond it keep their image.
void CEvtHitInfoDlg::ApplyImages(const std::vector<int>& marks) {
  for (size_t r = 0; r < marks.size() && r < images.size(); ++r) {
    images[r] = marks[r];
    list.SetItemData(static_cast<int>(r), ImageColour(marks[r]));
  }
}

// Without a stop record the rows keep the images they have.
void CEvtHitInfoDlg::UpdateHitMarks() {
  const stop_status* cause = brk_cause_record();
  if (cause) ApplyImages(HitImages(*cause));
}

void DebRegisterEventHitWindow() {
  static bool done = false;
  if (done) return;
  done = true;
  CDebDialogSet::RegisterMaker(CDebDialogSet::kEventHit, [] { return std::make_unique<CEvtHitInfoDlg>(); });
  // The hooks are set whether or not a window exists, so each checks for an open one itself.
  DebSetEventHitHooks(rebuild_hook, update_hook);
}
