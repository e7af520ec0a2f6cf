#include "history/class_sittings.h"

#include <string_view>
#include <unordered_map>
#include <utility>

#include "history/postgres_connection.h"

namespace virav {
namespace {

// Sittings the same second keep the order in which the server took them, as a history file keeps the order in
// which it took them.
constexpr std::string_view kSittings =
    "SELECT id::text, candidate, candidate_number, extract(epoch FROM started_at)::bigint, "
    "extract(epoch FROM marked_at)::bigint, data_root, category, test, total_points, score, percentage, "
    "pass_mark, verdict, minutes_used FROM sittings WHERE $1::text IS NULL OR test = $1 "
    "ORDER BY marked_at, received_at, id";

constexpr std::string_view kQuestions =
    "SELECT q.sitting_id::text, q.slot, q.question_set, q.number, q.level, q.points, q.area_title, q.answer, "
    "q.result FROM questions q JOIN sittings s ON s.id = q.sitting_id WHERE $1::text IS NULL OR s.test = $1 "
    "ORDER BY q.sitting_id, q.slot";

int Whole(const PostgresResult& rows, int row, int column) {
    return static_cast<int>(rows.Number(row, column));
}

StoredSitting StoredSittingOfRow(const PostgresResult& rows, int row) {
    StoredSitting stored;
    stored.id = row + 1;
    if (!rows.IsNull(row, 3)) {
        stored.startedAt = rows.Number(row, 3);
    }
    stored.markedAt = rows.Number(row, 4);
    stored.passMark = Whole(rows, row, 11);
    Sitting& sitting = stored.sitting;
    sitting.id = rows.Text(row, 0);
    sitting.candidate = rows.Text(row, 1);
    sitting.candidateNumber = rows.Text(row, 2);
    sitting.dataRoot = rows.Text(row, 5);
    sitting.category = rows.Text(row, 6);
    sitting.test = rows.Text(row, 7);
    sitting.totalPoints = Whole(rows, row, 8);
    sitting.score = Whole(rows, row, 9);
    sitting.percentage = Whole(rows, row, 10);
    sitting.passMark = *stored.passMark;
    sitting.verdict = rows.Text(row, 12);
    sitting.minutesUsed = rows.Real(row, 13);
    return stored;
}

std::pair<std::string, SittingQuestion> SittingQuestionOfRow(const PostgresResult& rows, int row) {
    SittingQuestion question;
    question.slot = Whole(rows, row, 1);
    question.set = rows.Text(row, 2);
    question.number = Whole(rows, row, 3);
    question.level = rows.Text(row, 4);
    question.points = rows.Text(row, 5);
    question.areaTitle = rows.Text(row, 6);
    question.answer = rows.Text(row, 7);
    question.result = rows.Text(row, 8);
    return {rows.Text(row, 0), std::move(question)};
}

}  // namespace

std::vector<StoredSitting> ReadClassSittings(PostgresConnection& connection,
                                             const std::optional<std::string>& test) {
    std::vector<StoredSitting> sittings;
    InTransaction(connection, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", [&] {
        sittings = QueryRows(connection, kSittings, StoredSittingOfRow, {test});
        std::unordered_map<std::string, std::size_t> byId;
        for (std::size_t index = 0; index < sittings.size(); ++index) {
            byId.emplace(sittings[index].sitting.id, index);
        }
        for (auto& [id, question] : QueryRows(connection, kQuestions, SittingQuestionOfRow, {test})) {
            if (const auto found = byId.find(id); found != byId.end()) {
                sittings[found->second].sitting.questions.push_back(std::move(question));
            }
        }
    });
    return sittings;
}

}  // namespace virav
