// The texts of the workspace, editor, parameter, colour and environment
// dialogs that are not messages, in the host's language, and the Japanese
// forms of the English texts their templates are written in.
#pragma once

#include <cstdint>
#include <string>

#include "ide/manager/util/message_table.h"

inline constexpr uint32_t kManStrEditorCaption = 8002, kManStrEnvNameColumn = 8351, kManStrEnvValueColumn = 8352,
                          kManStrStandardEditor = 8353, kManStrEnvCaption = 8354;
inline constexpr uint32_t kManStrWspDebugGroup = 8638, kManStrWspSaveGroup = 8639, kManStrWspLoadGroup = 8640,
                          kManStrDebugNo = 8524, kManStrDebugYes = 8521, kManStrDebugWizard = 8522,
                          kManStrSaveNo = 8525, kManStrSaveYes = 8526, kManStrSaveAsk = 8523, kManStrLoadNo = 8667,
                          kManStrLoadYes = 8668, kManStrLoadAsk = 8669;
// The tab captions of the environment sheet.
inline constexpr uint32_t kManStrEnvVariablesTab = 1, kManStrEnvWorkspaceTab = 2;

std::string ManGeneralText(uint32_t id);
// Registers the templates' Japanese texts with the UI layer (more calls
// do nothing).
void ManRegisterGeneralTexts();
