// The linker's options (tool kind 2) of a project configuration (".opl"):
// the placement of its sections in ROM and RAM areas, the register banks,
// symbol definitions, libraries and the lists the link writes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/options/option_lists.h"
#include "ide/manager/options/tool_option.h"

// The options a series may offer, one flag each (1 offered); an option not
// offered is never rendered, though a parse still keeps what a text gives
// for it. The first seven, then the rest.
enum ManLnkOffer : int {
  kLnkOfferDebug,         // g
  kLnkOfferStartMessage,  // V
  kLnkOfferAutoLocate,    // AL
  kLnkOfferRomAreas,      // ro
  kLnkOfferRamAreas,      // ra
  kLnkOfferSections,      // sc
  kLnkOfferSectionKinds,  // the kinds a section may name
  kLnkOfferAlignment,     // BYTE, WORD, PAGE
  kLnkOfferRegisterBanks,    // rg
  kLnkOfferDefines,          // df
  kLnkOfferMapList,          // m
  kLnkOfferMemoryUsage,      // mmi
  kLnkOfferCrossRefList,     // xlf
  kLnkOfferLocalSymbolList,  // slf
  kLnkOfferSectionMapList,   // mlf
  kLnkOfferFullNames,        // dt
  kLnkOfferNoPageBreak,      // pl 0
  kLnkOfferPageLength,       // pl
  kLnkOfferPageWidth,        // pw
  kLnkOfferAbsList,          // alin, alout, alsf, alrf, Xals, Xalr, an, na
  kLnkOfferNoDefaultLibrary,  // nd
  kLnkOfferLibraryPaths,      // L
  kLnkOfferEntry,             // e
  kLnkOfferWarning,           // w
  kLnkOfferNoDefaultOptions,  // Xdof, on the command line
  kLnkOfferCpuInfo,           // cif, on the command line
  kLnkOfferCheckLocate,       // check_locate
  kLnkOfferCheckRora,         // check_rora
  kLnkOfferNoLibDebugCheck,   // NCI0302LIB
  kLnkOfferRegisterParam,     // rp, when the project's ABI type is 1
  kLnkOfferSetRora,           // Xset_rora, when the series' flag word says so
  kLnkOfferCount,
};
inline constexpr int kLnkFirstOfferBlock = 7;
static_assert(kLnkOfferCount - kLnkFirstOfferBlock == 24);

// An area line read: kind 1 a ROM area, 0 a RAM area.
struct LnkArea {
  std::string name, start, end;
  int kind = 0;
};
// What SetRomArea and SetRamArea take.
struct LnkAreaSpec {
  std::string name, start, end;
};
// An item of a section group: the section's name, its content kind and its
// alignment (empty where the item names none).
struct LnkSection {
  std::string name, kind, alignment;
  bool operator==(const LnkSection&) const = default;
};

// The symbol position of the absolute lists: by address (-an), by name (-na).
inline constexpr int kLnkByAddress = 0, kLnkByName = 1;

class CToolOptionLnkSummary;

class CToolOptionLnk : public CToolOption {
 public:
  CToolOptionLnk();
  // Everything, the project kind and the ABI reference too.
  CToolOptionLnk(const CToolOptionLnk& other);
  CToolOptionLnk& operator=(const CToolOptionLnk&) = delete;
  ~CToolOptionLnk() override;
  // The offered flags, the section kinds and every value; the project kind
  // and the ABI reference stay, the register-bank scratch list empties.
  void CopyFrom(const CToolOptionLnk& other);

  int GetToolKind() const override { return 2; }
  void SetAbiTypeRef(const int32_t* abi_type) override { abi_type_ = abi_type; }
  int MakeCommandLine(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& out, std::string_view build_info, size_t out_size) override;
  int MakeCommandText(std::string_view source, std::string_view option_file, std::string_view cpu_info_file,
                      std::string& command, std::string& build_info) override;
  // context is the project kind (1 absolute, 2 relocatable, 3 library, 4
  // real-time OS), which decides between -a and -r.
  int LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                  const int32_t* abi_type) override;
  // A line the linker would refuse (an area, group, register bank,
  // definition or number it cannot read, a path that cannot be quoted) is
  // left out: a link never stops on what the manager wrote.
  std::string RenderOptions(int for_entry, int without_inputs, int complete) override;
  int ParseOptions(std::string_view text) override;
  // 0 the absolute list, 1 the map, 2 the cross references, 3 the local
  // symbols, 4 the section map.
  int GetListFileName(std::string& out, size_t size, int index) override;
  // From the option file without its member lines.
  int GetOptionValue(int index, std::string& out) override;
  void AddSectionGroup(std::string_view group) override;
  void SetOtherOptions(std::string_view text) override { v_.other_options = std::string(text); }
  std::string GetOtherOptions() const override { return v_.other_options; }

  int32_t GetOffered(ManLnkOffer which) const { return offered_[which]; }
  void SetOffered(ManLnkOffer which, int32_t on) { offered_[which] = on; }
  const std::vector<std::string>& GetSectionKinds() const { return section_kinds_; }
  int GetProjectKind() const { return project_kind_; }
  void SetProjectKind(int kind) { project_kind_ = kind; }

  void SetDebugInfo(int32_t on) { v_.debug_info = on; }
  int32_t GetDebugInfo() const { return v_.debug_info; }
  void SetStartMessage(int32_t on) { v_.start_message = on; }
  int32_t GetStartMessage() const { return v_.start_message; }
  // A negative mode removes the switch; -1 when it is not given.
  void SetAutoLocate(int mode);
  int GetAutoLocate() const;
  void SetMapList(int32_t on) { v_.map_list = on; }
  int32_t GetMapList() const { return v_.map_list; }
  int32_t GetMemoryUsageList() const { return v_.memory_usage; }
  void SetMemoryUsageList(int32_t on) { v_.memory_usage = on; }
  void SetCrossRefList(int32_t on) { v_.cross_ref = on; }
  int32_t GetCrossRefList() const { return v_.cross_ref; }
  void SetLocalSymbolList(int32_t on) { v_.local_symbols = on; }
  int32_t GetLocalSymbolList() const { return v_.local_symbols; }
  void SetSectionMapList(int32_t on) { v_.section_map = on; }
  int32_t GetSectionMapList() const { return v_.section_map; }
  void SetFullNames(int32_t on) { v_.full_names = on; }
  int32_t GetFullNames() const { return v_.full_names; }
  void SetNoPageBreak(int32_t on) { v_.no_page_break = on; }
  int32_t GetNoPageBreak() const { return v_.no_page_break; }
  void SetPageLength(std::string_view text) { v_.page_length = std::string(text); }
  std::string GetPageLength() const { return v_.page_length; }
  void SetPageWidth(std::string_view text) { v_.page_width = std::string(text); }
  std::string GetPageWidth() const { return v_.page_width; }
  // 1 the absolute lists wanted; 0 renders -Xals -Xalr.
  void SetAbsList(int32_t on) { v_.abs_list = on; }
  int32_t GetAbsList() const { return v_.abs_list; }
  // kLnkByAddress, kLnkByName; another value renders neither.
  void SetSymbolPosition(int32_t position) { v_.symbol_position = position; }
  int32_t GetSymbolPosition() const { return v_.symbol_position; }
  void SetNoDefaultLibrary(int32_t on) { v_.no_default_library = on; }
  int32_t GetNoDefaultLibrary() const { return v_.no_default_library; }
  void SetEntryPoint(std::string_view text) { v_.entry_point = std::string(text); }
  std::string GetEntryPoint() const { return v_.entry_point; }
  // A negative level removes the switch; -1 when it is not given.
  void SetWarningLevel(int level);
  int GetWarningLevel() const;
  void SetNoDefaultOptionFile(int32_t on) { v_.no_default_option_file = on; }
  int32_t GetNoDefaultOptionFile() const { return v_.no_default_option_file; }
  void SetCheckLocate(int32_t on) { v_.check_locate = on; }
  int32_t GetCheckLocate() const { return v_.check_locate; }
  void SetCheckRora(int32_t on) { v_.check_rora = on; }
  int32_t GetCheckRora() const { return v_.check_rora; }
  void SetNoLibDebugCheck(int32_t on) { v_.no_lib_debug_check = on; }
  int32_t GetNoLibDebugCheck() const { return v_.no_lib_debug_check; }

  // The ROM and RAM areas: one line each, "-ro NAME=START/END" or "-ra
  // NAME=START/END", in the order given.
  int GetAreaCount() const { return static_cast<int>(v_.areas.size()); }
  void SetAreaList(const std::vector<std::string>& lines) { v_.areas = lines; }
  const std::vector<std::string>& GetAreaList() const { return v_.areas; }
  // 1 and the line read, 0 for a line of another form.
  int GetArea(int index, LnkArea& out) const;
  void ClearAreas() { v_.areas.clear(); }
  // Replaces the area of the name (of either kind) where it stands, else
  // appends it.
  void SetRomArea(const LnkAreaSpec& spec);
  void SetRamArea(const LnkAreaSpec& spec);
  // Appends one line an element ("NAME=START/END"), duplicates and all.
  void AddRomAreas(const std::vector<std::string>& specs);
  void AddRamAreas(const std::vector<std::string>& specs);

  // The section groups: items "NAME[/KIND][/ALIGN]" joined by "+", then
  // "=" and an address or an area's name where the group has one.
  int GetSectionGroupCount() const { return static_cast<int>(v_.section_groups.size()); }
  void ResizeSectionGroups(int n);
  void SetSectionGroupList(const std::vector<std::string>& groups) { v_.section_groups = groups; }
  const std::vector<std::string>& GetSectionGroupList() const { return v_.section_groups; }
  // The items of group index and its address: 1, or 0 outside the list.
  int GetSectionGroup(int index, std::string& address, std::vector<LnkSection>& sections) const;
  // The group of the items and address at index; -1 adds it.
  void SetSectionGroup(int index, std::string_view address, const std::vector<LnkSection>& sections);
  // Removes the sections the tab-separated names match from every group.
  void RemoveSections(std::string_view spec);
  // 1 when the pattern names the section: by its name, and for a name with
  // a "*" by its kind too.
  static int MatchSection(const LnkSection* record, std::string_view pattern);

  // Writes what the page changed, and only that, where this object
  // offers it; no change does nothing.
  void ApplyChangeSet(const CToolOptionLnkSummary& summary);

  // The register banks: "N" and "A-B" items joined by ",", and the one
  // flag a bank the settings page edits them through.
  void SetRegisterBanks(std::string_view text) { v_.register_banks = std::string(text); }
  std::string GetRegisterBanks() const { return v_.register_banks; }
  void NewRegisterBankFlags(int count);
  void SetRegisterBankFlag(int index, int on);
  // The banks below count whose flag is set, ascending, joined by ",".
  void CommitRegisterBanks(int count);
  // The scratch list as the text's items; their number.
  int SplitRegisterBanks();
  const std::vector<std::string>& GetRegisterBankFlags() const { return bank_flags_; }
  int IsRegisterBankSelected(unsigned bank);

  // The symbol definitions, "NAME=VALUE" each.
  void ResizeDefines(int n) { ManSizeList(v_.defines, n); }
  int GetDefineCount() const { return static_cast<int>(v_.defines.size()); }
  void SetDefineList(const std::vector<std::string>& defines) { v_.defines = defines; }
  const std::vector<std::string>& GetDefineList() const { return v_.defines; }
  void SetDefine(int index, const ManNameValue& define);
  // The name, and the value when the entry is exactly a name and a value.
  ManNameValue GetDefine(int index) const;

  // The listings the absolute list is made of, and those of the ROM/RAM
  // arrays: a path each.
  void ResizeAbsListFiles(int n) { ManSizeList(v_.abs_list_files, n); }
  int GetAbsListFileCount() const { return static_cast<int>(v_.abs_list_files.size()); }
  void SetAbsListFile(int index, std::string_view path);
  int GetAbsListFile(int index, std::string& out) const;
  // An element in double quotes loses them.
  void SetAbsListFileList(const std::vector<std::string>& paths);
  const std::vector<std::string>& GetAbsListFileList() const { return v_.abs_list_files; }
  // The first entry whose file name without folder and extension is name
  // (without case): removed; renamed to new_path + ".lst" (1 when found).
  void RemoveAbsListFile(std::string_view name);
  int RenameAbsListFile(std::string_view name, std::string_view new_path);
  void ResizeArrayListFiles(int n) { ManSizeList(v_.array_list_files, n); }
  int GetArrayListFileCount() const { return static_cast<int>(v_.array_list_files.size()); }
  void SetArrayListFile(int index, std::string_view path);
  int GetArrayListFile(int index, std::string& out) const;
  void SetArrayListFileList(const std::vector<std::string>& paths);
  const std::vector<std::string>& GetArrayListFileList() const { return v_.array_list_files; }
  void RemoveArrayListFile(std::string_view name);
  int RenameArrayListFile(std::string_view name, std::string_view new_path);

  // The folders searched for libraries.
  void ResizeLibraryPaths(int n) { ManSizeList(v_.library_paths, n); }
  int GetLibraryPathCount() const { return static_cast<int>(v_.library_paths.size()); }
  void SetLibraryPath(int index, std::string_view path);
  int GetLibraryPath(int index, std::string& out) const;
  void SetLibraryPathList(const std::vector<std::string>& paths);
  const std::vector<std::string>& GetLibraryPathList() const { return v_.library_paths; }

 protected:
  std::array<int32_t, kLnkOfferCount> offered_{};
  std::vector<std::string> section_kinds_;

 private:
  struct Values {
    int32_t debug_info = 0;
    int32_t start_message = 0;
    std::string auto_locate;
    std::vector<std::string> areas;
    std::vector<std::string> section_groups;
    std::string register_banks;
    std::vector<std::string> defines;
    int32_t map_list = 0;
    int32_t memory_usage = 0;
    int32_t cross_ref = 0;
    int32_t local_symbols = 0;
    int32_t section_map = 0;
    int32_t full_names = 0;
    int32_t no_page_break = 0;
    std::string page_length;
    std::string page_width;
    int32_t abs_list = 0;
    std::vector<std::string> abs_list_files;
    std::vector<std::string> array_list_files;
    int32_t symbol_position = 0;
    int32_t no_default_library = 0;
    std::vector<std::string> library_paths;
    std::string entry_point;
    std::string warning_level;
    int32_t no_default_option_file = 0;
    int32_t check_locate = 0;
    int32_t check_rora = 0;
    int32_t no_lib_debug_check = 0;
    std::string other_options;
  };

  void SetArea(int rom, const LnkAreaSpec& spec);
  void AppendAreas(int rom, const std::vector<std::string>& specs);
  // The groups with every section the patterns name taken out.
  void KeepUnmatched(const std::vector<std::string>& patterns);
  void AppendListFileLine(std::string& out, int record, int list, bool file_lines) const;
  void AppendPlacementLines(std::string& out, bool for_entry) const;
  void AppendAbsListLines(std::string& out, bool file_lines) const;
  std::optional<std::string> Command(std::string_view build_info, std::string_view option_file,
                                     std::string_view cpu_info_file);

  Values v_;
  std::vector<std::string> bank_flags_;
  int project_kind_ = 0;
  const int32_t* abi_type_ = nullptr;
};
