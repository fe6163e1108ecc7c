/*
 * Merges the librarian settings of several projects, renders them as option-file text and writes
 * the changed ones back. FillFrom takes the first project and Merge compares each further one with
 * what is held, turning differing flags into the mixed marker and differing page numbers into an
 * empty text. MakePreviewText leaves out what is mixed, and CToolOptionLib::ApplyChangeSet never
 * writes a mixed flag.
 */
#include "ide/manager/options/summary/lib_summary.h"

#include <iterator>

#include "ide/manager/options/lib_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_text.h"

namespace {

uint8_t flag_of(int32_t value) { return value ? 1 : 0; }

// The incoming value is reduced to 0 or 1 first, so 5 and 1 agree. A flag that is already mixed
// matches neither and stays mixed.
void merge_flag(uint8_t& held, int32_t value) {
  if (held != flag_of(value)) held = kManMixedFlag;
}

// A page number as decimal digits, the default for a text that is none
// (and for a page length of 0, which is no paging rather than a length).
std::string page_length_of(const CToolOptionLib& option) {
  std::string decimal;
  if (!ManRadixTextToText(option.GetPageLength(), decimal, kManRadixDec, 10) || decimal == "0")
    return kLibDefaultPageLength;
  return decimal;
}

// Works on the number rather than its spelling, so two texts for the same width do not count as a
// difference. Unlike the length, a width of 0 is kept.
std::string page_width_of(const CToolOptionLib& option) {
  std::string decimal;
  if (!ManRadixTextToText(option.GetPageWidth(), decimal, kManRadixDec, 10)) return kLibDefaultPageWidth;
  return decimal;
}

std::array<int32_t, kLibListContentCount> definite(const std::array<uint8_t, kLibListContentCount>& contents) {
  std::array<int32_t, kLibListContentCount> on{};
  // Mixed contents become 0 here, so their letters are missing from the preview.
  for (size_t i = 0; i < contents.size(); ++i) on[i] = contents[i] == 1 ? 1 : 0;
  return on;
}

}  // namespace

void LibSettingsSummary::Reset() {
  changes.Clear();
  // The flags are not cleared here: FillFrom overwrites them, and MakePreviewText returns nothing
  // while filled is 0. Processor, paths and ABI type of an unfilled summary survive, but those of
  // a filled one must be set again after a new FillFrom.
  if (!filled) return;
  filled = 0;
  processor.clear();
  cpu_info_file.clear();
  target_path.clear();
  list_file.clear();
  object_files.clear();
  abi_type = -1;
  page_length.clear();
  page_width.clear();
}

void LibSettingsSummary::FillFrom(const CToolOptionLib& option) {
  Reset();
  filled = 1;
  debug_info = flag_of(option.GetDebugInfo());
  start_message = flag_of(option.GetStartMessage());
  no_default_option_file = flag_of(option.GetNoDefaultOptionFile());
  make_list = flag_of(option.GetMakeList());
  for (int i = 0; i < kLibListContentCount; ++i)
    contents[static_cast<size_t>(i)] = flag_of(option.GetListContent(static_cast<ManLibListContent>(i)));
  no_paging = flag_of(option.GetNoPaging());
  page_length = page_length_of(option);
  page_width = page_width_of(option);
  // Taken from the first project; Merge does not compare it.
  rp_offered = option.GetRegisterParamOffered();
}

void LibSettingsSummary::Merge(const CToolOptionLib& option) {
  if (!filled) {
    FillFrom(option);
    return;
  }
  merge_flag(debug_info, option.GetDebugInfo());
  merge_flag(start_message, option.GetStartMessage());
  merge_flag(no_default_option_file, option.GetNoDefaultOptionFile());
  merge_flag(make_list, option.GetMakeList());
  for (int i = 0; i < kLibListContentCount; ++i)
    merge_flag(contents[static_cast<size_t>(i)], option.GetListContent(static_cast<ManLibListContent>(i)));
  merge_flag(no_paging, option.GetNoPaging());
  if (page_length != page_length_of(option)) page_length.clear();
  if (page_width != page_width_of(option)) page_width.clear();
}

std::string LibSettingsSummary::MakePreviewText(bool with_objects) const {
  if (!filled) return {};
  // A default object that serves just to look up the switch names.
  CToolOptionLib names;
  const auto name = [&](int record) { return names.GetSwitchName(record); };
  std::string out;
  // The list switch stands alone when no list file is known; a mixed or cleared choice writes no
  // line.
  if (make_list == 1) {
    if (!list_file.empty()) ManAppendQuotedLine(out, name(kLibRecMapList), list_file);
    else ManAppendSwitchLine(out, name(kLibRecMapList));
  }
  const std::string letters = ManLibListLetters(definite(contents));
  if (!letters.empty()) ManAppendValueLine(out, name(kLibRecDetails), letters);
  // Paging off is written as a page length of 0. Paging on writes the shared length, if there is
  // one, and a mixed choice writes no length at all.
  if (no_paging == 1) ManAppendValueLine(out, name(kLibRecPageLength), "0");
  else if (no_paging == 0 && !page_length.empty()) ManAppendValueLine(out, name(kLibRecPageLength), page_length);
  if (!page_width.empty()) ManAppendValueLine(out, name(kLibRecPageWidth), page_width);
  if (debug_info == 1) ManAppendSwitchLine(out, name(kLibRecDebug));
  if (start_message == 1) ManAppendSwitchLine(out, name(kLibRecStartMessage));
  if (rp_offered && abi_type == 1) ManAppendSwitchLine(out, name(kLibRecRegisterParam));
  if (no_default_option_file == 1) ManAppendSwitchLine(out, name(kLibRecNoDefaultOptions));
  // Written whatever the settings are, so the preview of a filled summary is not empty even when
  // every choice is off.
  ManAppendSwitchLine(out, name(kLibRecWarningCount));
  if (!processor.empty()) ManAppendValueLine(out, name(kLibRecCpu), processor);
  if (ManPassCpuInfoFile(cpu_info_file)) ManAppendQuotedLine(out, name(kLibRecCpuInfo), cpu_info_file);
  // The library's own path is a quoted line without a switch name.
  if (!target_path.empty()) out.append("\"").append(target_path).append("\"\r\n");
  if (with_objects) out += MakeObjectListText();
  return out;
}

// Does not look at filled, so the list can be asked for by itself. Empty file names are skipped,
// as they would give a switch with an empty name.
std::string LibSettingsSummary::MakeObjectListText() const {
  std::string out;
  const std::string add = CToolOptionLib().GetSwitchName(kLibRecAdd);
  for (const std::string& file : object_files)
    if (!file.empty()) ManAppendQuotedLine(out, add, file);
  return out;
}

void CToolOptionLib::ApplyChangeSet(const LibSettingsSummary* summary) {
  if (summary == nullptr) return;
  const ManChangeSet& c = summary->changes;
  // A mixed value stands for the projects' own ones: it is never written.
  const auto flag = [](bool changed, uint8_t value, int32_t& into) {
    if (changed && value != kManMixedFlag) into = value;
  };
  flag(c.Has(kLibGroupMessages, kLibItemDebug), summary->debug_info, v_.debug_info);
  flag(c.Has(kLibGroupMessages, kLibItemStartMessage), summary->start_message, v_.start_message);
  flag(c.Has(kLibGroupMessages, kLibItemNoDefaultOptions), summary->no_default_option_file,
       v_.no_default_option_file);
  flag(c.Has(kLibGroupList, kLibItemMakeList), summary->make_list, v_.make_list);
  // The position here is the index into both contents arrays, so the order must follow
  // ManLibListContent; swapping two entries would write one choice into another.
  constexpr uint32_t kContentItems[] = {kLibItemSections, kLibItemDefinitions, kLibItemReferences, kLibItemAll};
  for (size_t i = 0; i < std::size(kContentItems); ++i)
    flag(c.Has(kLibGroupList, kContentItems[i]), summary->contents[i], v_.contents[i]);
  if (c.Has(kLibGroupList, kLibItemNoPaging) && summary->no_paging != kManMixedFlag) {
    v_.no_paging = summary->no_paging;
    // Paging back on: a length of 0, or none the librarian reads, would
    // leave the list without its pages.
    if (v_.no_paging == 0 && summary->page_length.empty()) {
      std::string decimal;
      if (!ManRadixTextToText(v_.page_length, decimal, kManRadixDec, 10) || v_.page_length == "0")
        v_.page_length = kLibDefaultPageLength;
    }
  }
  // Comes after the paging step, so a length the user changed replaces a default put in there.
  if (c.Has(kLibGroupList, kLibItemPageLength)) v_.page_length = summary->page_length;
  if (c.Has(kLibGroupList, kLibItemPageWidth)) v_.page_width = summary->page_width;
}
