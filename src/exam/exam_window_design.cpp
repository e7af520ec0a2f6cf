#include "exam/exam_window_design.h"

#include <string>

#include "record/numeric.h"
#include "windows/colours.h"
#include "windows/control_helpers.h"

namespace virav {
namespace {

constexpr double kCaptionSize = 9.75;
// Small enough for the longest tutorial line to fit its box.
constexpr double kTutorialSize = 8.25;

Control& Bold(Control& control, double size) {
    control.bold = true;
    control.fontSize = size;
    return control;
}

void AddHeadingStrip(Window& window) {
    Control& title = AddLabel(window, "Text2", {1920, 480, 9855, 480}, "", colours::kWhite, colours::kBlue);
    title.kind = ControlKind::TextBox;
    title.tabStop = false;
    Bold(title, 12);
    AddLabel(window, "Label11", {2040, 360, 9615, 135}, "", colours::kBlue, colours::kBlue);
    Bold(AddLabel(window, "Label3", {2040, 960, 2175, 375}, "Question Number:", colours::kDarkBlue,
                  colours::kCyan),
         kCaptionSize);
    Bold(AddLabel(window, "Label4", {4200, 960, 1455, 375}, "1", colours::kDarkBlue, colours::kCyan),
         kCaptionSize);
    Bold(AddLabel(window, "Label7", {5640, 960, 5295, 375}, "Points for this Question:", colours::kDarkBlue,
                  colours::kCyan),
         kCaptionSize);
    Bold(AddLabel(window, "Label8", {11160, 960, 615, 375}, "1", colours::kDarkBlue, colours::kCyan),
         kCaptionSize);
    // The two fillers end where the captions beside them begin: lying above those, a filler one pixel too
    // wide would paint over the first column of their text.
    AddLabel(window, "Label6", {10920, 960, 240, 375}, "", colours::kDarkBlue, colours::kCyan);
    AddLabel(window, "Label9", {1920, 960, 120, 375}, "", colours::kDarkBlue, colours::kCyan);
}

void AddQuestionAndAnswers(Window& window) {
    Control& question = window.Add(ControlKind::RichTextBox, "RichTextBox1", {1920, 1200, 9855, 1695});
    question.background = colours::kWhite;
    question.multiLine = true;
    question.fontSize = 12;
    Bold(AddLabel(window, "Label10", {1920, 3240, 7215, 375}, "Select the correct answer from those below",
                  colours::kWhite, colours::kBlue),
         kCaptionSize);
    const char* letters[] = {"a)", "b)", "c)", "d)"};
    for (int box = 0; box < 4; ++box) {
        const int top = 3600 + 960 * box;
        Control& answer = window.Add(ControlKind::RichTextBox, "RichTextBox" + std::to_string(box + 2),
                                     {1920, top, 6615, 975});
        answer.foreground = SystemColour::ButtonText;
        answer.background = colours::kWhite;
        answer.multiLine = true;
        answer.fontSize = 11.25;
        Bold(AddButton(window, "Command" + std::to_string(box + 1), {8520, top, 615, 975}, letters[box]),
             kCaptionSize);
    }
}

void AddTutorial(Window& window) {
    Bold(AddLabel(window, "Label1", {9360, 3240, 2415, 375}, "Tutorial", colours::kWhite, colours::kBlue),
         kCaptionSize);
    struct Line {
        const char* name;
        Rect rect;
    };
    for (const Line& line : {Line{"Text1", {9360, 3600, 2415, 495}}, Line{"Text4", {9360, 4080, 2415, 975}},
                             Line{"Text5", {9360, 5040, 2415, 495}}, Line{"Text6", {9360, 5520, 2415, 495}},
                             Line{"Text3", {9360, 6000, 2415, 495}}}) {
        Control& text = AddLabel(window, line.name, line.rect, "", colours::kDarkBlue, colours::kCyan);
        text.kind = ControlKind::TextBox;
        text.fontName = "Garamond";
        text.fontSize = kTutorialSize;
        text.multiLine = true;
        text.tabStop = false;
    }
    Control& figures = window.Add(ControlKind::ComboBox, "Combo1", {9360, 6840, 2415, 390});
    figures.foreground = colours::kWhite;
    figures.background = colours::kBlue;
    figures.fontSize = kCaptionSize;
}

void AddButtonsAndClock(Window& window) {
    Bold(AddLabel(window, "Label16", {9360, 7440, 1095, 495}, " Start", colours::kWhite, colours::kDarkGreen),
         12);
    AddLabel(window, "Label18", {9360, 7800, 1095, 255}, "", colours::kWhite, colours::kDarkGreen);
    Bold(AddLabel(window, "Label17", {10440, 7440, 1335, 375}, "Finish", colours::kWhite, colours::kDarkRed),
         12);
    AddLabel(window, "Label19", {10440, 7800, 1095, 255}, "", colours::kWhite, colours::kDarkRed);
    Bold(AddLabel(window, "Label20", {1920, 7680, 3015, 375}, "<< Previous Question", colours::kWhite,
                  colours::kBlue),
         kCaptionSize);
    Bold(AddLabel(window, "Label21", {4920, 7680, 2895, 375}, "Next Question >>", colours::kWhite,
                  colours::kBlue),
         kCaptionSize);
    Bold(AddLabel(window, "Label22", {7800, 7680, 1335, 375}, "Tag / Clear", colours::kBlack,
                  colours::kOrange),
         kCaptionSize);
    window.Add(ControlKind::ProgressBar, "ProgressBar1", {120, 8280, 9135, 195});
    Bold(AddLabel(window, "Label5", {9360, 8280, 615, 255}, "", colours::kBrown, SystemColour::ButtonFace),
         kCaptionSize);
    Bold(AddLabel(window, "Label2", {9960, 8280, 1935, 255}, "Minutes Remaining", colours::kBrown,
                  SystemColour::ButtonFace),
         kCaptionSize);
    // Cancel is offered but kept out of the tab order; Command7 has no behaviour, so it is not offered at
    // all.
    AddButton(window, "Command5", {120, 8880, 735, 255}, "Cancel").tabStop = false;
    Control& unused = AddButton(window, "Command7", {2040, 8400, 2775, 495}, "< Previous Question");
    unused.tabStop = false;
    unused.visible = false;
}

void AddQuestionNumberBoxes(Window& window) {
    for (int index = 0; index < kQuestionNumberBoxes; ++index) {
        Control& box =
            window.Add(ControlKind::TextBox, ArrayElementName("Text7", index), QuestionNumberBoxRect(index));
        box.text = index < kNumberedBoxes ? DecimalText(index + 1) : std::string();
        box.foreground = colours::kBlack;
        box.background = index == 0 ? Colour(colours::kWhite) : Colour(SystemColour::Window);
    }
}

// Frame bars, small pictures, timers and lines: their places are the window's own decoration.
void AddDecoration(Window& window) {
    AddLabel(window, "Label12", {1920, 2955, 9855, 135}, "", colours::kBlue, colours::kBlue);
    AddLabel(window, "Label13", {1920, 8085, 7215, 135}, "", colours::kBlue, colours::kBlue);
    AddLabel(window, "Label14", {1755, 360, 135, 7860}, "", colours::kBlue, colours::kBlue);
    AddLabel(window, "Label15", {11835, 360, 135, 7860}, "", colours::kBlue, colours::kBlue);
    for (int index = 1; index <= 8; ++index) {
        Control& picture = window.Add(ControlKind::PictureBox, "Picture" + std::to_string(index),
                                      {9360 + 300 * ((index - 1) % 8), 120, 255, 195});
        picture.background = colours::kCyan;
        picture.tabStop = false;
    }
    Control& finishCorner = window.Add(ControlKind::PictureBox, "Picture9", {11520, 7800, 255, 255});
    finishCorner.background = colours::kDarkRed;
    finishCorner.tabStop = false;

    Control& countdown = window.Add(ControlKind::Timer, "Timer1", {});
    countdown.enabled = false;
    countdown.visible = false;
    Control& flash = window.Add(ControlKind::Timer, "Timer2", {});
    flash.enabled = false;
    flash.visible = false;
    window.Add(ControlKind::SysInfo, "SysInfo1", {}).visible = false;

    const Rect lines[] = {{1920, 2925, 9855, 0}, {1920, 3570, 9855, 0}, {1920, 4545, 6615, 0},
                          {1920, 5505, 6615, 0}, {1920, 6465, 6615, 0}, {1920, 7455, 6615, 0},
                          {9240, 3240, 0, 4815}, {9240, 8160, 2655, 0}, {120, 8220, 9135, 0},
                          {120, 8520, 9135, 0},  {1920, 7635, 7320, 0}};
    // Line11, the rule above the step buttons, stops at the tutorial column's rule (Line7): running on, it
    // would cross the Start and Finish captions.
    for (int index = 0; index < 11; ++index) {
        Control& line = window.Add(ControlKind::Line, "Line" + std::to_string(index + 1), lines[index]);
        line.foreground = colours::kBlue;
        line.tabStop = false;
    }
}

}  // namespace

Rect QuestionNumberBoxRect(int index) {
    return {480 + 360 * (index / 32), 360 + 240 * (index % 32), 375, 285};
}

Control* QuestionNumberBox(Window& examWindow, long long slot) {
    if (slot < 0 || slot >= kQuestionNumberBoxes) {
        return nullptr;
    }
    return &examWindow("Text7", static_cast<int>(slot));
}

void DesignExamWindow(Window& window) {
    window.caption = "Virav Theory Examination";
    window.rect = {0, 0, kExamWindowWidth, kExamWindowHeight};
    window.fixedBorder = false;
    AddHeadingStrip(window);
    AddQuestionAndAnswers(window);
    AddTutorial(window);
    AddButtonsAndClock(window);
    AddQuestionNumberBoxes(window);
    AddDecoration(window);
}

}  // namespace virav
