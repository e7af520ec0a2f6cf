#include "app/command_line.h"

#include <charconv>
#include <fstream>
#include <string_view>
#include <utility>

#include "record/numeric.h"
#include "script/script_arguments.h"
#include "script/script_error.h"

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

// A factor from 0.5 to 4: the size of the test windows against their design.
double ParseScale(const std::string& text) {
    double scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc() || end != text.data() + text.size() || !(scale >= 0.5 && scale <= 4)) {
        throw UsageError("--scale wants a factor from 0.5 to 4, such as 1 for the designed size, not \"" +
                         text + "\"");
    }
    return scale;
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
        // The scripts and their output speak in designed twips; a scale would change nothing there.
        if (line.scale) {
            throw UsageError("--scale works only with the windows, not with --headless");
        }
        if (line.recordTo) {
            throw UsageError("--record works only with the windows; a headless run is a script already");
        }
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
        } else if (name == "--record") {
            line.recordTo = reader.Value();
            if (line.recordTo->empty()) {
                throw UsageError("--record needs a file name");
            }
        } else if (name == "--scale") {
            line.scale = ParseScale(reader.Value());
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
        throw DataRootError("the data root " + line.dataRoot.string() + " is not a folder", line.dataRoot,
                            line.mode == CommandLine::Mode::Gui);
    }
    return line;
}

CommandLine ParseCommandLineAndScriptArguments(const std::vector<std::string>& arguments,
                                               const std::filesystem::path& defaultDataRoot) {
    // The first reading only finds the script: the data root is judged once the script's arguments are in,
    // since the script may name the one to use.
    std::vector<std::string> probe{"--data-root", "."};
    probe.insert(probe.end(), arguments.begin(), arguments.end());
    const CommandLine first = ParseCommandLine(probe, defaultDataRoot);
    std::vector<std::string> all;
    if (first.mode == CommandLine::Mode::Headless && first.script != "-") {
        // A script that cannot be read is reported where it is opened.
        std::ifstream script(first.script, std::ios::binary);
        try {
            all = ScriptArguments(script);
        } catch (const ScriptError& error) {
            throw UsageError("the \"#! args\" of the script " + first.script + ": " + error.what());
        }
    }
    all.insert(all.end(), arguments.begin(), arguments.end());
    return ParseCommandLine(all, defaultDataRoot);
}

std::string UsageText() {
    return "Usage:\n"
           "  virav [--data-root DIR] [--seed N] [--scale F] [--print-to FILE.pdf] [--record FILE]\n"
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
           "  --scale F           the exam, result and references windows at F times their designed size\n"
           "                      (1 for 800x600 pixels; by default they fill the screen)\n"
           "  --screen WxH        headless: the screen size in pixels (default 1024x768)\n"
           "  --record FILE       write the sitting as a script that --headless --script FILE replays;\n"
           "                      the script's \"#! args\" line names the seed, data root and screen\n"
           "  --help              show this text\n";
}

}  // namespace virav
