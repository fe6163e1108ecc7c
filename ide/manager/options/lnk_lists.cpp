// The list-valued options of the linker: ROM and RAM areas, section
// groups, register banks, symbol definitions, list files and library
// folders.
#include <algorithm>
#include <array>

#include "ide/manager/options/lnk_option.h"
#include "ide/manager/options/lnk_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"

namespace {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  ManSplitAtAny(text, separators, pieces);
  return pieces;
}

// "-ro" or "-ra".
std::string area_switch(int rom) {
  std::string word = "-";
  return word.append(kManLnkTable[rom ? kLnkRecRomArea : kLnkRecRamArea].name);
}

std::string area_head(int rom) { return area_switch(rom) + " "; }

// The content kinds by number; an unknown kind counts 0.
constexpr std::array<const char*, 7> kKinds = {"code", "data", "stack", "const", "dir", "dirconst", "IO"};
constexpr std::array<const char*, 3> kAlignments = {"BYTE", "WORD", "PAGE"};

int kind_number(std::string_view kind) {
  for (size_t i = 0; i < kKinds.size(); ++i)
    if (ManEqualNoCase(kind, kKinds[i])) return static_cast<int>(i) + 1;
  return 0;
}

bool is_alignment(std::string_view word) {
  for (const char* a : kAlignments)
    if (ManEqualNoCase(word, a)) return true;
  return false;
}

// An item of a group: the name, then its kind and alignment in either
// order; another word counts nothing, a later word of a class wins.
LnkSection section_of(std::string_view item) {
  LnkSection s;
  const std::vector<std::string> pieces = split(item, "/");
  if (pieces.empty()) return s;
  s.name = pieces[0];
  for (size_t i = 1; i < pieces.size(); ++i) {
    if (kind_number(pieces[i]) != 0) s.kind = pieces[i];
    else if (is_alignment(pieces[i])) s.alignment = pieces[i];
  }
  return s;
}

std::string item_text(const LnkSection& s) {
  std::string item = s.name;
  if (!s.kind.empty()) item.append("/").append(s.kind);
  if (!s.alignment.empty()) item.append("/").append(s.alignment);
  return item;
}

void set_item(std::vector<std::string>& list, int index, std::string_view text) {
  if (ManInList(list, index)) list[static_cast<size_t>(index)] = std::string(text);
}

int get_item(const std::vector<std::string>& list, int index, std::string& out) {
  if (!ManInList(list, index)) return 0;
  out = list[static_cast<size_t>(index)];
  return 1;
}

std::vector<std::string> unquoted(const std::vector<std::string>& paths) {
  std::vector<std::string> list;
  list.reserve(paths.size());
  for (const std::string& p : paths) list.push_back(ManUnquoteValue(p));
  return list;
}

// The first listing whose file name, without folder and extension, is
// name (without case).
std::vector<std::string>::iterator listing_named(std::vector<std::string>& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [&](const std::string& path) {
    return ManEqualNoCase(ManSplitPathParts(path, kManPartName), name);
  });
}

// Every listing of that base name goes: a list that named the same file
// twice would otherwise keep linking it.
void remove_listing(std::vector<std::string>& list, std::string_view name) {
  std::erase_if(list, [&](const std::string& path) {
    return ManEqualNoCase(ManSplitPathParts(path, kManPartName), name);
  });
}

int rename_listing(std::vector<std::string>& list, std::string_view name, std::string_view new_path) {
  const auto it = listing_named(list, name);
  if (it == list.end()) return 0;
  *it = std::string(new_path) + ".lst";
  return 1;
}

}  // namespace

int CToolOptionLnk::GetArea(int index, LnkArea& out) const {
  if (!ManInList(v_.areas, index)) return 0;
  const std::vector<std::string> halves = split(v_.areas[static_cast<size_t>(index)], "=");
  if (halves.size() != 2) return 0;
  const std::vector<std::string> head = split(halves[0], " ");
  if (head.size() != 2) return 0;
  int kind;
  if (head[0] == area_switch(1)) kind = 1;
  else if (head[0] == area_switch(0)) kind = 0;
  else return 0;
  const std::vector<std::string> range = split(halves[1], "/");
  if (range.size() != 2) return 0;
  out.name = head[1];
  out.kind = kind;
  out.start = range[0];
  out.end = range[1];
  return 1;
}

void CToolOptionLnk::SetArea(int rom, const LnkAreaSpec& spec) {
  const std::string line = area_head(rom) + spec.name + "=" + spec.start + "/" + spec.end;
  for (std::string& held : v_.areas) {
    const std::vector<std::string> head = split(held.substr(0, held.find('=')), " ");
    if (head.size() >= 2 && head[1] == spec.name) {
      held = line;
      return;
    }
  }
  v_.areas.push_back(line);
}

void CToolOptionLnk::SetRomArea(const LnkAreaSpec& spec) { SetArea(1, spec); }

void CToolOptionLnk::SetRamArea(const LnkAreaSpec& spec) { SetArea(0, spec); }

void CToolOptionLnk::AppendAreas(int rom, const std::vector<std::string>& specs) {
  for (const std::string& spec : specs) v_.areas.push_back(area_head(rom) + spec);
}

void CToolOptionLnk::AddRomAreas(const std::vector<std::string>& specs) { AppendAreas(1, specs); }

void CToolOptionLnk::AddRamAreas(const std::vector<std::string>& specs) { AppendAreas(0, specs); }

void CToolOptionLnk::ResizeSectionGroups(int n) { ManSizeList(v_.section_groups, n); }

int CToolOptionLnk::GetSectionGroup(int index, std::string& address, std::vector<LnkSection>& sections) const {
  if (!ManInList(v_.section_groups, index)) return 0;
  const std::vector<std::string> halves = split(v_.section_groups[static_cast<size_t>(index)], "=");
  address = halves.size() == 2 ? halves[1] : std::string();
  sections.clear();
  if (!halves.empty())
    for (const std::string& item : split(halves[0], "+")) sections.push_back(section_of(item));
  return 1;
}

void CToolOptionLnk::SetSectionGroup(int index, std::string_view address, const std::vector<LnkSection>& sections) {
  // No empty "/" pieces and no "=" without an address: the group reads
  // back, and the linker takes it, as the items and the address were.
  std::string group;
  for (const LnkSection& s : sections) {
    if (!group.empty()) group += '+';
    group += item_text(s);
  }
  if (!address.empty()) group.append("=").append(address);
  if (index == -1) AddSectionGroup(group);
  else set_item(v_.section_groups, index, group);
}

int CToolOptionLnk::MatchSection(const LnkSection* record, std::string_view pattern) {
  if (record == nullptr || pattern.empty()) return 0;
  const std::vector<std::string> pieces = split(pattern, "/");
  if (pieces.empty()) return 0;
  const std::string& name = pieces[0];
  if (name.find('*') == std::string::npos) return name == record->name ? 1 : 0;
  if (name != record->name) return 0;
  int kind = 0;
  for (size_t i = 1; i < pieces.size() && kind == 0; ++i) kind = kind_number(pieces[i]);
  return kind == kind_number(record->kind) ? 1 : 0;
}

void CToolOptionLnk::KeepUnmatched(const std::vector<std::string>& patterns) {
  std::vector<std::string> kept_groups;
  std::string address;
  std::vector<LnkSection> sections;
  for (int g = 0; g < GetSectionGroupCount(); ++g) {
    GetSectionGroup(g, address, sections);
    std::string kept;
    for (const LnkSection& s : sections) {
      const bool matched = std::any_of(patterns.begin(), patterns.end(),
                                       [&](const std::string& p) { return MatchSection(&s, p) != 0; });
      if (matched) continue;
      if (!kept.empty()) kept += '+';
      kept += item_text(s);
    }
    if (kept.empty()) continue;
    if (!address.empty()) kept.append("=").append(address);
    kept_groups.push_back(std::move(kept));
  }
  v_.section_groups = std::move(kept_groups);
}

void CToolOptionLnk::AddSectionGroup(std::string_view group) {
  if (group.empty()) return;
  const std::vector<std::string> halves = split(group, "=");
  KeepUnmatched(halves.empty() ? std::vector<std::string>() : split(halves[0], "+"));
  v_.section_groups.emplace_back(group);
}

void CToolOptionLnk::RemoveSections(std::string_view spec) {
  if (spec.empty()) return;
  const std::vector<std::string> halves = split(spec, "=");
  KeepUnmatched(halves.empty() ? std::vector<std::string>() : split(halves[0], "\t"));
}

void CToolOptionLnk::NewRegisterBankFlags(int count) { ManSizeList(bank_flags_, count); }

void CToolOptionLnk::SetRegisterBankFlag(int index, int on) { set_item(bank_flags_, index, on ? "1" : "0"); }

void CToolOptionLnk::CommitRegisterBanks(int count) {
  std::string text;
  for (int i = 0; i < count && ManInList(bank_flags_, i); ++i) {
    if (bank_flags_[static_cast<size_t>(i)] != "1") continue;
    if (!text.empty()) text += ',';
    text += std::to_string(i);
  }
  v_.register_banks = std::move(text);
  bank_flags_.clear();
}

int CToolOptionLnk::SplitRegisterBanks() {
  bank_flags_ = split(v_.register_banks, ",");
  return static_cast<int>(bank_flags_.size());
}

int CToolOptionLnk::IsRegisterBankSelected(unsigned bank) {
  if (v_.register_banks.empty()) return 0;
  SplitRegisterBanks();
  const auto decimal = [](const std::string& text, uint32_t& value) { return ManCheckOptionValue(value, text, 10); };
  for (const std::string& item : bank_flags_) {
    const std::vector<std::string> ends = split(item, "-");
    uint32_t a = 0, b = 0;
    if (ends.size() == 1 && decimal(ends[0], a) && a == bank) return 1;
    if (ends.size() == 2 && decimal(ends[0], a) && decimal(ends[1], b) && a <= bank && bank <= b) return 1;
  }
  return 0;
}

void CToolOptionLnk::SetDefine(int index, const ManNameValue& define) {
  set_item(v_.defines, index, define.name + "=" + define.value);
}

ManNameValue CToolOptionLnk::GetDefine(int index) const { return ManSplitDefine(ManListItem(v_.defines, index)); }

void CToolOptionLnk::SetAbsListFile(int index, std::string_view path) { set_item(v_.abs_list_files, index, path); }

int CToolOptionLnk::GetAbsListFile(int index, std::string& out) const {
  return get_item(v_.abs_list_files, index, out);
}

void CToolOptionLnk::SetAbsListFileList(const std::vector<std::string>& paths) { v_.abs_list_files = unquoted(paths); }

void CToolOptionLnk::RemoveAbsListFile(std::string_view name) { remove_listing(v_.abs_list_files, name); }

int CToolOptionLnk::RenameAbsListFile(std::string_view name, std::string_view new_path) {
  return rename_listing(v_.abs_list_files, name, new_path);
}

void CToolOptionLnk::SetArrayListFile(int index, std::string_view path) {
  set_item(v_.array_list_files, index, path);
}

int CToolOptionLnk::GetArrayListFile(int index, std::string& out) const {
  return get_item(v_.array_list_files, index, out);
}

void CToolOptionLnk::SetArrayListFileList(const std::vector<std::string>& paths) {
  v_.array_list_files = unquoted(paths);
}

void CToolOptionLnk::RemoveArrayListFile(std::string_view name) { remove_listing(v_.array_list_files, name); }

int CToolOptionLnk::RenameArrayListFile(std::string_view name, std::string_view new_path) {
  return rename_listing(v_.array_list_files, name, new_path);
}

void CToolOptionLnk::SetLibraryPath(int index, std::string_view path) { set_item(v_.library_paths, index, path); }

int CToolOptionLnk::GetLibraryPath(int index, std::string& out) const {
  return get_item(v_.library_paths, index, out);
}

void CToolOptionLnk::SetLibraryPathList(const std::vector<std::string>& paths) { v_.library_paths = unquoted(paths); }
