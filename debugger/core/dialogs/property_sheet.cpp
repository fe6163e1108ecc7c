#include "debugger/core/dialogs/property_sheet.h"

#include "debugger/core/dialogs/dialog_registry.h"

int DebShowPropertySheet(int32_t kind, uint32_t caption, const std::vector<std::string>& texts) {
  ide::DialogRequest sheet;
  sheet.name = kPropertySheetName;
  sheet.page = kind;
  sheet.texts = texts;
  sheet.values = {static_cast<int32_t>(caption)};
  return DebShowDialog(sheet);
}
