#include "results/review.h"

namespace virav {

void ReviewQuestion(Session&, Window&, int) {}

}  // namespace virav
