/*
 * Checks each question's reference files and the figure files they name. CheckQuestions calls
 * CheckReferences for each question; it reads the area title, comments and both figure lists, and
 * adds every figure name that stays inside the data folder to the context's namedFigures.
 * CheckFigureFiles must run afterwards. It joins the named figures that exist with every .jpg file
 * in the figure folder and checks each file once for its masking.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "catalogue/list_reader.h"
#include "check_steps.h"
#include "jpeg_mask.h"
#include "platform/whole_file.h"
#include "record/run_error.h"

namespace virav::tool {
namespace {

namespace fs = std::filesystem;

// The trainer reads 11 entries from each figure list.
constexpr int kFigureListEntries = 11;

// Area titles and comments: only the first item is read, and the trainer treats an empty file as a failure.
void CheckTextFile(CheckContext& context, const fs::path& path, const char* what) {
    std::optional<ListReader> reader =
        ReadList(context, path, std::string("the ") + what + " file is missing");
    if (!reader) {
        return;
    }
    // The first item is read only when there is one; an empty first item is reported the same as
    // an empty file.
    if (reader->AtEnd() || reader->ReadText().empty()) {
        context.Report(path, std::string("the ") + what + " file holds no " + what);
    }
}

void CheckFigureList(CheckContext& context, const fs::path& path) {
    std::optional<ListReader> reader = ReadList(context, path, "the figure list is missing");
    if (!reader) {
        return;
    }
    bool gap = false;
    for (int entry = 0; entry < kFigureListEntries; ++entry) {
        // Exactly 11 entries are read. A shorter list is reported once, and its remaining entries
        // are not looked at.
        if (reader->AtEnd()) {
            context.Report(path, "holds " + std::to_string(entry) + " of the " +
                                     std::to_string(kFigureListEntries) +
                                     " entries the trainer reads, so the list ends with a read failure");
            return;
        }
        const std::string name = reader->ReadText();
        if (name.empty()) {
            gap = true;
            continue;
        }
        // Once an empty entry is seen, every later name is reported. For example, "a", "", "b"
        // reports "b".
        if (gap) {
            context.Report(path, "names the figure " + Shown(name) +
                                     " after an empty entry, so choosing it would show the wrong figure");
        }
        if (LeavesRoot(name)) {
            context.Report(path, "the figure name " + Shown(name) + " would leave the data folder");
            // A name that leaves the folder is not recorded, so CheckFigureFiles never opens its
            // file.
            continue;
        }
        context.namedFigures.insert(name);
        if (!FileExists(context.Root().FigureFile(name))) {
            context.Report(path, "names the figure " + Shown(name) + ", whose file is missing");
        }
    }
}

void CheckFigureFile(CheckContext& context, const fs::path& path) {
    // Figures are read with the larger figure limit instead of the text limit.
    const std::optional<std::string> bytes =
        ReadFile(context, path, "the figure file is missing", kFigureFileLimit);
    if (!bytes || IsMaskedJpeg(*bytes)) {
        return;
    }
    context.Report(path, IsPlainJpeg(*bytes)
                             ? "the figure is a plain JPEG; its first four bytes must be masked "
                               "as \"aaaa\""
                             : "the figure file is not a masked JPEG");
}

}  // namespace

void CheckReferences(CheckContext& context, const std::string& set, long long number) {
    const DataRoot& root = context.Root();
    CheckTextFile(context, root.AreaFile(set, number), "area title");
    CheckTextFile(context, root.CommentsFile(set, number), "comment");
    CheckFigureList(context, root.FigureListFile(set, number));
    CheckFigureList(context, root.AnswerFigureListFile(set, number));
}

void CheckFigureFiles(CheckContext& context) {
    std::vector<fs::path> files;
    for (const std::string& name : context.namedFigures) {
        if (FileExists(context.Root().FigureFile(name))) {
            files.push_back(context.Root().FigureFile(name));
        }
    }
    // A figure folder that cannot be listed adds no files; the named figures are still checked.
    std::error_code error;
    for (fs::directory_iterator entry(context.Root().Find({"FigFiles"}), error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && entry->path().extension() == ".jpg") {
            files.push_back(entry->path());
        }
    }
    std::sort(files.begin(), files.end());
    // After sorting, a file that is both named and found in the folder under the same path is
    // checked only once.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const fs::path& file : files) {
        Checked(context, file, [&] { CheckFigureFile(context, file); });
    }
}

}  // namespace virav::tool
