#include "platform/version_block.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/paths.h"
#include "platform/positioned_read.h"

namespace plat {
namespace {

using Ehdr = ElfW(Ehdr);
using Shdr = ElfW(Shdr);

inline constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
inline constexpr unsigned char kOwnByteOrder = ELFDATA2LSB;
#else
inline constexpr unsigned char kOwnByteOrder = ELFDATA2MSB;
#endif
// More section headers than any linker writes for a program of ours: a
// count beyond it is garbage, not a reason to read megabytes.
inline constexpr uint64_t kSectionLimit = 1u << 20;
inline constexpr const char* kNoVersion = "no version resource";

// The NUL-ended text at pos, moving pos past its NUL; false when the bytes
// end first.
bool take_text(std::string_view bytes, size_t& pos, std::string& out) {
  const size_t end = bytes.find('\0', pos);
  if (end == std::string_view::npos) return false;
  out.assign(bytes.substr(pos, end - pos));
  pos = end + 1;
  return true;
}

std::optional<VersionResource> read_section(const std::string& path) {
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  Ehdr eh;
  if (size < sizeof eh || !read_fully_at(fd.fd, &eh, sizeof eh, 0)) return std::nullopt;
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != kOwnClass ||
      eh.e_ident[EI_DATA] != kOwnByteOrder)
    return std::nullopt;
  if (eh.e_shoff == 0 || eh.e_shentsize != sizeof(Shdr)) return std::nullopt;
  if (!range_inside(eh.e_shoff, sizeof(Shdr), size)) return std::nullopt;
  // With many sections the counts stand in the first header.
  Shdr first;
  if (!read_fully_at(fd.fd, &first, sizeof first, eh.e_shoff)) return std::nullopt;
  const uint64_t count = eh.e_shnum != 0 ? eh.e_shnum : first.sh_size;
  const uint64_t names_index = eh.e_shstrndx != SHN_XINDEX ? eh.e_shstrndx : first.sh_link;
  if (count == 0 || count > kSectionLimit || names_index >= count) return std::nullopt;
  if (!range_inside(eh.e_shoff, count * sizeof(Shdr), size)) return std::nullopt;
  std::vector<Shdr> sections(static_cast<size_t>(count));
  if (!read_fully_at(fd.fd, sections.data(), sections.size() * sizeof(Shdr), eh.e_shoff)) return std::nullopt;
  const Shdr& names = sections[static_cast<size_t>(names_index)];
  if (names.sh_type == SHT_NOBITS || names.sh_size > kSectionLimit * 64 || !range_inside(names.sh_offset, names.sh_size, size))
    return std::nullopt;
  std::string name_bytes(static_cast<size_t>(names.sh_size), '\0');
  if (!name_bytes.empty() && !read_fully_at(fd.fd, name_bytes.data(), name_bytes.size(), names.sh_offset))
    return std::nullopt;
  const std::string_view wanted = kVersionSection;
  for (const Shdr& s : sections) {
    if (s.sh_name >= name_bytes.size()) continue;
    const size_t end = name_bytes.find('\0', s.sh_name);
    if (end == std::string::npos || std::string_view(name_bytes).substr(s.sh_name, end - s.sh_name) != wanted)
      continue;
    if (s.sh_type == SHT_NOBITS || s.sh_size == 0 || s.sh_size > kVersionSectionLimit ||
        !range_inside(s.sh_offset, s.sh_size, size))
      return std::nullopt;
    std::string bytes(static_cast<size_t>(s.sh_size), '\0');
    if (!read_fully_at(fd.fd, bytes.data(), bytes.size(), s.sh_offset)) return std::nullopt;
    return decode_version_section(bytes);
  }
  return std::nullopt;
}

}  // namespace

const std::string* VersionBlock::find(std::string_view key) const {
  for (const auto& [k, v] : values)
    if (k == key) return &v;
  return nullptr;
}

const VersionBlock* VersionResource::block(std::string_view name) const {
  for (const VersionBlock& b : blocks)
    if (b.name == name) return &b;
  return nullptr;
}

std::string VersionResource::value(std::string_view block_name, std::string_view key) const {
  const VersionBlock* b = block(block_name);
  const std::string* v = b ? b->find(key) : nullptr;
  return v ? *v : std::string();
}

std::string encode_version_section(const VersionResource& resource) {
  std::string out;
  for (const VersionBlock& b : resource.blocks) {
    out += b.name;
    out += '\0';
    for (const auto& [k, v] : b.values) {
      out += k;
      out += '\0';
      out += v;
      out += '\0';
    }
    out += '\0';
  }
  return out;
}

std::optional<VersionResource> decode_version_section(std::string_view bytes) {
  VersionResource r;
  size_t pos = 0;
  while (true) {
    while (pos < bytes.size() && bytes[pos] == '\0') ++pos;
    if (pos == bytes.size()) break;
    VersionBlock b;
    if (!take_text(bytes, pos, b.name)) return std::nullopt;
    while (true) {
      std::string key, value;
      if (!take_text(bytes, pos, key)) return std::nullopt;
      if (key.empty()) break;
      if (!take_text(bytes, pos, value)) return std::nullopt;
      b.values.emplace_back(std::move(key), std::move(value));
    }
    r.blocks.push_back(std::move(b));
  }
  if (r.blocks.empty()) return std::nullopt;
  return r;
}

std::optional<VersionResource> read_version_resource(const std::string& path, std::string* why) {
  std::optional<VersionResource> r = read_section(path);
  if (why) *why = r ? "" : kNoVersion;
  return r;
}

ModuleVersion read_module_version(const std::string& path, std::string_view key) {
  ModuleVersion v;
  v.path = path;
  const std::optional<VersionResource> r = read_section(path);
  if (!r) return v;
  v.stamped = true;
  const auto value = [&r](std::string_view name) {
    for (const char* block : {kJapaneseBlock, kEnglishBlock})
      if (const VersionBlock* b = r->block(block))
        if (const std::string* found = b->find(name)) return *found;
    return std::string();
  };
  int numbers[4];
  if (parse_version_numbers(value(key), numbers)) {
    v.numbers_read = true;
    std::memcpy(v.numbers, numbers, sizeof numbers);
  }
  v.product_name = value("ProductName");
  v.internal_name = value("InternalName");
  return v;
}

ModuleVersion own_module_version(const void* address, std::string_view key) {
  Dl_info info{};
  struct link_map* map = nullptr;
  if (::dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || map == nullptr)
    return {};
  const bool program = map->l_name == nullptr || map->l_name[0] == '\0';
  return read_module_version(program ? resolve_links("/proc/self/exe") : std::string(map->l_name), key);
}

bool parse_version_numbers(std::string_view text, int out[4]) {
  // The scanf rule: blanks skipped before each number, an optional sign,
  // digits; a comma, then any blanks, between the numbers.
  int got[4];
  size_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (pos >= text.size() || text[pos] != ',') return false;
      ++pos;
    }
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) return false;
    long long v = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      if (v < INT_MAX) v = v * 10 + (text[pos] - '0');
      ++pos;
    }
    if (v > INT_MAX) v = INT_MAX;
    got[i] = static_cast<int>(negative ? -v : v);
  }
  for (int i = 0; i < 4; ++i) out[i] = got[i];
  return true;
}

}  // namespace plat
