/*
 * Turns define and undefine lists into items with a state, merges the items of further objects
 * into them, and replays the page's edits on one object's lists. Merging pairs items by name and
 * value, while an edit finds a definition by name alone. In a merged state, partial is a bit kept
 * beside the kind, and mixed takes the place of the kind.
 */
#include "ide/manager/options/summary/macro_items.h"

#include <algorithm>

#include "ide/manager/options/option_lists.h"

std::vector<AsmMacroItem> ManMacroItemsOf(const std::vector<std::string>& defines,
                                          const std::vector<std::string>& undefines, bool with_undefines) {
  std::vector<AsmMacroItem> items;
  for (const std::string& element : defines) {
    const ManNameValue d = ManSplitDefine(element);
    items.push_back({d.name, d.value, kAsmMacroDefined});
  }
  if (!with_undefines) return items;
  for (const std::string& name : undefines) {
    // The search also covers items this loop has added, so a name undefined twice gives one item.
    // Of a name defined twice only the first item is marked.
    auto it = std::find_if(items.begin(), items.end(), [&](const AsmMacroItem& m) { return m.name == name; });
    if (it != items.end())
      it->state = kAsmMacroUndefined;
    else
      items.push_back({name, {}, kAsmMacroUndefined});
  }
  return items;
}

void ManMergeMacroItems(std::vector<AsmMacroItem>& mine, const std::vector<AsmMacroItem>& theirs) {
  // Each of their items pairs at most once: A=1 twice here against A=1 once there leaves the
  // second one partial.
  std::vector<bool> used(theirs.size(), false);
  for (AsmMacroItem& m : mine) {
    size_t j = 0;
    while (j < theirs.size() && (used[j] || theirs[j].name != m.name || theirs[j].value != m.value)) ++j;
    if (j == theirs.size()) {
      m.state |= kAsmMacroPartial;
      continue;
    }
    used[j] = true;
    // The partial bit is masked off, so an item that an earlier object lacked still has its kind
    // compared.
    if ((m.state & ~kAsmMacroPartial) != theirs[j].state)
      m.state = static_cast<uint8_t>(kAsmMacroMixed | (m.state & kAsmMacroPartial));
  }
  for (size_t j = 0; j < theirs.size(); ++j)
    if (!used[j])
      mine.push_back({theirs[j].name, theirs[j].value, static_cast<uint8_t>(theirs[j].state | kAsmMacroPartial)});
}

void ManApplyMacroChanges(const std::vector<AsmMacroChange>& changes, std::vector<std::string>& defines,
                          std::vector<std::string>& undefines) {
  for (const AsmMacroChange& m : changes) {
    if (m.operation < kAsmMacroSet || m.operation > kAsmMacroToggle) continue;
    const std::string element = m.value.empty() ? m.name : m.name + "=" + m.value;
    auto found = std::find_if(defines.begin(), defines.end(),
                              [&](const std::string& d) { return ManSplitDefine(d).name == m.name; });
    if (found != defines.end()) {
      if (m.operation == kAsmMacroSet) *found = element;
      if (m.operation == kAsmMacroDelete && ManSplitDefine(*found).value == m.value) defines.erase(found);
    } else if (m.operation != kAsmMacroDelete) {
      defines.push_back(element);
    }
    // A toggle leaves an existing definition as it is and adds a missing one; the state then
    // decides the undefine list. kAsmMacroDefined takes the name out, kAsmMacroUndefined puts it
    // in unless it is there.
    if (m.operation == kAsmMacroToggle || (m.operation == kAsmMacroDelete && m.state != kAsmMacroDefined)) {
      auto u = std::find(undefines.begin(), undefines.end(), m.name);
      if (u != undefines.end()) {
        if (m.operation == kAsmMacroDelete || m.state == kAsmMacroDefined) undefines.erase(u);
      } else if (m.operation == kAsmMacroToggle && m.state == kAsmMacroUndefined) {
        undefines.push_back(m.name);
      }
    }
  }
}
