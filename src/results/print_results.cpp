#include "results/print_results.h"

namespace virav {

void PrintResultStatistics(Session&, Window&) {}

}  // namespace virav
