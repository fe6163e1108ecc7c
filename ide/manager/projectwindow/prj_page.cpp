/*
 * Turns the model's tree handles back into nodes of tree_ and carries out its requests on the tree
 * control. Create has to run first: it makes root_, below which insert_item hangs the projects,
 * and it provides both sets of state pictures, without which SelectStateImageList chooses nothing.
 * Several methods read or write the node directly, so they need a live item and not null. DumpTree
 * writes the shown part of the same tree as text.
 */
#include "ide/manager/projectwindow/prj_page.h"

#include <cctype>

#include "ide/manager/model/item/item.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"

namespace {

// Null until a host sets one; a later call replaces the earlier maker.
PrjPageMaker page_maker = nullptr;

// Both kinds of slash separate folders, and only the last extension goes: "dir/app.v2.prj" gives
// "app.v2". A name whose only dot comes first stays whole.
std::string base_name(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A project's label: its base name between double quotation marks.
std::string quoted(const std::string& path) {
  std::string label(1, '"');
  label.append(base_name(path));
  label.push_back('"');
  return label;
}

bool same_without_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// An image without a case gives an empty label, so DumpTree's line goes straight on to the next
// mark.
const char* dump_label(int image) {
  switch (image) {
    case 3: return "( C )";
    case 4: return "( A )";
    case 5: return "(H  )";
    case 6: return "(Rc )";
    case 7: return "( L )";
    case 8: return "( O )";
    case 9: return "( R )";
    case 10: return "(  )";
    case 11: return "( C#)";
    case 12: return "( A#)";
    case 14: return "( C+ )";
    case 15: return "( C+#)";
    case 16: return "(SI )";
    case 17: return "(SI#)";
    case 18: return "(EM )";
    case 19: return "(EM#)";
    case 20: return "(MO )";
    case 21: return "(MO#)";
    case 22: return "(NO )";
    case 23: return "(NO#)";
    case 25: return "(SP )";
    case 28: return "(~C )";
    case 29: return "(~C#)";
    case 30: return "(~C+ )";
    case 31: return "(~C+#)";
    case 32: return "(~A )";
    case 33: return "(~A#)";
    case 34: return "(~L )";
    case 35: return "(~O )";
    case 36: return "(~R )";
    case 37: return "(H| )";
    case 38: return "(I )";
    default: return "";
  }
}

}  // namespace

// Only the low 16 bits of the language id are compared. An unknown number gives an empty text.
std::string PrjPageText(uint32_t id) {
  bool japanese = (ManGetHost().language_id() & 0xffff) == kManLanguageJapanese;
  switch (id) {
    case 8547: return japanese ? "ﾌﾟﾛｼﾞｪｸﾄ" : "Project";
    case 8606: return japanese ? "ﾜｰｸｽﾍﾟｰｽ" : "Workspace";
    case 8705: return japanese ? "見つかりました" : "Found";
    case 8706: return japanese ? "見つかりませんでした" : "Not found";
    default: return {};
  }
}

void PrjSetPageMaker(PrjPageMaker maker) { page_maker = maker; }
PrjPageMaker PrjGetPageMaker() { return page_maker; }

CPrjPage::CPrjPage() = default;
CPrjPage::~CPrjPage() = default;

// Everything in the tree is dropped first, so items handed out earlier are no longer valid. A file
// "demo.x" is labelled Workspace'demo' in English; a null workspace leaves nothing between the
// marks.
void CPrjPage::Create(CManWorkspace* workspace) {
  tree_.DeleteAllItems();
  std::string label = PrjPageText(8606) + "'" + base_name(workspace != nullptr ? workspace->GetFileName() : "") + "'";
  root_ = tree_.InsertItem(label, kPrjImageWorkspace, workspace, nullptr);
  // The state pictures are the view's to draw; the page has both sets
  // from the start and picks one for the provider already selected.
  MakeStateImageLists();
  SelectStateImageList();
}

// A null parent stands for the workspace and is accepted for projects alone; text is used only for
// them, as other items go through InsertManItem without it. Null comes back for a null object, or
// for a project before Create has made the root.
ManTreeItem CPrjPage::insert_item(ManTreeItem parent, CManItem* object, const std::string& text) {
  if (object == nullptr) return nullptr;
  if (parent == nullptr) {
    // A project goes below the workspace, labelled with its base name.
    if (dynamic_cast<CManProject*>(object) == nullptr || root_ == nullptr) return nullptr;
    MstItem item = tree_.InsertItem(quoted(text), kPrjImageProject, object, root_);
    tree_.Expand(root_, kMstExpand);
    // A project opens showing its folders and members.
    item->expanded = true;
    return item;
  }
  MstItem p = node(parent);
  return tree_.InsertManItem(p, object);
}

void CPrjPage::delete_item(ManTreeItem item) { tree_.DeleteSubtree(node(item)); }

void CPrjPage::set_item_text(ManTreeItem item, const std::string& text) {
  // The model words a project's label itself (its target with its name).
  node(item)->text = text;
}

void CPrjPage::set_item_state(ManTreeItem item, uint32_t state, uint32_t mask) {
  // Only the bold mark of the active project travels this way.
  if ((mask & kManItemStateBold) != 0) node(item)->bold = (state & kManItemStateBold) != 0;
}

// The model passes an option state here (-1: find it again), never a picture.
void CPrjPage::set_item_image(ManTreeItem item, int state) { tree_.UpdateItemImage(node(item), state); }

// Any current other than 0 is passed as 1, so a -1 cannot reach UpdateItemImage with its meaning
// of finding the state again.
void CPrjPage::set_current_mark(ManTreeItem item, int current) { tree_.UpdateItemImage(node(item), current ? 1 : 0); }

void CPrjPage::refresh_item(ManTreeItem item) { tree_.SortChildren(node(item)); }

ManTreeItem CPrjPage::child_item(ManTreeItem item) { return tree_.GetChildItem(node(item)); }

ManTreeItem CPrjPage::next_sibling_item(ManTreeItem item) { return tree_.GetNextSiblingItem(node(item)); }

CManItem* CPrjPage::item_object(ManTreeItem item) { return tree_.ItemData(node(item)); }

MstItem CPrjPage::AddSubProjectItem(MstItem project_item, const std::string& name) {
  if (project_item == nullptr) return nullptr;
  return tree_.InsertTextItem(name, kPrjImageLink, nullptr, project_item);
}

// Looks at direct children only and removes the first link of that name in any case. It returns at
// once, since the loop could not step on from a deleted item.
int CPrjPage::RemoveSubProjectItem(MstItem project_item, const std::string& name) {
  for (MstItem c = tree_.GetChildItem(project_item); c != nullptr; c = tree_.GetNextSiblingItem(c))
    if (c->image == kPrjImageLink && same_without_case(c->text, name)) return tree_.DeleteTreeItem(c), 1;
  return 0;
}

ManTreeItem CPrjPage::add_subproject_item(ManTreeItem project_item, const std::string& name) {
  return AddSubProjectItem(node(project_item), name);
}

void CPrjPage::remove_subproject_item(ManTreeItem project_item, const std::string& name) {
  RemoveSubProjectItem(node(project_item), name);
}

// The names run from the outermost folder inwards: for a.c in Lib in Source they are Source, Lib
// and, with_self, a.c. Project and workspace labels are left out.
std::vector<std::string> CPrjPage::folder_names(ManTreeItem item, bool with_self) {
  std::vector<std::string> names;
  MstItem n = node(item);
  if (with_self) names.push_back(n->text);
  for (MstItem p = tree_.GetParentItem(n); p != nullptr && tree_.GetItemClass(p) != kPrjClassProject &&
                                           tree_.GetItemClass(p) != kPrjClassWorkspace;
       p = tree_.GetParentItem(p))
    names.insert(names.begin(), p->text);
  return names;
}

ManTreeItem CPrjPage::parent_item(ManTreeItem item) { return tree_.GetParentItem(node(item)); }

ManTreeItem CPrjPage::find_item_of_object(CManItem* object) {
  // The model keeps its own link; the walk serves objects that have none.
  if (auto* m = dynamic_cast<CManPrjMember*>(object); m != nullptr && m->GetTreeItem() != nullptr)
    return m->GetTreeItem();
  if (auto* p = dynamic_cast<CManProject*>(object); p != nullptr && p->GetTreeItem() != nullptr)
    return p->GetTreeItem();
  // Goes down to the first child, else on to the next sibling, else up to the nearest ancestor
  // that has one. Climbing past the root gives null and ends the search.
  for (MstItem n = tree_.GetRootItem(); n != nullptr;) {
    if (n->data == object) return n;
    if (MstItem c = tree_.GetChildItem(n)) {
      n = c;
      continue;
    }
    while (n != nullptr && tree_.GetNextSiblingItem(n) == nullptr) n = tree_.GetParentItem(n);
    if (n != nullptr) n = tree_.GetNextSiblingItem(n);
  }
  return nullptr;
}

// Sets the node's side only; the object's own link to its tree item is not touched.
void CPrjPage::set_item_object(ManTreeItem item, CManItem* object) { node(item)->data = object; }

// Form 1 gives the label as shown. Other forms strip a project's quotation marks, but only when
// they enclose the whole label: "demo" gives demo, while "demo" followed by more text stays as it
// is. The size test keeps a single mark from counting as a pair.
std::string CPrjPage::item_text(ManTreeItem item, int form) {
  MstItem n = node(item);
  if (form == 1 || tree_.GetItemClass(n) != kPrjClassProject) return n->text;
  std::string t = n->text;
  return t.size() >= 2 && t.front() == '"' && t.back() == '"' ? t.substr(1, t.size() - 2) : t;
}

int CPrjPage::item_image(ManTreeItem item) { return node(item)->image; }

int CPrjPage::item_category(ManTreeItem item) {
  uint32_t c = tree_.GetItemClass(node(item));
  return c == kPrjClassProject ? 1 : c == kPrjClassFolder ? 2 : 0;
}

int CPrjPage::add_target_class(ManTreeItem item) { return static_cast<int>(tree_.GetItemClass(node(item))); }

void CPrjPage::expand(ManTreeItem item, int code) {
  MstItem n = node(item);
  tree_.Expand(n, code == 2 ? kMstExpand : kMstCollapse);
  // The tree is told the state the node ended in, not the one asked for.
  tree_.OnItemExpanded(n, n->expanded);
}

void CPrjPage::update_source_control_state(ManTreeItem item) { tree_.UpdateSccState(node(item)); }

// The first two names must match whole, in any case; the last is looked for as a part, with its
// case respected. An empty name falls to kPrjStateListB.
int PrjStateListForProvider(const std::string& name) {
  if (ManEqualNoCase(name, "ChangeMan Version Manager") || ManEqualNoCase(name, "Serena SourceBridge") ||
      name.find("PVCS") != std::string::npos)
    return kPrjStateListA;
  return kPrjStateListB;
}

void CPrjPage::SelectStateImageList() {
  if (!state_list_a_ || !state_list_b_) return;
  std::string name;
  if (CManSettings* s = ManGetSettings(); s != nullptr && s->GetSelectedProvider() >= 0)
    name = s->providers()[static_cast<size_t>(s->GetSelectedProvider())].name;
  const int list = PrjStateListForProvider(name);
  // An unchanged choice ends here, so on_changed runs only when the pictures really differ.
  if (list == state_list_) return;
  state_list_ = list;
  if (tree_.on_changed) tree_.on_changed();
}

std::vector<ManTreeItem> CPrjPage::selected_items() {
  return {tree_.SelectionList().begin(), tree_.SelectionList().end()};
}

// Without the focus the tree offers nothing, even if items are selected in it.
std::vector<CManItem*> CPrjPage::listed_objects() {
  return tree_.HasFocus() ? tree_.GetExpandedSelection() : std::vector<CManItem*>();
}

// Each depth indents by two spaces, then come the selection mark, the label and the text. A
// container shows "-" when expanded, "+" when closed over children and "@" when closed and empty:
// a selected, expanded Source with image 1 at depth 1 gives "  *-Source". Children of closed items
// are left out.
std::vector<std::string> CPrjPage::DumpTree() const {
  std::vector<std::string> lines;
  std::function<void(MstItem, int)> level = [&](MstItem first, int depth) {
    for (MstItem n = first; n != nullptr; n = tree_.GetNextSiblingItem(n)) {
      std::string line(static_cast<size_t>(depth) * 2, ' ');
      line += tree_.IsSelected(n) ? "*" : " ";
      std::string label = dump_label(n->image);
      line += label;
      bool container = n->image == 0 || n->image == 1 || n->image == 2 || n->image == 24 || n->image == 26 ||
                       n->image == 27 || n->image == kPrjImageLink;
      if (!container)
        line += " ";
      else
        line += n->expanded ? "-" : tree_.ItemHasChildren(n) ? "+" : "@";
      line += n->text;
      lines.push_back(line);
      if (n->expanded) level(tree_.GetChildItem(n), depth + 1);
    }
  };
  level(tree_.GetRootItem(), 0);
  return lines;
}
