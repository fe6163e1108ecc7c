// The project window's answers that need the workspace model: the item a
// command works on, the project an item belongs to, the selected files.
#pragma once

#include <string>

#include "ide/manager/util/macro_model.h"

class CManItem;
class CManProject;

// With the tree focused, the object of the first selected item that has
// one; otherwise the member for the active editor document (else the
// debugger source window's file) found across the workspace. None when
// there is neither.
CManItem* ManGetSelectedModelItem();
// The children of project's item and of every folder member's item sorted.
void ManPrjPageRefreshProjectItems(CManProject* project);
// The project of the nearest item, from item up through its parents, that
// carries an object; none when none does.
CManProject* ManPrjPageFindTreeItem(ManTreeItem item);
// While the tree has the focus: from the selected item, the first selected
// one that stands for a file (the "Dependencies" and "Debug" items, set-up
// files, folders and items without a member are passed over); its text
// (form 1 the tree's own) into text and the next selected item into item.
// Empty text and none at the end. 1 when a file was found.
int ManPrjPageGetNextSelectedFile(ManTreeItem& item, int form, std::string& text);
