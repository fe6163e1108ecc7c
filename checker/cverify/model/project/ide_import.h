// An IDE project (.prj) taken into the checker project just made for it:
// the target family from its CPU series, the chip and its CPU kind from
// the IDE's chip list, the compile options of its option file (.opc) and
// option data (.dat), and its C sources with the headers they depend on.
// The IDE's files are read by the project manager's importer, never
// written; this maps them onto the checker project.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class ProfileFile;
class RegistryStore;
}  // namespace plat

namespace cverify::project {

class ProjectSession;

struct ImportContext {
  // The IDE's settings of a CPU series (Software\Kelvora\Meridax\Meridax<series>);
  // null when it has none.
  std::function<const plat::RegistryStore*(const std::string& series)> ide_store;
  std::optional<std::string> lumtra_setting;  // the application's Meridax\LUMTRA
  std::string tool_root;                      // the installation folder
  bool shift_jis = false;
  // A chip list the user picks after being told none was found; nullopt
  // when he gives it up.
  std::function<std::optional<std::string>()> choose_chip_list;
};

// The program's context: the IDE's settings read from the user's store,
// the tool root and LUMTRA of the application's settings, the chip list
// chosen in a file dialog. The IDE's store is kept in holder.
ImportContext app_import_context(ProjectSession& session, std::unique_ptr<plat::RegistryStore>& holder);

// The IDE's compiler options of one family into the project file, its
// relative include folders taken from project_folder (kept as they stand
// when that is empty). False when the file exists but cannot be read.
bool ConvertIdeOptions(int family, const std::string& opc_path, plat::ProfileFile& project, bool configurations,
                       const std::function<std::string(const std::string&)>& expand_macros,
                       const std::string& project_folder);

// The whole import; false only when the member-list files cannot be
// written (the caller tells the user).
bool ImportIdeProject(const std::string& ide_project, ProjectSession& session, const ImportContext& context);

}  // namespace cverify::project
