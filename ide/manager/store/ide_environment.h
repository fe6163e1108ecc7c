// The IDE's notations as an IDE project writes them: references to its
// environment entries (${NAME}) and its macros (%(NAME) or
// %(NAME[MODIFIER])) in folders, file names and tool options, with the
// path functions they need. Read-only: neither the IDE's settings nor its
// project file are written.
//
// Paths are this system's: '/' and '\' both separate, '/' is written, a
// path is absolute when it begins with a separator, and there are no
// drives and no short (8.3) forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {
class RegistryStore;
}  // namespace plat

namespace ide_project {

class IdeProject;

// One trailing separator removed (when the last separator ends the path).
void RemoveTrailingBackslash(std::string& path);
// A separator appended unless the path is empty or ends in one (trailing
// blanks after a final separator are dropped).
void AddTrailingBackslash(std::string& path);
// The parts of the mask joined: 1 drive (none here), 2 folder with its
// final separator, 4 name without extension, 8 extension with its dot.
inline constexpr int kPathDrive = 1, kPathFolder = 2, kPathName = 4, kPathExtension = 8;
std::string GetPathParts(std::string_view path, int mask);
// The path relative to the base folder ("../" for each folder of the base
// below the common part); exact comparison.
std::string MakeRelativePath(std::string_view path, std::string_view base);
// The IDE's own settings key of a CPU series.
std::string GetIdeRegistryKey(std::string_view series);

class IdeEnvironment {
 public:
  // project: the IDE project file, read; configuration: its chosen one
  // ("" for a project of version 0, whose sections have no suffix);
  // ide_store: the IDE's settings (null: none); lumtra_setting: the
  // application profile's LUMTRA entry when present.
  IdeEnvironment(std::string project_path, const IdeProject& project, std::string configuration,
                 const plat::RegistryStore* ide_store, std::optional<std::string> lumtra_setting, std::string tool_root,
                 bool shift_jis);

  int GetIdeEnvironmentCount() const;
  bool GetIdeEnvironmentEntry(int index, std::string& name, std::string& value) const;
  // The value of the first entry of that name (references expanded).
  std::optional<std::string> entry_value(std::string_view name) const;
  std::string ExpandEnvironmentReferences(std::string_view text) const;
  // The process environment's value; LUMLANG defaults to SJIS or ASCII.
  std::string GetEnvironmentValue(std::string_view name) const;
  // Kinds 1 ABSPATH (the load module's folder), 2 OBJPATH, 3 LSTPATH,
  // 4 OPTPATH, 5 CONFIGPATH, 6 PRJPATH; other kinds "".
  std::string GetProjectFolder(int kind) const;
  // The path by the modifier; nullopt for a modifier of none of the forms.
  std::optional<std::string> ApplyPathModifier(const std::string& path, const std::string& base,
                                               std::string_view modifier) const;
  // A unique name in the option folder (the file made and removed); "" when
  // none can be made.
  std::string MakeTempFileName() const;
  std::string ExpandProjectMacros(std::string_view text, const std::string& current_file) const;

 private:
  std::string section(const char* stem) const;
  std::string load_module() const;
  std::string absolute(std::string value) const;

  std::string project_path_;
  const IdeProject& project_;
  std::string configuration_;
  const plat::RegistryStore* ide_store_;
  std::optional<std::string> lumtra_setting_;
  std::string tool_root_;
  bool shift_jis_;
};

}  // namespace ide_project
