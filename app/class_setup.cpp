#include "app/class_setup.h"

#include "history/postgres_connection.h"

namespace virav {
namespace {

constexpr std::size_t kLongestName = 200;

void CheckAddress(const std::string& address, const std::string& source) {
    if (const auto problem = AddressProblem(address)) {
        throw UsageError(source + ": " + *problem);
    }
}

}  // namespace

std::optional<std::string> CandidateNameProblem(const std::string& name) {
    if (name.find_first_not_of(" \t") == std::string::npos) {
        return "a candidate's name cannot be empty";
    }
    if (name.size() > kLongestName) {
        return "a candidate's name is at most " + std::to_string(kLongestName) + " bytes long";
    }
    if (name.find_first_of("\r\n") != std::string::npos) {
        return "a candidate's name is one line";
    }
    return std::nullopt;
}

std::optional<ClassSetup> ResolveClassSetup(const CommandLine& line, std::optional<std::string> environmentResults,
                                            const StoredClassSettings& stored,
                                            const std::function<std::string()>& loginName) {
    ClassSetup setup;
    if (line.results) {
        setup.address = *line.results;
        CheckAddress(setup.address, "--results");
    } else if (environmentResults && !environmentResults->empty()) {
        setup.address = *environmentResults;
        CheckAddress(setup.address, "VIRAV_RESULTS");
    } else if (!stored.results.empty()) {
        setup.address = stored.results;
        CheckAddress(setup.address, "the settings file's results");
    } else {
        return std::nullopt;
    }
    if (!line.historyFile) {
        throw UsageError(line.mode == CommandLine::Mode::Headless
                             ? "a class database needs --history FILE with --headless: every sitting is kept "
                               "there first"
                             : "a class database needs the history: every sitting is kept there first, so "
                               "--no-history cannot go with it");
    }
    if (line.candidate) {
        setup.candidate = *line.candidate;
    } else if (!stored.candidate.empty() && !CandidateNameProblem(stored.candidate)) {
        setup.candidate = stored.candidate;
    } else {
        setup.candidate = loginName();
        setup.askCandidate = line.mode == CommandLine::Mode::Gui;
    }
    setup.candidateNumber = line.candidateNumber ? *line.candidateNumber : stored.candidateNumber;
    return setup;
}

}  // namespace virav
