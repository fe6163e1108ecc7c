// The numbers of the check run's commands and texts.
#pragma once

namespace cverify::run::ids {

// Commands.
inline constexpr int kCheckCurrent = 32800;
inline constexpr int kCheckAll = 32801;
inline constexpr int kCheckMarked = 32803;
// The file being checked is still finished and listed; no further file begins, and the log then
// ends with kStopped.
inline constexpr int kCheckAbort = 32804;

// Log lines and the texts of the run.
inline constexpr int kStopped = 65116;
inline constexpr int kAllDone = 65117;
inline constexpr int kChecked = 65118;
inline constexpr int kNoSuchSource = 65119;
// The three counts make one log line: the run adds each number and its closing parenthesis itself,
// as in "Errors(2)  Warnings(1)  Information(1)".
inline constexpr int kErrors = 65120;
inline constexpr int kInformations = 65121;
inline constexpr int kWarnings = 65122;
inline constexpr int kMarkedDone = 65124;
inline constexpr int kRule = 65125;
inline constexpr int kChecking = 65126;
inline constexpr int kNeverSavedQuestion = 65160;
inline constexpr int kSavedInTemp = 65161;
inline constexpr int kModifiedQuestion = 65162;
inline constexpr int kNoActiveSource = 65163;
inline constexpr int kSaveFilter = 65171;
inline constexpr int kDriverNotStarted = 65460;
// Filled with a source and its end_text, as in "/w/a.c: signal 11", or with an option file and the
// reason it could not be read.
inline constexpr int kDriverFailed = 65461;
inline constexpr int kNotChecked = 65462;
inline constexpr int kNoCheckItem = 65463;
inline constexpr int kCloseWhileRunning = 65466;
inline constexpr int kResultUnreadable = 65467;
inline constexpr int kSummaryUnwritable = 65468;
inline constexpr int kEndedBySignal = 65465;
inline constexpr int kEndedWithStatus = 65471;

}  // namespace cverify::run::ids
