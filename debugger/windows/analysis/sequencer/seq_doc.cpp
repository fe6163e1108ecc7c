/*
 * Runs the sequencer window's commands and updates on a tree read through a SeqSource. OnCommand
 * sorts out foreign and disabled commands, deletes in the tree itself, and hands the others to a
 * replaceable body that calls the core's commands. Update refreshes the tree and then the views,
 * or closes the window when the emulator is in performance mode.
 */
#include "debugger/windows/analysis/sequencer/seq_doc.h"

#include <algorithm>

#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/emulator_menu.h"
#include "debugger/windows/bases/kinds/holder.h"

namespace {

inline constexpr int32_t kModePerformance = 2;
inline constexpr int32_t kUpdateSequencer = 0;

// Only the settings command can carry a target. Without one the core gets nullptr, not a request
// with level 0 and event 0.
int core_body(int id, int32_t level, int32_t event, bool given) {
  DebCmdRequest r;
  switch (id) {
    case kCmdSeqSettings:
      if (given) {
        r.flags = kRequestValue | kRequestValue2;
        r.value = level;
        r.value2 = event;
      }
      return DebCmdSequenceLevel(given ? &r : nullptr);
    case kCmdSeqControl: return DebCmdSequenceControl(nullptr);
    case kCmdSeqDelay: return DebCmdSequenceDelay(nullptr);
    case kCmdSeqLatchSet: return DebCmdSequenceLatch(nullptr);
    case kCmdSeqLatchShow: return DebCmdSequenceLatchView(nullptr);
    case kCmdSeqEvents: return DebCmdOpenEventSheet(nullptr);
    default: return 0;
  }
}

// One body shared by all the documents, built on first use, so it does not depend on the order of
// static initialisation.
CSeqDoc::Body& bodies() {
  static CSeqDoc::Body body = core_body;
  return body;
}

}  // namespace

// An empty body puts the core's own back.
void CSeqDoc::SetBodies(Body body) { bodies() = body ? std::move(body) : Body(core_body); }

// The tree is built on *source_, so source_ must stay declared before tree_ in the class.
CSeqDoc::CSeqDoc(SeqSource* source)
    : CCmnDoc(kSequenceKind), source_(source ? source : &DebLiveSeqSource()), tree_(*source_) {}

void CSeqDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  tree_.Build();
}

int CSeqDoc::Update(const DebWindowUpdate& update) {
  // Tested before the event is looked at, so any update can close the window.
  if (source_->OnEmulator() && source_->EventMode() == kModePerformance) {
    // The window goes with the sequencer; nothing of it is touched after.
    source_->CloseKind(kSequenceKind);
    return 1;
  }
  if (update.event != kUpdateSequencer && update.event != kEventEmulatorEvents) return 0;
  tree_.Refresh();
  UpdateAllViews();
  return 1;
}

int CSeqDoc::Query(DebWindowQuery& query) {
  if (query.code != kQueryDump) return 0;
  for (const std::string& line : tree_.Dump()) source_->PrintLine(line);
  return 1;
}

bool CSeqDoc::IsCommandEnabled(int id) const { return source_->CommandEnabled(id); }

int CSeqDoc::OnCommand(int id) {
  constexpr int kOwn[] = {kCmdSeqDelete,   kCmdSeqSettings,  kCmdSeqControl, kCmdSeqDelay,
                          kCmdSeqLatchSet, kCmdSeqLatchShow, kCmdSeqEvents};
  // Another's command goes on to its handler; a greyed entry of the
  // window's own does nothing.
  if (std::find(std::begin(kOwn), std::end(kOwn), id) == std::end(kOwn)) return 0;
  if (!IsCommandEnabled(id)) return 1;
  if (id == kCmdSeqDelete) {
    // The views follow at once, because their rows hold addresses of the tree's items.
    tree_.DeleteSelected();
    UpdateAllViews();
    return 1;
  }
  if (id == kCmdSeqSettings) {
    int32_t level = 0, event = 0;
    // Level and event stay 0 when the tree has no target, and given then tells the body to ignore
    // them.
    const bool given = tree_.SettingsTarget(level, event);
    bodies()(id, level, event, given);
    source_->ShowMessages();
    return 1;
  }
  if (id == kCmdSeqControl || id == kCmdSeqDelay || id == kCmdSeqLatchSet || id == kCmdSeqLatchShow ||
      id == kCmdSeqEvents) {
    bodies()(id, 0, 0, false);
    source_->ShowMessages();
    return 1;
  }
  return 0;
}

void DebRegisterSequenceWindow() {
  DebRegisterWindowKind(kSequenceKind, [](int32_t id) {
    return std::make_unique<CDebKindHolder>(id, [](int32_t) { return std::make_unique<CSeqDoc>(); });
  });
}
