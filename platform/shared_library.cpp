#include "platform/shared_library.h"

#include "platform/positioned_read.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace plat {
namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

inline constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
inline constexpr unsigned char kOwnByteOrder = ELFDATA2LSB;
#else
inline constexpr unsigned char kOwnByteOrder = ELFDATA2MSB;
#endif
// The machine this program was built for; 0 where no row names it, and
// then any machine passes (the loader still refuses a foreign one, only
// without the crash).
#if defined(__x86_64__)
inline constexpr uint16_t kOwnMachine = EM_X86_64;
#elif defined(__aarch64__)
inline constexpr uint16_t kOwnMachine = EM_AARCH64;
#elif defined(__i386__)
inline constexpr uint16_t kOwnMachine = EM_386;
#elif defined(__arm__)
inline constexpr uint16_t kOwnMachine = EM_ARM;
#elif defined(__riscv)
inline constexpr uint16_t kOwnMachine = EM_RISCV;
#elif defined(__powerpc64__)
inline constexpr uint16_t kOwnMachine = EM_PPC64;
#elif defined(__s390x__)
inline constexpr uint16_t kOwnMachine = EM_S390;
#else
inline constexpr uint16_t kOwnMachine = 0;
#endif

bool inside(uint64_t offset, uint64_t length, uint64_t size) { return range_inside(offset, length, size); }
bool read_at(int fd, void* into, size_t n, uint64_t offset) { return read_fully_at(fd, into, n, offset); }

std::string examine(int fd, uint64_t size) {
  Ehdr h{};
  if (size < SELFMAG) return "not an ELF file";
  if (!read_at(fd, h.e_ident, SELFMAG, 0)) return "cannot read shared object file";
  if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
  if (size < sizeof h) return "cut short inside its ELF header";
  if (!read_at(fd, &h, sizeof h, 0)) return "cannot read shared object file";
  if (h.e_ident[EI_CLASS] != kOwnClass || h.e_ident[EI_DATA] != kOwnByteOrder)
    return std::string("an ELF file of another ") + (h.e_ident[EI_CLASS] != kOwnClass ? "word size" : "byte order");
  if (h.e_type != ET_DYN) return "an ELF file but not a shared object";
  if (kOwnMachine != 0 && h.e_machine != kOwnMachine) return "a shared object of another machine";
  if (h.e_phnum == 0 || h.e_phentsize != sizeof(Phdr)) return "a shared object without program headers";
  const uint64_t table = uint64_t{h.e_phnum} * sizeof(Phdr);
  if (!inside(h.e_phoff, table, size)) return "cut short: its program headers end past the file's end";
  std::vector<Phdr> headers(h.e_phnum);
  if (!read_at(fd, headers.data(), table, h.e_phoff)) return "cannot read shared object file";
  for (const Phdr& p : headers)
    if (p.p_filesz != 0 && !inside(p.p_offset, p.p_filesz, size))
      return "cut short: a segment of " + std::to_string(p.p_filesz) + " bytes at " + std::to_string(p.p_offset) +
             " ends past the file's " + std::to_string(size) + " bytes";
  if (h.e_shnum != 0 && h.e_shoff != 0 &&
      (h.e_shentsize != sizeof(Shdr) || !inside(h.e_shoff, uint64_t{h.e_shnum} * sizeof(Shdr), size)))
    return "cut short: its section headers end past the file's end";
  return "";
}

}  // namespace

std::string module_path_of(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_fname) return {};
  return info.dli_fname;
}

std::string shared_object_fault(const std::string& path) {
  const FileDescriptor d(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (d.fd < 0) return std::string("cannot open shared object file: ") + std::strerror(errno);
  struct stat st{};
  if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return "not a regular file";
  return examine(d.fd, static_cast<uint64_t>(st.st_size));
}

void* open_library(const std::string& path, std::string& why) {
  why = shared_object_fault(path);
  if (!why.empty()) return nullptr;
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* loader = dlerror();
    why = loader ? loader : "cannot load shared object file";
  }
  return library;
}

void* library_symbol(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

void close_library(void* library) {
  if (library) dlclose(library);
}

}  // namespace plat
