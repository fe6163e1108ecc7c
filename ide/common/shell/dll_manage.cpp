/*
 * Reads the remembered folders and two limits from the profile when the object is made, and writes
 * only the folders back when it goes.
 */
#include "ide/common/shell/dll_manage.h"

#include "ide/common/shell/profile.h"
#include "ide/common/tools/tool_tree.h"

namespace cmn {

CDllManage::CDllManage(std::string series, uint16_t language)
    : series_(std::move(series)), language_(language), tools_(std::make_unique<CToolTree>()) {
  plat::AppProfile& p = profile();
  source_dir = p.get_string(kSectionCommon, "UxoEdIniDir");
  log_dir = p.get_string(kSectionCommon, "OutputIniDir");
  find_in_files_limit = p.get_int(kSectionCommon, "FileFindMaxSize", 0);
  undo_stack_size = p.get_int(kSectionCommon, "UndoRedoStackSize", 0);
}

// Defined here because the header only forward-declares CToolTree, and deleting tools_ needs the
// complete type.
CDllManage::~CDllManage() {
  plat::AppProfile& p = profile();
  p.write_string(kSectionCommon, "UxoEdIniDir", source_dir);
  p.write_string(kSectionCommon, "OutputIniDir", log_dir);
  // The limits read in the constructor are not saved, so changing them lasts only as long as the
  // object.
  p.flush();
}

void CDllManage::set_instance(int slot, void* module) {
  if (slot >= 0 && slot < kModuleSlots) instances_[static_cast<size_t>(slot)] = module;
}

void* CDllManage::instance(int slot) const {
  return slot >= 0 && slot < kModuleSlots ? instances_[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace cmn
