#include "catalogue/draw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_files.h"
#include "catalogue/draw_steps.h"
#include "catalogue/question_links.h"
#include "record/numeric.h"
#include "temp_tree.h"

namespace virav {
namespace {

using ::testing::ElementsAreArray;
using testing::TempTree;

struct LinkedQuestion {
    const char* level;
    const char* points;
};

// A test "Test 3" in category "Radio Theory" linking the given questions of set "Regulations", numbered
// from 1.
void WriteTest(const TempTree& tree, const std::string& definition,
               const std::vector<LinkedQuestion>& questions) {
    tree.Write("TestSets/Radio Theory/Test 3Set/TestData.txt", definition);
    std::string links;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        links += "1, Regulations, " + std::to_string(number) + ", 0\r\n";
        tree.AddQuestion("Regulations", number, questions[i].level, questions[i].points);
    }
    tree.Write("TestSets/Radio Theory/Test 3Set/QuestionLink.txt", links);
}

std::unique_ptr<TestRecord> RecordFor(const char* category) {
    auto record = std::make_unique<TestRecord>();
    record->CategoryName = category;
    return record;
}

std::vector<std::string> SlotPoints(const TestRecord& record) {
    std::vector<std::string> points;
    for (long long slot = 0; slot <= 100 && !record.QuestionLevels[slot].empty(); ++slot) {
        points.push_back(record.QuestionPoints[slot]);
    }
    return points;
}

TEST(PrepareTest, DrawsTheWorkedExample) {
    TempTree tree;
    std::vector<LinkedQuestion> questions;
    // Low pool in link order; the scripted source always takes the first undrawn row.
    for (const char* points : {"2", "1", "3", "2", "3", "2", "2", "1", "1"}) {
        questions.push_back({"Low", points});
    }
    for (const char* points : {"3", "3", "2", "3", "3", "3", "2", "3", "2", "2"}) {
        questions.push_back({"Medium", points});
    }
    for (const char* points : {"3", "3", "3", "3"}) {
        questions.push_back({"High", points});
    }
    WriteTest(tree, "1\r\n20\r\n50\r\n30\r\n2\r\n70\r\n", questions);
    auto record = RecordFor("Radio Theory");
    ScriptedRandom random(std::vector<double>(18, 0.0));

    const DrawResult result = PrepareTest(*record, tree.Root(), "Test 3", random);

    ASSERT_EQ(result.outcome, DrawOutcome::Drawn) << result.message;
    EXPECT_EQ(record->HighTarget, 9);
    EXPECT_EQ(record->MediumTarget, 22);
    EXPECT_EQ(record->LowTarget, 14);
    EXPECT_EQ(record->LowCount, 7);
    EXPECT_EQ(record->MediumCount, 8);
    EXPECT_EQ(record->HighCount, 3);
    EXPECT_EQ(record->LowOvershoot, 1);
    EXPECT_EQ(record->MediumOvershoot, 1);
    EXPECT_EQ(record->HighPointsTotal, 12);
    // 8 Medium, Low picks 0-2, 3 High, Low picks 3-6; the 1-point Low question in slot 9 is trimmed away.
    const std::vector<std::string> expected{"3", "3", "2", "3", "3", "3", "2", "3", "2",
                                            "3", "3", "3", "3", "2", "3", "2", "2"};
    EXPECT_THAT(SlotPoints(*record), ElementsAreArray(expected));
    EXPECT_EQ(record->QuestionLevels[8], "Low");
    EXPECT_EQ(record->QuestionNumbers[8], 1);
    EXPECT_EQ(record->QuestionNumbers[9], 3) << "Low pick 2 moved up into the trimmed slot";
    EXPECT_EQ(record->QuestionLevels[10], "High");
    EXPECT_EQ(record->QuestionSets[16], "Regulations");
    EXPECT_EQ(record->QuestionLevels[17], "");
    EXPECT_EQ(record->ElapsedMinutes, 0);
}

TEST(SetTargets, SplitsTheBudgetAndGivesTheRestToLow) {
    struct Case {
        const char *high, *medium, *low, *code;
        double highTarget, mediumTarget, lowTarget;
    };
    const Case cases[] = {
        {"20", "50", "30", "2", 9, 22, 14},  // 13 + Int(45 - 44)
        {"33", "33", "34", "4", 4, 4, 7},    // 5 + 2
        {"25", "25", "25", "1", 7, 7, 16},   // percentages under 100 leave the rest to Low
        {"0", "0", "100", "6", 0, 0, 20},    // any other code is 40 minutes
        {"12.5", "50", "37.5", "3", 7, 30, 23},
    };
    for (const Case& c : cases) {
        auto record = std::make_unique<TestRecord>();
        record->HighPercent = c.high;
        record->MediumPercent = c.medium;
        record->LowPercent = c.low;
        record->DurationCode = c.code;
        DecodeDuration(*record);
        SetTargets(*record);
        EXPECT_EQ(record->HighTarget, c.highTarget) << c.high << "/" << c.medium << "/" << c.low;
        EXPECT_EQ(record->MediumTarget, c.mediumTarget) << c.high << "/" << c.medium << "/" << c.low;
        EXPECT_EQ(record->LowTarget, c.lowTarget) << c.high << "/" << c.medium << "/" << c.low;
    }
}

TEST(ApplyCaps, PassesWhatALevelCannotTakeDownTheLine) {
    struct Case {
        const char* comment;
        Int16 highTotal, mediumTotal, lowTotal;
        double high, medium, low;
        bool drawable;
        double highAfter, mediumAfter, lowAfter;
    };
    const Case cases[] = {
        {"no cap", 50, 50, 50, 9, 22, 14, true, 9, 22, 14},
        {"High 9 over 10 - 3 moves 2 to Medium", 10, 50, 50, 9, 22, 14, true, 7, 24, 14},
        {"and Medium over its own cap moves on to Low", 10, 26, 50, 9, 22, 14, true, 7, 23, 15},
        {"a target of 0 is never capped", 0, 50, 50, 0, 22, 14, true, 0, 22, 14},
        {"Low 8 over 10 - 3 is a spread shortage", 50, 50, 10, 0, 0, 8, false, 0, 0, 7},
    };
    for (const Case& c : cases) {
        auto record = std::make_unique<TestRecord>();
        record->HighPointsTotal = c.highTotal;
        record->MediumPointsTotal = c.mediumTotal;
        record->LowPointsTotal = c.lowTotal;
        record->HighTarget = c.high;
        record->MediumTarget = c.medium;
        record->LowTarget = c.low;
        EXPECT_EQ(ApplyCaps(*record), c.drawable) << c.comment;
        EXPECT_EQ(record->HighTarget, c.highAfter) << c.comment;
        EXPECT_EQ(record->MediumTarget, c.mediumAfter) << c.comment;
        EXPECT_EQ(record->LowTarget, c.lowAfter) << c.comment;
    }
}

TEST(DrawLevel, PicksUniformlyAmongTheRowsNotYetDrawn) {
    auto record = std::make_unique<TestRecord>();
    LevelView low = LowLevel(*record);
    for (Int16 row = 0; row < 4; ++row) {
        low.poolPoints[row] = "1";
    }
    low.poolCount = 4;
    low.target = 4;
    // 0.99 takes the last of 4 undrawn rows (row 3), then of the 3 left [0,1,2]: 0.5 -> row 1, 0.0 -> row 0,
    // and the only row left, 2, last: every row, the pool's last one included, is drawn exactly once.
    ScriptedRandom random({0.99, 0.5, 0.0, 0.7});
    ASSERT_TRUE(DrawLevel(low, 0, random));
    EXPECT_EQ(low.picks[0], 3);
    EXPECT_EQ(low.picks[1], 1);
    EXPECT_EQ(low.picks[2], 0);
    EXPECT_EQ(low.picks[3], 2);
    EXPECT_EQ(low.count, 4);
    EXPECT_EQ(low.overshoot, 0);
    EXPECT_EQ(low.retries, 0);

    low.target = 5;  // one point more than the pool holds
    ScriptedRandom again({0.1, 0.1, 0.1, 0.1});
    EXPECT_FALSE(DrawLevel(low, 0, again)) << "a used-up pool is a shortage";
}

TEST(DrawLevel, StartsFromThePassedOnOvershootAndSkipsAZeroTarget) {
    auto record = std::make_unique<TestRecord>();
    LevelView medium = MediumLevel(*record);
    medium.poolPoints[0] = "3";
    medium.poolPoints[1] = "3";
    medium.poolCount = 2;
    medium.target = 4;
    ScriptedRandom random({0.0, 0.0});
    ASSERT_TRUE(DrawLevel(medium, 1, random));
    EXPECT_EQ(medium.count, 1) << "1 passed on + 3 reaches the target of 4 with one question";
    EXPECT_EQ(medium.overshoot, 0);

    medium.target = 0;
    ScriptedRandom unused({});
    ASSERT_TRUE(DrawLevel(medium, 3, unused));
    EXPECT_EQ(medium.count, 0);
    EXPECT_EQ(medium.overshoot, 0) << "a level with target 0 passes nothing on";
}

TEST(TrimOvershoot, RemovesLowValueQuestionsInSlotOrder) {
    struct Case {
        const char* comment;
        double overshoot;
        std::vector<std::string> before, after;
    };
    const Case cases[] = {
        {"overshoot 1 removes the first 1-point question", 1, {"3", "1", "2", "1"}, {"3", "2", "1"}},
        {"overshoot 2 with one 1-point question leaves 1 over", 2, {"3", "1", "3"}, {"3", "3"}},
        {"overshoot 2 with no 1-point question removes the first 2",
         2,
         {"3", "2", "3", "2"},
         {"3", "3", "2"}},
        {"a question moved up is not examined in the same pass",
         2,
         {"3", "3", "3", "1", "1", "3", "3", "3", "3", "1"},
         {"3", "3", "3", "1", "3", "3", "3", "3"}},
        {"a pass never removes more points than remain over", 3, {"2", "2", "2", "3"}, {"2", "2", "3"}},
    };
    for (const Case& c : cases) {
        auto record = std::make_unique<TestRecord>();
        for (std::size_t slot = 0; slot < c.before.size(); ++slot) {
            record->QuestionLevels[static_cast<long long>(slot)] = "Medium";
            record->QuestionPoints[static_cast<long long>(slot)] = c.before[slot];
            record->QuestionSets[static_cast<long long>(slot)] = "S";
            record->QuestionNumbers[static_cast<long long>(slot)] = static_cast<Int16>(slot + 1);
        }
        record->MediumCount = static_cast<double>(c.before.size());
        record->HighOvershoot = c.overshoot;
        TrimOvershoot(*record);
        EXPECT_THAT(SlotPoints(*record), ElementsAreArray(c.after)) << c.comment;
    }
}

TEST(PrepareTest, KeepsDisabledQuestionsOutButCountsTheirPoints) {
    TempTree tree;
    WriteTest(tree, "1\r\n0\r\n0\r\n100\r\n4\r\n70\r\n", std::vector<LinkedQuestion>(20, {"Low", "1"}));
    // Question 3 is disabled; 4 differs in case only; 5 comes after the record with number 0.
    tree.Write("History/Disabled.txt",
               "3\r\nRegulations\r\n4\r\nregulations\r\n0\r\nRegulations\r\n5\r\nRegulations\r\n");
    auto record = RecordFor("Radio Theory");
    SeededRandom random(7);
    const DrawResult result = PrepareTest(*record, tree.Root(), "Test 3", random);
    ASSERT_EQ(result.outcome, DrawOutcome::Drawn) << result.message;
    EXPECT_EQ(record->LowPointsTotal, 20);
    EXPECT_EQ(record->LowPoolCount, 19);
    for (long long row = 0; row < record->LowPoolCount; ++row) {
        EXPECT_NE(record->LowPoolNumbers[row], 3);
    }
    EXPECT_THAT(SlotPoints(*record), ::testing::SizeIs(15));
}

TEST(PrepareTest, ReportsShortagesWithTheirMessages) {
    struct Case {
        const char* comment;
        const char* definition;
        std::vector<LinkedQuestion> questions;
        const char* disabled;
        std::string message;
    };
    const std::vector<LinkedQuestion> tenLowOnes(10, {"Low", "1"});
    std::vector<LinkedQuestion> mediumMostlyDisabled(12, {"Medium", "2"});
    mediumMostlyDisabled.push_back({"Low", "1"});
    const Case cases[] = {
        {"Low 8 above a total of 10 - 3", "1\r\n0\r\n0\r\n100\r\n6\r\n70\r\n", tenLowOnes, "",
         std::string(kSpreadShortageMessage)},
        {"Medium pool used up by disabled questions", "1\r\n0\r\n100\r\n0\r\n4\r\n70\r\n",
         mediumMostlyDisabled,
         "1\r\nRegulations\r\n2\r\nRegulations\r\n3\r\nRegulations\r\n4\r\nRegulations\r\n5\r\nRegulations\r"
         "\n"
         "6\r\nRegulations\r\n7\r\nRegulations\r\n8\r\nRegulations\r\n9\r\nRegulations\r\n",
         LevelShortageMessage("Medium")},
        {"the Low word is in lower case", "1\r\n0\r\n0\r\n100\r\n4\r\n70\r\n",
         std::vector<LinkedQuestion>(20, {"Low", "1"}),
         "1\r\nRegulations\r\n2\r\nRegulations\r\n3\r\nRegulations\r\n4\r\nRegulations\r\n5\r\nRegulations\r"
         "\n"
         "6\r\nRegulations\r\n7\r\nRegulations\r\n8\r\nRegulations\r\n9\r\nRegulations\r\n",
         LevelShortageMessage("low")},
    };
    for (const Case& c : cases) {
        TempTree tree;
        WriteTest(tree, c.definition, c.questions);
        tree.Write("History/Disabled.txt", c.disabled);
        auto record = RecordFor("Radio Theory");
        SeededRandom random(1);
        const DrawResult result = PrepareTest(*record, tree.Root(), "Test 3", random);
        EXPECT_EQ(result.outcome, DrawOutcome::Shortage) << c.comment;
        EXPECT_EQ(result.message, c.message) << c.comment;
    }
    EXPECT_EQ(LevelShortageMessage("low"),
              "There is a shortage of low Level Questions in this set. As a result a test could not be set.");
}

TEST(PrepareTest, FailsOnBadOrOversizedData) {
    struct Case {
        const char* comment;
        std::string links;
        const char* points;
    };
    std::string twentyLinks, links2002, links1502;
    for (int number = 1; number <= 20; ++number) {
        twentyLinks += "1, Regulations, " + std::to_string(number) + ", 0\r\n";
    }
    for (int i = 0; i < 2002; ++i) {
        links2002 += "1, Regulations, 1, 0\r\n";
    }
    for (int i = 0; i < 1502; ++i) {
        links1502 += "1, Regulations, 1, 0\r\n";
    }
    const Case cases[] = {
        {"a missing level file", twentyLinks + "1, Regulations, 21, 0\r\n", "1"},
        {"a set name that leaves the data root", twentyLinks + "1, ../../etc, 1, 0\r\n", "1"},
        {"more than 2001 link records", links2002, "1"},
        {"more than 1501 links to read levels for", links1502, "1"},
        {"a drawn question whose points are not a whole number", twentyLinks, "1x"},
        {"a record cut short", twentyLinks + "1, Regulations\r\n", "1"},
    };
    for (const Case& c : cases) {
        TempTree tree;
        // Twenty Low questions for a 15-point Low target, so that only the fault under test can stop the
        // draw.
        WriteTest(tree, "1\r\n0\r\n0\r\n100\r\n4\r\n70\r\n",
                  std::vector<LinkedQuestion>(20, {"Low", c.points}));
        tree.Write("TestSets/Radio Theory/Test 3Set/QuestionLink.txt", c.links);
        auto record = RecordFor("Radio Theory");
        SeededRandom random(1);
        const DrawResult result = PrepareTest(*record, tree.Root(), "Test 3", random);
        EXPECT_EQ(result.outcome, DrawOutcome::Failure) << c.comment << ": " << result.message;
    }
    auto record = RecordFor("Radio Theory");
    SeededRandom random(1);
    TempTree empty;
    EXPECT_EQ(PrepareTest(*record, empty.Root(), "Test 3", random).outcome, DrawOutcome::Failure)
        << "a missing QuestionLink.txt";
}

// The path of the last level file asked for stays in the record, however the reading ends.
TEST(PrepareTest, KeepsThePathOfTheLastLevelFileAskedFor) {
    struct Case {
        const char* comment;
        const char* removed;  // below QuestionSet/Regulations, or nothing
        DrawOutcome outcome;
        int lastNumber;
    };
    const Case cases[] = {
        {"a test drawn", nullptr, DrawOutcome::Drawn, 20},
        {"a missing level file", "Level/Level11.txt", DrawOutcome::Failure, 12},
        {"a missing points file", "Points/Points11.txt", DrawOutcome::Failure, 12},
    };
    for (const Case& c : cases) {
        TempTree tree;
        WriteTest(tree, "1\r\n0\r\n0\r\n100\r\n4\r\n70\r\n", std::vector<LinkedQuestion>(20, {"Low", "1"}));
        if (c.removed != nullptr) {
            std::filesystem::remove(tree.Path() / "QuestionSet/Regulations" / c.removed);
        }
        auto record = RecordFor("Radio Theory");
        SeededRandom random(1);
        EXPECT_EQ(PrepareTest(*record, tree.Root(), "Test 3", random).outcome, c.outcome) << c.comment;
        EXPECT_EQ(std::filesystem::path(record->LevelFilePath),
                  tree.Root().LevelFile("Regulations", c.lastNumber))
            << c.comment;
    }
}

// Links take turns among more sets than are kept open, some named alike but for their first bytes.
TEST(ReadLinkLevelsAndPoints, ReadsEachLinkFromItsOwnSet) {
    TempTree tree;
    // Four names of one length that end in the same eight bytes, short names, and eleven sets in all.
    const std::string sets[] = {"Alpha Regulations",
                                "Bravo Regulations",
                                "Gamma Regulations",
                                "Delta Regulations",
                                "S",
                                "Set 1",
                                "Set 2",
                                "Set 3",
                                "Set 4",
                                "Set 5",
                                "Set 6"};
    std::string links;
    for (int round = 1; round <= 2; ++round) {
        for (std::size_t set = 0; set < std::size(sets); ++set) {
            tree.AddQuestion(sets[set], round, set % 2 == 0 ? "Low" : "High", std::to_string(set));
            links += "1, " + sets[set] + ", " + std::to_string(round) + ", 0\r\n";
        }
    }
    tree.Write("TestSets/Radio Theory/Test 3Set/QuestionLink.txt", links);
    auto record = RecordFor("Radio Theory");

    ReadQuestionLinks(*record, tree.Root(), "Radio Theory", "Test 3");
    ReadLinkLevelsAndPoints(*record, tree.Root());

    for (long long row = 0; row < 2 * static_cast<long long>(std::size(sets)); ++row) {
        const auto set = static_cast<std::size_t>(row) % std::size(sets);
        EXPECT_EQ(record->LinkLevels[row], set % 2 == 0 ? "Low" : "High") << sets[set] << " in row " << row;
        EXPECT_EQ(record->LinkPoints[row], std::to_string(set)) << sets[set] << " in row " << row;
    }
}

// The link table holds 2001 records and the levels of 1501 links; a list that fills either to its last row
// draws, one record more does not.
TEST(PrepareTest, DrawsFromLinkListsThatFillTheTableToItsLastRow) {
    struct Case {
        const char* comment;
        int links;
        int recordsAfterTheEnd;  // from a record with no set name, which ends the links, on
        DrawOutcome outcome;
    };
    const Case cases[] = {
        {"1501 links, the most whose levels are held", 1501, 0, DrawOutcome::Drawn},
        {"1502 links", 1502, 0, DrawOutcome::Failure},
        {"1501 links and records up to the 2001st", 1501, 500, DrawOutcome::Drawn},
        {"a 2002nd record", 1501, 501, DrawOutcome::Failure},
    };
    TempTree tree;
    WriteTest(tree, "1\r\n0\r\n0\r\n100\r\n4\r\n70\r\n", std::vector<LinkedQuestion>(20, {"Low", "1"}));
    for (const Case& c : cases) {
        std::string links;
        for (int row = 0; row < c.links; ++row) {
            links += "1, Regulations, " + std::to_string(row % 20 + 1) + ", 0\r\n";
        }
        links += c.recordsAfterTheEnd == 0 ? "" : "1, , 0, 0\r\n";
        for (int row = 1; row < c.recordsAfterTheEnd; ++row) {
            links += "1, Regulations, 1, 0\r\n";
        }
        tree.Write("TestSets/Radio Theory/Test 3Set/QuestionLink.txt", links);
        auto record = RecordFor("Radio Theory");
        SeededRandom random(1);
        const DrawResult result = PrepareTest(*record, tree.Root(), "Test 3", random);
        EXPECT_EQ(result.outcome, c.outcome) << c.comment << ": " << result.message;
        if (c.outcome == DrawOutcome::Drawn) {
            EXPECT_EQ(record->LowPointsTotal, c.links)
                << c.comment << ": every link counts, the last one too";
        }
    }
}

TEST(PrepareTest, RowsOfAnEarlierFailedPreparationDoNotJoinThePools) {
    TempTree tree;
    WriteTest(tree, "1\r\n0\r\n0\r\n100\r\n4\r\n70\r\n", std::vector<LinkedQuestion>(20, {"Low", "1"}));
    auto record = RecordFor("Radio Theory");
    for (long long row = 20; row <= 500; ++row) {
        record->LinkLevels[row] = "Low";  // left over by a longer test whose exam window never loaded
        record->LinkPoints[row] = "1";
    }
    SeededRandom random(3);
    ASSERT_EQ(PrepareTest(*record, tree.Root(), "Test 3", random).outcome, DrawOutcome::Drawn);
    EXPECT_EQ(record->LowPoolCount, 20);
    for (long long slot = 0; !record->QuestionLevels[slot].empty(); ++slot) {
        EXPECT_EQ(record->QuestionSets[slot], "Regulations");
    }
}

TEST(PrepareTest, TheSameSeedDrawsTheSameTest) {
    TempTree tree;
    std::vector<LinkedQuestion> questions(30, {"Low", "1"});
    questions.insert(questions.end(), 30, {"Medium", "2"});
    questions.insert(questions.end(), 20, {"High", "3"});
    WriteTest(tree, "1\r\n20\r\n50\r\n30\r\n2\r\n70\r\n", questions);
    auto first = RecordFor("Radio Theory");
    auto second = RecordFor("Radio Theory");
    SeededRandom randomA(42), randomB(42);
    ASSERT_EQ(PrepareTest(*first, tree.Root(), "Test 3", randomA).outcome, DrawOutcome::Drawn);
    ASSERT_EQ(PrepareTest(*second, tree.Root(), "Test 3", randomB).outcome, DrawOutcome::Drawn);
    for (long long slot = 0; slot <= 100; ++slot) {
        EXPECT_EQ(first->QuestionNumbers[slot], second->QuestionNumbers[slot]) << slot;
    }
}

}  // namespace
}  // namespace virav
