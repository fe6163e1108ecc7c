chip KQ5F782
# 16FX: the vector carries 513insert_nop_for_16fx. __EI (OR CCR, #64)
# directly before __DI (AND CCR, #191) gets three NOP lines; with two
# instructions between (MOVN A, #0 ; MOVW _ticks, A) one. __set_il(7)
# (MOV ILM, #7) before a lower level (MOV ILM, #4) gets three. The
# interrupt function ends with RETI; ticks++ is INCW _ticks through
# t_opt_INCW_DECW.
