/*
 * Gathers the compiler settings of several objects into one set of values, renders that set as
 * option-file text and writes the user's edits back into each object. Merge takes the first object
 * through Fill and marks what differs in later ones as mixed. MakePreviewText loads the shared
 * values into a temporary CToolOptionCpl and lets it render itself. ApplyChangeSet belongs to the
 * option object and consults the change pairs to decide what to write. Switches, keywords and
 * indexed settings run through the row tables, so a row added there reaches all four steps.
 */
#include "ide/manager/options/summary/cpl_summary.h"

#include <algorithm>

#include "ide/manager/options/cpl_table.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/options/summary/macro_items.h"

namespace {

uint8_t flag_of(int32_t value) { return value ? 1 : 0; }

bool supports(const std::array<int32_t, kCplSupportCount>& s, ManCplSupport which) { return s[which] != 0; }

// The level takes one of two forms: with kCplSupWLevel a stored -1 reads as 1 and other levels
// pass unchanged, with kCplSupWLevel2 it is just on or off. The second test overrides the first
// when both are supported, so a stored 3 then gives 1.
int w_level_of(const CToolOptionCpl& o) {
  int w = 0;
  if (o.GetSupported(kCplSupWLevel)) w = o.GetWLevel() == -1 ? 1 : o.GetWLevel();
  if (o.GetSupported(kCplSupWLevel2)) w = o.GetWLevel() != 0 ? 1 : 0;
  return w;
}

// Folds two settings into one choice: a speed/size of 1 gives 5 and 2 gives 6, whatever level is
// stored beside it. With any other value, or without that support, the stored level stands.
int optimize_of(const CToolOptionCpl& o) {
  int level = o.GetOptimizeLevel();
  if (o.GetSupported(kCplSupSpeedSize)) {
    if (o.GetSpeedSize() == 1) level = 5;
    if (o.GetSpeedSize() == 2) level = 6;
  }
  return level;
}

// The address mode as two choices, code long and data long.
std::pair<int, int> address_pair_of(int mode) {
  // Mode 2 gives {1, 0}, and mode_of_pair turns that back into 2. A mode outside 0 to 3 reads as
  // both long, which ApplyChangeSet matches by treating an unknown mode like 3.
  switch (mode) {
    case 0: return {0, 0};
    case 1: return {0, 1};
    case 2: return {1, 0};
    default: return {1, 1};
  }
}
int mode_of_pair(int code_long, int data_long) { return (code_long ? 2 : 0) + (data_long ? 1 : 0); }

// A negative model counts as 0, so an object without a chosen model does not differ from one that
// holds 0.
int model_of(const CToolOptionCpl& o) { return o.GetModel() < 0 ? 0 : o.GetModel(); }

std::vector<AsmMacroItem> defines_of(const CToolOptionCpl& o) {
  if (!o.GetSupported(kCplSupDefine)) return {};
  return ManMacroItemsOf(o.GetDefineList(), o.GetUndefineList(), o.GetSupported(kCplSupUndefine) != 0);
}

// optimize_level carries both settings, so support for either one makes it meaningful; Fill and
// Merge must use the same test.
bool speed_or_level(const std::array<int32_t, kCplSupportCount>& s) {
  return supports(s, kCplSupSpeedSize) || supports(s, kCplSupOptimize);
}


}  // namespace

void CplSettingsSummary::Reset() {
  changes.Clear();
  // An unfilled summary keeps its other fields, so a chip or ABI type set before the first Fill
  // survives it. On a filled one the assignment below drops those too, and they must be set again.
  if (!filled) return;
  *this = CplSettingsSummary();
}

void CplSettingsSummary::ClearChanges() {
  changes.Clear();
  define_changes.clear();
  x_changes.clear();
}

// Goes by the recorded index, so it relies on x_items keeping its order since the edit. The change
// pair stays set, but with x_changes empty ApplyChangeSet has no list edit to replay.
void CplSettingsSummary::UndoXChanges() {
  for (const CplXChange& x : x_changes)
    if (x.operation == kCplXExisting && x.item >= 0 && static_cast<size_t>(x.item) < x_items.size())
      x_items[static_cast<size_t>(x.item)].present = 0;
  x_changes.clear();
}

void CplSettingsSummary::AddDefineChange(const AsmMacroItem& item, int operation) {
  // The pair and the entry belong together: ApplyChangeSet looks at define_changes only when the
  // pair is set. The merged defines list is not altered here.
  changes.Add(kCplGroupDefines, kCplItemDefineChanges);
  define_changes.push_back({item.name, item.value, item.state, operation});
}

void CplSettingsSummary::AddXChange(const std::string& text, int operation, int item) {
  CplXChange x{text, operation, -1};
  if (operation == kCplXExisting) {
    // A bad index leaves before anything is recorded, so no change pair is set without an edit
    // behind it.
    if (item < 0 || static_cast<size_t>(item) >= x_items.size()) return;
    x.item = item;
    x.text = x_items[static_cast<size_t>(item)].text;
    x_items[static_cast<size_t>(item)].present = 1;
  }
  changes.Add(kCplGroupTuning, kCplItemXChanges);
  x_changes.push_back(std::move(x));
}

void CplSettingsSummary::Fill(const CToolOptionCpl& o) {
  Reset();
  // Must follow Reset, which puts filled back to 0.
  filled = 1;
  // The support table comes first because the on() tests below read it. Values without support
  // keep their defaults.
  for (int i = 0; i < kCplSupportCount; ++i) supported[static_cast<size_t>(i)] = o.GetSupported(static_cast<ManCplSupport>(i));
  const auto on = [&](ManCplSupport s) { return supports(supported, s); };
  for (const CplSwitchRow& r : kCplSwitchRows)
    if (on(r.support)) switches[r.which] = flag_of((o.*r.get)());
  for (const CplKeywordRow& r : kCplKeywordRows)
    if (on(r.support)) {
      keywords[r.which] = flag_of(o.IsKeyword(r.which));
      keyword_texts[r.which] = flag_of(!o.GetKeywordText(r.which).empty());
    }
  for (const CplIndexedRow& r : kCplIndexedRows)
    if (on(r.support) || on(r.other_support)) indexes[r.which] = o.GetIndexed(r.which);
  if (on(kCplSupWLevel) || on(kCplSupWLevel2)) w_level = w_level_of(o);
  other_options = o.GetOtherOptions();
  xauto_value = o.GetXautoValue();
  defines = defines_of(o);
  if (on(kCplSupInclude))
    for (int i = 0; i < o.GetIncludeCount(); ++i) includes.push_back(o.GetInclude(i));
  if (speed_or_level(supported)) optimize_level = optimize_of(o);
  if (on(kCplSupAddress)) std::tie(code_long, data_long) = address_pair_of(o.GetAddressMode());
  if (on(kCplSupXList))
    for (const std::string& x : o.GetXList()) x_items.push_back({x, 1});
  if (on(kCplSupModel)) model = model_of(o);
}

void CplSettingsSummary::Merge(const CToolOptionCpl& o) {
  if (!filled) {
    Fill(o);
    return;
  }
  // Support is that of the first object, as Fill stored it; a later object's own support does not
  // widen or narrow what is merged.
  const auto on = [&](ManCplSupport s) { return supports(supported, s); };
  for (const CplSwitchRow& r : kCplSwitchRows) ManMergeFlag(switches[r.which], (o.*r.get)(), on(r.support));
  for (const CplKeywordRow& r : kCplKeywordRows) {
    ManMergeFlag(keywords[r.which], o.IsKeyword(r.which), on(r.support));
    ManMergeFlag(keyword_texts[r.which], !o.GetKeywordText(r.which).empty(), on(r.support));
  }
  for (const CplIndexedRow& r : kCplIndexedRows)
    ManMergeNumber(indexes[r.which], o.GetIndexed(r.which), on(r.support) || on(r.other_support));
  ManMergeNumber(w_level, w_level_of(o), on(kCplSupWLevel) || on(kCplSupWLevel2));
  ManMergeNumber(optimize_level, optimize_of(o), speed_or_level(supported));
  ManMergeNumber(model, model_of(o), on(kCplSupModel));
  if (on(kCplSupAddress)) {
    const auto [c, d] = address_pair_of(o.GetAddressMode());
    ManMergeNumber(code_long, c, true);
    ManMergeNumber(data_long, d, true);
  }
  // Texts have no mixed marker, so a difference empties them. They stay empty from then on: after
  // "a" and "b", a third object with "b" differs from the empty text and clears it again.
  if (other_options != o.GetOtherOptions()) other_options.clear();
  if (xauto_value != o.GetXautoValue()) xauto_value.clear();
  // Folders keep their case: "inc" and "Inc" are two.
  if (on(kCplSupInclude)) {
    std::vector<std::string> theirs;
    for (int i = 0; i < o.GetIncludeCount(); ++i) theirs.push_back(o.GetInclude(i));
    // The order of the folders counts as well: the same folders in another order are a difference
    // and empty the list.
    if (theirs != includes) includes.clear();
  }
  if (on(kCplSupDefine)) ManMergeMacroItems(defines, defines_of(o));
  if (on(kCplSupXList)) {
    const std::vector<std::string>& theirs = o.GetXList();
    // Marks the names already matched, so the second pass looks at the rest. Merging {b, c} into
    // {a, b} leaves b as it was, sets a to 0 and appends c with 0.
    std::vector<bool> used(theirs.size(), false);
    for (CplXItem& mine : x_items) {
      auto it = std::find(theirs.begin(), theirs.end(), mine.text);
      if (it == theirs.end())
        mine.present = 0;
      else
        used[static_cast<size_t>(it - theirs.begin())] = true;
    }
    // The search through x_items also catches a name that the object lists twice: its second copy
    // is unmarked but already in the merged list, so it is not appended.
    for (size_t j = 0; j < theirs.size(); ++j)
      if (!used[j] && std::none_of(x_items.begin(), x_items.end(), [&](const CplXItem& x) { return x.text == theirs[j]; }))
        x_items.push_back({theirs[j], 0});
  }
}

// The preview is the option file of an object holding the summary's
// shared values: a mixed value is left out of it, so it writes nothing.
std::string CplSettingsSummary::MakePreviewText() const {
  if (!filled) return {};
  CToolOptionCpl t;
  // The temporary object takes over the support table before any value.
  for (int i = 0; i < kCplSupportCount; ++i) t.SetSupported(static_cast<ManCplSupport>(i), supported[static_cast<size_t>(i)]);
  for (const CplSwitchRow& r : kCplSwitchRows)
    if (switches[r.which] == 1) (t.*r.set)(1);
  // The box shows what the compiler is given: a keyword the objects leave
  // empty has no line in their files, so none here.
  for (const CplKeywordRow& r : kCplKeywordRows)
    if (keywords[r.which] != kManMixedFlag && (keywords[r.which] == 1 || keyword_texts[r.which] == 1))
      t.SetKeyword(r.which, keywords[r.which]);
  for (const CplIndexedRow& r : kCplIndexedRows)
    if (indexes[r.which] != kManMixedNumber) t.SetIndexed(r.which, indexes[r.which]);
  if (w_level != kManMixedNumber) t.SetWLevel(w_level);
  std::vector<std::string> defined, undefined;
  for (const AsmMacroItem& m : defines) {
    // Entries in any other state, such as mixed ones, are left out. An undefined macro goes into
    // both lists: with its value, if any, into the defined ones and by name into the undefined
    // ones.
    if (m.state != kAsmMacroDefined && m.state != kAsmMacroUndefined) continue;
    defined.push_back(m.value.empty() ? m.name : m.name + "=" + m.value);
    if (m.state == kAsmMacroUndefined) undefined.push_back(m.name);
  }
  t.SetDefineList(defined);
  t.SetUndefineList(undefined);
  t.SetIncludeList(includes);
  if (optimize_level != kManMixedNumber) t.SetOptimizeLevel(optimize_level);
  // One mode number holds both choices, so a single mixed half leaves the mode at the temporary
  // object's default.
  if (code_long != kManMixedNumber && data_long != kManMixedNumber)
    t.SetAddressMode(mode_of_pair(code_long, data_long));
  if (model != kManMixedNumber) t.SetModel(model);
  if (!xauto_value.empty()) t.SetXautoValue(xauto_value);
  std::vector<std::string> x_list;
  for (const CplXItem& x : x_items)
    if (x.present == 1) x_list.push_back(x.text);
  t.SetXList(x_list);
  const int32_t abi = abi_type;
  t.SetAbiTypeRef(&abi);
  std::string out = t.RenderOptions(0, 0, 1);
  // The option file names the chip by the build's macro; the page shows
  // the chip it was given, or no line.
  std::string macro_line, chip_line;
  // The line to look for is built by the same kind of call as its replacement, so name and line
  // ending are part of the match. With no chip, chip_line stays empty and the replacement deletes
  // the whole line.
  ManAppendValueLine(macro_line, kManCplTable[kCplRecCpu].name, "%(MCU)");
  if (!chip.empty()) ManAppendValueLine(chip_line, kManCplTable[kCplRecCpu].name, chip);
  if (const size_t at = out.find(macro_line); at != std::string::npos) out.replace(at, macro_line.size(), chip_line);
  if (supports(supported, kCplSupCpuInfo) && ManPassCpuInfoFile(cpu_info_file))
    ManAppendQuotedLine(out, kManCplTable[kCplRecCpuInfo].name, cpu_info_file);
  // Appended as typed, after the rendered switches, with a line ending of its own.
  if (!other_options.empty()) out.append(other_options).append("\r\n");
  return out;
}

// Tests the support of this object, not the table in the summary, because the selected objects may
// differ in what they support. A setting is written when its change pair is set, its support is
// there where one is asked for, and its value is not mixed.
void CToolOptionCpl::ApplyChangeSet(const CplSettingsSummary* summary) {
  if (summary == nullptr || summary->changes.Empty()) return;
  const ManChangeSet& c = summary->changes;
  // A mixed value stands for each object's own: it is never written.
  const auto number = [&](uint32_t group, uint32_t item, bool on, int value) {
    return c.Has(group, item) && on && value != kManMixedNumber;
  };
  for (const CplSwitchRow& r : kCplSwitchRows)
    if (c.Has(r.group, r.item) && Supported(r.support) && summary->switches[r.which] != kManMixedFlag)
      (this->*r.set)(summary->switches[r.which]);
  for (const CplKeywordRow& r : kCplKeywordRows)
    if (c.Has(r.group, r.item) && Supported(r.support) && summary->keywords[r.which] != kManMixedFlag)
      SetKeyword(r.which, summary->keywords[r.which]);
  for (const CplIndexedRow& r : kCplIndexedRows)
    if (number(r.group, r.item, Supported(r.support) || Supported(r.other_support), summary->indexes[r.which]))
      SetIndexed(r.which, summary->indexes[r.which]);
  if (number(kCplGroupGeneral, kCplItemWLevel, Supported(kCplSupWLevel) || Supported(kCplSupWLevel2),
             summary->w_level))
    SetWLevel(summary->w_level);
  if (c.Has(kCplGroupGeneral, kCplItemOther)) v_.other_options = summary->other_options;

  // The edits are handed over rather than the merged list, since that list may hold macros that
  // belong to some objects only.
  if (c.Has(kCplGroupDefines, kCplItemDefineChanges) && (Supported(kCplSupDefine) || Supported(kCplSupUndefine)))
    ManApplyMacroChanges(summary->define_changes, v_.defines, v_.undefines);
  // Unlike the macros, the folders are replaced as a whole by the list in the summary.
  if (c.Has(kCplGroupIncludes, kCplItemIncludeList) && Supported(kCplSupInclude)) SetIncludeList(summary->includes);

  if (number(kCplGroupOptimize, kCplItemOptimize, Supported(kCplSupSpeedSize) || Supported(kCplSupOptimize),
             summary->optimize_level))
    SetOptimizeLevel(summary->optimize_level);
  if (Supported(kCplSupAddress)) {
    // Each half is changed on its own, so a mixed or untouched half keeps this object's value.
    // From mode 1, code_long 1 gives 3; a data_long of 0 then gives 2.
    int m = GetAddressMode();
    const bool known = m >= 0 && m <= 3;
    if (number(kCplGroupOptimize, kCplItemCodeLong, true, summary->code_long)) {
      const int code = summary->code_long ? 1 : 0;
      if (m == 0 && code) m = 2;
      else if (m == 1 && code) m = 3;
      else if (m == 2 && !code) m = 0;
      else if ((m == 3 || !known) && !code) m = 1;
      SetAddressMode(m);
    }
    // Read again because the code half may have changed it: an unknown mode with code_long 0 has
    // become 1 by now, and the data half must start from there.
    m = GetAddressMode();
    const bool known_now = m >= 0 && m <= 3;
    if (number(kCplGroupOptimize, kCplItemDataLong, true, summary->data_long)) {
      const int data = summary->data_long ? 1 : 0;
      if (m == 0 && data) m = 1;
      else if (m == 1 && !data) m = 0;
      else if (m == 2 && data) m = 3;
      else if ((m == 3 || !known_now) && !data) m = 2;
      SetAddressMode(m);
    }
  }
  if (c.Has(kCplGroupTuning, kCplItemXautoValue) && Supported(kCplSupXauto)) SetXautoValue(summary->xauto_value);
  if (c.Has(kCplGroupTuning, kCplItemXChanges) && Supported(kCplSupXList))
    for (const CplXChange& x : summary->x_changes) {
      // Edits are replayed in the order they were made and matched by exact text. Adding a name
      // the object has, or removing one it lacks, does nothing, so the same edits suit objects
      // with different lists.
      auto found = std::find(v_.x_list.begin(), v_.x_list.end(), x.text);
      if (found != v_.x_list.end()) {
        if (x.operation == kCplXRemove) v_.x_list.erase(found);
      } else if (x.operation == kCplXAdd || x.operation == kCplXExisting) {
        v_.x_list.push_back(x.text);
      }
    }
  if (number(kCplGroupTarget, kCplItemModel, Supported(kCplSupModel), summary->model)) SetModel(summary->model);
}
