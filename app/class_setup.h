#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/command_line.h"

namespace virav {

// What the user's settings file holds for the class (read by main through QSettings).
struct StoredClassSettings {
    std::string results;  // the class database's address
    std::string candidate;
    std::string candidateNumber;
};

// Where a run sends its sittings and in whose name.
struct ClassSetup {
    std::string address;
    std::string candidate;
    std::string candidateNumber;
    // No name was given or remembered: the windows ask once and remember it.
    bool askCandidate = false;
};

// The class database of this run: --results, else VIRAV_RESULTS, else the settings file; nothing when none
// names one. The candidate is --candidate, else the remembered name, else the login name (and the windows ask).
// An address with a password, a class without a local history, or a name that cannot be a name is a
// UsageError that says where it came from. `loginName` is called only when the login name names the
// candidate: looking it up reads the system's user database, which most runs, without a class, never need.
std::optional<ClassSetup> ResolveClassSetup(const CommandLine& line, std::optional<std::string> environmentResults,
                                            const StoredClassSettings& stored,
                                            const std::function<std::string()>& loginName);

// A candidate's name or number as typed, or the reason it cannot be one (empty, too long, a line break).
std::optional<std::string> CandidateNameProblem(const std::string& name);

}  // namespace virav
