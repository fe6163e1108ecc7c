; no sections
