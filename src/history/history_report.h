#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/history_reader.h"

namespace virav {

struct SittingPoint {
    std::int64_t markedAt = 0;  // Unix seconds
    int percentage = 0;
    std::string verdict;
};

// The sittings of one test, oldest first.
struct TestTrend {
    std::string category;
    std::string test;
    std::optional<int> passMark;  // of the latest sitting that knew it
    std::vector<SittingPoint> sittings;
    // The last percentage less the first: what the candidate gained (or lost) since starting on this test.
    int Change() const { return sittings.empty() ? 0 : sittings.back().percentage - sittings.front().percentage; }
};

struct AreaShare {
    std::string area;
    int correct = 0;
    int asked = 0;
    // Rounded down, as the result window rounds a percentage.
    int Percent() const { return asked == 0 ? 0 : 100 * correct / asked; }
};

struct MissedQuestion {
    std::string set;
    int number = 0;
    std::string area;  // as the latest sitting that asked it knew it
    int missed = 0;    // answered wrongly or not at all
    int asked = 0;
};

struct HistoryReport {
    int sittingCount = 0;
    std::vector<TestTrend> tests;  // by category, then test
    int recentSittings = 0;        // how many sittings the areas were judged over
    std::vector<AreaShare> worstAreas;
    std::vector<MissedQuestion> mostMissed;
};

struct ReportLimits {
    int recentSittings = 10;  // the worst areas are judged over the last this many sittings
    int areas = 5;
    int questions = 10;
};

// What a candidate revises from: the trend per test, the areas answered worst lately (lowest share correct
// first, the more often asked first among equals) and the questions missed most often over all sittings.
// A question counts as missed when it was not answered correctly, as on the printed list of the result.
HistoryReport BuildHistoryReport(const std::vector<StoredSitting>& sittings, const ReportLimits& limits = {});

// "2026-03-01 14:05" in the local time zone.
std::string LocalDateTime(std::int64_t unixSeconds);

}  // namespace virav
