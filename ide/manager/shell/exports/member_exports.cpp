// The exports of the current project's members: their kinds, the walks
// over them, their full and output names, adding and removing them, and
// the file a Compile would work on.
#include <climits>
#include <string>
#include <vector>

#include "ide/manager/build/engine.h"
#include "ide/manager/forward/forwarders.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/page_services.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/exports/context.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr uint32_t kMsgGoOnAdding = 8103;

bool is_source(int kind) { return kind == kManKindC || kind == kManKindCpp || kind == kManKindAsm; }
bool counts_as_source(int kind) {
  return kind == kManKindC || kind == kManKindCpp || kind == kManKindAsm || kind == kManKindObject ||
         kind == kManKindKernelObject;
}

// The object file a source member's option object names.
std::string object_name(CManConfig* c, CManPrjMember* member) {
  // Assembler members take their options from tool 1, C and C++ members from tool 0. The same two
  // numbers select the source kind in the option exports.
  const int tool = member->GetKind() == kManKindAsm ? 1 : 0;
  std::unique_ptr<CToolOption> option = c->GetToolOption(tool, member, 1);
  std::string out;
  // Without an option object the name stays empty, and callers pass that on as an empty text.
  if (option) c->GetToolFileName(option.get(), member, out, 2);
  return out;
}

// A walk's position is the member list's own; kind 10 walks the target
// once with the position 1.
ManPos walk_start(CManProject* p, int kind) {
  // The 1 is a marker and no address: it only has to differ from null, which the next step takes
  // as the end. It must not reach the member list, so UviManDLLGetNextFilename handles this kind
  // before it touches the list.
  if (kind == kManKindTarget) return reinterpret_cast<ManPos>(1);
  // Sources cover several kinds, so their walk starts at the head of the whole list and the next
  // step filters it.
  if (kind == kManKindSources || kind == kManKindAll) return p->GetMemberListHead();
  return p->GetFirstMemberOfKind(kind);
}

}  // namespace

MAN_EXPORT int UviManDLLGetFileType(const char* file) {
  ManExportScope scope;
  CManProject* p = ManExportCurrentProject();
  CManConfig* c = ManExportCurrentConfig();
  // The empty test has to come first: the lookup below builds a std::string from file, which a
  // null pointer does not allow.
  if (ManArg(file).empty() || !p || !c) return 0;
  if (CManPrjMember* m = ManExportFindMember(file)) return m->GetKind();
  // A file that is no member is looked up among the dependencies by name and extension alone, so
  // the folder in the argument plays no part.
  const std::string name = ManSplitPathParts(file, kManPartsNameExt);
  if (c->FindDependencyByName(name)) return kManKindSetupFile;
  return 0;
}

MAN_EXPORT ManPos UviManDLLGetFirstFilename(int kind) {
  ManExportScope scope;
  CManProject* p = ManExportCurrentProject();
  if (!p || kind < 0) return nullptr;
  return walk_start(p, kind);
}

MAN_EXPORT int UviManDLLGetNextFilename(int kind, ManPos* position, char* buffer, int size) {
  ManExportScope scope;
  // Emptied before the checks, so that a caller finds an empty text after each answer of 0.
  if (buffer && size > 0) buffer[0] = '\0';
  CManProject* p = ManExportCurrentProject();
  CManConfig* c = ManExportCurrentConfig();
  if (!p || !c || !position || !*position) return 0;
  if (kind == kManKindTarget) {
    *position = nullptr;
    // The position is null by now, so the target walk gives one name and the next call answers 0.
    return ManCopyPlusOne(ManGetTargetFilePath(c, 1), buffer, size);
  }
  // Must choose the same kinds as walk_start, since a position is only good for the way of
  // stepping it was made for.
  const bool whole_list = kind == kManKindSources || kind == kManKindAll;
  for (;;) {
    // Both steps move the caller's position on, which is what lets the loop pass over members that
    // are no sources.
    CManPrjMember* m = whole_list ? p->GetNextNamedMember(*position) : p->GetNextMemberOfKind(*position, kind);
    if (!m) {
      *position = nullptr;
      return 0;
    }
    if (kind == kManKindAll) return ManCopyPlusOne(m->GetFullPath(), buffer, size);
    if (kind == kManKindSources) {
      if (!counts_as_source(m->GetKind())) continue;
      const std::string name = m->GetFullPath();
      if (name.empty()) return 0;
      // For sources that are compiled the walk gives the object file, for objects and kernel
      // objects the member's own path. With main.c and start.obj in the list, the first gives the
      // name of its object and the second is passed on as it is.
      return ManCopyPlusOne(is_source(m->GetKind()) ? object_name(c, m) : name, buffer, size);
    }
    // A member of another kind ends the walk, and the cleared position keeps later calls at 0.
    if (m->GetKind() != kind) {
      *position = nullptr;
      return 0;
    }
    return ManCopyPlusOne(m->GetFullPath(), buffer, size);
  }
}

MAN_EXPORT int UviManDLLGetFullpathName(const char* file, char* buffer, int size, int kind) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  if (!c) return ManCopyPlusOne({}, buffer, size);
  // The target belongs to the configuration, so file is not looked at and may be null.
  if (kind == kManKindTarget) return ManCopyPlusOne(ManGetTargetFilePath(c, 1), buffer, size);
  // Looked up without expanding macros, unlike the other exports here that go through
  // ManExportFindMember.
  CManPrjMember* m = ManExportFindMember(std::string(ManArg(file)), false);
  return ManCopyPlusOne(m ? m->GetFullPath() : std::string(), buffer, size);
}

MAN_EXPORT int UviManDLLGetOutFilename(const char* file, char* buffer, int size) {
  ManExportScope scope;
  CManConfig* c = ManExportCurrentConfig();
  CManPrjMember* m = ManExportFindMember(std::string(ManArg(file)));
  // Only C, C++ and assembler members have an object name to give; an object file or a folder
  // answers with the empty text.
  if (!c || !m || !is_source(m->GetKind())) return ManCopyPlusOne({}, buffer, size);
  return ManCopyPlusOne(object_name(c, m), buffer, size);
}

// Gives the new member, null, or the address 1. The last means that adding failed but the user
// chose to go on, so a caller must test for it before using the result as a member.
MAN_EXPORT CManPrjMember* UviManDLLAddMemberPRJ(CManProject* project, const char* file, int quiet, int kind,
                                                 ManTreeItem folder) {
  ManExportScope scope;
  if (!ManGetWorkspace() || ManExportBusy() || ManArg(file).empty()) return nullptr;
  CManProject* p = project ? project : ManExportCurrentProject();
  if (!p) return nullptr;
  // A project in the old format takes no folders.
  if (kind == kManKindFolder && p->GetFileFormat() == kManFormatOld) return nullptr;
  std::string path(file);
  // The caller's folder is dropped and the macro for the object folder put in its place: a name
  // part of kernel.obj is added as %(OBJPATH)\kernel.obj.
  if (kind == kManKindKernelObject) path = "%(OBJPATH)\\" + ManSplitPathParts(path, kManPartsNameExt);
  CManPrjMember* added = ManAddMember(*p, path, kind, folder);
  // The question comes up only after a failed add and only with quiet 0; otherwise the failure is
  // answered with plain null.
  if (!added && quiet == 0 &&
      ManMessageBox(kMsgGoOnAdding, {}, {}, 0, kManBoxYesNo | kManIconQuestion) == kManAnswerYes)
    return reinterpret_cast<CManPrjMember*>(1);
  return added;
}

MAN_EXPORT CManPrjMember* UviManDLLAddMember(const char* file, int quiet, int kind) {
  return UviManDLLAddMemberPRJ(nullptr, file, quiet, kind, nullptr);
}

MAN_EXPORT int UviManDLLDelMemberPRJ(CManProject* project, const char* file, int notify) {
  ManExportScope scope;
  // A null project is refused here and not replaced by the current one as in
  // UviManDLLAddMemberPRJ, which is why UviManDLLDelMember looks the project up itself.
  if (!ManGetWorkspace() || ManExportBusy() || !project || ManArg(file).empty()) return 0;
  CManPrjMember* m = ManFindProjectMember(project, file, 1);
  // Only a notify of exactly 1 sets the two folder flags; 2, for example, removes the member with
  // flags 0.
  return m ? ManRemoveItem(m, notify == 1 ? kManFolderRenew | kManFolderNotify : 0) : 0;
}

MAN_EXPORT int UviManDLLDelMember(const char* file, int notify) {
  CManProject* p;
  {
    // The inner block closes this scope before the call below opens its own, so the two do not
    // nest.
    ManExportScope scope;
    p = ManExportCurrentProject();
  }
  return UviManDLLDelMemberPRJ(p, file, notify);
}

MAN_EXPORT int UviManDLLDelFolder(const char* folder) {
  ManExportScope scope;
  CManProject* p = ManExportCurrentProject();
  if (!p || ManExportBusy() || ManArg(folder).empty() || p->GetFileFormat() == kManFormatOld) return 0;
  CManPrjMember* m = ManFindProjectMember(p, folder, 0);
  // The kind is checked so that a file whose name matches the argument is not removed as a folder.
  return m && m->GetKind() == kManKindFolder ? ManRemoveItem(m, 0) : 0;
}

MAN_EXPORT ManTreeItem UviManDLLGetPrjPagePosition(CManProject* project, const char* folder) {
  ManExportScope scope;
  CManProject* p = project ? project : ManExportCurrentProject();
  if (!p || ManArg(folder).empty()) return nullptr;
  return ManFindFolderItem(*p, folder);
}

MAN_EXPORT const char* UviManDLLGetCompileFilename() {
  // Static because the returned pointer has to stay good after the return. The next name set here
  // replaces the text, so a caller that needs it longer must copy it.
  static ManModuleText text;
  ManExportScope scope;
  if (!ManWorkspaceHasProjects()) return nullptr;
  CManFileMember* m = ManExportCompileTarget();
  if (!m) return nullptr;
  const std::string name = m->GetFullPath();
  // A name too long is refused and not cut: with a PATH_MAX of 4096 the longest one given has 4095
  // characters, which leaves room for the terminator.
  if (name.empty() || name.size() >= PATH_MAX) return nullptr;
  return text.set(name);
}

namespace {

// Whether the configuration builds member, and the member taken out of
// it: its record there goes, and with it its place in the configuration's
// list and its own options.
bool builds(CManConfig* c, CManFileMember* member) {
  // The index selects this configuration's slot in the member. Both the record and the list
  // position must be there for the member to count as built.
  const int index = c->GetConfigIndex();
  return member->GetConfigData(index) != nullptr && member->GetListPosition(index) != nullptr;
}
void detach(CManConfig* c, CManFileMember* member) { member->SetConfigData(c->GetConfigIndex(), nullptr); }

// The configuration and project a configuration-entry export works on:
// the current ones without an entry, the entry's own project without a
// project. False when there is none or the builder runs.
bool construct_target(CManConfig*& config, CManProject*& project) {
  // Both parameters are references, so the defaults filled in here are what the calling export
  // goes on with.
  if (!ManGetWorkspace() || ManExportBusy()) return false;
  if (!config) config = ManExportCurrentConfig();
  if (!config) return false;
  if (!project) project = config->GetProject();
  return project != nullptr;
}

void announce(CManConfig* c, CManProject* p, int notify) {
  // Any nonzero notify counts here, while the flags for ManRemoveItem need exactly 1.
  if (!notify) return;
  c->RefreshToolOptionEntries(6, 0, -1);
  ManNotifyManagerInfo(kManEventChanged, p, c);
}

}  // namespace

// Works in two steps: the file is found in the project or added to it, then entered in the
// configuration if that does not build it yet. Calling it again for the same file answers 1 and
// makes no second entry.
MAN_EXPORT int UviManDLLAddMemberConstruct(CManConfig* config, CManProject* project, const char* file, int notify,
                                           int kind, ManTreeItem folder) {
  ManExportScope scope;
  if (ManArg(file).empty() || !construct_target(config, project)) return 0;
  if (kind == kManKindFolder && project->GetFileFormat() == kManFormatOld) return 0;
  CManPrjMember* member = ManFindProjectMember(project, file, kind == kManKindFolder ? 0 : 1);
  if (!member) {
    // Only a member added here is taken out of the other configurations below. One the project
    // already had keeps its entries there and merely gains this one.
    member = ManAddMember(*project, file, kind, folder);
    if (!member) return 0;
    // A member added for one configuration is built by that one alone.
    if (auto* f = dynamic_cast<CManFileMember*>(member); f && project->GetFileFormat() != kManFormatOld)
      for (ManPos pos = project->GetFirstConfigPos(); pos;)
        if (CManConfig* other = project->GetNextConfig(pos); other && other != config)
          if (builds(other, f)) detach(other, f);
  }
  // The cast gives null for members that are no files, such as folders, which are not entered in a
  // configuration. The builds test prevents a double entry.
  if (auto* f = dynamic_cast<CManFileMember*>(member); f && !builds(config, f)) config->AddMember(f);
  project->MarkModified();
  announce(config, project, notify);
  return 1;
}

MAN_EXPORT int UviManDLLDelMemberConstruct(CManConfig* config, CManProject* project, const char* file, int notify) {
  ManExportScope scope;
  if (ManArg(file).empty() || !construct_target(config, project)) return 0;
  CManPrjMember* member = ManFindProjectMember(project, file, 1);
  if (!member) return 0;
  // In the old format the member leaves the whole project. In the others it stays a member and
  // loses only its entry in this configuration.
  if (project->GetFileFormat() == kManFormatOld)
    return ManRemoveItem(member, notify == 1 ? kManFolderRenew | kManFolderNotify : 0);
  // A file the configuration does not build is left as it is, and the export still answers 1.
  if (auto* f = dynamic_cast<CManFileMember*>(member); f && builds(config, f)) detach(config, f);
  project->MarkModified();
  announce(config, project, notify);
  return 1;
}

MAN_EXPORT int UviManDLLCheckLinkFile(CManConfig* config, CManProject* project, const char* file) {
  ManExportScope scope;
  // Does not go through construct_target, because that refuses while the builder runs; this
  // question changes nothing and is answered during a build too.
  if (!ManGetWorkspace() || ManArg(file).empty()) return 0;
  if (!config) config = ManExportCurrentConfig();
  if (!config) return 0;
  if (!project) project = config->GetProject();
  CManPrjMember* member = project ? ManFindProjectMember(project, file, 1) : nullptr;
  // The cast passes null on, so a missing project, a missing member and a member that is no file
  // all end in 0.
  auto* f = dynamic_cast<CManFileMember*>(member);
  return f && builds(config, f) ? 1 : 0;
}

namespace {

// The include walk of one source in its configuration: the one walk the
// two exports share.
struct IncludeWalk {
  // Not owned. The member can disappear between two calls, so the pointer may be followed only
  // after the name has led to it again.
  CManFileMember* member = nullptr;
  // Taken at the start, so the walk stays with that configuration's dependencies even when another
  // becomes current.
  int index = 0;
  std::string file;  // found again at each step: a workspace closed meanwhile ends the walk
};
IncludeWalk g_includes;

}  // namespace

MAN_EXPORT ManPos UviManDLLGetFirstIncFilename(const char* file) {
  ManExportScope scope;
  // Cleared before the checks, so that a failed start leaves no earlier walk to go on with. A
  // second start likewise ends the first walk.
  g_includes = {};
  CManConfig* c = ManExportCurrentConfig();
  auto* m = dynamic_cast<CManFileMember*>(ManExportFindMember(std::string(ManArg(file))));
  if (!c || !m || !is_source(m->GetKind())) return nullptr;
  // file cannot be null here, since an empty argument finds no member and has returned above.
  g_includes = {m, c->GetConfigIndex(), std::string(file)};
  return m->GetFirstDependencyPos(g_includes.index);
}

MAN_EXPORT int UviManDLLGetNextIncFilename(ManPos* position, char* buffer, int size) {
  ManExportScope scope;
  if (buffer && size > 0) buffer[0] = '\0';
  // The tests only compare the stored pointer. It is followed further down, once the lookup by
  // name has given the same member.
  if (!position || !*position || !g_includes.member || !ManExportCurrentConfig() ||
      ManExportFindMember(g_includes.file) != g_includes.member)
    return 0;
  ManDependencyEntry* d = g_includes.member->GetNextDependency(g_includes.index, *position);
  return d ? ManCopyPlusOne(d->GetFullPath(), buffer, size) : 0;
}

// The real-time-OS project's kernel source follows the configurator's
// configuration file. The old member goes only when the configurator
// names a new one: without the configurator the project keeps its own.
MAN_EXPORT void UviManDLLSetKernelSource() {
  ManExportScope scope;
  CManProject* p = ManExportCurrentProject();
  if (!p || p->GetKind() != 4) return;
  intptr_t pos = ManRcfGetFirstFilename(1);
  // One byte longer than the size handed to the configurator's call, so the last byte lies outside
  // what that call may fill and the text ends there at the latest.
  std::vector<char> name(PATH_MAX + 1, '\0');
  // Every way out without a name lies before the removal below, so the project's present kernel
  // source survives it.
  if (pos == 0 || ManRcfGetNextFilename(1, &pos, name.data(), PATH_MAX) == 0 || name[0] == '\0') return;
  name.back() = '\0';
  const std::string file = ManSplitPathParts(name.data(), kManPartsNameExt);
  // Finds the first member of this kind; further ones would stay in the project.
  ManPos old = p->GetFirstMemberOfKind(kManKindConfigSource);
  if (CManPrjMember* kernel = old ? p->GetNextMemberOfKind(old, kManKindConfigSource) : nullptr)
    ManRemoveItem(kernel, 0);
  // The configurator's folder is dropped for the macro: a name part of kernel_cfg.c is added as
  // %(CONFIGPATH)\kernel_cfg.c.
  ManAddMember(*p, "%(CONFIGPATH)\\" + file, kManKindConfigSource, nullptr);
  p->MarkModified();
}
