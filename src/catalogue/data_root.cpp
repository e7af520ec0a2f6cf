#include "catalogue/data_root.h"

#include "record/numeric.h"
#include "record/run_error.h"

namespace virav {

namespace fs = std::filesystem;

fs::path SafeName(std::string_view name, std::string_view what) {
    const bool leaves = name.empty() || name == "." || name == ".." ||
                        name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos;
    if (leaves) {
        throw RunError(ErrorKind::FileNotFound, "File not found: the " + std::string(what) + " name \"" +
                                                    std::string(name) + "\" is not usable");
    }
    return fs::path(std::string(name));
}

std::string FileNumber(long long questionNumber) {
    return DecimalText(ToInt16(double(questionNumber) - 1));
}

fs::path DataRoot::CategoryList() const {
    return root_ / "TestSets" / "Categories" / "Primary.txt";
}

fs::path DataRoot::TestList(std::string_view category) const {
    SafeName(category, "category");
    return root_ / "TestSets" / "Categories" / (std::string(category) + ".txt");
}

fs::path DataRoot::TestFolder(std::string_view category, std::string_view test) const {
    SafeName(test, "test");
    return root_ / "TestSets" / SafeName(category, "category") / SafeName(std::string(test) + "Set", "test");
}

fs::path DataRoot::TestData(std::string_view category, std::string_view test) const {
    return TestFolder(category, test) / "TestData.txt";
}

fs::path DataRoot::QuestionLinks(std::string_view category, std::string_view test) const {
    return TestFolder(category, test) / "QuestionLink.txt";
}

fs::path DataRoot::QuestionSetFolder(std::string_view set) const {
    return root_ / "QuestionSet" / SafeName(set, "question set");
}

fs::path DataRoot::LevelFile(std::string_view set, long long number) const {
    return QuestionSetFolder(set) / "Level" / ("Level" + FileNumber(number) + ".txt");
}

fs::path DataRoot::PointsFile(std::string_view set, long long number) const {
    return QuestionSetFolder(set) / "Points" / ("Points" + FileNumber(number) + ".txt");
}

fs::path DataRoot::DisabledList() const {
    return root_ / "History" / "Disabled.txt";
}

fs::path DataRoot::ReferenceFolder(std::string_view set, long long number) const {
    SafeName(set, "question set");
    return root_ / "Refs" / (std::string(set) + "Ref") / ("Q" + DecimalText(number));
}

fs::path DataRoot::AreaFile(std::string_view set, long long number) const {
    return ReferenceFolder(set, number) / "Area.txt";
}

fs::path DataRoot::CommentsFile(std::string_view set, long long number) const {
    return ReferenceFolder(set, number) / "Comments.txt";
}

fs::path DataRoot::FigureListFile(std::string_view set, long long number) const {
    return ReferenceFolder(set, number) / "FigArray.txt";
}

fs::path DataRoot::AnswerFigureListFile(std::string_view set, long long number) const {
    return ReferenceFolder(set, number) / "AnsFigArray.txt";
}

fs::path DataRoot::FigureFile(std::string_view name) const {
    SafeName(name, "figure");
    return root_ / "FigFiles" / (std::string(name) + ".jpg");
}

}  // namespace virav
