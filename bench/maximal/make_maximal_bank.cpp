// Writes the maximal bank and the scripts the process benchmarks run on it:
//   virav_maximal_bank FOLDER
// FOLDER/data is the data tree, FOLDER/plain-figures the figures unmasked, FOLDER/sitting.script a whole
// sitting of the drawn test and FOLDER/empty.script a script that does nothing.
#include <QCoreApplication>
#include <exception>
#include <fstream>
#include <iostream>

#include "maximal_bank.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: virav_maximal_bank FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const virav::bench::MaximalBank bank = virav::bench::WriteMaximalBank(folder);
        std::ofstream(folder / "sitting.script") << virav::bench::WholeSittingScript(bank);
        std::ofstream(folder / "empty.script") << "# Nothing: start-up and the end of the script only.\n";
        std::cout << "maximal bank: " << bank.dataRoot.string() << ", seed " << bank.seed << " draws "
                  << bank.drawnQuestions << " questions\n";
    } catch (const std::exception& failure) {
        std::cerr << "virav_maximal_bank: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
