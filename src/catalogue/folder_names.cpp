#include "catalogue/folder_names.h"

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>

#include "record/run_error.h"

namespace virav {

namespace fs = std::filesystem;

namespace {

char SmallLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<char>(byte + 0x20);
    }
    switch (byte) {
        case 0x8A:  // S caron
        case 0x8C:  // OE
        case 0x8E:  // Z caron
            return static_cast<char>(byte + 0x10);
        case 0x9F:  // Y diaeresis
            return static_cast<char>(0xFF);
        default:
            return c;
    }
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

}  // namespace

std::size_t FolderNames::NameHash::operator()(std::string_view name) const {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = name.size() * kMultiplier;
    auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    };
    auto wordAt = [&name](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, sizeof word);
        return word;
    };
    if (name.size() >= sizeof(std::uint64_t)) {
        std::size_t at = 0;
        for (; at + sizeof(std::uint64_t) < name.size(); at += sizeof(std::uint64_t)) {
            mix(wordAt(at));
        }
        mix(wordAt(name.size() - sizeof(std::uint64_t)));  // the last word, overlapping the one before
    } else {
        std::uint64_t word = 0;
        for (const char c : name) {
            word = word << 8 | static_cast<unsigned char>(c);
        }
        mix(word);
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), SmallLetter);
    return folded;
}

// Listed by readdir: a question set's folder holds thousands of entries, and a directory iterator would make
// a path of each and take it apart again for its name. A folder that cannot be read lists no names.
FolderNames::Listing& FolderNames::ListingOf(const std::string& folder) {
    const auto [entry, added] = listings_.try_emplace(folder);
    Listing& listing = entry->second;
    if (!added) {
        return listing;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(folder.c_str()), closedir);
    if (directory == nullptr) {
        return listing;
    }
    while (const dirent* found = readdir(directory.get())) {
        const std::string_view name(found->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        listing.names.emplace(name);
        listing.byFoldedName[FoldCase(name)].emplace_back(name);
    }
    return listing;
}

std::string_view FolderNames::Resolve(const std::string& folder, std::string_view name) {
    return ResolveIn(ListingOf(folder), folder, name);
}

std::string_view FolderNames::Resolve(Folder& folder, std::string_view name) {
    if (folder.listing_ == nullptr) {
        folder.listing_ = &ListingOf(folder.path_);
    }
    return ResolveIn(*folder.listing_, folder.path_, name);
}

FolderNames::Folder* FolderNames::KnownFolder(const std::string& key) {
    const auto known = folders_.find(key);
    return known == folders_.end() ? nullptr : &known->second;
}

FolderNames::Folder& FolderNames::RememberFolder(std::string key, std::string path) {
    return folders_.emplace(std::move(key), Folder(std::move(path))).first->second;
}

std::string_view FolderNames::ResolveIn(Listing& listing, const std::string& folder, std::string_view name) {
    if (listing.names.find(name) != listing.names.end()) {
        return name;
    }
    if (const auto known = listing.caseMatches.find(name); known != listing.caseMatches.end()) {
        return known->second;
    }
    const std::string exact(name);
    // An entry made after the folder was listed is still found when it is spelt exactly.
    const fs::path folderPath(folder);
    if (Exists(folderPath / exact)) {
        return name;
    }
    const auto found = listing.byFoldedName.find(FoldCase(name));
    if (found == listing.byFoldedName.end()) {
        return {};
    }
    const std::vector<std::string>& entries = found->second;
    if (entries.size() > 1) {
        throw RunError(ErrorKind::FileNotFound,
                       "File not found: " + (folderPath / exact).string() +
                           " is ambiguous: " + std::to_string(entries.size()) +
                           " names in its folder differ from it only in letter case");
    }
    const std::string& entry = listing.caseMatches.emplace(exact, entries.front()).first->second;
    if (observer_) {
        observer_(folderPath / exact, folderPath / entry);
    }
    return entry;
}

}  // namespace virav
