// The manager module's own state between the host's calls: what InitDLL
// was given, what ReadyForInitInstance made, the About lines of the last
// count call, and the scope every export runs its engine calls in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ManModuleHost;

struct ManModuleState {
  void* common = nullptr;     // the common module's handle, as given
  std::string series = "513";
  int language = 0;           // the primary language id, low 16 bits
  bool started = false;       // InitDLL ran: the settings exist
  bool ready = false;         // ReadyForInitInstance ran: bindings and builder
  void* status_bar = nullptr;
  std::vector<std::string> about;
  std::unique_ptr<ManModuleHost> host;
};

ManModuleState& ManModule();

// 1 for the Japanese texts: only the primary id 17 chooses them.
inline bool ManIsJapaneseLanguage(uint32_t language) { return (language & 0xFFFF) == 17; }

// Every export's engine calls run with the module's host installed, so
// that the texts come in the module's language and the lines go to the
// common module, whoever called; the host before it comes back on leaving.
class ManExportScope {
 public:
  ManExportScope();
  ~ManExportScope();
  ManExportScope(const ManExportScope&) = delete;
  ManExportScope& operator=(const ManExportScope&) = delete;

 private:
  class ManHost* previous_ = nullptr;
  bool installed_ = false;
};

#define MAN_EXPORT extern "C" __attribute__((visibility("default")))
