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

std::string FileNumber(long long questionNumber) {
    return DecimalText(ToInt16(double(questionNumber) - 1));
}

fs::path DataRoot::Find(std::initializer_list<std::string_view> pieces) const {
    fs::path path = root_;
    bool resolving = true;
    for (const std::string_view piece : pieces) {
        std::string entry;
        if (resolving) {
            entry = names_->Resolve(path, piece);
            resolving = !entry.empty();
        }
        path /= resolving ? entry : std::string(piece);
    }
    return path;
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
    return Find(
        {"QuestionSet", SafeName(set, "question set"), "Level", "Level" + FileNumber(number) + ".txt"});
}

fs::path DataRoot::PointsFile(std::string_view set, long long number) const {
    return Find(
        {"QuestionSet", SafeName(set, "question set"), "Points", "Points" + FileNumber(number) + ".txt"});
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
