# A throwaway PostgreSQL server on the loopback for the tests of the shared database. Sourced from
# the project's root; `start_postgres` stops it again when the shell exits, however it exits.

start_postgres() {
    local bin folder port user=()
    bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    if [ -z "$bin" ]; then
        echo "PostgreSQL is not installed" >&2
        return 1
    fi
    folder=$(mktemp -d "${TMPDIR:-/tmp}/verdona-postgres.XXXXXX")
    # The server refuses to run as root.
    if [ "$(id -u)" = 0 ]; then
        chown postgres: "$folder"
        user=(runuser -u postgres --)
    fi
    for port in $(shuf -i 20000-59999 -n 20); do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
    done
    POSTGRES_STOP=("${user[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop)
    POSTGRES_FOLDER=$folder
    trap stop_postgres EXIT
    "${user[@]}" "$bin/initdb" -D "$folder/data" -U verdona -A trust -E UTF8 --no-instructions >/dev/null
    "${user[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/log" -w -o \
        "-c listen_addresses=127.0.0.1 -p $port -k $folder -c max_connections=400" start >/dev/null
    export VERDONA_TEST_POSTGRESQL="postgresql://verdona@127.0.0.1:$port/postgres"
    echo "PostgreSQL for the tests on 127.0.0.1:$port"
}

stop_postgres() {
    if [ -n "${POSTGRES_FOLDER:-}" ]; then
        "${POSTGRES_STOP[@]}" >/dev/null 2>&1 || true
        rm -rf "$POSTGRES_FOLDER"
        POSTGRES_FOLDER=
    fi
}
