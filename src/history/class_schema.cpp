#include "history/class_schema.h"

#include <array>
#include <string>
#include <string_view>

namespace virav {
namespace {

// Step N brings version N to version N + 1. A step is never changed once released: a new need is a new step.
constexpr std::array<std::string_view, kClassSchemaVersion> kMigrations{
    // Version 1: the roles, a sitting and its questions, and who may see which rows. A sitting belongs to the
    // login that sent it; the candidate's name is what the candidate called themselves.
    R"sql(
    DO $roles$ BEGIN
        IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'virav_candidate') THEN
            CREATE ROLE virav_candidate NOLOGIN;
        END IF;
        IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'virav_instructor') THEN
            CREATE ROLE virav_instructor NOLOGIN;
        END IF;
    END $roles$;

    CREATE TABLE sittings(
        id uuid PRIMARY KEY,
        login name NOT NULL DEFAULT current_user,
        candidate text NOT NULL,
        candidate_number text NOT NULL DEFAULT '',
        started_at timestamptz,
        marked_at timestamptz NOT NULL,
        received_at timestamptz NOT NULL DEFAULT now(),
        data_root text NOT NULL,
        category text NOT NULL,
        test text NOT NULL,
        total_points integer NOT NULL,
        score integer NOT NULL,
        percentage integer NOT NULL,
        pass_mark integer NOT NULL,
        verdict text NOT NULL,
        minutes_used double precision NOT NULL,
        UNIQUE(id, login));
    CREATE INDEX sittings_by_candidate ON sittings(candidate, candidate_number, marked_at);
    CREATE INDEX sittings_by_login ON sittings(login);

    -- A question carries the login of its sitting, so that the server checks it row by row, also while the
    -- sitting is inserted by the same statement; the key pair ties it to a sitting of that same login.
    CREATE TABLE questions(
        sitting_id uuid NOT NULL,
        login name NOT NULL DEFAULT current_user,
        slot integer NOT NULL,
        question_set text NOT NULL,
        number integer NOT NULL,
        level text NOT NULL,
        points text NOT NULL,
        area_title text NOT NULL,
        answer text NOT NULL,
        result text NOT NULL,
        PRIMARY KEY(sitting_id, slot),
        FOREIGN KEY(sitting_id, login) REFERENCES sittings(id, login) ON DELETE CASCADE);
    CREATE INDEX questions_by_question ON questions(question_set, number);

    REVOKE ALL ON sittings, questions FROM PUBLIC;
    GRANT SELECT, INSERT ON sittings, questions TO virav_candidate;
    GRANT SELECT ON sittings, questions TO virav_instructor;
    GRANT SELECT ON class_schema_version TO virav_candidate, virav_instructor;

    ALTER TABLE sittings ENABLE ROW LEVEL SECURITY;
    ALTER TABLE questions ENABLE ROW LEVEL SECURITY;
    CREATE POLICY own_sittings ON sittings TO virav_candidate
        USING (login = current_user) WITH CHECK (login = current_user);
    CREATE POLICY class_sittings ON sittings FOR SELECT TO virav_instructor USING (true);
    CREATE POLICY own_questions ON questions TO virav_candidate
        USING (login = current_user) WITH CHECK (login = current_user);
    CREATE POLICY class_questions ON questions FOR SELECT TO virav_instructor USING (true);
    )sql",
};

bool VersionTableExists(PostgresConnection& connection) {
    return connection.Query("SELECT to_regclass('class_schema_version') IS NOT NULL").Text(0, 0) == "t";
}

HistoryError NewerDatabase(int version) {
    return HistoryError(HistorySave::ServerNewer,
                        "the class database is of version " + std::to_string(version) +
                            ", newer than this program's " + std::to_string(kClassSchemaVersion));
}

}  // namespace

int ClassSchemaVersion(PostgresConnection& connection) {
    if (!VersionTableExists(connection)) {
        return 0;
    }
    PostgresResult result = connection.Query("SELECT max(version) FROM class_schema_version");
    return result.IsNull(0, 0) ? 0 : static_cast<int>(result.Number(0, 0));
}

void InitialiseClassDatabase(PostgresConnection& connection) {
    InTransaction(connection, "BEGIN", [&connection] {
        // Two initialisations at once take turns; the second finds the work done.
        connection.Execute("SELECT pg_advisory_xact_lock(7261, 1)");
        connection.Execute("CREATE TABLE IF NOT EXISTS class_schema_version(version integer NOT NULL)");
        int version = ClassSchemaVersion(connection);
        if (version > kClassSchemaVersion) {
            throw NewerDatabase(version);
        }
        for (; version < kClassSchemaVersion; ++version) {
            connection.Execute(kMigrations[static_cast<std::size_t>(version)]);
            connection.Query("DELETE FROM class_schema_version");
            connection.Query("INSERT INTO class_schema_version(version) VALUES($1::integer)",
                             {std::to_string(version + 1)});
        }
    });
}

void RequireCurrentClassSchema(PostgresConnection& connection) {
    const int version = ClassSchemaVersion(connection);
    if (version > kClassSchemaVersion) {
        throw NewerDatabase(version);
    }
    if (version < kClassSchemaVersion) {
        throw HistoryError(HistorySave::ServerFailed,
                           version == 0 ? "the class database has no tables yet: run virav class init"
                                        : "the class database is of an older version: run virav class init");
    }
}

bool IsInstructor(PostgresConnection& connection) {
    return connection
               .Query("SELECT EXISTS (SELECT FROM pg_roles WHERE rolname = $1 "
                      "AND pg_has_role(current_user, oid, 'MEMBER'))",
                      {std::string(kInstructorRole)})
               .Text(0, 0) == "t";
}

}  // namespace virav
