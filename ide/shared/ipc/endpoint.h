// A program's addressable endpoint without a window system: the same
// sockets the IDE's windows serve (class "." handle in hex, in the user's
// private folder of the IDE's services), so a console program and the
// IDE's windows find and address each other alike. The handle carries the
// owner's process id, which is how a receiver refuses a frame that claims
// a handle of another process: the connection's peer must own it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ide/shared/ipc/frames.h"

namespace ide::ipc {

inline constexpr int kEndpointSendTimeoutMs = 5000;
// The name of the title query; its reply carries the title.
inline constexpr const char* kTitleQuery = "WM_GETTEXT";

struct Sender {
  uint32_t handle = 0;  // 0: a program without an endpoint
  std::string class_name;
  pid_t pid = 0;  // from the connection
};

class Endpoint {
 public:
  using Handler = std::function<int64_t(const Sender&, const Frame&)>;
  Endpoint(std::string class_name, std::string title, Handler handler);
  ~Endpoint();
  Endpoint(const Endpoint&) = delete;
  Endpoint& operator=(const Endpoint&) = delete;

  // Takes the first free handle of this process; false without a folder
  // or socket.
  bool listen();
  void close();
  uint32_t handle() const { return handle_; }
  int listen_fd() const { return fd_; }
  // Serves what has come, waiting up to timeout_ms: the frames handled.
  int poll(int timeout_ms);
  // Sends and waits for the reply. Unless blocking, frames that come for
  // this endpoint meanwhile are served, so two programs sending to each
  // other at once both get through. Nothing when the receiver is gone,
  // refused the frame or did not reply in time.
  std::optional<int64_t> send(uint32_t to, Frame frame, int timeout_ms = kEndpointSendTimeoutMs,
                              bool blocking = false);
  // Connections taken and not yet closed by their senders.
  size_t open_connections() const { return connections_.size(); }
  // Frames refused (bad, or from a handle the peer does not own).
  int refused() const { return refused_; }

 private:
  struct Connection {
    FrameReader reader;
    pid_t pid = 0;
  };
  void accept_all();
  void serve(int fd);
  int serve_ready(int timeout_ms, int extra_fd, bool* extra_ready);

  std::string class_, title_;
  Handler handler_;
  uint32_t handle_ = 0;
  int fd_ = -1;
  std::string path_;
  std::map<int, Connection> connections_;
  int refused_ = 0;
  int handled_ = 0;
};

// The folder of the endpoints (made 0700); empty when it cannot be private.
std::string endpoint_folder();
// Whether an endpoint of that handle is there and answers.
bool is_window(uint32_t handle);
// The handles of the live endpoints of a class, in handle order.
std::vector<uint32_t> find_endpoints(const std::string& class_name);
// The class of a handle's endpoint; empty when there is none.
std::string class_of(uint32_t handle);
std::optional<std::string> window_title(uint32_t handle, int timeout_ms = kEndpointSendTimeoutMs);

}  // namespace ide::ipc
