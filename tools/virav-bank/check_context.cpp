/*
 * Holds what the steps of one check share and the helpers they use to read tree files and word
 * their messages. The constructor hooks the data root so that each name it finds only by ignoring
 * letter case becomes a warning, kept in order with the problems Report and Warn collect until
 * TakeProblems moves them out. ReadFile and ReadList report a failed read once and return nothing,
 * so a caller only has to stop on an empty result. LeavesRoot, FileExists and QuestionExists
 * answer questions about the tree as plain booleans.
 */
#include "check_context.h"

#include <cstdio>

#include "bank/bank_paths.h"
#include "platform/windows1252.h"
#include "record/run_error.h"

namespace virav::tool {

namespace fs = std::filesystem;

namespace {

// Names of the tree are shown whole up to this many bytes; a longer one is cut and its length given.
constexpr std::size_t kMostShownBytes = 100;

}  // namespace

CheckContext::CheckContext(fs::path root) : root_(std::move(root)) {
    // Each case-insensitive match the root makes is warned at the name as asked for, quoting the
    // spelling found on disk.
    root_.ObserveCaseMatches([this](const fs::path& asNamed, const fs::path& found) {
        Warn(asNamed, "is found as " + Shown(found.filename().string()) +
                          " only by ignoring letter case, as Windows does");
    });
}

// The third field is false for a problem and true for a warning.
void CheckContext::Report(const fs::path& path, std::string sentence) {
    problems_.push_back({path, std::move(sentence), false});
}

void CheckContext::Warn(const fs::path& path, std::string sentence) {
    problems_.push_back({path, std::move(sentence), true});
}

// The cut is made before escaping, so the result can be up to four times `most` bytes plus the
// suffix. For example, most 3 and "ab\ncd" keep "ab\n", escaped as "ab\\n", then add "... (5
// bytes)".
std::string Printable(std::string_view bytes, std::size_t most) {
    std::string escaped;
    for (const char c : bytes.substr(0, most)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Room for the four characters of "\xNN" and the terminating zero.
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            escaped += code;
        } else {
            escaped += c;
        }
    }
    if (bytes.size() > most) {
        escaped += "... (" + std::to_string(bytes.size()) + " bytes)";
    }
    return escaped;
}

// Escaping runs before decoding, so the escapes are ASCII and come through the Windows-1252 decode
// unchanged.
std::string Shown(std::string_view bytes) {
    return "\"" + Windows1252ToUtf8(Printable(bytes, kMostShownBytes)) + "\"";
}

std::optional<std::string> ReadFile(CheckContext& context, const fs::path& path, const std::string& missing,
                                    std::uintmax_t limit) {
    FileRead read = TryReadWholeFile(path, limit);
    switch (read.fault) {
        case FileFault::None:
            return std::move(read.content);
        case FileFault::Missing:
            context.Report(path, missing);
            break;
        // Any fault other than a missing file is reported with its own cause.
        default:
            context.Report(path, read.cause + ", so the trainer takes it for a missing file");
            break;
    }
    return std::nullopt;
}

std::optional<ListReader> ReadList(CheckContext& context, const fs::path& path, const std::string& missing) {
    std::optional<std::string> content = ReadFile(context, path, missing);
    if (!content) {
        return std::nullopt;
    }
    return ListReader(std::move(*content));
}

void ReportUnforeseen(CheckContext& context, const fs::path& path, const std::exception& error) {
    // An exception's text is allowed four times the usual length.
    context.Report(path, "cannot be checked further: " + Printable(error.what(), 4 * kMostShownBytes));
}

bool LeavesRoot(std::string_view name) {
    try {
        // Only a RunError counts as a refusal; any other exception passes on to the caller.
        SafeName(name, "");
        return false;
    } catch (const RunError&) {
        return true;
    }
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as present. An error other
    // than not-found also counts as present.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool QuestionExists(const DataRoot& root, std::string_view set, long long number) {
    // A name that would leave the root is rejected before any path is built from it, and so is a
    // number outside 1 to 32767.
    if (LeavesRoot(set) || number < 1 || number > 32767) {
        return false;
    }
    std::error_code ignored;
    if (FileExists(root.LevelFile(set, number)) || FileExists(root.PointsFile(set, number)) ||
        fs::is_directory(root.ReferenceFolder(set, number), ignored)) {
        return true;
    }
    for (const BankText text : kBankTexts) {
        if (FileExists(BankFile(root, set, number, text))) {
            return true;
        }
    }
    return false;
}

}  // namespace virav::tool
