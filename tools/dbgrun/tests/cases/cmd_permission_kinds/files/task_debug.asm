; A program that carries the kernel's task-debugging symbol but not its
; break flag: the kernel's commands pass, its two breaks do not.
        .PROGRAM task_debug
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .GLOBAL start, k53_tskdbg1
start:  BRA     start
        .SECTION KDATA, DATA, LOCATE=0x000300
k53_tskdbg1: .RES.W 1
        .END start
