// A whole data tree from one input: its parts are the contents of the catalogue, the test definition, the
// level and points, the disabled list, the bank files, the references and a figure of questions 1 to 6 of one
// set. The scripted runner then sits that test: selection and draw, load, Start, a figure, an answer, Finish,
// a review with its figures, printing and End. A refused line only ends the script early; the runner's status
// 1 (an error escaped the program's own handlers) or anything worse is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "bank/bank_paths.h"
#include "fuzz_tree.h"
#include "headless/run_headless.h"
#include "quiet_ports.h"

namespace {

constexpr long long kQuestions = 6;

constexpr const char* kSitting = R"(choose Dialog.Combo1 Law
choose Dialog.List1 Practice A
click Dialog.OKButton
click Form1.Label16
choose Form1.Combo1 Fig.1
click Form1.Command1
click Form1.Label17
click Dialog1.OKButton
click Form2.Text1(0)
choose Form3.Combo1 Fig.1
choose Form3.Combo2 Fig.1
click Form2.Command1
click Form2.Command2
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tree = virav::fuzz::Tree();
    tree.Clear();
    const virav::DataRoot root(tree.Root());
    const auto parts = virav::fuzz::SplitInput(virav::fuzz::Bytes(data, size), 18);
    tree.Write(root.CategoryList(), parts[0]);
    tree.Write(root.TestList("Law"), parts[1]);
    tree.Write(root.TestData("Law", "Practice A"), parts[2]);
    tree.Write(root.QuestionLinks("Law", "Practice A"), parts[3]);
    // Questions 1 to 6 of the set share the same files, so that a test of several questions can be drawn from
    // one input.
    for (long long number = 1; number <= kQuestions; ++number) {
        tree.Write(root.LevelFile("Air Law", number), parts[4]);
        tree.Write(root.PointsFile("Air Law", number), parts[5]);
        std::size_t part = 7;
        for (const virav::BankText kind : virav::kBankTexts) {
            tree.Write(virav::BankFile(root, "Air Law", number, kind), parts[part++]);
        }
        tree.Write(root.AreaFile("Air Law", number), parts[13]);
        tree.Write(root.CommentsFile("Air Law", number), parts[14]);
        tree.Write(root.FigureListFile("Air Law", number), parts[15]);
        tree.Write(root.AnswerFigureListFile("Air Law", number), parts[16]);
    }
    tree.Write(root.DisabledList(), parts[6]);
    tree.Write(root.FigureFile("Runway"), parts[17]);

    std::istringstream script(kSitting);
    std::ostringstream output;
    virav::fuzz::StartOnlyPictures pictures;
    virav::fuzz::QuietPrinter printer;
    const virav::HeadlessOptions options{tree.Root(), 7};
    if (virav::RunHeadless(script, output, options, pictures, &printer) == 1) {
        std::abort();
    }
    return 0;
}
