// The numbers of the message list's texts and commands.
#pragma once

namespace cverify::messages::ids {

// Texts.
inline constexpr int kColumnFile = 65272, kColumnLine = 65273, kColumnCode = 65274, kColumnText = 65275,
                     kColumnFolder = 65276;
inline constexpr int kMessageFileUnreadable = 65277;
inline constexpr int kMessageFileUnwritable = 65165;
inline constexpr int kSourceMissing = 65164;
inline constexpr int kHiddenListFull = 65356;
inline constexpr int kNotMessageFile = 65464;
inline constexpr int kPrintTitle = 65343;
inline constexpr int kPrintPage = 65345;
inline constexpr int kPrintFooter = 65348;
// The faces of the printed list's rows and of its title.
inline constexpr int kPrintBodyFace = 65342;
inline constexpr int kPrintTitleFace = 65347;
inline constexpr int kMessageFilter = 65169;
inline constexpr int kLogFilter = 65168;
inline constexpr int kSaveBeforeClose = 65309;

// The list's context menu.
inline constexpr int kMessageMenu = 105;
// The log's.
inline constexpr int kLogMenu = 104;

}  // namespace cverify::messages::ids
