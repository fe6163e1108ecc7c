#include "platform/dde_link.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/tempfile.h"

namespace plat::dde {
namespace {

void put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t get32(std::string_view s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

bool private_folder(const std::string& dir) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

bool fill_address(const std::string& path, sockaddr_un& a) {
  std::memset(&a, 0, sizeof a);
  a.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof a.sun_path) return false;
  std::memcpy(a.sun_path, path.c_str(), path.size());
  return true;
}

bool write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, 1000) <= 0) return false;
      continue;
    }
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string encode(const Message& m) {
  std::string body;
  put32(body, static_cast<uint32_t>(m.kind));
  put32(body, static_cast<uint32_t>(m.answer));
  put32(body, static_cast<uint32_t>(m.a.size()));
  body += m.a;
  put32(body, static_cast<uint32_t>(m.b.size()));
  body += m.b;
  std::string out;
  put32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

Reader::Status Reader::next(Message& out) {
  if (buffer_.size() < 4) return Status::kNeedMore;
  const uint32_t length = get32(buffer_, 0);
  if (length > kFrameLimit || length < 16) return Status::kError;
  if (buffer_.size() < 4 + static_cast<size_t>(length)) return Status::kNeedMore;
  const std::string_view f(buffer_.data() + 4, length);
  const uint32_t kind = get32(f, 0);
  if (kind < static_cast<uint32_t>(Kind::kConnect) || kind > static_cast<uint32_t>(Kind::kData)) return Status::kError;
  const uint32_t la = get32(f, 8);
  if (la > length - 16) return Status::kError;
  const uint32_t lb = get32(f, 12 + la);
  if (lb != length - 16 - la) return Status::kError;
  out.kind = static_cast<Kind>(kind);
  out.answer = static_cast<int32_t>(get32(f, 4));
  out.a.assign(f.substr(12, la));
  out.b.assign(f.substr(16 + la, lb));
  buffer_.erase(0, 4 + static_cast<size_t>(length));
  return Status::kMessage;
}

std::string service_folder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string dir;
  if (runtime && *runtime) {
    dir = std::string(runtime) + "/meridax513";
  } else {
    dir = system_temp_dir() + "/meridax513-" + std::to_string(::getuid());
  }
  return private_folder(dir) ? dir : std::string();
}

std::string socket_path(std::string_view service) {
  const std::string folder = service_folder();
  if (folder.empty()) return {};
  std::string name = "dde-";
  for (const char c : service) name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return folder + "/" + name;
}

Server::~Server() { close(); }

bool Server::listen(std::string_view service) {
  close();
  const std::string path = socket_path(service);
  sockaddr_un a{};
  if (!fill_address(path, a)) return false;
  // A socket left by a server that is gone is taken over; a live one is not.
  if (::access(path.c_str(), F_OK) == 0) {
    Client probe;
    if (probe.connect(service)) return false;
    ::unlink(path.c_str());
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  path_ = path;
  return true;
}

void Server::close() {
  for (auto& [fd, c] : conversations_) ::close(fd);
  conversations_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  fd_ = -1;
}

void Server::accept_all() {
  for (;;) {
    const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (c < 0) return;
    conversations_[c] = Conversation{};
  }
}

void Server::drop(int conversation) {
  auto it = conversations_.find(conversation);
  if (it == conversations_.end()) return;
  ::close(conversation);
  conversations_.erase(it);
  handler_(conversation, Message{Kind::kDisconnect, 0, {}, {}});
}

bool Server::read_from(int fd) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      auto it = conversations_.find(fd);
      if (it == conversations_.end()) return false;
      it->second.reader.feed(std::string_view(buffer, static_cast<size_t>(n)));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

int Server::poll(int timeout_ms) {
  if (fd_ < 0) return 0;
  std::vector<pollfd> fds{{fd_, POLLIN, 0}};
  for (const auto& [fd, c] : conversations_) fds.push_back({fd, POLLIN, 0});
  if (::poll(fds.data(), fds.size(), timeout_ms) <= 0) return 0;
  int handled = 0;
  if (fds[0].revents & POLLIN) accept_all();
  for (size_t i = 1; i < fds.size(); ++i) {
    if (!fds[i].revents) continue;
    const int fd = fds[i].fd;
    const bool open = read_from(fd);
    // The frames that came, in order; a handler may drop the conversation.
    for (;;) {
      auto it = conversations_.find(fd);
      if (it == conversations_.end()) break;
      Message m;
      const Reader::Status s = it->second.reader.next(m);
      if (s == Reader::Status::kNeedMore) {
        if (!open) drop(fd);
        break;
      }
      if (s == Reader::Status::kError) {
        drop(fd);
        break;
      }
      ++handled;
      if (m.kind == Kind::kDisconnect) {
        drop(fd);
        break;
      }
      const Message answer = handler_(fd, m);
      if (conversations_.count(fd) && !write_all(fd, encode(answer))) drop(fd);
    }
  }
  return handled;
}

bool Server::send(int conversation, const Message& m) {
  if (!conversations_.count(conversation)) return false;
  if (write_all(conversation, encode(m))) return true;
  drop(conversation);
  return false;
}

Client::~Client() { close(); }

bool Client::connect(std::string_view service) {
  close();
  sockaddr_un a{};
  if (!fill_address(socket_path(service), a)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

bool Client::send(const Message& m) { return fd_ >= 0 && write_all(fd_, encode(m)); }

std::optional<Message> Client::receive(int timeout_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    Message m;
    const Reader::Status s = reader_.next(m);
    if (s == Reader::Status::kMessage) return m;
    if (s == Reader::Status::kError || fd_ < 0) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[65536];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      close();
      return std::nullopt;
    }
    reader_.feed(std::string_view(buffer, static_cast<size_t>(n)));
  }
}

void Client::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace plat::dde
