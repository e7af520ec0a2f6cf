// FigArray.txt and AnsFigArray.txt as the figure drop-downs read them: up to eleven names, one entry for each
// that is not empty, and no error reported whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_tree.h"
#include "platform/window_model.h"
#include "record/record.h"
#include "windows/figure_drop_down.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tree = virav::fuzz::Tree();
    const virav::DataRoot root(tree.Root());
    tree.Write(root.FigureListFile("Air Law", 20), virav::fuzz::Bytes(data, size));

    virav::Control dropDown;
    virav::TextArray<500> names;
    virav::FillFigureDropDown(dropDown, "Graphic Figures", names,
                              [&] { return root.FigureListFile("Air Law", 20); });
    if (dropDown.items.size() > 11 || dropDown.selected != -1) {
        std::abort();
    }
    return 0;
}
