#include "record/bounded_array.h"

namespace virav {

void ThrowSubscriptOutOfRange(long long index, long long upper) {
    throw RunError(ErrorKind::SubscriptOutOfRange, "Subscript out of range: " + std::to_string(index) +
                                                       " is outside 0.." + std::to_string(upper));
}

}  // namespace virav
