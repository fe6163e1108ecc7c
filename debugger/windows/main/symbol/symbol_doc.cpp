/*
 * Ties a symbol tree to its store, a value source and a symbol source, and carries window events
 * and commands to them. Updates rebuild the tree or resolve its pending modules, then repaint the
 * views. Commands on the selection first turn it into a path text, which goes to the watch, memory
 * and breakpoint commands or is parsed to an address for the source window. Paths that do not
 * parse have their engine errors cleared, so that they do not linger.
 */
#include "debugger/windows/main/symbol/symbol_doc.h"

#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/menu/watch_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/windows/bases/trees/engine_var_source.h"
#include "debugger/windows/bases/trees/session_host.h"
#include "debugger/windows/bases/trees/tree_doc_commands.h"
#include "debugger/windows/main/symbol/engine_symbols.h"
#include "debugger/windows/main/symbol/symbol_properties.h"

namespace {

// A static inside the function exists from its first use, so a maker can be set however early the
// caller runs.
CSymDoc::SourceMaker& source_maker() {
  static CSymDoc::SourceMaker maker;
  return maker;
}

}  // namespace

void CSymDoc::SetSourceMaker(SourceMaker maker) { source_maker() = std::move(maker); }

CSymDoc::CSymDoc() : CCmnDoc(kSymbolKind) {
  values_ = std::make_unique<EngineVarSource>();
  // The maker is consulted only here; setting another one affects documents created later, not
  // open ones.
  symbols_ = source_maker() ? source_maker()() : std::make_unique<EngineSymbols>();
  // The tree is built on the other three members, so it is made last. It is also declared last in
  // the class, which destroys it before them.
  tree_ = std::make_unique<SymbolTree>(store_, *values_, *symbols_);
  tree_->host() = DebSessionVarTreeHost();
}

// The body runs before any member is destroyed, so the items go while the tree and both sources
// still exist.
CSymDoc::~CSymDoc() { store_.Delete(nullptr); }

void CSymDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  tree_->Rebuild();
}

int CSymDoc::Update(const DebWindowUpdate& update) {
  // Event 0 only catches up with modules loaded meanwhile and keeps the tree; a reload builds it
  // anew. Other events return 0 without a repaint.
  if (update.event == 0) tree_->ResolvePendingModules(0);
  else if (update.event == kEventReload) tree_->Rebuild();
  else return 0;
  UpdateAllViews();
  return 1;
}

namespace {

// Where a symbol lies, in the debugger's address form, and its storage
// class as the variable table words it (empty when the table finds no
// declaration to word).
std::optional<SymbolSheetTexts> table_texts(const std::string& scope, const std::string& name) {
  CDebCore* core = DebGetCore();
  EvalResult r;
  // Errors are left pending on this way out, for the caller to show in place of the sheet.
  if (!core || expr_parse((scope + name).c_str(), &r) != 0 || !r.has_address) return std::nullopt;
  DebValue v;
  v.SetInt(r.address.address);
  SymbolSheetTexts out;
  out.address = v.Format();
  // The scope without its closing backslash names where to look.
  const std::string where = scope.empty() ? scope : scope.substr(0, scope.size() - 1);
  CDebVarTable::SymbolTexts words;
  if (core->var_table().DescribeSymbol(where, name, words) == 1) out.storage = words.storage;
  // A missing storage class is no failure: the text stays empty and the messages of the attempt
  // are dropped.
  err_clear();
  return out;
}

}  // namespace

int CSymDoc::Control(DebWindowRequest& request) {
  if (request.kind != kRequestViewFind) return 0;
  const int found = tree_->FindItem(request.text, request.value, request.mode);
  UpdateAllViews();
  return found;
}

int CSymDoc::Query(DebWindowQuery& query) {
  if (query.code == kQueryProperties) return DebShowSymbolProperties(*tree_, table_texts);
  return DebTreeDocQuery(*tree_, query);
}

int CSymDoc::JumpToSymbol() {
  TreeItem* item = tree_->GetFirstSelectedItem();
  if (!item) {
    err_clear();
    return 0;
  }
  // The path loads a pending module first; the symbol is read after it.
  std::string path;
  tree_->GetSelectionText(path);
  const SymRecord* symbol = SymbolTree::Symbol(tree_->GetFirstSelectedItem());
  CDebCore* core = DebGetCore();
  if (path.empty() || !symbol || !symbol->simple || !core) return 0;
  deb_addr address{};
  // ParseAddress returns 0 on success, here and in the breakpoint command.
  if (core->var_table().ParseAddress(path, address) != 0) {
    err_clear();
    return 0;
  }
  CDebWindowKind* source = core->window_list().Kind(kKindSource);
  if (!source) return 0;
  DebWindowRequest show;
  show.kind = kRequestShowAddress;
  // The request's value is signed, so an address such as 0x80001000 travels as a negative number
  // with the same bits.
  show.value = static_cast<int32_t>(address.address);
  return source->Request(show) ? 1 : 0;
}

// True means the click was taken, even when the jump itself then finds no address or no source
// window.
bool CSymDoc::OnDoubleClick() {
  if (!tree_->CanJumpToSymbol()) return false;
  JumpToSymbol();
  return true;
}

int CSymDoc::OnCommand(int id) {
  // Cases that break have changed the tree and share the repaint at the end; those that return 1
  // leave the views alone, and an unknown id returns 0.
  switch (id) {
    case kCmdSymbolJump: JumpToSymbol(); return 1;
    case kCmdMemoryJump:
    case kCmdMemoryBookmark: {
      std::string path;
      tree_->GetSelectionText(path);
      DebTreeMemoryCommand(path, id);
      return 1;
    }
    case kCmdMangledNames: tree_->ToggleMangledNames(); break;
    case kCmdSymbolRefresh: tree_->ResolvePendingModules(0); break;
    // The core's body asks the active window, which answers with the sheet.
    case kCmdProperties: DebCmdEditProperty(nullptr); return 1;
    case kCmdAddWatch: {
      std::string text;
      tree_->GetSelectionText(text);
      DebCmdRequest request;
      if (!text.empty()) {
        request.flags = kRequestText;
        // The request only points into text, which must therefore outlive the command call below.
        // With nothing selected the request goes out without a text.
        request.text = text.c_str();
      }
      DebCmdAddWatch(&request);
      return 1;
    }
    case kCmdSymbolBreak: {
      // The break dialog starts with the symbol's path when it names an
      // address, and empty otherwise.
      std::string text;
      tree_->GetSelectionText(text);
      DebCmdRequest request;
      CDebCore* core = DebGetCore();
      deb_addr address{};
      if (!text.empty() && core != nullptr && core->var_table().ParseAddress(text, address) == 0) {
        request.flags = kRequestText;
        request.text = text.c_str();
      } else {
        err_clear();
      }
      DebCmdSetBreakpoint(&request);
      return 1;
    }
    default: return 0;
  }
  UpdateAllViews();
  return 1;
}

bool CSymDoc::IsCommandEnabled(int id) const {
  switch (id) {
    case kCmdMangledNames: return symbols_->IsCpp();
    case kCmdSymbolRefresh: return tree_->has_pending();
    case kCmdAddWatch: return tree_->CanAddWatch();
    case kCmdSymbolJump: return tree_->CanJumpToSymbol();
    case kCmdProperties: {
      const TreeItem* item = tree_->GetFirstSelectedItem();
      // The count is tested first because item may be null when nothing is selected; the label is
      // read only after that.
      return tree_->GetSelectedCount() == 1 && item->label != tree_->root_title() &&
             SymbolTree::NodeKind(item) != kNodeClasses && DebIsCommandEnabled(kCmdProperties) != 0;
    }
    case kCmdMemoryJump:
    case kCmdMemoryBookmark: return tree_->GetSelectedCount() == 1 && tree_->CanAddWatch();
    default: return true;
  }
}
