#include "catalogue/data_root.h"

#include "record/numeric.h"
#include "record/run_error.h"

namespace virav {

namespace fs = std::filesystem;

std::string_view SafeName(std::string_view name, std::string_view what) {
    const bool leaves = name.empty() || name == "." || name == ".." ||
                        name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos;
    if (leaves) {
        throw RunError(ErrorKind::FileNotFound, "File not found: the " + std::string(what) + " name \"" +
                                                    std::string(name) + "\" is not usable");
    }
    return name;
}

FolderNames::Folder* DataRoot::Locate(const std::string_view* first, const std::string_view* last,
                                      std::string& path) const {
    // Joined as a string and made a path, if at all, once: a path takes itself apart again at every join,
    // which cost more than opening the file did for the thousands of small files of a draw.
    std::string key;
    for (const std::string_view* piece = first; piece != last; ++piece) {
        key.append(*piece).push_back('\0');
    }
    if (FolderNames::Folder* folder = names_->KnownFolder(key)) {
        path = folder->Path();
        return folder;
    }
    path = root_.native();
    bool resolving = true;
    for (const std::string_view* piece = first; piece != last; ++piece) {
        const std::string_view entry = resolving ? names_->Resolve(path, *piece) : std::string_view();
        resolving = !entry.empty();
        AppendPathPiece(path, resolving ? entry : *piece);
    }
    return resolving ? &names_->RememberFolder(std::move(key), path) : nullptr;
}

fs::path DataRoot::Find(std::initializer_list<std::string_view> pieces) const {
    const std::string_view* last = pieces.end() - 1;
    std::string path;
    FolderNames::Folder* folder = Locate(pieces.begin(), last, path);
    const std::string_view entry = folder != nullptr ? names_->Resolve(*folder, *last) : std::string_view();
    AppendPathPiece(path, entry.empty() ? *last : entry);
    return fs::path(std::move(path));
}

DataFolder DataRoot::OpenFolder(std::initializer_list<std::string_view> pieces) const {
    std::string path;
    FolderNames::Folder* folder = Locate(pieces.begin(), pieces.end(), path);
    return DataFolder(*names_, folder, std::move(path));
}

fs::path DataRoot::CategoryList() const {
    return Find({"TestSets", "Categories", "Primary.txt"});
}

fs::path DataRoot::TestList(std::string_view category) const {
    return Find({"TestSets", "Categories", std::string(SafeName(category, "category")) + ".txt"});
}

fs::path DataRoot::InTestFolder(std::string_view category, std::string_view test,
                                std::string_view file) const {
    SafeName(test, "test");
    const std::string folder = std::string(test) + "Set";
    const std::string_view categoryName = SafeName(category, "category");
    const std::string_view testFolder = SafeName(folder, "test");
    return file.empty() ? Find({"TestSets", categoryName, testFolder})
                        : Find({"TestSets", categoryName, testFolder, file});
}

fs::path DataRoot::TestFolder(std::string_view category, std::string_view test) const {
    return InTestFolder(category, test, {});
}

fs::path DataRoot::TestData(std::string_view category, std::string_view test) const {
    return InTestFolder(category, test, "TestData.txt");
}

fs::path DataRoot::QuestionLinks(std::string_view category, std::string_view test) const {
    return InTestFolder(category, test, "QuestionLink.txt");
}

fs::path DataRoot::QuestionSetFolder(std::string_view set) const {
    return Find({"QuestionSet", SafeName(set, "question set")});
}

fs::path DataRoot::LevelFile(std::string_view set, long long number) const {
    return Find({"QuestionSet", SafeName(set, "question set"), kLevelFolder,
                 QuestionFileName(kLevelFolder, number).View()});
}

fs::path DataRoot::PointsFile(std::string_view set, long long number) const {
    return Find({"QuestionSet", SafeName(set, "question set"), kPointsFolder,
                 QuestionFileName(kPointsFolder, number).View()});
}

fs::path DataRoot::DisabledList() const {
    return Find({"History", "Disabled.txt"});
}

fs::path DataRoot::InReferenceFolder(std::string_view set, long long number, std::string_view file) const {
    const std::string folder = std::string(SafeName(set, "question set")) + "Ref";
    const std::string question = "Q" + DecimalText(number);
    return file.empty() ? Find({"Refs", folder, question}) : Find({"Refs", folder, question, file});
}

fs::path DataRoot::ReferenceFolder(std::string_view set, long long number) const {
    return InReferenceFolder(set, number, {});
}

fs::path DataRoot::AreaFile(std::string_view set, long long number) const {
    return InReferenceFolder(set, number, "Area.txt");
}

fs::path DataRoot::CommentsFile(std::string_view set, long long number) const {
    return InReferenceFolder(set, number, "Comments.txt");
}

fs::path DataRoot::FigureListFile(std::string_view set, long long number) const {
    return InReferenceFolder(set, number, "FigArray.txt");
}

fs::path DataRoot::AnswerFigureListFile(std::string_view set, long long number) const {
    return InReferenceFolder(set, number, "AnsFigArray.txt");
}

fs::path DataRoot::FigureFile(std::string_view name) const {
    return Find({"FigFiles", std::string(SafeName(name, "figure")) + ".jpg"});
}

}  // namespace virav
