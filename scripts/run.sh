#!/usr/bin/env bash
# Installs what is missing, builds, starts the private database server (with the demo brokerage on first
# start) and runs the program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build
bash "$ROOT/scripts/db.sh" start
say "starting the program (login ADMIN, password admin)"
cd "$BUILD_DIR"
exec ./vendral "$@"
