/*
 * Fills the symbol window's tree lazily and keeps it in step with debug records that are read
 * later. Rebuild inserts just the root; opening a node runs OnItemExpanding, then FillNode, which
 * pulls records from the symbol source through a position cursor and passes them to insert. Rows
 * of modules not read yet are listed in pending_, and module_index_ finds that entry by module
 * number. LoadPendingItem later turns those rows into real ones in place or deletes them, so item
 * pointers must not be trusted across it unless it returns 1. OnDeleteItem removes a dying item
 * from globals_ and the pending lists.
 */
#include "debugger/windows/main/symbol/symbol_tree.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace {

// Cuts after the last separator, drive colon included: "C:\bin\app.exe" and "C:app.exe" both give
// "app.exe". A path with no separator comes back whole.
std::string file_part(const std::string& path) {
  const size_t at = path.find_last_of("\\/:");
  return at == std::string::npos ? path : path.substr(at + 1);
}

// The name without what qualifies it: cut after the last "::" before the
// parameter list.
std::string strip_qualification(const std::string& name) {
  const size_t paren = name.find('(');
  // The search starts at the parenthesis and runs backwards, so a "::" within the parameters is
  // ignored: "A::f(B::C)" gives "f(B::C)".
  const size_t scope = name.rfind("::", paren == std::string::npos ? std::string::npos : paren);
  if (scope == std::string::npos || (paren != std::string::npos && scope > paren)) return name;
  return name.substr(scope + 2);
}

std::string lower(std::string text) {
  // The step through unsigned char is needed because tolower is undefined for a negative char
  // other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool among_456(int storage) { return storage >= 4 && storage <= 6; }

}  // namespace

SymbolTree::SymbolTree(TreeStore& store, VarSource& values, SymbolSource& symbols)
    : VarTree(store, MSTVS_DRAGSOURCE, values, 0, 0), symbols_(symbols) {}

SymbolTree::~SymbolTree() { clear_pending(); }

// The cast is unchecked. It holds because insert and the resolve functions store nothing but
// SymRecord in a record's symbol. Null comes back for an item without a record and for nodes made
// without a symbol, such as the root and the modules.
const SymRecord* SymbolTree::Symbol(const TreeItem* item) {
  const DebVarItem* record = ItemRecord(item);
  return record != nullptr ? static_cast<const SymRecord*>(record->symbol.get()) : nullptr;
}

// module_index_ holds bare pointers into the entries pending_ owns, so the two are emptied
// together.
void SymbolTree::clear_pending() {
  pending_.clear();
  module_index_.clear();
}

std::string SymbolTree::label_of(const DebVarItem& record) const {
  if (label_mode() != 0) return record.name;
  return strip_qualification(record.display_name);
}

// Picks the picture number, -1 where none applies. Nodes without a symbol and module nodes go by
// kind, unresolved symbols by their pending kind, resolved ones by type class and storage. A
// function has a negative type_class and so ends at the default, 8.
int SymbolTree::image_of(uint32_t kind, const SymRecord* symbol) const {
  if (symbol == nullptr || kind == kNodeRoot || kind == kNodeModule || kind == kNodePendingModule ||
      kind == kNodeFailedModule) {
    switch (kind) {
      case kNodeRoot: return 0;
      case kNodeGlobals: return 3;
      case kNodeModule: return 1;
      case kNodeClasses: return 5;
      case kNodePendingModule: return 18;
      case kNodeFailedModule: return 20;
      default: return -1;
    }
  }
  if (!symbol->resolved) return kind == kNodePendingSymbol ? 16 : kind == kNodePendingClass ? 17 : -1;
  switch (symbol->type_class) {
    case 2: return 14;
    case 4: {
      constexpr int kByStorage[] = {12, 13, 11, 10, 15};
      // The range check guards the table: storage 3 gives 10, while storage 5 gives -1.
      return symbol->storage >= 0 && symbol->storage <= 4 ? kByStorage[symbol->storage] : -1;
    }
    case 5: return symbol->simple ? 7 : 9;
    case 0: return 7;
    default: return 8;
  }
}

// Adds one row as the last child and gives it its record, which in turn owns the symbol. With a
// symbol, the symbol's name wins and the name argument is ignored. Returns null, adding nothing,
// when the label comes out empty, so callers that use the item must test it.
TreeItem* SymbolTree::insert(TreeItem* parent, uint32_t kind, std::unique_ptr<SymRecord> symbol,
                             const std::string& name, bool children, int owner) {
  auto record = std::make_unique<DebVarItem>(kind, symbol != nullptr ? symbol->name : name, owner);
  // A function keeps its argument list in this window.
  record->display_name = source().FormatFunctionName(record->name, false);
  const std::string label = label_of(*record);
  if (label.empty()) return nullptr;
  // Must come before the move below, which leaves the unique_ptr empty; image_of would then see no
  // symbol.
  const int image = image_of(kind, symbol.get());
  record->symbol = std::move(symbol);
  TreeItem* item = store().Insert(parent, label, kTreeLast);
  item->data = std::move(record);
  item->image = item->selected_image = image;
  item->children_flag = children;
  return item;
}

void SymbolTree::Rebuild() {
  module_count_ = 0;
  globals_pending_ = false;
  globals_ = nullptr;
  // Dropped before the items are deleted, so OnDeleteItem finds no pending lists to search for
  // each of them.
  clear_pending();
  if (symbols_.IsModuleLoaded() == 0) {
    DeleteAllItems();
    return;
  }
  const std::string name = symbols_.LoadModuleName();
  if (name.empty()) return;
  DeleteAllItems();
  insert(nullptr, kNodeRoot, nullptr, file_part(name), true);
}

// Up to 9999 entries pass without a question; 10000 asks the user. Without an ask handler the
// answer is no.
bool SymbolTree::ask_large(int count) {
  if (count <= kTooManyLimit) return true;
  return host().ask && host().ask(kMsgTooMany, std::string());
}

int SymbolTree::OnItemExpanding(TreeItem* item) {
  if (item->expanded_once) return 0;
  if (FillNode(item) == 0) return 0;
  // The children flag was set from what the symbol source announced. Filters may have left nothing
  // to show, so it is taken back here.
  if (!item->has_children()) item->children_flag = false;
  clear_messages();
  return 0;
}

void SymbolTree::OnDeleteItem(TreeItem* item) {
  if (item == globals_) globals_ = nullptr;
  // The address is a mere key and is never followed. A later item may reuse it, which is why
  // LoadPendingItem empties the map before relying on it.
  deleted_[item] = true;
  for (auto& p : pending_) {
    std::erase(p->symbols, item);
    std::erase(p->classes, item);
    if (p->item == item) p->item = nullptr;
  }
  VarTree::OnDeleteItem(item);
}

// Fills one node by its kind. The root returns before the sort at the end, which keeps its fixed
// order of classes, globals and modules; the other filled nodes are sorted.
int SymbolTree::FillNode(TreeItem* item) {
  const uint32_t kind = NodeKind(item);
  switch (kind) {
    case kNodeRoot: {
      module_count_ = symbols_.ModuleCount();
      // Declining leaves the root empty, since the question comes before the first insert.
      if (!ask_large(module_count_)) return 0;
      if (symbols_.IsCpp()) insert(item, kNodeClasses, nullptr, "Class information", symbols_.ClassCount() != 0);
      globals_ = insert(item, kNodeGlobals, nullptr, root_title(), symbols_.GlobalCount() != 0);
      add_module_nodes(item);
      return 1;
    }
    case kNodeGlobals:
      if (!ask_large(symbols_.GlobalCount())) return 0;
      fill_module_symbols(item);
      break;
    case kNodeModule: fill_module_symbols(item); break;
    case kNodeClasses:
      if (!ask_large(symbols_.ClassCount())) return 0;
      fill_classes(item);
      break;
    case kNodeFunction: fill_function_locals(item); break;
    case kNodeVariable: fill_variable_members(item); break;
    case kNodeDataMember: {
      const SymRecord* s = Symbol(item);
      if (s != nullptr && !s->not_expandable && !s->type_name.empty()) fill_class_members(item, s->type_name);
      break;
    }
    case kNodeClass: fill_class_members(item, ItemRecord(item)->name); break;
    case kNodePendingSymbol:
    case kNodePendingClass:
    case kNodePendingModule:
      if (LoadPendingItem(item, 1) == 0) return 0;
      // The load has changed the item's kind in place, so the second call takes the branch of the
      // new kind. It cannot go on for ever: once a module is resolved its index entry is null and
      // LoadPendingItem returns 0.
      return FillNode(item);
    case kNodeFailedModule: return 0;
    default: return 1;
  }
  SortChildren(item);
  return 1;
}

void SymbolTree::add_module_nodes(TreeItem* root) {
  // A negative count would become a huge size, hence the max. Entries stay null for modules that
  // need no load.
  module_index_.assign(static_cast<size_t>(std::max(module_count_, 0)), nullptr);
  std::string name;
  for (int n = 0; symbols_.ModuleName(n, name) != 0; ++n) {
    const int state = symbols_.ModuleState(n);
    const uint32_t kind = state == kModulePending ? kNodePendingModule
                          : state == kModuleFailed ? kNodeFailedModule
                                                   : kNodeModule;
    // The module number goes in as the owner, where LoadPendingItem reads it back for a module
    // node.
    TreeItem* item = insert(root, kind, nullptr, name, symbols_.ModuleSymbolCount(n) != 0, n);
    if (item == nullptr || kind == kNodeModule) continue;
    auto pending = std::make_unique<PendingModule>();
    pending->item = item;
    pending->module = n;
    // The loop ends when ModuleName does, not at module_count_. With a count of 3, a pending
    // module number 3 grows the index to 4 entries.
    if (static_cast<size_t>(n) >= module_index_.size()) module_index_.resize(static_cast<size_t>(n) + 1, nullptr);
    module_index_[static_cast<size_t>(n)] = pending.get();
    pending_.push_back(std::move(pending));
  }
}

// Lists the symbols of one module, or of the whole program when the module name is empty, as it is
// for the globals node. Unresolved symbols become pending rows, a type_class of 0 or more makes a
// variable, a negative one a function.
void SymbolTree::fill_module_symbols(TreeItem* node) {
  const bool global = node == globals_ || node->label == root_title();
  const std::string module = global ? std::string() : ItemRecord(node)->name;
  int position = 0;
  SymRecord s;
  while (symbols_.NextModuleSymbol(module, position, s) != 0) {
    auto symbol = std::make_unique<SymRecord>(s);
    uint32_t kind;
    bool children;
    if (!s.resolved) {
      kind = kNodePendingSymbol;
      children = s.has_members;
    } else if (s.type_class >= 0) {
      kind = kNodeVariable;
      children = false;
      // Variables open only in the global list; under a module they stay leaves.
      if (global) {
        children = s.has_members;
        // An array opens only with element_class 14 and type_class 4. With dimensions 1 and
        // element_class 3 it stays closed, even if has_members is set.
        if ((s.has_type_record && s.not_expandable) || (s.dimensions != 0 && (s.element_class != 14 || s.type_class != 4)))
          children = false;
      }
    } else {
      // resolve_pending_symbol applies the same test, so a function is left out whether its module
      // was read before or after the list was filled.
      if (source().FormatFunctionName(s.name, false).find("::") != std::string::npos) continue;
      kind = kNodeFunction;
      children = s.has_members;
    }
    const int module_number = s.module;
    TreeItem* item = insert(node, kind, std::move(symbol), {}, children);
    if (item == nullptr || kind != kNodePendingSymbol) continue;
    // Registers the row with its module's entry, the one way LoadPendingItem finds it again. A row
    // whose module has no entry stays unregistered.
    if (module_number >= 0 && static_cast<size_t>(module_number) < module_index_.size() &&
        module_index_[static_cast<size_t>(module_number)] != nullptr)
      module_index_[static_cast<size_t>(module_number)]->symbols.push_back(item);
  }
}

void SymbolTree::fill_classes(TreeItem* node) {
  int position = 0;
  SymRecord s;
  while (symbols_.NextClass(position, s) != 0) {
    if (symbols_.IsHiddenName(s.name)) continue;
    // An unresolved class may turn out to have storage 4 as well; resolve_pending_class then
    // deletes its row.
    if (s.resolved && s.storage == 4) continue;
    const uint32_t kind = s.resolved ? kNodeClass : kNodePendingClass;
    const int module_number = s.module;
    TreeItem* item = insert(node, kind, std::make_unique<SymRecord>(s), {}, s.has_members);
    if (item != nullptr && kind == kNodePendingClass && module_number >= 0 &&
        static_cast<size_t>(module_number) < module_index_.size() &&
        module_index_[static_cast<size_t>(module_number)] != nullptr)
      module_index_[static_cast<size_t>(module_number)]->classes.push_back(item);
  }
}

// Members with type_class 4 get kind kNodeClass, so opening one comes back here with the member's
// own name as class_name. Other members become data members, which FillNode opens through their
// type name.
void SymbolTree::fill_class_members(TreeItem* node, const std::string& class_name) {
  int position = 0;
  SymRecord s;
  while (symbols_.NextClassMember(class_name, position, s) != 0) {
    if (symbols_.IsHiddenName(s.name)) continue;
    const bool function = s.type_class == 4;
    insert(node, function ? kNodeClass : kNodeDataMember, std::make_unique<SymRecord>(s), {},
           function ? s.has_members : s.has_members && !s.not_expandable);
  }
}

void SymbolTree::fill_function_locals(TreeItem* node) {
  const TreeItem* parent = node->parent;
  // A function under the globals node has no module name to give, so the module number from its
  // symbol is passed along with the empty string.
  std::string module = parent != nullptr && parent != globals_ ? ItemRecord(parent)->name : std::string();
  const SymRecord* f = Symbol(node);
  int position = 0;
  SymRecord s;
  while (symbols_.NextFunctionLocal(module, f != nullptr ? f->module : -1, ItemRecord(node)->name, position, s) != 0) {
    bool children = s.has_members;
    if (s.has_type_record && s.not_expandable) children = false;
    else if (s.dimensions != 0) children = s.element_class == 14 && s.type_class == 4 && s.has_members;
    insert(node, kNodeVariable, std::make_unique<SymRecord>(s), {}, children);
  }
}

// Asks for the members by the full path of the node, so nested variables work at any depth.
// Entries with type_class 4 are kept only with storage 3 and second_link set.
void SymbolTree::fill_variable_members(TreeItem* node) {
  std::string module, function, name;
  int type_class = 0;
  if (GetSymbolPath(node, module, function, name, type_class) == 0) return;
  int position = 0;
  SymRecord s;
  while (symbols_.NextTypeMember(module, function, name, position, s) != 0) {
    if (s.simple && s.type_class == -1) continue;
    if (symbols_.IsHiddenName(s.name) || s.type_class == 6 || s.element_class == 255) continue;
    if (s.type_class == 4 && !(s.storage == 3 && s.second_link)) continue;
    bool children = s.has_members;
    if (s.type_class != 4 && ((s.has_type_record && s.not_expandable) || s.dimensions != 0)) children = false;
    insert(node, kNodeVariable, std::make_unique<SymRecord>(s), {}, children);
  }
}

// Climbs from the item to its module and collects the parts on the way. For member x of local p in
// function run of module main.c it gives "main.c", "run" and "p.x". Under the globals node the
// module stays empty. Returns 0 only for a null item; type_class is 255 where no symbol supplied
// one.
int SymbolTree::GetSymbolPath(const TreeItem* item, std::string& module, std::string& function, std::string& name,
                              int& type_class) const {
  module.clear(), function.clear(), name.clear();
  type_class = 255;
  const TreeItem* at = item;
  while (at != nullptr && NodeKind(at) == kNodeVariable && at->parent != nullptr &&
         NodeKind(at->parent) == kNodeVariable) {
    // Each step puts the parent's name in front: "c", then "b.c". The outermost variable is added
    // after the loop, giving "a.b.c".
    name = name.empty() ? ItemRecord(at)->name : ItemRecord(at)->name + "." + name;
    at = at->parent;
  }
  if (at == nullptr) return 0;
  const SymRecord* s = Symbol(at);
  if (NodeKind(at) == kNodeVariable || NodeKind(at) == kNodePendingSymbol) {
    name = name.empty() ? ItemRecord(at)->name : ItemRecord(at)->name + "." + name;
    if (s != nullptr) type_class = s->type_class;
    at = at->parent;
  } else if (s != nullptr && s->simple) {
    function = ItemRecord(at)->name;
    type_class = s->type_class;
    at = at->parent;
  } else if (NodeKind(at) == kNodeModule) {
    module = ItemRecord(at)->name;
    return 1;
  }
  while (at != nullptr && (NodeKind(at) == kNodeDataMember || NodeKind(at) == kNodeClass)) at = at->parent;
  if (at != nullptr && NodeKind(at) == kNodeFunction) {
    function = ItemRecord(at)->name;
    at = at->parent;
  }
  if (at != nullptr && NodeKind(at) == kNodeModule) module = ItemRecord(at)->name;
  return 1;
}

// Joins the parts with backslashes, as in "main.c\run\p.x". An empty module leaves a leading
// backslash, "\p.x"; a module alone gives an empty string.
std::string SymbolTree::ComposeSymbolPath(const std::string& module, const std::string& function,
                                          const std::string& name) {
  std::string out = module;
  if (!function.empty() && !name.empty()) return out.append("\\").append(function).append("\\").append(name);
  if (!name.empty()) return out.append("\\").append(name);
  if (!function.empty()) return out.append("\\").append(function);
  return {};
}

void SymbolTree::GetSelectionText(std::string& text) {
  text.clear();
  TreeItem* item = store().caret();
  if (item == nullptr) return;
  if (NodeKind(item) == kNodePendingSymbol || NodeKind(item) == kNodePendingClass) {
    // Loading can delete the item when the module turns out not to hold the symbol. After a 0 the
    // pointer must not be used.
    if (LoadPendingItem(item, 1) == 0) return;
  }
  std::string module, function, name;
  int type_class = 0;
  if (GetSymbolPath(item, module, function, name, type_class) == 0) return;
  if (function.empty() && name.empty()) return;
  text = ComposeSymbolPath(module, function, name);
}

bool SymbolTree::CanAddWatch() const {
  const TreeItem* item = GetFirstSelectedItem();
  // The label test catches the globals node, whose kind is not in the list below.
  if (item == nullptr || item->label == root_title()) return false;
  switch (NodeKind(item)) {
    case kNodeRoot:
    case kNodeModule:
    case kNodeClasses:
    case kNodeDataMember:
    case kNodeClass:
    case kNodePendingClass:
    case kNodePendingModule:
    case kNodeFailedModule: return false;
    default: return true;
  }
}

bool SymbolTree::CanJumpToSymbol() const {
  const TreeItem* item = GetFirstSelectedItem();
  if (GetSelectedCount() != 1 || item == nullptr || item->label == root_title()) return false;
  const SymRecord* s = Symbol(item);
  // A pending symbol qualifies although its record is not read yet.
  return (s != nullptr && s->simple && s->resolved) || NodeKind(item) == kNodePendingSymbol;
}

// Brings a pending item up to date with its module. With load 0 no load is started and just a
// state reached elsewhere is taken over. Items that are not pending return 1 at once. After a 1
// the item still exists; after a 0 it may be gone.
int SymbolTree::LoadPendingItem(TreeItem* item, int load) {
  const uint32_t kind = NodeKind(item);
  if (kind == kNodeFailedModule) return 0;
  if (kind != kNodePendingSymbol && kind != kNodePendingClass && kind != kNodePendingModule) return 1;
  const SymRecord* s = Symbol(item);
  const int module = kind == kNodePendingModule ? ItemRecord(item)->owner : s != nullptr ? s->module : -1;
  if (module < 0) return 0;
  int result = 0;
  if (load != 0) result = symbols_.LoadModule(module);
  if (static_cast<size_t>(module) >= module_index_.size() || module_index_[static_cast<size_t>(module)] == nullptr)
    return 0;
  PendingModule* pending = module_index_[static_cast<size_t>(module)];
  const int state = symbols_.ModuleState(module);
  if (state == kModuleFailed) {
    if (pending->item != nullptr && NodeKind(pending->item) != kNodeFailedModule) {
      DebVarItem* record = ItemRecord(pending->item);
      // Only the kind bits change; the other flags of the item survive.
      record->flags = (record->flags & ~kItemNodeKindMask) | kNodeFailedModule;
      pending->item->image = pending->item->selected_image = 20;
      pending->item->children_flag = false;
    }
    return 0;
  }
  if (result != 0) {
    if (host().output_messages) host().output_messages();
    return 0;
  }
  if (state != kModuleLoaded) return 0;
  deleted_.clear();
  // Copies are needed: resolving may delete a row, and OnDeleteItem then erases it from the very
  // lists these loops would be walking.
  const std::vector<TreeItem*> symbols = pending->symbols;
  const std::vector<TreeItem*> classes = pending->classes;
  for (TreeItem* at : symbols)
    if (deleted_.count(at) == 0) resolve_pending_symbol(at, module);
  for (TreeItem* at : classes)
    if (deleted_.count(at) == 0) resolve_pending_class(at, module);
  // Read before the map is emptied, as it decides the return value.
  const bool item_gone = deleted_.count(item) != 0;
  deleted_.clear();
  if (TreeItem* node = pending->item) {
    DebVarItem* record = ItemRecord(node);
    record->flags = (record->flags & ~kItemNodeKindMask) | kNodeModule;
    node->image = node->selected_image = 1;
    node->children_flag = symbols_.ModuleSymbolCount(module) != 0;
  }
  // The index pointer goes first, then the entry it points to. From the erase on, pending is
  // dangling.
  module_index_[static_cast<size_t>(module)] = nullptr;
  std::erase_if(pending_, [pending](const auto& p) { return p.get() == pending; });
  OnTreeChanged();
  return item_gone ? 0 : 1;
}

// Looks the symbol up by name in the loaded module and rewrites the row in place. On false the row
// has been deleted, and item and record with it.
bool SymbolTree::resolve_pending_symbol(TreeItem* item, int module) {
  DebVarItem* record = ItemRecord(item);
  SymRecord s;
  if (symbols_.FindSymbol(module, record->name, s) == 0) {
    store().Delete(item);
    return false;
  }
  uint32_t kind;
  bool children = s.has_members;
  if (s.type_class >= 0) {
    kind = kNodeVariable;
    if ((s.has_type_record && s.not_expandable) || (s.dimensions != 0 && (s.element_class != 14 || s.type_class != 4)))
      children = false;
  } else {
    if (source().FormatFunctionName(s.name, false).find("::") != std::string::npos) {
      store().Delete(item);
      return false;
    }
    kind = kNodeFunction;
    // Functions sort before all other groups, so the row is now out of place. The flag makes
    // ResolvePendingModules sort the global list once at the end, not after each symbol.
    globals_pending_ = true;
  }
  record->flags = (record->flags & ~kItemNodeKindMask) | kind;
  auto symbol = std::make_unique<SymRecord>(s);
  item->image = item->selected_image = image_of(kind, symbol.get());
  record->symbol = std::move(symbol);
  item->children_flag = children;
  return true;
}

bool SymbolTree::resolve_pending_class(TreeItem* item, int module) {
  DebVarItem* record = ItemRecord(item);
  SymRecord s;
  if (symbols_.FindClass(module, record->name, s) == 0 || s.storage == 4) {
    store().Delete(item);
    return false;
  }
  record->flags = (record->flags & ~kItemNodeKindMask) | kNodeClass;
  auto symbol = std::make_unique<SymRecord>(s);
  item->image = item->selected_image = image_of(kNodeClass, symbol.get());
  record->symbol = std::move(symbol);
  item->children_flag = s.has_members;
  return true;
}

void SymbolTree::ResolvePendingModules(int load) {
  // Collected first because LoadPendingItem erases entries from pending_, which would break a loop
  // over it.
  std::vector<TreeItem*> items;
  for (const auto& p : pending_)
    if (p->item != nullptr) items.push_back(p->item);
  for (TreeItem* item : items) LoadPendingItem(item, load);
  if (globals_pending_ && globals_ != nullptr) SortChildren(globals_);
}

// The comparison orders groups first: functions, then classes, then
// other items with a function type, then data members (by storage
// class), then the rest; pairs the original comparison left without an
// order fall to storage class, kind and name.
int SymbolTree::compare(const TreeItem* a, const TreeItem* b) const {
  // Tuples compare from left to right: group, sub, then the name without regard to case. A data
  // member "b" with storage 5 has (3, 5, "b") and comes before "a" with storage 0, which has (3,
  // 7, "a").
  auto key = [this](const TreeItem* item) {
    const uint32_t kind = NodeKind(item);
    const SymRecord* s = Symbol(item);
    const int type_class = s != nullptr ? s->type_class : -1;
    const int storage = s != nullptr ? s->storage : 0;
    int group = 4, sub = 0;
    bool cut = false;
    if (kind == kNodeFunction) {
      group = 0;
    } else if (kind == kNodeClass || kind == kNodePendingClass) {
      group = 1, cut = true;
    } else if (kind == kNodeDataMember) {
      group = 3, sub = among_456(storage) ? storage : 7;
    } else if (type_class == 4) {
      group = 2, cut = true;
    }
    // Sorts by the kind of name the window currently shows.
    std::string name = label_mode() == 0 ? ItemRecord(item)->display_name : ItemRecord(item)->name;
    if (cut) name = strip_qualification(name);
    return std::make_tuple(group, sub, lower(name));
  };
  const auto ka = key(a), kb = key(b);
  return ka < kb ? -1 : kb < ka ? 1 : 0;
}

// Sorts the children, then removes doubles, which the sort has made neighbours.
void SymbolTree::SortChildren(TreeItem* node) {
  if (node == nullptr || !node->has_children()) return;
  store().SortChildren(node, [this](const TreeItem* a, const TreeItem* b) { return compare(a, b) < 0; });
  // Equal neighbours that are one symbol listed twice: the first goes.
  std::vector<TreeItem*> doomed;
  for (TreeItem* at = node->first_child; at != nullptr && at->next != nullptr; at = at->next) {
    TreeItem* next = at->next;
    const uint32_t ka = NodeKind(at), kb = NodeKind(next);
    const bool last_row = [](uint32_t k) {
      return k != kNodeFunction && k != kNodeDataMember && k != kNodeClass && k != kNodePendingClass;
    }(ka);
    if (!((ka == kNodeFunction && kb == kNodeFunction) || (last_row && kb == ka))) continue;
    if (compare(at, next) != 0) continue;
    const SymRecord* sa = Symbol(at);
    const SymRecord* sb = Symbol(next);
    if (sa == nullptr || sb == nullptr || !sa->resolved || !sb->resolved) continue;
    if (sa->storage != 2 || sb->storage != 2 || sa->type_class != sb->type_class || sa->type_class == 3) continue;
    // Doubles share a value but differ in their raw names, such as "Count" and "count". Rows with
    // identical raw names both stay.
    if (sa->value != sb->value || sa->name == sb->name) continue;
    // Deletion waits until the walk is over, since the walk still needs the item's next pointer.
    // Of three matching rows in a sequence the last remains.
    doomed.push_back(at);
  }
  for (TreeItem* at : doomed) store().Delete(at);
  if (node == globals_) globals_pending_ = false;
}

void SymbolTree::ToggleMangledNames() {
  // Set before the walk, because label_of reads the mode.
  set_label_mode(label_mode() == 0 ? 1 : 0);
  for (TreeItem* at = store().root(); at != nullptr; at = TreeStore::NextInOrder(at)) {
    const DebVarItem* record = ItemRecord(at);
    if (record == nullptr || record->display_name == record->name) continue;
    store().SetLabel(at, label_of(*record));
  }
}

void SymbolTree::DeleteKey() {
  TreeItem* item = GetFirstSelectedItem();
  if (item == nullptr || item != store().root()) return;
  // Without an ask handler nothing is unloaded.
  if (!host().ask || !host().ask(kMsgDeleteDebugInfo, std::string())) return;
  symbols_.UnloadDebugInfo();
  Rebuild();
}
