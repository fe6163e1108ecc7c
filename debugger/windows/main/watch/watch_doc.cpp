#include "debugger/windows/main/watch/watch_doc.h"

#include "debugger/core/menu/watch_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/windows/bases/trees/engine_var_source.h"
#include "debugger/windows/bases/trees/session_host.h"
#include "debugger/windows/bases/trees/tree_doc_commands.h"

namespace {

CWchDoc::SourceMaker& source_maker() {
  static CWchDoc::SourceMaker maker;
  return maker;
}

}  // namespace

int DebWatchNumber(int32_t kind) {
  for (int n = 0; n < 4; ++n)
    if (kWatchKinds[n] == kind) return n;
  return -1;
}

void CWchDoc::SetSourceMaker(SourceMaker maker) { source_maker() = std::move(maker); }

CWchDoc::CWchDoc(int32_t kind) : CCmnDoc(kind) {
  source_ = source_maker() ? source_maker()() : std::make_unique<EngineVarSource>();
  tree_ = std::make_unique<WatchTree>(store_, *source_);
  tree_->host() = DebSessionVarTreeHost();
  tree_->core_busy = [] {
    CDebCore* core = DebGetCore();
    return core != nullptr && core->progress_box() != nullptr;
  };
}

CWchDoc::~CWchDoc() {
  // The records go before the table they were read through.
  store_.Delete(nullptr);
}

void CWchDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  if (argument != nullptr) tree_->Restore(argument->items);
}

int CWchDoc::Update(const DebWindowUpdate& update) {
  switch (update.event) {
    case 0:
    case kEventReload:
    case kEventPc:
    case kEventRegisters:
    case kEventFrame:
    case kEventMemory: tree_->RefreshAllItems(); break;
    case kEventMonitor: tree_->RefreshMonitoredItems(); break;
    default: return 0;
  }
  UpdateAllViews();
  return 1;
}

int CWchDoc::Control(DebWindowRequest& request) {
  switch (request.kind) {
    case kRequestWatchAdd:
      tree_->AddVariableWith(request.text, nullptr, request.mode, request.type_index, 0, 1, -1, -1);
      break;
    case kRequestWatchAddFull: {
      VarOptions options;
      options.radix = request.radix_index;
      options.monitor = request.expand;
      options.first = request.first;
      options.last = request.second;
      tree_->AddVariable(request.text, nullptr, request.mode, request.type_index, &options);
      break;
    }
    case kRequestWatchDeleteSelected: tree_->DeleteSelectedItems(); break;
    case kRequestWatchRemove: tree_->DeleteItemByName(request.text); break;
    case kRequestWatchDeleteAll: tree_->DeleteAllItems(); break;
    case kRequestSelectAll: tree_->SelectAll(); break;
    case kRequestRedraw: break;
    case kRequestViewFind: {
      const int found = tree_->FindItem(request.text, request.value, request.mode);
      UpdateAllViews();
      return found;
    }
    default: return 0;
  }
  UpdateAllViews();
  return 1;
}

int CWchDoc::Query(DebWindowQuery& query) { return DebTreeDocQuery(*tree_, query); }

int CWchDoc::SaveState() {
  const int n = DebWatchNumber(GetKind());
  CDebCore* core = DebGetCore();
  if (n < 0 || core == nullptr) return 0;
  std::vector<std::string> records;
  tree_->GetWatchRecords(records);
  core->setup().SetWatchList(n, records);
  return 1;
}

int CWchDoc::OnCommand(int id) {
  const int n = DebWatchNumber(GetKind());
  switch (id) {
    case kCmdAddWatch: {
      if (n < 0) return 1;
      DebCmdRequest request;
      request.flags = kRequestValue;
      request.value = n;
      DebCmdAddWatch(&request);
      return 1;
    }
    case kCmdWatchDelete:
      if (n >= 0) tree_->DeleteSelectedItems();
      break;
    case kCmdWatchDeleteAll:
      if (n >= 0) tree_->DeleteAllItems();
      break;
    case kCmdWatchMonitoring:
      if (CDebCore* core = DebGetCore()) {
        int32_t& on = core->setup().environment().monitor_watch;
        on = on != 0 ? 0 : 1;
      }
      return 1;
    case kCmdMonitorOn: tree_->SetSelectedMonitor(1); break;
    case kCmdMonitorOff: tree_->SetSelectedMonitor(-1); break;
    default:
      if (DebTreeDocCommand(*tree_, id) == 0) return 0;
      break;
  }
  UpdateAllViews();
  return 1;
}

bool CWchDoc::IsCommandChecked(int id) const {
  switch (id) {
    case kCmdWatchMonitoring: {
      CDebCore* core = DebGetCore();
      return core && core->setup().environment().monitor_watch != 0;
    }
    // Only a single item's own setting is shown as checked.
    case kCmdMonitorOn: return tree_->IsSingleSelection() && tree_->GetSelectedMonitorState() == 1;
    case kCmdMonitorOff: return tree_->IsSingleSelection() && tree_->GetSelectedMonitorState() == -1;
    default: return false;
  }
}

bool CWchDoc::IsCommandEnabled(int id) const {
  switch (id) {
    case kCmdAddWatch: return !tree_->HasMultipleSelection();
    case kCmdWatchDelete: return tree_->HasSelection();
    case kCmdWatchDeleteAll: return tree_->IsNotEmpty();
    case kCmdMonitorOn:
    case kCmdMonitorOff: return tree_->HasSelection();
    default: return DebTreeDocCommandEnabled(*tree_, id);
  }
}
