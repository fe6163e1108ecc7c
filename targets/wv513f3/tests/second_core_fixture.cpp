/*
 * Builds the tables once, on the first call: a heap copy of the first core's opcode table, with
 * the second core's string executors written over it.
 */
#include "targets/wv513f3/tests/second_core_fixture.h"

#include <memory>

#include "targets/wv513f3/second_core_strings.h"

using namespace wv513f3;

const CoreTables& second_core_fixture_tables() {
  static const std::unique_ptr<OpcodeTable> table = [] {
    auto t = std::make_unique<OpcodeTable>(kFirstCoreTable);
    // A null slot leaves the first core's executor in place.
    for (const OwnExecutorRow& r : second_core::kStringsRows)
      for (int byte = r.first_byte; byte <= r.last_byte; ++byte)
        for (int v = 0; v < kVariantCount; ++v)
          if (r.slot[v]) t->records[record_index(r.map, byte)].executor[v] = r.slot[v];
    return t;
  }();
  static const CoreTables tables{table->records, kFirstCoreSurcharge};
  return tables;
}
