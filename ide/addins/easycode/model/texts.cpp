// The editor's link has English texts alone: the same in either language.
#include "ide/addins/easycode/model/texts.h"

#include "ide/addins/easycode/model/link.h"

namespace easycode {

// Each row is an id and its two texts, one per language. The last three rows are keyed by command
// ids, not string ids, so a command's message comes from this same table.
const addins::ModuleText kTexts[] = {
    {kStrSection, kSection, kSection},
    {kStrDebugEditor, kKeyEditor, kKeyEditor},
    {kStrOptionCaption, "Option", "Option"},
    {kStrCommandOptions, kKeyOptions, kKeyOptions},
    {kStrMenuTitle, "EasyCODE", "EasyCODE"},
    {kStrStartItem, "Start", "Start"},
    {kStrTerminateItem, "Termination", "Termination"},
    {kStrOptionItem, "Option...", "Option..."},
    {static_cast<int>(kStartCommand), "Start of an EasyCODE", "Start of an EasyCODE"},
    {static_cast<int>(kTerminateCommand), "Termination of an EasyCODE", "Termination of an EasyCODE"},
    {static_cast<int>(kOptionCommand), "set options", "set options"},
};
// Taken from the array itself, so a new row is counted without a second edit.
const size_t kTextCount = std::size(kTexts);

}  // namespace easycode
