#pragma once

namespace stby {

// The whole run; the exit status.
int run_stbycheck(int argc, char** argv);

}  // namespace stby
