# Sourced by the menu tests: demo_project DIR writes DIR/demo.anp, an
# analysis project of the C example's main.c, filter.c and filter.h in
# DIR (copied there by the caller), its output folder DIR.
demo_project() {
  local dir=$1
  {
    echo "[Header]"
    echo "OutputDir=$dir"
    echo "FullPathName=$dir/demo.anp"
    echo "VersionInfo=V3.0.0.0"
    echo "[Elements\\Num]"
    echo "SrcNum=2"
    echo "HNum=1"
    echo "[Elements\\Src]"
    echo "File1=$dir/main.c*c"
    echo "File2=$dir/filter.c*c"
    echo "[Elements\\H]"
    echo "File1=$dir/filter.h"
  } > "$dir/demo.anp"
}
