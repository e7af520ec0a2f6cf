#pragma once

#include <istream>
#include <ostream>

namespace virav {

// The program's standard input, output and error as streams, made at their first use.
//
// The program's own code writes these rather than std::cin, std::cout and std::cerr, and includes no
// <iostream>: a file that does makes the standard library set up its eight standard streams, with their
// locales, before main, in every run. A candidate's run writes to none of them, and the setup cost its
// start-up 110,000 instructions and a quarter of a megabyte of memory.
//
// Each writes straight through to the C library's stdin, stdout or stderr, as the standard streams do, so
// that what they write keeps its order with what anything else writes to the same stream.
std::istream& StandardInput();
std::ostream& StandardOutput();
std::ostream& StandardError();

}  // namespace virav
