// The control's own texts beside the engine's, under the same ids.
#pragma once

#include <string>
#include <string_view>

#include "common/ui/model/resources.h"

namespace uxo {

enum ControlStringId : int {
  kStrUserTypeName = 1400,
  kStrPageTypeName = 1401,
  kStrPageCaption = 1402,
  kStrNoCKeywords = 1419,  // 1419-1422: C, assembler, extended, C++
  kStrHelpFile = 1452,
  kStrHelpKeyword = 1453,
  kStrWindowTooSmall = 1459,
};

// The control's text of an id, else the engine's.
std::string_view ControlText(int id, ui::Language language);

}  // namespace uxo
