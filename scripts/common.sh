# Shared settings of the project's scripts; sourced, never run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VENDRAL_BUILD_DIR:-$ROOT/build}"
# VENDRAL_LOCAL_DIR puts the private server elsewhere (one server shared by several checkouts).
LOCAL_DIR="${VENDRAL_LOCAL_DIR:-$ROOT/.local}"
DB_DIR="$LOCAL_DIR/mariadb"
DB_PORT="${VENDRAL_DB_PORT:-3316}"
DB_NAME="zirera"
# The administrator's account: the scripts' own, never written into the program's settings.
DB_USER="root"
DB_PASSWORD="4602819"
# The program's account (scripts/db.sh creates it): its database, and the backup's server rights. Its
# password is made once per server and kept, readable by its owner only, in $LOCAL_DIR.
PROGRAM_USER="vendral"
PROGRAM_PASSWORD_FILE="$LOCAL_DIR/program-password"

# A Unix socket path must stay under ~107 characters; fall back to /tmp for deep checkouts.
DB_SOCKET="$LOCAL_DIR/run/mysqld.sock"
if [ ${#DB_SOCKET} -gt 100 ]; then
  DB_SOCKET="/tmp/vendral-$(printf '%s' "$ROOT" | md5sum | cut -c1-12)/mysqld.sock"
fi
DB_CNF="$LOCAL_DIR/my.cnf"

PACKAGES=(qt6-base-dev qt6-charts-dev libqt6sql6-mysql libqt6charts6 libqt6opengl6-dev qt6-translations-l10n
  mariadb-server mariadb-client mariadb-backup cmake ninja-build g++ fonts-liberation2 poppler-utils)

say() { printf '[vendral] %s\n' "$*"; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whatever Debian package of the list is missing.
ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    say "installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

build() {
  say "building in $BUILD_DIR"
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${VENDRAL_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
  cmake --build "$BUILD_DIR" -j "${VENDRAL_JOBS:-2}"
}
