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
  kStrCreateFailed = 1437,  // "%s" one of the four names below
  kStrTagListName = 1438,
  kStrFindName = 1439,
  kStrReplaceName = 1440,
  kStrReplaceAll = 1441,
  kStrReplaceLabel = 1442,
  kStrReplaceButton = 1443,
  kStrReplaceEnded = 1444,
  kStrFindEnded = 1445,
  kStrJumpName = 1446,
  kStrNoPrinter = 1448,
  kStrPreviewTitle = 1449,
  kStrSeparator = 1450,
  kStrUntitled = 1451,
  kStrHelpFile = 1452,
  kStrHelpKeyword = 1453,
  kStrHelpFind = 1454,
  kStrHelpReplace = 1455,
  kStrHelpJump = 1456,
  kStrHelpTagList = 1457,
  kStrHelpPrintSet = 1458,
  kStrWindowTooSmall = 1459,
  kStrNoRoomForText = 1476,
  kStrPrinting = 1477,  // the box a running print shows, with its Cancel
  kStrCancelPrinting = 1478,
};

// The control's text of an id, else the engine's.
std::string_view ControlText(int id, ui::Language language);

}  // namespace uxo
