// hqdde: drives the IDE's debugger from a shell through its DDE service.
//
//   hqdde [--service NAME] [--topic T] [--answer ack|busy|none] [--warn]
//         [--request ITEM] [--timeout MS] [COMMAND]
//
// It connects, advises CTRL and OUTPUT (and WARN), sends the command line,
// prints each OUTPUT line and then the final control text, answering each
// post as told. Exit status 0 on "END", 1 on "BUSY", 2 when refused or
// timed out, 3 for a bad option.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/dde_link.h"

namespace {

using plat::dde::Kind;
using plat::dde::Message;

constexpr const char* kUsage =
    "usage: hqdde [--service NAME] [--topic T] [--answer ack|busy|none] [--warn] [--request ITEM] [--timeout MS] "
    "[COMMAND]";

struct Options {
  std::string service = "Meridax513", topic = "CTRL", answer = "ack";
  bool warn = false;
  std::optional<std::string> request, command;
  int timeout_ms = 10000;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--service") {
      if (!value(o.service)) return false;
    } else if (a == "--topic") {
      if (!value(o.topic)) return false;
    } else if (a == "--answer") {
      if (!value(o.answer) || (o.answer != "ack" && o.answer != "busy" && o.answer != "none")) return false;
    } else if (a == "--warn") {
      o.warn = true;
    } else if (a == "--request") {
      if (!value(v)) return false;
      o.request = v;
    } else if (a == "--timeout") {
      if (!value(v)) return false;
      char* end = nullptr;
      const long ms = std::strtol(v.c_str(), &end, 10);
      if (!end || *end || ms < 0 || ms > 3600000) return false;
      o.timeout_ms = static_cast<int>(ms);
    } else if (a.rfind("--", 0) == 0 || o.command) {
      return false;
    } else {
      o.command = a;
    }
  }
  return true;
}

class Conversation {
 public:
  Conversation(plat::dde::Client& link, const Options& o) : link_(link), o_(o) {}
  // The answer of a transaction; advise data that comes first is handled.
  std::optional<Message> transact(const Message& m) {
    if (!link_.send(m)) return std::nullopt;
    for (;;) {
      std::optional<Message> r = link_.receive(o_.timeout_ms);
      if (!r) return std::nullopt;
      if (r->kind == Kind::kAnswer && pokes_ > 0) {
        --pokes_;
        continue;
      }
      if (r->kind == Kind::kAnswer) return r;
      data(*r);
    }
  }
  // Advise data: printed and answered; the control's final text ends.
  void data(const Message& m) {
    if (m.a == "CTRL") control_ = m.b;
    else std::printf("%s%s\n", m.a == "OUTPUT" ? "" : (m.a + ": ").c_str(), m.b.c_str());
    std::fflush(stdout);
    if (o_.answer != "none" && link_.send({Kind::kPoke, 0, "CTRL", o_.answer == "ack" ? "Ack" : "Busy"})) ++pokes_;
  }
  // Waits for "END" or "BUSY" on the control item.
  std::optional<std::string> until_end() {
    for (;;) {
      std::optional<Message> r = link_.receive(o_.timeout_ms);
      if (!r) return std::nullopt;
      if (r->kind != Kind::kData) {
        if (r->kind == Kind::kAnswer && pokes_ > 0) --pokes_;
        continue;
      }
      data(*r);
      if (r->a == "CTRL" && (r->b == "END" || r->b == "BUSY")) return r->b;
    }
  }

 private:
  plat::dde::Client& link_;
  const Options& o_;
  int pokes_ = 0;
  std::string control_;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "%s\n", kUsage);
    return 3;
  }
  plat::dde::Client link;
  if (!link.connect(o.service)) {
    std::fprintf(stderr, "hqdde: no service %s\n", o.service.c_str());
    return 2;
  }
  Conversation c(link, o);
  auto accepted = [](const std::optional<Message>& r) { return r && r->answer == plat::dde::kAccepted; };
  if (!accepted(c.transact({Kind::kConnect, 0, o.service, o.topic}))) {
    std::fprintf(stderr, "hqdde: %s refused the topic %s\n", o.service.c_str(), o.topic.c_str());
    return 2;
  }
  std::vector<std::string> items = {"CTRL", "OUTPUT"};
  if (o.warn) items.emplace_back("WARN");
  for (const std::string& item : items)
    if (!accepted(c.transact({Kind::kAdviseStart, 0, item, {}}))) {
      std::fprintf(stderr, "hqdde: the advise of %s was refused\n", item.c_str());
      return 2;
    }
  if (o.request) {
    const std::optional<Message> r = c.transact({Kind::kRequest, 0, *o.request, {}});
    if (!accepted(r)) {
      std::fprintf(stderr, "hqdde: no item %s\n", o.request->c_str());
      return 2;
    }
    std::printf("%s = %s\n", o.request->c_str(), r->b.c_str());
  }
  int status = 0;
  if (o.command) {
    const std::optional<Message> r = c.transact({Kind::kExecute, 0, {}, *o.command});
    if (!r) {
      std::fprintf(stderr, "hqdde: no answer\n");
      return 2;
    }
    if (r->answer == plat::dde::kBusy) {
      std::printf("BUSY\n");
      status = 1;
    } else if (r->answer != plat::dde::kAccepted) {
      std::fprintf(stderr, "hqdde: the command was refused\n");
      return 2;
    } else {
      const std::optional<std::string> end = c.until_end();
      if (!end) {
        std::fprintf(stderr, "hqdde: timed out\n");
        return 2;
      }
      std::printf("%s\n", end->c_str());
      status = *end == "END" ? 0 : 1;
    }
  }
  link.send({Kind::kDisconnect, 0, {}, {}});
  return status;
}
