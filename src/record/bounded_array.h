#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "record/run_error.h"

namespace virav {

// An array with lower bound 0 and a fixed upper bound, as the record declares it. Any index outside 0..Upper
// is a SubscriptOutOfRange error; data files that ask for more rows than a list holds fail cleanly instead of
// writing past the end.
template <typename T, std::size_t Upper>
class BoundedArray {
  public:
    static constexpr std::size_t kUpperBound = Upper;

    T& operator[](long long index) { return items_[Checked(index)]; }
    const T& operator[](long long index) const { return items_[Checked(index)]; }

    static constexpr long long UpperBound() { return static_cast<long long>(Upper); }
    void Clear() { items_.fill(T{}); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    static std::size_t Checked(long long index) {
        if (index < 0 || index > static_cast<long long>(Upper)) {
            throw RunError(ErrorKind::SubscriptOutOfRange,
                           "Subscript out of range: " + std::to_string(index) + " is outside 0.." +
                               std::to_string(Upper));
        }
        return static_cast<std::size_t>(index);
    }

    std::array<T, Upper + 1> items_{};
};

}  // namespace virav
