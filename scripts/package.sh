#!/usr/bin/env bash
# The Debian package: made from the build folder with CPack, installed with apt as on a workstation,
# checked, and removed again. The check: the installed vendral-setup-db prepares a brokerage's database
# on the private server, with the workstation's files in the user's folder (0600), and the installed
# program, started offscreen, reaches its login dialog for that database while the server sees its
# connection. Lintian's report follows (never failing). scripts/test.sh runs this after the tests.
#
#   bash scripts/package.sh          make, install, check, remove
#   bash scripts/package.sh build    only make the package (build/package/vendral_<version>_<arch>.deb)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages dpkg-dev lintian

PKG_DIR="$BUILD_DIR/package"
[ -f "$BUILD_DIR/build.ninja" ] || build
cmake --build "$BUILD_DIR" -j "${VENDRAL_JOBS:-2}" --target vendral vendral-setup-db >/dev/null
say "making the Debian package in $PKG_DIR"
rm -f "$PKG_DIR"/vendral_*.deb
(cd "$BUILD_DIR" && cpack -G DEB -B "$PKG_DIR" >/dev/null 2>"$BUILD_DIR/cpack.err") || { cat "$BUILD_DIR/cpack.err" >&2; exit 1; }
deb=$(ls "$PKG_DIR"/vendral_*.deb)
say "package: $deb"
if command -v lintian >/dev/null; then
  say "lintian's report (not a failure):"
  lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "^running with root privileges" | sed 's/^/    /' || true
fi
[ "${1:-}" = build ] && exit 0

was_running=0
bash "$ROOT/scripts/db.sh" status >/dev/null 2>&1 && was_running=1
bash "$ROOT/scripts/db.sh" start >/dev/null

client() { mariadb --defaults-file="$DB_CNF" --protocol=socket -u"$DB_USER" -p"$DB_PASSWORD" -N "$@"; }
db="t_pkgcheck_$(printf '%s' "$ROOT" | md5sum | cut -c1-6)"
account="vendral_$db"
work=$(mktemp -d)
pid=""
installed=0

finish() {
  local status=$?
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ "$installed" -eq 1 ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq -o DPkg::Lock::Timeout=300 vendral \
      >/dev/null || status=1
    [ ! -e /usr/bin/vendral ] || { say "the package was not removed"; status=1; }
  fi
  client -e "DROP DATABASE IF EXISTS \`$db\`; DROP USER IF EXISTS '$account'@'%';" || true
  rm -rf "$work"
  [ "$was_running" -eq 1 ] || bash "$ROOT/scripts/db.sh" stop >/dev/null
  exit $status
}
trap finish EXIT

fail() { say "package check failed: $*"; [ -f "$work/run.log" ] && cat "$work/run.log" >&2; exit 1; }

# One package installed on the machine at a time, whichever checkout runs this.
exec 9>/tmp/vendral-package.lock
flock -w 900 9 || fail "another checkout holds /tmp/vendral-package.lock"
client -e "DROP DATABASE IF EXISTS \`$db\`; DROP USER IF EXISTS '$account'@'%';"

say "installing it with apt"
installed=1
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" >/dev/null
for f in /usr/bin/vendral /usr/bin/vendral-setup-db /usr/bin/vendral-restore /usr/share/vendral/schema.sql /usr/share/applications/vendral.desktop \
         /usr/share/icons/hicolor/128x128/apps/vendral.png /usr/share/doc/vendral/examples/vendral.ini; do
  [ -e "$f" ] || fail "$f is missing"
done

say "vendral-setup-db: database $db on the private server"
password="pk$RANDOM"
printf '%s\n%s\n%s\n' "$DB_PASSWORD" "$password" "$password" \
  | XDG_CONFIG_HOME="$work" /usr/bin/vendral-setup-db --socket "$DB_SOCKET" --port "$DB_PORT" --admin "$DB_USER" \
      --database "$db" --company "Corretora de Conferência" >"$work/setup.log" 2>&1 \
  || { cat "$work/setup.log" >&2; fail "vendral-setup-db"; }
for f in sys.txt banco.txt vendral.ini; do
  [ "$(stat -c %a "$work/vendral/$f")" = 600 ] || fail "$work/vendral/$f is not 0600"
done

say "starting the installed program offscreen"
(cd "$work" && XDG_CONFIG_HOME="$work" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="vendral.start.info=true" \
   exec /usr/bin/vendral >"$work/run.log" 2>&1 </dev/null) &
pid=$!
for _ in $(seq 1 300); do
  grep -q "login dialog shown: database $db on localhost" "$work/run.log" && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its login dialog"
  sleep 0.1
done
grep -q "login dialog shown: database $db on localhost" "$work/run.log" || fail "no login dialog within 30 s"
connections=$(client -e "select count(*) from information_schema.processlist where user = '$account' and db = '$db'")
[ "$connections" -ge 1 ] || fail "the server sees no connection of $account"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended at its login dialog"
say "the installed program shows its login dialog for $db"

say "package check passed; removing the package"
