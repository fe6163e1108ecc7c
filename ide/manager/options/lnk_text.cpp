// The linker's options as texts: the entry text and the option file, the
// names of the files of a link, the command lines and the value of one
// switch as the option file gives it.
#include <set>

#include "ide/manager/options/lnk_check.h"
#include "ide/manager/options/lnk_option.h"
#include "ide/manager/options/lnk_table.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"

namespace {

constexpr const char* kMcu = "%(MCU)";
constexpr const char* kListFolder = "%(LSTPATH)";
constexpr const char* kLoadModule = "%(LOADMODULEFILE)";
constexpr const char* kLibraryLines = "%(LIBDATA)";
constexpr const char* kObjectLines = "%(OBJFILES)";
// What the summary of several projects holds for a group without an
// address.
constexpr std::string_view kNoAddress = "*****";
// The linker reads an option-file line in pieces of 1022 bytes, its CR
// counted, and joins the pieces with a blank: a wrapped group keeps every
// line, its "+" included, within one piece.
constexpr size_t kLinkerLineMax = 1021;

std::string name_of(int record) { return kManLnkTable[record].name; }

bool offered_any(const std::array<int32_t, kLnkOfferCount>& offered, std::initializer_list<ManLnkOffer> which) {
  for (ManLnkOffer w : which)
    if (offered[w]) return true;
  return false;
}

void append_value_if(std::string& out, int record, const std::string& value, bool (*accepts)(std::string_view)) {
  if (!value.empty() && accepts(value)) ManAppendValueLine(out, name_of(record), value);
}

void append_paths(std::string& out, int record, const std::vector<std::string>& paths) {
  for (const std::string& p : paths)
    if (!p.empty() && ManQuotable(p)) ManAppendQuotedLine(out, name_of(record), p);
}

bool is_entry_name(std::string_view word) { return ManLnkIsName(word); }

// A group as the linker reads it, items in the order name, kind,
// alignment; none when no item is left or the address is neither a number
// nor a name. A section another group names already is left out of this
// one: the linker places a section once.
std::optional<std::vector<std::string>> group_items(const std::string& address,
                                                    const std::vector<LnkSection>& sections,
                                                    std::set<std::string>& placed) {
  const bool no_address = address.empty() || address == kNoAddress;
  if (!no_address && !ManLnkIsAddress(address) && !ManLnkIsName(address)) return std::nullopt;
  std::vector<std::string> items;
  for (const LnkSection& s : sections) {
    if (!ManLnkIsSectionName(s.name) || !placed.insert(s.name).second) continue;
    std::string item = s.name;
    if (!s.kind.empty() && ManLnkIsKindWord(s.kind)) item.append("/").append(s.kind);
    if (!s.alignment.empty() && ManLnkIsAlignmentWord(s.alignment)) item.append("/").append(s.alignment);
    items.push_back(std::move(item));
  }
  if (items.empty()) return std::nullopt;
  if (!no_address) items.back().append("=").append(address);
  return items;
}

}  // namespace

void CToolOptionLnk::AppendListFileLine(std::string& out, int record, int list, bool file_lines) const {
  std::string name;
  if (file_lines && ManCopyIfFits(name, kManLnkListFiles[static_cast<size_t>(list)], kManNameBuffer))
    ManAppendQuotedLine(out, name_of(record), name);
  else
    ManAppendSwitchLine(out, name_of(record));
}

void CToolOptionLnk::AppendPlacementLines(std::string& out, bool for_entry) const {
  if (offered_any(offered_, {kLnkOfferRomAreas, kLnkOfferRamAreas})) {
    std::set<std::string> names;
    for (int i = 0; i < GetAreaCount(); ++i) {
      LnkArea a;
      if (!GetArea(i, a) || !ManLnkIsName(a.name) || !ManLnkIsAddress(a.start) || !ManLnkIsAddress(a.end) ||
          *ManLnkNumber(a.start) > *ManLnkNumber(a.end) || !names.insert(a.name).second)
        continue;
      out.append("-").append(name_of(a.kind ? kLnkRecRomArea : kLnkRecRamArea)).append(" ");
      out.append(a.name).append("=").append(a.start).append("/").append(a.end).append("\r\n");
    }
  }
  if (!offered_[kLnkOfferSections]) return;
  std::set<std::string> placed;
  std::string head = "-";
  head.append(kManLnkTable[kLnkRecSections].name).append(" ");
  for (int g = 0; g < GetSectionGroupCount(); ++g) {
    std::string address;
    std::vector<LnkSection> sections;
    GetSectionGroup(g, address, sections);
    const std::optional<std::vector<std::string>> items = group_items(address, sections, placed);
    if (!items) continue;
    out += head;
    size_t line = head.size();
    for (size_t i = 0; i < items->size(); ++i) {
      const std::string& item = (*items)[i];
      if (i > 0) {
        out += '+';
        ++line;
        // The entry text keeps a group on one line; the option file breaks
        // a long one after a "+".
        if (!for_entry && line + item.size() > kLinkerLineMax) {
          out += "\r\n";
          line = 0;
        }
      }
      out += item;
      line += item.size();
    }
    out += "\r\n";
  }
}

void CToolOptionLnk::AppendAbsListLines(std::string& out, bool file_lines) const {
  if (file_lines) {
    ManAppendQuotedLine(out, name_of(kLnkRecListIn), kListFolder);
    ManAppendQuotedLine(out, name_of(kLnkRecListOut), kListFolder);
  }
  append_paths(out, kLnkRecAbsListFiles, v_.abs_list_files);
  append_paths(out, kLnkRecArrayListFiles, v_.array_list_files);
  if (v_.abs_list == 0) {
    ManAppendSwitchLine(out, name_of(kLnkRecNoAbsList));
    ManAppendSwitchLine(out, name_of(kLnkRecNoArrayList));
  }
  if (v_.symbol_position == kLnkByAddress) ManAppendSwitchLine(out, name_of(kLnkRecByAddress));
  else if (v_.symbol_position == kLnkByName) ManAppendSwitchLine(out, name_of(kLnkRecByName));
}

std::string CToolOptionLnk::RenderOptions(int for_entry, int without_inputs, int complete) {
  const bool file_lines = !for_entry || complete;
  const bool entry_lines = for_entry || complete;
  const auto offered = [&](ManLnkOffer f) { return offered_[f] != 0; };
  std::string out;
  const auto flag = [&](ManLnkOffer f, int32_t on, int record) {
    if (offered(f) && on) ManAppendSwitchLine(out, name_of(record));
  };
  flag(kLnkOfferDebug, v_.debug_info, kLnkRecDebug);
  flag(kLnkOfferStartMessage, v_.start_message, kLnkRecStartMessage);
  if (offered(kLnkOfferAutoLocate)) append_value_if(out, kLnkRecAutoLocate, v_.auto_locate, ManLnkIsLevel);
  AppendPlacementLines(out, for_entry && !complete);
  flag(kLnkOfferCheckRora, v_.check_rora, kLnkRecCheckRora);
  flag(kLnkOfferCheckLocate, v_.check_locate, kLnkRecCheckLocate);
  if (offered(kLnkOfferRegisterBanks))
    append_value_if(out, kLnkRecRegisterBanks, v_.register_banks, ManLnkIsRegisterBankText);
  if (offered(kLnkOfferDefines)) {
    std::set<std::string> names;
    for (const std::string& d : v_.defines)
      if (ManLnkIsDefinition(d) && names.insert(d.substr(0, d.find('='))).second)
        ManAppendValueLine(out, name_of(kLnkRecDefine), d);
  }
  if (offered(kLnkOfferMapList)) {
    if (v_.map_list) AppendListFileLine(out, kLnkRecMapList, kLnkListMap, file_lines);
    else ManAppendSwitchLine(out, name_of(kLnkRecNoMapList));
  }
  flag(kLnkOfferMemoryUsage, v_.memory_usage, kLnkRecMemoryUsage);
  if (offered(kLnkOfferCrossRefList) && v_.cross_ref)
    AppendListFileLine(out, kLnkRecCrossRefList, kLnkListCrossRef, file_lines);
  if (offered(kLnkOfferLocalSymbolList) && v_.local_symbols)
    AppendListFileLine(out, kLnkRecLocalSymbolList, kLnkListLocalSymbols, file_lines);
  if (offered(kLnkOfferSectionMapList) && v_.section_map)
    AppendListFileLine(out, kLnkRecSectionMapList, kLnkListSectionMap, file_lines);
  flag(kLnkOfferFullNames, v_.full_names, kLnkRecFullNames);
  if (offered(kLnkOfferNoPageBreak) || offered(kLnkOfferPageLength)) {
    if (v_.no_page_break) ManAppendValueLine(out, name_of(kLnkRecPageLength), "0");
    else append_value_if(out, kLnkRecPageLength, v_.page_length, ManLnkIsPageLength);
  }
  if (offered(kLnkOfferPageWidth)) append_value_if(out, kLnkRecPageWidth, v_.page_width, ManLnkIsPageWidth);
  if (offered(kLnkOfferAbsList)) AppendAbsListLines(out, file_lines);
  flag(kLnkOfferNoDefaultLibrary, v_.no_default_library, kLnkRecNoDefaultLibrary);
  if (offered(kLnkOfferLibraryPaths)) append_paths(out, kLnkRecLibraryPath, v_.library_paths);
  flag(kLnkOfferNoLibDebugCheck, v_.no_lib_debug_check, kLnkRecNoLibDebugCheck);
  if (offered(kLnkOfferEntry)) append_value_if(out, kLnkRecEntry, v_.entry_point, is_entry_name);
  if (offered(kLnkOfferWarning)) append_value_if(out, kLnkRecWarning, v_.warning_level, ManLnkIsLevel);
  // In the option file -Xdof would come too late: the command line has it.
  if (entry_lines) flag(kLnkOfferNoDefaultOptions, v_.no_default_option_file, kLnkRecNoDefaultOptions);
  if (file_lines) {
    if (offered(kLnkOfferSetRora) && ManGetCpuSeries().GetExtendedOptionWord() != 0)
      ManAppendSwitchLine(out, name_of(kLnkRecNoSetRora));
    if (offered(kLnkOfferRegisterParam) && abi_type_ != nullptr && *abi_type_ == 1)
      ManAppendSwitchLine(out, name_of(kLnkRecRegisterParam));
    ManAppendSwitchLine(out, name_of(kLnkRecWarningCount));
    if (project_kind_ == 1 || project_kind_ == 4) ManAppendSwitchLine(out, name_of(kLnkRecAbsolute));
    else if (project_kind_ == 2) ManAppendSwitchLine(out, name_of(kLnkRecRelocatable));
    ManAppendValueLine(out, name_of(kLnkRecCpu), kMcu);
    if (!v_.other_options.empty()) out.append(v_.other_options).append("\r\n");
    ManAppendQuotedLine(out, name_of(kLnkRecOutput), kLoadModule);
    if (!without_inputs) out.append(kLibraryLines).append("\r\n").append(kObjectLines).append("\r\n");
  }
  return out;
}

int CToolOptionLnk::GetListFileName(std::string& out, size_t size, int index) {
  if (index < 0 || static_cast<size_t>(index) >= kManLnkListFiles.size()) {
    out.clear();
    return 0;
  }
  return ManCopyIfFits(out, kManLnkListFiles[static_cast<size_t>(index)], size);
}

int CToolOptionLnk::GetOptionValue(int index, std::string& out) {
  return ValueInRendered(RenderOptions(0, 1, 0), index, out);
}

std::optional<std::string> CToolOptionLnk::Command(std::string_view build_info, std::string_view option_file,
                                                   std::string_view cpu_info_file) {
  std::optional<std::string> line =
      ManCommandStart(GetToolKind(), &build_info, name_of(kLnkRecOptionFile), option_file, {cpu_info_file});
  if (!line) return std::nullopt;
  if (offered_[kLnkOfferNoDefaultOptions] && v_.no_default_option_file)
    ManAppendSwitchWord(*line, name_of(kLnkRecNoDefaultOptions));
  if (offered_[kLnkOfferCpuInfo]) ManAppendCpuInfoWord(*line, name_of(kLnkRecCpuInfo), cpu_info_file);
  return line;
}

int CToolOptionLnk::MakeCommandLine(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& out, std::string_view build_info,
                                    size_t out_size) {
  (void)source;
  return ManFinishCommandLine(Command(build_info, option_file, cpu_info_file), out, out_size);
}

int CToolOptionLnk::MakeCommandText(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& command, std::string& build_info) {
  (void)source;
  build_info = ManGetHost().update_build_info(GetToolKind(), {});
  return ManFinishCommandText(Command(build_info, option_file, cpu_info_file), command);
}
