#include "ide/addins/zipc/model/ini_key.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/kanji.h"
#include "platform/output_file.h"

namespace zipc {

namespace {

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with ASCII letters folded outside double-byte pairs.
std::string folded(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    if (plat::is_sjis_lead(static_cast<unsigned char>(out[i])) && i + 1 < out.size()) ++i;
    else out[i] = fold(out[i]);
  }
  return out;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

// Characters of a text, a double-byte pair counting once.
int characters(std::string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size(); ++i, ++n)
    if (plat::is_sjis_lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ++i;
  return n;
}

}  // namespace

int compare_without_case(std::string_view a, std::string_view b) {
  const std::string x = folded(a), y = folded(b);
  const int c = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
  if (c != 0) return c < 0 ? -1 : 1;
  return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

void CIniKey::Clear() {
  sections_.clear();
  index_.clear();
}

CIniKey::Section* CIniKey::find(std::string_view name) {
  const auto it = index_.find(folded(name));
  return it == index_.end() ? nullptr : &sections_[it->second];
}

const CIniKey::Section* CIniKey::find(std::string_view name) const {
  const auto it = index_.find(folded(name));
  return it == index_.end() ? nullptr : &sections_[it->second];
}

CIniKey::Section& CIniKey::add(std::string_view name) {
  index_.emplace(folded(name), sections_.size());
  sections_.push_back(Section{std::string(name), {}, true});
  return sections_.back();
}

void CIniKey::sort(Section& s) {
  if (s.sorted) return;
  std::stable_sort(s.entries.begin(), s.entries.end(),
                   [](const Entry& a, const Entry& b) { return compare_without_case(a.key, b.key) < 0; });
  s.sorted = true;
}

void CIniKey::Load(const std::string& path, const char* save_path) {
  Clear();
  path_ = path;
  save_path_ = save_path ? save_path : path;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  Section* current = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = 0;
    while (start < line.size() && blank(line[start])) ++start;
    if (start == line.size()) continue;
    const std::string_view text = std::string_view(line).substr(start);
    if (text.front() == '[') {
      const std::string_view name = text.substr(1, text.find(']', 1) == std::string_view::npos
                                                       ? std::string_view::npos
                                                       : text.find(']', 1) - 1);
      current = find(name);
      if (current == nullptr) current = &add(name);
      continue;
    }
    const size_t eq = text.find('=');
    // An entry before the first header belongs to no section.
    if (eq == std::string_view::npos || current == nullptr) continue;
    current->entries.push_back({std::string(text.substr(0, eq)), std::string(text.substr(eq + 1))});
    current->sorted = false;
  }
  for (Section& s : sections_) sort(s);
}

bool CIniKey::Save() {
  if (sections_.empty()) return true;
  std::string text;
  for (size_t i = 0; i < sections_.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += '[';
    text += sections_[i].name;
    text += "]\r\n";
    for (const Entry& e : sections_[i].entries) {
      text += e.key;
      text += '=';
      text += e.value;
      text += "\r\n";
    }
  }
  plat::OutputFile out;
  if (!out.open(save_path_, "wb")) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size();
  return out.finish(written) && written;
}

int CIniKey::GetValue(std::string_view section, std::string_view key, std::string_view def, char* buffer,
                      int size) const {
  std::string_view value = def;
  const Section* s = find(section);
  if (s != nullptr && !s->entries.empty()) {
    const auto it = std::lower_bound(s->entries.begin(), s->entries.end(), key, [](const Entry& e, std::string_view k) {
      return compare_without_case(e.key, k) < 0;
    });
    if (it != s->entries.end() && compare_without_case(it->key, key) == 0) value = it->value;
  }
  if (buffer == nullptr || size <= 0) return 0;
  size_t keep = 0;
  const size_t room = static_cast<size_t>(size) - 1;
  while (keep < value.size()) {
    const size_t step =
        plat::is_sjis_lead(static_cast<unsigned char>(value[keep])) && keep + 1 < value.size() ? 2 : 1;
    if (keep + step > room) break;
    keep += step;
  }
  std::memcpy(buffer, value.data(), keep);
  buffer[keep] = '\0';
  return characters(value.substr(0, keep));
}

int CIniKey::SetValue(std::string_view section, const char* key, const char* value, bool replace) {
  const std::string v = value ? value : "";
  Section* s = find(section);
  if (!replace) {
    if (s == nullptr) s = &add(section);
    s->entries.push_back({key ? key : "", v});
    s->sorted = false;
    return 1;
  }
  if (s == nullptr) {
    s = &add(section);
    if (key != nullptr) s->entries.push_back({key, v});
  } else if (key == nullptr) {
    s->entries.clear();
  } else {
    const auto it = std::find_if(s->entries.begin(), s->entries.end(),
                                 [&](const Entry& e) { return compare_without_case(e.key, key) == 0; });
    if (it != s->entries.end()) it->value = v;
    else {
      s->entries.push_back({key, v});
      s->sorted = false;
    }
  }
  for (Section& each : sections_) sort(each);
  return 1;
}

}  // namespace zipc
