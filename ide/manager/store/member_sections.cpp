// The member sections: the project's members and folders as the project
// window shows them, and per configuration its target and the members
// that take part, with their build flags and include files.
#include <cstdio>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "platform/nocase.h"

namespace {

constexpr uint32_t kManMsgTargetFolderMissing = 8069, kManMsgSetFoldersAgain = 8318;
// The two results check_target_folder acts on; any other value from ManCheckDirectoryPath lands in
// its default case and is reported as a bad path.
constexpr int kManDirExists = 1, kManDirMissing = 0;

// Line n of a section is keyed "Fn" and line j below it "Fn-j": key_of(4) is F4, key_of(4, 2) is
// F4-2. Readers and writers share these helpers, so a change here changes the file format on both
// sides.
std::string key_of(int n) { return ManCat("F", n); }
std::string key_of(int n, int j) { return ManCat("F", n, "-", j); }

// Hands the profile's result straight on; the callers treat 0 as failure and give up the whole
// section.
int add(std::string_view section, const std::string& key, const std::string& value) {
  return ManProfileAddString(section, key.c_str(), value.c_str());
}

// Joins the folder names from the top down to the item itself with backslashes, with none at
// either end, as in "Src\Drivers". find_folder_item takes such a path apart again.
std::string tree_path(ManTreeItem item) {
  std::string path;
  for (const std::string& name : ManPrjPageGetFolderNames(item, true)) {
    if (!path.empty()) path += '\\';
    path += name;
  }
  return path;
}

// Decides both who gets an OutName line and who has dependency lines read, so the writers and
// readers here stay in step on it.
bool is_source(int kind) { return ManIsCompileInput(kind); }

// Writes the item's files first and then its folders, each followed by its own contents. A file
// line does not name its folder: the reader puts it into the folder line read last, so a file
// written after a subfolder would end up in that subfolder. With a.c and a folder Src holding b.c,
// F1 is a.c, F2 is Src and F3 is b.c. The counter n is shared by reference through the recursion
// and leaves as the next free number.
int write_tree(CManProject& project, ManTreeItem item, int& n) {
  for (ManTreeItem c = ManPrjPageGetChildItem(item); c != nullptr; c = ManPrjPageGetNextSiblingItem(c)) {
    // A sub-project link has no object, or one that is not a member; the cast then gives null and
    // the link is skipped.
    auto* member = dynamic_cast<CManPrjMember*>(ManPrjPageGetItemObject(c));
    if (member == nullptr || member->GetKind() == kManKindFolder) continue;
    // Only members of the project itself: the fixed folders' contents
    // (include files, set-up files) are never met, as they sit below
    // folders this pass passes over.
    if (!ManKindHasRun(member->GetKind())) continue;
    ManGetHost().dispatch_paint();
    char head[64];
    // The leading number is always 0 in this section. ManPrjReadMemberSection parses it but does
    // not use it; dependency counts stand in the configuration's own section.
    std::snprintf(head, sizeof head, "%d %s ", 0, ManMemberKindLetter(member->GetKind()).c_str());
    if (!add("MEMBER", key_of(n), head + member->GetRelativePath(0))) return 0;
    if (is_source(member->GetKind())) {
      const std::string base = member->GetOutputBaseName();
      // The output name is written only where it differs, case aside, from the name the member
      // would have anyway: a.c with the base name "A" gets no line, with "boot" it gets one.
      if (!base.empty() && !plat::equal_nocase(base, ManSplitPathParts(member->GetName(), kManPartName)))
        if (!add("MEMBER", ManCat("F", n, "-OutName"), base)) return 0;
    }
    // Advanced only after the OutName line, which has to carry the same number as its member.
    ++n;
  }
  // Every folder of the item, wherever it stands: one added since the
  // tree was last sorted waits behind the files and the links, and a
  // folder not written loses its members on the next read.
  for (ManTreeItem c = ManPrjPageGetChildItem(item); c != nullptr; c = ManPrjPageGetNextSiblingItem(c)) {
    auto* folder = dynamic_cast<ManFolderItem*>(ManPrjPageGetItemObject(c));
    // Folders with an extra value of 0 are the project's own, the ones the memory page sorts
    // behind the files. Neither they nor what lies below them is written, as the recursion is not
    // reached.
    if (folder == nullptr || folder->GetExtraValue() == 0) continue;
    // A folder line holds the whole path from the top, since the reader finds the parent folder by
    // it.
    if (!add("MEMBER", key_of(n), "0 f " + tree_path(c))) return 0;
    ++n;
    if (!write_tree(project, c, n)) return 0;
  }
  return 1;
}

// The folder item at the backslash path below the project's item.
ManTreeItem find_folder_item(CManProject& project, std::string_view path) {
  // The search starts at the project's item, so an empty path gives the project's item itself.
  ManTreeItem at = project.GetTreeItem();
  size_t start = 0;
  while (start < path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    start = end + 1;
    // Empty parts are passed over, so "Src\Drivers\" with its trailing backslash, as the reader
    // keeps it, finds the same item as "Src\Drivers".
    if (name.empty()) continue;
    ManTreeItem next = nullptr;
    for (ManTreeItem c = ManPrjPageGetChildItem(at); c != nullptr; c = ManPrjPageGetNextSiblingItem(c)) {
      auto* folder = dynamic_cast<ManFolderItem*>(ManPrjPageGetItemObject(c));
      if (folder != nullptr && plat::equal_nocase(folder->GetName(), name)) {
        next = c;
        break;
      }
    }
    // One missing part ends the search; a partly matched path is not returned.
    if (next == nullptr) return nullptr;
    at = next;
  }
  return at;
}

// Lets a refused InsertMember, which gives a null position, be tested as a null member.
CManPrjMember* member_at(ManPos pos) { return pos != nullptr ? ManList<CManPrjMember>::GetAt(pos) : nullptr; }

// The target's folder as the file names it, checked and made if the user
// wants: 1 to go on, 0 for Cancel or a folder that cannot be made.
int check_target_folder(CManProject& project, const std::string& folder) {
  // A target without a folder has nothing to check or make.
  if (folder.empty()) return 1;
  std::string full;
  // If no full path can be made, the text from the file is checked as it stands.
  if (!ManMakeFullPath(folder, full, project.GetFolder())) full = folder;
  switch (ManCheckDirectoryPath(full)) {
    case kManDirExists: return 1;
    case kManDirMissing: {
      // Cancel stops the read. Yes goes on only if the folder could be made. No goes on without
      // the folder, after telling the user to set the folders again.
      const int answer = ManMessageBox(kManMsgTargetFolderMissing, {}, full, 0, kManBoxYesNoCancel);
      if (answer == kManAnswerCancel) return 0;
      if (answer == kManAnswerYes) return ManCreateDirectoryPath(full) ? 1 : 0;
      ManMessageBox(kManMsgSetFoldersAgain);
      return 1;
    }
    // A path that is no usable folder is reported but does not stop the read; the caller stores it
    // as the file gave it.
    default:
      ManMessageBox(kManMsgBadFolderPath, {}, full);
      ManMessageBox(kManMsgSetFoldersAgain);
      return 1;
  }
}

}  // namespace

int ManPrjWriteMemberSection(CManProject& project, const std::string&) {
  // The number of the next line to write. It starts at 1 because F0 holds the count.
  int n = 1;
  // The count is of the lines written: members the tree does not hold
  // (none in a window, every one in a host without a page) are not lines.
  const size_t at = ManProfileCurrent()->Sections().size();
  // F0 is put in ahead of the lines with a count of 0, as the number of lines is only known at the
  // end; the last statement sets the real value.
  if (!ManProfileAddString("MEMBER", "F0", "0")) return 0;
  if (!write_tree(project, project.GetTreeItem(), n)) return 0;
  // Kernel objects get no tree item when they are read, so write_tree cannot meet them. They are
  // taken from the project's member list instead and written after the tree.
  for (ManPos p = project.GetFirstMemberOfKind(kManKindKernelObject); p != nullptr;) {
    CManPrjMember* k = project.GetNextMemberOfKind(p, kManKindKernelObject);
    // The walk by kind can end with a null member while the position is still set, so both are
    // tested.
    if (k == nullptr) break;
    if (!add("MEMBER", key_of(n), "0 k " + k->GetRelativePath(0))) return 0;
    ++n;
  }
  (void)at;
  // n is one past the last line written: after F1 to F3 it is 4 and the count becomes 3.
  return ManProfileWriteString("MEMBER", "F0", std::to_string(n - 1).c_str());
}

int ManPrjReadMemberSection(CManProject& project, const std::string& path) {
  const int count = ManProfileGetInt("MEMBER", "F0", 0);
  // The path of the folder that file lines now go into, with a trailing backslash, or empty for
  // the project itself. It has to change together with parent, the tree item for the same folder.
  std::string current;
  ManTreeItem parent = project.GetTreeItem();
  std::string line, name;
  for (int i = 1; i <= count; ++i) {
    ManGetHost().dispatch_paint();
    int number = 0, kind = 0;
    if (!ManPrjReadChecked("MEMBER", key_of(i).c_str(), line, path, 1)) return 0;
    if (!ManParseMemberLine(line, number, kind, name)) return 0;
    if (kind == kManKindFolder) {
      // Splits the path into parent and own name, leaving the backslash on the parent:
      // "Src\Drivers" gives "Src\" and "Drivers", and "Src" gives an empty parent.
      const size_t cut = name.rfind('\\');
      const std::string dir = cut == std::string::npos ? std::string() : name.substr(0, cut + 1);
      const std::string own = cut == std::string::npos ? name : name.substr(cut + 1);
      // A folder directly inside the current one needs no search. Going from "Src\Drivers\" to
      // "Lib" does: its parent path is empty, so the search gives the project's item.
      if (!plat::equal_nocase(dir, current)) {
        current = dir;
        parent = find_folder_item(project, dir);
        // With the parent unknown the folder is dropped, and the file lines that follow go
        // directly under the project until the next folder line.
        if (parent == nullptr) {
          current.clear();
          parent = project.GetTreeItem();
          continue;
        }
      }
      ManFileEntryPair entry(own, project.GetFolder(), 0, &project);
      const ManPos pos = project.InsertMember(entry, kManKindFolder, 1, 1);
      // If the folder is not taken, parent still names the folder around it, so its files are put
      // there and are not lost.
      if (pos == nullptr) continue;
      // The cast is unchecked and relies on InsertMember making a ManFolderItem for the folder
      // kind.
      auto* folder = static_cast<ManFolderItem*>(member_at(pos));
      const ManTreeItem item = ManPrjPageInsertItem(parent, folder, folder->GetName());
      // A null item is a failure only when there is a project page. Without a page no items exist,
      // and the member is kept with a null one.
      if (item == nullptr && ManGetProjectPage() != nullptr) {
        project.RemoveMember(folder);
        current.clear();
        parent = project.GetTreeItem();
        continue;
      }
      folder->SetTreeItem(item);
      // The trailing backslash makes the path comparable with the parent part of the next folder
      // line, so "Src\" matches the parent of "Src\Drivers" at once.
      current += own + "\\";
      parent = item;
      continue;
    }
    ManFileEntryPair entry(name, project.GetFolder(), 1, &project);
    const ManPos pos = project.InsertMember(entry, kind, 1, 0);
    CManPrjMember* member = member_at(pos);
    if (member == nullptr) continue;
    // Kernel objects belong to the project but are not shown in the tree; the writer relies on
    // this and lists them separately.
    if (kind != kManKindKernelObject) {
      const ManTreeItem item = ManPrjPageInsertItem(parent, member, member->GetName());
      if (item == nullptr && ManGetProjectPage() != nullptr) {
        // A member without a place in the tree would be missed by write_tree, so it is taken out
        // of the project again.
        project.RemoveMember(member);
        continue;
      }
      member->SetTreeItem(item);
    }
    if (is_source(kind)) {
      std::string base;
      // The key uses the line's number in the file, not a count of members taken, so members
      // skipped earlier do not shift it.
      if (ManPrjReadChecked("MEMBER", ManCat("F", i, "-OutName").c_str(), base, path, 0))
        if (auto* file = dynamic_cast<CManFileMember*>(member)) file->SetOutputBaseName(base);
    }
  }
  return 1;
}

int ManPrjWriteConfigMemberSection(CManProject&, const std::string&, CManConfig* config) {
  if (config == nullptr) return 0;
  const std::string section = ManPrjSectionName("MEMBER", config, 1);
  // The extra one is the target in F1: three members give a count of 4 and the lines F1 to F4. The
  // count goes out before the walk, so the loop has to write one line for each member.
  if (!add(section, "F0", std::to_string(config->GetMemberCount() + 1))) return 0;
  CManPrjMember* target = config->GetLoadModule();
  // Folder and name are joined without a separator, so the folder has to end in one. With no
  // target the path stays empty, but the line is still written, as the reader asks for F1.
  const std::string target_path = target != nullptr ? target->GetFolder() + target->GetName() : std::string();
  // The target has the same four fields as a member line; the reader uses only its path.
  if (!add(section, "F1", "0 m 1 " + target_path)) return 0;
  const int index = config->GetConfigIndex();
  int n = 2;
  for (ManPos p = config->GetFirstMemberPos(); p != nullptr; ++n) {
    ManGetHost().dispatch_paint();
    CManFileMember* m = config->GetNextMember(p);
    char head[96];
    // Dependency count, kind letter and build flag stand before the path. The count and the flag
    // belong to this configuration, so the same member can have other values in another section.
    std::snprintf(head, sizeof head, "%d %s %d ", m->GetDependencyCount(index), ManMemberKindLetter(m->GetKind()).c_str(),
                  m->GetBuildFlag(index));
    if (!add(section, key_of(n), head + m->GetRelativePath(0))) return 0;
    int j = 1;
    // Dependencies are numbered from 1 below their member's line: those of F4 are F4-1, F4-2 and
    // so on, and the count at the start of F4 tells the reader how many to ask for.
    for (ManPos d = m->GetFirstDependencyPos(index); d != nullptr; ++j) {
      ManDependencyEntry* dep = m->GetNextDependency(index, d);
      if (dep == nullptr) break;
      if (!add(section, key_of(n, j), "- " + dep->GetRelativePath(0))) return 0;
    }
  }
  return 1;
}

int ManPrjReadConfigMemberSection(CManProject& project, const std::string& path, CManConfig* config) {
  if (config == nullptr) return 0;
  // The old form has one configuration and a fixed section name; otherwise the name is made from
  // the configuration.
  const std::string section =
      project.GetFileFormat() == kManFormatOld ? std::string("MEMBER-") : ManPrjSectionName("MEMBER", config, 1);
  const int count = ManProfileGetInt(section, "F0", 0);
  std::string line, name;
  int deps = 0, kind = 0, flag = 0;
  if (!ManPrjReadChecked(section, "F1", line, path, 1)) return 0;
  if (!ManParseConfigMemberLine(line, deps, kind, flag, name)) return 0;
  // The folder is checked as a full path but stored as the file gives it, and only after the check
  // lets the read go on.
  const std::string folder = ManSplitPathParts(name, kManPartsDriveFolder);
  config->SetLoadModuleName(ManSplitPathParts(name, kManPartsNameExt));
  if (!check_target_folder(project, folder)) return 0;
  config->SetLoadModuleFolder(folder);

  const int index = config->GetConfigIndex();
  // Where the last member was placed. The first one goes to the head and each later one behind the
  // one before, so for lines A, B, C the configuration lists A, B, C.
  ManPos last = nullptr;
  for (int i = 2; i <= count; ++i) {
    ManGetHost().dispatch_paint();
    if (!ManPrjReadChecked(section, key_of(i).c_str(), line, path, 1)) return 0;
    if (!ManParseConfigMemberLine(line, deps, kind, flag, name)) return 0;
    std::string full;
    // The file holds relative paths while FindMember is given a full one, so the name is completed
    // against the project's folder first.
    if (!ManMakeFullPath(name, full, project.GetFolder())) full = name;
    auto* member = dynamic_cast<CManFileMember*>(project.FindMember(full, 0));
    // A line for a member the project does not hold, or one that cannot be built, is passed over.
    // Its dependency lines can stay unread because lines are fetched by key and not in sequence.
    if (member == nullptr || !ManIsBuildableKind(member->GetKind())) continue;
    member->SetBuildFlag(index, flag);
    last = last == nullptr ? config->MoveMemberToHead(member) : config->MoveMemberAfter(last, member);
    // Only compile inputs take dependencies; a count on another kind's line is ignored.
    if (!is_source(member->GetKind())) continue;
    std::vector<std::string> paths;
    for (int j = 1; j <= deps; ++j) {
      std::string dep;
      int dep_kind = 0;
      if (!ManPrjReadChecked(section, key_of(i, j).c_str(), line, path, 1)) return 0;
      if (!ManParseDependencyLine(line, dep_kind, dep)) return 0;
      if (dep_kind == kManKindDependency) paths.push_back(dep);
    }
    // With no usable dependency lines the member's list is left as it is and not replaced by an
    // empty one.
    if (!paths.empty()) config->UpdateMemberDependencies(member, std::move(paths), kManNameStored);
  }
  return 1;
}

namespace {

// A folder made at the top of the project's tree for the flat forms.
ManFolderItem* top_folder(CManProject& project, const std::string& name) {
  ManFileEntryPair entry(name, project.GetFolder(), 0, &project);
  const ManPos pos = project.InsertMember(entry, kManKindFolder, 1, 1);
  if (pos == nullptr) return nullptr;
  auto* folder = static_cast<ManFolderItem*>(member_at(pos));
  const ManTreeItem item = ManPrjPageInsertItem(project.GetTreeItem(), folder, folder->GetName());
  // The same rule as for folders read from the current form: null counts as failure only with a
  // page. The member is taken back so that no folder stays without its item.
  if (item == nullptr && ManGetProjectPage() != nullptr) {
    project.RemoveMember(folder);
    return nullptr;
  }
  folder->SetTreeItem(item);
  return folder;
}

int read_dependencies(const std::string& section, const std::string& path, int i, int deps, CManConfig* config,
                      CManFileMember* member) {
  // Collects all paths first and hands them over in one update, so a bad line leaves the member's
  // dependencies untouched.
  std::vector<std::string> paths;
  std::string line, dep;
  for (int j = 1; j <= deps; ++j) {
    int kind = 0;
    if (!ManPrjReadChecked(section, key_of(i, j).c_str(), line, path, 1)) return 0;
    if (!ManParseDependencyLine(line, kind, dep)) return 0;
    if (kind == kManKindDependency) paths.push_back(dep);
  }
  if (!paths.empty()) config->UpdateMemberDependencies(member, std::move(paths), kManNameStored);
  return 1;
}

// The flat section's lines, in place (convert 0) or while converting to
// the current form (convert 1).
int read_flat(CManProject& project, const std::string& path, CManConfig* config, int convert) {
  if (config == nullptr) return 0;
  const int count = ManProfileGetInt("MEMBER", "F0", 0);
  std::string line, name;
  int number = 0, kind = 0;
  // In the flat form the target is line F1 of the same section as the members, and it has no build
  // flag field.
  if (!ManPrjReadChecked("MEMBER", "F1", line, path, 1) || !ManParseMemberLine(line, number, kind, name)) return 0;
  const std::string folder = ManSplitPathParts(name, kManPartsDriveFolder);
  config->SetLoadModuleName(ManSplitPathParts(name, kManPartsNameExt));
  if (!check_target_folder(project, folder)) return 0;
  config->SetLoadModuleFolder(folder);

  // Read in place, the folders carry the project window's texts; while
  // converting, the current form's own folder name.
  ManFolderItem* sources = top_folder(project, convert ? "Source Files" : ManLoadString(kManStrSourceFiles));
  // Read in place, members are shared between two folders by kind and both must exist. While
  // converting there is no object folder, and without a source folder the members go directly
  // under the project.
  ManFolderItem* objects = convert ? nullptr : top_folder(project, ManLoadString(kManStrObjectFiles));
  if (!convert && (sources == nullptr || objects == nullptr)) return 0;
  const int index = config->GetConfigIndex();
  for (int i = 2; i <= count; ++i) {
    ManGetHost().dispatch_paint();
    if (!ManPrjReadChecked("MEMBER", key_of(i).c_str(), line, path, 1)) return 0;
    if (!ManParseMemberLine(line, number, kind, name)) return 0;
    // The flat form places members by their kind, so folder lines say nothing here.
    if (kind == kManKindFolder) continue;
    // A converted kernel object keeps only its file name behind the placeholder: "obj\start.obj"
    // becomes "%(OBJPATH)\start.obj". A configuration source gets the same treatment with its own
    // placeholder.
    if (convert && kind == kManKindKernelObject) name = "%(OBJPATH)\\" + ManSplitPathParts(name, kManPartsNameExt);
    if (convert && kind == kManKindConfigSource) name = "%(CONFIGPATH)\\" + ManSplitPathParts(name, kManPartsNameExt);
    ManFileEntryPair entry(name, project.GetFolder(), 1, &project);
    CManPrjMember* member = member_at(project.InsertMember(entry, kind, 1, 1));
    if (member == nullptr) continue;
    if (kind != kManKindKernelObject) {
      ManFolderItem* under = !convert && (kind == kManKindObject || kind == kManKindRelocatable ||
                                          kind == kManKindLibrary)
                                 ? objects
                                 : sources;
      const ManTreeItem parent = under != nullptr ? under->GetTreeItem() : project.GetTreeItem();
      const ManTreeItem item = ManPrjPageInsertItem(parent, member, member->GetName());
      if (item == nullptr && ManGetProjectPage() != nullptr) {
        project.RemoveMember(member);
        continue;
      }
      member->SetTreeItem(item);
    }
    if (auto* file = dynamic_cast<CManFileMember*>(member); file != nullptr && is_source(kind)) {
      // A flat line has no flag field. The flat writer lists buildable members only when their
      // flag is 1, so that is what a source gets back.
      file->SetBuildFlag(index, 1);
      // Here the line's leading number is used: it is the count of dependency lines below line i.
      if (!read_dependencies("MEMBER", path, i, number, config, file)) return 0;
    }
  }
  if (convert && top_folder(project, "Include Files") == nullptr) return 0;
  return 1;
}

}  // namespace

int ManPrjReadFlatMemberSection(CManProject& project, const std::string& path, CManConfig* config) {
  return read_flat(project, path, config, 0);
}

int ManPrjReadOldMemberSection(CManProject& project, const std::string& path, CManConfig* config) {
  return read_flat(project, path, config, 1);
}

int ManPrjWriteFlatMemberSection(CManProject& project, const std::string&, CManConfig* config) {
  if (config == nullptr) return 0;
  // A project not in the old form may hold members whose names clash once they stand in one flat
  // list, so each passes through the base name index and is left out if the index refuses it.
  const bool check_names = project.GetFileFormat() != kManFormatOld;
  if (check_names && !project.CreateBaseNameIndex()) return 0;
  // Every member except the folders, plus one for the target. It is an upper figure, as members
  // may still be left out below.
  const int promised = project.GetMemberCount(kManKindAll) - project.GetMemberCount(kManKindFolder) + 1;
  if (!add("MEMBER", "F0", std::to_string(promised))) return 0;
  CManPrjMember* target = config->GetLoadModule();
  if (!add("MEMBER", "F1", "0 m " + (target != nullptr ? target->GetFolder() + target->GetName() : std::string())))
    return 0;
  const int index = config->GetConfigIndex();
  int n = 2;
  const auto path_of = [&](CManPrjMember* m) { return m->GetRelativePath(1); };
  for (ManPos p = config->GetFirstMemberPos(); p != nullptr;) {
    CManFileMember* m = config->GetNextMember(p);
    // The flat form cannot say that a member is not built, so such members are left out. n does
    // not move then, which keeps the keys free of gaps for the reader.
    if (m->GetBuildFlag(index) != 1) continue;
    if (check_names && !project.AddToBaseNameIndex(m)) continue;
    char head[64];
    std::snprintf(head, sizeof head, "%d %s ", m->GetDependencyCount(index), ManMemberKindLetter(m->GetKind()).c_str());
    if (!add("MEMBER", key_of(n), head + path_of(m))) return 0;
    int j = 1;
    for (ManPos d = m->GetFirstDependencyPos(index); d != nullptr; ++j) {
      ManDependencyEntry* dep = m->GetNextDependency(index, d);
      if (dep == nullptr) break;
      if (!add("MEMBER", key_of(n, j), "- " + dep->GetRelativePath(0))) return 0;
    }
    ++n;
  }
  // Headers and other files are not among the configuration's members; they come from the
  // project's list, with no dependencies.
  for (int kind : {kManKindHeader, kManKindOther}) {
    for (ManPos p = project.GetFirstMemberOfKind(kind); p != nullptr;) {
      CManPrjMember* m = project.GetNextMemberOfKind(p, kind);
      // The walk ends on the first member past the kind's run.
      if (m == nullptr) break;
      if (check_names && !project.AddToBaseNameIndex(m)) continue;
      if (!add("MEMBER", key_of(n), "0 * " + path_of(m))) return 0;
      ++n;
    }
  }
  // Corrects the count if members were left out: with 5 promised and one skipped, n ends at 5 and
  // F0 becomes 4. Otherwise the reader would ask for a line that is not there.
  if (n - 1 != promised) return ManProfileWriteString("MEMBER", "F0", std::to_string(n - 1).c_str());
  return 1;
}
