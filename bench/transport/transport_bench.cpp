// The transport's benchmark: exchanges through the front end against a
// stand-in device (fakeice, in a process of its own, answering with the
// request's bytes), over one link in one frame format.
//
//   transport_bench FAKEICE MODULE LINK FORMAT SIZE COUNT
//
// LINK is pty, tcp or usb; FORMAT hex (the serial line's hex-ASCII
// frames), dle or length; SIZE the bytes of each request (and so of each
// reply). Prints "exchanges/s=E MiB/s=M us=U": exchanges a second, the
// payload both ways in MiB a second, and microseconds an exchange. A
// COUNT of 0 opens and closes only (the start-up that instruction counts
// subtract).
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "targets/transport/transport.h"

extern char** environ;

namespace {

struct Device {
  pid_t pid = -1;
  std::string address;
};

Device start_device(const std::string& fakeice, std::vector<std::string> args) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  args.insert(args.begin(), fakeice);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Device d;
  if (posix_spawn(&d.pid, fakeice.c_str(), &actions, nullptr, argv.data(), environ) != 0) d.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') d.address += c;
  close(out[0]);
  return d;
}

int fail(const char* why) {
  std::fprintf(stderr, "transport_bench: %s\n", why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) return fail("usage: transport_bench FAKEICE MODULE pty|tcp|usb hex|dle|length SIZE COUNT");
  std::string fakeice = argv[1], module = argv[2], link = argv[3], format = argv[4];
  int size = std::atoi(argv[5]);
  long count = std::atol(argv[6]);
  if (size < 1 || size > 16384 || count < 0) return fail("a size of 1-16384 and a count of 0 or more");

  char bus[] = "/tmp/m513_bench_XXXXXX";
  if (!mkdtemp(bus)) return fail("no folder for the simulated bus");
  setenv("M513_USB_SIM", bus, 1);
  std::vector<std::string> args = {link};
  if (link == "usb") args.push_back(std::string(bus) + "/dev");
  args.insert(args.end(), {"--script", std::string(bus) + "/script", "--idle", "20000"});
  // Every request answered with its own bytes after the status.
  if (std::FILE* s = std::fopen((std::string(bus) + "/script").c_str(), "w")) {
    std::fputs("* = 00 echo\n", s);
    std::fclose(s);
  }
  bool hex = format == "hex";
  if (format == "length") args.insert(args.end(), {"--format", "1"});
  if (hex) args.insert(args.end(), {"--framing", "0"});
  Device d = start_device(fakeice, args);
  if (d.pid < 0 || d.address.empty()) return fail("the stand-in did not start");

  int r = link == "pty"   ? TransOpenRS(d.address.c_str(), 115200, hex ? 0 : 1)
          : link == "tcp" ? TransOpenLAN(d.address.c_str())
                          : TransOpenUSB(module.c_str(), 0x2005);
  if (r != 0) {
    kill(d.pid, SIGTERM);
    waitpid(d.pid, nullptr, 0);
    return fail("the open failed");
  }
  if (format == "length") TransSetCommFormat(1);
  auto frame = std::make_unique<TransFrame>();
  frame->send_length = size;
  for (int i = 0; i < size; ++i) frame->send[i] = static_cast<uint8_t>(i * 7);
  auto exchange = [&] {
    frame->receive_length = 65536;
    return TransTransact(frame.get()) == 0 && frame->receive_length == size;
  };
  bool ok = count == 0 || exchange();
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; ok && i < count; ++i) ok = exchange();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  TransClose();
  waitpid(d.pid, nullptr, 0);
  std::remove((std::string(bus) + "/script").c_str());
  rmdir(bus);
  if (!ok) return fail("an exchange failed");
  if (count > 0)
    std::printf("exchanges/s=%.0f MiB/s=%.2f us=%.1f\n", count / seconds, 2.0 * size * count / seconds / 1048576,
                seconds / count * 1e6);
  return 0;
}
