#include "checker/cverify/model/tips.h"

#include <sys/stat.h>

#include <cstring>
#include <ctime>

namespace cverify {

namespace {

constexpr int kLineMax = 1023;

bool is_tip(const char* line) { return line[0] != ' ' && line[0] != '\t' && line[0] != '\n' && line[0] != ';' && line[0] != '\r'; }

// A tips file is text: one with a zero byte is not read as one.
bool looks_binary(std::FILE* f) {
  char buf[512];
  const size_t n = std::fread(buf, 1, sizeof buf, f);
  std::rewind(f);
  return std::memchr(buf, '\0', n) != nullptr;
}

// One place is kept for both languages' files: a place that is not the
// start of a line of this file is another file's.
bool at_line_start(std::FILE* f, long pos) {
  if (pos == 0) return true;
  if (std::fseek(f, pos - 1, SEEK_SET) != 0) return false;
  return std::fgetc(f) == '\n';
}

}  // namespace

bool TipsFile::wanted(const plat::AppProfile& p) {
  return p.get_int("Tip", "ColdStart", 0) == 0 || p.get_int("Tip", "StartUp", 0) != 0;
}

TipsFile::TipsFile(plat::AppProfile& profile, std::string path) : profile_(profile) {
  if (profile_.get_int("Tip", "ColdStart", 0) != 0) {
    show_at_start_ = profile_.get_int("Tip", "StartUp", 0) != 0;
  } else {
    profile_.write_int("Tip", "ColdStart", 1);
    show_at_start_ = true;
  }
  long pos = profile_.get_int("Tip", "FilePos", 0);
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return;
  if (looks_binary(file_)) {
    std::fclose(file_);
    file_ = nullptr;
    return;
  }
  char stamp[64] = {};
  const time_t t = st.st_mtime;
  ctime_r(&t, stamp);
  size_t n = std::strlen(stamp);
  while (n > 0 && (stamp[n - 1] == '\n' || stamp[n - 1] == ' ')) stamp[--n] = '\0';
  if (profile_.get_string("Tip", "TimeStamp", "") != stamp) {
    profile_.write_string("Tip", "TimeStamp", stamp);
    pos = 0;
  }
  if (pos < 0 || pos > st.st_size || !at_line_start(file_, pos)) std::rewind(file_);
}

TipsFile::~TipsFile() {
  if (file_ == nullptr) return;
  profile_.write_int("Tip", "FilePos", static_cast<int32_t>(std::ftell(file_)));
  std::fclose(file_);
}

std::optional<std::string> TipsFile::next() {
  if (file_ == nullptr) return std::nullopt;
  char line[kLineMax + 1];
  bool wrapped = false;
  for (;;) {
    if (std::fgets(line, sizeof line, file_) == nullptr) {
      // A second end without a tip: the file holds none.
      if (wrapped) return std::nullopt;
      wrapped = true;
      std::rewind(file_);
      continue;
    }
    if (!is_tip(line)) continue;
    std::string tip(line);
    while (!tip.empty() && (tip.back() == '\n' || tip.back() == '\r')) tip.pop_back();
    return tip;
  }
}

void TipsFile::accept(bool show_at_start) {
  show_at_start_ = show_at_start;
  profile_.write_int("Tip", "StartUp", show_at_start ? 1 : 0);
}

}  // namespace cverify
