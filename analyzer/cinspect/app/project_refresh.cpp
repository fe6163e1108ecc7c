/*
 * Refreshing is one pass over the application's file list: take an image of the options, add or
 * remove stack entries, count the kinds, drop files that are gone, check the databases, then take
 * a second image. A difference between the images marks the project as modified. Entries leave
 * through removeEntry, because project_files owns the CProjectFile objects while the project bar
 * and the project's source list are given pointers to them. The memory of reported stack files
 * outlives a call and belongs to one project at a time.
 */
#include "analyzer/cinspect/app/project_refresh.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/app/option_signature.h"
#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/app/reanalysis.h"
#include "common/srcgui/model/details_box.h"
#include "platform/paths.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

constexpr int kFamilyAnsi = 3;
constexpr int kFamily513 = 1;
constexpr int kTextStackFilesMissing = 3681;
constexpr int kTextFilesMissing = 3233;

bool is_folder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void erase_path(std::vector<std::string>& list, const std::string& path) {
  std::erase_if(list, [&](const std::string& s) { return same_path(s, path); });
}

}  // namespace

// With output folder "/w/out" this gives "/w/out/", and "/w/out/rp/" when the family is 1 and rp
// is not 0. An empty output folder gets no slash, so the result is then empty or the relative
// "rp/".
std::string ProjectRefresh::StackFolder() const {
  std::string folder = app_.project.output_folder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (app_.project.family == kFamily513 && app_.project.rp != 0) folder += "rp/";
  return folder;
}

// The owning list is erased last, since that destroys the object the bar and p.sources may still
// point to. Pass a copy of the path, not a reference into the CProjectFile being removed.
void ProjectRefresh::removeEntry(const std::string& path) {
  frame_.project_bar().frame().RemoveEntryByPath(path);
  CAnaProject& p = app_.project;
  std::erase_if(p.sources, [&](const CProjectFile* f) { return f && same_path(f->path(), path); });
  erase_path(p.headers, path);
  erase_path(p.stack_files, path);
  erase_path(p.rp_stack_files, path);
  std::erase_if(app_.project_files,
                [&](const std::unique_ptr<CProjectFile>& f) { return f && same_path(f->path(), path); });
}

bool ProjectRefresh::DropMissingProjectFiles() {
  // Paths are copied out first because removeEntry erases from the list being walked here.
  std::vector<std::string> missing;
  for (const std::unique_ptr<CProjectFile>& f : app_.project_files)
    if (f && !IsRegularFile(f->path())) missing.push_back(f->path());
  if (missing.empty()) return true;
  for (const std::string& path : missing) removeEntry(path);
  app_.project.modified = true;
  srcgui::MessageBoxWithDetails(srcgui::kBoxExclamation, ui::text(kTextFilesMissing), missing, nullptr);
  return false;
}

bool ProjectRefresh::RefreshProjectTree(const OptionSignature* before) {
  frame_.refreshing = true;
  // Taken before tavro can be forced to 0 below, so that change also counts as a modification.
  const OptionSignature first(app_);
  CAnaProject& p = app_.project;
  if (p.family == kFamilyAnsi) p.tavro = 0;
  frame_.project_bar().frame().ShowStackTab(p.tavro == 0);
  if (p.tavro == 0) {
    p.database_files.clear();
    p.stack_files.clear();
    std::vector<std::string> stacks;
    for (const std::unique_ptr<CProjectFile>& f : app_.project_files)
      if (f && f->kind == kKindStack) stacks.push_back(f->path());
    for (const std::string& s : stacks) removeEntry(s);
  } else {
    const std::string folder = StackFolder();
    if (!is_folder(folder) && !CreateFolderTree(folder)) return false;
    std::vector<std::string> sources;
    for (const std::unique_ptr<CProjectFile>& f : app_.project_files)
      if (f && f->kind == kKindSource) sources.push_back(f->path());
    // The list of reported files is the project's own.
    if (reportedFor_ != p.project_file) {
      ProjectClosed();
      reportedFor_ = p.project_file;
    }
    std::vector<std::string> report;
    for (const std::string& source : sources) {
      const std::string stack = folder + plat::base_name_of(source) + ".stk";
      // An existing entry is skipped without a look at the disk; if its file is gone,
      // DropMissingProjectFiles takes it out further down.
      if (FindProjectFile(app_.project_files, stack, nullptr)) continue;
      if (IsRegularFile(stack)) {
        app_.project_files.push_back(std::make_unique<CProjectFile>(stack, kKindStack));
        frame_.project_bar().frame().AddFile(app_.project_files.back().get());
        p.active_stack_list().push_back(stack);
        continue;
      }
      // Each missing stack file is named once for the project.
      const bool known = std::any_of(reported_.begin(), reported_.end(),
                                     [&](const std::string& r) { return same_path(r, stack); });
      // After a project change both the list and the flag are reset, so the first pass reports
      // every missing file and later passes only new ones.
      if (!reportedMade_ || !known) report.push_back(stack);
      if (!known) reported_.push_back(stack);
    }
    reportedMade_ = true;
    if (!report.empty()) {
      srcgui::MessageBoxWithDetails(srcgui::kBoxExclamation, ui::text(kTextStackFilesMissing), report, &doNotShow_);
      p.modified = true;
    }
  }
  int sources = 0, stacks = 0, headers = 0;
  for (const std::unique_ptr<CProjectFile>& f : app_.project_files) {
    if (!f) continue;
    sources += f->kind == kKindSource;
    stacks += f->kind == kKindStack;
    headers += f->kind == kKindHeader;
  }
  p.source_count = sources;
  p.stack_count = stacks;
  p.header_count = headers;
  // An empty project skips both checks and keeps its database_complete value.
  if (!app_.project_files.empty()) {
    DropMissingProjectFiles();
    std::vector<StaleEntry> stale;
    p.database_complete = CheckDatabaseFiles(app_, DependencyState{}, stale) ? 1 : 0;
  }
  frame_.refreshing = false;
  const OptionSignature second(app_);
  if (app_.test_mode) {
    const std::string title = plat::base_name_of(p.project_file);
    second.DumpToTempFile(title + std::to_string(static_cast<long>(std::time(nullptr))));
  }
  // The caller's image catches changes made before this call, which the first image already
  // contains.
  if (second.Differs(first) || (before && second.Differs(*before))) p.modified = true;
  return true;
}

}  // namespace cinspect
