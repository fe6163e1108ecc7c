/*
 * Reads and writes typed settings under a current section, in the set-up file or in a store in
 * memory, as real_file_ selects. The typed calls turn values into text and pass through raw_read
 * and raw_write, while the Store calls go to the memory store whatever the flag says. The path and
 * the file images are shared by all objects of the process. Between BeginWrite and EndWrite,
 * writes to the file gather in one image that is saved once at the end; outside such a pair each
 * write saves at once.
 */
#include "debugger/core/state/setup_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "common/setupfile/setup_values.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/engine/errors.h"
#include "platform/nocase.h"
#include "platform/profile_file.h"

namespace {

inline constexpr uint32_t kErrCannotWrite = 516;
// Values from the store are cut to 2047 characters; those from the file do not pass through this
// buffer.
inline constexpr size_t kReadBuffer = 2048;
inline constexpr char kBackupTag[] = "UxDSUP";

// The path of the process, the file image read from it, and the image a
// save collects its writes in until EndWrite writes it.
struct SetupFileState {
  std::string path;
  // Null until a read or write needs it, and again after setup_file_forget().
  std::unique_ptr<plat::ProfileFile> kept;
  // Set only while a save is open; this is how raw_write knows not to save yet.
  std::unique_ptr<plat::ProfileFile> writing;
};
SetupFileState& state() {
  static SetupFileState s;
  return s;
}

// The image of an open save comes first, so reads during the save see what it has written so far.
// Otherwise the file is loaded once and kept until the path changes or it is forgotten. The
// reference dies with the image, so do not hold it across a call that may drop it.
plat::ProfileFile& image_of(const std::string& path) {
  SetupFileState& s = state();
  if (s.writing && s.writing->path() == path) return *s.writing;
  if (!s.kept || s.kept->path() != path) {
    s.kept = std::make_unique<plat::ProfileFile>(path);
    s.kept->load();
  }
  return *s.kept;
}

bool equal_nocase_text(const std::string& a, const char* b) { return plat::equal_nocase(a, b); }

}  // namespace

// Drops only the image kept for reading. Writes gathered in an open save are untouched.
void setup_file_forget() { state().kept.reset(); }

// A new path makes the kept image stale. An open save carries its own path and still ends in the
// file it began with.
void CDebSetupFile::SetPath(const std::string& path) {
  if (path != state().path) setup_file_forget();
  state().path = path;
}
const std::string& CDebSetupFile::GetPath() { return state().path; }

// A backup that cannot be made does not stop the save; the flag only tells EndWrite whether there
// is one to remove. A second call during an open save keeps the image and the writes already in
// it.
int CDebSetupFile::BeginWrite() {
  backup_made_ = CallUviCmnCreateBackupFile(kBackupTag, GetPath().c_str()) == -1 ? 0 : 1;
  SetupFileState& s = state();
  if (!s.writing && !s.path.empty()) {
    // The save starts from the file as it is now on the disk.
    s.kept.reset();
    s.writing = std::make_unique<plat::ProfileFile>(s.path);
    s.writing->load();
  }
  return 0;
}

int CDebSetupFile::EndWrite() {
  SetupFileState& s = state();
  int result = 0;
  if (s.writing) {
    // Taking the image out of the shared state closes the save whatever happens next. Without an
    // open save the result is 0.
    std::unique_ptr<plat::ProfileFile> image = std::move(s.writing);
    // A file made read-only stays as it is: the save's rename of its work
    // file would replace it wherever the folder may be written.
    const char* path = image->path().c_str();
    // A file that does not exist yet fails the first test, so it does not count as read-only and
    // can be created.
    const bool read_only = ::access(path, F_OK) == 0 && ::access(path, W_OK) != 0;
    if (!read_only && image->save()) {
      // What was just written now serves later reads without loading the file again.
      s.kept = std::move(image);
    } else {
      err_push_text(kErrCannotWrite, image->path().c_str());
      result = -1;
    }
  }
  if (backup_made_) CallUviCmnRemoveBackupFile(kBackupTag);
  return result;
}

// Answers whether the key exists, so an empty value is true with an empty text. On false, out is
// left as it was.
bool CDebSetupFile::raw_read(const char* key, std::string& out) const {
  if (real_file_) {
    if (GetPath().empty()) return false;
    const plat::ProfileFile& f = image_of(GetPath());
    if (!f.has(section_, key)) return false;
    out = setupfile::cut_value(f.get_string(section_, key));
    return true;
  }
  char buffer[kReadBuffer];
  // The store answers the default for a missing key; a NUL default tells
  // the two apart.
  static const char kAbsent[] = "\x01";
  // The default is the single character 0x01, not an empty text, so a key stored with an empty
  // value still counts as present.
  store_.ReadEntryString(section_.c_str(), key, kAbsent, buffer, sizeof buffer);
  if (std::strcmp(buffer, kAbsent) == 0) return false;
  out = buffer;
  return true;
}

// A null value deletes the key and a null key the whole section. Writes to the store answer 0; for
// the file an empty path is an error.
int CDebSetupFile::raw_write(const char* key, const char* value) {
  if (!real_file_) {
    store_.WriteEntry(section_.c_str(), key, value);
    return 0;
  }
  SetupFileState& s = state();
  if (s.path.empty()) return err_push_text(kErrCannotWrite, s.path.c_str()), -1;
  plat::ProfileFile& f = image_of(s.path);
  if (!key) f.remove_section(section_);
  else if (!value) f.remove_key(section_, key);
  else f.set_string(section_, key, value);
  // During a save the change stays in memory, and a disk error first shows in EndWrite.
  if (&f == s.writing.get()) return 0;
  if (f.save()) return 0;
  // The image no longer matches the file.
  setup_file_forget();
  err_push_text(kErrCannotWrite, s.path.c_str());
  return -1;
}

// An empty value counts as missing, so a loop over numbered keys ends at an empty one too. Callers
// that need to tell the two apart must use raw_read.
int CDebSetupFile::ReadString(const char* key, std::string& out) const {
  std::string v;
  if (!raw_read(key, v) || v.empty()) return -1;
  out = v;
  return 0;
}

// A missing key gives -1, which a stored -1 gives as well.
int CDebSetupFile::ReadInt(const char* key) const {
  std::string v;
  if (!raw_read(key, v)) return -1;
  // An empty value reads 0, as the Windows call reads it.
  if (real_file_) return plat::profile_int_value(v);
  return static_cast<int32_t>(static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10)));
}

int CDebSetupFile::ReadHex(const char* key, int32_t& out) const {
  std::string v;
  if (!raw_read(key, v)) return -1;
  return setupfile::hex_value(v, out) ? 0 : -1;
}

int CDebSetupFile::ReadBool(const char* key, int def) const {
  std::string v;
  if (!raw_read(key, v)) return def;
  return setupfile::switch_value(v, def);
}

// The default covers a missing or empty value. Any other text than "On", in whatever case, reads
// 0.
int CDebSetupFile::ReadOnOff(const char* key, int def) const {
  std::string v;
  if (!raw_read(key, v) || v.empty()) return def;
  return equal_nocase_text(v, "On") ? 1 : 0;
}

namespace {
// Index -1 means that the format is already the key and is taken as it stands; otherwise "Pane%d"
// with 3 gives "Pane3".
std::string key_of(const char* format, int index) {
  if (index == -1) return format;
  char k[256];
  std::snprintf(k, sizeof k, format, index);
  return k;
}
}  // namespace

int CDebSetupFile::ReadRect(const char* format, int index, int& left, int& top, int& right, int& bottom) const {
  std::string v;
  if (!raw_read(key_of(format, index).c_str(), v)) return -1;
  // Read into locals first, so the caller's rectangle stays whole when fewer than four numbers are
  // found.
  int l, t, r, b;
  if (std::sscanf(v.c_str(), "%d %d %d %d", &l, &t, &r, &b) != 4) return -1;
  left = l, top = t, right = r, bottom = b;
  return 0;
}

int CDebSetupFile::ReadColour(const char* key, uint32_t& out) const {
  std::string v;
  if (!raw_read(key, v)) return -1;
  int r, g, b;
  if (std::sscanf(v.c_str(), "%d %d %d", &r, &g, &b) != 3) return -1;
  // Red goes into the lowest byte: "255 128 0" gives 0x0080FF. Each part is cut to 8 bits, so 300
  // becomes 44.
  out = (static_cast<uint32_t>(r) & 0xFF) | ((static_cast<uint32_t>(g) & 0xFF) << 8) |
        ((static_cast<uint32_t>(b) & 0xFF) << 16);
  return 0;
}

// Null text has to become an empty value here, because raw_write would take the null as an order
// to delete the key.
int CDebSetupFile::WriteString(const char* key, const char* text) { return raw_write(key, text ? text : ""); }

int CDebSetupFile::WriteInt(const char* key, int32_t n) { return raw_write(key, std::to_string(n).c_str()); }

int CDebSetupFile::WriteHex(const char* key, int32_t n) { return raw_write(key, setupfile::hex_text(n).c_str()); }

int CDebSetupFile::WriteBool(const char* key, int flag) { return raw_write(key, setupfile::switch_text(flag)); }
int CDebSetupFile::WriteOnOff(const char* key, int flag) { return raw_write(key, flag ? "On" : "Off"); }

int CDebSetupFile::WriteRect(const char* format, int index, int left, int top, int right, int bottom) {
  char v[64];
  std::snprintf(v, sizeof v, "%d %d %d %d", left, top, right, bottom);
  return raw_write(key_of(format, index).c_str(), v);
}

int CDebSetupFile::WriteColour(const char* key, uint32_t colour) {
  char v[48];
  // The reverse of ReadColour: 0x0080FF gives "255 128 0". The top 8 bits are not written.
  std::snprintf(v, sizeof v, "%u %u %u", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return raw_write(key, v);
}

int CDebSetupFile::DeleteKey(const char* key) { return raw_write(key, nullptr); }
int CDebSetupFile::DeleteSection() { return raw_write(nullptr, nullptr); }
// In the file the keys are removed one at a time; the store, or an empty path, takes the way of
// DeleteSection. Outside a save each removal writes the file. The loop must leave at the first
// failure, since raw_write may then have dropped the image f refers to.
int CDebSetupFile::ClearSection() {
  if (!real_file_ || state().path.empty()) return DeleteSection();
  plat::ProfileFile& f = image_of(state().path);
  for (const std::string& key : f.text().keys(section_))
    if (DeleteKey(key.c_str()) != 0) return -1;
  return 0;
}

int CDebSetupFile::StoreWriteString(const char* key, const char* text) {
  store_.WriteEntry(section_.c_str(), key, text ? text : "");
  return 0;
}
// Here an empty value and a missing key both give -1, and out keeps its old text.
int CDebSetupFile::StoreReadString(const char* key, std::string& out) const {
  char buffer[kReadBuffer];
  store_.ReadEntryString(section_.c_str(), key, "", buffer, sizeof buffer);
  if (!buffer[0]) return -1;
  out = buffer;
  return 0;
}
int CDebSetupFile::StoreWriteInt(const char* key, int32_t n) {
  return StoreWriteString(key, std::to_string(n).c_str());
}
int CDebSetupFile::StoreReadInt(const char* key, int32_t def) const {
  return store_.ReadEntryInt(section_.c_str(), key, def);
}
int CDebSetupFile::StoreWriteBool(const char* key, int flag) { return StoreWriteString(key, flag ? "Enable" : "Disable"); }
// The default answers for a missing or empty value, and is also handed to switch_value for the
// text it finds.
int CDebSetupFile::StoreReadBool(const char* key, int def) const {
  std::string v;
  if (StoreReadString(key, v) != 0) return def;
  return setupfile::switch_value(v, def);
}
int CDebSetupFile::StoreDeleteKey(const char* key) {
  store_.WriteEntry(section_.c_str(), key, nullptr);
  return 0;
}
