// A set-up member added by browsing: an existing set-up file chosen
// anywhere becomes a member of the project's current configuration. A
// file from elsewhere is copied into the project's folder under a name
// no file there has yet, so neither the chosen file nor a set-up already
// in the folder is ever written over.
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <span>
#include <string>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/store/save_as.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

namespace {

constexpr uint32_t kMsgCannotCopy = 8056, kMsgNotFound = 8057;
constexpr int kSetupPath = 4;
constexpr char kSetupFilterJapanese[] = "ｾｯﾄｱｯﾌﾟﾌｧｲﾙ(*.sup)|*.sup|すべて(*.*)|*.*||";
constexpr char kSetupFilter[] = "Set-up files (*.sup)|*.sup|All (*.*)|*.*||";
// More candidates than this and the folder is not worth searching.
constexpr int kMostNames = 10000;

// The chosen file copied to a free name of folder: its name, or empty.
// Each copy is made whole under a work name and named only where no file
// stands, so a file that appeared meanwhile is never replaced.
std::string copy_to_free_name(const std::string& chosen, const std::string& folder) {
  plat::InputFile in;
  if (in.read(chosen) != plat::InputFault::kNone) return {};
  const std::span<const uint8_t> bytes = in.bytes();
  const std::string name = ManSplitPathParts(chosen, kManPartName);
  const std::string ext = ManSplitPathParts(chosen, kManPartExt);
  plat::OutputFile::Options options;
  options.no_replace = true;
  options.sync = true;
  for (int n = 1; n <= kMostNames; ++n) {
    std::string candidate = folder;
    candidate += name;
    if (n > 1) candidate += '_' + std::to_string(n);
    candidate += ext;
    if (candidate.size() >= static_cast<size_t>(PATH_MAX)) break;
    struct stat st{};
    if (::lstat(candidate.c_str(), &st) == 0) continue;
    plat::OutputFile out;
    if (!out.open(candidate, "wb", options)) break;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
    if (out.finish(written)) return candidate;
    // Taken between the look and the naming: the next name.
    if (!written || ::lstat(candidate.c_str(), &st) != 0) break;
  }
  return {};
}

}  // namespace

int PrjAddBrowsedSetup(CManProject& project, const std::string& chosen) {
  CManConfig* config = project.GetCurrentConfig();
  if (config == nullptr || chosen.empty()) return 0;
  struct stat st{};
  if (::stat(chosen.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    ManMessageBox(kMsgNotFound, {}, chosen);
    return 0;
  }
  ManSetManagerPath(kSetupPath, ManSplitPathParts(chosen, kManPartDrive | kManPartFolder));
  for (ManPos p = config->GetFirstSetupFilePos(); p != nullptr;)
    if (ManEqualNoCase(config->GetNextSetupFile(p)->GetFullPath(), chosen)) return 0;  // a member already
  const std::string folder = project.GetFolder();
  std::string file = chosen;
  if (!ManEqualNoCase(ManSplitPathParts(chosen, kManPartDrive | kManPartFolder), folder)) {
    file = copy_to_free_name(chosen, folder);
    if (file.empty()) {
      ManMessageBox(kMsgCannotCopy, {}, chosen);
      return 0;
    }
  }
  std::string relative;
  ManMakeRelativePath(file, relative, folder);
  if (!ManAddSetupFile(relative, config)) return 0;
  project.MarkModified();
  return 1;
}

int PrjBrowseSetup(CManProject& project) {
  ManFileDialogRequest request =
      ManCustomFileDialog(true, "sup", ManGetManagerPath(kSetupPath), false,
                          (ManGetHost().language_id() & 0xffff) == kManLanguageJapanese ? kSetupFilterJapanese
                                                                                        : kSetupFilter);
  std::vector<std::string> paths;
  if (!ManGetHost().file_dialog(request, paths) || paths.empty() || paths.front().empty()) return 0;
  return PrjAddBrowsedSetup(project, paths.front());
}
