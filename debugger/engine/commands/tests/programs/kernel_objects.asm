; A small kernel as the command tests read it: eight tasks, six of them
; queued on semaphore 1 (more than one output line holds), task 8
; dormant, empty timer and alarm queues, a cyclic and an alarm handler
; without a handler address, and one service routine that returns E_OK
; through the interrupt frame the debugger builds (PS at SP, AL at SP+8);
; WAI_SEM has a routine too, for the system-call break on it.
; The idle loop passes the system-call break location, as the kernel does,
; once the debugger arms that break: task 3 is the caller. Every TCB is
; 14 bytes (timeouts on); flags are single bits.
        .PROGRAM kobjects

K53_TSK_NUM  .EQU 8
K53_SEM_NUM  .EQU 2
K53_FLG_NUM  .EQU 2
K53_MBX_NUM  .EQU 1
K53_MPL_NUM  .EQU 1
K53_CYC_NUM  .EQU 1
K53_ALM_NUM  .EQU 1
K53_TPRI_NUM .EQU 2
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
        .EXPORT _k53_tmt_que, _k53_alm_que, _k53_sct, _k53_sqt, _k53_eft
        .EXPORT _k53_eqt, _k53_mqt, _k53_bft, _k53_imb, _k53_rdy_que, _k53_tct, _k53_itp
_k53_tmt_que:   .DATA.W 0                   ; 0900: empty
_k53_alm_que:   .DATA.W 0                   ; 0902: empty
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
_k53_sct:       .DATA.B 0, 3                ; 0910: semaphore counts
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
_k53_sqt:       .DATA.W 0x100E, 0x1054      ; 0920: semaphore 1: tasks 2-7
        .DATA.W 0, 0                        ; 0924: semaphore 2: empty
_k53_eft:       .DATA.B 0x02                ; 0928: flag 2 set
        .DATA.B 0, 0, 0, 0, 0, 0, 0
_k53_eqt:       .DATA.W 0, 0                ; 0930: flag 1
        .DATA.W 0, 0                        ; 0934: flag 2
_k53_mqt:       .DATA.W 0, 0                ; 0938: mailbox 1: empty
        .DATA.B 0, 0
        .DATA.W 0, 0                        ; 093E: pool 1: no free block
        .DATA.B 0, 0
_k53_bft:       .DATA.W 0, 0                ; 0944: free blocks
_k53_imb:       .DATA.W 0, 0, 0x10, 2       ; 0948: pool 1: 2 blocks of 0x10
_k53_rdy_que:   .DATA.W 0x1000, 0x1000      ; 0950: priority 1: task 1
        .DATA.W 0, 0                        ; 0954: priority 2: empty
_k53_tct:       .DATA.B 0                   ; 0958: cyclic 1 inactive
        .DATA.B 0, 0, 0, 0, 0, 0, 0
_k53_itp:       .DATA.L 0x0B00, 0x0B08, 0x0B08, 0x0B08, 0x0B08, 0x0B08, 0x0B08, 0x0B00  ; 0960

; Cyclic and alarm handlers, neither with a handler address.
        .SECTION KHANDLERS, DATA, LOCATE=0x0A00
        .EXPORT _k53_tmt, _k53_amt
_k53_tmt:       .DATA.W 0, 0, 0, 0x10       ; 0A00: cyclic 1
        .DATA.L 0
_k53_amt:       .RES.B 14                   ; 0A0C: alarm 1

; The tasks' initial parameters: byte 7 holds the priority less one.
        .SECTION KPARAMS, DATA, LOCATE=0x0B00
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 0
        .DATA.B 0, 0, 0, 0, 0, 0, 0, 1

; The TCBs, 14 bytes each: next link, second link, wait value, status,
; priority less one, wake-up count, suspend count, saved stack pointer.
        .SECTION KTCB, DATA, LOCATE=0x1000
        .EXPORT _k53_tcb
_k53_tcb:
        .DATA.W 0x0950, 0, 0                ; 1000: task 1, ready
        .DATA.B 2, 0, 0, 0
        .DATA.L 0x2400
        .DATA.W 0x101C, 0, 0                ; 100E: task 2, waits on semaphore 1
        .DATA.B 12, 1, 0, 0
        .DATA.L 0x2500
        .DATA.W 0x102A, 0, 0                ; 101C: task 3
        .DATA.B 12, 1, 0, 0
        .DATA.L 0x2600
        .DATA.W 0x1038, 0, 0                ; 102A: task 4
        .DATA.B 12, 1, 0, 0
        .DATA.L 0x2700
        .DATA.W 0x1046, 0, 0                ; 1038: task 5
        .DATA.B 12, 1, 0, 0
        .DATA.L 0x2800
        .DATA.W 0x1054, 0, 0                ; 1046: task 6
        .DATA.B 12, 1, 0, 0
        .DATA.L 0x2900
        .DATA.W 0x0920, 0, 0                ; 1054: task 7, the last in the queue
        .DATA.B 12, 1, 0, 0
        .DATA.L 0x2A00
        .DATA.W 0, 0, 0                     ; 1062: task 8, dormant
        .DATA.B 1, 0, 0, 0
        .DATA.L 0x2B00

; Task 1's stack ends below k53_01stk.
        .SECTION KSTACK, DATA, LOCATE=0x1FC0
        .EXPORT k53_01stk
        .RES.B 0x40
k53_01stk:

        .SECTION CODE, CODE, LOCATE=0xFF8000
        .EXPORT start, k53_d_break_p, k53_d_break2_p, called, sta_tsk, wai_sem
start:
idle:   MOVW    A,k53_d_brkflg
        ANDW    A,#1
        BNE     syscall
        BRA     idle
; A system call by task 3.
syscall:
        MOVW    A,k53_d_brkflg
        ORW     A,#0x10
        MOVW    k53_d_brkflg,A
        MOVW    A,#0x101C
        MOVW    k53_d_brkid,A
k53_d_break2_p:
        NOP
called: BRA     idle
; No dispatch happens here; the location exists for the kernel's breaks.
k53_d_break_p:
        NOP
        BRA     idle
; The service routine of STA_TSK: E_OK in the frame's AL, Z set.
sta_tsk: MOVW   A,SP
        MOVW    RW0,A
        MOVW    A,#0
        MOVW    @RW0+8,A
        MOV     A,@RW0
        OR      A,#0x04
        MOV     @RW0,A
        RETI
wai_sem: RETI
        .END start
