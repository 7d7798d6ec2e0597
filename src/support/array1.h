#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>

namespace zuv {

/// A fixed table indexed from 1. Test builds end the program at an index outside it.
template <typename T, int N>
struct Array1 {
    std::array<T, N> items{};

    static constexpr int size() { return N; }
    static constexpr bool has(int index) { return index >= 1 && index <= N; }

    constexpr T& operator[](int index) { return items[offset(index)]; }
    constexpr const T& operator[](int index) const { return items[offset(index)]; }

    /// Entries 1 to `count`: the part of the table that is in use.
    constexpr std::span<T> first(int count) { return {items.data(), length(count)}; }
    constexpr std::span<const T> first(int count) const { return {items.data(), length(count)}; }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    constexpr void fill(const T& value) { items.fill(value); }
    bool operator==(const Array1&) const = default;

private:
    static constexpr std::size_t offset(int index) {
        require(has(index));
        return static_cast<std::size_t>(index) - 1;
    }
    static constexpr std::size_t length(int count) {
        require(count >= 0 && count <= N);
        return static_cast<std::size_t>(count);
    }
    static constexpr void require([[maybe_unused]] bool in_range) {
#ifdef ZUV_CHECK_BOUNDS
        if (!in_range) std::abort();
#endif
    }
};

/// `state = {}` without the temporary, which for the large tables would not fit on every host's stack.
template <typename T>
void start_afresh(T& state) {
    std::destroy_at(&state);
    std::construct_at(&state);
}

}  // namespace zuv
