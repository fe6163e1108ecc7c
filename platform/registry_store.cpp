/*
 * Keeps the keys and values below one root key in a REGEDIT4 text file and answers reads from a
 * tree in memory. The setters and removers go through change(), which edits tree_ at once and
 * queues the edit in pending_. flush() takes a lock, reads the file afresh, replays the queue on
 * it and writes the result whole, so what other processes saved meanwhile survives unless the
 * queue touches it. The queue is emptied after a successful write, and reload() replays it as
 * well, so unsaved edits stay visible. AppProfile is a thin layer on top: a section is a subkey,
 * an entry a value.
 */
#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/kanji.h"
#include "platform/nocase.h"
#include "platform/output_file.h"
#include "platform/signals.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/user_config.h"

namespace plat {

namespace {

constexpr std::string_view kHive = "HKEY_CURRENT_USER\\";
constexpr std::string_view kFileHead = "REGEDIT4";
// A store of the programs' settings is some kilobytes; anything this large
// is no store of theirs.
constexpr size_t kLargestStore = size_t{64} << 20;

// The root "Software\Tools\Edit" gives registry/software/tools/edit.reg under the configuration
// folder. Roots that differ just in ASCII case share one file, as key lookups ignore that case
// too.
std::string file_of(std::string_view root) {
  std::string rel;
  for (char c : root) rel += c == '\\' ? '/' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  return user_config_dir() + "registry/" + rel + ".reg";
}

std::string join_key(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  return std::string(a) + "\\" + std::string(b);
}

// The inverse of unquote_at. Line breaks have to be escaped because parse() works line by line,
// and a raw one would split the value in two.
std::string quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// Reads a quoted text at s[at] (at the opening quote); the position after
// its closing quote, or npos when it is not closed.
size_t unquote_at(std::string_view s, size_t at, std::string& out) {
  out.clear();
  for (size_t i = at + 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') return i + 1;
    if (c == '\\' && i + 1 < s.size()) {
      const char e = s[++i];
      // Besides n, r and 0, an escaped character stands for itself, which covers the backslash and
      // the quote that quote() writes.
      out += e == 'n' ? '\n' : e == 'r' ? '\r' : e == '0' ? '\0' : e;
    } else {
      out += c;
    }
  }
  return std::string_view::npos;
}

// An exclusive lock of the store's file for the time of one flush.
class FileLock {
 public:
  explicit FileLock(const std::string& path) {
    // Not waited for when something other than a file stands there.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    // O_NONBLOCK affects the open alone: flock still waits here until another holder lets go.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FileLock() {
    // Closing the descriptor releases the lock; the lock file stays on disk for the next flush.
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_ = -1;
};

}  // namespace

RegistryStore::RegistryStore(std::string root_key) : RegistryStore(root_key, file_of(root_key)) {}

RegistryStore::RegistryStore(std::string root_key, std::string file) : root_(std::move(root_key)), file_(std::move(file)) {
  reload();
}

RegistryStore::~RegistryStore() {
  // The result is dropped here, so a caller that must know whether its changes were saved calls
  // flush() first.
  if (!pending_.empty()) flush();
}

// Gives the form under which the tree stores and finds a path. The byte after a Shift-JIS lead
// byte is left alone, since it can have the value of an ASCII letter and raising it would make
// another character. The length never changes, which subkeys() depends on.
std::string RegistryStore::fold(std::string_view path) {
  std::string out(path);
  bool trail = false;
  for (char& c : out) {
    if (trail) {
      trail = false;
      continue;
    }
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    trail = is_sjis_lead(static_cast<unsigned char>(c));
  }
  return out;
}

// A line that cannot be used is counted and skipped, so one damaged value does not cost the rest.
// Values go to current, the key of the last header under the root; it is null after a header
// outside the root, whose values are passed over uncounted.
RegistryStore::Tree RegistryStore::parse(std::string_view text, std::string_view root, size_t* unreadable) {
  Tree tree;
  Key* current = nullptr;
  size_t bad = 0;
  bool head = true;
  bool foreign = false;  // the values of a key outside the root are not ours
  std::string_view line;
  for (LineCutter cut(text); cut.next(line);) {
    if (line.empty()) continue;
    if (head) {
      head = false;
      // Just the first non-empty line can be a file head; when it is something else, it is parsed
      // like the others.
      if (line == kFileHead || line.rfind("Windows Registry Editor", 0) == 0) continue;
    }
    if (line.front() == '[' && line.back() == ']') {
      std::string_view path = line.substr(1, line.size() - 2);
      current = nullptr;
      foreign = true;
      if (path.size() >= kHive.size() && equal_nocase(path.substr(0, kHive.size()), kHive))
        path.remove_prefix(kHive.size());
      if (path.size() < root.size() || !equal_nocase(path.substr(0, root.size()), root)) continue;
      path.remove_prefix(root.size());
      if (!path.empty()) {
        // For the root "Software\Edit", the header "Software\Editor" passes the prefix test and
        // leaves "or". Without a backslash in front it is a neighbour, not a subkey.
        if (path.front() != '\\') continue;
        path.remove_prefix(1);
      }
      Key& k = tree[fold(path)];
      // A repeated header adds to the same key, and the spelling met first is the one written
      // back.
      if (k.path.empty()) k.path = std::string(path);
      current = &k;
      foreign = false;
      continue;
    }
    if (current == nullptr) {
      // A value outside every key, or a key header cut short.
      if (!foreign && line.front() != ';') ++bad;
      continue;
    }
    std::string name;
    size_t at = 0;
    if (line.front() == '@') {
      at = 1;
    } else if (line.front() == '"') {
      at = unquote_at(line, 0, name);
      if (at == std::string_view::npos) {
        ++bad;
        continue;
      }
    } else {
      if (line.front() != ';') ++bad;
      continue;
    }
    if (at >= line.size() || line[at] != '=') {
      ++bad;
      continue;
    }
    std::string_view data = line.substr(at + 1);
    Value v;
    if (data.rfind("dword:", 0) == 0) {
      v.type = Value::Type::kDword;
      v.dword = static_cast<uint32_t>(std::strtoul(std::string(data.substr(6)).c_str(), nullptr, 16));
    } else if (!data.empty() && data.front() == '"') {
      if (unquote_at(data, 0, v.text) == std::string_view::npos) {
        ++bad;
        continue;
      }
    } else {
      ++bad;
      continue;
    }
    auto same = [&](const auto& p) { return equal_nocase(p.first, name); };
    auto it = std::find_if(current->values.begin(), current->values.end(), same);
    // Among equal names in the file the first wins, whereas apply() overwrites the value it finds.
    if (it == current->values.end()) current->values.emplace_back(name, std::move(v));
  }
  if (unreadable != nullptr) *unreadable = bad;
  return tree;
}

std::string RegistryStore::serialize(const Tree& tree) const {
  std::string out(kFileHead);
  out += "\n";
  for (const auto& [folded, k] : tree) {
    out += "\n[";
    out += kHive;
    out += join_key(root_, k.path);
    out += "]\n";
    for (const auto& [name, v] : k.values) {
      // The value without a name is written as @, which parse() reads back as an empty name.
      out += name.empty() ? std::string("@") : quote(name);
      out += '=';
      if (v.type == Value::Type::kDword) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "dword:%08x", v.dword);
        out += hex;
      } else {
        out += quote(v.text);
      }
      out += '\n';
    }
  }
  return out;
}

// Runs on the tree in memory and again on the one fresh from disk, where the key may be gone or
// new. Removing what is not there therefore does nothing, and setting a value creates its key.
void RegistryStore::apply(Tree& tree, const Change& c) {
  const std::string folded = fold(c.subkey);
  if (c.kind == Change::Kind::kRemoveKey) {
    for (auto it = tree.begin(); it != tree.end();) {
      // Removing "A" takes "A" and "A\B" but leaves "AB", which has no backslash after the prefix.
      // An empty subkey means the root and clears the whole tree.
      const bool below = folded.empty() || it->first == folded ||
                         (it->first.size() > folded.size() && it->first.compare(0, folded.size(), folded) == 0 &&
                          it->first[folded.size()] == '\\');
      it = below ? tree.erase(it) : std::next(it);
    }
    return;
  }
  auto found = tree.find(folded);
  if (c.kind == Change::Kind::kRemoveValue) {
    if (found == tree.end()) return;
    auto& values = found->second.values;
    values.erase(std::remove_if(values.begin(), values.end(), [&](const auto& p) { return equal_nocase(p.first, c.name); }),
                 values.end());
    return;
  }
  Key& k = tree[folded];
  if (k.path.empty()) k.path = c.subkey;
  if (c.kind == Change::Kind::kCreateKey) return;
  for (auto& p : k.values) {
    if (equal_nocase(p.first, c.name)) {
      p.second = c.value;
      return;
    }
  }
  k.values.emplace_back(c.name, c.value);
}

// The edit is applied before it is moved into the queue. The queue keeps call order, which matters
// on replay: a set followed by a removal must not come back.
void RegistryStore::change(Change c) {
  apply(tree_, c);
  pending_.push_back(std::move(c));
}

const RegistryStore::Key* RegistryStore::key(std::string_view subkey) const {
  auto it = tree_.find(fold(subkey));
  return it == tree_.end() ? nullptr : &it->second;
}

std::optional<uint32_t> RegistryStore::get_dword(std::string_view subkey, std::string_view name) const {
  if (const Key* k = key(subkey))
    for (const auto& [n, v] : k->values)
      if (equal_nocase(n, name)) return v.type == Value::Type::kDword ? std::optional<uint32_t>(v.dword) : std::nullopt;
  return std::nullopt;
}

std::optional<std::string> RegistryStore::get_string(std::string_view subkey, std::string_view name) const {
  if (const Key* k = key(subkey))
    for (const auto& [n, v] : k->values)
      if (equal_nocase(n, name)) return v.type == Value::Type::kString ? std::optional<std::string>(v.text) : std::nullopt;
  return std::nullopt;
}

// Lists direct children, including those without an entry of their own: "A\B\C" alone makes B a
// child of A.
std::vector<std::string> RegistryStore::subkeys(std::string_view subkey) const {
  const std::string folded = fold(subkey);
  const std::string prefix = folded.empty() ? std::string() : folded + "\\";
  std::vector<std::string> names;
  std::string last;
  // The tree is sorted, so the keys that begin with the prefix stand together, and the walk can
  // stop at the first that does not.
  for (auto it = tree_.lower_bound(prefix); it != tree_.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    // With an empty prefix this skips the root's own entry.
    if (it->first.size() == prefix.size()) continue;
    const size_t cut = it->first.find('\\', prefix.size());
    // At the last component cut is npos; the length is then more than what remains, and substr
    // stops at the end.
    const std::string child = it->first.substr(prefix.size(), cut - prefix.size());
    if (child == last) continue;
    last = child;
    // The offsets come from the folded key but cut the path as spelled, which works because fold()
    // keeps lengths.
    names.push_back(it->second.path.substr(prefix.size(), child.size()));
  }
  return names;
}

std::vector<std::string> RegistryStore::value_names(std::string_view subkey) const {
  std::vector<std::string> names;
  if (const Key* k = key(subkey))
    for (const auto& p : k->values) names.push_back(p.first);
  return names;
}

void RegistryStore::set_dword(std::string_view subkey, std::string_view name, uint32_t value) {
  Value v;
  v.type = Value::Type::kDword;
  v.dword = value;
  change({Change::Kind::kSet, std::string(subkey), std::string(name), std::move(v)});
}

void RegistryStore::set_string(std::string_view subkey, std::string_view name, std::string_view value) {
  Value v;
  v.text = std::string(value);
  change({Change::Kind::kSet, std::string(subkey), std::string(name), std::move(v)});
}

void RegistryStore::remove_value(std::string_view subkey, std::string_view name) {
  change({Change::Kind::kRemoveValue, std::string(subkey), std::string(name), {}});
}

void RegistryStore::remove_key(std::string_view subkey) {
  change({Change::Kind::kRemoveKey, std::string(subkey), {}, {}});
}

void RegistryStore::create_key(std::string_view subkey) {
  // The root itself is not queued, so this call alone gives flush() nothing to write.
  if (subkey.empty()) return;
  change({Change::Kind::kCreateKey, std::string(subkey), {}, {}});
}

// Starts from an empty tree, so when the file cannot be read just the queued changes show. The
// queue is replayed, not emptied.
void RegistryStore::reload() {
  std::string text;
  Tree tree;
  unreadable_ = 0;
  if (read_user_text(file_, text, kLargestStore) == InputFault::kNone) tree = parse(text, root_, &unreadable_);
  for (const Change& c : pending_) apply(tree, c);
  tree_ = std::move(tree);
}

bool RegistryStore::flush() {
  if (pending_.empty()) return true;
  if (!make_directories(directory_of(file_))) return false;
  // Taken before the read and held until the function returns, so no other flush can save between
  // this read and this write and have its changes lost. It is a separate file because the store's
  // own is replaced by the save.
  FileLock lock(file_ + ".lock");
  std::string text;
  Tree disk;
  // A store that is there but cannot be read is not written over: the
  // values it holds would be lost with it.
  const InputFault fault = read_user_text(file_, text, kLargestStore);
  if (fault != InputFault::kNone && fault != InputFault::kMissing) return false;
  if (fault == InputFault::kNone) disk = parse(text, root_);
  for (const Change& c : pending_) apply(disk, c);
  // An interrupt that would end a program at once (one that takes none)
  // waits for the store to be whole under its name: no work file is left.
  StopSignalWatch stop_after_the_save;
  OutputFile out;
  if (!out.open(file_, "wb")) return false;
  const std::string bytes = serialize(disk);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
  // On failure tree_ and pending_ are still untouched, so the next flush() tries the same changes
  // again.
  if (!out.finish(written) || !written) return false;
  // The merged tree replaces the one in memory, so reads now also see what other processes had
  // saved.
  tree_ = std::move(disk);
  pending_.clear();
  return true;
}

AppProfile::AppProfile(std::string_view registry_key, std::string_view app_name) {
  own_.emplace("Software\\" + std::string(registry_key) + "\\" + std::string(app_name));
  store_ = &*own_;
}

int32_t AppProfile::get_int(std::string_view section, std::string_view entry, int32_t def) const {
  const auto v = store_->get_dword(section, entry);
  // write_int stores -1 as ffffffff, and this cast turns it back. An entry missing or held as a
  // string gives def.
  return v ? static_cast<int32_t>(*v) : def;
}

std::string AppProfile::get_string(std::string_view section, std::string_view entry, std::string_view def) const {
  const auto v = store_->get_string(section, entry);
  return v ? *v : std::string(def);
}

void AppProfile::write_int(std::string_view section, std::string_view entry, int32_t value) {
  store_->set_dword(section, entry, static_cast<uint32_t>(value));
}

void AppProfile::write_string(std::string_view section, std::string_view entry, std::string_view value) {
  store_->set_string(section, entry, value);
}

}  // namespace plat
