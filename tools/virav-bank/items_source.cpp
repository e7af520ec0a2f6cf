#include "items_source.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "history/class_schema.h"
#include "history/class_sittings.h"
#include "history/postgres_connection.h"
#include "platform/text_escapes.h"

namespace virav::tool {
namespace {

int PointsOf(const std::string& text) {
    int points = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), points);
    return error == std::errc() && end == text.data() + text.size() && points > 0 ? points : 1;
}

// What went wrong with the server, led by what it means for the reader; libpq's and the server's own words
// follow, escaped for the terminal since a server chooses them.
std::string ServerProblem(const std::string& name, const HistoryError& error) {
    const std::string words = TerminalText(error.what());
    switch (error.Outcome()) {
        case HistorySave::ServerDown:
            return name + " could not be reached: " + words;
        case HistorySave::ServerTimedOut:
            return name + " did not answer in time: " + words;
        case HistorySave::ServerRefused:
            return name + " refused the login or the reading: " + words;
        default:
            return name + ": " + words;
    }
}

std::vector<StoredSitting> ReadClassDatabase(const SittingsSource& source,
                                             const std::optional<std::string>& test) {
    if (const std::optional<std::string> problem = AddressProblem(source.location)) {
        throw std::runtime_error(TerminalText(*problem));
    }
    try {
        // The connection gives up on a server that does not answer within its connect timeout (five seconds
        // unless the address sets connect_timeout).
        PostgresConnection connection(source.location);
        // A candidate waiting for a result is given twenty seconds a statement; an author reading a season of
        // a class waits longer for the rows, but not for ever.
        connection.Execute("SET statement_timeout = '5min'");
        if (ClassSchemaVersion(connection) == 0) {
            throw std::runtime_error(
                source.Name() +
                " is not a class database: it has no class tables (virav class init makes them)");
        }
        RequireCurrentClassSchema(connection);
        if (!IsInstructor(connection)) {
            std::fprintf(stderr,
                         "virav-bank: items: the login %s is not in the role %s: only its own sittings are "
                         "analysed\n",
                         TerminalText(connection.User()).c_str(), kInstructorRole);
        }
        return ReadClassSittings(connection, test);
    } catch (const HistoryError& error) {
        throw std::runtime_error(ServerProblem(source.Name(), error));
    }
}

}  // namespace

std::string SittingsSource::Name() const {
    return kind == Kind::ClassDatabase ? "the class database " + TerminalText(location)
                                       : TerminalText(location);
}

std::vector<StoredSitting> ReadSourceSittings(const SittingsSource& source,
                                              const std::optional<std::string>& test) {
    if (source.kind == SittingsSource::Kind::ClassDatabase) {
        return ReadClassDatabase(source, test);
    }
    std::vector<StoredSitting> sittings = ReadHistory(source.location);
    if (test) {
        std::erase_if(sittings,
                      [&test](const StoredSitting& stored) { return stored.sitting.test != *test; });
    }
    return sittings;
}

AnalysedSitting AnalysedOf(const StoredSitting& stored) {
    AnalysedSitting sitting;
    // The name's length leads, so that no name and number make the key of another pair.
    const std::string& name = stored.sitting.candidate;
    sitting.candidate = std::to_string(name.size()) + ':' + name + stored.sitting.candidateNumber;
    sitting.markedAt = stored.markedAt;
    sitting.id = stored.id;
    for (const SittingQuestion& question : stored.sitting.questions) {
        sitting.questions.push_back({question.slot, question.set, question.number, PointsOf(question.points),
                                     question.answer, question.result == "Correct"});
    }
    return sitting;
}

}  // namespace virav::tool
