#include "simulated_class.h"

#include <cmath>
#include <random>

namespace virav::testing {
namespace {

std::string Chosen(const SimulatedQuestion& question, double theta, std::mt19937_64& random) {
    std::uniform_real_distribution<double> uniform(0, 1);
    const double knows = question.guess + (1 - question.guess) /
                                              (1 + std::exp(-question.slope * (theta - question.difficulty)));
    const std::string right = question.trueKey.empty() ? question.key : question.trueKey;
    if (!question.strongDecoy.empty() && uniform(random) < 0.45 / (1 + std::exp(-3 * (theta - 0.3)))) {
        return question.strongDecoy;
    }
    if (uniform(random) < knows) {
        return right;
    }
    double total = 0;
    for (const auto& [letter, pull] : question.pull) {
        total += letter == right ? 0 : pull;
    }
    double point = uniform(random) * total;
    for (const auto& [letter, pull] : question.pull) {
        if (letter == right || pull <= 0) {
            continue;
        }
        if ((point -= pull) <= 0) {
            return letter;
        }
    }
    return right;
}

}  // namespace

std::vector<AnalysedSitting> SimulateClass(const std::vector<SimulatedQuestion>& questions, int candidates,
                                           std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::normal_distribution<double> ability(0, 1);
    std::vector<AnalysedSitting> sittings;
    for (int candidate = 0; candidate < candidates; ++candidate) {
        const double theta = ability(random);
        AnalysedSitting sitting;
        sitting.candidate = "candidate " + std::to_string(candidate);
        sitting.id = candidate + 1;
        sitting.markedAt = 1'700'000'000 + candidate;
        for (std::size_t index = 0; index < questions.size(); ++index) {
            const std::string letter = Chosen(questions[index], theta, random);
            sitting.questions.push_back({static_cast<int>(index), "Sim", static_cast<int>(index) + 1, 1, letter,
                                         letter == questions[index].key});
        }
        sittings.push_back(std::move(sitting));
    }
    return sittings;
}

BankWithFaults SimulatedBankWithFaults() {
    BankWithFaults bank;
    for (int index = 0; index < 25; ++index) {
        SimulatedQuestion question;
        question.key = std::string(1, static_cast<char>('a' + index % 4));
        question.difficulty = -1.5 + 3.0 * index / 24;
        question.pull.clear();
        for (const char letter : {'a', 'b', 'c', 'd'}) {
            question.pull[std::string(1, letter)] = 1.0 + (letter - 'a') * 0.3;
        }
        bank.questions.push_back(question);
    }
    const auto add = [&bank](SimulatedQuestion question, ItemFlagKind expected) {
        bank.questions.push_back(question);
        bank.planted.push_back({static_cast<int>(bank.questions.size()), expected});
    };
    SimulatedQuestion wrongKey;  // the able know the answer is b; the bank says a
    wrongKey.trueKey = "b";
    wrongKey.pull = {{"a", 1}, {"c", 1}, {"d", 1}};
    add(wrongKey, ItemFlagKind::WrongKey);
    SimulatedQuestion deadDistractor;  // nobody would ever choose d
    deadDistractor.pull = {{"b", 1}, {"c", 1}, {"d", 0}};
    add(deadDistractor, ItemFlagKind::DeadDistractor);
    SimulatedQuestion tooEasy;
    tooEasy.difficulty = -4.5;
    tooEasy.guess = 0.6;
    add(tooEasy, ItemFlagKind::TooEasy);
    SimulatedQuestion reversed;  // the more a candidate knows, the likelier the slip
    reversed.slope = -1.5;
    add(reversed, ItemFlagKind::NegativeDiscrimination);
    SimulatedQuestion secondKey;  // c is defensible, and the able see why
    secondKey.strongDecoy = "c";
    secondKey.pull = {{"b", 1}, {"c", 0.3}, {"d", 1}};
    add(secondKey, ItemFlagKind::DistractorFavoursUpper);
    return bank;
}

BankLookup SimulatedBank(const std::vector<SimulatedQuestion>& questions) {
    return [questions](const std::string& set, int number) -> std::optional<BankItem> {
        if (set != "Sim" || number < 1 || number > static_cast<int>(questions.size())) {
            return std::nullopt;
        }
        return BankItem{questions[static_cast<std::size_t>(number) - 1].key, 4};
    };
}

}  // namespace virav::testing
