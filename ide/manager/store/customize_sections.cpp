// The twelve customize-build command lists, one section each.
#include "ide/manager/model/project/project.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/util/messages.h"

namespace {

std::string entry_key(int i, const char* field) { return ManCat("T", i, "-", field); }

int add(std::string_view section, const std::string& key, const std::string& value) {
  return ManProfileAddString(section, key.c_str(), value.c_str());
}

std::string text_of(std::string_view section, const std::string& key, const std::string& path) {
  std::string value;
  ManPrjReadChecked(section, key.c_str(), value, path, 0);
  return value;
}

}  // namespace

int ManWriteCommandList(const std::string&, std::string_view section, const ManToolList* list) {
  if (list == nullptr) return 0;
  if (!add(section, "Count", std::to_string(list->size()))) return 0;
  int i = 0;
  for (const auto& e : *list) {
    if (!add(section, entry_key(i, "Title"), e->GetTitle()) || !add(section, entry_key(i, "ExeName"), e->GetExeName()) ||
        !add(section, entry_key(i, "Option"), e->GetOption()) ||
        !add(section, entry_key(i, "Directory"), e->GetDirectory()) ||
        !add(section, entry_key(i, "Disable"), std::to_string(e->GetDisable())) ||
        !add(section, entry_key(i, "AddOptDialog"), std::to_string(e->GetAddOptDialog())) ||
        !add(section, entry_key(i, "AddOption"), e->GetAddOption()) ||
        !add(section, entry_key(i, "UseOutput"), std::to_string(e->GetUseOutput())))
      return 0;
    const std::string data = e->GetFileData();
    int lines = 0;
    size_t start = 0;
    for (size_t at; (at = data.find("\r\n", start)) != std::string::npos; start = at + 2)
      if (!add(section, ManCat("T", i, "-FileData-", lines++), data.substr(start, at - start)))
        return 0;
    if (start < data.size() &&
        !add(section, ManCat("T", i, "-FileData-", lines++), data.substr(start)))
      return 0;
    if (!add(section, entry_key(i, "FileDataCount"), std::to_string(lines))) return 0;
    ++i;
  }
  return 1;
}

int ManReadCommandList(CManProject& project, const std::string& path, std::string_view section, ManToolList* list) {
  if (list == nullptr) return 0;
  const int n = ManBoundCount(ManProfileGetInt(section, "Count", 0), ManPrjFileGetSectionSize(ManProfileCurrent(), section));
  for (int i = 0; i < n; ++i) {
    auto e = std::make_unique<ManPrjToolEntry>(&project, [p = &project] { p->MarkModified(); });
    e->SetTitle(text_of(section, entry_key(i, "Title"), path));
    e->SetExeName(text_of(section, entry_key(i, "ExeName"), path));
    e->SetOption(text_of(section, entry_key(i, "Option"), path));
    e->SetDirectory(text_of(section, entry_key(i, "Directory"), path));
    e->SetDisable(ManProfileGetInt(section, entry_key(i, "Disable").c_str(), 0));
    e->SetAddOptDialog(ManProfileGetInt(section, entry_key(i, "AddOptDialog").c_str(), 0));
    e->SetAddOption(text_of(section, entry_key(i, "AddOption"), path));
    e->SetUseOutput(ManProfileGetInt(section, entry_key(i, "UseOutput").c_str(), 0));
    const int m = ManBoundCount(ManProfileGetInt(section, entry_key(i, "FileDataCount").c_str(), 0),
                                ManPrjFileGetSectionSize(ManProfileCurrent(), section));
    std::string data;
    for (int j = 0; j < m; ++j)
      data += ManCat(text_of(section, ManCat("T", i, "-FileData-", j), path), "\r\n");
    e->SetFileData(data);
    list->push_back(std::move(e));
  }
  return 1;
}

int ManPrjWriteCustomizeBuild(CManProject& project, const std::string& path) {
  for (int i = 0; i < kManCommandListCount; ++i)
    if (!ManWriteCommandList(path, kManCustomizeSections[i], project.GetCommandList(i))) return 0;
  return 1;
}

int ManPrjReadCustomizeBuild(CManProject& project, const std::string& path) {
  if (!project.GetCustomizeBuildKnown()) {
    if (project.SetDefaultCustomizeBuild()) return 1;
    ManMessageBox(kManMsgNoMemory);
    return 0;
  }
  for (int i = 0; i < kManCommandListCount; ++i) {
    ManToolList* list = project.GetCommandList(i);
    if (list != nullptr) list->clear();
    if (!ManReadCommandList(project, path, kManCustomizeSections[i], list)) {
      ManMessageBox(kManMsgNoMemory);
      return 0;
    }
  }
  return 1;
}
