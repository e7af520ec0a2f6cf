#include "catalogue/set_folders.h"

namespace virav {

SetFolders::SetFolders(const DataRoot& root, std::span<const std::string_view> kinds)
    : root_(root), kinds_(kinds) {}

SetFolders::Set& SetFolders::Find(std::string_view set) {
    if (sets_[last_].used_ && sets_[last_].name_ == set) {
        return sets_[last_];
    }
    for (std::size_t place = 0; place < sets_.size(); ++place) {
        if (sets_[place].used_ && sets_[place].name_ == set) {
            last_ = place;
            return sets_[place];
        }
    }
    SafeName(set, "question set");
    Set& taken = sets_[next_];
    last_ = next_;
    next_ = (next_ + 1) % sets_.size();
    taken.name_.assign(set);
    taken.used_ = true;
    taken.folders_.clear();
    taken.folders_.resize(kinds_.size());
    return taken;
}

DataFolder& SetFolders::Folder(Set& set, std::size_t kind) {
    std::optional<DataFolder>& folder = set.folders_.at(kind);
    if (!folder) {
        folder.emplace(root_.OpenFolder({"QuestionSet", set.name_, kinds_[kind]}));
    }
    return *folder;
}

}  // namespace virav
