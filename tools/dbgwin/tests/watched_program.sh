# Sourced by the dbgwin smokes on a compiled C program, in the scratch
# folder: builds programs/watched.c with debug directives into
# watched.abs for the KQ51242 (crt0 and the C library from $lib), or ends
# the smoke with the compiler's and linker's output. Needs bin, lib, src.
# build_c_program OUT.abs SOURCE.c... builds another program the same way.
build_c_program() {
  local out=$1 objects=() c o
  shift
  for c in "$@"; do
    o=$(basename "${c%.c}").obj
    "$bin/ccrun" -c -chip KQ51242 -X -g -keep keep -o "$o" "$c" > cc.out 2>&1 || {
      echo "$c did not compile"; cat cc.out; exit 1; }
    objects+=("$o")
  done
  "$bin/qlnk513s" -g -cpu KQ51242 -Xset_rora -ra NEAR_RAM=0x0500/0x9FFF,FAR_RAM=0x010000/0x01FFFF \
    -ro NEAR_ROM=0xA000/0xFFFF,FAR_ROM=0xFE0000/0xFEFFFF,CODE_ROM=0xFF0000/0xFFFFFF \
    -sc DIRDATA+DIRINIT=0x0500 -sc DATA+INIT+CINIT+STACK=0x0600 -sc CONST+DCONST+DIRCONST+DTRANS+DCLEAR=0xA000 \
    -sc 'DATA_*+INIT_*+CINIT_*=0x010000' -sc 'CODE_*+CONST_*+DCONST_*=0xFE0000' -sc CODE=0xFF0000 -e __start -nd \
    -l "$lib/lib513s.lib" -o "$out" "$lib/crt0_513.obj" "${objects[@]}" > lnk.out 2>&1 || {
    echo "$out did not build"; cat lnk.out; exit 1; }
}
build_c_program watched.abs "$src/programs/watched.c"
