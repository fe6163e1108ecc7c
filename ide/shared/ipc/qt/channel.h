// The IDE's windows as other programs reach them: each window serves a
// local socket named by its class and its handle, in a folder of the
// user's own ($XDG_RUNTIME_DIR, or a private 0700 folder under the
// temporary directory), so a program finds the windows of a class by
// name and addresses one by its handle. A send waits for the reply up to
// its time-out, as the window system's send with a time-out does.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ide/shared/host_records.h"
#include "ide/shared/ipc/frames.h"

class QLocalServer;
class QLocalSocket;

namespace ide::ipc {

inline constexpr int kSendTimeoutMs = 5000;

// The folder of the services; empty when it cannot be made private.
std::string service_folder();

class WindowService : public QObject {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<intptr_t(uint32_t sender, const CopyData& data)> copy_data;
    std::function<intptr_t(uint32_t sender, const std::string& name, uint64_t wparam, int64_t lparam)> message;
  };
  // instance: the window's number among the windows of its class in the
  // process (1 for the first).
  WindowService(std::string class_name, uint32_t instance, Handlers handlers, QObject* parent = nullptr);
  ~WindowService() override;
  // Starts serving; false when the socket cannot be made.
  bool listen();
  uint32_t handle() const { return handle_; }
  const std::string& class_name() const { return class_; }
  // The connections closed for bad frames or borrowed handles, and those
  // open now, for tests.
  int refused() const { return refused_; }
  size_t connections() const { return readers_.size(); }
  // Runs a frame as the socket would (a send within the process).
  int64_t handle_frame(const Frame& frame);

 private:
  void on_connection();
  void on_data(QLocalSocket* socket);

  std::string class_;
  uint32_t handle_;
  Handlers handlers_;
  QLocalServer* server_ = nullptr;
  struct Connection {
    FrameReader reader;
    // The peer's process, from the socket: a frame naming another
    // process's window as its sender is refused.
    uint32_t pid = 0;
  };
  std::map<QLocalSocket*, Connection> readers_;
  int refused_ = 0;
};

// The handles of the windows of a class that answer, in handle order.
std::vector<uint32_t> find_windows(const std::string& class_name);
// Sends and waits for the reply: the window's result, or nothing when the
// window cannot be reached or no reply came in time.
std::optional<int64_t> send_copy_data(uint32_t to, uint32_t from, uint32_t dwData, const void* data, uint32_t size,
                                      int timeout_ms = kSendTimeoutMs);
std::optional<int64_t> send_message(uint32_t to, uint32_t from, const std::string& name, uint64_t wparam,
                                    int64_t lparam, int timeout_ms = kSendTimeoutMs);
// Sends bytes as they stand (tests send bad frames), waiting for a reply.
std::optional<int64_t> send_raw(uint32_t to, const std::string& bytes, int timeout_ms = kSendTimeoutMs);

}  // namespace ide::ipc
