#include "ide/main/modules/customize.h"

#include <array>

#include "ide/main/frame/menu_resources.h"

namespace hq {
namespace {

inline constexpr int kTextSize = 2048;

// The groups in the order the host asks them, with the insert position it
// gives each.
struct GroupCall {
  Export set;
  int group;
  int insert_at;
};
inline constexpr GroupCall kFirstGroups[] = {
    {Export::kSetCustomizeFuncFile, kMenuFile, 14},
    {Export::kSetCustomizeFuncEdit, kMenuEdit, 19},
    {Export::kSetCustomizeFuncView, kMenuView, 3},
};
inline constexpr int kViewBarInsert = 3, kViewBarPosition = 2;
inline constexpr int kProjectInsert = 4, kLastGroupsInsert = 2;

// The item queries, group by group; add-in items under the module's slot.
struct ItemQuery {
  Export get;
  int group;  // -1: the add-in group
};
inline constexpr ItemQuery kItemQueries[] = {
    {Export::kGetCustomizeFuncFileItem, kMenuFile},       {Export::kGetCustomizeFuncEditItem, kMenuEdit},
    {Export::kGetCustomizeFuncViewItem, kMenuView},       {Export::kGetCustomizeFuncProjectItem, kMenuProject},
    {Export::kGetCustomizeFuncAddinItem, -1},             {Export::kGetCustomizeFuncSetupItem, kMenuSetup},
    {Export::kGetCustomizeFuncWindowItem, kMenuWindow},   {Export::kGetCustomizeFuncHelpItem, kMenuHelp},
};

template <typename F, typename Visit>
void each(const ModuleSlots& slots, Export e, Visit&& visit) {
  for (int i = 0; i < slots.count(); ++i)
    if (F f = slots.get<F>(i, e)) visit(f, i);
}

}  // namespace

CustomizeResult RunCustomization(const ModuleSlots& slots, KeyTableLink& keys) {
  CustomizeResult r;
  each<SetCustomizeMenuFn>(slots, Export::kSetCustomizeMenu, [](SetCustomizeMenuFn f, int) { f(); });
  auto group_call = [&](Export e, int menu, int insert_at, int group) {
    each<SetCustomizeFuncFn>(slots, e, [&](SetCustomizeFuncFn f, int) {
      int count = 0;
      const int result = f(menu, insert_at, &count);
      if (e == Export::kSetCustomizeFuncView) r.view_inserted += result;
      r.group_counts[group] += count;
      keys.add_group_count(group, count);
    });
  };
  for (const GroupCall& g : kFirstGroups) group_call(g.set, g.group, g.insert_at, g.group);
  each<SetCustomizeFuncViewBarFn>(slots, Export::kSetCustomizeFuncViewBar, [&](SetCustomizeFuncViewBarFn f, int) {
    f(kMenuView, kViewBarInsert + r.view_inserted, kViewBarPosition);
  });
  group_call(Export::kSetCustomizeFuncProject, kMenuProject, kProjectInsert, kMenuProject);
  each<SetCustomizeFuncAddinFn>(slots, Export::kSetCustomizeFuncAddin, [&](SetCustomizeFuncAddinFn f, int slot) {
    int count = 0;
    std::array<char, kTextSize + 1> name{};
    if (f(kMenuSetup + r.addin_menus, &count, name.data()) == 0) return;
    name[kTextSize] = 0;
    ++r.addin_menus;
    r.addins.push_back({slot, count, name.data()});
    keys.add_addin(slot, count, name.data());
  });
  group_call(Export::kSetCustomizeFuncSetup, kMenuSetup + r.addin_menus, kLastGroupsInsert, kMenuSetup);
  group_call(Export::kSetCustomizeFuncWindow, kMenuWindow + r.addin_menus, kLastGroupsInsert, kMenuWindow);
  group_call(Export::kSetCustomizeFuncHelp, kMenuHelp + r.addin_menus, kLastGroupsInsert, kMenuHelp);
  keys.size_lists();
  for (const ItemQuery& q : kItemQueries) {
    each<GetCustomizeItemFn>(slots, q.get, [&](GetCustomizeItemFn f, int slot) {
      for (unsigned index = 0; index < kItemLimit; ++index) {
        int id = 0, flag = 0;
        std::array<char, kTextSize + 1> name{}, description{};
        if (f(index, &id, name.data(), description.data(), &flag) == 0) break;
        name[kTextSize] = description[kTextSize] = 0;
        ++r.items;
        keys.add_item(q.group < 0 ? kAddinGroupBase + slot : q.group, id, name.data(), description.data(), flag);
      }
    });
  }
  each<GetCustomizeDefaultKeyFn>(slots, Export::kGetCustomizeDefaultKey, [&](GetCustomizeDefaultKeyFn f, int) {
    std::array<uint16_t, kDefaultKeyCapacity> key{};
    std::array<int, kDefaultKeyCapacity> shift{}, ctrl{}, alt{}, command{};
    int n = f(kDefaultKeyCapacity, key.data(), shift.data(), ctrl.data(), alt.data(), command.data());
    if (n > kDefaultKeyCapacity) n = kDefaultKeyCapacity;
    for (int i = 0; i < n; ++i) keys.add_default_key(key[i], shift[i], ctrl[i], alt[i], command[i]);
    if (n > 0) r.default_keys += n;
  });
  keys.complete();
  return r;
}

}  // namespace hq
