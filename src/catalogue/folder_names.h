#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace virav {

// Data trees are written and copied on Windows, where a catalogue may say "Air Law" for the folder "AIR LAW".
// A name from the data stands for the entry spelt exactly so when there is one, and otherwise for the one
// entry of its folder whose name is the same ignoring letter case (Windows-1252 letters included). Each
// folder is listed once and its names kept, and a folder once found is kept with the pieces that led to it,
// so that the thousands of files of a draw cost little more than opening them.
class FolderNames {
    // Names are looked up as views, so that a lookup copies no name, and hashed eight bytes at a time: a
    // draw looks up thousands of names of a dozen bytes.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;
    template <typename Value>
    using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

    struct Listing {
        // Every entry as it is spelt, looked at first.
        NameSet names;
        // Folded name -> every entry that folds to it.
        NameMap<std::vector<std::string>> byFoldedName;
        // Names from the data already found by ignoring letter case -> the entry found.
        NameMap<std::string> caseMatches;
    };

  public:
    // Told of every name that was found only by ignoring letter case, once per folder and name.
    using CaseMatchObserver =
        std::function<void(const std::filesystem::path& asNamed, const std::filesystem::path& found)>;

    // A folder found before: its path in the system's spelling, and its names once they are listed.
    class Folder {
      public:
        const std::string& Path() const { return path_; }

      private:
        friend class FolderNames;
        explicit Folder(std::string path) : path_(std::move(path)) {}
        std::string path_;
        Listing* listing_ = nullptr;
    };

    // The entry of `folder` (a path in the system's spelling) that `name` stands for; empty when there is
    // none. The view stays valid as long as this object, or, for an entry spelt exactly as `name`, as `name`.
    // Two entries that differ only in letter case are an ambiguity: a FileNotFound error, never a guess.
    std::string_view Resolve(const std::string& folder, std::string_view name);
    std::string_view Resolve(Folder& folder, std::string_view name);

    // The folder found before at the end of the pieces `key` names, or nullptr; RememberFolder keeps one.
    Folder* KnownFolder(const std::string& key);
    Folder& RememberFolder(std::string key, std::string path);

    void ObserveCaseMatches(CaseMatchObserver observer) { observer_ = std::move(observer); }

  private:
    Listing& ListingOf(const std::string& folder);
    std::string_view ResolveIn(Listing& listing, const std::string& folder, std::string_view name);

    std::unordered_map<std::string, Listing> listings_;
    std::unordered_map<std::string, Folder> folders_;
    CaseMatchObserver observer_;
};

// The name with every Windows-1252 capital letter turned into its small letter.
std::string FoldCase(std::string_view name);

}  // namespace virav
