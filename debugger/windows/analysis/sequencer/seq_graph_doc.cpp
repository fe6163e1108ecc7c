/*
 * Ties the sequencer graph to the window framework: a new document lays the grid out and fills it,
 * debugger updates fill it again, and commands act on the cell that SetCurrent stored in column_
 * and row_. OnCommand tests a command with the same IsCommandEnabled that greys its menu entry.
 * Event changes go through graph_ or through a dialog, and both dialogs are opened by one
 * replaceable runner shared by the documents. After most changes the graph is refreshed, so the
 * cells show what the emulator holds and not what was typed.
 */
#include "debugger/windows/analysis/sequencer/seq_graph_doc.h"

#include <algorithm>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/windows/analysis_setup/sequencer/transition_dialogs.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/core/menu/run_menu.h"

namespace {

inline constexpr int32_t kUpdateSequencer = 0;
inline constexpr int kCmdThreeLevels = 35601;

// The event is read first, because an existing sequencer event presets the whole transition
// dialog. An event that cannot be read, or whose seq_flag is not 1, leaves the dialog with its
// defaults and the level of the clicked column. The from-level dialog takes nothing from the
// event, only the asked level and address. True means the user answered OK.
bool run_dialog(const CSeqGDoc::DialogAsk& ask) {
  evt_record e{};
  const bool held = DebLiveSeqSource().GetEvent(ask.data, ask.number, e) == 0 && e.seq_flag == 1;
  if (ask.from_level) {
    CAnlSeqFromLevelDlg d;
    d.data_event = ask.data ? 1 : 0;
    d.number = ask.number;
    d.to_level = ask.to_level;
    d.address.address() = {ask.address, 0, 0};
    ide::DialogRequest r;
    r.name = CAnlSeqFromLevelDlg::kName;
    return DebShowDialog(r, d) == ide::kAnswerOk;
  }
  CAnlSeqTransDlg d;
  d.data_event = ask.data ? 1 : 0;
  d.number = ask.number;
  d.to_preset = ask.to_level;
  if (held) {
    // The dialog shows the event as it stands.
    d.from_preset = e.from_level;
    // Replaces the preset taken from the clicked column: for an event already in the sequence its
    // own target level wins.
    d.to_preset = e.to_level;
    d.trace_control = e.trig_valid;
    d.action_preset = e.trig_stop;
    d.address.address() = e.address;
    d.mask.address() = {e.addr_mask, 0, 0};
    d.pass_count.SetInt(static_cast<uint32_t>(e.pass_count));
    if (ask.data) {
      d.ignore_size = e.size == 3 ? 1 : 0;
      // The two low bits of access are tested one by one, so a value of 3 ticks both read and
      // write.
      d.read = (e.access & 1) != 0;
      d.write = (e.access & 2) != 0;
      // data_cond is tested before negate, so negate counts only when there is a data condition at
      // all.
      d.compare = e.data_cond == 0 ? CAnlConditionDlg::kCompareNone
                  : e.negate      ? CAnlConditionDlg::kCompareNot
                                  : CAnlConditionDlg::kCompareEqual;
      d.data.typed().value = e.data;
      d.data_mask.typed().value = e.data_mask;
    }
  }
  ide::DialogRequest r;
  r.name = CAnlSeqTransDlg::kName;
  return DebShowDialog(r, d) == ide::kAnswerOk;
}

// Returns a reference to the one static runner, so an assignment in SetDialogRunner takes effect
// for documents already open.
CSeqGDoc::DialogRunner& runner() {
  static CSeqGDoc::DialogRunner r = run_dialog;
  return r;
}

}  // namespace

// An empty function puts the real dialogs back, so the runner can be called without a test for
// emptiness.
void CSeqGDoc::SetDialogRunner(DialogRunner r) { runner() = r ? std::move(r) : DialogRunner(run_dialog); }

// graph_ is built from *source_, which relies on source_ being declared before graph_ in the
// class. With no source given the live emulator is used.
CSeqGDoc::CSeqGDoc(SeqSource* source)
    : CCmnDoc(kSequenceGraphKind), source_(source ? source : &DebLiveSeqSource()), graph_(*source_) {}

void CSeqGDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  graph_.Layout();
  graph_.Refresh();
}

void CSeqGDoc::refresh() {
  graph_.Refresh();
  UpdateAllViews();
}

// Answers 1 for an event it handled and 0 for others. A moved PC only redraws the views; the
// graph's cells are not refreshed for it.
int CSeqGDoc::Update(const DebWindowUpdate& update) {
  switch (update.event) {
    case kUpdateSequencer:
    case kEventReload:
    case kEventEmulatorEvents: refresh(); return 1;
    case kEventPc: UpdateAllViews(); return 1;
    default: return 0;
  }
}

int CSeqGDoc::Query(DebWindowQuery& query) {
  if (query.code != kQueryDump) return 0;
  for (const std::string& line : graph_.Dump()) source_->PrintLine(line);
  return 1;
}

bool CSeqGDoc::IsCommandEnabled(int id) const {
  // The graph's queries are not const members, hence the cast in this const method.
  SeqGraph& g = const_cast<SeqGraph&>(graph_);
  switch (id) {
    case kCmdGraphSettings: return column_ >= 0 && g.SettingsEnabled(row_);
    case kCmdGraphEnable:
    case kCmdGraphDisable: return g.StateMenuEnabled(row_);
    case kCmdGraphDelete: return g.DeleteEnabled(row_);
    case kCmdGraphDeleteAll: return g.DeleteAllEnabled(row_);
    case kCmdGraphJump: return g.JumpEnabled(row_);
    case kCmdGraphRestart: return g.RestartEnabled();
    case kCmdGraphEventList: return true;
    default: return source_->CommandEnabled(id);
  }
}

bool CSeqGDoc::IsCommandChecked(int id) const {
  SeqGraph& g = const_cast<SeqGraph&>(graph_);
  if (id != kCmdGraphEnable && id != kCmdGraphDisable) return false;
  return g.StateMenuEnabled(row_) && g.EnabledChecked(row_, id == kCmdGraphEnable);
}

int CSeqGDoc::OnCommand(int id) {
  constexpr int kOwn[] = {kCmdGraphSettings, kCmdGraphEnable,  kCmdGraphDisable,    kCmdGraphDelete, kCmdGraphDeleteAll,
                          kCmdGraphJump,     kCmdGraphRestart, kCmdGraphEventList, kCmdThreeLevels};
  // Another's command (the frame's Exit, a menu's window) goes on to its
  // handler; a greyed entry of the window's own does nothing.
  if (std::find(std::begin(kOwn), std::end(kOwn), id) == std::end(kOwn)) return 0;
  // Answers 1 although nothing is done, so that a greyed command counts as handled and is not
  // offered to another handler.
  if (!IsCommandEnabled(id)) return 1;
  switch (id) {
    case kCmdGraphSettings: {
      if (!graph_.TransitionDialogAllowed()) return 1;
      // Level and transition columns alternate, so half the column number is the level: columns 4
      // and 5 both give 2.
      DialogAsk ask{false, graph_.IsDataRow(row_), graph_.EventOf(row_), column_ / 2, 0};
      // Other windows are refreshed only after OK, this one after Cancel as well.
      if (runner()(ask)) source_->RefreshAll();
      refresh();
      return 1;
    }
    case kCmdGraphEnable:
    case kCmdGraphDisable: graph_.SetEnabled(row_, id == kCmdGraphEnable); break;
    case kCmdGraphDelete: graph_.Delete(row_); break;
    case kCmdGraphDeleteAll: graph_.DeleteAll(); break;
    case kCmdGraphJump: {
      evt_record e{};
      if (source_->GetEvent(graph_.IsDataRow(row_), graph_.EventOf(row_), e) == 0)
        source_->JumpTo(graph_.IsDataRow(row_), e.address.address);
      // A jump changes no event, so it leaves without the refresh below.
      return 1;
    }
    case kCmdGraphRestart: graph_.Restart(); break;
    case kCmdGraphEventList: DebCmdEmuDialogByKind(nullptr); return 1;
    case kCmdThreeLevels:
      DebCmdSequence(nullptr);
      source_->ShowMessages();
      return 1;
    default: return 0;
  }
  refresh();
  return 1;
}

bool CSeqGDoc::StartEdit(int column, int row) {
  // The cell is tested first because BeginEdit may put a question to the user, which must not
  // appear for a cell that takes no edit.
  if (!graph_.CanStartEdit(column, row)) return false;
  return graph_.BeginEdit(row);
}

void CSeqGDoc::FinishEdit(int column, int row, const std::string& text) {
  uint32_t address = 0;
  // True means that the typed text needs the from-level dialog, with address filled in for it. The
  // views are redrawn before the dialog opens. The refresh at the end runs on every path, so a
  // cancelled dialog leaves no typed text standing.
  if (graph_.CommitEdit(column, row, text, address)) {
    UpdateAllViews();
    DialogAsk ask{true, graph_.IsDataRow(row), graph_.EventOf(row), column / 2, address};
    if (runner()(ask)) source_->RefreshAll();
  }
  refresh();
}

void CSeqGDoc::DeleteKey(int row) {
  graph_.DeleteKey(row);
  UpdateAllViews();
}

void CSeqGDoc::Clicked() {
  // Only the first click after EditLeft refreshes; the flag is cleared before that, so later
  // clicks cost nothing.
  if (!refresh_pending_) return;
  refresh_pending_ = false;
  refresh();
}

void DebRegisterSequenceGraphWindow() {
  DebRegisterWindowKind(kSequenceGraphKind, [](int32_t id) {
    return std::make_unique<CDebKindHolder>(id, [](int32_t) { return std::make_unique<CSeqGDoc>(); });
  });
}
