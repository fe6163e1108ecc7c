#include "common/msg/banner.h"

#include <memory>

#include "platform/message_box.h"
#include "platform/named_event.h"

namespace msg {

namespace {

constexpr size_t kVersionMax = 15;
constexpr const char* kRightsNotice = "Copyright (C) 1995 Kelvora Corporation. All rights reserved.";
constexpr const char* kLicenseNotice = "Licensed Material - Property of Kelvora Corporation.";
constexpr const char* kBuildStamp = "";
constexpr const char* kAbortPrefix = "$$$";
constexpr const char* kDefaultAbortEvent = "MeridaxCtrlC";

}  // namespace

std::string version_from_ident(const char* ident) {
  if (!ident) return "";
  for (const char* p = ident; *p; ++p) {
    if (*p != 'V' || !((p[1] >= '0' && p[1] <= '9') || p[1] == 'x')) continue;
    size_t n = 0;
    while (n < kVersionMax && p[n] && p[n] != ' ' && p[n] != '\t') ++n;
    return std::string(p, n);
  }
  return "";
}

std::string banner_text(const std::string& title, const std::string& version) {
  return banner_lines(title + ' ' + version + ' ' + kBuildStamp);
}

std::string notice_lines() {
  std::string s = kRightsNotice;
  s += '\n';
  s += kLicenseNotice;
  s += '\n';
  return s;
}

std::string banner_lines(std::string_view title_line, const char* reader_version, int notices) {
  std::string s(title_line);
  s += '\n';
  s += kRightsNotice;
  s += '\n';
  if (notices > 1) {
    s += kLicenseNotice;
    s += '\n';
  }
  if (reader_version) {
    s += reader_version;
    s += '\n';
  }
  return s;
}

std::optional<std::string> abort_event_name(const std::string& first_arg) {
  const std::string prefix = kAbortPrefix;
  if (first_arg.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string name = first_arg.substr(prefix.size());
  return name.empty() ? std::string(kDefaultAbortEvent) : name;
}

bool watch_abort_event(const std::string& first_arg, void (*on_abort)()) {
  auto name = abort_event_name(first_arg);
  if (!name) return false;
  // Only the launcher owns the event; without one the tool simply runs on.
  std::shared_ptr<plat::NamedEvent> event = plat::NamedEvent::open(*name);
  if (!event) return true;
  // An event signalled before the tool started stops it before it does any
  // work, not whenever the watcher thread happens to be scheduled.
  if (event->is_set()) {
    if (on_abort) on_abort();
    return true;
  }
  // The watcher holds the event for as long as it waits on it.
  if (!event->watch([event, on_abort] {
        if (on_abort) on_abort();
      }))
    plat::message_box("*** Ctrl-C Thread cannot create !", "Error", plat::BoxIcon::Warning);
  return true;
}

}  // namespace msg
