// The IDE's application profile as the add-in modules read and write it:
// sections below "Software\Kelvora\Meridax\Meridax513" of the user's
// registry store, or the INI file that value "IniFile" there names, as
// Hq513s chose at start. Every add-in module of the process shares the one
// object, so what one writes the next reads.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace addins {

inline constexpr const char* kIdeRoot = "Software\\Kelvora\\Meridax\\Meridax513";

class Profile {
 public:
  virtual ~Profile() = default;
  virtual std::string get_string(std::string_view section, std::string_view entry, std::string_view def) = 0;
  virtual void write_string(std::string_view section, std::string_view entry, std::string_view value) = 0;
  // The section with its values (and, in the registry, its subkeys).
  virtual void remove_section(std::string_view section) = 0;
  // False when the store could not be written whole.
  virtual bool flush() = 0;
};

// The process's profile, made on first use.
Profile& profile();
// Another profile in its place (tests); null goes back to the user's.
void use_profile(std::unique_ptr<Profile> replacement);
// The user's profile over a registry store file of its own (tests and
// console hosts), or over an INI file.
std::unique_ptr<Profile> registry_profile(const std::string& store_file = {});
std::unique_ptr<Profile> ini_profile(const std::string& path);

}  // namespace addins
