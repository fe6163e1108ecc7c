#include "common/ui/model/help.h"

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

#include <sys/stat.h>

namespace ui {

namespace {

struct Hook {
  std::function<void(const HelpRequest&)> viewer;
  HelpRequest last;
  std::string file;
  std::string keyword;
  int notice = 0;
};

Hook& hook() {
  static Hook h;
  return h;
}

bool is_file(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void set_help_viewer(std::function<void(const HelpRequest&)> viewer) { hook().viewer = std::move(viewer); }

std::string help_file_path(const std::string& file) {
  // A window's name has no folder in it: a ">" before the last "/" is the
  // file's own.
  const size_t gt = file.rfind('>');
  if (gt == std::string::npos || file.find('/', gt) != std::string::npos) return file;
  return file.substr(0, gt);
}

std::string no_help_notice(const std::string& file) {
  if (file.empty()) return in_language("No help file is installed.", "ヘルプファイルがインストールされていません。");
  if (hook().notice != 0 && has_text(hook().notice)) return format_text(hook().notice, file);
  std::string text = in_language("The help file %s is not installed.", "ヘルプファイル %s がインストールされていません。");
  return text.replace(text.find("%s"), 2, file);
}

void set_no_help_notice(int string_id) { hook().notice = string_id; }

bool request_help(const HelpRequest& request) {
  HelpRequest asked = request;
  if (asked.file.empty()) asked.file = hook().file;
  hook().last = asked;
  // A file whose own name holds a ">" is taken whole.
  if (!is_file(asked.file) && !is_file(help_file_path(asked.file))) {
    // Whoever asked gets an answer: the program's word that there is no
    // help to show, never a button that does nothing.
    message_box(no_help_notice(help_file_path(asked.file)), Icon::kInformation);
    return false;
  }
  if (hook().viewer) hook().viewer(asked);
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
