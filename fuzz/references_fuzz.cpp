// The references of a question: Area.txt as the result page reads it into the title boxes (the first part of
// the input), and Comments.txt, the background text, which the review reads as the first item of the file
// (the second part). Both are read through the list reader; the full review runs in the data tree target.
#include <cstddef>
#include <cstdint>

#include "catalogue/list_reader.h"
#include "fuzz_tree.h"
#include "quiet_ports.h"
#include "record/run_error.h"
#include "results/area_titles.h"
#include "results/result_window_design.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tree = virav::fuzz::Tree();
    const virav::DataRoot root(tree.Root());
    const auto parts = virav::fuzz::SplitInput(virav::fuzz::Bytes(data, size), 2);
    tree.Write(root.AreaFile("Air Law", 5), parts[0]);
    tree.Write(root.CommentsFile("Air Law", 5), parts[1]);

    virav::fuzz::StartOnlyPictures pictures;
    virav::fuzz::QuietSession quiet(tree.Root(), pictures);
    virav::TestRecord& record = *quiet.session.record;
    record.QuestionSets[0] = "Air Law";
    record.QuestionNumbers[0] = 5;
    virav::Window resultWindow("Form2");
    virav::DesignResultWindow(resultWindow);
    // A title that cannot be read leaves its box empty; nothing may escape.
    virav::LoadAreaTitles(quiet.session, resultWindow);

    try {
        record.ReviewComment = virav::ListReader::Open(root.CommentsFile("Air Law", 5)).ReadText();
    } catch (const virav::RunError&) {
    }
    return 0;
}
