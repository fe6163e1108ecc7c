# Sourced by the desktop smokes that debug the C example in the IDE:
#   example_c_workspace BIN EXAMPLES
# makes ./c the example's workspace (with prjrun), its program built (by
# hqrun) and the example's set-up file in place, whose session runs on the
# simulator on to main; false, the reason shown, when it could not.
example_c_workspace() {
  local bin=$1 examples=$2
  rm -rf c && mkdir -p c && cp "$examples/"{main.c,filter.c,filter.h,stack.asm,to_main.prc} c/ && (
    cd c && "$bin/prjrun" new app.prj --chip KQ51242 &&
      "$bin/prjrun" add app.prj "$(dirname "$bin")/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm &&
      "$bin/prjrun" options app.prj linker --other "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start" &&
      "$bin/hqrun" --answer no --cmd 36610 app.wsp
  ) > prj.out 2>&1 && [ -f c/Debug/ABS/app.abs ] || { echo "the C example's project was not made"; cat prj.out; return 1; }
  # The session saves its windows in the set-up file: each run starts on
  # the example's own.
  cp "$examples/example_c.sup" c/Debug/app.sup
}
