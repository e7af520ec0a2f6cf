#include "results/area_titles.h"

#include <exception>
#include <utility>

#include "catalogue/list_reader.h"
#include "results/result_window_design.h"

namespace virav {
namespace {

// Fills the title boxes of one page from the first field of each slot's Area.txt. A failed row shows an empty
// title box but keeps its AreaTitles entry: the box is reused by every page, and a title left in it would
// stand beside another page's question.
void LoadTitlesFrom(Session& session, Window& resultWindow, long long firstSlot) {
    TestRecord& record = *session.record;
    for (int row = 0; row < kResultRows; ++row) {
        const long long slot = firstSlot + row;
        Control& title = resultWindow("Text1", row);
        if (std::optional<Text> line = ReadAreaTitle(session, slot)) {
            record.AreaLine = std::move(*line);
            title.text = record.AreaLine;
            record.AreaTitles[slot] = record.AreaLine;
        } else {
            title.text.clear();
        }
    }
}

}  // namespace

std::optional<Text> ReadAreaTitle(const Session& session, long long slot) {
    const TestRecord& record = *session.record;
    try {
        ListReader reader =
            ListReader::Open(session.root.AreaFile(record.QuestionSets[slot], record.QuestionNumbers[slot]));
        return reader.ReadText();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void LoadAreaTitles(Session& session, Window& resultWindow) {
    LoadTitlesFrom(session, resultWindow, 0);
}

void LoadPageAreaTitles(Session& session, Window& resultWindow) {
    TestRecord& record = *session.record;
    if (record.ThirdPagePending == 1) {
        LoadTitlesFrom(session, resultWindow, kThirdPageFirstSlot);
        record.ThirdPagePending = 0;
    } else {
        LoadTitlesFrom(session, resultWindow, kSecondPageFirstSlot);
    }
}

}  // namespace virav
