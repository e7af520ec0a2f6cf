# Sourced by the scripts that run beside with_cluster.sh's server: the logins a school gives, made as the
# superuser, with their passwords in the cluster's password file (PGPASSFILE) so that no address names one.

# add_login LOGIN ROLE: a login in ROLE (virav_candidate or virav_instructor), made afresh.
add_login() {
    psql -q -X -v ON_ERROR_STOP=1 "postgresql://postgres@127.0.0.1:$VIRAV_TEST_PG_PORT/postgres" \
        -c "DROP ROLE IF EXISTS $1" -c "CREATE ROLE $1 LOGIN PASSWORD 'pw-$1' IN ROLE $2"
    echo "127.0.0.1:$VIRAV_TEST_PG_PORT:*:$1:pw-$1" >>"$PGPASSFILE"
}
