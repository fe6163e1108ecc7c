// __REG_PASS__ follows -rp and -@abi.
 __REG_PASS__
