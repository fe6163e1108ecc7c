// One run of the librarian, start to end; the exit status.
#pragma once

namespace qlib {

int run_librarian(int argc, char** argv);

}  // namespace qlib
