// The DDE conversation as this system carries it: a framed local socket
// per service, "dde-" and the service's name in lower case (names compare
// without case) in the user's private folder of the IDE's services. A
// client connects, names the service and the topic, and sends its
// transactions (advise start and stop, request, poke, execute,
// disconnect); each is answered, and the server sends advise data of its
// own. Little-endian frames:
//   u32 length (of what follows), u32 kind, i32 answer, u32 length of a,
//   a, u32 length of b, b
// where a is the service or the item, b the topic or the data. A frame
// longer than 4 MiB or shorter than its fields is an error that closes
// the connection.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plat::dde {

enum class Kind : uint32_t {
  kConnect = 1,
  kAdviseStart,
  kAdviseStop,
  kRequest,
  kPoke,
  kExecute,
  kDisconnect,
  kAnswer,  // the server's answer to a transaction
  kData,    // advise data: a the item, b the text
};
// The answers of a transaction.
enum Answer : int32_t { kRefused = 0, kAccepted = 1, kBusy = 2, kNotProcessed = 3 };
inline constexpr uint32_t kFrameLimit = 4u * 1024 * 1024;

struct Message {
  Kind kind = Kind::kAnswer;
  int32_t answer = kRefused;
  std::string a, b;
};

std::string encode(const Message& m);

class Reader {
 public:
  enum class Status { kMessage, kNeedMore, kError };
  void feed(std::string_view bytes) { buffer_.append(bytes); }
  Status next(Message& out);

 private:
  std::string buffer_;
};

// The folder of the IDE's services (made 0700); empty when it cannot be
// made private.
std::string service_folder();
std::string socket_path(std::string_view service);

// The server's side: a listening socket and its conversations, served
// when polled. Every transaction goes to the handler, whose answer is sent
// back; a conversation that ends (or sends a bad frame) is reported as a
// disconnect.
class Server {
 public:
  using Handler = std::function<Message(int conversation, const Message&)>;
  explicit Server(Handler handler) : handler_(std::move(handler)) {}
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // False when the socket cannot be made (another live server has it).
  bool listen(std::string_view service);
  void close();
  bool listening() const { return fd_ >= 0; }
  // Serves what has come, waiting up to timeout_ms for something; the
  // count of transactions handled.
  int poll(int timeout_ms);
  // Advise data to a conversation; false when it has gone.
  bool send(int conversation, const Message& m);
  void drop(int conversation);
  int listen_fd() const { return fd_; }

 private:
  struct Conversation {
    Reader reader;
  };
  void accept_all();
  bool read_from(int fd);

  Handler handler_;
  int fd_ = -1;
  std::string path_;
  std::map<int, Conversation> conversations_;
};

// The client's side.
class Client {
 public:
  ~Client();
  bool connect(std::string_view service);
  bool send(const Message& m);
  // The next message within the time; none on time-out or a closed link.
  std::optional<Message> receive(int timeout_ms);
  void close();

 private:
  int fd_ = -1;
  Reader reader_;
};

}  // namespace plat::dde
