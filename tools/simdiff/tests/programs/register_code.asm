; Code in the register bank (RP = 0: RW0 and RW1 at 0x000180) run twice:
; first JMPP pass1 as RW0 and RW1 hold it; then, after MOVW RW0 makes it
; JMPP done, the fast cores run the JMPP pass1 they decoded the first time
; (a register write drops no decoded instruction), the interpretive
; simulator the new one. Run a few steps: the fast cores loop there.
        .PROGRAM register_code
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, pass1, done
start:  MOVW    RW0,#2063H
        MOVW    RW1,#0FF00H
        JMPP    000180H
        .SECTION PASS1, CODE, LOCATE=0xFF0020
pass1:  MOVW    RW0,#3063H
        JMPP    000180H
        .SECTION DONE, CODE, LOCATE=0xFF0030
done:   BRA     done
