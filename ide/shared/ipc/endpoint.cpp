/*
 * Lets a program own a named socket, answer frames on it and send frames to other handles. The
 * folder's file names serve as the directory: listen() adds a name ending in the handle, and
 * path_of() turns a handle back into a path. Incoming bytes go from serve_ready() through serve()
 * into the connection's FrameReader, and a whole frame that passes the sender check is answered by
 * the handler or with the title. send() uses a connection of its own and may run serve_ready()
 * while it waits, so serve() can be entered again from inside a handler.
 */
#include "ide/shared/ipc/endpoint.h"
#include "ide/shared/ipc/peer.h"

#include "platform/dde_link.h"

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ide::ipc {
namespace {

std::string hex(uint32_t v) {
  char b[9];
  std::snprintf(b, sizeof b, "%08x", v);
  return b;
}

// The socket file of a handle, whatever its class.
std::string path_of(uint32_t handle, std::string* class_name = nullptr) {
  const std::string folder = endpoint_folder();
  if (folder.empty() || handle == 0) return {};
  char dotted[10];
  std::snprintf(dotted, sizeof dotted, ".%08x", handle);
  const std::string suffix = dotted;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    // Handle 0x00123480 matches a name ending in ".00123480". The name must be longer than that,
    // so a file with an empty class is passed over.
    if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0) {
      if (class_name) *class_name = n.substr(0, n.size() - suffix.size());
      found = folder + "/" + n;
      break;
    }
  }
  ::closedir(d);
  return found;
}

bool fill_address(const std::string& path, sockaddr_un& a) {
  // The length must stay below the size of sun_path so that the closing zero, copied with size() +
  // 1, still fits.
  if (path.empty() || path.size() >= sizeof a.sun_path) return false;
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
  return true;
}

int connect_to(const std::string& path) {
  sockaddr_un a{};
  if (!fill_address(path, a)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// send() may take only part of the bytes, so the loop goes on from there. MSG_NOSIGNAL turns a
// peer that has gone into an error return instead of a SIGPIPE, which would end the process by
// default.
bool write_all(int fd, const std::string& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += static_cast<size_t>(n);
  }
  return true;
}

using Clock = std::chrono::steady_clock;
// Never negative, because poll() takes a negative timeout as no limit. Part milliseconds are cut,
// so 0.9 ms left counts as 0.
int left_ms(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

// The folder of the IDE's services, which its windows and conversations use.
std::string endpoint_folder() { return plat::dde::service_folder(); }

Endpoint::Endpoint(std::string class_name, std::string title, Handler handler)
    : class_(std::move(class_name)), title_(std::move(title)), handler_(std::move(handler)) {}

Endpoint::~Endpoint() { close(); }

bool Endpoint::listen() {
  close();
  const std::string folder = endpoint_folder();
  // A slash in the class would put the socket outside the folder's own list of names, where
  // path_of() looks.
  if (folder.empty() || class_.empty() || class_.find('/') != std::string::npos) return false;
  // Process 4660 (0x1234) gets the base 0x00123400, and instance 0x80 makes the handle 0x00123480.
  const uint32_t base = static_cast<uint32_t>(::getpid()) << kInstanceBits;
  // Instance 0 is never used, so a handle is never 0; the low instances
  // are the window services' of the IDE's own process.
  for (uint32_t instance = 0x80; instance <= 0xFF; ++instance) {
    const uint32_t handle = base | instance;
    // Looked up without regard to class, since a handle must lead to one socket only.
    if (!path_of(handle).empty()) continue;
    const std::string path = folder + "/" + class_ + "." + hex(handle);
    sockaddr_un a{};
    if (!fill_address(path, a)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    handle_ = handle;
    path_ = path;
    return true;
  }
  return false;
}

void Endpoint::close() {
  for (auto& [fd, c] : connections_) ::close(fd);
  connections_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  fd_ = -1;
  handle_ = 0;
}

void Endpoint::accept_all() {
  while (fd_ >= 0) {
    const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (c < 0) return;
    connections_[c].pid = peer_pid(c);
  }
}

void Endpoint::serve(int fd) {
  auto it = connections_.find(fd);
  if (it == connections_.end()) return;
  char buf[65536];
  bool closed = false;
  // Reads until the socket runs dry before a frame is handled. The end of the stream is only noted
  // in closed, so whole frames that came before it are still handled.
  while (true) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n > 0) {
      it->second.reader.feed(std::string_view(buf, static_cast<size_t>(n)));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  while (true) {
    // Looked up anew for each frame: the handler of the last one may have served this connection
    // again and erased it.
    it = connections_.find(fd);
    if (it == connections_.end()) return;
    Frame f;
    const FrameReader::Status status = it->second.reader.next(f);
    if (status == FrameReader::Status::kNeedMore) break;
    Sender s;
    s.handle = f.sender;
    s.pid = it->second.pid;
    const bool foreign = borrowed_handle(f.sender, static_cast<uint32_t>(s.pid));
    if (status == FrameReader::Status::kError || f.kind == FrameKind::kReply || foreign) {
      // A bad frame or a borrowed handle closes its connection, and only that one.
      ++refused_;
      ::close(fd);
      connections_.erase(fd);
      return;
    }
    // The class comes from the socket's file name and stays empty when the sender's handle has no
    // file.
    if (s.handle) path_of(s.handle, &s.class_name);
    Frame reply;
    reply.kind = FrameKind::kReply;
    reply.sender = handle_;
    if (f.kind == FrameKind::kMessage && f.name == kTitleQuery) {
      reply.data = title_;
      reply.result = static_cast<int64_t>(title_.size());
    } else {
      // The handler may send in turn and so serve this connection again.
      reply.result = handler_ ? handler_(s, f) : 0;
    }
    ++handled_;
    // The handler may have led to this connection being closed, so the reply goes out only while
    // it is still in the map.
    if (connections_.count(fd) && !write_all(fd, encode_frame(reply))) closed = true;
  }
  if (closed && connections_.count(fd)) {
    ::close(fd);
    connections_.erase(fd);
  }
}

int Endpoint::serve_ready(int timeout_ms, int extra_fd, bool* extra_ready) {
  std::vector<pollfd> fds;
  if (fd_ >= 0) fds.push_back({fd_, POLLIN, 0});
  for (const auto& [fd, c] : connections_) fds.push_back({fd, POLLIN, 0});
  if (extra_fd >= 0) fds.push_back({extra_fd, POLLIN, 0});
  const int before = handled_;
  if (::poll(fds.data(), fds.size(), timeout_ms) <= 0) return 0;
  for (const pollfd& p : fds) {
    if (!p.revents) continue;
    // extra_fd is the caller's own connection: it is only reported, and its bytes are left for the
    // caller to read.
    if (p.fd == extra_fd) {
      if (extra_ready) *extra_ready = true;
    } else if (p.fd == fd_) {
      accept_all();
    } else {
      serve(p.fd);
    }
  }
  // Connections accepted just now may already hold their frame.
  std::vector<int> fresh;
  // The descriptors are copied first because serve() erases from the map; one that is gone by its
  // turn is ignored there.
  for (const auto& [fd, c] : connections_) fresh.push_back(fd);
  for (int fd : fresh) serve(fd);
  return handled_ - before;
}

int Endpoint::poll(int timeout_ms) { return serve_ready(timeout_ms, -1, nullptr); }

std::optional<int64_t> Endpoint::send(uint32_t to, Frame frame, int timeout_ms, bool blocking) {
  const std::string path = path_of(to);
  if (path.empty()) return std::nullopt;
  const int fd = connect_to(path);
  if (fd < 0) return std::nullopt;
  // Whatever sender the caller set is replaced. Before listen() and after close() it is 0, which
  // names no window.
  frame.sender = handle_;
  std::optional<int64_t> result;
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  if (write_all(fd, encode_frame(frame))) {
    FrameReader reader;
    char buf[4096];
    while (true) {
      Frame reply;
      const FrameReader::Status st = reader.next(reply);
      if (st == FrameReader::Status::kFrame) {
        if (reply.kind == FrameKind::kReply) result = reply.result;
        break;
      }
      if (st == FrameReader::Status::kError) break;
      const int left = left_ms(end);
      if (left == 0) break;
      bool ready = false;
      if (blocking) {
        pollfd p{fd, POLLIN, 0};
        ready = ::poll(&p, 1, left) > 0;
      } else {
        // Serving meanwhile lets a receiver whose handler sends back to this endpoint get its
        // answer; otherwise each would wait for the other until a timeout. The handler may
        // therefore run before send() returns.
        serve_ready(left, fd, &ready);
      }
      if (!ready) continue;
      const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n == 0) break;
      if (n > 0) reader.feed(std::string_view(buf, static_cast<size_t>(n)));
    }
  }
  ::close(fd);
  return result;
}

bool is_window(uint32_t handle) {
  // An unknown handle gives an empty path, which connect_to() refuses.
  const int fd = connect_to(path_of(handle));
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::string class_of(uint32_t handle) {
  std::string name;
  path_of(handle, &name);
  return name;
}

std::vector<uint32_t> find_endpoints(const std::string& class_name) {
  std::vector<uint32_t> found;
  const std::string folder = endpoint_folder();
  if (folder.empty()) return found;
  const std::string prefix = class_name + ".";
  DIR* d = ::opendir(folder.c_str());
  if (!d) return found;
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
  ::closedir(d);
  for (const std::string& n : names) {
    // The name must be the class, a dot and eight more characters, checked as hex below: for class
    // "A", "A.00123480" has the 2 + 8 = 10 needed.
    if (n.size() != prefix.size() + 8 || n.compare(0, prefix.size(), prefix) != 0) continue;
    char* end = nullptr;
    const unsigned long h = std::strtoul(n.c_str() + prefix.size(), &end, 16);
    if (*end != '\0' || h == 0) continue;
    // A socket left by a program that ended answers no connection.
    const int fd = connect_to(folder + "/" + n);
    if (fd < 0) continue;
    ::close(fd);
    found.push_back(static_cast<uint32_t>(h));
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<std::string> window_title(uint32_t handle, int timeout_ms) {
  const int fd = connect_to(path_of(handle));
  if (fd < 0) return std::nullopt;
  Frame f;
  // The sender stays 0, so the caller needs no endpoint of its own.
  f.kind = FrameKind::kMessage;
  f.name = kTitleQuery;
  std::optional<std::string> title;
  if (write_all(fd, encode_frame(f))) {
    FrameReader reader;
    const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    char buf[4096];
    while (left_ms(end) > 0) {
      Frame reply;
      const auto st = reader.next(reply);
      if (st == FrameReader::Status::kFrame) {
        // An empty title comes as a reply without text and gives an empty string, which differs
        // from nothing when no reply came.
        if (reply.kind == FrameKind::kReply) title = reply.data;
        break;
      }
      if (st == FrameReader::Status::kError) break;
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, left_ms(end)) <= 0) continue;
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      reader.feed(std::string_view(buf, static_cast<size_t>(n)));
    }
  }
  ::close(fd);
  return title;
}

}  // namespace ide::ipc
