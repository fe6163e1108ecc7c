// The registers by the debugger's numbers over the model's register
// table: one at a time (0x21, 0x20) or all sixteen in the block (0x22).
#include "targets/emu/e4/e4.h"
#include "targets/emu/e4/registers.h"
#include "targets/emu/transport_errors.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"

using namespace emu;

extern "C" int32_t WvdiRegRead(int32_t number, uint32_t* value) {
  const e4::RegisterRow* r = e4::register_row(number);
  if (!r) return -1;
  Command c = e4::plain(0x21, 8);
  c.be32(2, e4::register_identifier(r->index)).be16(6, 1);
  if (c.transact() != 0) return -1;
  if (value) *value = c.be32_at(3);
  return 0;
}
extern "C" int32_t WvdiRegReadPS(uint32_t* value) { return WvdiRegRead(5, value); }

extern "C" int32_t WvdiRegWrite(int32_t number, uint32_t value) {
  const e4::RegisterRow* r = e4::register_row(number);
  if (!r) return -1;
  Command c = e4::plain(0x20, 12);
  c.be32(2, e4::register_identifier(r->index)).be16(6, 1).be32(8, value);
  return c.transact();
}

extern "C" int32_t WvdiRegReadAll(uint32_t* values) {
  Command c = e4::plain(0x22, e4::kRegisterBlockBytes);
  e4::register_block_command(c.data(0, e4::kRegisterBlockBytes), e4::kBlockRead);
  if (c.transact() != 0) return -1;
  uint32_t read[e4::kRegisterCount] = {};
  const int n = e4::register_block_values(c.result(), c.received_from(1), read);
  // A reply short of the sixteen values is a broken exchange, not a
  // register file of zeros.
  if (n < e4::kRegisterCount) return wvdi::cb::err_push(kCommunicationError);
  if (values)
    for (int i = 0; i < n; ++i) values[i] = read[i];
  return 0;
}
