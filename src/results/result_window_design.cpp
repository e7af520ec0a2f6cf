#include "results/result_window_design.h"

#include <string>

#include "windows/control_helpers.h"

namespace virav {
namespace {

constexpr double kLargeSize = 14.25;
constexpr int kFirstRowTop = 960;
constexpr int kRowPitch = 240;
constexpr int kRowHeight = 255;
constexpr int kHeadingTop = 720;
constexpr int kHeaderTop = 120;
constexpr int kSummaryTop = 7800;
constexpr int kButtonTop = 7680;

struct Column {
    const char* heading;
    const char* caption;
    const char* array;
    int firstIndex;
    int left;
    int width;
    int headingWidth;  // the last heading runs on past its narrow column, to the window's edge
};

// Left to right; Text3 carries three of the columns at different index ranges.
constexpr Column kColumns[] = {
    {"Label5", "No.", "Text2", 0, 480, 495, 495},
    {"Label6", "Area of Knowledge ", "Text1", 0, 960, 6495, 6495},
    {"Label7", "Topic", "Text3", 0, 7440, 1815, 1815},
    {"Label8", "Result", "Text3", kResultColumnOffset, 9240, 1215, 1215},
    {"Label15", "Ques Bank No.", "Text3", kBankNumberColumnOffset, 10440, 975, 1500},
};

Control& AddLargeLabel(Window& window, std::string name, Rect rect, std::string caption) {
    Control& label = AddLabel(window, std::move(name), rect, std::move(caption), SystemColour::WindowText,
                              SystemColour::ButtonFace);
    label.fontSize = kLargeSize;
    return label;
}

void AddHeader(Window& window) {
    AddLargeLabel(window, "Label1", {600, kHeaderTop, 1575, 375}, "Candidate  -");
    // Nothing ever writes the candidate's name or the test number; the design's placeholders stay.
    AddLargeLabel(window, "Label2", {2280, kHeaderTop, 5535, 375}, "Student Pilot");
    AddLargeLabel(window, "Label3", {8160, kHeaderTop, 2175, 375}, "Unique Test No.");
    AddLargeLabel(window, "Label4", {10440, kHeaderTop, 1215, 375}, "10000");
}

void AddGrid(Window& window) {
    for (const Column& column : kColumns) {
        Control& heading = AddLabel(window, column.heading, {column.left, kHeadingTop, column.headingWidth, 240},
                                    column.caption, SystemColour::WindowText, SystemColour::ButtonFace);
        heading.bold = true;
    }
    // Added row by row so that the tab order runs along each row as the candidate reads it.
    for (int row = 0; row < kResultRows; ++row) {
        for (const Column& column : kColumns) {
            const Rect rect{column.left, kFirstRowTop + kRowPitch * row, column.width, kRowHeight};
            Control& box = window.Add(ControlKind::TextBox,
                                      ArrayElementName(column.array, column.firstIndex + row), rect);
            box.tabStop = false;
        }
        window("Text2", row).text = "    " + std::to_string(row + 1);
    }
}

void AddSummary(Window& window) {
    AddLargeLabel(window, "Label9", {600, kSummaryTop, 495, 375}, "48");
    AddLargeLabel(window, "Label10", {1080, kSummaryTop, 2895, 375}, "Marks out of a posible");
    AddLargeLabel(window, "Label11", {4080, kSummaryTop, 615, 375}, "50");
    AddLargeLabel(window, "Label12", {4680, kSummaryTop, 495, 375}, "99");
    AddLargeLabel(window, "Label14", {5160, kSummaryTop, 375, 375}, "%");
    AddLargeLabel(window, "Label13", {5640, kSummaryTop, 1575, 375}, "Passed");
}

void AddButtons(Window& window) {
    AddButton(window, "Command1", {7440, kButtonTop, 1215, 495}, "Print ");
    AddButton(window, "Command3", {8760, kButtonTop, 1335, 495}, "Next Page");
    // "First Page" shares the place of "Next Page"; the two are never shown together.
    AddButton(window, "Command4", {8760, kButtonTop, 1335, 495}, "First Page").visible = false;
    AddButton(window, "Command2", {10200, kButtonTop, 1215, 495}, "End");
    AddLabel(window, "Label16", {600, 8400, 10815, 255},
             "Click on an area of knowledge to gain background information on the question.",
             SystemColour::WindowText, SystemColour::ButtonFace);
}

}  // namespace

void DesignResultWindow(Window& window) {
    window.caption = "Form2";
    window.rect = {0, 0, kResultWindowWidth, kResultWindowHeight};
    window.fixedBorder = false;
    AddHeader(window);
    AddGrid(window);
    AddSummary(window);
    AddButtons(window);
}

}  // namespace virav
