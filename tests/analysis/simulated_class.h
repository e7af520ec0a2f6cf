#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/item_flags.h"
#include "analysis/item_sittings.h"
#include "analysis/item_statistics.h"

namespace virav::testing {

// How a simulated question behaves. Candidates of ability theta answer it right with probability
// guess + (1 - guess) / (1 + exp(-slope * (theta - difficulty))); a wrong answer goes to a distractor in
// proportion to its pull. A pull above zero on `knowing` draws strong candidates to that option instead.
struct SimulatedQuestion {
    std::string key = "a";
    double difficulty = 0;
    double slope = 1.7;
    double guess = 0.2;
    std::map<std::string, double> pull = {{"b", 1}, {"c", 1}, {"d", 1}};
    std::string trueKey;       // when set, the option the able actually know to be right (a wrong key)
    std::string strongDecoy;  // when set, a distractor that draws the able more than the weak
};

// A question with a fault an author would want to hear of: its number in the simulated bank and the flag it
// must raise.
struct PlantedFault {
    int number = 0;
    ItemFlagKind expected = ItemFlagKind::WrongKey;
};

struct BankWithFaults {
    std::vector<SimulatedQuestion> questions;
    std::vector<PlantedFault> planted;
};

// Twenty-five sound questions from easy to hard, then five with a planted fault: a wrong key, a dead
// distractor, a question too easy, a negative discriminator and a distractor the upper group prefers.
BankWithFaults SimulatedBankWithFaults();

// A class of candidates with abilities drawn from a standard normal distribution, each sitting every question
// once in slot order, one point each, with a fixed seed.
std::vector<AnalysedSitting> SimulateClass(const std::vector<SimulatedQuestion>& questions, int candidates,
                                           std::uint64_t seed);

// The bank as the simulation keys it: set "Sim", questions numbered from 1.
BankLookup SimulatedBank(const std::vector<SimulatedQuestion>& questions);

}  // namespace virav::testing
