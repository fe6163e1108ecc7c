// cverify-opt: the checker's compile options without its window, for the
// tests and a developer. It loads a family's options from a settings
// folder (what XDG_CONFIG_HOME names for cverify) or a checker project
// and prints them as the keys a save writes, prints the compiler option
// text made of them, writes the family's option file, or gives every
// family whose option file is missing its factory defaults.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/compile_options/compile_option_store.h"
#include "checker/cverify/model/compile_options/default_options.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/option_keys.h"
#include "checker/cverify/model/compile_options/persistence.h"
#include "common/msg/language.h"
#include "platform/registry_store.h"
#include "platform/user_config.h"

namespace {

int usage() {
  std::fputs(
      "usage: cverify-opt [--settings DIR] [--project FILE] load|text|write FAMILY\n"
      "       cverify-opt [--settings DIR] [--project FILE] defaults\n"
      "  FAMILY: 742, 513, 318 or ANSI32 (or the target number 0 to 3)\n",
      stderr);
  return 2;
}

// Saves the record into a key list in memory instead of a store, so the output has the same keys
// and values a save would write. The family indexes kFamilyInfo unchecked; main has already
// refused a negative one.
template <class R>
void list_record(const R& rec, int family, bool japanese) {
  using namespace cverify::compopt;
  ListedKeys keys;
  KeyContext c{keys, kFamilyInfo[family], japanese};
  save_record(rec, c);
  for (const std::string& line : keys.lines()) std::printf("%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace cverify::compopt;
  std::string settings, project, command, family_name;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option in last place has no value to take and falls through as an ordinary word: a lone
    // --project becomes the command and ends in usage.
    if ((a == "--settings" || a == "--project") && i + 1 < argc) (a == "--settings" ? settings : project) = argv[++i];
    else if (command.empty()) command = a;
    else if (family_name.empty()) family_name = a;
    else return usage();
  }
  const bool needs_family = command == "load" || command == "text" || command == "write";
  if (!needs_family && command != "defaults") return usage();
  // For defaults the 0 is only a filler that passes the test below; that command works on no
  // single family and refuses a family name.
  const int family = needs_family ? family_of(family_name) : 0;
  if (family < 0 || (!needs_family && !family_name.empty())) return usage();
  // Must come before the registry store and the settings folder are set up below, since this
  // variable decides where the settings lie. The 1 replaces a value already in the environment.
  if (!settings.empty()) ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);

  plat::RegistryStore registry(cverify::kRegistryRoot);
  plat::AppProfile profile(&registry);
  PlainHost host(profile);
  host.project = project;
  host.settings_folder = plat::user_config_dir() + "cverify/";
  const char* lang = std::getenv(msg::kLanguageVariable);
  // An unset variable is read as an empty name. Any language other than kAscii selects the
  // Japanese texts.
  host.japanese_ui = msg::language_of(lang ? lang : "") != plat::kAscii;

  CompileOptionStore store(host);
  int rc = 0;
  if (command == "defaults") {
    // The folder is created in either case, but a failure stops the command only when no project
    // is open. Otherwise the number returned by ensure_default_compile_options is printed.
    if (!plat::make_directories(host.settings_folder) && !host.project_open())
      host.report_file_error(host.settings_folder, errno);
    else std::printf("%d\n", ensure_default_compile_options(host));
  } else {
    // Loaded for load, text and write alike, as each of them works on the options held in the
    // store.
    store.load(family);
    if (command == "load") {
      // Each family has a record type of its own, so the choice is made here and list_record is
      // instantiated for each type.
      switch (family) {
        case k742: list_record(store.m_opt742, family, host.japanese_ui); break;
        case k513: list_record(store.m_opt513, family, host.japanese_ui); break;
        case k318: list_record(store.m_opt318, family, host.japanese_ui); break;
        default: list_record(store.m_optAnsi32, family, host.japanese_ui); break;
      }
    } else if (command == "text") {
      // Written without an added newline, so the output is exactly the option text.
      std::fputs(store.option_text(family).c_str(), stdout);
    } else if (store.write_compile_option_file(family)) {
      // The path appears only after a successful write.
      std::printf("%s\n", host.compile_option_file(family).c_str());
    }
  }
  // File errors gather in the host while the command runs and are shown here. One report is enough
  // for status 1, even if the command has already printed a result.
  for (const PlainHost::Report& r : host.reports) {
    std::fprintf(stderr, "cverify-opt: %s: %s\n", r.path.c_str(), std::strerror(r.error));
    rc = 1;
  }
  return rc;
}
