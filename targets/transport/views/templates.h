// The templates of the pseudo-device's dialogs: their controls in order
// and places (dialog units of the template's font), and the ids that
// tests answer them by.
#pragma once

#include "common/ui/model/dialog_template.h"

namespace trans::views {

enum TemplateId : int {
  kStatusTemplate = 601,
  kTwoValueTemplate = 602,
  kTraceStatusTemplate = 603,
  kTraceFrameTemplate = 604,
  kListCountTemplate = 605,
  kListEntryTemplate = 606,
};

// Controls of every template.
inline constexpr int kProgressLine = 1000;

// Status dialog: the flag boxes are kFlagBox + 8 x byte (A = 0 ... D = 3)
// + bit.
enum StatusControl : int {
  kStopKindList = 1001,
  kStatusAddress = 1002,
  kChoice1List = 1003,
  kChoice2List = 1004,
  kNumber1 = 1005,
  kNumber2 = 1006,
  kFlagBox = 1100,
};
inline constexpr int kFlagBytes = 4;

enum TwoValueControl : int { kValue1 = 1001, kValue2 = 1002 };

enum TraceStatusControl : int { kTraceSwitch = 1001, kTraceNumber = 1002 };

enum TraceFrameControl : int {
  kFrameChoice = 1001,
  kFrameSwitch1 = 1002,
  kFrameSwitch2 = 1003,
  kFrameAddress1 = 1004,
  kFrameAddress2 = 1005,
  kFrameList1 = 1006,
  kFrameList2 = 1007,
};

enum ListCountControl : int { kListCount = 1001, kListSwitch = 1002 };

enum ListEntryControl : int { kListValue = 1001 };

extern const ui::DialogSpec kStatusSpec;
extern const ui::DialogSpec kTwoValueSpec;
extern const ui::DialogSpec kTraceStatusSpec;
extern const ui::DialogSpec kTraceFrameSpec;
extern const ui::DialogSpec kListCountSpec;
extern const ui::DialogSpec kListEntrySpec;

}  // namespace trans::views
