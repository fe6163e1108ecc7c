^$
^#### filename /dev/null phase cfe$
^#### user unknow at averyveryverylo time .*$
^#### cmdline: .* $
^$
