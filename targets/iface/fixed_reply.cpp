#include "targets/iface/fixed_reply.h"

#include <bit>
#include <cstring>

#include "targets/iface/layer.h"

namespace wvdi {

static_assert(std::endian::native == std::endian::little, "records are written in the target interface's byte order");

int32_t perform_reply(const FixedReply& reply, void* const* args, int count) {
  switch (reply.kind) {
    case ReplyKind::kNone: return 0;
    case ReplyKind::kNotOffered: return not_available();
    case ReplyKind::kNotOfferedAnswer: not_available(); return reply.result;
    case ReplyKind::kAnswer: break;
  }
  for (int i = 0; i < reply.write_count; ++i) {
    const OutWrite& w = reply.writes[i];
    if (w.arg >= count || !args[w.arg]) continue;
    uint32_t v = static_cast<uint32_t>(w.value);
    std::memcpy(static_cast<uint8_t*>(args[w.arg]) + w.offset, &v, w.width);
  }
  return reply.result;
}

}  // namespace wvdi
