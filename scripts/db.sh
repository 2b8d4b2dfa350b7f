#!/usr/bin/env bash
# The project's private MariaDB server: init | start | stop | status | reset-demo | config
# Its data lives in .local/ of the checkout; it listens on 127.0.0.1:$DB_PORT and on its own socket.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

client() { mariadb --defaults-file="$DB_CNF" --protocol=socket -u"$DB_USER" -p"$DB_PASSWORD" "$@"; }
running() { mariadb-admin --defaults-file="$DB_CNF" --protocol=socket -u"$DB_USER" -p"$DB_PASSWORD" ping >/dev/null 2>&1; }

# The buffer pool, from the machine's memory: half of it, in 128 MiB steps, between 512 MiB and 16 GiB
# (VENDRAL_DB_BUFFER_POOL, e.g. 2G, overrides it). The pool is reserved, not filled: a small database uses
# little of it.
buffer_pool_size() {
  local kib mib
  kib=$(awk '/^MemTotal:/ {print $2}' /proc/meminfo 2>/dev/null || true)
  mib=$(( ${kib:-0} / 2048 / 128 * 128 ))
  if [ "$mib" -lt 512 ]; then mib=512; fi
  if [ "$mib" -gt 16384 ]; then mib=16384; fi
  printf '%sM' "$mib"
}

write_cnf() {
  mkdir -p "$LOCAL_DIR/run" "$(dirname "$DB_SOCKET")"
  cat > "$DB_CNF" <<CNF
[client]
default-character-set=utf8mb4
socket=$DB_SOCKET
port=$DB_PORT

[mysqld]
datadir=$DB_DIR
socket=$DB_SOCKET
pid-file=$LOCAL_DIR/run/mysqld.pid
log-error=$LOCAL_DIR/run/mysqld.err
port=$DB_PORT
bind-address=127.0.0.1
lower_case_table_names=1
character-set-server=utf8mb4
collation-server=utf8mb4_general_ci
skip-name-resolve
innodb_buffer_pool_size=${VENDRAL_DB_BUFFER_POOL:-$(buffer_pool_size)}
innodb_flush_log_at_trx_commit=2
innodb_doublewrite=0
max_connections=200
CNF
}

# The program's password on this server: made once, kept readable by its owner only.
program_password() {
  if [ ! -s "$PROGRAM_PASSWORD_FILE" ]; then
    local tmp
    tmp="$(mktemp "$PROGRAM_PASSWORD_FILE.XXXXXX")"
    head -c 18 /dev/urandom | base64 | tr '+/' '-_' > "$tmp"
    mv -n "$tmp" "$PROGRAM_PASSWORD_FILE"
    rm -f "$tmp"
  fi
  cat "$PROGRAM_PASSWORD_FILE"
}

# The program's account, on every start (a server made before it existed gets it too):
# - on its database, reading and writing rows, and what a consistent copy of one database needs
#   (LOCK TABLES, SHOW VIEW for mariadb-dump);
# - on the server, the rights of mariadb-backup's hot copy: RELOAD (BACKUP STAGE, FLUSH), PROCESS
#   (InnoDB's state) and BINLOG MONITOR (the binary log position);
# - on this private server only, every right on the scratch databases of the test programs (t_*) and of
#   the benchmarks (vendral_bench*), which create and drop their own databases.
# No right on any other database, on the server's own tables, or to grant.
ensure_program_account() {
  local password host
  password="$(program_password)"
  for host in localhost 127.0.0.1 ::1; do
    client <<SQL
CREATE USER IF NOT EXISTS '$PROGRAM_USER'@'$host' IDENTIFIED BY '$password';
ALTER USER '$PROGRAM_USER'@'$host' IDENTIFIED BY '$password';
GRANT SELECT, INSERT, UPDATE, DELETE, LOCK TABLES, SHOW VIEW ON \`$DB_NAME\`.* TO '$PROGRAM_USER'@'$host';
GRANT RELOAD, PROCESS, BINLOG MONITOR ON *.* TO '$PROGRAM_USER'@'$host';
GRANT ALL PRIVILEGES ON \`t\\_%\`.* TO '$PROGRAM_USER'@'$host';
GRANT ALL PRIVILEGES ON \`vendral\\_bench%\`.* TO '$PROGRAM_USER'@'$host';
SQL
  done
}

# The configuration the program reads, written beside the built program; the settings file, which
# holds the password, readable by its owner only (made under that mode, then moved into place).
write_program_config() {
  mkdir -p "$BUILD_DIR"
  printf 'localhost\n' > "$BUILD_DIR/sys.txt"
  printf '%s\n' "$DB_NAME" > "$BUILD_DIR/banco.txt"
  local tmp
  tmp="$(mktemp "$BUILD_DIR/.vendral.ini.XXXXXX")"
  cat > "$tmp" <<INI
[database]
user=$PROGRAM_USER
password=$(program_password)
port=$DB_PORT
connect_timeout=30
compression=true
socket=$DB_SOCKET

[security]
aes_key=8264

[backup]
root=$LOCAL_DIR/backup
server_data_dir=$DB_DIR
pictures_dir=$LOCAL_DIR/documentos
INI
  chmod 600 "$tmp"
  mv -f "$tmp" "$BUILD_DIR/vendral.ini"
  mkdir -p "$LOCAL_DIR/backup" "$LOCAL_DIR/documentos"
}

cmd_init() {
  write_cnf
  if [ -d "$DB_DIR/mysql" ]; then say "database server already initialised in $DB_DIR"; return; fi
  say "initialising the database server in $DB_DIR"
  mkdir -p "$DB_DIR"
  mariadb-install-db --defaults-file="$DB_CNF" --user=root --auth-root-authentication-method=normal \
    --skip-test-db >"$LOCAL_DIR/run/install.log" 2>&1
  # First start without a password to set it, then load the demo brokerage.
  mariadbd --defaults-file="$DB_CNF" --user=root >/dev/null 2>&1 &
  for _ in $(seq 1 100); do
    mariadb-admin --defaults-file="$DB_CNF" --protocol=socket -uroot ping >/dev/null 2>&1 && break
    sleep 0.1
  done
  mariadb --defaults-file="$DB_CNF" --protocol=socket -uroot <<SQL
CREATE USER IF NOT EXISTS 'root'@'127.0.0.1';
CREATE USER IF NOT EXISTS 'root'@'::1';
ALTER USER 'root'@'localhost' IDENTIFIED BY '$DB_PASSWORD';
ALTER USER 'root'@'127.0.0.1' IDENTIFIED BY '$DB_PASSWORD';
ALTER USER 'root'@'::1' IDENTIFIED BY '$DB_PASSWORD';
GRANT ALL PRIVILEGES ON *.* TO 'root'@'127.0.0.1' WITH GRANT OPTION;
GRANT ALL PRIVILEGES ON *.* TO 'root'@'::1' WITH GRANT OPTION;
DROP USER IF EXISTS 'root'@'$(hostname)';
DROP USER IF EXISTS ''@'localhost';
DROP USER IF EXISTS ''@'$(hostname)';
FLUSH PRIVILEGES;
SQL
  load_demo
  say "demo brokerage loaded into database '$DB_NAME' (login ADMIN, password admin)"
}

load_demo() {
  client -e "DROP DATABASE IF EXISTS \`$DB_NAME\`; CREATE DATABASE \`$DB_NAME\` CHARACTER SET utf8mb4;"
  client "$DB_NAME" < "$ROOT/db/schema.sql"
  client "$DB_NAME" < "$ROOT/db/demo.sql"
}

cmd_start() {
  cmd_init
  write_program_config
  if running; then
    ensure_program_account
    say "database server already running (socket $DB_SOCKET, port $DB_PORT)"
    return
  fi
  mariadbd --defaults-file="$DB_CNF" --user=root >/dev/null 2>&1 &
  for _ in $(seq 1 200); do
    if running; then
      ensure_program_account
      say "database server started (socket $DB_SOCKET, port $DB_PORT)"
      return
    fi
    sleep 0.1
  done
  say "the database server did not start; see $LOCAL_DIR/run/mysqld.err"
  tail -20 "$LOCAL_DIR/run/mysqld.err" >&2 || true
  exit 1
}

cmd_stop() {
  [ -f "$DB_CNF" ] || write_cnf
  if ! running; then say "database server is not running"; return; fi
  mariadb-admin --defaults-file="$DB_CNF" --protocol=socket -u"$DB_USER" -p"$DB_PASSWORD" shutdown
  say "database server stopped"
}

cmd_status() {
  [ -f "$DB_CNF" ] || write_cnf
  if running; then say "database server running (socket $DB_SOCKET, port $DB_PORT, data $DB_DIR)";
  else say "database server not running"; return 3; fi
}

case "${1:-status}" in
  init) cmd_init ;;
  start) cmd_start ;;
  stop) cmd_stop ;;
  status) cmd_status ;;
  reset-demo) cmd_start; load_demo; say "demo brokerage reloaded" ;;
  config) write_cnf; write_program_config ;;
  *) echo "usage: $0 init|start|stop|status|reset-demo|config" >&2; exit 2 ;;
esac
