/*
 * Covers a save under another name or format in three steps: a dialog request is built, the chosen
 * path is judged, and the project is written. The filter number links them, since
 * ManSaveAsFormatOfFilter turns it into the format that ManSaveProjectAs takes. ManSaveProjectAs
 * itself asks nothing about overwriting or about other projects, so ManPrjSaveAsCheck has to
 * accept the path first.
 */
#include "ide/manager/store/save_as.h"

#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"

namespace {

constexpr uint32_t kMsgOtherProject = 8123, kMsgOldOverCurrent = 8124, kMsgVantosElsewhere = 8125,
                   kMsgFolderMoves = 8672, kMsgOverwrite = 8673, kMsgConvert = 8674;

std::string folder_of(std::string_view path) { return ManSplitPathParts(path, kManPartsDriveFolder); }

}  // namespace

ManFileDialogRequest ManCustomFileDialog(bool open, std::string_view default_ext, std::string_view initial_name,
                                         bool multiple, std::string_view filter) {
  ManFileDialogRequest r;
  r.request.save = !open;
  r.request.default_ext = std::string(default_ext);
  r.request.filter = std::string(filter);
  // The name a caller passes never shows: the field starts empty. Its
  // folder is still where the dialog opens.
  r.request.initial = folder_of(initial_name);
  // Several files make sense only when opening, so a save request drops the flag.
  r.multiple = open && multiple;
  return r;
}

ManSaveAsDialog ManPrjSaveAsDialog(const CManProject& project) {
  ManSaveAsDialog d;
  d.file = ManCustomFileDialog(false, "prj", project.GetFullPath(), false, ManLoadString(kManStrProjectFormatFilter));
  // Replaces the folder cut from the full path with the project's own folder.
  d.file.request.initial = project.GetFolder();
  // Must stay the inverse of ManSaveAsFormatOfFilter, where 2 means the old format and any other
  // number the current one.
  d.filter = project.GetFileFormat() == kManFormatOld ? 2 : 1;
  return d;
}

int ManSaveAsFormatOfFilter(int filter) { return filter == 2 ? kManFormatOld : kManFormatCurrent; }

// With no workspace or no project there is nothing to compare and the answer is 0. The function
// only ever sets converted to 1, so the caller clears it beforehand and reads it only when the
// path is accepted.
int ManPrjSaveAsCheck(CManProject* project, const std::string& path, int filter, int& converted) {
  CManWorkspace* workspace = ManGetWorkspace();
  if (workspace == nullptr || project == nullptr) return 0;
  const int own = project->GetFileFormat() == kManFormatOld ? kManFormatOld : kManFormatCurrent;
  const int chosen = ManSaveAsFormatOfFilter(filter);
  // Over its own file a project may keep its format or, once the user agrees, move from the old to
  // the current one; the way back is refused.
  if (ManEqualNoCase(path, project->GetFullPath())) {
    if (own == kManFormatCurrent && chosen == kManFormatOld) {
      ManMessageBox(kMsgOldOverCurrent);
      return 1;
    }
    if (own == kManFormatOld && chosen == kManFormatCurrent) {
      if (ManMessageBox(kMsgConvert, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk) return 1;
      converted = 1;
    }
  } else {
    // The workspace tells its projects apart by name without case: a
    // second file that differs in case alone could not be told from the
    // first.
    for (ManPos p = workspace->GetFirstProjectPos(); p != nullptr;) {
      CManProject* other = workspace->GetNextProject(p);
      if (other != nullptr && ManEqualNoCase(path, other->GetFullPath())) {
        ManMessageBox(kMsgOtherProject);
        return 1;
      }
    }
    // A VANTOS project in the old format can take the current one only over its own file, so any
    // other path is refused.
    if (own == kManFormatOld && chosen == kManFormatCurrent && project->GetKind() == kManProjectVantos) {
      ManMessageBox(kMsgVantosElsewhere);
      return 1;
    }
  }
  if (!ManEqualNoCase(folder_of(project->GetFullPath()), folder_of(path)) &&
      ManMessageBox(kMsgFolderMoves, {}, {}, 0, kManBoxOkCancel) != kManAnswerOk)
    return 1;
  std::string existing;
  // The name must be derived just as ManSaveProjectAs derives it, or the wrong file would be asked
  // about: for demo.prj both use demo.dat.
  const std::string data = ManPathWithNewName(path, ".dat");
  if (ManCheckFileExists(path, 0)) existing += path + "\n";
  if (ManCheckFileExists(data, 0)) existing += data + "\n";
  // One question lists both files. The project's own file counts as existing too, so saving over
  // it is also asked about.
  if (!existing.empty() && ManMessageBox(kMsgOverwrite, {}, existing, 0, kManBoxOkCancel) != kManAnswerOk) return 1;
  return 0;
}

int ManSaveProjectAs(CManProject& project, const std::string& path, int format) {
  if (path.empty() || (format != kManFormatOld && format != kManFormatCurrent)) return 0;
  // ManSaveProjectFile takes path and format from the project itself, so the new values have to be
  // set before the save; these copies put the old ones back if it fails.
  const std::string old_folder = project.GetFolder(), old_name = project.GetName(),
                    old_data = project.GetDataFileName();
  const int old_format = project.GetFileFormat();
  // The older format saved as the current one is converted first: a
  // real-time-OS project's kernel files go to its configuration's folder.
  if (old_format == kManFormatOld && format == kManFormatCurrent && !project.ConvertToMultiConfig()) return 0;
  project.SetFolder(folder_of(path));
  project.SetFileName(ManSplitPathParts(path, kManPartsNameExt));
  project.SetDataFileName(ManPathWithNewName(path, ".dat"));
  project.SetFileFormat(format);
  // The 1 makes the save show its own message on failure, so none is added here.
  if (!ManSaveProjectFile(project, 1)) {
    project.SetFolder(old_folder);
    project.SetFileName(old_name);
    project.SetDataFileName(old_data);
    project.SetFileFormat(old_format);
    return 0;
  }
  project.ClearModified();
  ManPrjPageSetItemText(project.GetTreeItem(), project.GetName());
  // The workspace names its projects by their files.
  if (CManWorkspace* w = project.GetWorkspace()) w->MarkModified();
  return 1;
}
