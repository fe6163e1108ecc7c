#include "platform/profile_file.h"

#include <cstring>

#include "platform/nocase.h"
#include "platform/output_file.h"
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

ProfileText ProfileText::parse(std::string_view bytes) {
  ProfileText t;
  while (!bytes.empty()) {
    size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Line l;
    l.text = std::string(line);
    const std::string_view body = trim(line);
    if (!body.empty() && body.front() == '[') {
      const size_t close = body.find(']');
      l.kind = Line::Kind::kSection;
      l.name = std::string(trim(body.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
    } else if (!body.empty() && body.front() != ';') {
      const size_t eq = body.find('=');
      l.kind = Line::Kind::kKey;
      l.name = std::string(trim(body.substr(0, eq)));
      if (eq != std::string_view::npos) l.value = std::string(unquote(trim(body.substr(eq + 1))));
    }
    t.lines_.push_back(std::move(l));
  }
  return t;
}

std::string ProfileText::serialize() const {
  std::string out;
  for (const Line& l : lines_) {
    out += l.text;
    out += "\r\n";
  }
  return out;
}

size_t ProfileText::section_at(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Kind::kSection && equal_nocase(lines_[i].name, trim(section))) return i;
  return std::string::npos;
}

size_t ProfileText::key_at(size_t section_line, std::string_view key) const {
  for (size_t i = section_line + 1; i < lines_.size() && lines_[i].kind != Line::Kind::kSection; ++i)
    if (lines_[i].kind == Line::Kind::kKey && equal_nocase(lines_[i].name, trim(key))) return i;
  return std::string::npos;
}

const std::string* ProfileText::find(std::string_view section, std::string_view key) const {
  const size_t s = section_at(section);
  if (s == std::string::npos) return nullptr;
  const size_t k = key_at(s, key);
  return k == std::string::npos ? nullptr : &lines_[k].value;
}

std::vector<std::string> ProfileText::sections() const {
  std::vector<std::string> names;
  for (const Line& l : lines_)
    if (l.kind == Line::Kind::kSection) names.push_back(l.name);
  return names;
}

std::vector<std::string> ProfileText::keys(std::string_view section) const {
  std::vector<std::string> names;
  const size_t s = section_at(section);
  if (s == std::string::npos) return names;
  for (size_t i = s + 1; i < lines_.size() && lines_[i].kind != Line::Kind::kSection; ++i)
    if (lines_[i].kind == Line::Kind::kKey) names.push_back(lines_[i].name);
  return names;
}

void ProfileText::set(std::string_view section, std::string_view key, std::string_view value) {
  Line l;
  l.kind = Line::Kind::kKey;
  l.name = std::string(trim(key));
  l.value = std::string(unquote(trim(value)));
  l.text = l.name + "=" + std::string(value);
  size_t s = section_at(section);
  if (s == std::string::npos) {
    Line head;
    head.kind = Line::Kind::kSection;
    head.name = std::string(trim(section));
    head.text = "[" + head.name + "]";
    lines_.push_back(std::move(head));
    lines_.push_back(std::move(l));
    return;
  }
  const size_t k = key_at(s, key);
  if (k != std::string::npos) {
    l.name = lines_[k].name;  // the name keeps the case it was first given
    l.text = l.name + "=" + std::string(value);
    lines_[k] = std::move(l);
    return;
  }
  // After the section's last key, so blank lines before the next section
  // stay where they are.
  size_t at = s + 1;
  for (size_t i = s + 1; i < lines_.size() && lines_[i].kind != Line::Kind::kSection; ++i)
    if (lines_[i].kind == Line::Kind::kKey) at = i + 1;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(l));
}

void ProfileText::remove_key(std::string_view section, std::string_view key) {
  const size_t s = section_at(section);
  if (s == std::string::npos) return;
  const size_t k = key_at(s, key);
  if (k != std::string::npos) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(k));
}

void ProfileText::remove_section(std::string_view section) {
  const size_t s = section_at(section);
  if (s == std::string::npos) return;
  size_t end = s + 1;
  while (end < lines_.size() && lines_[end].kind != Line::Kind::kSection) ++end;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(s), lines_.begin() + static_cast<std::ptrdiff_t>(end));
}

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

bool ProfileFile::load() {
  std::string bytes;
  // A profile is a small text; a device that never ends is not one.
  exists_ = read_text_file(path_, bytes, size_t{16} << 20);
  text_ = ProfileText::parse(exists_ ? bytes : std::string());
  return exists_;
}

bool ProfileFile::save() {
  OutputFile out;
  if (!out.open(path_, "wb")) return false;
  const std::string bytes = text_.serialize();
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
  const bool kept = out.finish(written);
  if (kept) exists_ = true;
  return written && kept;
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
