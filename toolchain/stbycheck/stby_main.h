#pragma once

namespace stby {

// The whole run; the exit status.
int stby_main(int argc, char** argv);

}  // namespace stby
