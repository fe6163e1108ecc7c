// An IDE project (.prj) taken over as an analysis project: its chosen
// configuration, its CPU series and CPU (with the chip family from the
// IDE's CPU-information file), its members, the compile options of its
// option folder and the default-option switch of its data file. The IDE's
// files are read by the project manager's importer, never written; this
// maps them onto the analysis project.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/cinspect/app/ana_project.h"
#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/options/project_dialogs.h"

namespace plat {
class RegistryStore;
}

namespace cinspect {

// The format word of a project taken over from the IDE or the checker:
// its first save asks to store it as an analysis project.
inline constexpr int kImportedProjectFormat = 4;

struct ImportContext {
  bool japanese_interface = true;
  bool shift_jis = false;
  std::string tool_root;                      // without a final '/'
  std::optional<std::string> lumtra_setting;  // the profile's LUMTRA entry
  int chip_sub_kind = 0;                      // the application's
  // The compiler's own include folders, never taken as the project's.
  std::vector<std::string> standard_includes;
  // The IDE's settings of a series; null when it has none.
  std::function<const plat::RegistryStore*(const std::string& series)> ide_store;
  // The configuration chosen in the list; nullopt when cancelled.
  std::function<std::optional<std::string>(CPrjConfigSelectDlg&)> choose_configuration;
  // A CPU-information file the user picks; nullopt when none.
  std::function<std::optional<std::string>()> choose_cpu_file;
};

struct ImportResult {
  int answer = -1;  // -1 not an IDE project, 0 options not read, 1 read, 2 cancelled
  std::string configuration;
  std::string chip;       // the chip family name
  std::string cpu_macro;  // the CPU's predefined macro
  int chip_sub_kind = 0;
  bool converted = false;  // the option file was read into the record
};

// The chip family's predefined macro and sub-kind (nullopt: unchanged).
struct ChipMacro {
  std::string macro;
  std::optional<int> sub_kind;
};
ChipMacro chip_macro_of(int family, const std::string& chip);

ImportResult ImportIdeProject(const std::string& path, CAnaProject& p, ProjectFiles& files, const ImportContext& context);

}  // namespace cinspect
