// The editor control's string table: Japanese texts as Shift JIS bytes,
// English ones built in, under the control's resource ids. The rows are
// of the UI layer's string type, so the control can register the same
// table with the program's resources.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace uxo {

enum StringId : int {
  kStrTooLarge = 1403,           // the window cannot hold the whole file
  kStrCannotWriteUtf16 = 1404,   // a save as UTF-16 that cannot convert
  kStrLineNumber = 1405,         // "%lu" line of the long-lines list
  kStrLinesTooLong = 1406,
  kStrTextTooLarge = 1407,
  kStrCannotWrite = 1408,
  kStrCannotCreate = 1409,
  kStrInvalidChar = 1410,
  kStrNoMemory = 1412,
  kStrFoundCount = 1413,
  kStrReplacedCount = 1414,
  kStrFindFilesSummary = 1416,  // the result file's last line
  kStrFindFilesNoMemory = 1417,
  kStrCannotReadUtf16 = 1418,    // a file that is no UTF-16 text
  kStrNoSuchLine = 1423,
  kStrCannotWriteEuc = 1426,     // a save as EUC-JP that cannot convert
  kStrKeywordCreate = 1427,
  kStrKeywordRead = 1428,
  kStrKindNameFirst = 1429,      // 1429-1436, by the kind's index
  kStrUneditedSave = 1462,
  kStrBackupBadChars = 1463,
  kStrBackupRuleTooLong = 1464,
  kStrBackupSameName = 1465,
  kStrBackupNameTooLong = 1466,
  kStrBackupReadOnly = 1467,
  kStrBackupFailed = 1468,
  kStrResultFileFailed = 1469,
  kStrStackAlloc = 1470,
  kStrUndo = 1471,
  kStrRedo = 1472,
  kStrUndoOverflow = 1473,
  kStrSearchNoMemory = 1474,
  kStrFileAccess = 1475,
};

// The caption of the box of message 1473.
inline constexpr const char* kUndoOverflowTitle = "UxoEd Control";

std::span<const ui::StringEntry> ControlStrings();

// The text of an id in a language ("" for an id the table lacks).
std::string_view LoadString(int id, ui::Language language);

// A numbered message as the control shows it.
struct Message {
  int number = 0;
  std::string text;
  ui::Icon icon = ui::Icon::kNone;
};

// A printf-style text of the table filled in ("%s", "%lu", and the
// "%1"/"%2!u!" inserts of message 1470).
std::string FormatString(int id, ui::Language language, std::span<const std::string> args);

}  // namespace uxo
