#include "debugger/core/interp/command_output.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "debugger/core/object/core.h"
#include "debugger/engine/files/open_refusal.h"
#include "ide/shared/host_link.h"

namespace {

DebCmdOutputIf* g_output = nullptr;

CommandLog& core_log() {
  static CommandLog log;
  return log;
}

// A piece of a line (kind 17) waits for its end when the host shows
// whole lines only.
std::string& pending_piece() {
  static std::string piece;
  return piece;
}

bool echo_on() {
  CDebCore* core = DebGetCore();
  return core && core->setup().environment().command_echo != 0;
}

void host_line(const std::string& line) {
  if (ide::HostServicesLink* h = ide::host()) h->command_line(line);
}

// A piece ending in line ends gives the host each whole line.
void host_piece(const std::string& text) {
  std::string& piece = pending_piece();
  size_t from = 0;
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', from)) {
    piece.append(text, from, nl - from);
    host_line(piece);
    piece.clear();
    from = nl + 1;
  }
  piece.append(text, from, std::string::npos);
}

}  // namespace

void DebSetCommandOutput(DebCmdOutputIf* output) { g_output = output; }
DebCmdOutputIf* DebGetCommandOutput() { return g_output; }

bool DebCommandWindowOpen() {
  if (g_output) return true;
  CDebCore* core = DebGetCore();
  return core && core->window_list().HasWindowKind(kCommandWindowKind);
}

CommandLog& DebCommandLog() {
  if (g_output)
    if (CommandLog* own = g_output->log()) return *own;
  return core_log();
}

std::function<void(const std::string&)>& command_tap() {
  static std::function<void(const std::string&)> tap;
  return tap;
}

void DebSetCommandTap(std::function<void(const std::string&)> tap) { command_tap() = std::move(tap); }

void DebCommandOutput(int32_t kind, const std::string& text) {
  CommandLog& log = DebCommandLog();
  // An open command window hands every text it shows to the host, which
  // passes it to the program that sent the line: the tap is for the output
  // no window shows.
  if (const auto& tap = command_tap(); tap && !g_output && (kind == kOutLine || kind == kOutPart))
    tap(kind == kOutLine ? text + "\n" : text);
  if (kind == kOutRecord) {
    log.list_line(text);
    return;
  }
  if (g_output) {
    g_output->output(kind, text);
  } else {
    switch (kind) {
      case kOutEcho:
        if (echo_on()) host_line(text);
        break;
      case kOutPart: host_piece(text); break;
      case kOutLine:
        host_line(pending_piece() + text);
        pending_piece().clear();
        break;
      default: pending_piece().clear(); break;
    }
  }
  log.write(kind, text);
}

void DebCommandEnded() {
  if (g_output) g_output->command_ended();
}

bool CommandLog::open_output(plat::OutputFile& out, const std::string& path, int32_t append) {
  // The name is refused before anything is read from it: a FIFO's read
  // would wait for a writer.
  if (!out.open(path, "w")) {
    err_push_output_refused(out, path, errno);
    return false;
  }
  if (append) {
    std::ifstream in(path, std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!kept.empty()) std::fwrite(kept.data(), 1, kept.size(), out.stream());
  }
  return true;
}

int CommandLog::open(const std::string& path, int32_t append) {
  close();
  if (!open_output(log_, path, append)) return -1;
  log_path_ = path;
  append_ = append ? 1 : 0;
  state_ = kLogEnabled;
  line_open_ = false;
  return 0;
}

void CommandLog::close() {
  if (log_.is_open()) {
    if (line_open_) std::fputc('\n', log_.stream());
    log_.finish(true);
  }
  line_open_ = false;
  state_ = kLogNone;
  log_path_.clear();
}

LogQuery CommandLog::query() const {
  LogQuery q;
  q.file = log_path_.c_str();
  q.append = append_;
  q.data = data_;
  q.state = state_;
  return q;
}

void CommandLog::write(int32_t kind, const std::string& text) {
  if (state_ != kLogEnabled || !log_.is_open()) return;
  std::FILE* f = log_.stream();
  switch (kind) {
    case kOutEcho:
      if (!(data_ & kLogCommands)) return;
      if (line_open_) std::fputc('\n', f);
      std::fprintf(f, "%s\n", text.c_str());
      line_open_ = false;
      break;
    case kOutPart:
      if (!(data_ & kLogOutput)) return;
      std::fputs(text.c_str(), f);
      if (!text.empty()) line_open_ = text.back() != '\n';
      break;
    case kOutLine:
      if (!(data_ & kLogOutput)) return;
      std::fprintf(f, "%s\n", text.c_str());
      line_open_ = false;
      break;
    default: break;
  }
}

int CommandLog::list_open(const std::string& path, int32_t append) {
  list_close();
  return open_output(list_, path, append) ? 0 : -1;
}

int CommandLog::list_line(const std::string& line) {
  if (list_.is_open()) std::fprintf(list_.stream(), "%s\n", line.c_str());
  return 0;
}

int CommandLog::list_close() {
  if (list_.is_open() && !list_.finish(true)) return -1;
  return 0;
}
