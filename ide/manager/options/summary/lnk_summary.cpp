/*
 * Merges the linker settings of several CToolOptionLnk objects into one CToolOptionLnkSummary,
 * renders that as the text of an option file, and writes recorded edits back into an object.
 * FillFrom loads the first object together with its offer table, and Merge then compares further
 * objects against it, emptying texts and lists that differ and marking flags and numbers as mixed.
 * Edits are recorded in a change set plus two ordered lists of definition and list file changes.
 * CToolOptionLnk::ApplyChangeSet replays those on an object, touching a setting when its change is
 * recorded. RenderPreview reads the merged values and the module words, not the recorded changes.
 * The module map has to be in place before a fill or merge, since both update existing entries and
 * add none.
 */
#include "ide/manager/options/summary/lnk_summary.h"

#include <algorithm>
#include <unordered_set>

#include "ide/manager/options/lnk_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"

namespace {

// Every non-zero value becomes 1, because the preview and the bank code test for exactly 1.
uint8_t flag_of(int32_t value) { return value ? 1 : 0; }
// An emptied text is how a difference is held. A later object cannot bring a value back: if it
// differs from the empty text, the text is cleared again.
void merge_text(std::string& held, const std::string& value, bool on) {
  if (on && held != value) held.clear();
}

std::string name_of(int record) { return kManLnkTable[record].name; }

// An unset level (-1) reads as 1, so an object that never set it and one set to 1 merge as equal
// instead of mixed.
int warning_of(const CToolOptionLnk& o) { return o.GetWarningLevel() == -1 ? 1 : o.GetWarningLevel(); }
// Unset (-1) reads as 0 here, for the same reason as the warning level.
int auto_locate_of(const CToolOptionLnk& o) { return o.GetAutoLocate() == -1 ? 0 : o.GetAutoLocate(); }

// The length as normalized decimal text, so that two spellings of one number compare equal. Text
// that is no number, and a length of 0, both give 60.
std::string page_length_of(const CToolOptionLnk& o) {
  std::string d;
  if (!ManRadixTextToText(o.GetPageLength(), d, kManRadixDec, 10) || d == "0") return "60";
  return d;
}
// Works like page_length_of, but 0 is kept as it is and only text that does not convert falls
// back, to 132.
std::string page_width_of(const CToolOptionLnk& o) {
  std::string d;
  return ManRadixTextToText(o.GetPageWidth(), d, kManRadixDec, 10) ? d : "132";
}

// An address as the series' width of hexadecimal digits, so that "0100"
// and "100" compare equal.
bool normal_address(const std::string& text, std::string& out) {
  std::string hex;
  if (!ManRadixTextToText(text, hex, kManRadixHex, 16)) return false;
  // Rounds up to whole hexadecimal digits: 16 address bits give (16 + 3) / 4 = 4 digits, and 18
  // bits give 21 / 4 = 5.
  const size_t digits = static_cast<size_t>((ManGetCpuSeries().GetAddressWidth() + 3) / 4);
  if (hex.size() < digits) hex.insert(0, digits - hex.size(), '0');
  // Keeps the low digits when the text is longer than the address width: with 4 digits, "12345"
  // becomes "2345".
  out = hex.substr(hex.size() - digits);
  return true;
}

// Reads one area with both addresses normalized. On false, out may already hold the name and kind,
// so callers must not use it.
bool read_area(const CToolOptionLnk& o, int index, LnkSummaryArea& out) {
  LnkArea a;
  if (!o.GetArea(index, a)) return false;
  out = {a.name, {}, {}, a.kind, {}};
  return normal_address(a.start, out.start) && normal_address(a.end, out.end);
}

// Areas whose addresses do not convert are left out, so the result can be shorter than
// GetAreaCount(). Merge compares against that count, and such an object therefore makes the areas
// mixed.
std::vector<LnkSummaryArea> areas_of(const CToolOptionLnk& o) {
  std::vector<LnkSummaryArea> areas;
  for (int i = 0; i < o.GetAreaCount(); ++i)
    if (LnkSummaryArea a; read_area(o, i, a)) areas.push_back(std::move(a));
  return areas;
}

// Each definition starts as plainly defined; Merge adds the partial mark to those that not all
// objects share.
std::vector<AsmMacroItem> definitions_of(const CToolOptionLnk& o) {
  std::vector<AsmMacroItem> items;
  for (int i = 0; i < o.GetDefineCount(); ++i) {
    const ManNameValue d = o.GetDefine(i);
    items.push_back({d.name, d.value, kAsmMacroDefined});
  }
  return items;
}

// An address the linker reads, or nothing: a summary value that cannot
// be formatted is never written as one.
bool formatted(const std::string& text, std::string& out) { return ManFormatAddress(text, out, -1, 16) != 0; }

// Builds one "-option name=start/end" line per area, where kind 1 is ROM and kind 0 is RAM; other
// kinds are dropped. With offered given, areas of a kind not offered are skipped, and null turns
// that filter off. With keep_from given, an area whose address cannot be formatted falls back to
// that object's existing line of the same name; without it, the area is dropped.
std::vector<std::string> area_lines(const std::vector<LnkSummaryArea>& areas, const std::array<int32_t, kLnkOfferCount>* offered,
                                    const CToolOptionLnk* keep_from) {
  std::vector<std::string> lines;
  for (const LnkSummaryArea& a : areas) {
    if (a.kind != 0 && a.kind != 1) continue;
    if (offered != nullptr && !(*offered)[a.kind ? kLnkOfferRomAreas : kLnkOfferRamAreas]) continue;
    std::string start, end;
    if (!formatted(a.start, start) || !formatted(a.end, end)) {
      // The object's own line of the name stays.
      if (keep_from != nullptr)
        for (int i = 0; i < keep_from->GetAreaCount(); ++i)
          if (LnkArea own; keep_from->GetArea(i, own) && own.name == a.name) lines.push_back(keep_from->GetAreaList()[static_cast<size_t>(i)]);
      continue;
    }
    lines.push_back("-" + name_of(a.kind ? kLnkRecRomArea : kLnkRecRamArea) + " " + a.name + "=" + start + "/" + end);
  }
  return lines;
}

// The groups the summary places: the areas' own, then those at addresses.
std::vector<LnkSummaryGroup> placed_groups(const std::vector<LnkSummaryArea>& areas,
                                           const std::vector<LnkSummaryGroup>& groups) {
  // Sections held by an area become a group whose address is the area's name, which reverses the
  // split FillFrom makes. Areas and groups without sections give no group.
  std::vector<LnkSummaryGroup> out;
  for (const LnkSummaryArea& a : areas)
    if (!a.sections.empty()) out.push_back({a.name, a.sections});
  for (const LnkSummaryGroup& g : groups)
    if (!g.sections.empty()) out.push_back(g);
  return out;
}

// The base names of a list of listings with ASCII letters folded, as the
// modules are looked up in it: a listing "/p/lst/Main.lst" is module
// main's.
std::unordered_set<std::string> listed_modules(const std::vector<std::string>& paths) {
  std::unordered_set<std::string> names;
  for (const std::string& p : paths) {
    std::string name = ManSplitPathParts(p, kManPartName);
    for (char& c : name)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    names.insert(std::move(name));
  }
  return names;
}
// The module is taken by value because it is folded in place. The folding has to stay the same as
// in listed_modules, or names stop matching.
bool listed(const std::unordered_set<std::string>& names, std::string module) {
  for (char& c : module)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return names.count(module) != 0;
}

// The modules whose listing a whole list takes: every one the page did not
// leave out (a name holding a quote cannot stand in the option file).
std::vector<std::string> listings_of(const std::map<std::string, uint16_t>& modules) {
  std::vector<std::string> out;
  for (const auto& [name, word] : modules)
    if (!name.empty() && !(word & kLnkModuleLeftOut) && ManQuotable(name)) out.push_back(name + ".lst");
  return out;
}

}  // namespace

// Clears the recorded changes, and if the summary was filled, sets the other members back to their
// defaults. The modules are moved out first and put back last, as the assignment would otherwise
// wipe them. Texts the dialog sets, such as the output file, must be set again after resetting a
// filled summary.
void CToolOptionLnkSummary::Reset(bool clear_modules) {
  changes.Clear();
  std::map<std::string, uint16_t> kept = clear_modules ? std::map<std::string, uint16_t>() : std::move(modules);
  if (filled) *this = CToolOptionLnkSummary();
  modules = std::move(kept);
}

namespace {

// Writes the low byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01.
// take_u32 reads the same order.
void put_u32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Cuts n bytes off the front of in. If fewer are left, it returns false and consumes nothing. The
// piece points into the caller's buffer and is valid as long as that buffer is.
bool take(std::string_view& in, size_t n, std::string_view& piece) {
  if (in.size() < n) return false;
  piece = in.substr(0, n);
  in.remove_prefix(n);
  return true;
}

bool take_u32(std::string_view& in, uint32_t& v) {
  std::string_view b;
  if (!take(in, 4, b)) return false;
  v = 0;
  // Starts at the highest byte, the last one stored. The cast to unsigned char stops bytes of 0x80
  // and above from being sign-extended over the rest of the value.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[static_cast<size_t>(i)]);
  return true;
}

}  // namespace

// The layout is a four-byte count, then for each module a four-byte name length, the name's bytes
// and a two-byte word, low byte first. One module "main" takes 4 + 4 + 4 + 2 = 14 bytes.
// LoadModules reads exactly this, so the two must change together.
std::string CToolOptionLnkSummary::SaveModules() const {
  std::string out;
  put_u32(out, static_cast<uint32_t>(modules.size()));
  for (const auto& [name, word] : modules) {
    put_u32(out, static_cast<uint32_t>(name.size()));
    out += name;
    out.push_back(static_cast<char>(word & 0xFF));
    out.push_back(static_cast<char>(word >> 8));
  }
  return out;
}

// Parses into a local map and replaces modules at the very end, so that a failed load leaves the
// present modules as they were. Input too short for the count, such as empty input, fails.
bool CToolOptionLnkSummary::LoadModules(std::string_view bytes) {
  uint32_t count = 0;
  if (!take_u32(bytes, count)) return false;
  std::map<std::string, uint16_t> read;
  // Each entry takes six bytes at least: a count beyond that is no map.
  if (count > bytes.size() / 6) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t length = 0;
    std::string_view name, word;
    if (!take_u32(bytes, length) || !take(bytes, length, name) || !take(bytes, 2, word)) return false;
    read[std::string(name)] = static_cast<uint16_t>(static_cast<unsigned char>(word[0]) |
                                                    (static_cast<unsigned char>(word[1]) << 8));
  }
  // Refuses bytes left after the last entry. A name stored twice collapses to one map entry, which
  // makes the size fall short of the count and is refused too.
  if (!bytes.empty() || read.size() != count) return false;
  modules = std::move(read);
  return true;
}

// The three go together: ApplyChangeSet uses the change set to decide whether to replay the two
// lists, so a list left behind would be replayed with the next edit of its kind. The merged values
// stay.
void CToolOptionLnkSummary::ClearChanges() {
  changes.Clear();
  definition_changes.clear();
  list_file_changes.clear();
}

// One call can mark both lists, and the change is queued after earlier ones because order matters
// at replay. An empty module name stands for the whole list. The module words are not touched
// here, and the preview is drawn from those words.
void CToolOptionLnkSummary::AddListFileChange(const std::string& module, int bits) {
  if (bits & (kLnkListAddAbs | kLnkListRemoveAbs)) changes.Add(kLnkGroupAbsList, kLnkItemAbsListFiles);
  if (bits & (kLnkListAddArray | kLnkListRemoveArray)) changes.Add(kLnkGroupAbsList, kLnkItemArrayListFiles);
  list_file_changes.push_back({module, bits});
}

// Queues the edit for ApplyChangeSet. The merged definitions, which the preview shows, are not
// changed by this call.
void CToolOptionLnkSummary::AddDefinitionChange(const std::string& name, const std::string& value, int operation) {
  changes.Add(kLnkGroupDefines, kLnkItemDefineChanges);
  definition_changes.push_back({name, value, kAsmMacroDefined, operation});
}

// Takes over the object's offers first and then reads the settings that are offered; the others
// keep their defaults. Merge goes on using these offers, so the first object decides which
// settings take part.
void CToolOptionLnkSummary::FillFrom(const CToolOptionLnk& o) {
  Reset();
  filled = 1;
  for (int i = 0; i < kLnkOfferCount; ++i) offered[static_cast<size_t>(i)] = o.GetOffered(static_cast<ManLnkOffer>(i));
  const auto on = [&](ManLnkOffer f) { return offered[f] != 0; };
  if (on(kLnkOfferSectionKinds)) section_kinds = o.GetSectionKinds();
  if (on(kLnkOfferStartMessage)) start_message = flag_of(o.GetStartMessage());
  if (on(kLnkOfferDebug)) debug_info = flag_of(o.GetDebugInfo());
  if (on(kLnkOfferEntry)) entry_point = o.GetEntryPoint();
  if (on(kLnkOfferWarning)) warning_level = warning_of(o);
  if (on(kLnkOfferNoDefaultOptions)) no_default_option_file = flag_of(o.GetNoDefaultOptionFile());
  if (on(kLnkOfferAutoLocate)) auto_locate = auto_locate_of(o);
  if (on(kLnkOfferCheckLocate)) check_locate = flag_of(o.GetCheckLocate());
  if (on(kLnkOfferCheckRora)) check_rora = flag_of(o.GetCheckRora());
  if (on(kLnkOfferNoDefaultLibrary)) no_default_library = flag_of(o.GetNoDefaultLibrary());
  if (on(kLnkOfferNoLibDebugCheck)) no_lib_debug_check = flag_of(o.GetNoLibDebugCheck());
  if (on(kLnkOfferLibraryPaths)) library_paths = o.GetLibraryPathList();
  // Read without an offer check, in the same way as Merge and ApplyChangeSet treat this text.
  other_options = o.GetOtherOptions();
  // Must run before the section groups are read, because they are sorted by looking up the area
  // names found here.
  if (on(kLnkOfferRomAreas) || on(kLnkOfferRamAreas)) areas = areas_of(o);
  if (on(kLnkOfferSections))
    for (int g = 0; g < o.GetSectionGroupCount(); ++g) {
      LnkSummaryGroup group;
      o.GetSectionGroup(g, group.address, group.sections);
      // A group's address may be an area's name. Such a group's sections are stored with the area;
      // any other group is kept by its address in groups.
      auto area = std::find_if(areas.begin(), areas.end(), [&](const LnkSummaryArea& a) { return a.name == group.address; });
      if (area != areas.end())
        area->sections = group.sections;
      else
        groups.push_back(std::move(group));
    }
  if (on(kLnkOfferRegisterBanks)) {
    // A scratch object given the bank text answers for each bank number whether the text selects
    // it.
    CToolOptionLnk reader;
    reader.SetRegisterBanks(o.GetRegisterBanks());
    for (int n = 0; n < kLnkBankCount; ++n) banks[static_cast<size_t>(n)] = flag_of(reader.IsRegisterBankSelected(static_cast<unsigned>(n)));
  }
  if (on(kLnkOfferDefines)) definitions = definitions_of(o);
  if (on(kLnkOfferMapList)) map_list = flag_of(o.GetMapList());
  if (on(kLnkOfferMemoryUsage)) memory_usage = flag_of(o.GetMemoryUsageList());
  if (on(kLnkOfferCrossRefList)) cross_ref = flag_of(o.GetCrossRefList());
  if (on(kLnkOfferLocalSymbolList)) local_symbols = flag_of(o.GetLocalSymbolList());
  if (on(kLnkOfferSectionMapList)) section_map = flag_of(o.GetSectionMapList());
  if (on(kLnkOfferFullNames)) full_names = flag_of(o.GetFullNames());
  if (on(kLnkOfferNoPageBreak)) no_page_break = flag_of(o.GetNoPageBreak());
  if (on(kLnkOfferPageLength)) page_length = page_length_of(o);
  if (on(kLnkOfferPageWidth)) page_width = page_width_of(o);
  if (on(kLnkOfferAbsList)) {
    abs_list = flag_of(o.GetAbsList());
    symbol_position = o.GetSymbolPosition();
    // The modules keep their words from fill to fill: what a list held
    // before is no part of this object's.
    const std::unordered_set<std::string> abs = listed_modules(o.GetAbsListFileList());
    const std::unordered_set<std::string> array = listed_modules(o.GetArrayListFileList());
    for (auto& [name, word] : modules) {
      word &= static_cast<uint16_t>(~(kLnkModuleInAbsList | kLnkModuleAbsListMixed | kLnkModuleInArrayList |
                                      kLnkModuleArrayListMixed));
      // A nameless module keeps its list bits cleared and is never looked up.
      if (name.empty()) continue;
      if (listed(abs, name)) word |= kLnkModuleInAbsList;
      if (listed(array, name)) word |= kLnkModuleInArrayList;
    }
  }
}

void CToolOptionLnkSummary::Merge(const CToolOptionLnk& o) {
  if (!filled) {
    FillFrom(o);
    return;
  }
  // These are the offers of the first object; those of the object being merged are not consulted.
  const auto on = [&](ManLnkOffer f) { return offered[f] != 0; };
  ManMergeFlag(start_message, o.GetStartMessage(), on(kLnkOfferStartMessage));
  ManMergeFlag(debug_info, o.GetDebugInfo(), on(kLnkOfferDebug));
  merge_text(entry_point, o.GetEntryPoint(), on(kLnkOfferEntry));
  ManMergeNumber(warning_level, warning_of(o), on(kLnkOfferWarning));
  ManMergeFlag(no_default_option_file, o.GetNoDefaultOptionFile(), on(kLnkOfferNoDefaultOptions));
  merge_text(other_options, o.GetOtherOptions(), true);
  ManMergeNumber(auto_locate, auto_locate_of(o), on(kLnkOfferAutoLocate));
  ManMergeFlag(check_locate, o.GetCheckLocate(), on(kLnkOfferCheckLocate));
  ManMergeFlag(check_rora, o.GetCheckRora(), on(kLnkOfferCheckRora));
  ManMergeFlag(no_default_library, o.GetNoDefaultLibrary(), on(kLnkOfferNoDefaultLibrary));
  ManMergeFlag(no_lib_debug_check, o.GetNoLibDebugCheck(), on(kLnkOfferNoLibDebugCheck));
  // The lists are compared as a whole, so the same paths in another order count as a difference.
  if (on(kLnkOfferLibraryPaths) && library_paths != o.GetLibraryPathList()) library_paths.clear();

  if (on(kLnkOfferRomAreas) || on(kLnkOfferRamAreas)) {
    // Areas are compared position by position, so the same areas in another order are mixed.
    // Addresses are compared in normalized form, and an area that cannot be read counts as
    // different.
    bool same = o.GetAreaCount() == static_cast<int>(areas.size());
    for (int k = 0; same && k < o.GetAreaCount(); ++k) {
      LnkSummaryArea theirs;
      const LnkSummaryArea& mine = areas[static_cast<size_t>(k)];
      same = read_area(o, k, theirs) && theirs.name == mine.name && theirs.start == mine.start &&
             theirs.end == mine.end && theirs.kind == mine.kind;
    }
    if (!same) {
      areas.clear();
      // Tells a list emptied by a difference from one that had no areas. Later merges do not lower
      // it, even when an object without areas matches the emptied list.
      areas_mixed = 1;
    }
  }
  if (on(kLnkOfferSections)) {
    // Groups that name an area may come in any order, and seen records which areas the object
    // placed sections in. Groups at addresses must match the held ones in the same order, with
    // next counting the matches.
    std::vector<bool> seen(areas.size(), false);
    size_t next = 0;
    bool groups_match = true;
    for (int g = 0; g < o.GetSectionGroupCount() && (!areas.empty() || !groups.empty()); ++g) {
      LnkSummaryGroup theirs;
      o.GetSectionGroup(g, theirs.address, theirs.sections);
      auto area = std::find_if(areas.begin(), areas.end(), [&](const LnkSummaryArea& a) { return a.name == theirs.address; });
      if (area != areas.end()) {
        seen[static_cast<size_t>(area - areas.begin())] = true;
        if (area->sections != theirs.sections) area->sections.clear();
      } else if (groups_match && next < groups.size() && groups[next] == theirs) {
        ++next;
      } else {
        groups_match = false;
      }
    }
    // An area the object gives no sections differs from one that has some, so its sections go as
    // well.
    for (size_t a = 0; a < areas.size(); ++a)
      if (!seen[a]) areas[a].sections.clear();
    // Also catches an object with too few groups: with groups at 100 and 200 held and only 100
    // matched, next is 1 instead of 2 and all address groups are cleared.
    if (!groups_match || next != groups.size()) groups.clear();
  }
  if (on(kLnkOfferRegisterBanks)) {
    CToolOptionLnk reader;
    reader.SetRegisterBanks(o.GetRegisterBanks());
    for (int n = 0; n < kLnkBankCount; ++n)
      if (banks[static_cast<size_t>(n)] != flag_of(reader.IsRegisterBankSelected(static_cast<unsigned>(n))))
        banks[static_cast<size_t>(n)] = kManMixedFlag;
  }
  if (on(kLnkOfferDefines)) {
    std::vector<AsmMacroItem> theirs = definitions_of(o);
    // Each definition of the object can be paired once. If the summary holds A=1 twice and the
    // object once, the second copy becomes partial.
    std::vector<bool> used(theirs.size(), false);
    for (AsmMacroItem& mine : definitions) {
      size_t j = 0;
      while (j < theirs.size() && (used[j] || theirs[j].name != mine.name || theirs[j].value != mine.value)) ++j;
      if (j == theirs.size())
        mine.state |= kAsmMacroPartial;
      else
        used[j] = true;
    }
    // Adds the object's unpaired definitions as partial, after the loop above so that they are not
    // compared with their own source. A=1 merged with A=2 leaves two entries, both partial.
    for (size_t j = 0; j < theirs.size(); ++j)
      if (!used[j]) definitions.push_back({theirs[j].name, theirs[j].value, kAsmMacroDefined | kAsmMacroPartial});
  }
  ManMergeFlag(map_list, o.GetMapList(), on(kLnkOfferMapList));
  ManMergeFlag(memory_usage, o.GetMemoryUsageList(), on(kLnkOfferMemoryUsage));
  ManMergeFlag(cross_ref, o.GetCrossRefList(), on(kLnkOfferCrossRefList));
  ManMergeFlag(local_symbols, o.GetLocalSymbolList(), on(kLnkOfferLocalSymbolList));
  ManMergeFlag(section_map, o.GetSectionMapList(), on(kLnkOfferSectionMapList));
  ManMergeFlag(full_names, o.GetFullNames(), on(kLnkOfferFullNames));
  ManMergeFlag(no_page_break, o.GetNoPageBreak(), on(kLnkOfferNoPageBreak));
  // Both sides are normalized, so an object with no usable length equals one set to 60.
  merge_text(page_length, page_length_of(o), on(kLnkOfferPageLength));
  merge_text(page_width, page_width_of(o), on(kLnkOfferPageWidth));
  ManMergeFlag(abs_list, o.GetAbsList(), on(kLnkOfferAbsList));
  ManMergeNumber(symbol_position, o.GetSymbolPosition(), on(kLnkOfferAbsList));
  if (on(kLnkOfferAbsList) && !modules.empty()) {
    const std::unordered_set<std::string> abs = listed_modules(o.GetAbsListFileList());
    const std::unordered_set<std::string> array = listed_modules(o.GetArrayListFileList());
    for (auto& [name, word] : modules) {
      if (name.empty()) continue;
      // A module differs when the object lists it and its word does not say so, or the other way
      // round. The mask 0x1C keeps bits 2 to 4 of the word before the mixed bit is set.
      if (listed(abs, name) != ((word & kLnkModuleInAbsList) != 0))
        word = static_cast<uint16_t>((word & 0x1C) | kLnkModuleAbsListMixed);
      if (listed(array, name) != ((word & kLnkModuleInArrayList) != 0))
        word = static_cast<uint16_t>((word & 0x13) | kLnkModuleArrayListMixed);
    }
  }
}

// Libraries come first, each behind its option name, then the object files as bare quoted paths.
// Both keep the order of their lists, and empty names are skipped.
std::string CToolOptionLnkSummary::RenderLinkOrder() const {
  std::string out;
  for (const std::string& l : library_files)
    if (!l.empty()) ManAppendQuotedLine(out, name_of(kLnkRecLibrary), l);
  for (const std::string& f : object_files)
    if (!f.empty()) out.append("\"").append(f).append("\"\r\n");
  return out;
}

// Gives an empty text until the summary has been filled. Mixed flags and emptied texts produce no
// line, so the preview shows what the merged objects agree on.
std::string CToolOptionLnkSummary::RenderPreview(bool with_link_order) const {
  if (!filled) return {};
  const auto on = [&](ManLnkOffer f) { return offered[f] != 0; };
  std::string out;
  // Writes the switch for exactly 1; off and mixed both write nothing.
  const auto flag = [&](ManLnkOffer f, uint8_t v, int record) {
    if (on(f) && v == 1) ManAppendSwitchLine(out, name_of(record));
  };
  // A list without a file name is still asked for, by its switch alone. The second argument is the
  // list's place in list_file_names.
  const auto quoted_list = [&](int record, size_t list) {
    if (list_file_names[list].empty())
      ManAppendSwitchLine(out, name_of(record));
    else
      ManAppendQuotedLine(out, name_of(record), list_file_names[list]);
  };
  flag(kLnkOfferDebug, debug_info, kLnkRecDebug);
  flag(kLnkOfferStartMessage, start_message, kLnkRecStartMessage);
  // A negative value writes no line.
  if (on(kLnkOfferAutoLocate) && auto_locate >= 0)
    ManAppendValueLine(out, name_of(kLnkRecAutoLocate), std::to_string(auto_locate));
  // The placement lines as an object holding them writes them.
  CToolOptionLnk placement;
  // The offers are copied so that the scratch object treats the placement settings as the summary
  // does. The areas are filtered by the same offers in area_lines.
  for (ManLnkOffer f : {kLnkOfferRomAreas, kLnkOfferRamAreas, kLnkOfferSections}) placement.SetOffered(f, offered[f]);
  placement.SetAreaList(area_lines(areas, &offered, nullptr));
  for (const LnkSummaryGroup& g : placed_groups(areas, groups)) placement.SetSectionGroup(-1, g.address, g.sections);
  out += placement.RenderOptions(1, 1, 0);
  flag(kLnkOfferCheckRora, check_rora, kLnkRecCheckRora);
  flag(kLnkOfferCheckLocate, check_locate, kLnkRecCheckLocate);
  if (on(kLnkOfferRegisterBanks)) {
    std::string rg;
    // Banks 0 and 2 on with bank 1 mixed give "0,2". With no bank on, the option is not written at
    // all.
    for (int n = 0; n < kLnkBankCount; ++n)
      if (banks[static_cast<size_t>(n)] == 1) rg += (rg.empty() ? "" : ",") + std::to_string(n);
    if (!rg.empty()) ManAppendValueLine(out, name_of(kLnkRecRegisterBanks), rg);
  }
  if (on(kLnkOfferDefines))
    for (const AsmMacroItem& d : definitions)
      if (d.state == kAsmMacroDefined) ManAppendValueLine(out, name_of(kLnkRecDefine), d.name + "=" + d.value);
  if (on(kLnkOfferMapList)) {
    if (map_list == 1) quoted_list(kLnkRecMapList, 1);
    // Off has a switch of its own here, so 0 writes a line as well and only a mixed flag writes
    // none.
    if (map_list == 0) ManAppendSwitchLine(out, name_of(kLnkRecNoMapList));
  }
  flag(kLnkOfferMemoryUsage, memory_usage, kLnkRecMemoryUsage);
  if (on(kLnkOfferCrossRefList) && cross_ref == 1) quoted_list(kLnkRecCrossRefList, 2);
  if (on(kLnkOfferLocalSymbolList) && local_symbols == 1) quoted_list(kLnkRecLocalSymbolList, 3);
  if (on(kLnkOfferSectionMapList) && section_map == 1) quoted_list(kLnkRecSectionMapList, 4);
  flag(kLnkOfferFullNames, full_names, kLnkRecFullNames);
  // No page break is written as a page length of 0, in place of the stored length. A mixed flag
  // writes neither.
  if (no_page_break == 1)
    ManAppendValueLine(out, name_of(kLnkRecPageLength), "0");
  else if (no_page_break == 0 && !page_length.empty())
    ManAppendValueLine(out, name_of(kLnkRecPageLength), page_length);
  if (!page_width.empty()) ManAppendValueLine(out, name_of(kLnkRecPageWidth), page_width);
  if (on(kLnkOfferAbsList)) {
    if (!list_folder.empty()) {
      ManAppendQuotedLine(out, name_of(kLnkRecListIn), list_folder);
      ManAppendQuotedLine(out, name_of(kLnkRecListOut), list_folder);
    }
    for (const auto& [name, word] : modules) {
      // Skips the same modules as listings_of: nameless ones, those left out on the page and names
      // that cannot be quoted.
      if (name.empty() || (word & kLnkModuleLeftOut) || !ManQuotable(name)) continue;
      if (word & kLnkModuleInAbsList) ManAppendQuotedLine(out, name_of(kLnkRecAbsListFiles), name + ".lst");
      if (word & kLnkModuleInArrayList) ManAppendQuotedLine(out, name_of(kLnkRecArrayListFiles), name + ".lst");
    }
    // Turning the list off writes the switches against both the absolute list and the array list.
    if (abs_list == 0) {
      ManAppendSwitchLine(out, name_of(kLnkRecNoAbsList));
      ManAppendSwitchLine(out, name_of(kLnkRecNoArrayList));
    }
    if (symbol_position == kLnkByAddress) ManAppendSwitchLine(out, name_of(kLnkRecByAddress));
    if (symbol_position == kLnkByName) ManAppendSwitchLine(out, name_of(kLnkRecByName));
  }
  flag(kLnkOfferNoLibDebugCheck, no_lib_debug_check, kLnkRecNoLibDebugCheck);
  flag(kLnkOfferNoDefaultLibrary, no_default_library, kLnkRecNoDefaultLibrary);
  if (on(kLnkOfferLibraryPaths))
    for (const std::string& p : library_paths) ManAppendQuotedLine(out, name_of(kLnkRecLibraryPath), p);
  if (on(kLnkOfferEntry) && !entry_point.empty()) ManAppendValueLine(out, name_of(kLnkRecEntry), entry_point);
  if (on(kLnkOfferWarning) && warning_level != kManMixedNumber)
    ManAppendValueLine(out, name_of(kLnkRecWarning), std::to_string(warning_level < 0 ? 1 : warning_level));
  flag(kLnkOfferNoDefaultOptions, no_default_option_file, kLnkRecNoDefaultOptions);
  if (on(kLnkOfferSetRora) && ManGetCpuSeries().GetExtendedOptionWord() != 0)
    ManAppendSwitchLine(out, name_of(kLnkRecNoSetRora));
  if (on(kLnkOfferRegisterParam) && abi_type == 1) ManAppendSwitchLine(out, name_of(kLnkRecRegisterParam));
  ManAppendSwitchLine(out, name_of(kLnkRecWarningCount));
  if (project_kind == 1 || project_kind == 4) ManAppendSwitchLine(out, name_of(kLnkRecAbsolute));
  else if (project_kind == 2) ManAppendSwitchLine(out, name_of(kLnkRecRelocatable));
  if (!chip.empty()) ManAppendValueLine(out, name_of(kLnkRecCpu), chip);
  if (on(kLnkOfferCpuInfo) && ManPassCpuInfoFile(cpu_info_file))
    ManAppendQuotedLine(out, name_of(kLnkRecCpuInfo), cpu_info_file);
  // Free text is copied as typed, with a line end added so that the next option starts on its own
  // line.
  if (!other_options.empty()) out.append(other_options).append("\r\n");
  if (!output_file.empty()) ManAppendQuotedLine(out, name_of(kLnkRecOutput), output_file);
  if (with_link_order) out += RenderLinkOrder();
  return out;
}

namespace {

// One change of the page to one of the two lists of an object.
void apply_list_change(const LnkListFileChange& change, int add, int remove, std::vector<std::string>& list,
                       const std::map<std::string, uint16_t>& modules) {
  // ApplyChangeSet calls this once per list for each change, so a change that concerns the other
  // list ends here.
  if (!(change.bits & (add | remove))) return;
  // An empty module name replaces the whole list: adding rebuilds it from the known modules,
  // dropping entries for others, and removing empties it.
  if (change.module.empty()) {
    list = (change.bits & add) ? listings_of(modules) : std::vector<std::string>();
    return;
  }
  // Rebuilt for each change, since an earlier one may have altered the list. It keeps a module
  // already listed from being added twice.
  const std::unordered_set<std::string> names = listed_modules(list);
  const bool found = listed(names, change.module);
  // Every listing of the module goes: one left behind would still be
  // linked into the absolute list.
  if (found && (change.bits & remove))
    std::erase_if(list, [&](const std::string& p) { return ManEqualNoCase(ManSplitPathParts(p, kManPartName), change.module); });
  else if (!found && (change.bits & add) && ManQuotable(change.module))
    list.push_back(change.module + ".lst");
}

}  // namespace

// Writes the recorded changes into this object and leaves its other settings alone. The offers
// tested here are the object's own, not the summary's, so one summary can be applied to objects
// that offer different settings.
void CToolOptionLnk::ApplyChangeSet(const CToolOptionLnkSummary& s) {
  const ManChangeSet& c = s.changes;
  if (c.Empty()) return;
  const auto on = [&](ManLnkOffer f) { return offered_[f] != 0; };
  // A mixed value stands for each object's own: it is never written.
  const auto flag = [&](uint32_t group, uint32_t item, ManLnkOffer f, uint8_t value, int32_t& into) {
    if (c.Has(group, item) && on(f) && value != kManMixedFlag) into = value;
  };
  // Tells whether a number may be written, leaving the writing to the caller because some numbers
  // go through a setter.
  const auto number = [&](uint32_t group, uint32_t item, bool offered, int value) {
    return c.Has(group, item) && offered && value != kManMixedNumber;
  };
  flag(kLnkGroupGeneral, kLnkItemStartMessage, kLnkOfferStartMessage, s.start_message, v_.start_message);
  flag(kLnkGroupGeneral, kLnkItemDebug, kLnkOfferDebug, s.debug_info, v_.debug_info);
  // Texts have no mixed mark to test: once the change is recorded the text is written even when
  // empty, which clears the object's own.
  if (c.Has(kLnkGroupGeneral, kLnkItemEntry) && on(kLnkOfferEntry)) v_.entry_point = s.entry_point;
  if (number(kLnkGroupGeneral, kLnkItemWarning, on(kLnkOfferWarning), s.warning_level))
    SetWarningLevel(s.warning_level);
  flag(kLnkGroupGeneral, kLnkItemNoDefaultOptions, kLnkOfferNoDefaultOptions, s.no_default_option_file,
       v_.no_default_option_file);
  if (c.Has(kLnkGroupGeneral, kLnkItemOther)) v_.other_options = s.other_options;

  if (number(kLnkGroupPlacement, kLnkItemAutoLocate, on(kLnkOfferAutoLocate), s.auto_locate))
    SetAutoLocate(s.auto_locate);
  // The new list is complete before v_.areas is replaced, so the object's old lines can still be
  // read as the fallback. No offer filter is passed, so both kinds of area are written.
  if (c.Has(kLnkGroupPlacement, kLnkItemAreas)) v_.areas = area_lines(s.areas, nullptr, this);
  if (c.Has(kLnkGroupPlacement, kLnkItemSections)) {
    // The groups are replaced as a whole, so the old ones must go before the new ones are added.
    v_.section_groups.clear();
    // A group that had no address goes back without one, as it was read.
    for (const LnkSummaryGroup& g : placed_groups(s.areas, s.groups)) SetSectionGroup(-1, g.address, g.sections);
  }
  flag(kLnkGroupPlacement, kLnkItemCheckLocate, kLnkOfferCheckLocate, s.check_locate, v_.check_locate);
  flag(kLnkGroupPlacement, kLnkItemCheckRora, kLnkOfferCheckRora, s.check_rora, v_.check_rora);

  if (c.Has(kLnkGroupBanks, kLnkItemBanks) && on(kLnkOfferRegisterBanks)) {
    // A mixed bank stays as this object had it.
    CToolOptionLnk reader;
    // Holds the object's old selection while the new text is built. With bank 0 on, 1 mixed and 2
    // off in the summary, an object that had "1,2" ends up with "0,1".
    reader.SetRegisterBanks(v_.register_banks);
    std::string rg;
    for (int n = 0; n < kLnkBankCount; ++n) {
      const uint8_t b = s.banks[static_cast<size_t>(n)];
      if (b == 1 || (b == kManMixedFlag && reader.IsRegisterBankSelected(static_cast<unsigned>(n))))
        rg += (rg.empty() ? "" : ",") + std::to_string(n);
    }
    v_.register_banks = rg;
  }
  if (c.Has(kLnkGroupDefines, kLnkItemDefineChanges) && on(kLnkOfferDefines))
    for (const AsmMacroChange& d : s.definition_changes) {
      // Finds the first entry whose part before "=" is the name; an entry without "=" is compared
      // whole.
      auto found = std::find_if(v_.defines.begin(), v_.defines.end(),
                                [&](const std::string& e) { return e.substr(0, e.find('=')) == d.name; });
      if (found != v_.defines.end()) {
        if (d.operation == kAsmMacroSet) *found = d.name + "=" + d.value;
        // Deletes only when the value matches too: deleting A with value 1 leaves an object's
        // "A=2" in place.
        if (d.operation == kAsmMacroDelete && found->find('=') != std::string::npos &&
            found->substr(found->find('=') + 1) == d.value)
          v_.defines.erase(found);
      } else if (d.operation == kAsmMacroSet) {
        v_.defines.push_back(d.name + "=" + d.value);
      }
    }

  flag(kLnkGroupLists, kLnkItemMapList, kLnkOfferMapList, s.map_list, v_.map_list);
  flag(kLnkGroupLists, kLnkItemMemoryUsage, kLnkOfferMemoryUsage, s.memory_usage, v_.memory_usage);
  flag(kLnkGroupLists, kLnkItemCrossRef, kLnkOfferCrossRefList, s.cross_ref, v_.cross_ref);
  flag(kLnkGroupLists, kLnkItemLocalSymbols, kLnkOfferLocalSymbolList, s.local_symbols, v_.local_symbols);
  flag(kLnkGroupLists, kLnkItemSectionMap, kLnkOfferSectionMapList, s.section_map, v_.section_map);
  flag(kLnkGroupLists, kLnkItemFullNames, kLnkOfferFullNames, s.full_names, v_.full_names);
  if (c.Has(kLnkGroupLists, kLnkItemNoPageBreak) && on(kLnkOfferNoPageBreak) && s.no_page_break != kManMixedFlag) {
    v_.no_page_break = s.no_page_break;
    std::string d;
    // When page breaks come back, a stored length of 0 or one that is no number is replaced by 60,
    // as 0 is what the preview writes for no page break. An empty summary length leaves the
    // object's own length alone.
    if (v_.no_page_break == 0 && !s.page_length.empty() &&
        (!ManRadixTextToText(v_.page_length, d, kManRadixDec, 10) || d == "0"))
      v_.page_length = "60";
  }
  // Comes after the fallback above so that a length edited at the same time wins over 60.
  if (c.Has(kLnkGroupLists, kLnkItemPageLength) && on(kLnkOfferPageLength)) v_.page_length = s.page_length;
  if (c.Has(kLnkGroupLists, kLnkItemPageWidth) && on(kLnkOfferPageWidth)) v_.page_width = s.page_width;

  if (on(kLnkOfferAbsList)) {
    flag(kLnkGroupAbsList, kLnkItemAbsList, kLnkOfferAbsList, s.abs_list, v_.abs_list);
    // The offer is passed as true because the enclosing test has already checked it.
    if (number(kLnkGroupAbsList, kLnkItemSymbolPosition, true, s.symbol_position))
      v_.symbol_position = s.symbol_position;
    // The changes are replayed in the order they were made, and the result depends on it: adding
    // main and then removing all leaves an empty list, while the reverse leaves main.lst.
    if (c.Has(kLnkGroupAbsList, kLnkItemAbsListFiles) || c.Has(kLnkGroupAbsList, kLnkItemArrayListFiles))
      for (const LnkListFileChange& change : s.list_file_changes) {
        apply_list_change(change, kLnkListAddAbs, kLnkListRemoveAbs, v_.abs_list_files, s.modules);
        apply_list_change(change, kLnkListAddArray, kLnkListRemoveArray, v_.array_list_files, s.modules);
      }
  }
  flag(kLnkGroupLibrary, kLnkItemNoLibDebugCheck, kLnkOfferNoLibDebugCheck, s.no_lib_debug_check,
       v_.no_lib_debug_check);
  flag(kLnkGroupLibrary, kLnkItemNoDefaultLibrary, kLnkOfferNoDefaultLibrary, s.no_default_library,
       v_.no_default_library);
  // The object's paths are replaced by the summary's list as a whole, not merged with it.
  if (c.Has(kLnkGroupLibrary, kLnkItemLibraryPaths) && on(kLnkOfferLibraryPaths)) v_.library_paths = s.library_paths;
}
