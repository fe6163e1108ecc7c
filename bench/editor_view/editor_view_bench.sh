#!/usr/bin/env bash
# Both sides of the editor view benchmark, offscreen, one process each.
#   editor_view_bench.sh [BUILD_DIR] [LINES]
build=${1:-build} lines=${2:-100000}
export QT_QPA_PLATFORM=offscreen
for side in plain control; do "$build/bench/editor_view_bench" "$side" "$lines"; done
