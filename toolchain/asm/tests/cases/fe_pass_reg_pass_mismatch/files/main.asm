// .REG_PASS without the option rp.
 .REG_PASS
 .END
