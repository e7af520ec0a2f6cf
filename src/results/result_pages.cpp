#include "results/result_pages.h"

#include "record/numeric.h"
#include "results/area_titles.h"
#include "results/marking.h"
#include "results/result_window_design.h"

namespace virav {
namespace {

constexpr Int16 kMostOnTwoPages = 54;

void ShowLastPageButtons(Window& window) {
    window("Command2").visible = true;
    window("Command1").visible = true;
    window("Command3").visible = false;
    window("Command4").visible = true;
}

}  // namespace

void NextResultPage(Session& session, Window& resultWindow) {
    TestRecord& record = *session.record;
    record.ResultPage = ToInt16(record.ResultPage + 1.0);
    const bool thirdPage = record.ThirdPagePending == 1;
    const long long firstSlot = thirdPage ? kThirdPageFirstSlot : kSecondPageFirstSlot;
    for (int row = 0; row < kResultRows; ++row) {
        const long long slot = firstSlot + row;
        const Text& verdict = record.QuestionResults[slot];
        Control& number = resultWindow("Text2", row);
        Control& result = resultWindow("Text3", kResultColumnOffset + row);
        Control& bankNumber = resultWindow("Text3", kBankNumberColumnOffset + row);
        Control& topic = resultWindow("Text3", row);
        if (verdict.empty()) {
            number.text.clear();
            result.text.clear();
            bankNumber.text.clear();
            topic.text.clear();
            if (!thirdPage) {
                ShowLastPageButtons(resultWindow);
            }
        } else {
            number.text = DecimalText(slot + 1);
            result.text = verdict;
            bankNumber.text = DecimalText(record.QuestionNumbers[slot]);
            topic.text = record.QuestionSets[slot];
        }
    }
    LoadPageAreaTitles(session, resultWindow);
    // Past page 3 nothing is pending: the title pass has already said so.
    if (thirdPage) {
        ShowLastPageButtons(resultWindow);
    } else if (record.MarkedCount > kMostOnTwoPages) {
        // "Next Page" stays offered for the third page.
        record.ThirdPagePending = 1;
    } else {
        ShowLastPageButtons(resultWindow);
    }
}

void FirstResultPage(Session& session, Window& resultWindow) {
    session.record->ResultPage = 0;
    for (int row = 0; row < kResultRows; ++row) {
        resultWindow("Text2", row).text = DecimalText(row + 1);
    }
    ScoreTest(session);
}

}  // namespace virav
