#include "debugger/windows/main/local/local_doc.h"

#include "debugger/windows/bases/trees/engine_var_source.h"
#include "debugger/windows/bases/trees/session_host.h"
#include "debugger/windows/bases/trees/tree_doc_commands.h"
#include "debugger/windows/main/watch/watch_doc.h"

LocalTree::LocalTree(TreeStore& store, VarSource& source)
    : VarTree(store, MSTVS_MULTISELECT | MSTVS_DRAGSOURCE, source, 1, 0) {}

void LocalTree::Rebuild() {
  DeleteAllItems();
  built_ = true;
  std::string scope;
  if (source().GetScopeText(scope) == 0 || scope.empty()) return;
  TreeItem* label = InsertVarItem(nullptr, MakeRecord(kClassLabel << kItemClassShift, scope, 0), kTreeLast);
  if (label == nullptr) return;
  int position = 0;
  std::string name;
  while (source().NextLocal(position, name) != 0) AddVariableWith(name, label, 1, 0, 0, 1, -1, -1);
  store().Expand(label);
  source().RememberScope();
}

void LocalTree::Follow() {
  if (built_ && source().IsSameScope() != 0) RefreshAllItems();
  else Rebuild();
}

CLclDoc::CLclDoc() : CCmnDoc(kLocalKind) {
  source_ = std::make_unique<EngineVarSource>();
  tree_ = std::make_unique<LocalTree>(store_, *source_);
  tree_->host() = DebSessionVarTreeHost();
}

CLclDoc::~CLclDoc() { store_.Delete(nullptr); }

void CLclDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  if (source_->IsModuleLoaded() != 0) tree_->Rebuild();
}

int CLclDoc::Update(const DebWindowUpdate& update) {
  switch (update.event) {
    case 0:
    case kEventReload:
    case kEventPc:
    case kEventRegisters:
    case kEventFrame:
    case kEventMemory: tree_->Follow(); break;
    default: return 0;
  }
  UpdateAllViews();
  return 1;
}

int CLclDoc::Control(DebWindowRequest& request) {
  int answer = 1;
  if (request.kind == kRequestSelectAll)
    tree_->SelectAll();
  else if (request.kind == kRequestViewFind)
    answer = tree_->FindItem(request.text, request.value, request.mode);
  else
    return 0;
  UpdateAllViews();
  return answer;
}

int CLclDoc::Query(DebWindowQuery& query) { return DebTreeDocQuery(*tree_, query); }

int CLclDoc::OnCommand(int id) {
  if (DebTreeDocCommand(*tree_, id) == 0) return 0;
  UpdateAllViews();
  return 1;
}

bool CLclDoc::IsCommandEnabled(int id) const { return DebTreeDocCommandEnabled(*tree_, id); }
