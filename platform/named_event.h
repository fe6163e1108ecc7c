// Named manual-reset events shared between processes (a launcher tells a
// tool to stop through one). Backed by a POSIX named semaphore whose name
// is "/" + the event name with '/' and '\' made '_'.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace plat {

// The variable through which a process that starts tools through the
// launcher UxoTee tells it the name of its own abort event: named events
// are shared by the whole machine, and one fixed name would let two
// programs (or two test runs) stop each other's tools.
inline constexpr const char* kAbortEventVariable = "M513_ABORT_EVENT";

class NamedEvent {
 public:
  ~NamedEvent();
  NamedEvent(const NamedEvent&) = delete;
  NamedEvent& operator=(const NamedEvent&) = delete;

  // Opens an existing event; nullptr when there is none. Tools that are only
  // told a name use this and never create the event.
  static std::unique_ptr<NamedEvent> open(const std::string& name);
  // Creates the event (not signalled) or opens it when it exists; the owner
  // removes it with unlink().
  static std::unique_ptr<NamedEvent> create(const std::string& name);
  // Creates the event only when no event of that name exists; nullptr
  // when one does (an event another program made, or one left behind by a
  // program that died, whose name a process id made: ids come round, and
  // another user's event cannot even be opened). A program that names its
  // own events by its id makes them by this and tries the next name.
  static std::unique_ptr<NamedEvent> create_new(const std::string& name);
  static void unlink(const std::string& name);

  // Signals the event; it stays signalled until reset.
  void set();
  void reset();
  bool is_set();
  // Blocks until the event is signalled (leaves it signalled).
  void wait();

  // Starts a detached thread that waits for the event and then calls
  // on_signal once. False when the thread cannot be started.
  bool watch(std::function<void()> on_signal);

 private:
  explicit NamedEvent(void* sem) : sem_(sem) {}
  void* sem_;
};

// Maps an event name to the semaphore name used for it.
std::string event_semaphore_name(const std::string& event_name);

}  // namespace plat
