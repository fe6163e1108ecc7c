// A registry store of the analyser's own in a scratch folder, removed
// with the fixture.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "analyzer/cinspect/app/settings.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

namespace cinspect {

struct ScratchStore {
  ScratchStore() : dir(m513_test::unique_dir("cinspect_store")) { reopen(); }
  ~ScratchStore() {
    store.reset();
    std::filesystem::remove_all(dir);
  }
  std::string file() const { return (dir / "c_inspector.reg").string(); }
  // A new store over the file, as the next start of the program reads it.
  plat::RegistryStore& reopen() {
    if (store) store->flush();
    store = std::make_unique<plat::RegistryStore>(kRegistryRoot, file());
    return *store;
  }
  std::filesystem::path dir;
  std::unique_ptr<plat::RegistryStore> store;
};

}  // namespace cinspect
