#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/data_folder.h"
#include "catalogue/folder_names.h"
#include "catalogue/question_file_name.h"

namespace virav {

// The one data directory and every path under it. Paths are the fixed pieces of the tree joined with names
// read from the data; a name that could leave the tree (empty, "." or "..", or holding a separator or a drive
// colon) makes the path a FileNotFound error for the step that needs it, as a missing file would.
// Every piece below the root is resolved as the tree's authors saw it on Windows: see FolderNames. Copies of
// a DataRoot share the names of the folders listed so far.
class DataRoot {
  public:
    explicit DataRoot(std::filesystem::path root)
        : root_(std::move(root)), names_(std::make_shared<FolderNames>()) {}
    const std::filesystem::path& Path() const { return root_; }

    // The root joined with `pieces`, each one the entry of its folder that it stands for; from the first
    // piece that names nothing on, the pieces are kept as given, so that the path names the missing file.
    std::filesystem::path Find(std::initializer_list<std::string_view> pieces) const;

    // The folder that `pieces` lead to, resolved as Find resolves them and held open to read many of its
    // files; the folder need not exist (its files are then missing).
    DataFolder OpenFolder(std::initializer_list<std::string_view> pieces) const;

    // Told of every name that the tree spells only in other letter case.
    void ObserveCaseMatches(FolderNames::CaseMatchObserver observer) const {
        names_->ObserveCaseMatches(std::move(observer));
    }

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
    // The folder that the pieces from `first` to `last` lead to, its path put into `path`: known before, or
    // resolved piece by piece and remembered. nullptr when a piece names nothing; `path` then holds the
    // pieces resolved so far and the rest as given.
    FolderNames::Folder* Locate(const std::string_view* first, const std::string_view* last,
                                std::string& path) const;

    // A file of the folder, or the folder itself when `file` is empty.
    std::filesystem::path InTestFolder(std::string_view category, std::string_view test,
                                       std::string_view file) const;
    std::filesystem::path InReferenceFolder(std::string_view set, long long number,
                                            std::string_view file) const;

    std::filesystem::path root_;
    std::shared_ptr<FolderNames> names_;
};

// The name as one path component, or a FileNotFound error naming `what` when it would leave its folder.
std::string_view SafeName(std::string_view name, std::string_view what);

// The folders and file-name prefixes of a question's level and points files.
inline constexpr std::string_view kLevelFolder = "Level";
inline constexpr std::string_view kPointsFolder = "Points";

}  // namespace virav
