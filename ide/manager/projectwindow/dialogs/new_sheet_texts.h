// The texts of the new-workspace sheet that are not messages: the project
// types, the workspace type, the caption and the target-file filter, in
// the host's language.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint32_t kManStrTypeAbsolute = 8528, kManStrTypeLibrary = 8529, kManStrTypeVantos = 8530,
                          kManStrTypeRelocatable = 8531, kManStrTargetFilter = 8533,
                          kManStrBlankWorkspace = 8633, kManStrNewCaption = 8634;

std::string ManNewSheetText(uint32_t id);
