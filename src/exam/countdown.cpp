#include "exam/countdown.h"

#include "exam/exam_window_design.h"
#include "exam/minutes_text.h"
#include "windows/window_names.h"

namespace virav {
namespace {

constexpr double kTickSeconds = 7.5;
constexpr double kWarningMinutes = 5;

// What the candidate can no longer use once the time is up; Finish stays usable.
void LockExamWindow(Window& examWindow) {
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Label20", "Label21", "Label22",
                             "Label16", "Label18"}) {
        examWindow(name).enabled = false;
    }
    for (int box = 0; box < kQuestionNumberBoxes; ++box) {
        examWindow("Text7", box).enabled = false;
    }
}

}  // namespace

void Countdown::Tick(Session& session, Window& examWindow) {
    TestRecord& record = *session.record;
    const double allowance = 2.0 * record.TotalPoints;
    if (allowance <= 0) {
        // A test without points is refused at Start; no tick can divide by its empty allowance.
        return;
    }
    // One tick in minutes, as a share of the allowance: exactly 0.125 for every allowance.
    record.ElapsedMinutes += allowance / ((allowance * 60) / kTickSeconds);
    if (record.ElapsedMinutes >= allowance) {
        TimeUp(session, examWindow);
    } else {
        TimeLeft(session, examWindow);
    }
}

void Countdown::TimeUp(Session& session, Window& examWindow) {
    session.record->TimeUp = 1;
    LockExamWindow(examWindow);
    session.windows.Hide(window_names::kWarningDialog);
    examWindow("Label5").text = "0";
    if (timeUpMessageOpen_) {
        return;
    }
    timeUpMessageOpen_ = true;
    struct Closed {
        bool& open;
        ~Closed() { open = false; }
    } closed{timeUpMessageOpen_};
    session.ShowMessage(kTimeUpMessage);
}

void Countdown::TimeLeft(Session& session, Window& examWindow) {
    TestRecord& record = *session.record;
    examWindow("ProgressBar1").value =
        static_cast<float>(record.ElapsedMinutes * 100 / record.TotalPoints / 2);
    const double remaining = RoundToTenths(2.0 * record.TotalPoints - record.ElapsedMinutes);
    examWindow("Label5").text = MinutesText(remaining, session.decimalSeparator);
    record.TimeUp = 0;
    if (remaining <= kWarningMinutes && record.FiveMinuteWarned == 0) {
        session.windows.Show(window_names::kWarningDialog);
        record.FiveMinuteWarned = 1;
    }
}

}  // namespace virav
