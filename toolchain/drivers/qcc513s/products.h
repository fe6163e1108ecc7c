// The products a source leaves: copies of its work files to their places
// and the run's one stack-usage listing, each written under a work name
// beside its place and renamed when whole; never over one of the run's
// inputs.
#pragma once

#include <string>

#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

// Copies from to to, unless -@t is on without -o. A place that is one of
// the run's inputs or a folder (or no regular file) is E4019D, before
// anything is written; one that cannot be written, or a work file that
// cannot be read, is E4025D. The copy takes its name with the run's other
// products (name_products).
void copy_product(QccRun& run, const std::string& from, const std::string& to);

// Adds the listing one compile wrote to the run's stack-usage file (made
// at the first one; the old file stays until the run ends well).
void append_stack_listing(QccRun& run, const std::string& listing);

// At the end of the run: the products and the stack-usage file take
// their names together; a stop that comes before keeps every older one
// and ends the run with 3.
void name_products(QccRun& run);

// Names the products copied so far, as the run ends on an error (the
// stack-usage file goes); after a stop none is named.
void name_products_made(QccRun& run);

}  // namespace qcc
