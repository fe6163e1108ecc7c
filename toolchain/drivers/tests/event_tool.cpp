// Test helper: the named events the drivers and the launcher watch, made,
// signalled and removed from a test script.
//
//   driver_event create|set|reset|unlink NAME
#include <cstdio>
#include <cstring>

#include "platform/named_event.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: driver_event create|set|reset|unlink NAME\n");
    return 2;
  }
  const char* what = argv[1];
  const char* name = argv[2];
  if (std::strcmp(what, "unlink") == 0) {
    plat::NamedEvent::unlink(name);
    return 0;
  }
  auto event = std::strcmp(what, "create") == 0 ? plat::NamedEvent::create(name) : plat::NamedEvent::open(name);
  if (!event) {
    std::fprintf(stderr, "driver_event: no event %s\n", name);
    return 1;
  }
  if (std::strcmp(what, "set") == 0) event->set();
  if (std::strcmp(what, "reset") == 0) event->reset();
  return 0;
}
