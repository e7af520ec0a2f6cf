#pragma once

#include <string>

#include "harness.h"
#include "platform/window_model.h"

namespace virav::testing {

// One marked question as the result window lists it, ready to review.
struct MarkedQuestion {
    int slot = 0;
    int number = 1;  // question of "Air Law" with the standard texts
    const char* bankCorrect = "a";
    const char* shownCorrect = "a";
    const char* given = "";  // the candidate's answer, "" for none
};

// A session whose result window shows marked questions of "Air Law", each with its bank files and a comment
// file. The rows are filled the way the result pages fill them, without running the marking.
class ReviewFixture {
  public:
    ReviewFixture();

    // Writes the question's bank and comment files, marks its slot and shows it in its row of the page that
    // holds the slot, making that page the one on show.
    void Put(const MarkedQuestion& question);
    void Review(int row);

    static std::string Comment(int number) { return "Background, of question " + std::to_string(number); }
    static std::string ReferenceFile(int number, const std::string& file) {
        return "Refs/Air LawRef/Q" + std::to_string(number) + "/" + file;
    }

    Window& References() { return harness.Loaded("Form3"); }

    Harness harness;
    Window& results;
};

}  // namespace virav::testing
