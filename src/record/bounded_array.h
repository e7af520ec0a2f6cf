#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "record/run_error.h"

namespace virav {

// The SubscriptOutOfRange error for `index` outside 0..upper.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowSubscriptOutOfRange(long long index, long long upper);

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
    void Clear() {
        // A text is emptied in place, keeping its storage for the next test's texts.
        if constexpr (std::is_same_v<T, std::string>) {
            for (std::string& item : items_) {
                item.clear();
            }
        } else {
            items_.fill(T{});
        }
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    // Every field access of the record passes here: the test stays inline, the error is made elsewhere.
    static std::size_t Checked(long long index) {
        if (static_cast<unsigned long long>(index) > Upper) [[unlikely]] {
            ThrowSubscriptOutOfRange(index, static_cast<long long>(Upper));
        }
        return static_cast<std::size_t>(index);
    }

    std::array<T, Upper + 1> items_{};
};

}  // namespace virav
