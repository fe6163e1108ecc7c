#include "toolchain/drivers/qcc513s/option_handlers.h"

#include <iterator>
#include <string>

#include "platform/ascii.h"
#include "platform/paths.h"
#include "toolchain/drivers/qcc513s/messages.h"
#include "toolchain/drivers/qcc513s/run_state.h"
#include "toolchain/drivers/qcc513s/sections.h"

namespace qcc {

namespace {

QccRun& run_of(cap::Context& ctx) { return static_cast<QccRun&>(ctx); }
const std::string& text_of(const cap::Item& item) {
  static const std::string none;
  return item.text() ? *item.text() : none;
}

// The -K keywords that switch one setting.
struct KSwitch {
  uint16_t keyword;
  bool KSettings::*setting;
  bool on;
};
constexpr KSwitch kKSwitches[] = {
    {kKJmp, &KSettings::jmp, true},
    {kKMergeString, &KSettings::merge_string, true},
    {kKMkprot, &KSettings::mkprot, true},
    {kKChgLoop, &KSettings::chgloop, true},
    {kKEopt, &KSettings::eopt, true},
    {kKNoEopt, &KSettings::eopt, false},
    {kKNoAlias, &KSettings::noalias, true},
    {kKAlias, &KSettings::noalias, false},
    {kKNoUnroll, &KSettings::nounroll, true},
    {kKNoVolatile, &KSettings::novolatile, true},
    {kKVolatile, &KSettings::novolatile, false},
    {kKNoIntLib, &KSettings::nointlib, true},
    {kKIntLib, &KSettings::nointlib, false},
    {kKLib, &KSettings::lib, true},
    {kKNoLib, &KSettings::lib, false},
    {kKVantos, &KSettings::vantos, true},
    {kKNoVantos, &KSettings::vantos, false},
    {kKFconst, &KSettings::fconst, true},
    {kKDconst, &KSettings::fconst, false},
    {kKSchar, &KSettings::schar, true},
    {kKUchar, &KSettings::schar, false},
    {kKSbit, &KSettings::sbit, true},
    {kKUbit, &KSettings::sbit, false},
    {kKAddsp, &KSettings::addsp, true},
    {kKNoAddsp, &KSettings::addsp, false},
    {kKArray, &KSettings::array, true},
    {kKNoArray, &KSettings::array, false},
    {kKBitfieldMsb, &KSettings::bitfield_msb, true},
    {kKBitfieldLsb, &KSettings::bitfield_msb, false},
    {kKAccopt, &KSettings::accopt, true},
    {kKNoAccopt, &KSettings::accopt, false},
    {kKBitopt, &KSettings::bitopt, true},
    {kKNoBitopt, &KSettings::bitopt, false},
};

// The tool of a letter of -T and -Y, in either case; -1 for none.
int tool_of_letter(char c) {
  const char upper = static_cast<char>(plat::ascii_upper(static_cast<unsigned char>(c)));
  for (const ToolInfo& t : kTools)
    if (t.letter == upper) return t.tool;
  return -1;
}

// The tool of a -XT or -XY keyword, whose numbers are tool indexes.
int tool_of_keyword(QccRun& run, uint16_t keyword) {
  if (keyword >= kToolCount) fail(run, Msg::kIllegalReserveNumber);
  return keyword;
}

// The options of a -T value: split at each comma that no backslash
// escapes (the backslash goes); empty options are none.
std::vector<std::string> split_tool_options(std::string_view list) {
  std::vector<std::string> out;
  std::string piece;
  for (size_t i = 0; i <= list.size(); ++i) {
    if (i == list.size() || list[i] == ',') {
      if (!piece.empty()) out.push_back(std::move(piece));
      piece.clear();
    } else if (list[i] == '\\' && i + 1 < list.size() && list[i + 1] == ',') {
      piece += ',';
      ++i;
    } else {
      piece += list[i];
    }
  }
  return out;
}

// The tool a -T or -Y value names by its letter and separator.
int tool_of_value(QccRun& run, const std::string& value) {
  const int tool = value.size() >= 2 ? tool_of_letter(value[0]) : -1;
  if (tool < 0) fail(run, Msg::kIllegalToolItem, value);
  return tool;
}

}  // namespace

namespace opt {

void flag(const cap::Item& item, cap::Context& ctx) {
  run_of(ctx).opt.flags[item.row()->id] = item.row()->deflt != 0;
}

void accepted(const cap::Item&, cap::Context&) {}

void zbe(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.zbe.push_back(text_of(item)); }

void table_size(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.table_size = item.number(); }
void table_size_back(const cap::Item&, cap::Context& ctx) { run_of(ctx).opt.table_size = 5; }

void cpu_file(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.cif = text_of(item); }
void no_cpu_file(const cap::Item&, cap::Context& ctx) { run_of(ctx).opt.cif.reset(); }

void output(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.output = text_of(item); }
void no_output(const cap::Item&, cap::Context& ctx) { run_of(ctx).opt.output.reset(); }

void tool_options(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  const std::string& value = text_of(item);
  const int tool = tool_of_value(run, value);
  for (std::string& o : split_tool_options(std::string_view(value).substr(2)))
    run.opt.tool_options[tool].push_back(std::move(o));
  run.opt.tool_options_in_force = true;
}

void no_tool_options(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  run.opt.tool_options[tool_of_keyword(run, item.keyword())].clear();
  run.opt.tool_options_in_force = false;
}

void tool_dir(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  const std::string& value = text_of(item);
  const int tool = tool_of_value(run, value);
  run.opt.tool_dirs[tool] = plat::with_trailing_separator(value.substr(2));
}

void default_tool_dir(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  run.opt.tool_dirs[tool_of_keyword(run, item.keyword())].reset();
}

void include_dir(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.include_dirs.push_back(text_of(item)); }
void no_include_dirs(const cap::Item&, cap::Context& ctx) { run_of(ctx).opt.include_dirs.clear(); }

void information(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  Options& o = run.opt;
  const std::string& value = text_of(item);
  const size_t eq = value.find('=');
  const std::string keyword = value.substr(0, eq);
  const std::string upper = plat::ascii_upper_copy(keyword);
  if (upper == "SRCIN") {
    o.srcin = true;
    o.lineno = false;
  } else if (upper == "NOSRCIN") {
    o.srcin = false;
  } else if (upper == "STACK") {
    o.stack = true;
    if (eq != std::string::npos && eq + 1 < value.size()) o.stack_name = value.substr(eq + 1);
  } else if (upper == "NOSTACK") {
    o.stack = false;
    o.stack_name.reset();
  } else if (upper == "LIST") {
    o.list = true;
  } else if (upper == "NOLIST") {
    o.list = false;
  } else if (upper == "LINENO") {
    o.lineno = true;
    o.srcin = false;
  } else if (upper == "NOLINENO") {
    o.lineno = false;
  } else {
    fail(run, Msg::kIllegalSubOption, keyword);
  }
}

void warning_level(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.warning_level = item.number(); }

void define(const cap::Item& item, cap::Context& ctx) {
  std::string arg = "\"-D" + item.define_name();
  if (item.define_value()) {
    arg += '=';
    for (char c : *item.define_value()) {
      if (c == '"') arg += '\\';
      arg += c;
    }
  }
  arg += '"';
  run_of(ctx).vectors[kPreprocessor].push_back(std::move(arg));
}

void undefine(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  const std::string arg = "\"-U" + text_of(item) + "\"";
  run.vectors[kPreprocessor].push_back(arg);
  run.vectors[kCxxFrontEnd].push_back(arg);
}

void include_list_file(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.include_list_file = text_of(item); }
void assembly_copy(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.assembly_copy = text_of(item); }

void k(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  Options& o = run.opt;
  KSettings& k = o.k;
  const uint16_t keyword = item.keyword();
  for (const KSwitch& s : kKSwitches) {
    if (s.keyword != keyword) continue;
    k.*s.setting = s.on;
    return;
  }
  switch (keyword) {
    case kKUnroll:
      k.nounroll = false;
      if (o.opt_level == 0) k.novolatile = true;
      return;
    case kKSize:
      o.opt_level = 3;
      k.size = true;
      k.speed = false;
      k.nounroll = true;
      k.eopt = true;
      o.table_size.reset();
      return;
    case kKSpeed:
      o.opt_level = 4;
      k.speed = true;
      k.size = false;
      o.table_size = 5;
      return;
    default:
      fail(run, Msg::kIllegalReserveNumber);
  }
}

void kanji(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  if (item.keyword() > 1) fail(run, Msg::kIllegalReserveNumber);
  run.opt.kanji = item.keyword();
}

void opt_level(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.opt_level = item.number(); }

void function(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.functions.push_back(text_of(item)); }
void no_functions(const cap::Item&, cap::Context& ctx) { run_of(ctx).opt.functions.clear(); }

void inline_limit(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.inline_limit = item.number(); }
void no_inline_limit(const cap::Item&, cap::Context& ctx) { run_of(ctx).opt.inline_limit = 0; }

void language_mode(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.language_mode = item.keyword(); }

void section(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  const std::string& value = text_of(item);
  std::optional<SectionRenaming> r = parse_section(value);
  if (!r) fail(run, Msg::kIllegalSection, value);
  run.opt.sections[r->section] = std::move(r->record);
}

void cpu(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.cpu = text_of(item); }

void model(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  if (item.keyword() < 1 || item.keyword() > 4) fail(run, Msg::kIllegalReserveNumber);
  run.opt.model = item.keyword();
}

void ilm(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.ilm = item.number(); }
void no_ilm(const cap::Item&, cap::Context& ctx) { run_of(ctx).opt.ilm.reset(); }

void align(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  if (item.keyword() > 1) fail(run, Msg::kIllegalReserveNumber);
  run.opt.dir1 = run.opt.align_dir1 = item.keyword() == 1;
}

void no_align(const cap::Item&, cap::Context& ctx) {
  Options& o = run_of(ctx).opt;
  o.align_dir1 = false;
  o.dir1 = o.dir_file.has_value();
}

void regbank(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.regbank = item.number(); }
void no_regbank(const cap::Item&, cap::Context& ctx) { run_of(ctx).opt.regbank.reset(); }

void check_level(const cap::Item& item, cap::Context& ctx) { run_of(ctx).opt.check_level = item.number(); }

void var_order(const cap::Item& item, cap::Context& ctx) {
  QccRun& run = run_of(ctx);
  if (item.keyword() > 1) fail(run, Msg::kIllegalReserveNumber);
  run.opt.var_order = item.keyword();
}

void dir_file(const cap::Item& item, cap::Context& ctx) {
  Options& o = run_of(ctx).opt;
  o.dir_file = text_of(item);
  o.dir1 = true;
}

void no_dir_file(const cap::Item&, cap::Context& ctx) {
  Options& o = run_of(ctx).opt;
  o.dir_file.reset();
  o.dir1 = o.align_dir1;
}

}  // namespace opt

}  // namespace qcc
