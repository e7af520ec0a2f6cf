#include "catalogue/set_folders.h"

namespace virav {

SetFolders::SetFolders(const DataRoot& root, std::span<const std::string_view> kinds)
    : root_(root), kinds_(kinds) {}

SetFolders::Set& SetFolders::Find(std::string_view set) {
    if (sets_[last_].used && sets_[last_].name == set) {
        return sets_[last_];
    }
    for (std::size_t place = 0; place < sets_.size(); ++place) {
        if (sets_[place].used && sets_[place].name == set) {
            last_ = place;
            return sets_[place];
        }
    }
    SafeName(set, "question set");
    Set& taken = sets_[next_];
    last_ = next_;
    next_ = (next_ + 1) % sets_.size();
    taken.name.assign(set);
    taken.used = true;
    taken.folders.clear();
    taken.folders.resize(kinds_.size());
    return taken;
}

DataFolder& SetFolders::Of(std::string_view set, std::size_t kind) {
    std::optional<DataFolder>& folder = Find(set).folders.at(kind);
    if (!folder) {
        folder.emplace(root_.OpenFolder({"QuestionSet", set, kinds_[kind]}));
    }
    return *folder;
}

}  // namespace virav
