#include "commands.h"

namespace virav::tool {

const char* const kUsage =
    "usage: virav-bank COMMAND ARGUMENTS\n"
    "\n"
    "Builds and inspects the data tree the trainer reads.\n"
    "\n"
    "commands:\n"
    "  build SRC DEST [--figures DIR]\n"
    "      Reads SRC/catalogue.yaml and SRC/sets/*.yaml, checks them, and writes the data tree into DEST\n"
    "      (its TestSets, QuestionSet, Refs, FigFiles and History folders are replaced). The figures the\n"
    "      questions name are copied, masked, from DIR (default SRC/figures). Stops at the first problem.\n"
    "  check ROOT\n"
    "      Reads the data tree at ROOT as the trainer does and prints every problem as PATH: sentence,\n"
    "      or \"no problems\".\n"
    "  draw ROOT CATEGORY TEST [--seed N]\n"
    "      Draws the test as the trainer would and prints its slots and totals. Without --seed the draw is\n"
    "      seeded from the clock.\n"
    "  show ROOT SET NUMBER\n"
    "      Prints one question of the bank in plain text: question, answers, correct letter, area title,\n"
    "      comment and figure names.\n"
    "  --help\n"
    "      Prints this text.\n"
    "\n"
    "exit codes:\n"
    "  0  done; no problems\n"
    "  1  problems found, or the command failed (a source problem, a shortage, a missing file)\n"
    "  2  bad usage\n";

}  // namespace virav::tool
