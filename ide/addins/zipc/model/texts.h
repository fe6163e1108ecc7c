// The module's string table.
#pragma once

#include <cstddef>

#include "ide/addins/shared/texts.h"

namespace zipc {

inline constexpr int kStrZipcMenu = 150, kStrEmuMenu = 151, kStrVipMenu = 152, kStrStartItem = 153,
                     kStrTerminateItem = 154, kStrOptionItem = 155, kStrAboutItem = 156;
extern const addins::ModuleText kTexts[];
extern const size_t kTextCount;

}  // namespace zipc
