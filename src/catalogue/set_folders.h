#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/data_root.h"

namespace virav {

// The folders of question sets that a step reads file after file: for the draw each set's Level and Points
// folders, for the load its six bank folders. Each is opened when first asked for. A test links a few sets
// as a rule, but it may link hundreds and a process may hold only so many files open, so the folders of the
// last few sets asked for are kept and the others closed.
class SetFolders {
  public:
    // `kinds` are the names of the folders under a set, held by the caller as long as this object.
    SetFolders(const DataRoot& root, std::span<const std::string_view> kinds);

    // The folders of one set, each opened when first asked for.
    class Set {
        friend class SetFolders;
        std::string name_;
        std::uint64_t tail_ = 0;  // TailOf(name_)
        bool used_ = false;
        std::vector<std::optional<DataFolder>> folders_;
    };

    // The folders of `set`, valid until another set is asked for; a set name that would leave the tree is a
    // FileNotFound error.
    Set& Find(std::string_view set);
    // The folder kinds[kind] of a set; `kind` is below kinds.size().
    DataFolder& Folder(Set& set, std::size_t kind);
    DataFolder& Of(std::string_view set, std::size_t kind) { return Folder(Find(set), kind); }

  private:
    static constexpr std::size_t kSetsKept = 8;

    // The last eight bytes of a name and its length, told apart at once: a test's links take turns among
    // sets named alike from the start ("Set A", "Set B", ...).
    static std::uint64_t TailOf(std::string_view name);
    bool Holds(const Set& held, std::string_view name, std::uint64_t tail) const {
        return held.used_ && held.tail_ == tail && held.name_ == name;
    }

    const DataRoot& root_;
    std::span<const std::string_view> kinds_;
    std::array<Set, kSetsKept> sets_;
    std::size_t last_ = 0;  // the set asked for last, looked at first
    std::size_t next_ = 0;  // the place the next set takes
};

}  // namespace virav
