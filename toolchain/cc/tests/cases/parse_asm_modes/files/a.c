/* One file-scope asm statement holding a single instruction. */
asm("nop");
