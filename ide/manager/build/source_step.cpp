/*
 * Does the work around one compiler or assembler call and folds the results of its parts into one
 * number. ManBeginSourceStep fills a ManSourceStep, the caller runs its command, and
 * ManEndSourceStep reads the same object to tidy up and record, so one object goes through both
 * halves in that order. A result below 0 stands for something that did not start, and otherwise a
 * higher number is worse.
 */
#include "ide/manager/build/source_step.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "ide/manager/build/engine.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/options/include_list.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/tempfile.h"

namespace {

// The customize-build lists around a source's tool.
inline constexpr int kListAsmBefore = 0, kListCcBefore = 2;
inline constexpr uint32_t kMsgNoCommandLine = 8111;

// Two results as one: a run that did not start (below 0) is never hidden
// by a worse code of one that did, so the build reports it and stops.
int worse(int a, int b) { return a < 0 || b < 0 ? std::min(a, b) : std::max(a, b); }

// The file written under a work name beside it and renamed over the
// target when whole: a failed copy leaves no half list behind.
bool copy_whole(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string work = to + ".m513tmp";
  fs::copy_file(from, work, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    fs::remove(work, ec);
    return false;
  }
  if (!plat::replace_file(work, to)) {
    fs::remove(work, ec);
    return false;
  }
  return true;
}

// The assembler writes its list beside the project; the list folder is
// where the configuration keeps it.
int move_list_file(CManConfig* config, CManFileMember* member) {
  std::string list;
  // No list name means there is nothing to move, which counts as success.
  if (!config->GetAssemblerListName(member, list)) return 0;
  CManProject* project = config->GetProject();
  const std::string written = project->GetFolder() + ManSplitPathParts(member->GetName(), kManPartName) +
                              ManSplitPathParts(list, kManPartExt);
  // When both paths are the same the file is already in place, and going on would delete the list
  // just written at the end.
  if (written == list || !ManCheckFileExists(written, 0)) return 0;
  if (!copy_whole(written, list)) {
    ManOutputLine(kManStrListNotMoved);
    // ManEndSourceStep takes this 3 as the step's result in place of the compiler's own code.
    return 3;
  }
  // The original goes only once the copy is whole, so a failed move still leaves a readable list
  // in the project folder.
  ManDeleteFiles(written, 1);
  return 0;
}

// The include list the tool wrote for the source, recorded as the
// source's dependencies in the configuration: 1, or 0.
int record_includes(ManSourceStep& step) {
  if (step.include_list.empty()) return 1;
  std::vector<std::string> files, notes;
  ManReadIncludeList(ManCurrentFolder(), step.include_list, files, notes);
  ManRemoveOutputs({step.include_list});
  return step.config->UpdateMemberDependencies(step.member, std::move(files), kManNameFull) ? 1 : 0;
}

}  // namespace

std::string ManCurrentFolder() {
  std::string folder(PATH_MAX, '\0');
  if (::getcwd(folder.data(), folder.size()) == nullptr) return {};
  // The buffer still has its full PATH_MAX length here. It is cut at the terminator first, or the
  // slash would land behind the padding; the root folder keeps its single slash.
  folder.resize(std::char_traits<char>::length(folder.c_str()));
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

void ManEchoStep(CManConfig* config, CToolOption* option, CManPrjMember* member, const std::string& command,
                 const std::string& text) {
  if (!ManGetShowCompileOptions()) return;
  std::string option_file;
  config->GetToolFileName(option, member, option_file, kManFileOption);
  ManEchoCommand(ManReadOption(kManOptDisplayHideOption, 0) ? command : text, option_file);
}

void ManRemoveOutputs(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    struct stat st;
    // lstat looks at the link itself, so a symbolic link is removed and the file it points to
    // stays.
    if (!path.empty() && ::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
      ::unlink(path.c_str());
  }
}

int ManCheckSourceFile(const std::string& path) {
  struct stat st;
  // stat follows links, so a link to a regular file passes. A path that cannot be looked up gives
  // 0 too and is left for the tool to report.
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return 0;
  ManOutputLine(kManStrNotRegularFile, path + " ");
  return 2;
}

std::optional<int> ManBeginSourceStep(CManBuilder& builder, CManConfig* config, CManFileMember* member, int kind,
                                      int rewrite, ManSourceStep& step) {
  if (config == nullptr || member == nullptr || config->GetProject() == nullptr) return -1;
  step.config = config;
  step.member = member;
  step.kind = kind;
  step.file = member->GetFullPath();
  // The list's result is only kept for the final sum; a bad one does not keep the tool from
  // running.
  step.before =
      builder.RunCommandList(kind == kManToolCompiler ? kListCcBefore : kListAsmBefore, step.file, config, member);
  std::string text;
  if (!config->PrepareToolCommand(member, kind, step.command, text, rewrite)) {
    ManOutputLine(kMsgNoCommandLine);
    return -1;
  }
  // The second half hands the current folder to ManReadIncludeList, so the process must still be
  // in this folder when ManEndSourceStep runs.
  if (!ManEnterProjectDirectory(config->GetProject())) return -1;
  step.option = config->GetToolOption(kind, member, 1);
  if (!step.option) return -1;
  ManEchoStep(config, step.option.get(), member, step.command, text);
  ManOutputLine(0, member->GetName());
  // A before list that gave 1 and a refused source make 2; a before list that gave -1 keeps the
  // step at -1.
  if (const int refused = ManCheckSourceFile(step.file)) return worse(step.before, refused);
  std::string object, pattern;
  if (config->GetToolFileName(step.option.get(), member, object, kManFileObject)) step.outputs.push_back(object);
  if (step.option->GetTpiFileName(pattern, kManNameBuffer)) ManExpandResponseMacros(pattern, step.include_list, config, member);
  return std::nullopt;
}

int ManEndSourceStep(CManBuilder& builder, ManSourceStep& step, int result) {
  int r = result;
  // A compiler that did not start wrote no list, so an older one is not moved in its name.
  if (step.kind == kManToolCompiler && r >= 0) {
    if (const int moved = move_list_file(step.config, step.member)) r = moved;
  }
  // This goes by the tool's own result, not by r: a compile that gave 0 but whose list could not
  // be moved returns at least 3 and still keeps its good object.
  if (ManToolFailed(result)) ManRemoveOutputs(step.outputs);
  // A stopping result leaves without the after list, and the include list is dropped unread, so
  // the dependencies recorded earlier stay.
  if (ManStopsBuild(r)) {
    ManRemoveOutputs({step.include_list});
    return r;
  }
  int worst = worse(step.before, r);
  if (!record_includes(step)) return 3;
  // Each after list sits one above its before list: 3 for the compiler, 1 for the assembler.
  const int after = step.kind == kManToolCompiler ? kListCcBefore + 1 : kListAsmBefore + 1;
  return worse(worst, builder.RunCommandList(after, step.file, step.config, step.member));
}
