// The version and system-information report a user sends when asking for
// support: the product, the CPU-information file, every loaded module with
// its version and the lines it adds, the current folder, the language and
// the help file. Its line layout is fixed; lines end in CR LF.
#pragma once

#include <string>

namespace hq {

class CIdeApp;
class ModuleSlots;

// A loaded module's texts from its file's version block; false for a slot
// that holds none.
struct ModuleInfo {
  std::string path, version, product_name, internal_name;
};
bool GetModuleInfo(const ModuleSlots& slots, int slot, ModuleInfo& info);

// The manager's CPU-information file, kept from one call to the next.
class CpuInfo {
 public:
  const std::string& FilePath();
  // The file's first line without the characters below "0" at its end
  // ("---" when it cannot be read or is empty).
  const std::string& FileVersion();

 private:
  std::string path_, version_;
};

std::string SystemReport(CIdeApp& app, CpuInfo& cpu);

// The report as a text file: CR LF become LF; written under a work name
// and renamed when whole, so a failure leaves no file. False when it
// cannot be written.
bool WriteSystemReport(const std::string& path, const std::string& report);
inline constexpr const char* kReportFileName = "MERIDAX_SYS.txt";

}  // namespace hq
