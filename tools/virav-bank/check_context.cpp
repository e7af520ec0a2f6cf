#include "check_context.h"

#include <cstdio>

#include "bank/bank_paths.h"
#include "platform/windows1252.h"
#include "record/run_error.h"

namespace virav::tool {

namespace fs = std::filesystem;

void CheckContext::Report(const fs::path& path, std::string sentence) {
    problems_.push_back({path, std::move(sentence)});
}

std::string Shown(std::string_view bytes) {
    std::string escaped;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return "\"" + Windows1252ToUtf8(escaped) + "\"";
}

bool LeavesRoot(std::string_view name) {
    try {
        SafeName(name, "");
        return false;
    } catch (const RunError&) {
        return true;
    }
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool QuestionExists(const DataRoot& root, std::string_view set, long long number) {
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
