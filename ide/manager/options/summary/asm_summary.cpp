/*
 * Gathers the settings of several assembler objects into one view and writes the user's edits
 * back. The first object goes through Fill, which also copies its table of offered options; Merge
 * then compares each further object with the held values and marks differences as mixed.
 * MakePreviewText turns the view into option-file lines and leaves mixed switches and numbers out.
 * ApplyChangeSet runs once per target object and writes an item only if the change set names it
 * and, for nearly all items, the object offers it. Fill and Merge read through the same small
 * helpers, so unset and default values compare as equal.
 */
#include "ide/manager/options/summary/asm_summary.h"
#include "ide/manager/options/summary/macro_items.h"

#include <algorithm>

#include "ide/manager/options/asm_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_text.h"

namespace {

uint8_t flag_of(int32_t value) { return value ? 1 : 0; }

// A page text in decimal, or the default for one that is no number.
std::string decimal_or(const std::string& text, const char* fallback) {
  std::string decimal;
  if (!ManRadixTextToText(text, decimal, kManRadixDec, 10)) return fallback;
  return decimal;
}
// A length of 0 reads as 60, since a 0 on the switch means no page breaks and no_page_break
// carries that separately. Stored texts "0", "60" and one that is no number therefore all merge as
// the same length.
std::string page_length_of(const CToolOptionAsm& o) {
  const std::string d = decimal_or(o.GetPageLength(), "60");
  return d == "0" ? "60" : d;
}
std::string page_width_of(const CToolOptionAsm& o) { return decimal_or(o.GetPageWidth(), "100"); }
std::string tab_width_of(const CToolOptionAsm& o) { return decimal_or(o.GetTabWidth(), "8"); }

// A negative stored level means 2 here. Mapping it before merging also keeps a stored -2 from
// being taken for kManMixedNumber.
int warning_of(const CToolOptionAsm& o) { return o.GetWarningLevel() < 0 ? 2 : o.GetWarningLevel(); }
int macro_list_of(const CToolOptionAsm& o) { return o.GetMacroExpansionList() < 0 ? 2 : o.GetMacroExpansionList(); }
int optimize_of(const CToolOptionAsm& o) { return o.GetOptimizeLevel() < 0 ? 0 : o.GetOptimizeLevel(); }

// Without the define offer the list is empty, even when undefining is offered.
std::vector<AsmMacroItem> macros_of(const CToolOptionAsm& o) {
  if (!o.GetOffered(kAsmOfferDefine)) return {};
  return ManMacroItemsOf(o.GetDefineList(), o.GetUndefineList(), o.GetOffered(kAsmOfferUndefine) != 0);
}

// Returns a reference into a static array, so it stays valid after the call. Each name is looked
// up on first use; record must lie below kAsmRecEnd.
const std::string& name_of(int record) {
  static const CToolOptionAsm names;
  static std::array<std::string, kAsmRecEnd> cache;
  if (cache[static_cast<size_t>(record)].empty()) cache[static_cast<size_t>(record)] = names.GetSwitchName(record);
  return cache[static_cast<size_t>(record)];
}

const char* on_off(uint8_t v) { return v ? "ON" : "OFF"; }

}  // namespace

// A summary not yet filled loses only its change pairs, so a chip or CPU-information file set
// beforehand survives. A filled one goes back to its initial values, with abi_type at -1 and
// filled at 0.
void AsmSettingsSummary::Reset() {
  changes.Clear();
  if (!filled) return;
  *this = AsmSettingsSummary();
}

void AsmSettingsSummary::ClearChanges() {
  changes.Clear();
  macro_changes.clear();
}

// The pair in the change set is held once however many macros are edited, while every edit is
// appended to macro_changes in the order it was made. Both are needed: ApplyChangeSet looks at the
// pair first and only then passes on the edits.
void AsmSettingsSummary::AddMacroChange(const AsmMacroItem& item, int operation) {
  changes.Add(kAsmGroupMacros, kAsmItemMacroChanges);
  macro_changes.push_back({item.name, item.value, item.state, operation});
}

void AsmSettingsSummary::Fill(const CToolOptionAsm& o) {
  filled = 1;
  // This copy steers the rest of Fill, and later Merge and the preview. An option not offered
  // keeps the value the summary already had.
  for (int i = 0; i < kAsmOfferCount; ++i) offered[static_cast<size_t>(i)] = o.GetOffered(static_cast<ManAsmOffer>(i));
  const auto on = [&](ManAsmOffer f) { return offered[f] != 0; };
  if (on(kAsmOfferStartMessage)) start_message = flag_of(o.GetStartMessage());
  if (on(kAsmOfferDebug)) debug_info = flag_of(o.GetDebugInfo());
  if (on(kAsmOfferWarning)) warning_level = warning_of(o);
  if (on(kAsmOfferNoDefaultOptions)) no_default_option_file = flag_of(o.GetNoDefaultOptionFile());
  if (on(kAsmOfferListFileGeneral)) list_file_general = flag_of(o.GetListFileGeneral());
  other_options = o.GetOtherOptions();
  macros = macros_of(o);
  // Emptied even when includes are not offered, and needed because the loop below appends.
  includes.clear();
  if (on(kAsmOfferInclude))
    for (int i = 0; i < o.GetIncludeCount(); ++i) includes.push_back(o.GetInclude(i));
  if (on(kAsmOfferListFile)) list_file = flag_of(o.GetListFile());
  // Relies on the list offers following kAsmOfferInfoList one by one, in the order of ManAsmList.
  for (int l = 0; l < kAsmListCount; ++l)
    if (on(static_cast<ManAsmOffer>(kAsmOfferInfoList + l)))
      lists[static_cast<size_t>(l)] = flag_of(o.GetList(static_cast<ManAsmList>(l)));
  if (on(kAsmOfferNoPageBreak)) no_page_break = flag_of(o.GetNoPageBreak());
  if (on(kAsmOfferMacroList)) macro_list = macro_list_of(o);
  if (on(kAsmOfferPageLength)) page_length = page_length_of(o);
  if (on(kAsmOfferPageWidth)) page_width = page_width_of(o);
  if (on(kAsmOfferTabWidth)) tab_width = tab_width_of(o);
  if (on(kAsmOfferAccProtect)) acc_protect = flag_of(o.GetAccumulatorProtect());
  if (on(kAsmOfferOptimize)) optimize_level = optimize_of(o);
  if (on(kAsmOfferFpu)) fpu_channel = o.GetFpuChannel();
}

void AsmSettingsSummary::Merge(const CToolOptionAsm& o) {
  if (!filled) {
    Fill(o);
    return;
  }
  // Tests the offers copied from the first object, not those of o. A flag once mixed stays so,
  // because 2 equals neither 0 nor 1: objects with 1, 0, 1 give 1, then 2, then 2.
  const auto on = [&](ManAsmOffer f) { return offered[f] != 0; };
  ManMergeFlag(start_message, o.GetStartMessage(), on(kAsmOfferStartMessage));
  ManMergeFlag(debug_info, o.GetDebugInfo(), on(kAsmOfferDebug));
  ManMergeFlag(no_default_option_file, o.GetNoDefaultOptionFile(), on(kAsmOfferNoDefaultOptions));
  ManMergeFlag(list_file_general, o.GetListFileGeneral(), on(kAsmOfferListFileGeneral));
  ManMergeFlag(list_file, o.GetListFile(), on(kAsmOfferListFile));
  for (int l = 0; l < kAsmListCount; ++l)
    ManMergeFlag(lists[static_cast<size_t>(l)], o.GetList(static_cast<ManAsmList>(l)),
               on(static_cast<ManAsmOffer>(kAsmOfferInfoList + l)));
  ManMergeFlag(no_page_break, o.GetNoPageBreak(), on(kAsmOfferNoPageBreak));
  ManMergeFlag(acc_protect, o.GetAccumulatorProtect(), on(kAsmOfferAccProtect));
  // Normalised as in Fill, so an object with no level set and one set to 2 do not count as
  // different.
  ManMergeNumber(warning_level, warning_of(o), on(kAsmOfferWarning));
  ManMergeNumber(macro_list, macro_list_of(o), on(kAsmOfferMacroList));
  ManMergeNumber(optimize_level, optimize_of(o), on(kAsmOfferOptimize));
  ManMergeNumber(fpu_channel, o.GetFpuChannel(), on(kAsmOfferFpu));
  if (other_options != o.GetOtherOptions()) other_options.clear();
  if (on(kAsmOfferPageLength) && page_length != page_length_of(o)) page_length.clear();
  if (on(kAsmOfferPageWidth) && page_width != page_width_of(o)) page_width.clear();
  if (on(kAsmOfferTabWidth) && tab_width != tab_width_of(o)) tab_width.clear();
  // Folders keep their case: "inc" and "Inc" are two.
  if (on(kAsmOfferInclude)) {
    // The comparison includes the order: the same folders listed in another sequence also empty
    // the merged list.
    std::vector<std::string> theirs;
    for (int i = 0; i < o.GetIncludeCount(); ++i) theirs.push_back(o.GetInclude(i));
    if (theirs != includes) includes.clear();
  }
  if (!on(kAsmOfferDefine)) return;
  ManMergeMacroItems(macros, macros_of(o));
}

std::string AsmSettingsSummary::MakePreviewText() const {
  if (!filled) return {};
  const auto on = [&](ManAsmOffer f) { return offered[f] != 0; };
  std::string out;
  if (on(kAsmOfferDebug) && debug_info == 1) ManAppendSwitchLine(out, name_of(kAsmRecDebug));
  if (on(kAsmOfferStartMessage) && start_message == 1) ManAppendSwitchLine(out, name_of(kAsmRecStartMessage));
  // The mixed test must come first: kManMixedNumber is -2, and the fallback for negative levels
  // would print it as 2.
  if (on(kAsmOfferWarning) && warning_level != kManMixedNumber)
    ManAppendValueLine(out, name_of(kAsmRecWarning), std::to_string(warning_level < 0 ? 2 : warning_level));
  // As the object writes its lists: a macro switched off stays defined
  // and is undefined again after every definition.
  if (on(kAsmOfferDefine)) {
    // Exact comparison leaves out macros the objects do not share: a mixed state is 2, and one
    // with the partial bit, such as 0x11, matches neither value.
    for (const AsmMacroItem& m : macros)
      if (m.state == kAsmMacroDefined || m.state == kAsmMacroUndefined)
        ManAppendValueLine(out, name_of(kAsmRecDefine), m.value.empty() ? m.name : m.name + "=" + m.value);
    if (on(kAsmOfferUndefine))
      for (const AsmMacroItem& m : macros)
        if (m.state == kAsmMacroUndefined) ManAppendValueLine(out, name_of(kAsmRecUndefine), m.name);
  }
  if (on(kAsmOfferInclude))
    for (const std::string& i : includes) ManAppendQuotedLine(out, name_of(kAsmRecInclude), i);
  if (on(kAsmOfferOptimize) && optimize_level != kManMixedNumber)
    ManAppendValueLine(out, name_of(kAsmRecOptimize), std::to_string(optimize_level));
  // The summary holds the channel plus one, so 3 writes 2. Both 0 (none) and the mixed -2 fail the
  // test and write nothing.
  if (on(kAsmOfferFpu) && fpu_channel > 0)
    ManAppendValueLine(out, name_of(kAsmRecFpu), std::to_string(fpu_channel - 1));
  if (on(kAsmOfferAccProtect) && acc_protect == 1) ManAppendSwitchLine(out, name_of(kAsmRecAccProtect));
  for (int l = 0; l < kAsmListCount; ++l)
    if (on(static_cast<ManAsmOffer>(kAsmOfferInfoList + l)) && lists[static_cast<size_t>(l)] != kManMixedFlag)
      ManAppendValueLine(out, name_of(kAsmRecInfoList + l), on_off(lists[static_cast<size_t>(l)]));
  if (on(kAsmOfferMacroList) && macro_list != kManMixedNumber)
    ManAppendValueLine(out, name_of(kAsmRecMacroList), macro_list == 1 ? "ON" : macro_list == 0 ? "OFF" : "OBJ");
  // One switch carries both the page break and the length, as the object
  // writes it.
  if (on(kAsmOfferNoPageBreak) || on(kAsmOfferPageLength)) {
    // A mixed page break (2) matches neither branch, so no line is written even if the length is
    // shared. Where the page break is not offered, Fill leaves the flag at its initial 0 and the
    // length can still go out.
    if (no_page_break == 1)
      ManAppendValueLine(out, name_of(kAsmRecPageLength), "0");
    else if (no_page_break == 0 && !page_length.empty())
      ManAppendValueLine(out, name_of(kAsmRecPageLength), page_length);
  }
  if (on(kAsmOfferPageWidth) && !page_width.empty()) ManAppendValueLine(out, name_of(kAsmRecPageWidth), page_width);
  if (on(kAsmOfferTabWidth) && !tab_width.empty()) ManAppendValueLine(out, name_of(kAsmRecTabWidth), tab_width);
  // Neither Fill nor Merge sets abi_type, chip or cpu_info_file; they have to be assigned on the
  // summary itself. The initial -1 writes no switch here.
  if (on(kAsmOfferRegisterParam) && abi_type == 1) ManAppendSwitchLine(out, name_of(kAsmRecRegisterParam));
  // Two offers lead to the same switch; joining them in one condition keeps it from being written
  // twice.
  if ((on(kAsmOfferListFile) && list_file == 1) || (on(kAsmOfferListFileGeneral) && list_file_general == 1))
    ManAppendSwitchLine(out, name_of(kAsmRecListFile));
  if (no_default_option_file == 1) ManAppendSwitchLine(out, name_of(kAsmRecNoDefaultOptions));
  ManAppendSwitchLine(out, name_of(kAsmRecWarningCount));
  if (!chip.empty()) ManAppendValueLine(out, name_of(kAsmRecCpu), chip);
  if (on(kAsmOfferCpuInfo) && ManPassCpuInfoFile(cpu_info_file))
    ManAppendQuotedLine(out, name_of(kAsmRecCpuInfo), cpu_info_file);
  // Appended exactly as entered, with only a line end added, so it may hold several options.
  if (!other_options.empty()) out.append(other_options).append("\r\n");
  return out;
}

void CToolOptionAsm::ApplyChangeSet(const AsmSettingsSummary* summary) {
  if (summary == nullptr || summary->changes.Empty()) return;
  const ManChangeSet& c = summary->changes;
  // Uses the target object's own offers, unlike Merge and the preview. An option that one object
  // lacks is skipped for that object alone.
  const auto on = [&](ManAsmOffer f) { return offered_[f] != 0; };
  // A mixed value stands for each object's own: it is never written.
  const auto flag = [&](uint32_t group, uint32_t item, ManAsmOffer f, uint8_t value, int32_t& into) {
    if (c.Has(group, item) && on(f) && value != kManMixedFlag) into = value;
  };
  // Only decides whether to write; the callers store the number through the object's setters.
  const auto number = [&](uint32_t group, uint32_t item, ManAsmOffer f, int value) {
    return c.Has(group, item) && on(f) && value != kManMixedNumber;
  };
  flag(kAsmGroupGeneral, kAsmItemStartMessage, kAsmOfferStartMessage, summary->start_message, v_.start_message);
  flag(kAsmGroupGeneral, kAsmItemDebug, kAsmOfferDebug, summary->debug_info, v_.debug_info);
  if (number(kAsmGroupGeneral, kAsmItemWarning, kAsmOfferWarning, summary->warning_level))
    SetWarningLevel(summary->warning_level);
  flag(kAsmGroupGeneral, kAsmItemNoDefaultOptions, kAsmOfferNoDefaultOptions, summary->no_default_option_file,
       v_.no_default_option_file);
  flag(kAsmGroupGeneral, kAsmItemListFileGeneral, kAsmOfferListFileGeneral, summary->list_file_general,
       v_.list_file_general);
  if (c.Has(kAsmGroupGeneral, kAsmItemOther)) v_.other_options = summary->other_options;

  if (c.Has(kAsmGroupMacros, kAsmItemMacroChanges) && (on(kAsmOfferDefine) || on(kAsmOfferUndefine))) {
    ManApplyMacroChanges(summary->macro_changes, v_.defines, v_.undefines);
  }
  if (c.Has(kAsmGroupIncludes, kAsmItemIncludeList) && on(kAsmOfferInclude)) SetIncludeList(summary->includes);

  flag(kAsmGroupList, kAsmItemListFile, kAsmOfferListFile, summary->list_file, v_.list_file);
  for (int l = 0; l < kAsmListCount; ++l) {
    const uint8_t v = summary->lists[static_cast<size_t>(l)];
    // The item bit is shifted by the list's index: l = 0 gives 0x2 and l = 4 gives 0x20. An index
    // of 5 would reach 0x40, which is kAsmItemNoPageBreak, so the bits must be rearranged before a
    // further list is added.
    if (c.Has(kAsmGroupList, kAsmItemInfoList << l) && on(static_cast<ManAsmOffer>(kAsmOfferInfoList + l)) &&
        v != kManMixedFlag)
      SetList(static_cast<ManAsmList>(l), v);
  }
  if (c.Has(kAsmGroupList, kAsmItemNoPageBreak) && on(kAsmOfferNoPageBreak) &&
      summary->no_page_break != kManMixedFlag) {
    v_.no_page_break = summary->no_page_break;
    // Paging back on: a length of 0, or none the assembler reads, would
    // leave the list without pages; it gets the length the page shows
    // for it (60 where the objects' lengths differ).
    std::string decimal;
    // Tests the object's own length, not the summary's. With paging switched on again, a stored
    // "0" becomes the shown "72", while a stored "50" stays as it is.
    if (v_.no_page_break == 0 && (!ManRadixTextToText(v_.page_length, decimal, kManRadixDec, 10) || decimal == "0"))
      v_.page_length = summary->page_length.empty() ? "60" : summary->page_length;
  }
  if (number(kAsmGroupList, kAsmItemMacroList, kAsmOfferMacroList, summary->macro_list))
    SetMacroExpansionList(summary->macro_list);
  // Comes after the page-break step, so a length the user changed in the same edit replaces the
  // one filled in there.
  if (c.Has(kAsmGroupList, kAsmItemPageLength) && on(kAsmOfferPageLength)) v_.page_length = summary->page_length;
  if (c.Has(kAsmGroupList, kAsmItemPageWidth) && on(kAsmOfferPageWidth)) v_.page_width = summary->page_width;
  if (c.Has(kAsmGroupList, kAsmItemTabWidth) && on(kAsmOfferTabWidth)) v_.tab_width = summary->tab_width;

  flag(kAsmGroupOther, kAsmItemAccProtect, kAsmOfferAccProtect, summary->acc_protect, v_.acc_protect);
  if (number(kAsmGroupOther, kAsmItemOptimize, kAsmOfferOptimize, summary->optimize_level))
    SetOptimizeLevel(summary->optimize_level);
  if (number(kAsmGroupOther, kAsmItemFpu, kAsmOfferFpu, summary->fpu_channel)) SetFpuChannel(summary->fpu_channel);
}
