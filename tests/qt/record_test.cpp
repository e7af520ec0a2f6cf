// A sitting in the real windows on the sample tree, recorded as the candidate works the widgets, then
// replayed by the scripted runner from the recorded file alone: the replay must end where the sitting ended.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "gui_fixture.h"
#include "headless/headless_ports.h"
#include "headless/record_fields.h"
#include "headless/script_output.h"
#include "headless/script_runner.h"
#include "headless/window_dump.h"
#include "program/register_windows.h"
#include "qt/sitting_recording.h"
#include "windows/window_names.h"

namespace virav::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 11;

// Every window, loaded or not, as the runner dumps it, and the record fields a sitting moves.
std::vector<std::string> Snapshot(Session& session) {
    using namespace window_names;
    std::vector<std::string> lines;
    for (const char* name :
         {kSelectionDialog, kExamWindow, kResultWindow, kReferencesWindow, kFigureWindow, kBackdrop,
          kFinishDialog, kTagsDialog, kWarningDialog, kCopyNotice, kPagingDialog}) {
        const Window* window = session.windows.FindLoaded(name);
        lines.push_back(WindowDumpLine(name, window).Str());
        if (window != nullptr) {
            for (const auto& control : window->Controls()) {
                lines.push_back(ControlDumpLine(name, *control).Str());
            }
        }
    }
    for (const char* field : {"TestStarted", "StartFlashPhase", "CurrentQuestion", "ElapsedMinutes", "TimeUp",
                              "MarkedCount", "Score", "ReviewIndex"}) {
        lines.push_back(std::string(field) + " " + RecordFieldJson(*session.record, field, std::nullopt));
    }
    for (long long slot = 0; slot < 8; ++slot) {
        lines.push_back("slot " + std::to_string(slot) + " " +
                        RecordFieldJson(*session.record, "ChosenLetters", slot) +
                        RecordFieldJson(*session.record, "TagStates", slot));
    }
    return lines;
}

// The scripted runner on a recorded file, with the arguments its "#! args" line gives, as
// virav --headless --script FILE runs it.
struct Replay {
    explicit Replay(const fs::path& script)
        : line(ParseCommandLineAndScriptArguments({"--headless", "--script", script.string()}, "/")),
          screen(line.screenWidthPixels, line.screenHeightPixels),
          random(line.seed),
          session(DataRoot(line.dataRoot), Ports{messages, screen, pictures, random, printer}) {
        RegisterWindows(session);
        std::ifstream file(script, std::ios::binary);
        status = RunScript(session, output, StartProgram, file);
    }

    CommandLine line;
    RecordingMessages messages;
    VirtualScreen screen;
    QtPicturePort pictures;
    SeededRandom random;
    NoPrinter printer;
    Session session;
    std::ostringstream out;
    ScriptOutput output{out};
    int status = -1;
};

// Where the sitting is recorded: a file, or a named pipe that the test reads as the sitting goes on.
enum class Target { File, NamedPipe };

class RecordTest : public ::testing::TestWithParam<Target>, public ShownSession {
  protected:
    RecordTest() : ShownSession({.seed = kSeed}) {}

    void SetUp() override {
        folder = fs::temp_directory_path() / ("virav_record_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "sitting.script";
        if (GetParam() == Target::NamedPipe) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(reader, 0);
        }
        ASSERT_NO_THROW(recording = SittingRecording::Open(file));
        ASSERT_NO_THROW(recording->Start(session, binder, kSeed, [this](const OutputFileError& error) {
            ADD_FAILURE() << "the recording stopped: " << error.what();
        }));
        StartTheProgram();
    }
    void TearDown() override {
        if (reader >= 0) {
            ::close(reader);
        }
        fs::remove_all(folder);
    }

    // Lets a timer run at a pace a test can wait for until the recording holds one more of its ticks, then puts
    // its interval back, so that the model ends as the replay's does. Waiting for the tick rather than for a
    // fixed time keeps the test true on a machine too busy to fire a timer within a few milliseconds.
    void LetTimerTick(const char* window, const char* timer) {
        const std::string tick = std::string("\ntick ") + window + "." + timer + "\n";
        const auto ticks = [&] {
            const std::string recorded = Recorded();
            std::size_t count = 0;
            for (std::size_t at = recorded.find(tick); at != std::string::npos; at = recorded.find(tick, at + 1)) {
                ++count;
            }
            return count;
        };
        const std::size_t before = ticks();
        Control& model = session.windows.Get(window)(timer);
        const int interval = model.interval;
        model.interval = 5;
        binder.Sync();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks() > before; }, 30000)) << window << "." << timer;
        session.windows.Get(window)(timer).interval = interval;
        binder.Sync();
    }
    // What was recorded so far: the file's content, or all that came through the pipe.
    std::string Recorded() {
        if (reader < 0) {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }
        char buffer[4096];
        for (ssize_t count; (count = ::read(reader, buffer, sizeof buffer)) > 0;) {
            received.append(buffer, static_cast<std::size_t>(count));
        }
        return received;
    }
    // A file that holds what was recorded so far, for the runner to replay.
    fs::path RecordedFile(const char* name) {
        const fs::path copy = folder / name;
        std::ofstream(copy, std::ios::binary) << Recorded();
        return copy;
    }

    fs::path folder;
    fs::path file;
    int reader = -1;
    std::string received;
    std::unique_ptr<SittingRecording> recording;
};

TEST_P(RecordTest, TheRunnerReplaysARecordedSittingToTheSameEnd) {
    ConfirmQuickQuiz(binder);
    LetTimerTick("Form1", "Timer2");  // the Start button flashes
    Click("Form1", "Label16");
    ASSERT_EQ(session.record->TestStarted, 1);

    Click("Form1", "Command1");
    Click("Form1", "Label21");
    Click("Form1", "Label22");   // tags the second question
    Click("Form1", "Command2");  // answering clears the tag
    QTest::keyClick(binder.FindWindowWidget("Form1"), Qt::Key_F, Qt::ShiftModifier);
    LetTimerTick("Form1", "Timer1");
    Click("Form1", "Label17");
    Click("Dialog1", "OKButton");
    ASSERT_NE(binder.FindWindowWidget("Form2"), nullptr) << "marked";
    Click("Form2", "Text1(0)");
    ASSERT_NE(binder.FindWindowWidget("Form3"), nullptr) << "reviewed";

    // The sitting up to here, replayed from what was on disk at this moment.
    const std::vector<std::string> marked = Snapshot(session);
    const std::vector<std::string> messagesWhenMarked = messages.shown;
    const fs::path markedFile = RecordedFile("marked.script");

    binder.FindWindowWidget("Form3")->close();
    Click("Form2", "Command2");  // End: the selection dialog again
    auto* typed = Widget<QComboBox>("Dialog", "Combo1");
    ASSERT_NE(typed, nullptr);
    typed->lineEdit()->selectAll();
    QTest::keyClicks(typed->lineEdit(), QStringLiteral("Met"));

    const std::string script = Recorded();
    for (const char* expected :
         {"#! args --seed 11 --data-root ", " --screen 800x600\n", "\nchoose Dialog.Combo1 Air Law\n",
          "\nchoose Dialog.List1 Air Law Quick Quiz\n", "\ntick Form1.Timer2\n", "\nkey Form1 70 1\n",
          "\nclose Form3\n", "\ntype Dialog.Combo1 Met\n"}) {
        EXPECT_NE(script.find(expected), std::string::npos) << expected << " in\n" << script;
    }

    Replay toMarking(markedFile);
    EXPECT_EQ(toMarking.status, kScriptFinished) << toMarking.out.str();
    EXPECT_EQ(Snapshot(toMarking.session), marked);
    EXPECT_EQ(toMarking.messages.shown, messagesWhenMarked);

    Replay whole(RecordedFile("whole.script"));
    EXPECT_EQ(whole.status, kScriptFinished) << whole.out.str();
    EXPECT_EQ(Snapshot(whole.session), Snapshot(session));
    EXPECT_EQ(whole.messages.shown, messages.shown);
}

// A pipe takes the whole sitting as a file does, every tick on a line of its own.
INSTANTIATE_TEST_SUITE_P(Targets, RecordTest, ::testing::Values(Target::File, Target::NamedPipe),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             return info.param == Target::File ? "File" : "NamedPipe";
                         });

}  // namespace
}  // namespace virav::testing
