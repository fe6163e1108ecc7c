// The working form of one family's compile options: built from the
// family's record after a project is made or opened, edited by the option
// dialogs, the source of the compiler's switch text, and kept as a binary
// snapshot (the compiler data file in the project folder) that a
// cancelled dialog is undone from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/cinspect/options/comp_opt_settings.h"

namespace cinspect {

struct CCompOptSection {
  std::string Kind;
  std::optional<std::string> Name;  // none: the section is not given to the compiler
  std::string TypeName;
  std::optional<std::string> Address;
  uint8_t TypeIndex = 0;
  // Into the output block of the given family (the slot of its kind).
  void StoreToSettings(OutputSettings& block) const;
};

struct CCompOptLevelData {
  int CodeAddress = 0, DataAddress = 0, StaticData = 0, Param = 0, Floating = 0, Eopt = 0, Alias = 0, Schedule = 0,
      UnRoll = 0, InlineStdFunc = 0, InlineFunc = 0, InlineAllFunc = 0, InlineLine = 0, SpecifyLine = 0, ParamArea = 0;
  std::vector<std::string> SpecifyFuncs;
  int Family = 0, Level = 0;
  void LoadFromSettings(const OptLevelPreset& p);
  void StoreToSettings(OptLevelPreset& p) const;
};

class CCompilerData {
 public:
  explicit CCompilerData(int family) : Family(family) {}

  // Built from the record; the data file in the project folder is
  // replaced by the new snapshot. memory_model is the project's (513).
  // Without write_file (a project folder that cannot be written) the
  // object is built alone and the snapshot is its own copy from then on.
  bool Load(const CCompOptSettings& s, const std::string& project_folder, int memory_model, bool write_file = true);
  // The switches, each after one blank. With write_file the option file
  // of the family (one switch a line) is written too; nullopt after a
  // reported file error.
  std::optional<std::string> BuildSwitchText(bool write_file, const std::string& option_file = {}) const;
  std::string switch_text() const { return *BuildSwitchText(false); }
  // The snapshot; false after a reported file error.
  bool WriteDataFile() const;
  // Back from the snapshot; false (the object unchanged) when the file is
  // missing (with the message), unreadable or damaged.
  bool ReadDataFile();
  // The edits of a cancelled dialog undone: from the snapshot, or, when
  // that cannot be read, from the record the last confirmed dialog stored
  // (the snapshot written anew), so that no cancelled edit stays.
  void Restore(const CCompOptSettings& s, int memory_model);
  // The data file's image as WriteDataFile writes it.
  std::string data_image() const;
  // Replaces the object's fields by the image's; false for a damaged image.
  bool read_image(const std::string& bytes);
  void StoreToSettings(CCompOptSettings& s) const;
  void AddSection(const std::string& kind, const std::string& name, const std::string& type_name,
                  const std::string& address, uint8_t type_index, std::vector<CCompOptSection>& list);
  bool ReplaceSection(size_t position, const std::string& name, const std::string& type_name, const std::string& address,
                      uint8_t type_index, int memory_model);
  // Remade from the record (the tables the dialogs show).
  void BuildTables(const CCompOptSettings& s) { Load(s, project_folder_, MemoryModel, !in_memory_); }

  int SeriesIndex = 0, MemoryModel = 0;
  int WarningLevel = 0, OptimizeLevel = 0, ExecMode = 0, DebugInfo = 0, DefaultOptionFile = 0, StackInfo = 0, Language = 0;
  std::vector<std::string> IncludeList, MacroList;
  int LangSignChar = 0, LangSignBit = 0, LanguageLevel = 0, LangIntLib = 0, LangVolatile = 0, LangITRON = 0;
  int CComment = 0, AssembleList = 0;
  std::array<int, 3> ModelCComment{}, ModelAssembleList{};
  int CommentIn = 0;
  std::string OtherOptionsText;
  std::array<std::vector<CCompOptSection>, kOutputCount> SectionLists;
  std::array<CCompOptLevelData, kLevelCount> LevelData;
  std::string DataFilePath;
  int Family;

 private:
  std::string project_folder_;
  // Built without its data file: the snapshot is in_memory_image_.
  bool in_memory_ = false;
  mutable std::string in_memory_image_;
};

// The data file's fixed layout.
inline constexpr size_t kDataHeaderSize = 32;
// The option file's text: one switch a line.
std::string option_file_text(const std::string& switches);

}  // namespace cinspect
