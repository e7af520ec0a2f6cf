#include "catalogue/folder_names.h"

#include <algorithm>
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

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), SmallLetter);
    return folded;
}

FolderNames::Listing& FolderNames::ListingOf(const fs::path& folder) {
    const auto [entry, added] = listings_.try_emplace(folder.native());
    Listing& listing = entry->second;
    if (!added) {
        return listing;
    }
    std::error_code error;
    fs::directory_iterator names(folder, error);
    for (; !error && names != fs::directory_iterator(); names.increment(error)) {
        std::string name = names->path().filename().native();
        listing.byFoldedName[FoldCase(name)].push_back(std::move(name));
    }
    return listing;
}

std::string FolderNames::Resolve(const fs::path& folder, std::string_view name) {
    Listing& listing = ListingOf(folder);
    const std::string exact(name);
    if (const auto known = listing.caseMatches.find(exact); known != listing.caseMatches.end()) {
        return known->second;
    }
    const auto found = listing.byFoldedName.find(FoldCase(name));
    const std::vector<std::string> noEntries;
    const std::vector<std::string>& entries = found == listing.byFoldedName.end() ? noEntries : found->second;
    // An entry made after the folder was listed is still found when it is spelt exactly.
    if (std::find(entries.begin(), entries.end(), exact) != entries.end() || Exists(folder / exact)) {
        return exact;
    }
    if (entries.empty()) {
        return {};
    }
    if (entries.size() > 1) {
        throw RunError(ErrorKind::FileNotFound,
                       "File not found: " + (folder / exact).string() +
                           " is ambiguous: " + std::to_string(entries.size()) +
                           " names in its folder differ from it only in letter case");
    }
    listing.caseMatches.emplace(exact, entries.front());
    if (observer_) {
        observer_(folder / exact, folder / entries.front());
    }
    return entries.front();
}

}  // namespace virav
