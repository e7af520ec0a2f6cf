#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace virav::tool {

// A target folder that cannot be filled as asked: a symbolic link, not a folder, a folder that holds what is
// not ours, or a move that failed. Nothing of the target has changed.
class FolderError : public std::runtime_error {
  public:
    explicit FolderError(const std::string& message) : std::runtime_error(message) {}
};

// New contents for a folder, written in a temporary folder beside it and moved into place only once they are
// whole, so that a failure part way leaves the target exactly as it was.
//
//     StagedFolder staged(destination, {"TestSets", "QuestionSet", "Refs", "FigFiles", "History"});
//     WriteEverything(staged.Path());   // may throw: the target is untouched and the staging folder removed
//     staged.Commit();
//
// `owned` names the entries of the target that the new contents replace. Only they are ever moved or removed;
// any other entry of the target stays where it is. The first owned name marks a folder an earlier run wrote:
// a target that holds other owned names but not that one is refused, because its "History" or "Refs" is then
// most likely someone else's.
//
// The target may be missing (it is then created whole, in one rename), or a real folder. A symbolic link is
// refused rather than followed: replacing what it points at would empty a folder that was never named.
//
// New contents start empty, or as a copy of the owned entries the target holds, for a command that adds to
// them (an import adds sets to the sources). A copy carries over whatever was there, so a target without the
// first owned name is accepted then: nothing of it is lost.
class StagedFolder {
  public:
    enum class Start { Empty, CopyOfOwned };

    StagedFolder(std::filesystem::path target, std::vector<std::string> owned, Start start = Start::Empty);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    const std::filesystem::path& Target() const { return target_; }

    // The empty folder to write the new contents into, on the same file system as the target.
    const std::filesystem::path& Path() const { return staging_; }

    // Moves the new contents into place and removes what they replaced. Each owned entry is exchanged for
    // its new version in one step where the system allows it; if one move fails, those already made are
    // undone and a FolderError says why. Call it once.
    void Commit();

  private:
    std::filesystem::path target_;
    std::vector<std::string> owned_;
    std::filesystem::path staging_;
    bool keepStaging_ = false;  // it holds an old entry that could not be moved back
};

}  // namespace virav::tool
