#pragma once
// A text of the game's state held in place, without allocating: the captions, the
// messages and the names of the position and the ball. Copying a state copies its
// texts with it, and a copy shares nothing with the state it came from.
// Every text the game writes fits its capacity; a longer one is cut, which the tests
// of the messages would show.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace marvolt {

template <std::size_t Capacity>
class FixedText {
    static_assert(Capacity < 256, "the length is kept in a byte");

public:
    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) { assign(text); }
    constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}

    constexpr FixedText& operator=(std::string_view text) { return assign(text); }
    constexpr FixedText& operator=(const char* text) { return assign(std::string_view(text)); }

    constexpr FixedText& assign(std::string_view text) {
        size_ = static_cast<std::uint8_t>(std::min(text.size(), Capacity));
        std::copy_n(text.data(), size_, data_);
        data_[size_] = '\0';
        return *this;
    }
    constexpr FixedText& clear() { return assign({}); }
    constexpr FixedText& append(std::string_view text) {
        const std::size_t n = std::min(text.size(), Capacity - size_);
        std::copy_n(text.data(), n, data_ + size_);
        size_ = static_cast<std::uint8_t>(size_ + n);
        data_[size_] = '\0';
        return *this;
    }
    // Plain decimal digits, as the game writes numbers.
    FixedText& append(int number) {
        // Written in place when they fit, as they always do in the game's texts.
        const auto [end, error] = std::to_chars(data_ + size_, data_ + Capacity, number);
        if (error == std::errc{}) {
            size_ = static_cast<std::uint8_t>(end - data_);
            data_[size_] = '\0';
            return *this;
        }
        char digits[12];
        const auto result = std::to_chars(digits, digits + sizeof digits, number);
        return append(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
    }

    constexpr std::string_view view() const { return {data_, size_}; }
    constexpr operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }
    constexpr const char* c_str() const { return data_; }
    constexpr const char* data() const { return data_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr bool starts_with(std::string_view s) const { return view().starts_with(s); }
    constexpr std::size_t find(std::string_view s) const { return view().find(s); }

    // A template, so that a literal meets only the comparison with a string_view.
    template <std::size_t Other>
    friend constexpr bool operator==(const FixedText& a, const FixedText<Other>& b) {
        return a.view() == b.view();
    }
    friend constexpr bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const FixedText& t) { return out << t.view(); }

private:
    char data_[Capacity + 1] = {};  // the text and a '\0', for c_str(); what follows is of no account
    std::uint8_t size_ = 0;
};

} // namespace marvolt
