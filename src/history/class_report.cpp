#include "history/class_report.h"

#include <map>
#include <string_view>
#include <utility>

#include "history/postgres_connection.h"

namespace virav {
namespace {

constexpr std::string_view kSittings =
    "SELECT candidate, candidate_number, extract(epoch FROM marked_at)::bigint, category, test, percentage, "
    "pass_mark, verdict FROM sittings ORDER BY candidate, candidate_number, marked_at, id";

constexpr std::string_view kTests =
    "SELECT category, test, count(*), count(DISTINCT (candidate, candidate_number)), "
    "avg(percentage)::float8, coalesce(stddev_pop(percentage), 0)::float8, "
    "count(*) FILTER (WHERE verdict = 'Passed') FROM sittings GROUP BY category, test ORDER BY category, "
    "test";

constexpr std::string_view kAreas =
    "SELECT area_title, count(*), count(*) FILTER (WHERE result = 'Correct') FROM questions "
    "GROUP BY area_title "
    "ORDER BY count(*) FILTER (WHERE result = 'Correct')::float8 / count(*), count(*) DESC, area_title";

constexpr std::string_view kQuestions =
    "SELECT question_set, number, max(area_title), count(*), count(*) FILTER (WHERE result = 'Correct') "
    "FROM questions GROUP BY question_set, number "
    "ORDER BY count(*) FILTER (WHERE result = 'Correct')::float8 / count(*), count(*) DESC, question_set, "
    "number";

int Count(const PostgresResult& rows, int row, int column) {
    return static_cast<int>(rows.Number(row, column));
}

std::pair<ClassCandidate, ClassSitting> CandidateSittingOfRow(const PostgresResult& rows, int row) {
    ClassCandidate candidate;
    candidate.name = rows.Text(row, 0);
    candidate.number = rows.Text(row, 1);
    ClassSitting sitting;
    sitting.markedAt = rows.Number(row, 2);
    sitting.category = rows.Text(row, 3);
    sitting.test = rows.Text(row, 4);
    sitting.percentage = Count(rows, row, 5);
    sitting.passMark = Count(rows, row, 6);
    sitting.verdict = rows.Text(row, 7);
    return {std::move(candidate), std::move(sitting)};
}

ClassTest TestOfRow(const PostgresResult& rows, int row) {
    ClassTest test;
    test.category = rows.Text(row, 0);
    test.test = rows.Text(row, 1);
    test.sittings = Count(rows, row, 2);
    test.candidates = Count(rows, row, 3);
    test.mean = rows.Real(row, 4);
    test.spread = rows.Real(row, 5);
    test.passed = Count(rows, row, 6);
    return test;
}

AreaShare AreaOfRow(const PostgresResult& rows, int row) {
    AreaShare area;
    area.area = rows.Text(row, 0);
    area.asked = Count(rows, row, 1);
    area.correct = Count(rows, row, 2);
    return area;
}

ClassQuestion ClassQuestionOfRow(const PostgresResult& rows, int row) {
    ClassQuestion question;
    question.set = rows.Text(row, 0);
    question.number = Count(rows, row, 1);
    question.area = rows.Text(row, 2);
    question.asked = Count(rows, row, 3);
    question.correct = Count(rows, row, 4);
    return question;
}

}  // namespace

std::vector<ClassCandidate> GroupByCandidate(std::vector<std::pair<ClassCandidate, ClassSitting>> rows) {
    std::vector<ClassCandidate> candidates;
    for (auto& [who, sitting] : rows) {
        if (candidates.empty() || candidates.back().name != who.name || candidates.back().number != who.number) {
            candidates.push_back(std::move(who));
        }
        candidates.back().sittings.push_back(std::move(sitting));
    }
    for (ClassCandidate& candidate : candidates) {
        std::map<std::pair<std::string, std::string>, TestTrend> trends;
        for (const ClassSitting& sitting : candidate.sittings) {
            TestTrend& trend = trends[{sitting.category, sitting.test}];
            trend.category = sitting.category;
            trend.test = sitting.test;
            trend.passMark = sitting.passMark;
            trend.sittings.push_back(SittingPoint{sitting.markedAt, sitting.percentage, sitting.verdict});
        }
        for (auto& [key, trend] : trends) {
            candidate.tests.push_back(std::move(trend));
        }
    }
    return candidates;
}

ClassReport ReadClassReport(PostgresConnection& connection) {
    ClassReport report;
    // One snapshot, so that a sitting sent while the report is read is in all of its parts or in none.
    InTransaction(connection, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", [&] {
        auto sittings = QueryRows(connection, kSittings, CandidateSittingOfRow);
        report.sittingCount = static_cast<int>(sittings.size());
        report.candidates = GroupByCandidate(std::move(sittings));
        report.tests = QueryRows(connection, kTests, TestOfRow);
        report.areas = QueryRows(connection, kAreas, AreaOfRow);
        report.questions = QueryRows(connection, kQuestions, ClassQuestionOfRow);
    });
    return report;
}

}  // namespace virav
