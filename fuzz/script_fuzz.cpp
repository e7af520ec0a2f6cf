// The scripted runner's parser, one line at a time: a line is a command, nothing (blank or comment) or a
// ScriptError; no other outcome. A command's target must read back as a name the parser accepts again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_tree.h"
#include "script/script_command.h"
#include "script/script_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view script = virav::fuzz::Bytes(data, size);
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        try {
            const auto command = virav::ParseScriptLine(line);
            if (command && command->verb == virav::Verb::Click) {
                const auto again = virav::ParseScriptLine("click " + command->target.Name());
                if (!again || again->target.Name() != command->target.Name()) {
                    std::abort();
                }
            }
        } catch (const virav::ScriptError&) {
        }
    }
    return 0;
}
