#include "sitting_fixture.h"

#include "record/numeric.h"

namespace virav::testing {

void PutSatTest(Harness& h, const std::vector<SatQuestion>& questions, int passMark) {
    std::vector<DrawnSlot> slots;
    for (std::size_t slot = 0; slot < questions.size(); ++slot) {
        slots.push_back({"Air Law", static_cast<int>(slot) + 1, "Low", questions[slot].points});
    }
    h.PutSlots(slots);
    TestRecord& record = h.Record();
    record.TotalPoints = 0;
    for (std::size_t slot = 0; slot < questions.size(); ++slot) {
        const auto index = static_cast<long long>(slot);
        record.ShownCorrectLetters[index] = questions[slot].shownCorrect;
        record.ChosenLetters[index] = questions[slot].chosen;
        record.TotalPoints =
            ToInt32(RoundHalfEven(LeadingNumber(questions[slot].points) + record.TotalPoints));
    }
    record.PassMark = static_cast<Int16>(passMark);
}

void PutSatTest(Harness& h, int count) {
    PutSatTest(h, std::vector<SatQuestion>(static_cast<std::size_t>(count)));
}

std::vector<std::string> RowTexts(Window& result, int row) {
    return {result("Text2", row).text, result("Text1", row).text, result("Text3", row).text,
            result("Text3", 27 + row).text, result("Text3", 54 + row).text};
}

std::string AreaFile(int number) {
    return "Refs/Air LawRef/Q" + std::to_string(number) + "/Area.txt";
}

}  // namespace virav::testing
