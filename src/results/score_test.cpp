#include "results/score_test.h"

namespace virav {
namespace {

int calls = 0;

}  // namespace

void ScoreTest(Session&) {
    ++calls;
}

int ScoreTestCalls() {
    return calls;
}

}  // namespace virav
