#include "headless/script_runner.h"

#include <gtest/gtest.h>

#include "fake_windows.h"
#include "headless/headless_ports.h"
#include "record/run_error.h"

namespace virav {
namespace {

using testing::FakeProgram;

const std::string kStartUp = R"({"window": "Main", "event": "load"})"
                             "\n"
                             R"({"window": "Main", "event": "show"})"
                             "\n";

TEST(ScriptRunnerTest, StartUpNoticesComeBeforeTheFirstCommand) {
    FakeProgram program;
    EXPECT_EQ(program.Run(""), kScriptFinished);
    EXPECT_EQ(program.Output(), kStartUp);
}

TEST(ScriptRunnerTest, AMessageComesBetweenTheNoticesBeforeAndAfterIt) {
    FakeProgram program;
    EXPECT_EQ(program.Run("click Main.Open\n"), kScriptFinished);
    EXPECT_EQ(program.Output(), kStartUp + R"({"window": "Second", "event": "load"})"
                                           "\n"
                                           R"({"window": "Second", "event": "show"})"
                                           "\n"
                                           R"({"message": "Second is open"})"
                                           "\n"
                                           R"({"window": "Second", "event": "hide"})"
                                           "\n");
}

TEST(ScriptRunnerTest, CommandsWriteTheirInputIntoTheModelBeforeTheEvent) {
    FakeProgram program;
    const int status = program.Run(
        "# the candidate's input\n"
        "\n"
        "choose Main.Combo1 M\xC3\xA9t\xC3\xA9o\n"
        "select Main.List1 Two\n"
        "dblclick Main.List1\n"
        "type Main.Combo1 Navigation\n"
        "key Main 65 2\n"
        "key Main.Echo 17\n"
        "click Main\n"
        "click Main.Text7(0)\n");
    EXPECT_EQ(status, kScriptFinished);
    EXPECT_EQ(program.Output(), kStartUp + R"({"message": "Click Combo1 selected 1 text Météo"})"
                                           "\n"
                                           R"({"message": "DoubleClick List1 selected 1 text "})"
                                           "\n"
                                           R"({"message": "Change Combo1 selected -1 text Navigation"})"
                                           "\n"
                                           R"({"message": "KeyDown Main 65 2"})"
                                           "\n"
                                           R"({"message": "KeyDown Echo 17 0"})"
                                           "\n"
                                           R"({"message": "Click Main"})"
                                           "\n"
                                           R"json({"message": "Click Text7(0)"})json"
                                           "\n");
}

TEST(ScriptRunnerTest, TicksRunOnlyWhileTheTimerIsEnabledAndItsWindowLoaded) {
    FakeProgram program;
    const int status = program.Run(
        "tick Main.Timer1 10\n"  // stops itself after three
        "tick Main.Timer1\n"     // stopped: nothing
        "tick Main.Timer2 5\n"   // never started: nothing
        "tick Second.Timer1\n"   // window not loaded: nothing
        "click Main.Open\n"
        "tick Second.Timer1 5\n"  // unloads its window on the first tick
        "state StartFlashPhase\n");
    EXPECT_EQ(status, kScriptFinished);
    EXPECT_EQ(program.Output(), kStartUp + R"({"message": "tick 1"})"
                                           "\n"
                                           R"({"message": "tick 2"})"
                                           "\n"
                                           R"({"message": "tick 3"})"
                                           "\n"
                                           R"({"window": "Second", "event": "load"})"
                                           "\n"
                                           R"({"window": "Second", "event": "show"})"
                                           "\n"
                                           R"({"message": "Second is open"})"
                                           "\n"
                                           R"({"window": "Second", "event": "hide"})"
                                           "\n"
                                           R"({"message": "Second closes"})"
                                           "\n"
                                           R"({"window": "Second", "event": "unload"})"
                                           "\n"
                                           R"({"state": "StartFlashPhase", "value": 3})"
                                           "\n");
}

TEST(ScriptRunnerTest, TheEndOfTheProgramStopsTheScript) {
    FakeProgram program;
    EXPECT_EQ(program.Run("click Main.Quit\nclick Main.Echo\nfrob\n"), kScriptFinished);
    EXPECT_EQ(program.Output(), kStartUp + R"({"end": "end"})"
                                           "\n");
}

TEST(ScriptRunnerTest, AnErrorEscapingAHandlerIsAFault) {
    FakeProgram program;
    EXPECT_EQ(program.Run("click Main.Broken\nclick Main.Echo\n"), kProgramFault);
    EXPECT_EQ(program.Output(), kStartUp +
                                    R"({"error": "line 1: the program failed: File not found: Primary.txt"})"
                                    "\n");
}

void StartAndFail(Session& session) {
    session.windows.Show("Main");
    throw RunError(ErrorKind::FileNotFound, "File not found: Primary.txt");
}

void StartAndEnd(Session& session) {
    session.windows.Show("Main");
    session.EndProgram("shortage");
}

TEST(ScriptRunnerTest, AFailureAtStartUpIsAFaultAfterTheNoticesSoFar) {
    FakeProgram program;
    EXPECT_EQ(program.Run("click Main.Echo\n", StartAndFail), kProgramFault);
    EXPECT_EQ(program.Output(),
              kStartUp + R"({"error": "start-up: the program failed: File not found: Primary.txt"})"
                         "\n");
}

TEST(ScriptRunnerTest, AProgramThatEndsAtStartUpRunsNoCommand) {
    FakeProgram program;
    EXPECT_EQ(program.Run("click Main.Echo\n", StartAndEnd), kScriptFinished);
    EXPECT_EQ(program.Output(), kStartUp + R"({"end": "shortage"})"
                                           "\n");
}

TEST(ScriptRunnerTest, DumpsAWindowWithItsControlsOrOnlyItsNameWhenNotLoaded) {
    FakeProgram program;
    EXPECT_EQ(program.Run("dump Second\ndump Main\n"), kScriptFinished);
    const std::string output = program.Output();
    EXPECT_NE(output.find(R"({"window": "Second", "loaded": false})"
                          "\n"
                          R"({"window": "Main", "loaded": true, "visible": true, "caption": "Main", )"
                          R"("rect": [0, 0, 6000, 4000], "state": "normal", "bg": "buttonface"})"
                          "\n"
                          R"({"control": "Main.Echo", "kind": "button", "text": "Echo", )"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find(R"json({"control": "Main.Text7(0)", "kind": "label", "text": "1", )json"),
              std::string::npos);
    // Start-up, the two window lines and one line per control of Main.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2 + 2 + 11);
}

struct RefusedLine {
    std::string script;  // the last line is refused
    std::string error;
};

class RefusedLineTest : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(RefusedLineTest, WritesTheErrorAndRunsNothingAfterIt) {
    FakeProgram program;
    EXPECT_EQ(program.Run(GetParam().script + "\nclick Main.Echo\n"), kScriptRejected);
    const std::string output = program.Output();
    const std::string lastLine = output.substr(output.rfind('\n', output.size() - 2) + 1);
    EXPECT_EQ(lastLine, R"({"error": ")" + GetParam().error + "\"}\n");
    EXPECT_EQ(output.find("Click Echo"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedLineTest,
    ::testing::Values(
        RefusedLine{"frob Main.Echo", R"(line 1: unknown command \"frob\")"},
        RefusedLine{"# comment\n\nclick Main.Off", "line 3: Main.Off cannot be used: it is disabled"},
        RefusedLine{"click Nowhere.Echo", "line 1: there is no window Nowhere"},
        RefusedLine{"dump Nowhere", "line 1: there is no window Nowhere"},
        RefusedLine{"tick Nowhere.Timer1", "line 1: there is no window Nowhere"},
        RefusedLine{"click Main.Nothing", "line 1: the window Main has no control Nothing"},
        RefusedLine{"click Main.Gone", "line 1: Main.Gone cannot be used: it is not visible"},
        RefusedLine{"click Second.Label1",
                    "line 1: Second.Label1 cannot be used: the window Second is not loaded"},
        RefusedLine{"dump Second.Label1",
                    "line 1: Second.Label1 cannot be used: the window Second is not loaded"},
        RefusedLine{"close Second", "line 1: Second cannot be used: the window Second is not loaded"},
        RefusedLine{"click Main.Open\nclick Second.Label1",
                    "line 2: Second.Label1 cannot be used: the window Second is not visible"},
        RefusedLine{"choose Main.Combo1 Navigation", R"(line 1: Main.Combo1 has no entry \"Navigation\")"},
        RefusedLine{"select Main.List1 one", R"(line 1: Main.List1 has no entry \"one\")"},
        RefusedLine{"choose Main.Echo Air Law", "line 1: Main.Echo is a button, not a list or a drop-down"},
        RefusedLine{"type Main.List1 Two", "line 1: Main.List1 is a listbox, not a drop-down"},
        RefusedLine{"tick Main.Echo", "line 1: Main.Echo is a button, not a timer"},
        RefusedLine{"state Nothing", R"(line 1: the test record has no field \"Nothing\")"},
        RefusedLine{"state TagStates(76)", "line 1: index 76 is outside TagStates(0 to 75)"}));

// The close button: the behaviour hears Close first; a window it leaves loaded is unloaded, and with no
// window left on the screen the program ends.
TEST(ScriptRunnerTest, CloseTellsTheWindowThenUnloadsItAndEndsWithTheLastOne) {
    FakeProgram program;
    EXPECT_EQ(program.Run("close Main\nclick Main.Echo\n"), kScriptFinished);
    EXPECT_EQ(program.Output(), kStartUp + R"({"message": "Close Main"})"
                                           "\n"
                                           R"({"window": "Main", "event": "unload"})"
                                           "\n"
                                           R"({"end": "closed"})"
                                           "\n");
}

TEST(ScriptRunnerTest, ARefusedChoiceLeavesTheListAsItWas) {
    FakeProgram program;
    EXPECT_EQ(program.Run("choose Main.Combo1 Air Law\nchoose Main.Combo1 Navigation\n"), kScriptRejected);
    const Control& combo = (*program.GetSession().windows.FindLoaded("Main"))("Combo1");
    EXPECT_EQ(combo.selected, 0);
    EXPECT_EQ(combo.text, "Air Law");
}

TEST(VirtualScreenTest, CountsFifteenTwipsAPixelAndOffersTheWholeWidth) {
    VirtualScreen screen(800, 600);
    EXPECT_EQ(screen.ScreenTwips().widthTwips, 12000);
    EXPECT_EQ(screen.ScreenTwips().heightTwips, 9000);
    EXPECT_EQ(screen.WorkAreaWidthTwips(), 12000);
}

}  // namespace
}  // namespace virav
