/*
 * Loading copies the profile's values into the application object; saving writes the same fields
 * back under the same section and value names, apart from the tool root. The two functions must
 * change together, because a name altered in one of them loses the stored value. Sizes and
 * rectangles travel as decimal numbers in one text, and reading them tolerates a text that is too
 * short. The recent files are stored as values numbered from 0 without gaps, since loading stops
 * at the first empty one.
 */
#include "ide/main/profile/settings.h"

#include <algorithm>
#include <cstdio>

#include "ide/main/app/ide_app.h"
#include "platform/nocase.h"
#include "platform/registry_store.h"

namespace hq {
namespace {

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

// Reads up to count leading decimal numbers; the number read.
int leading_numbers(const std::string& text, int* out, int count) {
  // strtol skips leading white space itself; a call that does not move the pointer found no number
  // and ends the loop. "800" with a count of 2 returns 1 and leaves out[1] untouched.
  int got = 0;
  const char* p = text.c_str();
  while (got < count) {
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    if (end == p) break;
    // A long can be wider than an int, so the value is limited before it is narrowed.
    out[got++] = static_cast<int>(std::clamp<long>(v, -0x7FFFFFFFL, 0x7FFFFFFFL));
    p = end;
  }
  return got;
}

}  // namespace

// Text after the fourth number is ignored. On false, out may be partly filled: "1 2 3" sets three
// elements.
bool ParseFourNumbers(const std::string& text, int out[4]) { return leading_numbers(text, out, 4) == 4; }

void AddRecentSourceFile(std::vector<std::string>& recent, const std::string& path) {
  // An empty entry would end the list early when it is loaded again.
  if (path.empty()) return;
  // Erasing before appending moves a reopened file to the end instead of listing it twice.
  recent.erase(std::remove_if(recent.begin(), recent.end(),
                              [&](const std::string& e) { return plat::equal_nocase(e, path); }),
               recent.end());
  recent.push_back(path);
  while (recent.size() > static_cast<size_t>(kRecentSourceCount)) recent.erase(recent.begin());
}

void LoadSettings(CIdeApp& app) {
  FramePlacement& p = app.placement();
  int four[4] = {};
  if (ParseFourNumbers(app.GetProfileString(kWindowSection, "Size"), four)) p.rect = {four[0], four[1], four[2], four[3]};
  else p.rect = {};
  // -1 marks a missing value, so a stored -1 also means kShowNormal.
  const int state = app.GetProfileInt(kWindowSection, "State", -1);
  p.show_command = state == -1 ? kShowNormal : state;
  // Read from the registry even when the profile is an INI file.
  app.set_tool_root(plat::RegistryStore(kToolRootKey).get_string("", kToolRootValue).value_or(""));
  const std::string resolution = app.GetProfileString(kDeviceSection, "Resolution");
  p.screen_width = p.screen_height = 0;
  if (!resolution.empty()) {
    int two[2] = {};
    // The count is not checked because the array starts at zero: "800" gives 800 x 0.
    leading_numbers(resolution, two, 2);
    p.screen_width = two[0];
    p.screen_height = two[1];
  }
  // An empty resolution leaves the size to the window, which knows the
  // screen (0 x 0 until then).
  app.recent_sources().clear();
  for (int n = 0; n < kRecentSourceCount; ++n) {
    const std::string path = app.GetProfileString(kFileSection, numbered("MRU Source File", n));
    if (path.empty()) break;
    app.recent_sources().push_back(path);
  }
  app.set_help_path(app.GetProfileString(kFileSection, "HelpPath"));
  // The order must match kFindSections, as one index picks both the history and its section.
  ui::FindHistory* histories[] = {&app.find_texts(), &app.find_directories(), &app.find_file_types()};
  for (size_t h = 0; h < std::size(histories); ++h)
    histories[h]->load([&](const std::string& name) { return app.GetProfileString(kFindSections[h], name); });
  app.set_tab_on(app.GetProfileInt(kWindowSection, "Tab", 1) != 0);
}

void SaveSettings(CIdeApp& app) {
  const FramePlacement& p = app.placement();
  char text[64];
  // Four ints take at most 11 characters each, so with three blanks and the terminator 48 of the
  // 64 bytes are used.
  std::snprintf(text, sizeof text, "%d %d %d %d", p.rect.left, p.rect.top, p.rect.right, p.rect.bottom);
  app.WriteProfileString(kWindowSection, "Size", text);
  app.WriteProfileInt(kWindowSection, "State", p.show_command);
  std::snprintf(text, sizeof text, "%d %d", p.screen_width, p.screen_height);
  app.WriteProfileString(kDeviceSection, "Resolution", text);
  const std::vector<std::string>& recent = app.recent_sources();
  // Relies on AddRecentSourceFile for the limit: entries past kRecentSourceCount would be written
  // but never read.
  for (size_t n = 0; n < recent.size(); ++n)
    app.WriteProfileString(kFileSection, numbered("MRU Source File", static_cast<int>(n)), recent[n]);
  // What a shorter list left behind would come back at the next start.
  for (int n = static_cast<int>(recent.size()); n < kRecentSourceCount; ++n)
    app.DeleteProfileValue(kFileSection, numbered("MRU Source File", n));
  app.WriteProfileString(kFileSection, "HelpPath", app.help_path());
  const ui::FindHistory* histories[] = {&app.find_texts(), &app.find_directories(), &app.find_file_types()};
  for (size_t h = 0; h < std::size(histories); ++h)
    histories[h]->save([&](const std::string& name, const std::string* value) {
      // A null value means that the history no longer uses this name.
      if (value) app.WriteProfileString(kFindSections[h], name, *value);
      else app.DeleteProfileValue(kFindSections[h], name);
    });
  app.WriteProfileInt(kWindowSection, "Tab", app.tab_on() ? 1 : 0);
}

}  // namespace hq
