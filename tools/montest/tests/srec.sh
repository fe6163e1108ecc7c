# Helpers of the cases' setup scripts: records with a zero checksum,
# which the loaders do not check.
# srec TYPE ADDRESS_HEX DATA_HEX
srec() {
  local n=$(( ${#2} / 2 + ${#3} / 2 + 1 ))
  printf 'S%s%02X%s%s00\n' "$1" "$n" "$2" "$3"
}
# ihex TYPE OFFSET_HEX DATA_HEX
ihex() {
  printf ':%02X%s%s%s00\n' $(( ${#3} / 2 )) "$2" "$1" "$3"
}
# bytes N HEXBYTE: N copies of the byte, as hex
bytes() {
  local s="" i
  for ((i = 0; i < $1; i++)); do s+=$2; done
  printf '%s' "$s"
}
