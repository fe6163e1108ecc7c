// The debugger's edit-property sheet as its openers ask for it: the
// sheet's name in the dialog request, its kinds (the request's page, the
// page the sheet shows) and the caption each kind's opener passes.
//
// The request: page the kind; values[0] the caption's string id; texts
// the kind's own: none for the source page and the load-module page (they
// read the last source view and the loaded module themselves), the name,
// scope, storage class and address for a symbol, the module's name, the
// file's full path for a file of the project's list. The variable page's
// texts are the expression, the value and the address, its values after
// the caption the radix, the type-fixed flag and the display type (the
// caller's code), which the sheet hands back changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kPropertySheetName[] = "CEditPropertySheet";

// Kind 0 the source window's file page, 6 the file page of the project's
// file list; 1, 2 and 4 are read-only pages.
inline constexpr int32_t kSheetSourcePage = 0, kSheetLoadModule = 1, kSheetSymbol = 2, kSheetVariable = 3,
                         kSheetModule = 4, kSheetSourceFile = 6;
inline constexpr uint32_t kCaptionSourceFile = 8148, kCaptionLoadModuleSheet = 8150, kCaptionSymbolSheet = 8152,
                          kCaptionVariableSheet = 8154, kCaptionModuleSheet = 8156;

// Shows the sheet of a kind with its texts; the answer (1 OK, 2 Cancel).
int DebShowPropertySheet(int32_t kind, uint32_t caption, const std::vector<std::string>& texts);
