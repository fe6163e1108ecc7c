# Sourced by the dbgwin smokes on a compiled C program, in the scratch
# folder: builds programs/watched.c with debug directives into
# watched.abs for the KQ51242 (crt0 and the C library from $lib), or ends
# the smoke with the compiler's and linker's output. Needs bin, lib, src.
"$bin/ccrun" -c -chip KQ51242 -X -g -keep keep -o watched.obj "$src/programs/watched.c" > cc.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -Xset_rora -ra NEAR_RAM=0x0500/0x9FFF,FAR_RAM=0x010000/0x01FFFF \
    -ro NEAR_ROM=0xA000/0xFFFF,FAR_ROM=0xFE0000/0xFEFFFF,CODE_ROM=0xFF0000/0xFFFFFF \
    -sc DIRDATA+DIRINIT=0x0500 -sc DATA+INIT+CINIT+STACK=0x0600 -sc CONST+DCONST+DIRCONST+DTRANS+DCLEAR=0xA000 \
    -sc 'DATA_*+INIT_*+CINIT_*=0x010000' -sc 'CODE_*+CONST_*+DCONST_*=0xFE0000' -sc CODE=0xFF0000 -e __start -nd \
    -l "$lib/lib513s.lib" -o watched.abs "$lib/crt0_513.obj" watched.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat cc.out lnk.out; exit 1; }
