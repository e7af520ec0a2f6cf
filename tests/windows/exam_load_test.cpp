#include "exam/exam_load.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "exam/exam_window.h"
#include "exam/exam_window_design.h"
#include "harness.h"
#include "record/run_error.h"
#include "windows/colours.h"

namespace virav {
namespace {

using testing::CountingRandom;
using testing::Harness;
using testing::StandardQuestion;
using Strings = std::vector<std::string>;

TEST(ExamLoad, TotalsThePointsAndShowsTwoMinutesPerPoint) {
    Harness h;
    Window& exam = h.LoadStandardTest();  // points "2", "3" and "1"
    EXPECT_EQ(h.Record().TotalPoints, 6);
    EXPECT_EQ(exam("Label5").text, "12");
}

TEST(ExamLoad, LeavesTheWindowWaitingForStart) {
    Harness h;
    h.Record().CurrentQuestion = 0;
    h.Record().LinkLevels[500] = "Low";
    h.Record().LinkPoints[3] = "2";
    Window& exam = h.LoadStandardTest();
    const TestRecord& record = h.Record();
    EXPECT_EQ(record.CurrentQuestion, 0);
    EXPECT_EQ(record.TestStarted, 0);
    EXPECT_EQ(record.StartFlashPhase, 0);
    EXPECT_EQ(record.TagStates[0], 8);
    EXPECT_EQ(record.ChosenLetters[0], "");
    EXPECT_EQ(record.LinkLevels[500], "") << "the draw's working lists are cleared";
    EXPECT_EQ(record.LinkPoints[3], "");
    EXPECT_EQ(record.QuestionTexts[0], StandardQuestion(1).question);
    EXPECT_EQ(exam("RichTextBox1").text, "") << "no question before Start";
    EXPECT_FALSE(exam("Timer1").enabled);
    EXPECT_TRUE(exam("Timer2").enabled);
    EXPECT_EQ(exam("Timer2").interval, 300);
    EXPECT_EQ(exam("Text1").text, kTutorialAnswer);
    EXPECT_EQ(exam("Text3").text, "Start the test by clicking the flashing green start button. ");
    EXPECT_EQ(exam("Text4").fontName, "Garamond");
    EXPECT_EQ(exam("Label7").fontName, "Arial");
    EXPECT_EQ(exam("Text2").text, "") << "no selection dialog loaded, so no test name";
    for (const char* name : {"Label16", "Label18", "Label20", "Label21", "Label22"}) {
        EXPECT_TRUE(exam(name).enabled) << name;
    }
}

TEST(ExamLoad, OffersTheNumberBoxesOfTheTestsQuestionsOnly) {
    Harness h;
    Window& exam = h.LoadStandardTest();
    for (int box = 0; box < 96; ++box) {
        const Control& number = exam("Text7", box);
        SCOPED_TRACE("Text7(" + std::to_string(box) + ")");
        EXPECT_EQ(number.enabled, box < 3);
        EXPECT_EQ(number.text, box < 3 ? std::to_string(box + 1) : "");
        EXPECT_EQ(number.rect, (Rect{480 + 360 * (box / 32), 360 + 240 * (box % 32), 375, 285}));
    }
    EXPECT_EQ(exam("Text7", 0).background, Colour(colours::kWhite));
    EXPECT_EQ(exam("Text7", 1).background, Colour(SystemColour::Window));
}

TEST(ExamLoad, MaximisesOnAWorkAreaOfExactly12000TwipsOnly) {
    struct Case {
        int workArea;
        bool maximised;
    };
    for (const Case& screen :
         {Case{12000, true}, Case{11999, false}, Case{12001, false}, Case{15360, false}}) {
        SCOPED_TRACE(screen.workArea);
        Harness h;
        h.screen.workAreaWidth = screen.workArea;
        h.LoadStandardTest();
        const Window& exam = h.Loaded("Form1");
        EXPECT_EQ(h.Record().WorkAreaWidth, screen.workArea);
        EXPECT_EQ(exam.state == WindowState::Maximised, screen.maximised);
        if (!screen.maximised) {
            EXPECT_EQ(exam.rect.width, 12000);
            // 12000 x 9000 is the whole window in the design; the client area is taller, so that Cancel
            // is not cut off.
            EXPECT_EQ(exam.rect.height, kExamWindowHeight);
            EXPECT_GE(exam.rect.height, 8880 + 255) << "Command5 fits";
        }
    }
}

TEST(ExamLoad, MaximisingIsANotice) {
    Harness h;
    h.screen.workAreaWidth = 12000;
    h.PutSlots({{"Air Law", 1, "Low", "2"}});
    h.AddQuestion("Air Law", 1, "Low", "2", StandardQuestion(1));
    h.session.windows.Get("Form1");
    EXPECT_EQ(h.Notices(), (Strings{"Form1 load", "Form1 maximise"}));
}

TEST(ExamLoad, DrawsTheBoxOfEachCorrectAnswerFromOneReseed) {
    // Slots 0..3 have four answers, 4..6 three.
    const std::vector<double> numbers{0.0, 0.25, 0.5, 0.99, 0.0, 0.34, 0.99};
    const Strings expected{"a", "b", "c", "d", "a", "b", "c"};
    auto random = std::make_unique<CountingRandom>(numbers);
    CountingRandom& counting = *random;
    Harness h(std::move(random));
    std::vector<testing::DrawnSlot> slots;
    for (int number = 1; number <= 7; ++number) {
        h.AddQuestion("Air Law", number, "Low", "1", StandardQuestion(number <= 4 ? 1 : 3));
        slots.push_back({"Air Law", number, "Low", "1"});
    }
    h.PutSlots(slots);
    h.session.windows.Get("Form1");
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(h.Record().ShownCorrectLetters[slot], expected[static_cast<std::size_t>(slot)]) << slot;
    }
    EXPECT_EQ(h.Record().ShownCorrectLetters[7], "");
    EXPECT_EQ(counting.reseeds, 1);
}

TEST(ExamLoad, PlacesCorrectAnswersInEveryAllowedBoxAboutEquallyOften) {
    TestRecord record;
    for (int slot = 0; slot < 400; ++slot) {
        record.CorrectLetters[slot] = "a";
        record.AnswerDTexts[slot] = slot < 200 ? "four" : "";
    }
    SeededRandom random(11);
    std::map<std::string, int> fourAnswerBoxes, threeAnswerBoxes;
    for (int load = 0; load < 10; ++load) {
        DrawShownCorrectLetters(record, random);
        for (int slot = 0; slot < 400; ++slot) {
            ++(slot < 200 ? fourAnswerBoxes : threeAnswerBoxes)[record.ShownCorrectLetters[slot]];
        }
    }
    EXPECT_EQ(fourAnswerBoxes.size(), 4u);
    EXPECT_EQ(threeAnswerBoxes.size(), 3u) << "a three-answer question never shows its answer in box d";
    for (const auto& [box, count] : fourAnswerBoxes) {
        EXPECT_NEAR(count, 500, 90) << box;
    }
    for (const auto& [box, count] : threeAnswerBoxes) {
        EXPECT_NEAR(count, 667, 100) << box;
    }
}

TEST(ExamLoad, FailsOnAMissingBankFileOrPointsThatAreNotANumber) {
    struct Case {
        const char* name;
        const char* points;
        bool bankFiles;
        ErrorKind kind;
    };
    for (const Case& test : {Case{"missing bank file", "2", false, ErrorKind::FileNotFound},
                             Case{"points not a number", "two", true, ErrorKind::TypeMismatch}}) {
        SCOPED_TRACE(test.name);
        Harness h;
        h.PutSlots({{"Air Law", 1, "Low", test.points}});
        if (test.bankFiles) {
            h.AddQuestion("Air Law", 1, "Low", test.points, StandardQuestion(1));
        }
        try {
            h.session.windows.Get("Form1");
            ADD_FAILURE() << "the load step should fail";
        } catch (const RunError& error) {
            EXPECT_EQ(error.kind(), test.kind);
        }
    }
}

// The texts a failed load read belong to no test. Left in the record, they would make the next, shorter test
// offer number boxes and a Next step into the failed test's questions.
TEST(ExamLoad, AFailedLoadLeavesNoTextsForTheNextTest) {
    Harness h;
    h.AddQuestion("Air Law", 1, "Low", "2", StandardQuestion(1));
    h.AddQuestion("Air Law", 2, "Low", "3", StandardQuestion(2));
    h.PutSlots({{"Air Law", 1, "Low", "2"}, {"Air Law", 2, "Low", "3"}, {"Air Law", 3, "Low", "1"}});
    EXPECT_THROW(OpenExamWindow(h.session), RunError) << "question 3 has no bank files";
    EXPECT_FALSE(h.session.windows.IsLoaded("Form1"));
    EXPECT_EQ(h.Record().QuestionTexts[1], "");
    EXPECT_EQ(h.Record().CorrectLetters[1], "");

    for (const long long slot : {1, 2}) {
        h.Record().QuestionLevels[slot].clear();  // the next draw holds one question only
    }
    OpenExamWindow(h.session);
    Window& exam = h.Loaded("Form1");
    EXPECT_TRUE(exam("Text7", 0).enabled);
    EXPECT_FALSE(exam("Text7", 1).enabled);
    EXPECT_EQ(h.Record().ShownCorrectLetters[1], "");
}

}  // namespace
}  // namespace virav
