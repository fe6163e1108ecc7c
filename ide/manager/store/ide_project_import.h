// An IDE project (.prj) as the programs that take one over read it (the
// analyser, the checker): through the IDE's own store, so that they see
// what the IDE itself sees, and never written. Besides the project file:
// the option file of its option folder (.opc), the data file beside it
// (.dat) and the chip list of its CPU series, each as the IDE writes it.
// What a program makes of them (its own project, its messages) stays the
// program's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPrjFile;

namespace plat {
class RegistryStore;
}

namespace ide_project {

// The family of a CPU series by the number it names: 0 the 742 (also for
// none), 1 the 513, 2 the 318.
int FamilyOfSeries(std::string_view series);

// The CPU and chip family a project falls back to, by family.
struct DefaultChip {
  const char* cpu;   // CpuType
  const char* chip;  // Chip
};
inline constexpr DefaultChip kDefaultChips[3] = {{"KQ62101", "QT"}, {"KQ51304", "RQN16"}, {"KQ47121", "RQN8L"}};

// The chip family of a CPU in a chip list's text: the field after the
// first comma of the first line whose first field is the CPU; "" when that
// line has no second comma, or no line names the CPU.
std::string ChipOfCpu(std::string_view list_text, std::string_view cpu);
// The chip list the IDE's settings of the series name (Manager csvfile),
// with '/' for '\'; "" when none.
std::string IdeChipListSetting(const plat::RegistryStore* ide_store);

// The IDE's paths with '/' written for '\'.
std::string Slashed(std::string path);

// The path ('\' read as '/') taken from folder when relative, with "."
// and ".." folded and no final '/' (the root stays "/"). The IDE's
// projects name members, include folders and option folders relative to
// their own folder; the programs that take one over run elsewhere (the
// checker compiles in its output folder), where such a name means
// another file. A name that begins with one of the IDE's macros ('%') is
// left as it stands, '/' written.
std::string ResolvedPath(std::string_view folder, std::string_view path);

// The chip list (the IDE's CPU-information file) of a project: CsvFile
// as it stands when absolute, else below the IDE's LUMTRA folder or
// below the tool root, else the IDE's own setting of the series; the
// first that is a readable file, "" when none is.
std::string FindChipList(std::string_view csv_file, std::string_view lumtra, std::string_view tool_root,
                         const plat::RegistryStore* ide_store);

// The configurations of a project of several: the names its count
// promises, as far as the file holds them, and the active one's name.
struct Configurations {
  std::vector<std::string> names;
  std::string active;
};

class IdeProject {
 public:
  IdeProject();
  ~IdeProject();
  IdeProject(const IdeProject&) = delete;
  IdeProject& operator=(const IdeProject&) = delete;

  // False (nothing read) when the file cannot be opened, or is no regular
  // file of sensible size. A relative path is taken from the current
  // folder once, here, so that everything the project names relative to
  // itself stays the same file whatever folder reads it later.
  bool Load(const std::string& path);
  // Absolute.
  const std::string& path() const { return path_; }
  // The project's own folder, which its relative names are taken from.
  std::string Folder() const;
  // A member, include folder or option folder the project names, as the
  // file it means.
  std::string Resolve(std::string_view name) const { return ResolvedPath(Folder(), name); }

  std::string String(std::string_view section, const char* key, std::string_view def = {}) const;
  int32_t Int(std::string_view section, const char* key, int32_t def) const;
  bool Has(std::string_view section, const char* key) const;

  // The form of several configurations (Version PRJVer 1 or later).
  bool HasConfigurations() const { return Int("Version", "PRJVer", 0) >= 1; }
  Configurations ReadConfigurations() const;
  std::string Series() const { return String("CPUTYPE", "CpuSerise"); }

 private:
  std::string path_;
  std::unique_ptr<CPrjFile> file_;
};

// The IDE's macro at the start of path ("%(PRJPATH)\inc": up to the first
// separator) replaced by its value everywhere in text; text unchanged when
// path starts with no macro or the macro has no value of its own.
template <typename Expand>
void ExpandLeadingMacro(std::string& text, std::string_view path, const Expand& expand) {
  if (path.empty() || path.front() != '%') return;
  const std::string macro(path.substr(0, path.find_first_of("/\\")));
  const std::string value = expand(macro);
  if (value.empty() || value == macro) return;
  for (size_t at = text.find(macro); at != std::string::npos; at = text.find(macro, at + value.size()))
    text.replace(at, macro.size(), value);
}

// The compile options of an option file, one switch a line.
struct OptionFile {
  std::vector<std::string> lines;
  // The names of its "-U" lines (the text after the first blank).
  std::vector<std::string> undefined;
};
enum class OptionFileState : uint8_t { kMissing, kRead, kUnreadable };
// The file read; kMissing for none there (or a folder), kUnreadable (with
// errno set) for one that cannot be read.
OptionFileState ReadOptionFile(const std::string& path, OptionFile& out);

// The default-option switch of the data file beside the project: whether
// "-Xdof" stands in its lines after "$0" (up to "$end"); nullopt when the
// file cannot be read.
std::optional<bool> ReadDefaultOptionSwitch(const std::string& data_file);

// The text's lines without their line ends.
std::vector<std::string_view> LinesOf(std::string_view text);

}  // namespace ide_project
