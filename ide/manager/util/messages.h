// The manager's messages: a numbered text joined with the caller's head
// and tail, its icon chosen by the code the text begins with, shown in a
// box of the host or written to the output window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input_file.h"

// The messages the manager's own services show.
inline constexpr uint32_t kManMsgNoMemory = 8013, kManMsgRegistryWrite = 8018, kManMsgBadFolderPath = 8041,
                          kManMsgCannotMakeFolder = 8042, kManMsgCannotReadFile = 8051, kManMsgCannotMakeFile = 8053,
                          kManMsgCannotDelete = 8054, kManMsgFileNotFound = 8057;
inline constexpr uint32_t kManMsgCompileRunning = 8115, kManMsgMakeRunning = 8116, kManMsgBuildRunning = 8117,
                          kManMsgUpdateRunning = 8118, kManMsgToolRunning = 8119;
inline constexpr uint32_t kManMsgFolderMissing = 8189, kManMsgSeveralFolders = 8190, kManMsgBadEnvValue = 8191;
inline constexpr uint32_t kManMsgToolSyntax = 8197, kManMsgErrJmpFormat = 8213, kManMsgUndefinedConversion = 8214,
                          kManMsgBadBackslash = 8217;
inline constexpr uint32_t kManMsgEditorSyntax = 8237, kManMsgEditorTwice = 8238, kManMsgEditorNoFile = 8239;

// Help contexts exist for the error messages alone.
inline constexpr uint32_t kManFirstHelpId = 8007, kManLastHelpId = 8282;

// head, the text of id (none for 0) and tail, in a box of the style or,
// with to_output, as a line of the output window. The button pressed, or 0
// for the output window.
int ManMessageBox(uint32_t id, std::string_view head = {}, std::string_view tail = {}, int to_output = 0,
                  int style = 0);

// The icon a message text and a style give: the style's information bit,
// a style of the exclamation or stop icon alone, else the code at the
// front of the text.
int ManMessageIcon(std::string_view text, int style);

// The framework's file-exception causes.
enum ManFileCause : int {
  kManCauseNone = 0,
  kManCauseGeneric = 1,
  kManCauseNotFound = 2,
  kManCauseBadPath = 3,
  kManCauseTooManyOpen = 4,
  kManCauseAccessDenied = 5,
  kManCauseInvalidFile = 6,
  kManCauseRemoveCurrentDir = 7,
  kManCauseDirectoryFull = 8,
  kManCauseBadSeek = 9,
  kManCauseHardIO = 10,
  kManCauseSharingViolation = 11,
  kManCauseLockViolation = 12,
  kManCauseDiskFull = 13,
  kManCauseEndOfFile = 14,
};
// The cause an errno of a failed file call stands for.
int ManFileCauseOfErrno(int error);
// The message of a cause.
uint32_t ManFileCauseMessage(int cause);
// The message of a file-operation failure, through ManMessageBox.
int ManReportFileException(int cause, std::string_view head = {}, std::string_view tail = {}, int to_output = 0,
                           int style = 0);

// The message of a failed call on the file at path, by the cause of its
// errno (ManFileCauseOfErrno), the path its detail: when a folder, a
// FIFO, a device or a socket stands at the path, the system's reason
// follows the path ("Is a folder"), so that the message's own text
// (access denied, an invalid path) is not taken for all it says.
int ManReportFileFault(int error, std::string_view path, int to_output = 0, int style = 0);

// The message of a user's file that was not read (plat::read_user_file's
// fault, with the errno of a failed open or read): a device, a FIFO, a
// folder or a file far too large gets 8051 (E4132W, the file cannot be
// read), the others the file-exception message of their errno; with the
// path as its detail, through ManMessageBox.
int ManReportReadFault(plat::InputFault fault, int error, std::string_view path, int to_output = 0, int style = 0);

// A message line in the output window, in a colour when colored.
void ManOutputMessage(uint32_t id, std::string_view head = {}, std::string_view tail = {}, int colored = 0,
                      uint32_t color = 0);

// A text file line by line into the output window; a file that cannot be
// opened is skipped.
void ManEchoTextFile(const std::string& path);
