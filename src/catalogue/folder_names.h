#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace virav {

// Data trees are written and copied on Windows, where a catalogue may say "Air Law" for the folder "AIR LAW".
// A name from the data stands for the entry spelt exactly so when there is one, and otherwise for the one
// entry of its folder whose name is the same ignoring letter case (Windows-1252 letters included). Each
// folder is listed once and its names kept, so that the hundreds of files of a draw cost no more than they
// did.
class FolderNames {
  public:
    // Told of every name that was found only by ignoring letter case, once per folder and name.
    using CaseMatchObserver =
        std::function<void(const std::filesystem::path& asNamed, const std::filesystem::path& found)>;

    // The entry of `folder` that `name` stands for; empty when there is none. Two entries that differ only in
    // letter case are an ambiguity: a FileNotFound error, never a guess.
    std::string Resolve(const std::filesystem::path& folder, std::string_view name);

    void ObserveCaseMatches(CaseMatchObserver observer) { observer_ = std::move(observer); }

  private:
    struct Listing {
        // Folded name -> every entry that folds to it.
        std::unordered_map<std::string, std::vector<std::string>> byFoldedName;
        // Names from the data already found by ignoring letter case -> the entry found.
        std::unordered_map<std::string, std::string> caseMatches;
    };
    Listing& ListingOf(const std::filesystem::path& folder);

    std::unordered_map<std::string, Listing> listings_;
    CaseMatchObserver observer_;
};

// The name with every Windows-1252 capital letter turned into its small letter.
std::string FoldCase(std::string_view name);

}  // namespace virav
