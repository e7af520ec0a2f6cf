#include "catalogue/set_folders.h"

#include <cstring>

namespace virav {

SetFolders::SetFolders(const DataRoot& root, std::span<const std::string_view> kinds)
    : root_(root), kinds_(kinds) {}

std::uint64_t SetFolders::TailOf(std::string_view name) {
    std::uint64_t tail = 0;
    if (name.size() >= sizeof tail) {
        std::memcpy(&tail, name.data() + name.size() - sizeof tail, sizeof tail);
    } else {
        for (const char c : name) {
            tail = tail << 8 | static_cast<unsigned char>(c);
        }
    }
    return tail ^ name.size();
}

SetFolders::Set& SetFolders::Find(std::string_view set) {
    const std::uint64_t tail = TailOf(set);
    if (Holds(sets_[last_], set, tail)) {
        return sets_[last_];
    }
    for (std::size_t place = 0; place < sets_.size(); ++place) {
        if (Holds(sets_[place], set, tail)) {
            last_ = place;
            return sets_[place];
        }
    }
    SafeName(set, "question set");
    Set& taken = sets_[next_];
    last_ = next_;
    next_ = (next_ + 1) % sets_.size();
    taken.name_.assign(set);
    taken.tail_ = tail;
    taken.used_ = true;
    taken.folders_.clear();
    taken.folders_.resize(kinds_.size());
    return taken;
}

DataFolder& SetFolders::Folder(Set& set, std::size_t kind) {
    std::optional<DataFolder>& folder = set.folders_[kind];
    if (!folder) {
        folder.emplace(root_.OpenFolder({"QuestionSet", set.name_, kinds_[kind]}));
    }
    return *folder;
}

}  // namespace virav
