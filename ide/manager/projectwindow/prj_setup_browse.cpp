// A set-up member added by browsing: an existing set-up file chosen
// anywhere becomes a member of the project's current configuration. A
// file from elsewhere is copied into the project's folder under a name
// no file there has yet, so neither the chosen file nor a set-up already
// in the folder is ever written over.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/save_as.h"

namespace {

constexpr uint32_t kMsgCannotCopy = 8056, kMsgNotFound = 8057;
constexpr int kSetupPath = 4;
constexpr char kSetupFilterJapanese[] = "ｾｯﾄｱｯﾌﾟﾌｧｲﾙ(*.sup)|*.sup|すべて(*.*)|*.*||";
constexpr char kSetupFilter[] = "Set-up files (*.sup)|*.sup|All (*.*)|*.*||";
// More candidates than this and the folder is not worth searching.
constexpr int kMostNames = 10000;

bool copy_into(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += w;
    }
  }
}

// The chosen file copied to a free name of folder: its name, or empty.
// The copy is made whole under a work name first and then linked to its
// name, which fails rather than replace a file that appeared meanwhile.
std::string copy_to_free_name(const std::string& chosen, const std::string& folder) {
  const int in = ::open(chosen.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return {};
  std::string work = folder + ".setup-copy-XXXXXX";
  const int out = ::mkstemp(work.data());
  if (out < 0) {
    ::close(in);
    return {};
  }
  const bool whole = copy_into(in, out) && ::fsync(out) == 0;
  ::close(in);
  const bool closed = ::close(out) == 0;
  std::string result;
  if (whole && closed) {
    const std::string name = ManSplitPathParts(chosen, kManPartName);
    const std::string ext = ManSplitPathParts(chosen, kManPartExt);
    for (int n = 1; n <= kMostNames && result.empty(); ++n) {
      std::string candidate = folder;
      candidate += name;
      if (n > 1) candidate += '_' + std::to_string(n);
      candidate += ext;
      if (candidate.size() >= static_cast<size_t>(PATH_MAX)) break;
      if (::link(work.c_str(), candidate.c_str()) == 0)
        result = candidate;
      else if (errno != EEXIST)
        break;
    }
  }
  ::unlink(work.c_str());
  return result;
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
