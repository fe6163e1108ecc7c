#include "platform/profile_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/kanji.h"
#include "platform/nocase.h"
#include "platform/output_file.h"
#include "platform/signals.h"
#include "platform/textfile.h"

namespace plat {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Windows drops one pair of matching quotes around a value.
std::string_view unquote(std::string_view s) {
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    return s.substr(1, s.size() - 2);
  return s;
}

// Copies text into out as the Windows calls do: at most size - 1
// characters and a NUL; the length copied.
size_t copy_cut(std::string_view text, char* out, size_t size) {
  if (out == nullptr || size == 0) return 0;
  const size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return n;
}

// A list of NUL-ended names and a final NUL; cut, it ends in two NULs
// and its length is size - 2.
size_t copy_list(const std::vector<std::string>& names, char* out, size_t size) {
  if (out == nullptr || size == 0) return 0;
  if (size == 1) {
    out[0] = '\0';
    return 0;
  }
  size_t at = 0;
  for (const std::string& name : names) {
    if (at + name.size() + 1 > size - 1) {
      const size_t room = size - 2 - at;
      std::memcpy(out + at, name.data(), room);
      out[size - 2] = '\0';
      out[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(out + at, name.data(), name.size());
    at += name.size();
    out[at++] = '\0';
  }
  out[at] = '\0';
  return at;
}

}  // namespace

int32_t profile_int_value(std::string_view value) {
  value = trim(value);
  bool negative = false;
  if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
    negative = value.front() == '-';
    value.remove_prefix(1);
  }
  uint32_t n = 0;
  for (char c : value) {
    if (c < '0' || c > '9') break;
    n = n * 10u + static_cast<uint32_t>(c - '0');
  }
  if (negative) n = 0u - n;
  return static_cast<int32_t>(n);
}

namespace {

// The name as equal_nocase compares it: ASCII letters folded, the trail
// byte of a Shift-JIS pair kept.
std::string folded(std::string_view name) {
  std::string f(name);
  bool trail = false;
  for (size_t i = 0; i < f.size(); ++i) {
    if (trail) {
      trail = false;
      continue;
    }
    const char c = f[i];
    if (c >= 'a' && c <= 'z') f[i] = static_cast<char>(c - 'a' + 'A');
    trail = is_sjis_lead(static_cast<unsigned char>(c)) && i + 1 < f.size();
  }
  return f;
}

}  // namespace

ProfileText ProfileText::parse(std::string_view bytes) {
  ProfileText t;
  std::string_view line;
  for (LineCutter cut(bytes); cut.next(line);) {
    Line l;
    l.text = std::string(line);
    const std::string_view body = trim(line);
    if (!body.empty() && body.front() == '[') {
      const size_t close = body.find(']');
      l.kind = Line::Kind::kSection;
      l.name = std::string(trim(body.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
      t.blocks_.emplace_back();
      t.blocks_.back().header = std::move(l);
      continue;
    } else if (!body.empty() && body.front() != ';') {
      const size_t eq = body.find('=');
      l.kind = Line::Kind::kKey;
      l.name = std::string(trim(body.substr(0, eq)));
      if (eq != std::string_view::npos) l.value = std::string(unquote(trim(body.substr(eq + 1))));
    }
    t.blocks_.back().lines.push_back(std::move(l));
  }
  t.index_sections();
  return t;
}

std::string ProfileText::serialize() const {
  std::string out;
  for (size_t b = 0; b < blocks_.size(); ++b) {
    if (b > 0) {
      out += blocks_[b].header.text;
      out += "\r\n";
    }
    for (const Line& l : blocks_[b].lines) {
      out += l.text;
      out += "\r\n";
    }
  }
  return out;
}

void ProfileText::index_sections() {
  sections_.clear();
  for (size_t b = 1; b < blocks_.size(); ++b) sections_.emplace(folded(blocks_[b].header.name), b);
}

const ProfileText::Block* ProfileText::block_of(std::string_view section) const {
  const auto it = sections_.find(folded(trim(section)));
  return it == sections_.end() ? nullptr : &blocks_[it->second];
}

ProfileText::Block* ProfileText::block_of(std::string_view section) {
  return const_cast<Block*>(static_cast<const ProfileText*>(this)->block_of(section));
}

size_t ProfileText::key_line(const Block& b, std::string_view key) const {
  if (b.keys_stale) {
    b.keys.clear();
    for (size_t i = 0; i < b.lines.size(); ++i)
      if (b.lines[i].kind == Line::Kind::kKey) b.keys.emplace(folded(b.lines[i].name), i);
    b.keys_stale = false;
  }
  const auto it = b.keys.find(folded(trim(key)));
  return it == b.keys.end() ? std::string::npos : it->second;
}

const std::string* ProfileText::find(std::string_view section, std::string_view key) const {
  const Block* b = block_of(section);
  if (!b) return nullptr;
  const size_t k = key_line(*b, key);
  return k == std::string::npos ? nullptr : &b->lines[k].value;
}

std::vector<std::string> ProfileText::sections() const {
  std::vector<std::string> names;
  for (size_t b = 1; b < blocks_.size(); ++b) names.push_back(blocks_[b].header.name);
  return names;
}

std::vector<std::string> ProfileText::keys(std::string_view section) const {
  std::vector<std::string> names;
  if (const Block* b = block_of(section))
    for (const Line& l : b->lines)
      if (l.kind == Line::Kind::kKey) names.push_back(l.name);
  return names;
}

void ProfileText::set(std::string_view section, std::string_view key, std::string_view value) {
  Line l;
  l.kind = Line::Kind::kKey;
  l.name = std::string(trim(key));
  l.value = std::string(unquote(trim(value)));
  l.text = l.name + "=" + std::string(value);
  Block* b = block_of(section);
  if (!b) {
    Block fresh;
    fresh.header.kind = Line::Kind::kSection;
    fresh.header.name = std::string(trim(section));
    fresh.header.text = "[" + fresh.header.name + "]";
    fresh.lines.push_back(std::move(l));
    blocks_.push_back(std::move(fresh));
    sections_.emplace(folded(blocks_.back().header.name), blocks_.size() - 1);
    return;
  }
  const size_t k = key_line(*b, key);
  if (k != std::string::npos) {
    l.name = b->lines[k].name;  // the name keeps the case it was first given
    l.text = l.name + "=" + std::string(value);
    b->lines[k] = std::move(l);
    return;
  }
  // After the section's last key, so blank lines before the next section
  // stay where they are; the lines moved are keyless, the index holds.
  size_t at = b->lines.size();
  while (at > 0 && b->lines[at - 1].kind != Line::Kind::kKey) --at;
  const std::string f = folded(l.name);
  b->lines.insert(b->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(l));
  if (!b->keys_stale) b->keys.emplace(f, at);
}

void ProfileText::remove_key(std::string_view section, std::string_view key) {
  Block* b = block_of(section);
  if (!b) return;
  const size_t k = key_line(*b, key);
  if (k == std::string::npos) return;
  b->lines.erase(b->lines.begin() + static_cast<std::ptrdiff_t>(k));
  b->keys_stale = true;
}

void ProfileText::remove_section(std::string_view section) {
  const auto it = sections_.find(folded(trim(section)));
  if (it == sections_.end()) return;
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(it->second));
  index_sections();
}

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

bool ProfileFile::load() {
  std::string bytes;
  // A profile is a small text; a device, a FIFO or a file that never ends
  // is not one, and is not waited for.
  load_fault_ = read_user_text(path_, bytes, size_t{16} << 20, &load_error_);
  exists_ = load_fault_ == InputFault::kNone;
  text_ = ProfileText::parse(exists_ ? bytes : std::string());
  on_disk_known_ = exists_;
  on_disk_ = exists_ ? text_.serialize() : std::string();
  return exists_;
}

bool ProfileFile::holds(const std::string& bytes, int mode) const {
  if (!on_disk_known_ || bytes != on_disk_) return false;
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return mode < 0 || static_cast<int>(st.st_mode & 07777) == mode;
}

bool ProfileFile::save() { return save(-1); }

bool ProfileFile::save(int mode) {
  save_error_ = 0;
  // A file that stands there but could not be read is not written over:
  // what it holds would be lost with it.
  if (load_fault_ != InputFault::kNone && load_fault_ != InputFault::kMissing) {
    save_error_ = load_error_ != 0 ? load_error_ : EINVAL;
    return false;
  }
  const std::string bytes = text_.serialize();
  // Nothing changed: many writers set keys to the values they hold, and a
  // rewrite would only give the file a new time and the watchers of it
  // work.
  if (holds(bytes, mode)) return true;
  // An interrupt that would end a program at once (one that takes none)
  // waits for the file to be whole under its name: no work file is left.
  StopSignalWatch stop_after_the_save;
  OutputFile out;
  OutputFile::Options options;
  options.mode = mode;
  errno = 0;
  if (!out.open(path_, "wb", options)) {
    // A folder or a device in the file's place is named by errno (EISDIR,
    // EINVAL); an input of the run is no file to write either.
    save_error_ = out.error() == OutputFile::Error::kIsInput ? EINVAL : errno != 0 ? errno : EIO;
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
  const bool kept = out.finish(written);
  if (kept) exists_ = true;
  if (written && kept) {
    on_disk_known_ = true;
    on_disk_ = bytes;
    return true;
  }
  save_error_ = errno != 0 ? errno : EIO;
  return false;
}

std::string ProfileFile::get_string(std::string_view section, std::string_view key, std::string_view def) const {
  if (const std::string* v = text_.find(section, key)) return *v;
  while (!def.empty() && is_blank(def.back())) def.remove_suffix(1);
  return std::string(def);
}

int32_t ProfileFile::get_int(std::string_view section, std::string_view key, int32_t def) const {
  const std::string* v = text_.find(section, key);
  if (v == nullptr || v->empty()) return def;
  return profile_int_value(*v);
}

bool ProfileFile::has(std::string_view section, std::string_view key) const {
  return text_.find(section, key) != nullptr;
}

void ProfileFile::set_string(std::string_view section, std::string_view key, std::string_view value) {
  text_.set(section, key, value);
}

void ProfileFile::set_int(std::string_view section, std::string_view key, int32_t value) {
  text_.set(section, key, std::to_string(value));
}

size_t get_private_profile_string(const char* section, const char* key, const char* def, char* out, size_t size,
                                  const std::string& path) {
  ProfileFile file(path);
  file.load();
  if (section == nullptr) return copy_list(file.text().sections(), out, size);
  if (key == nullptr) return copy_list(file.text().keys(section), out, size);
  return copy_cut(file.get_string(section, key, def ? def : ""), out, size);
}

int32_t get_private_profile_int(const char* section, const char* key, int32_t def, const std::string& path) {
  ProfileFile file(path);
  file.load();
  return file.get_int(section, key, def);
}

bool write_private_profile_string(const char* section, const char* key, const char* value, const std::string& path) {
  if (section == nullptr) return false;
  ProfileFile file(path);
  file.load();
  if (key == nullptr)
    file.remove_section(section);
  else if (value == nullptr)
    file.remove_key(section, key);
  else
    file.set_string(section, key, value);
  return file.save();
}

}  // namespace plat
