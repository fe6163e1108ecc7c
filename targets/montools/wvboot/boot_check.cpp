/*
 * Compares the monitors and configuration images in a connected emulator with the files in the
 * tool folder, and loads what is missing or differs. The run goes from the setup file and lists to
 * an engine session, then identifies the emulator and picks the combination that the later steps
 * work from. Common and sub parts come first, then the dependent monitor, then the configuration
 * areas, and last the areas are configured and a monitor is selected. The steps share the identify
 * reply, the area list and run_.full_reload, which widens a partial update to a complete one. A
 * nonzero engine result counts as failure, and the first failure code is the one returned.
 */
#include "targets/montools/wvboot/boot_check.h"

#include <algorithm>
#include <set>

#include "platform/nocase.h"
#include "targets/transport/transport.h"

namespace wvboot {
namespace {

// Packs a version so that a plain integer comparison orders it: 2.8.2 gives 2*65536 + 8*256 + 2 =
// 0x020802. This holds while minor and patch stay below 256.
int version_of(const loader::MonVersionRecord& v) { return v.major * 65536 + v.minor * 256 + v.patch; }
int version_of(const monload::MonImageInfo& v) { return v.major * 65536 + v.minor * 256 + v.patch; }
bool unset_version(const loader::MonVersionRecord& v) { return v.major == 255 && v.minor == 255 && v.patch == 255; }

// Version 2.8.2 in version_of's packing. The comparison with it is strict, so 2.8.2 itself belongs
// to the lower side and 2.8.3 to the upper.
constexpr int kFullReloadEdge = 0x020802;

// The monitor IDs of the dependent monitors.
constexpr uint16_t kMon7047_05 = 0x320, kMon7047_01 = 0x328, kMonRqn = 0x336, kMon354 = 0x354, kMon356 = 0x356;
constexpr uint16_t kCommon7047_05 = 0x9800, kCommon = 0x8800, kSub = 0xF000;

class Check {
 public:
  Check(BootHost& host, CBootEngine& engine, BootRun& run) : host_(host), e_(engine), run_(run) {}
  int run();

 private:
  // Keeps the first code: a later, more general failure on the way out does not replace it.
  // Returning result_ lets run() fail and return in one statement.
  int fail(int code) {
    if (result_ == 0) result_ = code;
    return result_;
  }
  // The code the engine left, or the given one when it left none.
  int engine_fail(int otherwise = 519) { return fail(e_.error() ? e_.error() : otherwise); }
  bool fits() const;
  // false: the check ends (result_ set).
  bool version_check(bool& common_ok, bool& sub_ok, bool& monitor_ok);
  bool load_image(const std::string& path, int area);
  bool load_part(uint16_t id, int area);
  bool select_common();
  bool load_dependent();
  bool select_dependent();
  bool configure(const std::vector<ConfigRecord>& records);
  std::string image_of(uint16_t id) const;
  std::string chip_name() const;
  std::vector<ConfigRecord> combination_records(const std::vector<ConfigRecord>& all) const;
  enum class Placement { kRewrite, kNoFreeArea, kReady };
  Placement place(std::vector<ConfigRecord>& placed, size_t q) const;

  BootHost& host_;
  CBootEngine& e_;
  BootRun& run_;
  int result_ = 0;
  std::string folder_;
  std::optional<std::string> family_;
  loader::IdentifyReply id_;
  AreaTable areas_;
  // Null until run() has selected one; fits(), version_check(), load_part() and place() use it
  // without a test, so they must come after that.
  const BootCombination* combination_ = nullptr;
};

std::string Check::chip_name() const {
  std::string name = family_.value_or("");
  if (auto item = host_.chip_item(20)) name += *item;
  return name;
}

// Searches the general monitor list, while load_part() searches the chosen combination. An unknown
// id gives an empty path, which load_image() turns into a failure.
std::string Check::image_of(uint16_t id) const {
  for (const BootMonitorName& m : run_.lists.monitor_names)
    if (m.id == id) return folder_ + m.name;
  return {};
}

bool Check::load_image(const std::string& path, int area) {
  monload::MonImageInfo info;
  // The order matters: the empty path is caught before the engine sees it, and the image is loaded
  // only after its information could be read.
  if (path.empty() || e_.ReadImageInfo(path, info) || e_.LoadMonitorImage(path, area)) {
    engine_fail();
    return false;
  }
  return true;
}

bool Check::load_part(uint16_t id, int area) {
  for (const BootMonitorName& m : combination_->monitors)
    if (m.id == id) return load_image(folder_ + m.name, area);
  fail(519);
  return false;
}

// Follows the loading of the common part. EQ7047_05 succeeds here without a selection; a model
// other than the three handled ones fails with 519.
bool Check::select_common() {
  const int model = e_.model_index();
  if (model == kModelEQ7047_05) return true;
  if (model != kModelEQ7098 && model != kModelEQ7047_01) return fail(519), false;
  if (e_.SelectMonitor(kCommon)) return engine_fail(), false;
  return true;
}

bool Check::load_dependent() {
  const int model = e_.model_index();
  if (model == kModelEQ7047_05) return load_image(image_of(kMon7047_05), 0);
  if (model == kModelEQ7047_01) return load_image(image_of(kMon7047_01), 0);
  if (model != kModelEQ7098 || !family_) return fail(519), false;
  if (*family_ == "RQN16FX") return load_image(image_of(kMonRqn), 0);
  const uint16_t wanted = e_.load_mode() == 4 ? kMon356 : kMon354;
  const uint16_t other = wanted == kMon356 ? kMon354 : kMon356;
  auto area_of = [](uint16_t id) { return id == kMon354 ? 0 : 1; };
  // With monitors installed and no full reload, only the wanted image is loaded, into the area
  // where the emulator reported it, or else into the default of its load mode. Otherwise both
  // images are written.
  if (!id_.monitors.empty() && !run_.full_reload) {
    int area = e_.load_mode() == 4 ? 1 : 0;
    for (const loader::MonVersionRecord& m : id_.monitors)
      if (m.id == wanted) area = m.area;
    return load_image(image_of(wanted), area);
  }
  // For load mode 4 this loads kMon354 into area 0 and then kMon356 into area 1; the wanted one
  // goes last, and not at all if the other fails.
  return load_image(image_of(other), area_of(other)) && load_image(image_of(wanted), area_of(wanted));
}

// Maps model, family and load mode to the monitor to select: on EQ7098, QT in mode 4 takes kMon356
// and in mode 3 kMon354. A pairing not named here ends with 519.
bool Check::select_dependent() {
  const int model = e_.model_index();
  uint16_t id = 0;
  if (model == kModelEQ7047_05) id = kMon7047_05;
  else if (model == kModelEQ7047_01) id = kMon7047_01;
  else if (model == kModelEQ7098 && family_ && (*family_ == "QT" || *family_ == "QT80") && e_.load_mode() == 4) id = kMon356;
  else if (model == kModelEQ7098 && family_ && (*family_ == "QT" || *family_ == "QT80") && e_.load_mode() == 3) id = kMon354;
  else if (model == kModelEQ7098 && family_ && *family_ == "RQN16FX" && e_.load_mode() == 5) id = kMonRqn;
  else return fail(519), false;
  if (e_.SelectMonitor(id)) return engine_fail(), false;
  return true;
}

bool Check::configure(const std::vector<ConfigRecord>& records) {
  // Nothing to configure is a success, decided before the chip test below, so a combination
  // without images cannot fail on its chip name.
  if (records.empty()) return true;
  if (e_.model_index() == kModelEQ7098) {
    const int mode = e_.load_mode();
    std::string required;
    if (family_ == "QT") required = mode == 4 ? "QT4" : mode == 3 ? "QT3" : "";
    else if (family_ == "QT80") required = mode == 4 ? "QT804" : mode == 3 ? "QT803" : "";
    else if (family_ == "RQN16FX") required = mode == 5 ? "RQN16FX1" : "";
    // The whole chip name must match, not just its start: family QT in mode 4 needs "QT4". A mode
    // the family does not have leaves required empty and fails with 7.
    if (required.empty() || chip_name() != required) return fail(7), false;
  }
  if (e_.ConfigureAreas(records)) return engine_fail(), false;
  return true;
}

bool Check::fits() const {
  if (!family_) return false;
  // Families outside these three are matched by load mode against the combination's flags; the
  // three named ones go by chip prefix and flag bits below.
  if (*family_ != "QT" && *family_ != "QT80" && *family_ != "RQN16FX")
    return e_.load_mode() == combination_->flags && id_.emulator_type == combination_->id;
  std::string text = *family_;
  if (auto item = host_.chip_item(20)) text += *item;
  // An entry matches as a prefix, so "QT80" accepts "QT804". Empty entries are skipped because an
  // empty prefix would match every chip.
  bool chip = std::any_of(combination_->chips.begin(), combination_->chips.end(),
                          [&text](const std::string& c) { return !c.empty() && text.rfind(c, 0) == 0; });
  const int f = combination_->flags;
  // Each condition set in the engine needs its bit in the combination, but extra bits do no harm.
  // Load allowed plus flag b needs bits 1 and 2: flags 3 or 7 pass, 1 fails.
  bool flags = (!e_.load_allowed() || (f & 1)) && (!e_.monitor_flag_b() || (f & 2)) && (!e_.monitor_flag_a() || (f & 4));
  return chip && flags && id_.emulator_type == combination_->id;
}

// The return value tells whether the check could be made; the three references carry the verdicts.
// Models other than the three listed leave with all parts accepted.
bool Check::version_check(bool& common_ok, bool& sub_ok, bool& monitor_ok) {
  run_.full_reload = false;
  common_ok = sub_ok = monitor_ok = true;
  const int model = e_.model_index();
  if (model != kModelEQ7098 && model != kModelEQ7047_01 && model != kModelEQ7047_05) return true;
  if (model == kModelEQ7047_05) e_.set_selective_erase(0);
  else e_.set_selective_erase((id_.loader.major > 1 ? 1 : 0) + (id_.common.major > 1 && id_.common.major != 255 ? 2 : 0));
  // When the setup's condition is zero, a part passes if the combination lists its id; versions
  // are then not compared.
  const bool condition = run_.setup.monitor_load_condition != 0;
  // Returns false only when the image's information cannot be read. A missing, unset or different
  // version is a normal outcome and goes into ok.
  auto part_ok = [&](const loader::MonVersionRecord& installed, bool reload_rule, bool& ok) {
    const BootMonitorName* entry = nullptr;
    for (const BootMonitorName& m : combination_->monitors)
      if (m.id == installed.id) {
        entry = &m;
        break;
      }
    ok = entry != nullptr;
    if (!ok || !condition) return true;
    if (unset_version(installed)) {
      ok = false;
      return true;
    }
    monload::MonImageInfo info;
    if (e_.ReadImageInfo(folder_ + entry->name, info)) return engine_fail(), false;
    int have = version_of(installed), image = version_of(info);
    if (have != image) {
      ok = false;
      // A full reload is due when the two versions lie on opposite sides of the edge: installed
      // 2.8.2 against image 2.8.3 sets it, 2.8.3 against 2.9.0 replaces just the part.
      if (reload_rule && ((have > kFullReloadEdge) != (image > kFullReloadEdge))) run_.full_reload = true;
    }
    return true;
  };
  if (!part_ok(id_.common, true, common_ok)) return false;
  if (model != kModelEQ7047_05 && !part_ok(id_.sub, false, sub_ok)) return false;
  const BootMonitorName* entry = nullptr;
  const loader::MonVersionRecord* installed = nullptr;
  // The combination's order decides which monitor is checked: the first of its entries that the
  // emulator also reports.
  for (const BootMonitorName& m : combination_->monitors) {
    for (const loader::MonVersionRecord& i : id_.monitors)
      if (i.id == m.id) installed = &i;
    if (installed) {
      entry = &m;
      break;
    }
  }
  monitor_ok = entry != nullptr;
  if (monitor_ok && condition) {
    monload::MonImageInfo info;
    if (unset_version(*installed)) {
      monitor_ok = false;
    } else {
      if (e_.ReadImageInfo(folder_ + entry->name, info)) return engine_fail(), false;
      // Any difference asks for a load, so an installed version newer than the file is replaced
      // too.
      monitor_ok = version_of(*installed) == version_of(info);
    }
  }
  return true;
}

// Picks this combination's images out of the complete list, keeping the area numbers given there,
// so that configure() names the areas reload_all() has just loaded.
std::vector<ConfigRecord> Check::combination_records(const std::vector<ConfigRecord>& all) const {
  std::vector<ConfigRecord> out;
  for (const BootMonitorName& slot : combination_->slots) {
    if (slot.name.empty()) continue;
    for (const ConfigRecord& r : all)
      if (plat::equal_nocase(r.path, folder_ + slot.name) && r.port == slot.id) {
        out.push_back(r);
        break;
      }
  }
  return out;
}

// Gives each named slot of the combination an area and tells whether they must be written. q
// limits the area numbers to 0 to q-1. After kNoFreeArea, placed may be only partly filled, and
// run() does not use it.
Check::Placement Check::place(std::vector<ConfigRecord>& placed, size_t q) const {
  if (run_.full_reload) return Placement::kRewrite;
  bool rewrite = false;
  std::set<int> occupied;
  for (const BootMonitorName& slot : combination_->slots) {
    if (slot.name.empty()) continue;
    ConfigRecord r;
    r.port = slot.id;
    r.path = folder_ + slot.name;
    const loader::AreaEntry* match = nullptr;
    for (const loader::AreaEntry& a : areas_.areas) {
      if (a.port == slot.id && plat::equal_nocase(a.name, slot.name)) {
        match = &a;
        break;
      }
      // A slot without a match has gone through the entire list, so by the time a free area is
      // sought all listed numbers are in the set.
      occupied.insert(a.number);
    }
    if (match) {
      r.area = match->number;
      uint32_t low, high;
      CBootEngine::GetFileTime(r.path, &low, &high);
      // Either half of the file time differing is enough. One changed image marks the whole placed
      // set for rewriting, not just its own area.
      if (run_.setup.monitor_load_condition && (low != match->time_low || high != match->time_high)) rewrite = true;
    } else {
      // Two images without an area of their own get two different areas.
      int free_area = 0;
      while (occupied.count(free_area)) ++free_area;
      // With q = 3 and areas 0, 1 and 2 occupied, the search stops at 3, and run() answers by
      // erasing the listed areas and loading everything anew.
      if (free_area >= static_cast<int>(q)) return Placement::kNoFreeArea;
      occupied.insert(free_area);
      r.area = free_area;
      rewrite = true;
    }
    placed.push_back(r);
  }
  return rewrite ? Placement::kRewrite : Placement::kReady;
}

int Check::run() {
  if (!host_.bind_manager()) return fail(258);
  std::string setup_path = host_.debug_setup_file();
  if (setup_path.empty()) return fail(5);
  int error = 0;
  if (read_boot_setup(setup_path, run_.setup, &error)) return fail(error ? error : 2);
  const BootSetup& s = run_.setup;
  // Takes the three characters after the first two of the DLL name, so "xx513" gives "513". A name
  // shorter than five characters gives an empty series.
  const std::string series = s.target_dll.size() >= 5 ? s.target_dll.substr(2, 3) : std::string();
  folder_ = host_.tool_root() + "lib/" + series + "/";
  const std::string list_file = folder_ + "wd" + series + ".def";
  e_.set_series_word(series == "513" ? 1 : series == "742" ? 0 : -1);
  family_ = host_.chip_item(1);
  if (read_loader_lists(run_.lists, chip_name(), list_file, s.target_dll, s.comm_kind) || !run_.lists.target())
    return fail(519);
  // Success without any contact with the emulator: a target of another kind, or a debugger entry
  // with bit 0 clear below, ends the check here.
  if (run_.lists.target()->kind != 0) return 0;
  e_.SetEmulatorName(run_.lists.target()->name);
  const BootDebuggerEntry* debugger = run_.lists.debugger();
  if (!debugger) return fail(519);
  if (!(debugger->flags & 1)) return 0;
  e_.set_allowed(true);
  // The connection settings are filled in before OpenSession(), the first engine call here that
  // opens the connection.
  EngineSettings& es = e_.settings();
  es.comm_kind = s.comm_kind;
  es.port_name = s.port_name;
  es.host_name = s.host_name;
  es.baud = s.baud;
  es.usb_device = host_.usb_module();
  es.usb_product = debugger->usb_value;
  es.protocol = s.protocol;
  es.send_max = s.send_max;
  es.block_base = s.block_base;
  if (e_.OpenSession()) return engine_fail(2);
  TransSetProtocol(0);
  TransSetCommFormat(0);
  if (e_.SetInterface(false, false)) return engine_fail(1);
  if (e_.Identify(id_) || e_.ReadAreaList(areas_)) return engine_fail();
  ConditionFlags flags{e_.load_allowed(), e_.monitor_flag_a(), e_.monitor_flag_b()};
  combination_ = select_combination(run_.lists, family_ ? &*family_ : nullptr, chip_name(), e_.emulator_name(), flags);
  if (!combination_) return fail(7);
  if (!fits()) return fail(7);

  bool common_ok, sub_ok, monitor_ok;
  if (!version_check(common_ok, sub_ok, monitor_ok)) return result_;
  if (!common_ok || !sub_ok || !monitor_ok) {
    run_.loaded = true;
    if (!common_ok && !(load_part(e_.model_index() == kModelEQ7047_05 ? kCommon7047_05 : kCommon, 0) && select_common()))
      return result_;
    if (!sub_ok) {
      if (e_.model_index() != kModelEQ7098 && e_.model_index() != kModelEQ7047_01) return fail(519);
      if (!load_part(kSub, 0)) return result_;
    }
  }
  // A full reload replaces the dependent monitor even when its own version matched.
  if ((!monitor_ok || run_.full_reload) && !load_dependent()) return result_;

  // Every configuration image of the emulator's combinations, once.
  std::vector<ConfigRecord> all;
  for (const BootCombination& c : run_.lists.combinations) {
    if (!plat::equal_nocase(c.name, e_.emulator_name())) continue;
    for (const BootMonitorName& slot : c.slots) {
      if (slot.name.empty()) continue;
      std::string path = folder_ + slot.name;
      // The same file on another port is a separate image; only path and port together make a
      // repeat.
      bool repeat = std::any_of(all.begin(), all.end(),
                                [&](const ConfigRecord& r) { return plat::equal_nocase(r.path, path) && r.port == slot.id; });
      if (repeat) continue;
      ConfigRecord r;
      // The index serves as the area number, so the complete set fills areas 0 to q-1 without
      // gaps.
      r.area = static_cast<int>(all.size());
      r.port = slot.id;
      r.path = path;
      all.push_back(r);
    }
  }
  const size_t q = all.size();
  // Writes the complete set, then configures just this combination's part of it. The flag chooses
  // the erase: by the area numbers the emulator listed, or by the new records.
  auto reload_all = [&](bool erase_listed_areas) {
    run_.loaded = true;
    if (erase_listed_areas) {
      std::vector<uint8_t> numbers;
      for (const loader::AreaEntry& a : areas_.areas) numbers.push_back(static_cast<uint8_t>(a.number));
      if (e_.EraseAreas(numbers)) return engine_fail(), false;
    } else if (e_.EraseConfigurations(all)) {
      return engine_fail(), false;
    }
    if (e_.LoadConfigurations(all)) return engine_fail(), false;
    return configure(combination_records(all)) && select_dependent();
  };
  // Fewer areas than images means the complete set cannot be present, so single placement is not
  // tried.
  if (run_.full_reload || areas_.areas.size() < q) return reload_all(false) ? 0 : result_;
  std::vector<ConfigRecord> placed;
  switch (place(placed, q)) {
    case Placement::kNoFreeArea: return reload_all(true) ? 0 : result_;
    case Placement::kRewrite:
      run_.loaded = true;
      if (e_.EraseConfigurations(placed) || e_.LoadConfigurations(placed)) return engine_fail();
      break;
    case Placement::kReady: break;
  }
  // Reached with the images already in place or just rewritten; configuring comes before the
  // monitor is selected, and a failure of either leaves its code in result_.
  return configure(placed) && select_dependent() ? 0 : result_;
}

}  // namespace

int check_and_load(BootHost& host, CBootEngine& engine, BootRun& run) { return Check(host, engine, run).run(); }

}  // namespace wvboot
