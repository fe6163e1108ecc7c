#include "common/msg/message_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/paths.h"
#include "platform/run_inputs.h"

namespace msg {

namespace {

constexpr size_t kHeaderSize = 48;
constexpr size_t kRecordHead = 7;
constexpr size_t kFirstCountAt = 16;
constexpr size_t kMaxText = 255;
constexpr size_t kMaxCount = 0xFFFF;

}  // namespace

// The whole file in one buffer: message files are small and are read once,
// so one large read beats record-by-record stream reads.
bool read_message_file(const std::string& path, std::string& data, size_t limit) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // The message file is one of the run's inputs: no output may replace it.
  plat::note_input_identity(path, st.st_dev, st.st_ino);
  // Past the limit one byte is enough to tell the file is too long.
  const size_t room = limit == SIZE_MAX ? limit : limit + 1;
  size_t cap = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  data.resize(std::min(cap, room - 1) + 1);  // the extra byte tells a growing file from EOF
  size_t got = 0;
  for (;;) {
    if (got >= room) break;
    if (got == data.size()) data.resize(std::min(data.size() * 2 + 65536, room));
    ssize_t n = ::read(fd, &data[got], data.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      // What was read before the error stands, like a file that ends early.
      break;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(got);
  return true;
}

namespace {

uint16_t be16(const std::string& d, size_t at) {
  return static_cast<uint16_t>((static_cast<unsigned char>(d[at]) << 8) |
                               static_cast<unsigned char>(d[at + 1]));
}

void put_be16(std::string& d, size_t at, uint16_t v) {
  d[at] = static_cast<char>(v >> 8);
  d[at + 1] = static_cast<char>(v & 0xFF);
}

bool key_less(const Entry& a, const Entry& b) { return a.key < b.key; }

}  // namespace

int MessageTable::load(const std::string& path, const FileLayout& layout) {
  entries_.clear();
  std::string data;
  if (!read_message_file(path, data)) return -1;
  load_image(data, layout);
  return 0;
}

void MessageTable::load_image(const std::string& data, const FileLayout& layout) {
  entries_.clear();
  cut_short_ = data.size() < kHeaderSize;
  if (data.size() < kHeaderSize || layout.second_count_at + 2 > kHeaderSize) return;

  const size_t wanted = size_t{be16(data, kFirstCountAt)} + be16(data, layout.second_count_at);
  // A lying header cannot make us reserve more than the file could hold.
  entries_.reserve(std::min(wanted, (data.size() - kHeaderSize) / kRecordHead));

  size_t pos = kHeaderSize;
  while (entries_.size() < wanted && pos + kRecordHead <= data.size()) {
    const size_t n = static_cast<unsigned char>(data[pos + 6]);
    const size_t text_at = pos + kRecordHead;
    if (text_at + n > data.size()) break;  // the last record is cut off
    if (static_cast<unsigned char>(data[pos]) == layout.entry_kind) {
      Entry e;
      e.cls = static_cast<uint8_t>(data[pos + 1]);
      e.key = be16(data, pos + 2);
      e.shown = be16(data, pos + 4);
      // A stored zero ends the text, whether it is the last byte or not.
      const char* t = data.data() + text_at;
      const void* zero = std::memchr(t, 0, n);
      e.text.assign(t, zero ? static_cast<const char*>(zero) - t : n);
      entries_.push_back(std::move(e));
    }
    pos = text_at + n;
  }
  cut_short_ = entries_.size() < wanted;

  // find() searches by halves; a file out of key order would make it miss
  // entries that are there.
  if (!std::is_sorted(entries_.begin(), entries_.end(), key_less))
    std::stable_sort(entries_.begin(), entries_.end(), key_less);
}

void MessageTable::assign(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  cut_short_ = false;
  std::stable_sort(entries_.begin(), entries_.end(), key_less);
}

const Entry* MessageTable::find(uint16_t key) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& e, uint16_t k) { return e.key < k; });
  if (it == entries_.end() || it->key != key) return nullptr;
  return &*it;
}

std::string build_message_file(std::vector<Entry> entries) {
  std::stable_sort(entries.begin(), entries.end(), key_less);
  if (entries.size() > 2 * kMaxCount) entries.resize(2 * kMaxCount);

  size_t bytes = kHeaderSize;
  for (const auto& e : entries) bytes += kRecordHead + std::min(e.text.size(), kMaxText);
  std::string out(kHeaderSize, '\0');
  out.reserve(bytes);
  const size_t first = std::min(entries.size(), kMaxCount);
  put_be16(out, kFirstCountAt, static_cast<uint16_t>(first));
  put_be16(out, FileLayout{}.second_count_at, static_cast<uint16_t>(entries.size() - first));

  for (const auto& e : entries) {
    const size_t n = std::min(e.text.size(), kMaxText);
    char head[kRecordHead] = {
        static_cast<char>(FileLayout{}.entry_kind), static_cast<char>(e.cls),
        static_cast<char>(e.key >> 8),              static_cast<char>(e.key & 0xFF),
        static_cast<char>(e.shown >> 8),            static_cast<char>(e.shown & 0xFF),
        static_cast<char>(n)};
    out.append(head, kRecordHead);
    out.append(e.text, 0, n);
  }
  return out;
}

std::string message_file_name(const std::string& stem, int language) {
  switch (language) {
    case 1: return stem + "_s.msg";
    case 2: return stem + "_e.msg";
    default: return stem + "_a.msg";
  }
}

std::string message_directory(const char* env_var, const std::string& stem,
                              const std::string& lib_dir, const std::string& prog_dir) {
  // Presence is always tested with the ASCII file: every language's files
  // are installed together.
  const std::string probe = message_file_name(stem, 0);
  auto holds_files = [&](const std::string& dir) {
    return !dir.empty() && plat::file_exists(plat::join(dir, probe));
  };
  if (env_var) {
    // An empty value names no directory (it would mean the current one).
    if (auto v = plat::env(env_var); v && holds_files(*v)) return plat::with_trailing_separator(*v);
  }
  if (holds_files(lib_dir)) return plat::with_trailing_separator(lib_dir);
  return plat::with_trailing_separator(prog_dir);
}

}  // namespace msg
