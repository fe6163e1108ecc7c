; A stand-in for the real-time kernel's data as the debugger reads it: the
; constants, object tables, queues and debugging variables at fixed
; places, and an idle loop that, when the debugger arms a break, passes
; the kernel's break locations as the kernel does when a break condition
; hits. Every TCB is 14 bytes (timeouts on); flags are single bits.
        .PROGRAM kernel

K53_TSK_NUM  .EQU 300           ; more than the 255 the debugger takes
K53_SEM_NUM  .EQU 3
K53_FLG_NUM  .EQU 10
K53_MBX_NUM  .EQU 3
K53_MPL_NUM  .EQU 2
K53_CYC_NUM  .EQU 2
K53_ALM_NUM  .EQU 2
K53_TPRI_NUM .EQU 4
K53_FLG_SW   .EQU 0
K53_TMOUT_SW .EQU 1
K53_STK01    .EQU 0x40
        .EXPORT K53_TSK_NUM, K53_SEM_NUM, K53_FLG_NUM, K53_MBX_NUM, K53_MPL_NUM
        .EXPORT K53_CYC_NUM, K53_ALM_NUM, K53_TPRI_NUM, K53_FLG_SW, K53_TMOUT_SW, K53_STK01

; The current task's TCB link: task 1.
        .SECTION CURTSK, DATA, LOCATE=0x019A
        .DATA.W 0x1000

; The debugging variables.
        .SECTION KDEBUG, DATA, LOCATE=0x0800
        .EXPORT k53_d_brkflg, k53_d_sbrfnc, k53_d_sbrtsk, k53_d_xbrsrc, k53_d_xbrdes
        .EXPORT k53_d_xbr_status, k53_d_brkpnt, k53_d_tcb_af_exec, k53_d_tcb_bf_exec
        .EXPORT k53_d_brkid, k53_d_brksc, k53_tskdbg1
k53_d_brkflg:      .DATA.W 0        ; 0800
k53_d_sbrfnc:      .DATA.W 0        ; 0802
k53_d_sbrtsk:      .DATA.W 0        ; 0804
k53_d_xbrsrc:      .DATA.W 0        ; 0806
k53_d_xbrdes:      .DATA.W 0        ; 0808
k53_d_xbr_status:  .DATA.B 0x55     ; 080A
k53_d_brkpnt:      .DATA.B 0x55     ; 080B
k53_d_tcb_af_exec: .DATA.W 0x5555   ; 080C
k53_d_tcb_bf_exec: .DATA.W 0        ; 080E
k53_d_brkid:       .DATA.W 0        ; 0810
k53_d_brksc:       .DATA.W 0        ; 0812
k53_tskdbg1:       .DATA.W 0        ; 0814

; The kernel's tables.
        .SECTION KTABLES, DATA, LOCATE=0x0900
        .EXPORT _k53_ver_stamp, _k53_tmt_que, _k53_alm_que, _k53_sct, _k53_sqt, _k53_eft
        .EXPORT _k53_eqt, _k53_mqt, _k53_bft, _k53_imb, _k53_rdy_que, _k53_tct, _k53_itp
_k53_ver_stamp: .DATA.B 0, 0, 0, 0, 0, 0, 0x23, 0x01, 0, 0, 0, 0, 0, 0, 0, 0  ; 0900: version 0123
_k53_tmt_que:   .DATA.W 0x0A00              ; 0910: cyclic 1, then task 3
_k53_alm_que:   .DATA.W 0x0A40              ; 0912: alarm 1
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
_k53_sct:       .DATA.B 1, 0, 2             ; 0920: semaphore counts
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
_k53_sqt:       .DATA.W 0x100E, 0           ; 0930: semaphore 1: task 2
        .DATA.W 0, 0                        ; 0934: semaphore 2: empty
        .DATA.W 0, 0                        ; 0938: semaphore 3: empty
        .DATA.W 0, 0
_k53_eft:       .DATA.B 0, 0x01             ; 0940: flag 9 set
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
_k53_eqt:       .DATA.W 0, 0                ; 0950: flag 1
        .DATA.W 0x102A, 0                   ; 0954: flag 2: task 4
        .RES.W 16                           ; flags 3-10
        .DATA.W 0, 0                        ; 0978
        .DATA.W 0, 0
_k53_mqt:       .DATA.W 0x3000, 0x3020      ; 0980: mailbox 1: three messages
        .DATA.B 0, 0
        .DATA.W 0x1038, 0x1038              ; 0986: mailbox 2: task 5
        .DATA.B 0, 0
        .DATA.W 0, 0                        ; 098C: mailbox 3: empty
        .DATA.B 0, 0
        .DATA.W 0x3100, 0x3140              ; 0992: pool 1: two free blocks
        .DATA.B 0, 0
        .DATA.W 0, 0                        ; 0998: pool 2: none
        .DATA.B 0, 0
        .DATA.B 0, 0
_k53_bft:       .DATA.W 2, 0                ; 09A0: free blocks
        .DATA.W 0, 0
_k53_imb:       .DATA.W 0, 0, 0x40, 4       ; 09A8: pool 1: 4 blocks of 0x40
        .DATA.W 0, 0, 0x20, 4               ; 09B0: pool 2
        .DATA.W 0, 0, 0, 0
_k53_rdy_que:   .DATA.W 0x1000, 0           ; 09C0: priority 1: task 1
        .DATA.W 0, 0, 0, 0, 0, 0            ; priorities 2-4: empty
_k53_tct:       .DATA.B 0x01                ; 09D0: cyclic 1 active
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
_k53_itp:       .DATA.L 0x0B00, 0x0B08, 0x0B10, 0x0B18, 0x0B20  ; 09E0

; Cyclic and alarm handlers.
        .SECTION KHANDLERS, DATA, LOCATE=0x0A00
        .EXPORT _k53_tmt, _k53_amt
_k53_tmt:       .DATA.W 0x101C, 0, 3, 10    ; 0A00: cyclic 1: task 3 next, delta 3
        .DATA.L 0xFF8100
        .DATA.W 0, 0, 0, 0x20               ; 0A0C: cyclic 2, inactive
        .DATA.L 0xFF8200
        .RES.B 0x28
_k53_amt:       .DATA.W 0, 0                ; 0A40: alarm 1
        .DATA.L 0x20
        .DATA.W 1
        .DATA.L 0x1000
        .RES.B 14                           ; 0A4E: alarm 2

; The tasks' initial parameters: byte 7 holds the priority less one.
        .SECTION KPARAMS, DATA, LOCATE=0x0B00
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 0
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 1
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 2
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 0
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 3

; The TCBs, 14 bytes each: next link, second link, wait value, status,
; priority less one, wake-up count, suspend count, saved stack pointer.
        .SECTION KTCB, DATA, LOCATE=0x1000
        .EXPORT _k53_tcb
_k53_tcb:
        .DATA.W 0x09C0, 0, 0                ; 1000: task 1, ready, back to its ready queue
        .DATA.B 2, 0, 0, 0
        .DATA.L 0x2400
        .DATA.W 0x0930, 0, 0                ; 100E: task 2, waits on semaphore 1
        .DATA.B 12, 1, 0, 0
        .DATA.L 0x2500
        .DATA.W 0, 0, 5                     ; 101C: task 3, timed wait, delta 5
        .DATA.B 9, 2, 0, 0
        .DATA.L 0x2600
        .DATA.W 0x0954, 0, 0                ; 102A: task 4, waits on flag 2, suspended
        .DATA.B 10, 0, 1, 1
        .DATA.L 0x2700
        .DATA.W 0x0986, 0, 0                ; 1038: task 5, waits on mailbox 2
        .DATA.B 13, 3, 0, 0
        .DATA.L 0x2800
        .RES.B 250 * 14                     ; tasks 6-255

; Task 1's stack ends below k53_01stk.
        .SECTION KSTACK, DATA, LOCATE=0x1FC0
        .EXPORT k53_01stk
        .RES.B 0x40
k53_01stk:

; Three messages and two free blocks, each starting with the next's address.
        .SECTION KMSG, DATA, LOCATE=0x3000
        .DATA.L 0x3010
        .RES.B 12
        .DATA.L 0x3020
        .RES.B 12
        .DATA.L 0
        .SECTION KBLK, DATA, LOCATE=0x3100
        .DATA.L 0x3140
        .RES.B 0x3C
        .DATA.L 0

        .SECTION CODE, CODE, LOCATE=0xFF8000
        .EXPORT start, k53_d_break_p, dispatched, back, k53_d_break2_p, called
        .EXPORT sta_tsk, ter_tsk
start:
idle:   MOVW    A,k53_d_brkflg
        ANDW    A,#2
        BNE     dispatch
        MOVW    A,k53_d_brkflg
        ANDW    A,#1
        BNE     syscall
        BRA     idle
; A dispatch to task 2.
dispatch:
        MOVW    A,k53_d_brkflg
        ORW     A,#0x20
        MOVW    k53_d_brkflg,A
        MOVW    A,#0x100E
        MOVW    0x019A,A
k53_d_break_p:
        NOP
dispatched:
        NOP
back:   BRA     idle
; A system call by task 2.
syscall:
        MOVW    A,k53_d_brkflg
        ORW     A,#0x10
        MOVW    k53_d_brkflg,A
        MOVW    A,#0x100E
        MOVW    k53_d_brkid,A
k53_d_break2_p:
        NOP
called: BRA     idle
; Service routines.
sta_tsk: NOP
ter_tsk: NOP
        BRA     idle
        .END start
