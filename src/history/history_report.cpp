#include "history/history_report.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <span>

namespace virav {
namespace {

constexpr std::string_view kCorrect = "Correct";
constexpr std::string_view kUnknownArea = "(no area title)";

std::vector<TestTrend> TrendsOf(const std::vector<StoredSitting>& sittings) {
    std::map<std::pair<std::string, std::string>, TestTrend> byTest;
    for (const StoredSitting& stored : sittings) {
        const Sitting& sitting = stored.sitting;
        TestTrend& trend = byTest[{sitting.category, sitting.test}];
        trend.category = sitting.category;
        trend.test = sitting.test;
        if (stored.passMark) {
            trend.passMark = stored.passMark;
        }
        trend.sittings.push_back({stored.markedAt, sitting.percentage, sitting.verdict});
    }
    std::vector<TestTrend> trends;
    for (auto& [key, trend] : byTest) {
        trends.push_back(std::move(trend));
    }
    return trends;
}

std::vector<AreaShare> WorstAreas(std::span<const StoredSitting> recent, int limit) {
    std::map<std::string, AreaShare> byArea;
    for (const StoredSitting& stored : recent) {
        for (const SittingQuestion& question : stored.sitting.questions) {
            const std::string area = question.areaTitle.empty() ? std::string(kUnknownArea) : question.areaTitle;
            AreaShare& share = byArea[area];
            share.area = area;
            ++share.asked;
            share.correct += question.result == kCorrect ? 1 : 0;
        }
    }
    std::vector<AreaShare> areas;
    for (auto& [name, share] : byArea) {
        areas.push_back(std::move(share));
    }
    // Compared as exact fractions, so that shares that round to the same percentage still rank by their true
    // size; among equal shares the area asked more often is the surer weakness and comes first.
    std::stable_sort(areas.begin(), areas.end(), [](const AreaShare& a, const AreaShare& b) {
        const long long left = static_cast<long long>(a.correct) * b.asked;
        const long long right = static_cast<long long>(b.correct) * a.asked;
        return left != right ? left < right : a.asked > b.asked;
    });
    if (areas.size() > static_cast<std::size_t>(limit)) {
        areas.resize(static_cast<std::size_t>(limit));
    }
    return areas;
}

std::vector<MissedQuestion> MostMissed(const std::vector<StoredSitting>& sittings, int limit) {
    std::map<std::pair<std::string, int>, MissedQuestion> byQuestion;
    for (const StoredSitting& stored : sittings) {
        for (const SittingQuestion& question : stored.sitting.questions) {
            MissedQuestion& missed = byQuestion[{question.set, question.number}];
            missed.set = question.set;
            missed.number = question.number;
            if (!question.areaTitle.empty()) {
                missed.area = question.areaTitle;
            }
            ++missed.asked;
            missed.missed += question.result == kCorrect ? 0 : 1;
        }
    }
    std::vector<MissedQuestion> questions;
    for (auto& [key, missed] : byQuestion) {
        if (missed.missed > 0) {
            questions.push_back(std::move(missed));
        }
    }
    // Missed most often first; among equals, the one asked less often was missed the more surely.
    std::stable_sort(questions.begin(), questions.end(), [](const MissedQuestion& a, const MissedQuestion& b) {
        return a.missed != b.missed ? a.missed > b.missed : a.asked < b.asked;
    });
    if (questions.size() > static_cast<std::size_t>(limit)) {
        questions.resize(static_cast<std::size_t>(limit));
    }
    return questions;
}

}  // namespace

HistoryReport BuildHistoryReport(const std::vector<StoredSitting>& sittings, const ReportLimits& limits) {
    HistoryReport report;
    report.sittingCount = static_cast<int>(sittings.size());
    report.tests = TrendsOf(sittings);
    const std::size_t recentCount = std::min(sittings.size(), static_cast<std::size_t>(limits.recentSittings));
    report.recentSittings = static_cast<int>(recentCount);
    report.worstAreas =
        WorstAreas(std::span<const StoredSitting>(sittings).last(recentCount), limits.areas);
    report.mostMissed = MostMissed(sittings, limits.questions);
    return report;
}

std::string LocalDateTime(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace virav
