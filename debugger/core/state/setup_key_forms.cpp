/*
 * Turns the values of numbered set-up keys into numbers, addresses, file names and string lists,
 * and back. The number and address readers go through DebValue and report failure only by their
 * result, taking back the messages their own parse pushed. The list functions treat a run of
 * numbered keys as ending at the first one ReadString does not return, so a list must be written
 * from 0 without gaps.
 */
#include "debugger/core/state/setup_key_forms.h"

#include "debugger/core/state/values.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/errors.h"
#include "platform/paths.h"

namespace setup_keys {

namespace {

// What a failed parse pushed is dropped: a set-up value the user never
// typed is no error to show.
void drop_errors_from(int32_t count) {
  while (err_count() > count) err_remove(err_count() - 1);
}

}  // namespace

bool read_number(const std::string& text, uint32_t& out) {
  const int32_t before = err_count();
  DebValue v = DebValue::InitInt(0, 1);
  if (v.ParseToInt(text, out) == 0) return true;
  drop_errors_from(before);
  return false;
}

std::string number_text(uint32_t n) { return DebValue::InitInt(n, 1).Format(); }

// On failure out is left as it was, so a caller can preset a default.
bool read_address(const std::string& text, deb_addr& out) {
  const int32_t before = err_count();
  DebValue v;
  if (v.Parse(text) == 0) {
    out = v.address();
    return true;
  }
  drop_errors_from(before);
  return false;
}

std::string address_text(const deb_addr& a) {
  DebValue v;
  v.address() = a;
  return v.Format();
}

std::string absolute_in(const std::string& project, const std::string& name) {
  if (project.empty() || name.empty() || plat::is_absolute(name)) return name;
  return plat::join(project, name);
}

// The separator is added before comparing so that a folder whose name merely starts alike does not
// match: with project /p/app, /p/app/src/a.c becomes src/a.c and /p/app2/a.c stays whole. The
// comparison is by exact bytes, case included.
std::string relative_in(const std::string& project, const std::string& name) {
  const std::string dir = plat::with_trailing_separator(project);
  if (dir.empty() || name.size() <= dir.size() || name.compare(0, dir.size(), dir) != 0) return name;
  return name.substr(dir.size());
}

void delete_numbered_from(CDebSetupFile& f, const char* prefix, int n) {
  for (std::string value; f.ReadString(numbered(prefix, n).c_str(), value) == 0; ++n)
    f.DeleteKey(numbered(prefix, n).c_str());
}

// The list's size doubles as the number of the next key to read.
std::vector<std::string> read_strings(const CDebSetupFile& f, const char* prefix) {
  std::vector<std::string> list;
  for (std::string value; f.ReadString(numbered(prefix, static_cast<int>(list.size())).c_str(), value) == 0;)
    list.push_back(value);
  return list;
}

void write_strings(CDebSetupFile& f, const char* prefix, const std::vector<std::string>& list) {
  int n = 0;
  for (const std::string& s : list) f.WriteString(numbered(prefix, n++).c_str(), s.c_str());
  // Clears what a longer earlier list left: with five old entries and three new ones, keys 0 to 2
  // are overwritten and 3 and 4 deleted. Otherwise the next read would run on into the old
  // entries.
  delete_numbered_from(f, prefix, n);
}

}  // namespace setup_keys
