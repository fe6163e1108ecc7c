#include "toolchain/asm/fe/list_controls.h"

#include "toolchain/asm/fe/front_end.h"

namespace qasm::fe {
namespace {

void clear(cap::Value& e) {
  e.set = false;
  e.value = 0;
  e.str.reset();
  e.chain.clear();
}

}  // namespace

void set_listing_defaults(FeRun& run) {
  for (DirId id : {kDirEnd, kDirTitle, kDirLibrary}) clear(run.dir(id));
  for (const DirectiveDefault& d : kListingDefaults) run.dir(d.id).value = d.value;
}

void restore_list_switches(FeRun& run) {
  for (const DirectiveDefault& d : kListingDefaults)
    if (d.id >= kDirList && d.id <= kDirListInc) run.dir(d.id).value = d.value;
}

}  // namespace qasm::fe
