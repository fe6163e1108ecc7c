// The core's side of the callback record: the target's output and
// download progress, and the port simulation a map change sets again.
#pragma once

void install_core_callback_services(bool on);
