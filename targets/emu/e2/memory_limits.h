// The bytes one memory command may carry each way: the transport's frame
// less room for the command's own fields.
#pragma once

namespace emu {

int read_limit();
int write_limit();

}  // namespace emu
