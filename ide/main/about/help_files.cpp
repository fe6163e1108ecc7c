/*
 * Finds the help and support files by trying a file name in a list of folders joined with ";".
 * FindHelpFiles and FindSupportTextFile build the name from string resources chosen by the
 * interface language, and SearchFolders returns the first regular file that matches. FindHelpFiles
 * also passes its results on, to the ui library and through the debugger's binder, so the debugger
 * should be bound before it runs.
 */
#include "ide/main/about/help_files.h"

#include <sys/stat.h>

#include "common/ui/model/help.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/modules/binders/debugger_binder.h"
#include "ide/main/texts/strings.h"
#include "platform/paths.h"

namespace hq {
namespace {

inline constexpr int kStrHelpPrefix = 8020, kStrHelpJa = 8026, kStrHelpEn = 8027, kStrCommandHelpJa = 8028,
                     kStrCommandHelpEn = 8029, kStrSupportJa = 8032, kStrSupportEn = 8033;

bool is_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The order is the priority. The help path of the settings goes in as it stands, so it may itself
// hold several folders separated by ";".
std::string help_folders(const CIdeApp& app) {
  const std::string series = app.series();
  std::string folders = app.help_path();
  folders += ';';
  folders += plat::with_trailing_separator(ToolRoot(app)) + "lib/" + series + "/";
  folders += ';';
  folders += ProgramFolder(app) + "../lib/" + series + "/";
  folders += ';';
  folders += ProgramFolder(app);
  return folders;
}

}  // namespace

std::string SearchFolders(std::string_view folders, std::string_view name) {
  size_t at = 0;
  // With at equal to the size, one more empty entry is read and skipped; at then becomes size + 1
  // and the loop ends. An empty list therefore finds nothing.
  while (at <= folders.size()) {
    size_t end = folders.find(';', at);
    if (end == std::string_view::npos) end = folders.size();
    const std::string_view folder = folders.substr(at, end - at);
    if (!folder.empty()) {
      const std::string path = plat::with_trailing_separator(folder) + std::string(name);
      if (is_file(path)) return path;
    }
    at = end + 1;
  }
  return {};
}

std::string ToolRoot(const CIdeApp& app) { return app.tool_root().empty() ? plat::tool_root() : app.tool_root(); }

std::string ProgramFolder(const CIdeApp& app) {
  (void)app;
  return plat::program_dir();
}

std::string FindHelpFiles(const CIdeApp& app) {
  const bool english = app.englishUi() != 0;
  const std::string prefix(string_resource(kStrHelpPrefix));
  const std::string folders = help_folders(app);
  const std::string name = prefix + std::string(string_resource(english ? kStrHelpEn : kStrHelpJa));
  std::string help = SearchFolders(folders, name);
  // The name without a folder is still set, so the ui library has a help file name even when the
  // search fails.
  if (help.empty()) help = name;
  ui::set_help_file(help);
  const std::string command =
      SearchFolders(folders, prefix + std::string(string_resource(english ? kStrCommandHelpEn : kStrCommandHelpJa)));
  // When no command help file is found the debugger is not called and keeps the path it had.
  if (!command.empty()) CallUxDebSetCommandHelpPath(command.c_str());
  return help;
}

std::string FindSupportTextFile(const CIdeApp& app) {
  const bool english = app.englishUi() != 0;
  const std::string name = std::string(string_resource(kStrHelpPrefix)) + app.series() +
                           std::string(string_resource(english ? kStrSupportEn : kStrSupportJa));
  const std::string folders = plat::with_trailing_separator(ToolRoot(app)) + ";" + ProgramFolder(app) + "../";
  return SearchFolders(folders, name);
}

}  // namespace hq
