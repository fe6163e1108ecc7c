// Fuzz target of ramview's RAM-checker log reader (libFuzzer): the first
// byte picks the form (even: a binary log, odd: a CSV log), the rest is
// the file; a log that opens has every block read, first to last and past
// its end, and is refreshed as a growing log is.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/ui/model/answers.h"
#include "platform/registry_store.h"
#include "ramview/model/log/log_document.h"
#include "ramview/model/resources.h"
#include "ramview/model/settings/display_record.h"
#include "ramview/model/settings/viewer_flags.h"
#include "tests/fuzz/tool_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // Into the fuzz folder first: every file below is made there.
  m513_fuzz::write_input("input", data, size);
  static ui::TestAnswers answers;
  static const bool registered = [] {
    ramview::register_resources();
    answers.on_unanswered = [](const std::string&) {};
    return true;
  }();
  (void)registered;
  const std::string here = std::filesystem::current_path().string() + "/";
  const std::string path = here + (data[0] % 2 ? "a.csv" : "a.log");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  plat::RegistryStore store("Software\\Kelvora\\Meridax\\RamView", here + "ramview.reg");
  plat::AppProfile profile(&store);
  ramview::DisplayRecords records(profile);
  ramview::ViewerFlags flags;
  ramview::LogDocument doc(flags, records);
  if (!doc.on_open_document(path)) return 0;
  ramview::SampleBlock block;
  const int64_t last = doc.last_sample();
  // Every block once, then past the end: a bound of the damaged sizes.
  for (int64_t n = doc.first_sample(), steps = 0; n <= last && steps < 4096; n += ramview::kSamplesPerBlock, ++steps) doc.get_block(n, block, false);
  doc.get_block(last + 1, block, true);
  doc.get_block(-1, block, true);
  doc.recount();
  doc.on_close_document();
  return 0;
}
