#include "toolchain/drivers/qcc513s/names.h"

#include "platform/ascii.h"
#include "platform/kanji.h"
#include "platform/paths.h"

namespace qcc {

std::string quoted(std::string_view text) {
  // The response file reads \" as a quote of the name, and a backslash
  // before any other character as itself.
  std::string s;
  s.reserve(text.size() + 2);
  s += '"';
  for (char c : text) {
    if (c == '"') s += '\\';
    s += c;
  }
  s += '"';
  return s;
}

std::string lower_case(std::string_view name) {
  std::string s(name);
  for (size_t i = 0; i < s.size();) {
    const size_t n = plat::name_char_length(s, i);
    if (n == 1 && s[i] >= 'A' && s[i] <= 'Z') s[i] = static_cast<char>(s[i] - 'A' + 'a');
    i += n;
  }
  return s;
}

SourceClass source_class(std::string_view name, bool case_kept) {
  const std::string lower = lower_case(name);
  for (const SourceEnding& e : kSourceEndings) {
    const std::string_view ending = e.ending;
    if (name.size() < ending.size()) continue;
    const std::string_view tail = name.substr(name.size() - ending.size());
    const bool matches = case_kept ? tail == ending || tail == plat::ascii_upper_copy(ending)
                                   : std::string_view(lower).substr(lower.size() - ending.size()) == ending;
    if (matches) return e.source_class;
  }
  return SourceClass::kNone;
}

std::string derived_name(const QccRun& run, std::string_view name) {
  return run.opt.flag(kCaseExtensions) ? std::string(name) : lower_case(name);
}

std::string derived_base(const QccRun& run, std::string_view name) {
  return plat::base_name_of(derived_name(run, name));
}

std::string module_name(std::string_view base, bool* changed) {
  std::string name;
  *changed = false;
  size_t i = 0;
  auto replace = [&](size_t count) {
    name.append(count, '_');
    *changed = true;
  };
  if (!base.empty() && base[0] == '"') {
    name += '"';
    i = 1;
  }
  if (i < base.size() && base[i] >= '0' && base[i] <= '9') {
    replace(1);
    ++i;
  }
  for (; i < base.size();) {
    const size_t n = plat::name_char_length(base, i);
    const char c = base[i];
    if (n == 1 && (plat::is_identifier_char(static_cast<unsigned char>(c)) || c == '"'))
      name += c;
    else
      replace(n);
    i += n;
  }
  return name;
}

}  // namespace qcc
