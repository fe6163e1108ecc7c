#include "ide/manager/options/option_lists.h"

#include "ide/manager/util/paths.h"

void ManSetFolderList(std::vector<std::string>& list, const std::vector<std::string>& folders) {
  list.clear();
  for (std::string_view f : folders) {
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
    list.emplace_back(f);
  }
}

void ManSetFolder(std::vector<std::string>& list, int index, std::string_view folder) {
  if (index == -1) {
    for (const std::string& f : list)
      if (f == folder) return;
    list.emplace_back(folder);
  } else if (ManInList(list, index)) {
    list[static_cast<size_t>(index)] = std::string(folder);
  }
}

void ManInsertFolder(std::vector<std::string>& list, int index, std::string_view folder) {
  if (ManInList(list, index)) list.insert(list.begin() + index, std::string(folder));
  else list.emplace_back(folder);
}

bool ManInList(const std::vector<std::string>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

std::string ManListItem(const std::vector<std::string>& list, int index) {
  return ManInList(list, index) ? list[static_cast<size_t>(index)] : std::string();
}

void ManRemoveListItem(std::vector<std::string>& list, int index) {
  if (ManInList(list, index)) list.erase(list.begin() + index);
}

void ManSizeList(std::vector<std::string>& list, int n) { list.assign(static_cast<size_t>(n > 0 ? n : 0), {}); }

std::string ManDefineText(const ManNameValue& define) {
  return define.value.empty() ? define.name : define.name + "=" + define.value;
}

ManNameValue ManSplitDefine(std::string_view element) {
  std::vector<std::string> parts;
  ManSplitAtAny(element, "=", parts);
  ManNameValue define;
  if (!parts.empty()) define.name = parts[0];
  if (parts.size() == 2) define.value = parts[1];
  return define;
}
