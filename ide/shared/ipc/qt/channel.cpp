/*
 * Gives Qt objects addressable local sockets, served from the event loop. A WindowService enters
 * itself in a process-wide map when built and takes connections after listen(); on_connection()
 * sets up a reader for each, and on_data() checks the sender, calls handle_frame() and writes the
 * reply. The send functions build a frame and pass it to exchange(), which finds the target by its
 * file name and waits for the reply. A target living on the calling thread is called directly,
 * since its loop would not run while the caller waits.
 */
#include "ide/shared/ipc/qt/channel.h"

#include "ide/shared/ipc/peer.h"

#include <sys/stat.h>
#include <cerrno>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace ide::ipc {
namespace {

// The services of this process, so that a send to one of them from its own
// thread is handled at once instead of waiting on that thread's loop.
std::mutex g_local_mutex;
std::map<uint32_t, WindowService*>& local_services() {
  static std::map<uint32_t, WindowService*> all;
  return all;
}
WindowService* local_service(uint32_t handle) {
  std::lock_guard<std::mutex> lock(g_local_mutex);
  auto it = local_services().find(handle);
  return it == local_services().end() ? nullptr : it->second;
}

// lstat() does not follow a link, so a link in the folder's place fails S_ISDIR. Mode 0750 fails
// too, as 0750 & 077 leaves 050. A folder just made is tested like one already there.
bool private_folder(const std::string& dir) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  // A folder someone else owns or others may enter is not ours to use.
  return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

std::string socket_path(const std::string& class_name, uint32_t handle) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08x", handle);
  return service_folder() + "/" + class_name + "." + hex;
}

// The socket of a handle, whatever its class: the handle table is the
// folder's names.
std::string path_of(uint32_t handle) {
  const std::string folder = service_folder();
  if (folder.empty()) return {};
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08x", handle);
  // QDir::System is needed because Qt lists sockets as system entries, not as plain files.
  const QStringList names = QDir(QString::fromStdString(folder)).entryList(QDir::System | QDir::Files);
  for (const QString& n : names)
    if (n.endsWith(QLatin1String(suffix))) return folder + "/" + n.toStdString();
  return {};
}

std::optional<int64_t> exchange(uint32_t to, const Frame& frame, const std::string& raw, int timeout_ms) {
  // The direct call skips the encoding and on_data() with its sender check. Raw bytes go through
  // the socket instead, because they have yet to be read as a frame.
  if (WindowService* own = local_service(to); own && raw.empty() && own->thread() == QThread::currentThread())
    return own->handle_frame(frame);
  const std::string path = path_of(to);
  if (path.empty()) return std::nullopt;
  QLocalSocket socket;
  QElapsedTimer clock;
  // The clock starts before the connect, so time spent connecting is taken from the wait for the
  // reply.
  clock.start();
  socket.connectToServer(QString::fromStdString(path));
  if (!socket.waitForConnected(timeout_ms)) return std::nullopt;
  const std::string bytes = raw.empty() ? encode_frame(frame) : raw;
  socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
  FrameReader reader;
  while (clock.elapsed() < timeout_ms) {
    if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(static_cast<int>(timeout_ms - clock.elapsed()));
    Frame reply;
    switch (reader.next(reply)) {
      case FrameReader::Status::kFrame:
        if (reply.kind == FrameKind::kReply) return reply.result;
        return std::nullopt;
      case FrameReader::Status::kError: return std::nullopt;
      case FrameReader::Status::kNeedMore: break;
    }
    if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0) return std::nullopt;
    // At least 1 ms, because Qt takes -1 as no timeout and the clock may have passed the limit
    // since the loop's test.
    if (socket.bytesAvailable() == 0 &&
        !socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, timeout_ms - clock.elapsed()))))
      continue;
    const QByteArray got = socket.readAll();
    reader.feed(std::string_view(got.constData(), static_cast<size_t>(got.size())));
  }
  return std::nullopt;
}

}  // namespace

std::string service_folder() {
  // Decided once per process. A refusal is kept too: folder then stays empty, and listen() and the
  // lookups by name fail from there on.
  static std::once_flag once;
  static std::string folder;
  std::call_once(once, [] {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string dir;
    if (runtime && *runtime) {
      dir = std::string(runtime) + "/meridax513";
    } else {
      const std::string tmp = QDir::tempPath().toStdString();
      dir = tmp + "/meridax513-" + std::to_string(::getuid());
    }
    if (private_folder(dir)) folder = dir;
  });
  return folder;
}

// The handle is the process id above the low eight bits of instance: process 4660 with instance 1
// gets 0x00123401. Instance 257 would give the same, so instances within a process must differ in
// those bits. Sends from the service's own thread reach it from here on, even before listen().
WindowService::WindowService(std::string class_name, uint32_t instance, Handlers handlers, QObject* parent)
    : QObject(parent),
      class_(std::move(class_name)),
      handle_((static_cast<uint32_t>(::getpid()) << kInstanceBits) | (instance & ((1u << kInstanceBits) - 1))),
      handlers_(std::move(handlers)) {
  std::lock_guard<std::mutex> lock(g_local_mutex);
  local_services()[handle_] = this;
}

WindowService::~WindowService() {
  {
    std::lock_guard<std::mutex> lock(g_local_mutex);
    local_services().erase(handle_);
  }
  if (server_) {
    // Read before close(), after which the server no longer has its name.
    const QString name = server_->fullServerName();
    server_->close();
    QLocalServer::removeServer(name);
  }
}

bool WindowService::listen() {
  if (service_folder().empty()) return false;
  const QString path = QString::fromStdString(socket_path(class_, handle_));
  // A socket of that name is this process's own from an earlier window
  // (the handle holds the process id): take it over.
  QLocalServer::removeServer(path);
  server_ = new QLocalServer(this);
  // Set before listen(), which creates the socket with these rights.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(path)) return false;
  connect(server_, &QLocalServer::newConnection, this, &WindowService::on_connection);
  return true;
}

void WindowService::on_connection() {
  while (QLocalSocket* s = server_->nextPendingConnection()) {
    // Stored before any data is handled, because on_data() ignores a socket without an entry and
    // checks each sender against this pid.
    readers_[s].pid = peer_pid(static_cast<int>(s->socketDescriptor()));
    connect(s, &QLocalSocket::readyRead, this, [this, s] { on_data(s); });
    connect(s, &QLocalSocket::disconnected, this, [this, s] {
      readers_.erase(s);
      s->deleteLater();
    });
    // Bytes that came before readyRead was connected may raise no further signal, so they are
    // taken here.
    if (s->bytesAvailable() > 0) on_data(s);
  }
}

void WindowService::on_data(QLocalSocket* s) {
  auto it = readers_.find(s);
  if (it == readers_.end()) return;
  const QByteArray got = s->readAll();
  it->second.reader.feed(std::string_view(got.constData(), static_cast<size_t>(got.size())));
  // A handler may run a loop of its own (a box the user answers) while the
  // peer ends: its connection and socket are gone when the handler returns.
  const QPointer<QLocalSocket> alive(s);
  while (true) {
    it = readers_.find(s);
    if (!alive || it == readers_.end()) return;
    Frame f;
    const FrameReader::Status status = it->second.reader.next(f);
    if (status == FrameReader::Status::kNeedMore) return;
    // Any program of the user may connect; a sender's handle is believed
    // only from the process it belongs to.
    const bool foreign = borrowed_handle(f.sender, it->second.pid);
    if (status == FrameReader::Status::kError || f.kind == FrameKind::kReply || foreign) {
      // A bad frame or a borrowed handle closes its connection, and only that one.
      ++refused_;
      // The entry goes before abort(), which may raise disconnected at once; that slot then finds
      // nothing to erase, and a second deleteLater() does no harm.
      readers_.erase(it);
      s->abort();
      s->deleteLater();
      return;
    }
    Frame reply;
    reply.kind = FrameKind::kReply;
    reply.sender = handle_;
    reply.result = handle_frame(f);
    if (!alive || !readers_.count(s)) return;
    const std::string bytes = encode_frame(reply);
    s->write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
}

// Serves both on_data() and the direct call in exchange(). The copied data points into the frame's
// own string, so a handler that needs it after returning must copy it. A missing handler answers
// 0, which the sender can't tell from a handler's own 0.
int64_t WindowService::handle_frame(const Frame& f) {
  switch (f.kind) {
    case FrameKind::kCopyData: {
      const CopyData d{f.dwData, static_cast<uint32_t>(f.data.size()), f.data.data()};
      return handlers_.copy_data ? handlers_.copy_data(f.sender, d) : 0;
    }
    case FrameKind::kMessage:
      return handlers_.message ? handlers_.message(f.sender, f.name, f.wparam, f.lparam) : 0;
    case FrameKind::kReply: return 0;
  }
  return 0;
}

std::vector<uint32_t> find_windows(const std::string& class_name) {
  std::vector<uint32_t> found;
  const std::string folder = service_folder();
  if (folder.empty()) return found;
  const QString prefix = QString::fromStdString(class_name + ".");
  const QStringList names = QDir(QString::fromStdString(folder)).entryList(QDir::System | QDir::Files);
  for (const QString& n : names) {
    if (!n.startsWith(prefix)) continue;
    bool ok = false;
    // The rest must be all hex, which also drops longer class names: for class "A", the file
    // "A.B.00123480" leaves "B.00123480", which fails at the dot.
    const uint32_t handle = n.mid(prefix.size()).toUInt(&ok, 16);
    if (!ok) continue;
    if (local_service(handle)) {
      found.push_back(handle);
      continue;
    }
    // A socket left by a program that ended answers no connection.
    QLocalSocket probe;
    probe.connectToServer(QString::fromStdString(folder) + "/" + n);
    if (probe.waitForConnected(kSendTimeoutMs / 10)) found.push_back(handle);
    probe.abort();
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<int64_t> send_copy_data(uint32_t to, uint32_t from, uint32_t dwData, const void* data, uint32_t size,
                                      int timeout_ms) {
  Frame f;
  f.kind = FrameKind::kCopyData;
  f.sender = from;
  f.dwData = dwData;
  // Null data or size 0 still sends a frame, with no bytes in it.
  if (data && size) f.data.assign(static_cast<const char*>(data), size);
  return exchange(to, f, {}, timeout_ms);
}

std::optional<int64_t> send_message(uint32_t to, uint32_t from, const std::string& name, uint64_t wparam,
                                    int64_t lparam, int timeout_ms) {
  Frame f;
  f.kind = FrameKind::kMessage;
  // Over a socket, a nonzero from must be a handle of this process, or the receiver closes the
  // connection and the caller gets nothing.
  f.sender = from;
  f.name = name;
  f.wparam = wparam;
  f.lparam = lparam;
  return exchange(to, f, {}, timeout_ms);
}

std::optional<int64_t> send_raw(uint32_t to, const std::string& bytes, int timeout_ms) {
  // Empty input becomes a single zero byte, because exchange() takes an empty raw to mean the
  // encoded frame. One byte is less than a length field, so the receiver's reader goes on waiting.
  return exchange(to, Frame{}, bytes.empty() ? std::string(1, '\0') : bytes, timeout_ms);
}

}  // namespace ide::ipc
