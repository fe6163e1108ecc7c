// What stands at a path: a regular file, a folder, a device, a FIFO, a
// socket. A file that a program may not use as its output or its input is
// told by what it is, in words a message can hold.
#pragma once

#include <sys/types.h>

#include <string>

namespace plat {

enum class NodeKind { kMissing, kRegular, kFolder, kDevice, kFifo, kSocket, kOther };

// Through symbolic links; kMissing for a name nothing stands at (or that
// cannot be examined).
NodeKind node_kind(const std::string& path);
NodeKind node_kind_of_mode(mode_t mode);
// "a folder", "a device", "a FIFO", "a socket", "a special file"; "" for a
// regular file or a missing one.
const char* node_kind_words(NodeKind kind);
// The reason a tool prints when it cannot use such a name as a file, as
// the system words its reasons: "Is a folder", "Is a device", "Is a FIFO",
// "Is a socket", "Not a regular file".
const char* node_kind_reason(NodeKind kind);

// The reason a file at path could not be opened or made, for a message:
// what stands there when it is no regular file (node_kind_reason), else
// the system's text of error (the errno of the failed call).
std::string open_failure_reason(const std::string& path, int error);

}  // namespace plat
