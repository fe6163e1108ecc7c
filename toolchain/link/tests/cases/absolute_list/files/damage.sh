# Spoils a.lst the way a cut or corrupt listing would be: damage.sh HOW.
set -e
case "$1" in
  cut) head -c 3000 a.lst > x && mv x a.lst ;;
  nul) { head -n 59 a.lst; printf 'CO 000000 00\000 a NUL byte in a line\n'; tail -n +61 a.lst; } > x && mv x a.lst ;;
  long) awk 'NR == 60 { s = $0; while (length(s) < 20000) s = s "0123456789"; print s; next } { print }' a.lst > x && mv x a.lst ;;
  cut_title) awk '/^- SECTION LISTING -/ { printf "%s", substr($0, 1, 10); exit } { print }' a.lst > x && mv x a.lst ;;
  cut_sections) awk '/^ +1 DAT1/ { printf "%s", substr($0, 1, 8); exit } { print }' a.lst > x && mv x a.lst ;;
  heading) awk 'NR != 2' a.lst > x && mv x a.lst ;;
  title) awk '/^- SOURCE LISTING -/ { exit } { print }' a.lst > x && mv x a.lst ;;
  columns) awk '{ print } /^- SECTION LISTING -/ { exit }' a.lst > x && mv x a.lst ;;
  size) sed 's/ SIZE / XXXX /' a.lst > x && mv x a.lst ;;
esac
