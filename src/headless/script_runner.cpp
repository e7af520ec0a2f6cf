#include "headless/script_runner.h"

#include <exception>
#include <string>

#include "headless/command_executor.h"
#include "platform/windows1252.h"
#include "script/script_command.h"
#include "script/script_error.h"

namespace virav {
namespace {

std::string LinePrefix(long long lineNumber) {
    return lineNumber == 0 ? "start-up: " : "line " + std::to_string(lineNumber) + ": ";
}

// What a handler let escape; data texts in it are Windows-1252 bytes.
std::string FaultText(long long lineNumber, const std::exception& error) {
    return LinePrefix(lineNumber) + "the program failed: " + Windows1252ToUtf8(error.what());
}

}  // namespace

int RunScript(Session& session, ScriptOutput& output, const std::function<void(Session&)>& startProgram,
              std::istream& script) {
    output.Watch(session.windows);
    long long lineNumber = 0;
    try {
        startProgram(session);
        output.Notices();
        std::string line;
        while (!session.Ended() && std::getline(script, line)) {
            ++lineNumber;
            try {
                if (const auto command = ParseScriptLine(line)) {
                    ExecuteCommand(session, output, *command);
                }
            } catch (const ScriptError& error) {
                output.Error(LinePrefix(lineNumber) + error.what());
                return kScriptRejected;
            }
            output.Notices();
        }
    } catch (const std::exception& error) {
        output.Error(FaultText(lineNumber, error));
        return kProgramFault;
    }
    if (session.Ended()) {
        output.End(session.EndReason());
    }
    return kScriptFinished;
}

}  // namespace virav
