#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "record/run_error.h"

namespace virav {

// The SubscriptOutOfRange error for `index` outside 0..upper.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowSubscriptOutOfRange(long long index, long long upper);

// An array with lower bound 0 and a fixed upper bound, as the record declares it. Any index outside 0..Upper
// is a SubscriptOutOfRange error; data files that ask for more rows than a list holds fail cleanly instead of
// writing past the end.
//
// The items are made at the first access, not with the array. The record holds some 24,000 texts (770 KB) and
// the selection dialog, which every run shows first, reads two of its lists: made with the record, every text
// would be written, and every page under them taken from the system, before the first window could show. An
// array never made reads as all "" or 0, as its items would.
template <typename T, std::size_t Upper>
class BoundedArray {
    using Items = std::array<T, Upper + 1>;

  public:
    static constexpr std::size_t kUpperBound = Upper;

    BoundedArray() = default;
    BoundedArray(const BoundedArray& other)
        : items_(other.items_ ? std::make_unique<Items>(*other.items_) : nullptr) {}
    BoundedArray& operator=(const BoundedArray& other) {
        if (this != &other) {
            items_ = other.items_ ? std::make_unique<Items>(*other.items_) : nullptr;
        }
        return *this;
    }
    // A moved-from array reads as all "" or 0 again.
    BoundedArray(BoundedArray&&) noexcept = default;
    BoundedArray& operator=(BoundedArray&&) noexcept = default;
    ~BoundedArray() = default;

    T& operator[](long long index) { return Made()[Checked(index)]; }
    const T& operator[](long long index) const { return Made()[Checked(index)]; }

    static constexpr long long UpperBound() { return static_cast<long long>(Upper); }
    void Clear() {
        if (!items_) {
            return;  // never made: it reads as all "" or 0 already
        }
        // A text is emptied in place, keeping its storage for the next test's texts.
        if constexpr (std::is_same_v<T, std::string>) {
            for (std::string& item : *items_) {
                item.clear();
            }
        } else {
            items_->fill(T{});
        }
    }
    auto begin() { return Made().begin(); }
    auto end() { return Made().end(); }
    auto begin() const { return Made().begin(); }
    auto end() const { return Made().end(); }

  private:
    // Every field access of the record passes here: the test stays inline, the error is made elsewhere.
    static std::size_t Checked(long long index) {
        if (static_cast<unsigned long long>(index) > Upper) [[unlikely]] {
            ThrowSubscriptOutOfRange(index, static_cast<long long>(Upper));
        }
        return static_cast<std::size_t>(index);
    }

    // A read makes the items too, so that a reference it hands out stays valid when the array is next
    // written. The record belongs to one thread.
    Items& Made() const {
        if (!items_) [[unlikely]] {
            Make();
        }
        return *items_;
    }
    // Out of line, so that every access carries only the test.
    [[gnu::noinline, gnu::cold]] void Make() const { items_ = std::make_unique<Items>(); }

    mutable std::unique_ptr<Items> items_;
};

}  // namespace virav
