#include "results/print_results.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/printer_port.h"
#include "platform/windows1252.h"
#include "windows/window_names.h"

namespace virav {
namespace {

constexpr std::string_view kPrinterFailure =
    "Please check your printer set-up. A default printer must be installed before the print button can be "
    "used.";

// Page 1 and page 2 each hold this many listed questions; slots from twice this on are never printed.
constexpr int kLinesPerPage = 45;
constexpr int kFirstListTop = 2900;
constexpr int kLineStep = 250;

struct Heading {
    int x;
    std::string_view text;
};

constexpr Heading kHeadings[] = {
    {700, "No."}, {1200, "Description"}, {6500, "Topic"}, {9200, "Reason"}, {10000, "Q\\Bank"}};

void PrintAt(PrinterPort& printer, int x, int y, std::string_view text) {
    printer.SetPosition(x, y);
    printer.PrintText(text);
}

void PrintTitle(PrinterPort& printer, int x, std::string_view title) {
    printer.SetFontSize(20);
    printer.SetBold(true);
    PrintAt(printer, x, 1000, title);
}

// The headings and the rule under them; the list lines that follow are not bold.
void PrintHeadings(PrinterPort& printer) {
    printer.SetFontSize(10);
    printer.SetBold(true);
    for (const Heading& heading : kHeadings) {
        PrintAt(printer, heading.x, 2500, heading.text);
    }
    printer.SetLineWidth(5);
    printer.DrawLine(700, 2800, 10500, 2800);
    printer.SetBold(false);
}

void PrintListLine(PrinterPort& printer, const TestRecord& record, int slot, int line) {
    const int y = kFirstListTop + kLineStep * line;
    PrintAt(printer, 700, y, std::to_string(slot + 1));
    PrintAt(printer, 1200, y, record.AreaTitles[slot]);
    PrintAt(printer, 6500, y, record.QuestionSets[slot]);
    PrintAt(printer, 9200, y, record.QuestionResults[slot]);
    PrintAt(printer, 10300, y, std::to_string(record.QuestionNumbers[slot]));
}

// A question the candidate did not get right; free slots (no question) are no part of the list.
bool Listed(const TestRecord& record, int slot) {
    return !record.QuestionSets[slot].empty() && record.QuestionResults[slot] != "Correct";
}

std::string TestLine(Session& session, const Window& resultWindow) {
    std::string title;
    if (const Window* exam = session.windows.FindLoaded(window_names::kExamWindow)) {
        title = (*exam)("Text2").text;
    }
    return title + "  Test Percentage =  " + resultWindow("Label12").text + " %    " +
           resultWindow("Label13").text;
}

// A file name need not be in the code page of the windows, nor UTF-8 at all: what cannot be shown is a '?'.
std::string Shown(std::string_view utf8) {
    try {
        return Utf8ToWindows1252(utf8);
    } catch (const std::invalid_argument&) {
        std::string shown(utf8);
        for (char& character : shown) {
            if (static_cast<unsigned char>(character) >= 0x80) {
                character = '?';
            }
        }
        return shown;
    }
}

// A printer set-up is no help when the printout goes to a file that refused it: the candidate is told which
// file and why, and when printing itself is missing, what is missing. The file's name comes in UTF-8, the message is shown in the code page of the windows.
std::string FailureMessage(const std::exception& failure) {
    if (const auto* file = dynamic_cast<const PrintFileError*>(&failure)) {
        return "The result statistics could not be printed: the file \"" + Shown(file->File()) + "\" " +
               Shown(file->Reason()) + ".";
    }
    if (dynamic_cast<const PrintingUnavailableError*>(&failure) != nullptr) {
        return "The result statistics could not be printed: " + Shown(failure.what()) + ".";
    }
    return std::string(kPrinterFailure);
}

void PrintDocument(Session& session, const Window& resultWindow) {
    PrinterPort& printer = session.ports.printer;
    TestRecord& record = *session.record;

    PrintTitle(printer, 3500, "Result Statistics");
    printer.SetFontSize(12);
    printer.SetBold(false);
    PrintAt(printer, 700, 2000, TestLine(session, resultWindow));
    PrintHeadings(printer);

    // Only slots that hold a question count towards the page break: a free slot counted after a full page 1
    // would start a page 2 of its own, once for every free slot up to slot 89.
    record.ListedCount = 0;
    int line = 0;
    for (int slot = 0; slot < kLinesPerPage; ++slot) {
        if (Listed(record, slot)) {
            ++record.ListedCount;
            PrintListLine(printer, record, slot, line++);
        }
    }
    if (!record.QuestionSets[kLinesPerPage].empty()) {
        for (int slot = kLinesPerPage; slot < 2 * kLinesPerPage; ++slot) {
            if (!Listed(record, slot)) {
                continue;
            }
            if (record.ListedCount == kLinesPerPage) {
                printer.NewPage();
                PrintTitle(printer, 4000, "Result Statistics Page 2");
                PrintHeadings(printer);
                line = 0;
            }
            ++record.ListedCount;
            PrintListLine(printer, record, slot, line++);
        }
    }
    printer.EndDocument();
}

}  // namespace

void PrintResultStatistics(Session& session, Window& resultWindow) {
    const Int16 listedBefore = session.record->ListedCount;
    try {
        PrintDocument(session, resultWindow);
    } catch (const std::exception& failure) {
        // Nothing half-printed goes out, and the window and the record stay as they were.
        session.ports.printer.AbortDocument();
        session.record->ListedCount = listedBefore;
        session.ShowMessage(FailureMessage(failure));
        return;
    }
    resultWindow("Command2").visible = true;
}

}  // namespace virav
