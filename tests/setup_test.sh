#!/usr/bin/env bash
# tools/setup.sh against a machine of stand-ins: dpkg-query answers from a
# list of installed packages, id says who runs, sudo and apt-get log what
# they were asked. The set-up must install exactly what the list names
# and the machine lacks, and say once what is missing and what is lost
# when it cannot, whether for want of root or because apt-get failed.
#
#   setup_test.sh SOURCE_DIR
set -u
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0

mkdir "$scratch/bin"
cat > "$scratch/bin/dpkg-query" << 'EOF'
#!/usr/bin/env bash
# -W -f=FORMAT PACKAGE...: a line for each package the machine has.
shift 2
for p in "$@"; do
  grep -qxF "$p" "$FAKE/installed" && echo "$p ii "
done
exit 0
EOF
cat > "$scratch/bin/id" << 'EOF'
#!/usr/bin/env bash
cat "$FAKE/uid"
EOF
cat > "$scratch/bin/sudo" << 'EOF'
#!/usr/bin/env bash
[ -f "$FAKE/sudo" ] || exit 1
[ "$1" = "-n" ] && exit 0
"$@"
EOF
cat > "$scratch/bin/apt-get" << 'EOF'
#!/usr/bin/env bash
echo "$*" >> "$FAKE/apt.log"
[ ! -f "$FAKE/apt_fails" ] || exit 100
if [ "$1" = "install" ]; then
  shift 3
  printf '%s\n' "$@" >> "$FAKE/installed"
fi
EOF
chmod +x "$scratch/bin"/*

# A list of three uses; the machine has p1 and p3.
mkdir "$scratch/tools"
cp "$source_dir/tools/setup.sh" "$scratch/tools/"
cat > "$scratch/tools/packages" << 'EOF'
# comment: p9 is not a package
build: p1 p2 : nothing builds
gui: p3 p4 p5 : the windows are left out
extra: p6 : one test is skipped
EOF

# run NAME UID [sudo] [apt_fails] -- [SETUP_ARGUMENT]: the set-up's output
# in $out, its apt-get calls in $apt.
run() {
  local name=$1 uid=$2
  shift 2
  FAKE=$scratch/$name
  mkdir "$FAKE"
  printf 'p1\np3\n' > "$FAKE/installed"
  echo "$uid" > "$FAKE/uid"
  while [ "$1" != "--" ]; do
    touch "$FAKE/$1"
    shift
  done
  shift
  out=$(FAKE=$FAKE PATH=$scratch/bin:$PATH bash "$scratch/tools/setup.sh" "$@" 2>&1)
  status=$?
  apt=$(cat "$FAKE/apt.log" 2> /dev/null)
  [ "$status" -eq 0 ] || { echo "$name: exit $status, not 0"; fail=1; }
}
expect() {
  local name=$1 what=$2 got=$3 want=$4
  [ "$got" = "$want" ] || { printf '%s: %s\n--- got\n%s\n--- wanted\n%s\n' "$name" "$what" "$got" "$want"; fail=1; }
}

missing_lines="setup: missing p2: nothing builds
setup: missing p4 p5: the windows are left out
setup: missing p6: one test is skipped"

run root 0 --
expect root "apt-get calls" "$apt" "update -qq
install -y -qq p2 p4 p5 p6"
expect root "output" "$out" "setup: installing p2 p4 p5 p6"

run sudoer 1000 sudo --
expect sudoer "apt-get calls" "$apt" "update -qq
install -y -qq p2 p4 p5 p6"

run user 1000 --
expect user "apt-get calls" "$apt" ""
expect user "output" "$out" "$missing_lines
setup: as root (or with sudo) this set-up installs them: apt-get install p2 p4 p5 p6"

run report_only 0 -- --no-install
expect report_only "apt-get calls" "$apt" ""
expect report_only "output" "$out" "$missing_lines"

run apt_fails 0 apt_fails --
expect apt_fails "output" "$out" "setup: installing p2 p4 p5 p6
setup: the installation failed
$missing_lines"

# A machine that has everything hears nothing.
run complete 1000 --
printf 'p2\np4\np5\np6\n' >> "$scratch/complete/installed"
out=$(FAKE=$scratch/complete PATH=$scratch/bin:$PATH bash "$scratch/tools/setup.sh" 2>&1)
expect complete "output" "$out" ""

# The list the suite ships parses: every line a use with packages and a
# loss, and the uses the build reads are there.
uses=$(grep -v '^#' "$source_dir/tools/packages" | grep -v '^$')
bad=$(grep -v '^[a-z0-9_-]*: *[^ :][^:]* : .*[^ ]$' <<< "$uses")
expect shipped "lines that are not NAME: PACKAGES : LOSS" "$bad" ""
for use in build gui; do
  grep -q "^$use:" <<< "$uses" || { echo "shipped: no \"$use\" line"; fail=1; }
done
exit "$fail"
