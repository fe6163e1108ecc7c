// The single options other modules set on a configuration: each loads the
// tool's object, changes one setting, stores it back (its option file
// written again) and lets the object go.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/options/cpl_option.h"
#include "ide/manager/options/lnk_option.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/util/paths.h"

namespace {

// The linker object of a register-bank edit and the configuration it
// goes back to.
struct BankSlot {
  // Owned here from NewRegisterBanks until FreeRegisterBanks stores it, or until a new edit
  // replaces it.
  std::unique_ptr<CToolOption> object;
  // Not owned: the configuration must outlive the edit, since FreeRegisterBanks stores through
  // this pointer.
  CManConfig* config = nullptr;
};
// One slot for the whole program, so only one register-bank edit can be open at a time, whichever
// configuration began it.
BankSlot g_banks;

// The lists of paths and sections reach the setters as one text with tabs between the entries.
std::vector<std::string> tab_list(std::string_view text) {
  std::vector<std::string> parts;
  ManSplitAtAny(text, "\t", parts);
  return parts;
}

// An address as the option pages write it, when the text is a number.
std::string address_text(const std::string& text) {
  // Text that cannot be formatted as an address comes back unchanged, so a symbol or a malformed
  // number is passed on to the linker object and not refused.
  std::string out;
  return ManFormatAddress(text, out, kManRadixHexC, 16) ? out : text;
}

// Compiler options belong to C sources and assembler options to assembler sources; any other
// pairing, the linker's kind included, is refused.
bool fits(CManPrjMember* member, int kind) {
  return (kind == kManToolCompiler && ManIsCSource(member->GetKind())) ||
         (kind == kManToolAssembler && member->GetKind() == kManKindAsm);
}

// Null for a null object as well as for one of another tool, so callers need only the one test.
CToolOptionLnk* as_linker(CToolOption* option) { return dynamic_cast<CToolOptionLnk*>(option); }

// A chip value's colon field read as a hexadecimal number.
bool hex_field(const std::string& value, int n, uint32_t& out) {
  // The whole field must be a hexadecimal number of at most 32 bits: an empty field, trailing
  // characters such as "10G" or a value above FFFFFFFF give false and leave out untouched.
  std::string part;
  if (!ManGetColonField(value, n, part)) return false;
  char* end = nullptr;
  const unsigned long v = std::strtoul(part.c_str(), &end, 16);
  if (end == part.c_str() || *end != '\0' || v > 0xFFFFFFFFul) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

std::string chip_address(uint32_t value) {
  std::string hex;
  ManNumberToRadixText(value, hex, kManRadixHexC);
  return address_text(hex);
}

// The internal areas of one kind: with a count in the list value, that
// many (start, end) triples; else the one area of the single value.
std::vector<std::string> chip_areas(CManConfig* config, const char* head, int list_value, int single_value,
                                    int single_start) {
  // Each entry reads name, two-digit number, start and end: the second area under "_INROM" begins
  // "_INROM02=" and has a slash between its two addresses.
  std::vector<std::string> areas;
  std::string list, single;
  ManGetChipInfoItem(list_value, list, config);
  std::string count_text;
  char* end = nullptr;
  // -1 stands for no usable count and leads to the single value. A count of 0 is usable: it
  // returns an empty list without looking at the single value.
  long count = -1;
  if (ManGetColonField(list, 0, count_text)) {
    count = std::strtol(count_text.c_str(), &end, 10);
    if (end == count_text.c_str() || *end != '\0') count = -1;
  }
  const auto add = [&](int n, uint32_t start, uint32_t stop) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", n);
    areas.push_back(std::string(head) + number + "=" + chip_address(start) + "/" + chip_address(stop));
  };
  if (count >= 0) {
    for (long i = 0; i < count && i < 1000; ++i) {
      uint32_t start = 0, stop = 0;
      // Field 0 is the count, so area i has its start in field 3i+1 and its end in 3i+2: fields 1
      // and 2 for the first area, 4 and 5 for the second. The third field of each triple is not
      // read. The first triple that cannot be read ends the list, and the areas before it are
      // kept.
      if (!hex_field(list, static_cast<int>(3 * i + 1), start) || !hex_field(list, static_cast<int>(3 * i + 2), stop))
        break;
      add(static_cast<int>(i + 1), start, stop);
    }
    return areas;
  }
  ManGetChipInfoItem(single_value, single, config);
  uint32_t start = 0, stop = 0;
  // The end is the field right after the start, so single_start 4 reads fields 4 and 5. If either
  // is not a number, the result is empty.
  if (hex_field(single, single_start, start) && hex_field(single, single_start + 1, stop)) add(1, start, stop);
  return areas;
}

// What every setter with an object of its own ends with.
int store(CManConfig& config, CToolOption* option, CManPrjMember* member, int kind, int notify) {
  // Stored before the event goes out, so that a listener reading the options finds the new ones.
  // With notify 0 the caller can make several changes and announce them once. The fixed 1 is the
  // setters' success value.
  config.StoreToolOption(option, member, kind);
  if (notify) ManNotifyManagerInfo(kManEventOptionsChanged, config.GetProject(), &config);
  return 1;
}
}  // namespace

// A null member means the options of the configuration itself. A given member must suit the tool
// and have an entry in this configuration; otherwise the result is null and the setter returns 0
// with nothing changed.
std::unique_ptr<CToolOption> CManConfig::setter_object(int kind, CManPrjMember* member) {
  if (member != nullptr && (!fits(member, kind) || member_entry(member) == nullptr)) return nullptr;
  return GetToolOption(kind, member, 1);
}

// Any nonzero value switches the keyword on. A return of 0 means that no compiler object was to be
// had and nothing was stored.
int CManConfig::SetRtosOption(CManPrjMember* member, int on, int notify) {
  std::unique_ptr<CToolOption> option = setter_object(kManToolCompiler, member);
  if (!option) return 0;
  auto* cpl = dynamic_cast<CToolOptionCpl*>(option.get());
  if (cpl == nullptr) return 0;
  cpl->SetKeyword(kCplKwVantos, on ? 1 : 0);
  return store(*this, option.get(), member, kManToolCompiler, notify);
}

// The model goes to the compiler object as given; its range is not checked here.
int CManConfig::SetMemoryModel(CManPrjMember* member, int model, int notify) {
  std::unique_ptr<CToolOption> option = setter_object(kManToolCompiler, member);
  if (!option) return 0;
  auto* cpl = dynamic_cast<CToolOptionCpl*>(option.get());
  if (cpl == nullptr) return 0;
  cpl->SetModel(model);
  return store(*this, option.get(), member, kManToolCompiler, notify);
}

// Mode 2 replaces the whole list, so an empty text hands over whatever the split makes of it; mode
// 1 adds the folders that are not yet listed. Other modes and tools return 0 before an object is
// loaded.
int CManConfig::SetIncludePaths(CManPrjMember* member, int kind, std::string_view paths, int notify, int mode) {
  if (kind != kManToolCompiler && kind != kManToolAssembler) return 0;
  if (mode != 1 && mode != 2) return 0;
  std::unique_ptr<CToolOption> option = setter_object(kind, member);
  if (!option) return 0;
  const std::vector<std::string> given = tab_list(paths);
  if (mode == 2) {
    option->SetIncludeList(given);
  } else {
    // Folders keep their case: "inc" and "Inc" are two.
    for (const std::string& path : given) {
      bool listed = false;
      // The count is read anew for each path, so folders just added are compared too: with "inc"
      // listed, "lib", "inc", "lib" leave "inc", "lib". New folders go to the end, which keeps the
      // search order of the old ones.
      for (int i = 0; i < option->GetIncludeCount() && !listed; ++i) listed = option->GetInclude(i) == path;
      if (!listed) option->InsertInclude(option->GetIncludeCount(), path);
    }
  }
  return store(*this, option.get(), member, kind, notify);
}

// Moves path to just before the first folder that is also in list, or to the end when none of them
// is present. A path not yet included is inserted there.
int CManConfig::MoveIncludePath(CManPrjMember* member, int kind, std::string_view list, std::string_view path,
                                int notify) {
  if (list.empty() || path.empty() || (kind != kManToolCompiler && kind != kManToolAssembler)) return 0;
  std::unique_ptr<CToolOption> option = setter_object(kind, member);
  if (!option) return 0;
  const std::vector<std::string> listed = tab_list(list);
  // own is the place of path itself and first that of the earliest folder from list; -1 means not
  // found. The loop stops as soon as both are known.
  int own = -1, first = -1;
  const int n = option->GetIncludeCount();
  for (int i = 0; i < n && (own < 0 || first < 0); ++i) {
    const std::string folder = option->GetInclude(i);
    if (own < 0 && folder == path) own = i;
    if (first < 0)
      for (const std::string& l : listed)
        if (folder == l) first = i;
  }
  // Equal places mean there is nothing to move, so the call succeeds without a store or an event.
  if (own == first) return 1;
  const int at = first < 0 ? n : first;
  option->InsertInclude(at, path);
  // The insertion shifts the old entry by one when it stood at or after the new place. With a, b,
  // c and c moved before b, inserting at 1 gives a, c, b, c, and the old entry is now 3, not 2. An
  // entry before the new place keeps its index.
  if (own >= 0) option->RemoveInclude(own < at ? own : own + 1);
  return store(*this, option.get(), member, kind, notify);
}

// Given an object, this changes only that object and leaves storing it to the caller; member, kind
// and notify are then not used. Without one it loads and stores its own.
int CManConfig::RemoveIncludePath(std::string_view path, int notify, CToolOption* object, CManPrjMember* member,
                                  int kind) {
  std::unique_ptr<CToolOption> own;
  if (object == nullptr) {
    if (kind != kManToolCompiler && kind != kManToolAssembler) return 0;
    own = setter_object(kind, member);
    if (!own) return 0;
    object = own.get();
  }
  // Only the first match is removed, and the comparison is exact, case included. A path that is
  // not listed still counts as success.
  for (int i = 0; i < object->GetIncludeCount(); ++i)
    if (object->GetInclude(i) == path) {
      object->RemoveInclude(i);
      break;
    }
  return own ? store(*this, object, member, kind, notify) : 1;
}


// Tabs separate the sections that follow one another and slashes those that share a place. "P/C"
// and "D" become "P/C+D", followed by "=" and the address when there is one. Specs without any
// section name return 0 and store nothing.
int CManConfig::SetSectionArea(std::string_view address, std::string_view specs, int notify) {
  std::unique_ptr<CToolOption> option = GetToolOption(kManToolLinker, nullptr, 1);
  CToolOptionLnk* lnk = as_linker(option.get());
  if (lnk == nullptr) return 0;
  std::string group;
  for (const std::string& spec : tab_list(specs)) {
    std::vector<std::string> fields;
    ManSplitAtAny(spec, "/", fields);
    std::string joined;
    for (const std::string& f : fields) joined += (joined.empty() ? "" : "/") + f;
    if (joined.empty()) continue;
    group += (group.empty() ? "" : "+") + joined;
  }
  if (group.empty()) return 0;
  const std::string at = address_text(std::string(address));
  lnk->AddSectionGroup(at.empty() ? group : group + "=" + at);
  return store(*this, lnk, nullptr, kManToolLinker, notify);
}

// The spec goes to the linker object unchanged, and the options are stored whether or not a
// section matched.
int CManConfig::DeleteSectionArea(std::string_view spec, int notify) {
  std::unique_ptr<CToolOption> option = GetToolOption(kManToolLinker, nullptr, 1);
  CToolOptionLnk* lnk = as_linker(option.get());
  if (lnk == nullptr) return 0;
  lnk->RemoveSections(spec);
  return store(*this, lnk, nullptr, kManToolLinker, notify);
}

// Start and end are each put in the option pages' form when they are numbers. Neither their order
// nor an overlap with other areas is checked here.
int CManConfig::SetRomArea(const std::string& name, const std::string& start, const std::string& end, int notify) {
  std::unique_ptr<CToolOption> option = GetToolOption(kManToolLinker, nullptr, 1);
  CToolOptionLnk* lnk = as_linker(option.get());
  if (lnk == nullptr) return 0;
  lnk->SetRomArea({name, address_text(start), address_text(end)});
  return store(*this, lnk, nullptr, kManToolLinker, notify);
}

// Follows the same steps as SetRomArea, on the linker's RAM areas.
int CManConfig::SetRamArea(const std::string& name, const std::string& start, const std::string& end, int notify) {
  std::unique_ptr<CToolOption> option = GetToolOption(kManToolLinker, nullptr, 1);
  CToolOptionLnk* lnk = as_linker(option.get());
  if (lnk == nullptr) return 0;
  lnk->SetRamArea({name, address_text(start), address_text(end)});
  return store(*this, lnk, nullptr, kManToolLinker, notify);
}

int CManConfig::SetMapList(int on, int notify) {
  std::unique_ptr<CToolOption> option = GetToolOption(kManToolLinker, nullptr, 1);
  CToolOptionLnk* lnk = as_linker(option.get());
  if (lnk == nullptr) return 0;
  lnk->SetMapList(on ? 1 : 0);
  return store(*this, lnk, nullptr, kManToolLinker, notify);
}

// The symbol is not looked up here, so an unknown name is stored as given.
int CManConfig::SetEntryPoint(std::string_view symbol, int notify) {
  std::unique_ptr<CToolOption> option = GetToolOption(kManToolLinker, nullptr, 1);
  CToolOptionLnk* lnk = as_linker(option.get());
  if (lnk == nullptr) return 0;
  lnk->SetEntryPoint(symbol);
  return store(*this, lnk, nullptr, kManToolLinker, notify);
}

int CManConfig::SetAutoLocate(int value, int notify) {
  std::unique_ptr<CToolOption> option = GetToolOption(kManToolLinker, nullptr, 1);
  CToolOptionLnk* lnk = as_linker(option.get());
  if (lnk == nullptr) return 0;
  // Every negative value is stored as -1; values from 0 up go through unchanged.
  lnk->SetAutoLocate(value < 0 ? -1 : value);
  return store(*this, lnk, nullptr, kManToolLinker, notify);
}

// Opens a register-bank edit: SetRegisterBank then marks banks one by one, and FreeRegisterBanks
// commits and stores them. Nothing reaches the configuration before that last call.
int CManConfig::NewRegisterBanks(int count) {
  std::unique_ptr<CToolOption> option = GetToolOption(kManToolLinker, nullptr, 1);
  CToolOptionLnk* lnk = as_linker(option.get());
  if (lnk == nullptr) return 0;
  // An edit left open by an earlier caller is dropped unstored: its marks
  // were never committed.
  lnk->NewRegisterBankFlags(count < 0 ? 0 : count);
  // Moved into the slot only after the flags are set, so a call that fails above leaves an edit
  // already open as it was.
  g_banks.object = std::move(option);
  g_banks.config = this;
  return 1;
}

// Works on the open edit and not on this configuration's own options; without an open edit it
// returns 0.
int CManConfig::SetRegisterBank(int index, int used) {
  CToolOptionLnk* lnk = as_linker(g_banks.object.get());
  if (lnk == nullptr) return 0;
  lnk->SetRegisterBankFlag(index, used ? 1 : 0);
  return 1;
}

int CManConfig::FreeRegisterBanks(int count, int notify) {
  CToolOptionLnk* lnk = as_linker(g_banks.object.get());
  if (lnk == nullptr || g_banks.config == nullptr) return 0;
  lnk->CommitRegisterBanks(count);
  // The slot is emptied before the store sends its event, so that a listener may open a new edit.
  // The options go back to the configuration that opened the edit, even if this call came through
  // another one.
  BankSlot slot = std::move(g_banks);
  g_banks = {};
  return store(*slot.config, slot.object.get(), nullptr, kManToolLinker, notify);
}

namespace {
// The object a linker setter works on: the caller's, or one of its own
// that it stores.
struct LinkerTarget {
  // Set only when the setter loaded the object itself; the setters test it to decide whether they
  // must store.
  std::unique_ptr<CToolOption> own;
  // Points into own or at the caller's object, and is null when there is no linker object. It
  // stays valid when the struct is returned, since moving own does not move the object.
  CToolOptionLnk* lnk = nullptr;
};
LinkerTarget linker_target(CManConfig& config, CToolOption* object) {
  LinkerTarget t;
  if (object == nullptr) {
    t.own = config.GetToolOption(kManToolLinker, nullptr, 1);
    object = t.own.get();
  }
  t.lnk = as_linker(object);
  return t;
}
}  // namespace

// Given an object, the setter changes it and returns 1 without storing or notifying, so that
// several changes can share one store by the caller. The linker setters below follow the same
// rule.
int CManConfig::SetLinkerCheckLocate(int value, int notify, CToolOption* object) {
  LinkerTarget t = linker_target(*this, object);
  if (t.lnk == nullptr) return 0;
  t.lnk->SetCheckLocate(value);
  return t.own ? store(*this, t.lnk, nullptr, kManToolLinker, notify) : 1;
}

int CManConfig::SetLinkerCheckRomRam(int notify, CToolOption* object) {
  LinkerTarget t = linker_target(*this, object);
  if (t.lnk == nullptr) return 0;
  std::string value;
  ManGetChipInfoItem(14, value, this);
  char* end = nullptr;
  const unsigned long v = std::strtoul(value.c_str(), &end, 16);
  // The check goes on only for a value that is wholly a hexadecimal number other than FF: "0" sets
  // 1, while "FF", an empty value and "1x" set 0.
  const bool number = !value.empty() && end != value.c_str() && *end == '\0';
  t.lnk->SetCheckRora(number && v != 0xFF ? 1 : 0);
  return t.own ? store(*this, t.lnk, nullptr, kManToolLinker, notify) : 1;
}

int CManConfig::ApplyChipMemoryAreas(int notify, CToolOption* object) {
  LinkerTarget t = linker_target(*this, object);
  if (t.lnk == nullptr) return 0;
  // An empty working list is filled first, because the chip values read below depend on it. When
  // there is no list at all, nothing is loaded.
  if (GetWorkingChipInfoList() != nullptr && GetWorkingChipInfoList()->GetCount() == 0) LoadWorkingChipInfo({});
  // The old areas go before the new ones are known, so a chip without readable values leaves none.
  t.lnk->ClearAreas();
  // Item 40 holds the RAM list, with fields 4 and 5 of item 5 as the single area; for ROM these
  // are item 39 and fields 0 and 1 of item 2.
  t.lnk->AddRamAreas(chip_areas(this, "_INRAM", 40, 5, 4));
  t.lnk->AddRomAreas(chip_areas(this, "_INROM", 39, 2, 0));
  return t.own ? store(*this, t.lnk, nullptr, kManToolLinker, notify) : 1;
}

// Puts the location settings back to the chip's own: areas and the ROM/RAM check from the chip's
// values, the section groups emptied, the rest fixed.
int CManConfig::ApplyLinkerChipDefaults(int notify, CToolOption* object) {
  LinkerTarget t = linker_target(*this, object);
  if (t.lnk == nullptr) return 0;
  t.lnk->SetAutoLocate(2);
  // The nested setters get the object and notify 0, so they neither store nor send an event. The
  // single store at the end writes all the changes together, or leaves that to the caller who
  // passed the object.
  ApplyChipMemoryAreas(0, t.lnk);
  t.lnk->SetSectionGroupList({});
  t.lnk->SetCheckLocate(1);
  SetLinkerCheckRomRam(0, t.lnk);
  return t.own ? store(*this, t.lnk, nullptr, kManToolLinker, notify) : 1;
}
