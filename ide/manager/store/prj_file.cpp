#include "ide/manager/store/prj_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <limits>

#include "ide/manager/util/mbcs.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/textfile.h"

namespace {

int32_t g_read_position = 0;

bool fits(const std::string& value, int64_t size) { return size >= static_cast<int64_t>(value.size()) + 1; }

}  // namespace

int32_t ManGetSharedReadPosition() { return g_read_position; }
void ManSetSharedReadPosition(int32_t position) { g_read_position = position; }

int32_t ManProfileTextToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint64_t value = 0;
  bool saturated = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    if (value > std::numeric_limits<uint32_t>::max()) {
      saturated = true;
      value = std::numeric_limits<uint32_t>::max();
    }
  }
  // The C library's strtoul: a value past the range is the maximum, sign
  // or not; a negative one in range is negated modulo 2^32.
  uint32_t result = static_cast<uint32_t>(value);
  if (negative && !saturated) result = 0u - result;
  return static_cast<int32_t>(result);
}

CSectionKey::CSectionKey(std::string name, bool indexed) : name_(std::move(name)), indexed_(indexed) {}

CManNameIndex<CEntryKey>* CSectionKey::index() const {
  if (!indexed_) return nullptr;
  if (!index_) {
    index_ = std::make_unique<CManNameIndex<CEntryKey>>();
    index_->Init(kManMemberSectionBuckets);
    for (const auto& e : entries_) index_->Add(index_->Bucket(e->key), e.get());
  }
  return index_.get();
}

void CSectionKey::append(const char* key, const char* value) {
  append(std::string_view(key), std::string_view(value != nullptr ? value : ""));
}

void CSectionKey::append(std::string_view key, std::string_view value) {
  const auto position = static_cast<int32_t>(entries_.size());
  entries_.push_back(std::make_unique<CEntryKey>(std::string(key), std::string(value), position));
  if (index_) index_->Add(index_->Bucket(entries_.back()->key), entries_.back().get());
}

void CSectionKey::SetValue(const char* key, const char* value) {
  if (key == nullptr) {
    entries_.clear();
    if (index_) index_->ClearAll();
    return;
  }
  for (auto& e : entries_) {
    if (ManEqualNoCase(e->key, key)) {
      e->value = value != nullptr ? value : "";
      return;
    }
  }
  append(key, value);
}

void CSectionKey::AddValue(const char* key, const char* value) {
  if (key == nullptr) {
    SetValue(nullptr, nullptr);
    return;
  }
  append(key, value);
}

int64_t CSectionKey::GetValue(const char* key, std::string& out, int64_t size) const {
  out.clear();
  if (key == nullptr) return size - 2;
  const auto take = [&](const CEntryKey& e) {
    out = e.value;
    g_read_position = e.position + 1;
    return static_cast<int64_t>(e.value.size());
  };
  if (g_read_position >= 0 && static_cast<size_t>(g_read_position) < entries_.size()) {
    const CEntryKey& e = *entries_[static_cast<size_t>(g_read_position)];
    if (ManEqualNoCase(e.key, key) && fits(e.value, size)) {
      out = e.value;
      ++g_read_position;
      return static_cast<int64_t>(e.value.size());
    }
  }
  if (CManNameIndex<CEntryKey>* ix = index()) {
    if (ManList<CEntryKey>* list = ix->GetList(ix->Bucket(key))) {
      for (ManPos pos = list->GetHeadPosition(); pos != nullptr;) {
        const CEntryKey* e = list->GetNext(pos);
        if (ManEqualNoCase(e->key, key) && fits(e->value, size)) return take(*e);
      }
    }
    return size - 2;
  }
  for (const auto& e : entries_)
    if (ManEqualNoCase(e->key, key) && fits(e->value, size)) return take(*e);
  return size - 2;
}

int64_t CSectionKey::GetAllValues(std::string& out, int64_t size) const {
  out.clear();
  for (const auto& e : entries_) {
    out += e->key;
    out += '=';
    out += e->value;
    out += '\0';
    if (static_cast<int64_t>(out.size()) + 1 > size) {
      out.clear();
      return size - 2;
    }
  }
  if (static_cast<int64_t>(out.size()) + 1 > size) {
    out.clear();
    return size - 2;
  }
  const auto length = static_cast<int64_t>(out.size());
  out += '\0';
  return length;
}

int CPrjFile::Load(const std::string& file) { return load(file, {}, false); }

int CPrjFile::Load(const std::string& file, std::string_view only) { return load(file, only, true); }

int CPrjFile::load(const std::string& file, std::string_view only, bool filtered) {
  // A device, a FIFO, a folder or a file far past any project is not read
  // (nor waited for): the store stays empty, as for a file not there.
  std::string text;
  load_fault_ = plat::read_user_file(file, text, kManLargestStoreFile, &load_error_);
  if (load_fault_ != plat::InputFault::kNone) return 0;
  found_ = false;
  // A DOS end-of-file mark ends the text, as a text-mode read stops at it.
  const size_t end = text.find('\x1a');
  const std::string_view all = std::string_view(text).substr(0, end);

  CSectionKey* current = nullptr;
  bool named = false;
  std::string_view line;
  for (plat::LineCutter cut(all); cut.next(line);) {
    // A line is a C string to the reader: a zero byte ends it.
    if (const size_t zero = line.find('\0'); zero != std::string_view::npos) line = line.substr(0, zero);
    if (line.empty()) {
      named = false;
      continue;
    }
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      const std::string_view title = line.substr(1, line.size() - 2);
      if (filtered && !ManEqualNoCase(title, only)) {
        named = false;
        continue;
      }
      std::string name(title);
      const bool indexed = ManEqualNoCase(name, "MEMBER");
      sections_.push_back(std::make_unique<CSectionKey>(std::move(name), indexed));
      current = sections_.back().get();
      named = !current->GetName().empty();
      continue;
    }
    if (!named || current == nullptr) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    current->append(line.substr(0, eq), line.substr(eq + 1));
  }
  return 1;
}

std::string CPrjFile::Text() const {
  std::string out;
  for (const auto& s : sections_) {
    out += '[';
    out += s->GetName();
    out += "]\r\n";
    for (const auto& e : s->Entries()) {
      out += e->key;
      out += '=';
      out += e->value;
      out += "\r\n";
    }
    out += "\r\n";
  }
  return out;
}

int ManSaveWholeFile(const std::string& file, const std::string& text, int* error) {
  plat::OutputFile::Options options;
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) options.mode = static_cast<int>(st.st_mode & 07777);
  options.sync = true;
  plat::OutputFile out;
  const auto failed = [&] {
    if (error != nullptr) *error = errno != 0 ? errno : EIO;
    return 0;
  };
  errno = 0;
  if (!out.open(file, "wb", options)) return failed();
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), out.stream()) != text.size()) {
    const int e = errno;
    out.discard();
    errno = e;
    return failed();
  }
  return out.finish(true) ? 1 : failed();
}

int CPrjFile::Save(const std::string& file) const { return ManSaveWholeFile(file, Text()); }

CSectionKey* CPrjFile::FindSection(std::string_view name, size_t from, size_t* at) const {
  if (from == 0 && found_ && found_name_ == name) {
    if (at != nullptr) *at = found_at_;
    return sections_[found_at_].get();
  }
  for (size_t i = from; i < sections_.size(); ++i) {
    if (ManEqualNoCase(sections_[i]->GetName(), name)) {
      if (at != nullptr) *at = i;
      if (from == 0) {
        found_name_.assign(name);
        found_at_ = i;
        found_ = true;
      }
      return sections_[i].get();
    }
  }
  return nullptr;
}

CSectionKey* CPrjFile::FindOrAddSection(std::string_view name) {
  if (CSectionKey* s = FindSection(name)) return s;
  sections_.push_back(std::make_unique<CSectionKey>(std::string(name)));
  return sections_.back().get();
}

void CPrjFile::DeleteSection(std::string_view name) {
  size_t at = 0;
  if (FindSection(name, 0, &at) != nullptr) sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(at));
  found_ = false;
}

void CPrjFile::DeleteSectionsWithPrefix(std::string_view prefix) {
  found_ = false;
  std::erase_if(sections_, [&](const std::unique_ptr<CSectionKey>& s) {
    return std::string_view(s->GetName()).substr(0, prefix.size()) == prefix;
  });
}
