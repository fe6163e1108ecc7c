// The manager's access to the IDE's application profile: the registry
// store below the profile root the host names, or the INI file the host
// keeps its profile in. Sections are key paths ("Manager\Mode"); values
// are texts or integers. The readers also read an INI file given by path
// instead (an older settings file), as the private-profile calls do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A copy of the value, empty when missing. With ini_path, the value of
// that INI file (read as the profile calls read, up to 10000 bytes); empty
// for a path as long as the system's limit.
std::string ManAppProfileGetString(std::string_view section, std::string_view name,
                                   std::string_view ini_path = {});
// The integer value, or def when missing or not a number.
int32_t ManAppProfileGetInt(std::string_view section, std::string_view name, std::string_view ini_path,
                            int32_t def);
// Write to the profile: 1 on success; 0 after message 8018 with "[%s] %s=%s"
// or "[%s] %s=%d". A null text removes the value.
int ManAppProfileWriteString(std::string_view section, std::string_view name, const char* text);
int ManAppProfileWriteString(std::string_view section, std::string_view name, const std::string& text);
int ManAppProfileWriteInt(std::string_view section, std::string_view name, int32_t value);
// Removes the section with everything below it; 1 on success.
int ManAppProfileDeleteSection(std::string_view section);
// Whether the profile holds the value (of either kind).
bool ManAppProfileHasValue(std::string_view section, std::string_view name);

// Writes made while a batch is open go to the file once, when the
// outermost batch ends; a failure then shows 8018 with the first value of
// the batch. Settings written back many values at a time open one.
class ManProfileBatch {
 public:
  ManProfileBatch();
  ~ManProfileBatch() { finish(); }
  ManProfileBatch(const ManProfileBatch&) = delete;
  ManProfileBatch& operator=(const ManProfileBatch&) = delete;
  // Ends the batch now: 1 when its writes reached the file (or an outer
  // batch holds them), else 0 after the message.
  int finish();

 private:
  bool open_ = true;
};

// Writes what is pending and forgets the open profile, so that the next
// call opens it again from the host's keys (a host change, a test).
void ManAppProfileClose();
