// Whose a window handle is, and which process is at the other end of a
// local connection. The IDE's window services and the endpoints number
// their handles alike, the process id above eight bits of instance, so a
// receiver can tell a sender that names another process's window.
#pragma once

#include <cstdint>

namespace ide::ipc {

inline constexpr uint32_t kInstanceBits = 8;

// The process at the other end of a connected local socket; 0 when it
// cannot be told.
uint32_t peer_pid(int fd);
// Whether a frame's sender handle belongs to a process other than the
// peer's (a sender of 0 names no window and borrows nothing).
bool borrowed_handle(uint32_t sender, uint32_t peer);

}  // namespace ide::ipc
