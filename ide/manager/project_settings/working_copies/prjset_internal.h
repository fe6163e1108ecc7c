// What the working-copy files share among themselves.
#pragma once

#include <string>
#include <string_view>

// The combo's entries beside the configuration names, in the IDE's language.
const char* ManPrjSetAllConfigsText();
const char* ManPrjSetSeveralConfigsText();
// The lines of the report a change of the target MCU asks about.
const char* ManPrjSetReportLinkerHead();
const char* ManPrjSetReportLinkerAreas();
const char* ManPrjSetReportNone();
const char* ManPrjSetReportDebugHead();
const char* ManPrjSetReportMemoryMap();

#include "ide/manager/model/item/item.h"

class CManConfig;
class CManPrjMember;
// Whether the member has an option entry of its own for the tool in the
// configuration, found through the member's own link to it (a search of
// the configuration's entries would walk every member with options).
bool ManPrjSetHasOwnOptions(CManConfig& config, CManPrjMember& member, int tool, ManPos* pos = nullptr);
// ASCII letters folded; other bytes as they are.
bool ManPrjSetLessNoCase(std::string_view a, std::string_view b);
// A folder as the model stores it: without a leading ".\" (or "./").
std::string ManPrjSetStoredFolder(std::string_view folder);
