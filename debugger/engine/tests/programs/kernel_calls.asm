; Two of the kernel's service routines for the debugger's system calls,
; entered through the interrupt frame the debugger builds on the system
; stack (PS at SP, PC, PCB, DTB, ADB, DPR, AL at SP+8, AH): each leaves
; its result in the frame's AL and Z and returns. start is an idle loop.
        .PROGRAM kcalls
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .EXPORT start, sta_tsk, ter_tsk
start:  BRA     start
sta_tsk: MOVW   A,SP
        MOVW    RW0,A
        MOVW    A,#0            ; E_OK
        MOVW    @RW0+8,A
        MOV     A,@RW0
        OR      A,#0x04         ; Z
        MOV     @RW0,A
        RETI
ter_tsk: MOVW   A,SP
        MOVW    RW0,A
        MOVW    A,#0xFFDF       ; E_PAR
        MOVW    @RW0+8,A
        MOV     A,@RW0
        AND     A,#0xFB         ; no Z
        MOV     @RW0,A
        RETI
        .END start
