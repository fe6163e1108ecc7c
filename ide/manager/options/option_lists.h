// The lists a tool's options keep, with the rules every tool shares: the
// include folders and the macro definitions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/options/tool_option.h"

// The include folders: a folder in double quotes loses them.
void ManSetFolderList(std::vector<std::string>& list, const std::vector<std::string>& folders);
// index -1 appends the folder unless the list holds it (with case: inc and
// Inc are two folders here); another index inside the list replaces it.
void ManSetFolder(std::vector<std::string>& list, int index, std::string_view folder);
// An index outside the list appends.
void ManInsertFolder(std::vector<std::string>& list, int index, std::string_view folder);

// Element index, empty outside the list.
std::string ManListItem(const std::vector<std::string>& list, int index);
bool ManInList(const std::vector<std::string>& list, int index);
// Removes element index; outside the list nothing.
void ManRemoveListItem(std::vector<std::string>& list, int index);
// The list as n empty elements.
void ManSizeList(std::vector<std::string>& list, int n);

// A definition's element: the name, or the name, "=" and the value.
std::string ManDefineText(const ManNameValue& define);
// The element split at every "=": the name, and the value when it is
// exactly a name and a value.
ManNameValue ManSplitDefine(std::string_view element);
