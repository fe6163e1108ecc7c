#include "common/ui/model/help.h"

#include <sys/stat.h>

namespace ui {

namespace {

struct Hook {
  std::function<void(const HelpRequest&)> viewer;
  HelpRequest last;
};

Hook& hook() {
  static Hook h;
  return h;
}

}  // namespace

void set_help_viewer(std::function<void(const HelpRequest&)> viewer) { hook().viewer = std::move(viewer); }

bool request_help(const HelpRequest& request) {
  hook().last = request;
  struct stat st;
  if (request.file.empty() || ::stat(request.file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (hook().viewer) hook().viewer(request);
  return true;
}

const HelpRequest& last_help_request() { return hook().last; }

}  // namespace ui
