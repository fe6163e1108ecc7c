// This file is compiled with the Shift-JIS execution character set.
#include "ide/addins/iodef/model/texts.h"

#include "ide/addins/iodef/model/ext_interface.h"

namespace iodef {

const addins::ModuleText kTexts[] = {
    {kStrMenuTitle, "外部I/F DLL(&X)...", "e&Xternal I/F DLL..."},
    {kStrSetupItem, "設定(&S)...", "&Setup..."},
    {kStrCaption, "外部I/F DLL設定", "Setup External I/F DLL"},
    {static_cast<int>(kSetupCommand), "外部I/F DLLの設定", "Set up the external I/F DLL"},
};
const size_t kTextCount = std::size(kTexts);

}  // namespace iodef
