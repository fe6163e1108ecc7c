#include "tools/prjrun/show.h"

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"

namespace {

void line(std::string& out, int depth, const std::string& text) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += text;
  out += '\n';
}

// A text of several lines shown one line each, marked as its part.
void text_lines(std::string& out, int depth, const char* what, const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string piece = text.substr(start, end - start);
    if (!piece.empty() && piece.back() == '\r') piece.pop_back();
    line(out, depth, ManCat(what, " ", piece));
    start = end + 1;
  }
}

void tree(std::string& out, ManTreeItem item, int depth) {
  for (ManTreeItem c = ManPrjPageGetChildItem(item); c != nullptr; c = ManPrjPageGetNextSiblingItem(c)) {
    CManItem* object = ManPrjPageGetItemObject(c);
    if (auto* folder = dynamic_cast<ManFolderItem*>(object)) {
      if (folder->GetExtraValue() == 0) continue;
      line(out, depth, ManCat("folder ", folder->GetName()));
      tree(out, c, depth + 1);
    } else if (auto* member = dynamic_cast<CManPrjMember*>(object)) {
      std::string text = ManCat("member ", ManMemberKindLetter(member->GetKind()), " ", member->GetRelativePath(0));
      if (auto* file = dynamic_cast<CManFileMember*>(member);
          file != nullptr && !file->GetOutputBaseName().empty() &&
          file->GetOutputBaseName() != ManSplitPathParts(file->GetName(), kManPartName))
        text += ManCat(" outname ", file->GetOutputBaseName());
      line(out, depth, text);
    }
  }
}

void config_text(std::string& out, CManProject& project, CManConfig* c) {
  line(out, 1, ManCat("configuration ", c->GetName(), c == project.GetCurrentConfig() ? " (current)" : ""));
  line(out, 2, ManCat("folders config=", c->GetConfigFolder(0), " obj=", c->GetObjectFolder(0),
                      " lst=", c->GetListFolder(0), " opt=", c->GetOptionFolder(0)));
  line(out, 2, ManCat("chip ", c->GetChipName(), " cpu-info ", c->GetCpuInfoFile(0)));
  int index = 0;
  for (ManPos p = c->GetFirstChipValuePos(); p != nullptr; ++index) {
    CManChipValue* v = c->GetNextChipValue(p);
    if (v != nullptr && v->changed) line(out, 3, ManCat("changed chip item ", index, " = ", v->text));
  }
  line(out, 2, ManCat("bus mode ", c->GetBusMode(), " width ", c->GetBusWidth(), " mode pin ", c->GetModePin()));
  line(out, 2, ManCat("target ", c->GetLoadModule() != nullptr ? c->GetLoadModule()->GetStoredPath() : std::string()));
  line(out, 2, ManCat("kernel ", c->GetKernelMode(), " abi ", c->GetAbi(), " convert ", c->GetConvertAfterLink(),
                      " converter ", c->GetConverterFormat()));
  for (ManPos p = c->GetFirstSetupFilePos(); p != nullptr;) {
    CManPrjMember* s = c->GetNextSetupFile(p);
    line(out, 2, ManCat("setup ", s->GetStoredPath(), s == c->GetCurrentSetupFile() ? " (current)" : ""));
  }
  line(out, 2, ManCat("alias ", c->GetAliasFile()));
  line(out, 2, ManCat("run mode ", c->GetCpuRunMode()));
  const int i = c->GetConfigIndex();
  for (ManPos p = c->GetFirstMemberPos(); p != nullptr;) {
    CManFileMember* m = c->GetNextMember(p);
    line(out, 2, ManCat("builds ", ManMemberKindLetter(m->GetKind()), " ", m->GetRelativePath(0), " flag ",
                        m->GetBuildFlag(i)));
    for (ManPos d = m->GetFirstDependencyPos(i); d != nullptr;)
      if (ManDependencyEntry* dep = m->GetNextDependency(i, d)) line(out, 3, ManCat("include ", dep->GetRelativePath(0)));
  }
  if (CManToolOptionEntryList* list = c->GetToolOptionList()) {
    for (ManPos p = list->GetHeadPosition(); p != nullptr;) {
      CManToolOptionEntry* e = list->GetNext(p);
      line(out, 2, ManCat("options ", e->GetKind(), " ",
                          e->GetMember() != nullptr ? e->GetMember()->GetStoredPath() : std::string("(configuration)"),
                          " stamp ", static_cast<long long>(e->GetStamp())));
      text_lines(out, 3, "|", e->GetOptionText());
      text_lines(out, 3, "+", e->GetAdditionalText());
    }
  }
  for (ManPos p = project.GetFirstChildProjectPos(); p != nullptr;) {
    CManProject* sub = project.GetNextChildProject(p);
    CManConfig* linked = c->GetSubProjectConfig(sub);
    line(out, 2, ManCat("uses ", sub->GetName(), " ", linked != nullptr ? linked->GetName() : std::string("-")));
  }
}

}  // namespace

std::string PrjrunShow(CManWorkspace& w) {
  std::string out;
  line(out, 0, ManCat("workspace ", w.GetFileName()));
  line(out, 1, ManCat("active ", w.GetActiveProject() != nullptr ? w.GetActiveProject()->GetName() : std::string("-")));
  line(out, 1, ManCat("debugger autosave ", w.GetSaveSetupMode(), " exec ", w.GetDebugStartMode(), " autoload ",
                      w.GetTargetLoadMode()));
  const std::vector<std::string>& states = w.GetEditorStates();
  for (auto s = states.rbegin(); s != states.rend(); ++s) {
    std::string rel;
    ManMakeRelativePath(*s, rel, w.GetFolder());
    line(out, 1, ManCat("editor ", rel));
  }
  for (ManPos p = w.GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = w.GetNextProject(p);
    std::string rel;
    line(out, 0, ManCat("project ", project->GetName(), " kind ", project->GetKind(), " format ",
                        project->GetFileFormat()));
    tree(out, project->GetTreeItem(), 1);
    for (ManPos k = project->GetFirstMemberOfKind(kManKindKernelObject); k != nullptr;)
      line(out, 1, ManCat("member k ", project->GetNextMemberOfKind(k, kManKindKernelObject)->GetRelativePath(0)));
    for (ManPos c = project->GetFirstConfigPos(); c != nullptr;) config_text(out, *project, project->GetNextConfig(c));
    for (int i = 0; i < kManCommandListCount; ++i) {
      ManToolList* list = project->GetCommandList(i);
      if (list == nullptr) continue;
      for (const auto& e : *list) {
        line(out, 1, ManCat("command ", kManCustomizeSections[i], " ", e->GetTitle(), " exe ", e->GetExeName(), " option ",
                            e->GetOption(), " dir ", e->GetDirectory(), " disable ", e->GetDisable(), " ask ",
                            e->GetAddOptDialog(), " add ", e->GetAddOption(), " output ", e->GetUseOutput()));
        text_lines(out, 2, "data", e->GetFileData());
      }
    }
  }
  return out;
}
