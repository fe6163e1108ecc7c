/*
 * Keeps a tree of items whose handles are plain pointers to them. The page owns every item in one
 * store, while the sibling lists that give the tree its shape hold bare pointers; a deleted item
 * leaves its list but not the store, so an old handle still points at valid memory. New items go
 * to the end of their list and stay there until refresh_item sorts it. Walks run from child_item
 * through next_sibling_item, which remembers places to stay quick on long lists.
 */
#include "ide/manager/store/memory_page.h"

#include <algorithm>
#include <utility>

#include "ide/manager/model/item/item.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/util/mbcs.h"
#include "platform/nocase.h"

namespace {

using Item = ManMemoryPage::Item;

// The handle is the item's own address, so only handles given out by this page may be passed in.
Item* as_item(ManTreeItem item) { return static_cast<Item*>(const_cast<void*>(item)); }

// The casts are done once here; every change of object has to come this way or the sort would use
// stale kinds. A null object clears both, which puts the item into the last group.
void set_object(Item* item, CManItem* object) {
  item->object = object;
  item->folder = dynamic_cast<const ManFolderItem*>(object);
  item->member = dynamic_cast<const CManPrjMember*>(object) != nullptr;
}

// The project window's order: the user's folders, the files, the
// project's own folders, then anything else (sub-project links).
int group_of(const Item* item) {
  // Folders are tested first because a folder item is a project member too and would otherwise
  // count as a file.
  if (item->folder != nullptr) return item->folder->GetExtraValue() != 0 ? 0 : 2;
  return item->member ? 1 : 3;
}

// Folds only A to Z and compares other bytes by value. If one name begins the other, the shorter
// is less: "Main.c" comes before "main.cpp".
bool name_less(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    const int x = fold(static_cast<unsigned char>(a[i])), y = fold(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

}  // namespace

ManTreeItem ManMemoryPage::insert_item(ManTreeItem parent, CManItem* object, const std::string& text) {
  auto item = std::make_unique<Item>();
  item->parent = as_item(parent);
  set_object(item.get(), object);
  item->text = text;
  siblings(item->parent).push_back(item.get());
  store_.push_back(std::move(item));
  return store_.back().get();
}

// Empties the whole branch but frees nothing, so later calls with these handles find a null object
// and no children.
void ManMemoryPage::forget(Item* item) {
  for (Item* c : item->children) forget(c);
  item->children.clear();
  set_object(item, nullptr);
}

void ManMemoryPage::delete_item(ManTreeItem item) {
  Item* i = as_item(item);
  if (i == nullptr) return;
  auto& list = siblings(i->parent);
  list.erase(std::remove(list.begin(), list.end(), i), list.end());
  forget(i);
}

void ManMemoryPage::set_item_text(ManTreeItem item, const std::string& text) {
  if (Item* i = as_item(item)) i->text = text;
}
void ManMemoryPage::set_item_state(ManTreeItem item, uint32_t state, uint32_t mask) {
  // Only the bits in mask change: state 5 with mask 3 and new bits 2 becomes 6.
  if (Item* i = as_item(item)) i->state = (i->state & ~mask) | (state & mask);
}
void ManMemoryPage::set_item_image(ManTreeItem item, int image) {
  // The refresh value is a request and not an image, so the stored image stays.
  if (Item* i = as_item(item); i != nullptr && image != kManImageRefresh) i->image = image;
}
void ManMemoryPage::set_current_mark(ManTreeItem item, int current) {
  if (Item* i = as_item(item)) i->current = current;
}

void ManMemoryPage::refresh_item(ManTreeItem item) {
  std::vector<Item*>& list = siblings(as_item(item));
  // The order is the groups one after the other, each by name: the items
  // are dealt into their groups as they stand, and only a group out of
  // order is sorted. A project read from its file has its files in order
  // already, behind its own folders.
  constexpr int kGroups = 4;
  // Counts each group one slot up, then sums, so that starts[g] to starts[g + 1] bounds group g.
  // Sizes 2, 3, 0 and 1 give 0, 2, 5, 5, 6.
  size_t starts[kGroups + 1] = {};
  for (const Item* i : list) ++starts[group_of(i) + 1];
  for (int g = 0; g < kGroups; ++g) starts[g + 1] += starts[g];
  std::vector<Item*> dealt(list.size());
  size_t at[kGroups];
  // The copy moves on as items are dealt; starts has to keep the bounds for the sort below.
  std::copy(starts, starts + kGroups, at);
  for (Item* i : list) dealt[at[group_of(i)]++] = i;
  const auto before = [](const Item* a, const Item* b) { return name_less(a->text, b->text); };
  for (int g = 0; g < kGroups; ++g) {
    const auto from = dealt.begin() + static_cast<std::ptrdiff_t>(starts[g]);
    const auto to = dealt.begin() + static_cast<std::ptrdiff_t>(starts[g + 1]);
    if (!std::is_sorted(from, to, before)) std::stable_sort(from, to, before);
  }
  list = std::move(dealt);
}

ManTreeItem ManMemoryPage::child_item(ManTreeItem item) {
  const std::vector<Item*>& list = siblings(as_item(item));
  return list.empty() ? nullptr : list.front();
}

ManTreeItem ManMemoryPage::next_sibling_item(ManTreeItem item) {
  Item* i = as_item(item);
  if (i == nullptr) return nullptr;
  const std::vector<Item*>& list = siblings(i->parent);
  // The remembered place is only a hint. Inserting, deleting or sorting can make it wrong, so it
  // is checked against the list and searched for again if needed.
  if (i->place >= list.size() || list[i->place] != i) {
    auto it = std::find(list.begin(), list.end(), i);
    // A deleted item is in no list any more, so a walk from it ends here.
    if (it == list.end()) return nullptr;
    i->place = static_cast<size_t>(it - list.begin());
  }
  if (i->place + 1 >= list.size()) return nullptr;
  Item* next = list[i->place + 1];
  next->place = i->place + 1;
  return next;
}

CManItem* ManMemoryPage::item_object(ManTreeItem item) {
  Item* i = as_item(item);
  return i != nullptr ? i->object : nullptr;
}

ManTreeItem ManMemoryPage::add_subproject_item(ManTreeItem project_item, const std::string& name) {
  // The null object is what marks a sub-project link; remove_subproject_item looks for it.
  return insert_item(project_item, nullptr, name);
}

void ManMemoryPage::remove_subproject_item(ManTreeItem project_item, const std::string& name) {
  Item* p = as_item(project_item);
  if (p == nullptr) return;
  for (Item* c : p->children)
    if (c->object == nullptr && plat::equal_nocase(c->text, name)) {
      // This changes the list being walked, so the function has to return at once.
      delete_item(c);
      return;
    }
}

std::vector<std::string> ManMemoryPage::folder_names(ManTreeItem item, bool with_self) {
  std::vector<std::string> names;
  const Item* i = as_item(item);
  if (i == nullptr) return names;
  if (with_self) names.push_back(i->text);
  // Stops before the item without a parent, so the project's own name is left out: for Drivers in
  // Src the result is Src, Drivers.
  for (const Item* p = i->parent; p != nullptr && p->parent != nullptr; p = p->parent)
    names.insert(names.begin(), p->text);
  return names;
}

ManTreeItem ManMemoryPage::parent_item(ManTreeItem item) {
  Item* i = as_item(item);
  return i != nullptr ? i->parent : nullptr;
}

void ManMemoryPage::set_item_object(ManTreeItem item, CManItem* object) {
  if (Item* i = as_item(item)) set_object(i, object);
}

std::string ManMemoryPage::item_text(ManTreeItem item, int form) {
  (void)form;
  Item* i = as_item(item);
  return i != nullptr ? i->text : std::string();
}

int ManMemoryPage::item_image(ManTreeItem item) {
  Item* i = as_item(item);
  return i != nullptr ? i->image : -1;
}
