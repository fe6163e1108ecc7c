#include "debugger/core/object/boot_rom.h"

#include <cstdio>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/project_dir.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/target/target_env.h"

namespace {

inline constexpr uint32_t kErrCannotOpen = 515, kErrBootRomNotFound = 8709;
// The simulator's boot ROM: read and code.
inline constexpr uint32_t kBootRomStart = 0xFE000, kBootRomEnd = 0xFFFFF, kBootRomAttribute = 5;

inline constexpr char kDefaultChipName[] = "KQ58300";

std::string& last_path() {
  static std::string path;
  return path;
}

// The project's folders; without any, the series' own boot-ROM folder.
std::vector<std::string> folders() {
  std::vector<std::string> list;
  if (CallUviManDLLGetBootROMPathList(&list) && !list.empty()) return list;
  CDebCore* core = DebGetCore();
  const std::string root = core ? core->ToolRoot() : std::string();
  const std::string series = core ? core->series_text() : std::string();
  return {root + "lib/" + series + "/BootROM/"};
}

std::string suffix(int32_t debug_type) {
  if (debug_type == kDebugSimulator) return "_S";
  if (debug_type != kDebugEmulator) return {};
  uint32_t chip_id = 0;
  CallWvdiInitGetEvaChipID(&chip_id);
  char text[16];
  std::snprintf(text, sizeof text, "_%04x_E", chip_id >> 16);
  return text;
}

// The image's name, or none when the simulator's boot-ROM area cannot be
// mapped.
bool image_name(int32_t debug_type, std::string* name) {
  if (debug_type == kDebugSimulator) {
    map_area area{};
    area.start.address = kBootRomStart;
    area.end = kBootRomEnd;
    area.kind = static_cast<int32_t>(kBootRomAttribute);
    if (map_set_area(&area) != 0) {
      DebShowPendingMessages();
      return false;
    }
  }
  *name = DebGetBootRomChipName() + suffix(debug_type) + ".mhx";
  return true;
}

// The loader would refresh every window after each folder it tries; the
// step's caller refreshes once the image is in.
void hold_window_refresh(int hold) {
  if (CDebCore* core = DebGetCore()) core->window_list().SetLoadRefresh(hold ? 0 : 1);
}

int load_target_file(const std::string& path) {
  CDebCore* core = DebGetCore();
  return core ? core->var_table().LoadProgram(path.c_str(), 0) : load_srec(path.c_str());
}

}  // namespace

std::string DebGetBootRomChipName() {
  const CDebCore* core = DebGetCore();
  return core ? core->mcu_info().GetBootRomChipName() : kDefaultChipName;
}
void DebSetBootRomChipName(const std::string& name) {
  if (CDebCore* core = DebGetCore()) core->mcu_info().SetBootRomChipName(name);
}
std::string DebGetBootRomFileName() { return last_path(); }

int DebLoadBootRom() {
  const int32_t debug_type = DebInfoGetDebugType();
  hold_window_refresh(1);
  std::string name;
  if (!image_name(debug_type, &name)) {
    // No image to look for: the switch must not stay off for later loads.
    hold_window_refresh(0);
    return -1;
  }
  // An emulator verifies no write of the image.
  int32_t verify = 0;
  const bool restore_verify = debug_type == kDebugEmulator && verify_get(&verify) == 0 && verify != 0;
  if (restore_verify) verify_set(0);
  const auto end_step = [&] {
    if (restore_verify) verify_set(verify);
    hold_window_refresh(0);
    if (CDebCore* core = DebGetCore()) core->EndProgress();
  };
  const std::vector<std::string> list = folders();
  // A folder the project names relative is relative to the project.
  DebChdirToProject();
  std::string path;
  for (size_t i = 0; i < list.size(); ++i) {
    path = list[i];
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    if (load_target_file(path) == 0) break;
    if (err_count() > 0 && err_number_at(0) == kErrCannotOpen) {
      err_clear();
      if (i + 1 == list.size()) {
        end_step();
        last_path() = path;
        return err_push_text(kErrBootRomNotFound, path.c_str());
      }
    }
  }
  end_step();
  last_path() = path;
  return 0;
}

int DebReloadBootRom() {
  if (DebLoadBootRom() == 0) return 0;
  DebShowPendingMessages();
  return -1;
}
