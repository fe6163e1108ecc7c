// The version resource of a program or module: string blocks kept in an
// ELF section of the file, read from the file without loading it, so that
// a host can refuse a module before any of its code runs. Each block has a
// name ("041104b0" Japanese, "040904b0" English) and pairs of texts
// ("ProductVersion" "30, 14, 0, 0", "ProductName" ...). The build stamps
// every program and module with one (m513_version_block in CMake).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

inline constexpr const char* kVersionSection = ".m513_version";
inline constexpr const char* kJapaneseBlock = "041104b0";
inline constexpr const char* kEnglishBlock = "040904b0";
// The section is small; anything larger is not one of ours.
inline constexpr size_t kVersionSectionLimit = 64 * 1024;

struct VersionBlock {
  std::string name;
  std::vector<std::pair<std::string, std::string>> values;
  // The value of the first key of that name (compared exactly), or null.
  const std::string* find(std::string_view key) const;
};

struct VersionResource {
  std::vector<VersionBlock> blocks;
  const VersionBlock* block(std::string_view name) const;
  // The value in that block, else empty.
  std::string value(std::string_view block_name, std::string_view key) const;
};

// The section's bytes: each block its name, then key and value texts, each
// ended by NUL, then an empty key. Padding NULs between blocks are allowed.
std::string encode_version_section(const VersionResource& resource);
// The blocks of section bytes; nothing when they are malformed (a text
// without its end, a key without a value, a block without a name).
std::optional<VersionResource> decode_version_section(std::string_view bytes);

// The version resource of a file: nothing, with why "no version resource",
// for a file that cannot be read, is not an ELF file of this machine's
// class and byte order, has no such section, or a malformed one. Every
// offset of the file is checked against its size before it is used.
std::optional<VersionResource> read_version_resource(const std::string& path, std::string* why = nullptr);

inline constexpr const char* kProductVersionKey = "ProductVersion";
inline constexpr const char* kFileVersionKey = "FileVersion";

// A program's or module's version as its readers take it from the file:
// the four numbers of one version text (ProductVersion or FileVersion) and
// the two names, each the Japanese block's value, else the English
// block's. The hosts' version gates, the modules' own version exports and
// the About lines all read versions this way.
struct ModuleVersion {
  std::string path;
  bool stamped = false;           // the file has a version resource
  bool numbers_read = false;      // its version text begins with four numbers
  int numbers[4] = {0, 0, 0, 0};  // those numbers; 0 when not read
  std::string product_name, internal_name;
};
ModuleVersion read_module_version(const std::string& path, std::string_view key = kProductVersionKey);
// The version of the module (or program) whose code holds the address: a
// module's own. The program itself is read through /proc/self/exe, since
// the loader knows it only by the name it was started with.
ModuleVersion own_module_version(const void* address, std::string_view key = kProductVersionKey);

// "%d, %d, %d, %d": the four numbers of a version text; false when the text
// does not begin with four numbers so separated (the numbers read so far
// are then left in out, the others untouched).
bool parse_version_numbers(std::string_view text, int out[4]);

}  // namespace plat
