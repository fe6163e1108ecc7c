// The texts of the project window's dialogs that are not messages (the
// project types, the workspace type, captions and file filters) in the
// host's language, and the Japanese forms of the English texts the
// dialogs' templates are written in.
#pragma once

#include <cstdint>
#include <string>

inline constexpr uint32_t kManStrTypeAbsolute = 8528, kManStrTypeLibrary = 8529, kManStrTypeVantos = 8530,
                          kManStrTypeRelocatable = 8531, kManStrTargetFilter = 8533,
                          kManStrBlankWorkspace = 8633, kManStrNewCaption = 8634, kManStrAddMember = 8356,
                          kManStrAddProject = 8635, kManStrProjectFilter = 8636,
                          kManStrOpenWorkspace = 8365, kManStrWorkspaceFilter = 8366;

std::string ManDialogText(uint32_t id);

// Registers the templates' Japanese texts with the UI layer; the views call it before any of these dialogs is shown (more
// calls do nothing).
void ManRegisterDialogTexts();
