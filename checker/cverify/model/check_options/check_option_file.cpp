/*
 * Turns one family's stored check options into the single line of items the checker reads, and
 * writes it to that family's file. WriteCheckOpt opens a KeySession on the store,
 * compose_check_option_text builds the text in a fixed item order, and write_option_file puts it
 * on disk. Each write also changes the host's current option file, so the two functions that loop
 * over the families set it back to the current family's file at the end. New option values must be
 * committed before a write, because the text is composed from the store.
 */
#include "checker/cverify/model/check_options/check_option_file.h"

#include <sys/stat.h>

#include "checker/cverify/model/compile_options/default_options.h"
#include "checker/cverify/model/compile_options/option_file.h"
#include "checker/cverify/model/compile_options/persistence.h"

namespace cverify::chkopt {

namespace {

// The position is the stored CheckPortingModeType, and each row leaves exactly one switch without
// its X: types 0 to 5 turn on s7, s1, s6, s5, s4 and s3 in that order. Sorting the rows would
// change what stored types mean.
constexpr std::array<std::string_view, 6> kPortingModes = {
    "Xs0:Xs1:Xs2:Xs3:Xs4:Xs5:Xs6:s7:", "Xs0:s1:Xs2:Xs3:Xs4:Xs5:Xs6:Xs7:", "Xs0:Xs1:Xs2:Xs3:Xs4:Xs5:s6:Xs7:",
    "Xs0:Xs1:Xs2:Xs3:Xs4:s5:Xs6:Xs7:", "Xs0:Xs1:Xs2:Xs3:s4:Xs5:Xs6:Xs7:", "Xs0:Xs1:Xs2:s3:Xs4:Xs5:Xs6:Xs7:"};
constexpr std::string_view kNoPortingMode = "Xs0:Xs1:Xs2:Xs3:Xs4:Xs5:Xs6:Xs7:";

void quoted(std::string& out, std::string_view option, std::string_view value) {
  out += option;
  out += " \"";
  out += value;
  out += "\" ";
}

// Only the last item ends in a blank, the others in a colon. With no keys stored the reader
// defaults give "--check Xt:Xe:m:Xc:", then kNoPortingMode, then "pn:pa ". A nonzero HowToCheck
// turns every kind on and ignores the single kind keys, though the porting type still picks the
// mode.
std::string check_kinds(compopt::OptionKeys& keys, const std::string& section) {
  auto get = [&](int slot) {
    const KindKey& k = kKindKeys[static_cast<size_t>(slot)];
    return keys.get_int(section, k.key, k.reader_default);
  };
  const std::string_view mode = porting_mode_text(get(kPortingModeType));
  std::string s = "--check ";
  if (get(kHowToCheck) != 0) {
    s += "t:e:m:c:";
    s += mode;
    s += "pa:pn ";
    return s;
  }
  s += get(kPorting) ? "t:" : "Xt:";
  s += get(kExtension) ? "e:" : "Xe:";
  s += get(kCodingMiss) ? "m:" : "Xm:";
  s += get(kConservative) ? "c:" : "Xc:";
  s += get(kPortingMode) ? mode : kNoPortingMode;
  s += get(kNonArch) ? "pn:" : "Xpn:";
  s += get(kArch) ? "pa " : "Xpa ";
  return s;
}

bool file_has_bytes(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

}  // namespace

std::string_view porting_mode_text(int32_t type) {
  return type >= 0 && type < static_cast<int32_t>(kPortingModes.size()) ? kPortingModes[static_cast<size_t>(type)]
                                                                         : std::string_view();
}

std::string compose_check_option_text(compopt::OptionKeys& keys, int family, std::string_view install) {
  const CheckFileRow& row = kCheckFileRows[static_cast<size_t>(family)];
  const std::string check = kCheckSections[static_cast<size_t>(family)];
  const std::string common = common_section(family);
  std::string out = "--cc ";
  out += row.compiler;
  out += ' ';
  out += check_kinds(keys, check);
  for (const std::string& dir : compopt::read_list(keys, common, "User_Inc", keys.get_int(common, "IPathCnt", 0)))
    if (!dir.empty()) quoted(out, "-I", dir);
  quoted(out, "-I", compopt::compiler_include(install, compopt::kFamilyInfo[family].include_folder));
  for (const char* m : row.predefined)
    if (m != nullptr) quoted(out, "-D", m);
  if (!row.chips.empty())
    quoted(out, "-D", compopt::chip_macro(row.chips, keys.get_string(common, "Chip", "")));
  // A stored CpuType of "X" gives __CPU_X__, and an empty one falls back to the row's macro. The
  // ansi-32 row has null here and gets neither.
  if (row.default_cpu_macro != nullptr) {
    const std::string cpu = keys.get_string(common, "CpuType", default_cpu(family));
    quoted(out, "-D", cpu.empty() ? std::string(row.default_cpu_macro) : "__CPU_" + cpu + "__");
  }
  for (const std::string& mac : compopt::read_list(keys, common, "User_Mac", keys.get_int(common, "MacCnt", 0)))
    if (!mac.empty()) quoted(out, "-D", mac);
  for (const std::string& env : compopt::read_list(keys, common, "User_Env", keys.get_int(common, "EnvCnt", 0)))
    if (!env.empty()) quoted(out, "--env", env);
  // The chosen keys share one quoted value, such as "W8002, W8005"; with none chosen the option is
  // left out.
  std::string list;
  for (const char* key : kMessageKeys) {
    if (keys.get_int(check, key, 0) == 0) continue;
    if (!list.empty()) list += ", ";
    list += key;
  }
  if (!list.empty()) quoted(out, "--Xmessage", list);
  return out;
}

bool WriteCheckOpt(CheckHost& host, int family) {
  // Tested first because the composing code indexes its tables by family without a check.
  if (family < 0 || family >= kFamilies) return false;
  const std::string path = host.check_option_file(family);
  host.set_current_option_file(path);
  const std::string install = install_folder(host);
  KeySession session(host.options());
  const std::string text = compose_check_option_text(session.keys(), family, install);
  return compopt::write_option_file(host.options(), path, text);
}

bool RewriteAllOptionFiles(CheckHost& host) {
  bool ok = true;
  // The call stands left of && so that one failed family does not stop the others from being
  // written.
  for (int f = 0; f < kFamilies; ++f) ok = WriteCheckOpt(host, f) && ok;
  ok = compopt::rewrite_compile_option_files(host.options()) && ok;
  // The check run takes the file of the family in force.
  host.set_current_option_file(host.check_option_file(host.current_family()));
  return ok;
}

int ensure_first_check_options(CheckHost& host) {
  int made = 0;
  for (int f = 0; f < kFamilies; ++f) {
    // Leaving here keeps the stored kinds of a family that already has its file.
    if (file_has_bytes(host.check_option_file(f))) continue;
    {
      KeySession session(host.options());
      store_first_kinds(session.keys(), f, host.options().japanese());
      // On a failed commit the file stays missing or empty, so a later call tries this family
      // again.
      if (!session.commit()) continue;
    }
    if (WriteCheckOpt(host, f)) ++made;
  }
  host.set_current_option_file(host.check_option_file(host.current_family()));
  return made;
}

}  // namespace cverify::chkopt
