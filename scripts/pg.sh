# A throwaway PostgreSQL cluster on loopback for tests and benchmarks.
# qavo_pg_start sets QAVO_PG_URL; qavo_pg_stop removes the cluster (also called on exit).
# Room for 50 simulated workstations (one connection each) beside the benchmark's own and the
# tests' second connections; QAVO_PG_MAX_CONNECTIONS sets another limit.
QAVO_PG_BIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"

qavo_pg_free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()' 2>/dev/null \
    || echo $((20000 + RANDOM % 20000))
}

qavo_pg_as() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

qavo_pg_start() {
  [ -n "$QAVO_PG_BIN" ] || { echo "PostgreSQL is not installed" >&2; return 1; }
  QAVO_PG_DIR="$(mktemp -d /tmp/qavo-pg.XXXXXX)"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$QAVO_PG_DIR"
  QAVO_PG_PORT="$(qavo_pg_free_port)"
  trap qavo_pg_stop EXIT
  qavo_pg_as "$QAVO_PG_BIN/initdb" -D "$QAVO_PG_DIR/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
  qavo_pg_as "$QAVO_PG_BIN/pg_ctl" -D "$QAVO_PG_DIR/data" -l "$QAVO_PG_DIR/log" -w \
    -o "-p $QAVO_PG_PORT -k $QAVO_PG_DIR -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=${QAVO_PG_MAX_CONNECTIONS:-200}" \
    start >/dev/null
  QAVO_PG_URL="postgresql://postgres@127.0.0.1:$QAVO_PG_PORT/postgres"
  echo "PostgreSQL on 127.0.0.1:$QAVO_PG_PORT"
}

qavo_pg_stop() {
  if [ -n "${QAVO_PG_DIR:-}" ] && [ -d "$QAVO_PG_DIR" ]; then
    qavo_pg_as "$QAVO_PG_BIN/pg_ctl" -D "$QAVO_PG_DIR/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$QAVO_PG_DIR"
  fi
  QAVO_PG_DIR=
}
