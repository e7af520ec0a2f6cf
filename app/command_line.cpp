#include "app/command_line.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "record/numeric.h"

namespace virav {
namespace {

// "WxH" in pixels, each side from 1 to 100000.
void ParseScreen(std::string_view text, CommandLine& line) {
    const auto cross = text.find('x');
    const auto width = ParseDecimal<int>(text.substr(0, cross));
    const auto height =
        cross == std::string_view::npos ? std::nullopt : ParseDecimal<int>(text.substr(cross + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > 100000 || *height > 100000) {
        throw UsageError("--screen wants WIDTHxHEIGHT in pixels, such as 1024x768, not \"" +
                         std::string(text) + "\"");
    }
    line.screenWidthPixels = *width;
    line.screenHeightPixels = *height;
}

// Walks the arguments, splitting "--name=value" and taking the value of an option from the next argument.
class ArgumentReader {
  public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    bool Next() {
        if (position_ >= arguments_.size()) {
            return false;
        }
        const std::string& argument = arguments_[position_++];
        const auto equals = argument.find('=');
        if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            name_ = argument.substr(0, equals);
            inlineValue_ = argument.substr(equals + 1);
        } else {
            name_ = argument;
            inlineValue_.reset();
        }
        return true;
    }

    const std::string& Name() const { return name_; }

    std::string Value() {
        if (inlineValue_) {
            return *std::exchange(inlineValue_, std::nullopt);
        }
        if (position_ >= arguments_.size()) {
            throw UsageError(name_ + " needs a value");
        }
        return arguments_[position_++];
    }

    void RequireNoValue() const {
        if (inlineValue_) {
            throw UsageError(name_ + " takes no value");
        }
    }

  private:
    const std::vector<std::string>& arguments_;
    std::size_t position_ = 0;
    std::string name_;
    std::optional<std::string> inlineValue_;
};

void CheckModeOptions(const CommandLine& line, bool screenGiven) {
    if (line.mode == CommandLine::Mode::Headless) {
        if (line.script.empty()) {
            throw UsageError("--headless needs --script FILE (or --script - for the standard input)");
        }
        // A folder opens like a file but reads as nothing, which would pass for an empty script.
        if (line.script != "-" && std::filesystem::is_directory(line.script)) {
            throw UsageError("the script " + line.script + " is a folder, not a file");
        }
    } else if (!line.script.empty() || screenGiven) {
        throw UsageError("--script and --screen work only with --headless");
    }
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::filesystem::path& defaultDataRoot) {
    CommandLine line;
    line.dataRoot = defaultDataRoot;
    bool headless = false;
    bool screenGiven = false;
    ArgumentReader reader(arguments);
    while (reader.Next()) {
        const std::string& name = reader.Name();
        if (name == "--help" || name == "-h") {
            reader.RequireNoValue();
            line.mode = CommandLine::Mode::Help;
            return line;
        } else if (name == "--headless") {
            reader.RequireNoValue();
            headless = true;
        } else if (name == "--data-root") {
            line.dataRoot = reader.Value();
        } else if (name == "--seed") {
            const std::string value = reader.Value();
            line.seed = ParseDecimal<std::uint64_t>(value);
            if (!line.seed) {
                throw UsageError("--seed wants a whole number from 0 up, not \"" + value + "\"");
            }
        } else if (name == "--print-to") {
            line.printTo = reader.Value();
            if (line.printTo->empty()) {
                throw UsageError("--print-to needs a file name");
            }
        } else if (name == "--script") {
            line.script = reader.Value();
            if (line.script.empty()) {
                throw UsageError("--script needs a file name, or - for the standard input");
            }
        } else if (name == "--screen") {
            ParseScreen(reader.Value(), line);
            screenGiven = true;
        } else {
            throw UsageError("unknown argument \"" + name + "\"");
        }
    }
    line.mode = headless ? CommandLine::Mode::Headless : CommandLine::Mode::Gui;
    CheckModeOptions(line, screenGiven);
    if (!std::filesystem::is_directory(line.dataRoot)) {
        throw UsageError("the data root " + line.dataRoot.string() + " is not a folder");
    }
    return line;
}

std::string UsageText() {
    return "Usage:\n"
           "  virav [--data-root DIR] [--seed N] [--print-to FILE.pdf]\n"
           "  virav --headless --script FILE|- [--data-root DIR] [--seed N] [--screen WxH] [--print-to "
           "FILE.pdf]\n"
           "\n"
           "Without --headless the trainer opens its windows. With it, the commands of the script (one a\n"
           "line; - reads them from the standard input) stand for the candidate, and what the windows do\n"
           "is written to the standard output as JSON Lines.\n"
           "\n"
           "  --data-root DIR     the data tree to read (default: the sample tree of the build)\n"
           "  --seed N            make every random draw repeat from run to run\n"
           "  --print-to FILE     print the result statistics to a PDF file instead of the printer;\n"
           "                      headless without it, the printouts are written as JSON Lines\n"
           "  --screen WxH        headless: the screen size in pixels (default 1024x768)\n"
           "  --help              show this text\n";
}

}  // namespace virav
