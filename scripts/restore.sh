#!/usr/bin/env bash
# Restores a backup copy into a database and checks every table against the copy's manifest.
#
#   bash scripts/restore.sh [--replace] FOLDER [DATABASE]
#
# FOLDER is a copy (a folder holding manifest.tsv) or a dated folder (its newest copy is taken);
# DATABASE defaults to the database the copy holds. A database that already has tables is replaced
# only with --replace. The account, socket and port are the program's settings: build/vendral.ini
# (the private server), or the file named by VENDRAL_SETTINGS; --host HOST restores into another
# server. Exit status 0 when every table's rows and checksum equal the manifest, 1 when the restore
# failed or differs (the differences are listed), 2 for a wrong call.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  ensure_packages
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${VENDRAL_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
fi
cmake --build "$BUILD_DIR" -j "${VENDRAL_JOBS:-2}" --target vendral-restore >/dev/null

settings="${VENDRAL_SETTINGS:-$BUILD_DIR/vendral.ini}"
exec "$BUILD_DIR/vendral-restore" --settings "$settings" "$@"
