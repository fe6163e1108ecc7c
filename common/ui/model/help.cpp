#include "common/ui/model/help.h"

#include "common/ui/model/prompts.h"

#include <sys/stat.h>

namespace ui {

namespace {

struct Hook {
  std::function<void(const HelpRequest&)> viewer;
  HelpRequest last;
  std::string file;
  std::string keyword;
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

bool request_keyword_help(const std::string& file, const std::string& keyword) {
  hook().keyword = keyword;
  return request_help({HelpRequest::Kind::kKeyword, file, 0, keyword});
}

const std::string& last_help_keyword() { return hook().keyword; }

void set_help_file(std::string file) { hook().file = std::move(file); }
const std::string& help_file() { return hook().file; }

bool request_box_help() {
  const unsigned context = box_help_context();
  if (context == 0) return false;
  request_help({HelpRequest::Kind::kContext, hook().file, context});
  return true;
}

}  // namespace ui
