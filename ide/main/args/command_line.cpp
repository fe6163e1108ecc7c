#include "ide/main/args/command_line.h"

#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/ui/model/arg_list.h"
#include "ide/main/args/file_kinds.h"
#include "ide/main/messages/message_holder.h"

namespace hq {

std::string path_from_folder(const std::string& folder, const std::string& path) {
  if (folder.empty() || path.empty() || path[0] == '/') return path;
  std::string joined = folder;
  if (joined.back() != '/') joined += '/';
  // Each step of the path but the "." ones (and the empty ones of "//").
  for (size_t at = 0; at <= path.size();) {
    size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    const std::string_view step = std::string_view(path).substr(at, end - at);
    if (!step.empty() && step != ".") {
      joined += step;
      if (end < path.size()) joined += '/';
    }
    at = end + 1;
  }
  return joined;
}

int FileArguments::add(const std::string& path) {
  DebArgNode* node = DebArgListNewNode();
  node->path = path_from_folder(start_folder_, path);
  node->kind = file_argument_kind(path);
  ++counts_[node->kind];
  if (node->kind == kKindWorkspace) workspaceArgumentGiven = 1;
  return node->kind;
}

void FileArguments::clear() {
  for (int& c : counts_) c = 0;
  DebArgListFree();
}

const SwitchRow* find_switch(std::string_view text) {
  for (const SwitchRow& row : kSwitches) {
    const std::string_view name = row.name;
    // A beginning of the name at least its minimum long; every minimum is
    // the whole name, so only the name itself matches.
    if (text.size() >= static_cast<size_t>(row.min_length) && text.size() <= name.size() &&
        name.substr(0, text.size()) == text)
      return &row;
  }
  return nullptr;
}

int ReadCommandLine(const std::vector<std::string>& argv, StartSwitches& switches, FileArguments& files,
                    std::string& program_path, MessageHolder& messages) {
  files.clear();
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  if (!error) files.set_start_folder(here.string());
  program_path = argv.empty() ? std::string() : argv[0];
  bool rejected = false;
  for (size_t i = 1; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    if (arg.empty()) continue;
    const std::string_view rest = std::string_view(arg).substr(1);
    if (arg[0] == '/') {
      // "/" begins an absolute path here: a switch only when the rest is
      // exactly one of the names.
      if (const SwitchRow* row = find_switch(rest); row && rest == row->name) {
        row->apply(switches);
        continue;
      }
      files.add(arg);
      continue;
    }
    if (arg[0] == '-') {
      if (const SwitchRow* row = find_switch(rest)) {
        row->apply(switches);
      } else {
        messages.SetPendingMessage(kMsgQualifierError, arg);
        rejected = true;
      }
      continue;
    }
    files.add(arg);
  }
  return rejected ? -1 : 0;
}

}  // namespace hq
