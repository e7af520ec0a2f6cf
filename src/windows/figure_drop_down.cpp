#include "windows/figure_drop_down.h"

#include <charconv>
#include <exception>
#include <string>

#include "catalogue/list_reader.h"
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

void FillFigureDropDown(Control& dropDown, std::string_view caption, TextArray<500>& names,
                        const std::function<std::filesystem::path()>& listFile) {
    dropDown.items.clear();
    dropDown.selected = -1;
    dropDown.text = caption;
    try {
        ListReader reader = ListReader::Open(listFile());
        for (long long figure = 0; figure <= kLastFigure; ++figure) {
            names[figure] = reader.ReadText();
            if (!names[figure].empty()) {
                dropDown.items.push_back(std::string(kEntryPrefix) + DecimalText(figure + 1));
            }
        }
    } catch (const std::exception&) {
        dropDown.text.clear();
    }
}

void ShowChosenFigure(Session& session, const Control& dropDown, Int16 source) {
    if (dropDown.selected < 0 || dropDown.selected >= static_cast<int>(dropDown.items.size())) {
        return;
    }
    TestRecord& record = *session.record;
    record.FigureKey = DecimalText(FigureIndexOfEntry(dropDown));
    record.FigureSource = source;
    ShowFigure(session);
}

}  // namespace virav
