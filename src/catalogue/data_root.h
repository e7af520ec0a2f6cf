#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace virav {

// The one data directory and every path under it. Paths are the fixed pieces of the tree joined with names
// read from the data; a name that could leave the tree (empty, "." or "..", or holding a separator or a drive
// colon) makes the path a FileNotFound error for the step that needs it, as a missing file would.
class DataRoot {
  public:
    explicit DataRoot(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& Path() const { return root_; }

    // The catalogue and the test definitions.
    std::filesystem::path CategoryList() const;
    std::filesystem::path TestList(std::string_view category) const;
    std::filesystem::path TestFolder(std::string_view category, std::string_view test) const;
    std::filesystem::path TestData(std::string_view category, std::string_view test) const;
    std::filesystem::path QuestionLinks(std::string_view category, std::string_view test) const;

    // Level and points of question `number` of a set; the files count from 0.
    std::filesystem::path LevelFile(std::string_view set, long long number) const;
    std::filesystem::path PointsFile(std::string_view set, long long number) const;

    std::filesystem::path DisabledList() const;

    // The reference folder of a question uses the question number itself, not number - 1.
    std::filesystem::path ReferenceFolder(std::string_view set, long long number) const;
    std::filesystem::path AreaFile(std::string_view set, long long number) const;
    std::filesystem::path CommentsFile(std::string_view set, long long number) const;
    std::filesystem::path FigureListFile(std::string_view set, long long number) const;
    std::filesystem::path AnswerFigureListFile(std::string_view set, long long number) const;

    std::filesystem::path FigureFile(std::string_view name) const;

    // A question set's folder under QuestionSet; the bank paths build on it.
    std::filesystem::path QuestionSetFolder(std::string_view set) const;

  private:
    std::filesystem::path root_;
};

// The name as one path component, or a FileNotFound error naming `what` when it would leave its folder.
std::filesystem::path SafeName(std::string_view name, std::string_view what);

// Bank, level and points files of question k are numbered k - 1, in 16-bit arithmetic.
std::string FileNumber(long long questionNumber);

}  // namespace virav
