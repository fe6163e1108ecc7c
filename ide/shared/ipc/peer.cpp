#include "ide/shared/ipc/peer.h"

#include <sys/socket.h>

namespace ide::ipc {

uint32_t peer_pid(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return 0;
  return static_cast<uint32_t>(cred.pid);
}

bool borrowed_handle(uint32_t sender, uint32_t peer) {
  // The handle keeps the process id's low bits only.
  constexpr uint32_t kOwnerMask = 0xFFFFFFFFu >> kInstanceBits;
  return sender != 0 && (sender >> kInstanceBits) != (peer & kOwnerMask);
}

}  // namespace ide::ipc
