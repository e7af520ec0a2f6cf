#include "exam/figure_list.h"

#include <charconv>
#include <exception>
#include <string>

#include "catalogue/list_reader.h"
#include "exam/floating_windows.h"
#include "record/numeric.h"
#include "windows/show_figure.h"

namespace virav {
namespace {

constexpr long long kLastFigure = 10;
constexpr std::string_view kEntryPrefix = "Fig.";

// The figure an entry stands for is the number in its text, so that Fig.3 shows the third name of the list
// file even where an empty name before it left no entry of its own.
long long FigureIndexOfEntry(const Control& list) {
    const std::string& entry = list.items[static_cast<std::size_t>(list.selected)];
    long long number = 0;
    if (entry.starts_with(kEntryPrefix)) {
        const char* first = entry.data() + kEntryPrefix.size();
        const char* last = entry.data() + entry.size();
        const auto [end, error] = std::from_chars(first, last, number);
        if (error == std::errc() && end == last && number >= 1) {
            return number - 1;
        }
    }
    return list.selected;
}

}  // namespace

void FillFigureList(Session& session, Window& examWindow) {
    TestRecord& record = *session.record;
    Control& figures = examWindow("Combo1");
    figures.items.clear();
    figures.selected = -1;
    figures.text = "Graphic Figures";
    try {
        const Int16 slot = record.CurrentQuestion;
        ListReader reader = ListReader::Open(
            session.root.FigureListFile(record.QuestionSets[slot], record.QuestionNumbers[slot]));
        for (long long figure = 0; figure <= kLastFigure; ++figure) {
            record.FigureNames[figure] = reader.ReadText();
            if (!record.FigureNames[figure].empty()) {
                figures.items.push_back(std::string(kEntryPrefix) + DecimalText(figure + 1));
            }
        }
    } catch (const std::exception&) {
        figures.text.clear();
    }
}

void ChooseFigure(Session& session, Window& examWindow) {
    RaiseFloatingWindows(session);
    const Control& figures = examWindow("Combo1");
    if (figures.selected < 0 || figures.selected >= static_cast<int>(figures.items.size())) {
        return;
    }
    TestRecord& record = *session.record;
    record.FigureKey = DecimalText(FigureIndexOfEntry(figures));
    record.FigureSource = 1;
    ShowFigure(session);
}

}  // namespace virav
