// Fuzz target of the programs' settings stores (libFuzzer): the first
// byte picks the reader, the rest is the file: a registry-like store
// (.reg) read, a value set and flushed, then read again (the value must be
// there, and a second flush must write the same bytes), or the editor's
// settings file (UxCmn.csf) read into the editor's settings and saved: the
// saved file read and saved once more must give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ide/common/editor/editor_settings.h"
#include "ide/common/editor/setup_file.h"
#include "platform/registry_store.h"
#include "tests/fuzz/tool_fuzz.h"

namespace {

constexpr const char* kRoot = "Software\\Kelvora\\Meridax\\Meridax513";

void put(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The settings of one file saved into another; false when it was not
// written.
bool resave(const std::string& from, const std::string& to) {
  cmn::CSetupFile in(from);
  in.Load();
  cmn::CUxoEdDataBase settings;
  settings.LoadSettings(in, {});
  std::filesystem::remove(to);
  cmn::CSetupFile out(to);
  return settings.SaveSettings(out, {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // Into the fuzz folder first: every file below is made there.
  m513_fuzz::write_input("input", data, size);
  const std::string here = std::filesystem::current_path().string() + "/";
  const int pick = data[0] % 2;
  ++data;
  --size;
  if (pick == 0) {
    const std::string file = here + "s.reg";
    put(file, data, size);
    {
      plat::RegistryStore store(kRoot, file);
      for (const std::string& key : store.subkeys("")) store.subkeys(key);
      store.set_string("Fuzz", "Value", "v\x82\xa0\"\\");
      store.set_dword("Fuzz", "Number", 0xFFFFFFFFu);
      if (!store.flush()) return 0;
    }
    const std::string first = bytes_of(file);
    plat::RegistryStore again(kRoot, file);
    if (again.get_string("Fuzz", "Value") != std::optional<std::string>("v\x82\xa0\"\\") ||
        again.get_dword("fuzz", "NUMBER") != std::optional<uint32_t>(0xFFFFFFFFu))
      std::abort();
    again.set_dword("Fuzz", "Number", 0xFFFFFFFFu);
    if (!again.flush() || bytes_of(file) != first) std::abort();
    return 0;
  }
  put(here + "a.csf", data, size);
  if (!resave(here + "a.csf", here + "b.csf")) return 0;
  if (!resave(here + "b.csf", here + "c.csf") || bytes_of(here + "c.csf") != bytes_of(here + "b.csf")) std::abort();
  return 0;
}
