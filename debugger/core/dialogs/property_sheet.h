// The debugger's edit-property sheet as the host is asked for it: the
// sheet's name in the dialog request, its kinds (the request's page, the
// page the sheet shows) and the caption each kind's opener passes.
#pragma once

#include <cstdint>

inline constexpr char kPropertySheetName[] = "CEditPropertySheet";

// Kind 0 the source window's file page, 6 the file page of the project's
// file list; 1, 2 and 4 are read-only pages.
inline constexpr int32_t kSheetSourcePage = 0, kSheetLoadModule = 1, kSheetSymbol = 2, kSheetVariable = 3,
                         kSheetModule = 4, kSheetSourceFile = 6;
inline constexpr uint32_t kCaptionSourceFile = 8148, kCaptionLoadModuleSheet = 8150, kCaptionSymbolSheet = 8152,
                          kCaptionVariableSheet = 8154, kCaptionModuleSheet = 8156;
