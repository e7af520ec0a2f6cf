#include "review_fixture.h"

#include "record/numeric.h"
#include "results/review.h"

namespace virav::testing {

ReviewFixture::ReviewFixture() : results(harness.session.windows.Get("Form2")) {
    harness.session.windows.Show("Form2");
    harness.Notices();
}

void ReviewFixture::Put(const MarkedQuestion& question) {
    harness.AddQuestion("Air Law", question.number, "Low", "1", StandardQuestion(question.number));
    // Quoted, as a background text with a comma must be.
    harness.tree.Write(ReferenceFile(question.number, "Comments.txt"),
                       "\"" + Comment(question.number) + "\"\r\n");
    TestRecord& record = harness.Record();
    const long long slot = question.slot;
    record.QuestionSets[slot] = "Air Law";
    record.QuestionNumbers[slot] = static_cast<Int16>(question.number);
    record.CorrectLetters[slot] = question.bankCorrect;
    record.ShownCorrectLetters[slot] = question.shownCorrect;
    record.MarkedAnswers[slot] = question.given;
    record.MarkedCorrect[slot] = question.shownCorrect;
    record.ResultPage = static_cast<Int16>(question.slot / 27);
    const int row = question.slot % 27;
    // The first page keeps the row numbers as the window was created, with their leading blanks.
    results("Text2", row).text = (record.ResultPage == 0 ? "    " : "") + DecimalText(question.slot + 1);
    results("Text3", row).text = "Air Law";
    results("Text3", 54 + row).text = DecimalText(question.number);
}

void ReviewFixture::Review(int row) {
    ReviewQuestion(harness.session, results, row);
}

}  // namespace virav::testing
