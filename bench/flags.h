#pragma once
// The bench tools' command lines: "--name value" pairs and bare "--name" switches,
// each written into its variable. An unknown flag, a flag without its value or a
// value that is not its variable's whole number, text or choice is refused, with the
// tool's usage, instead of running on a zero.
//
//   int games = 0; std::optional<std::uint64_t> first; bool json = false;
//   if (!ParseFlags(argc, argv, {{"--games", games}, {"--first-seed", first}, {"--json", json}}, kUsage))
//       return 2;
#include <charconv>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace marvolt::bench {

class Flag {
public:
    // A flag with a value: a number (integer or floating), a text, or an optional of
    // one, which tells whether the flag was given. A bool is a switch: no value, on
    // when given.
    template <typename T>
    Flag(const char* name, T& target)
        : name_(name), switch_(std::is_same_v<T, bool>), set_([&target](std::string_view text) { return Read(text, target); }) {}

    std::string_view name() const { return name_; }
    bool IsSwitch() const { return switch_; }
    // Writes `text` into the variable; false when it is not a value of its type.
    bool Set(std::string_view text) const { return set_(text); }

private:
    template <typename T>
    static bool Read(std::string_view text, T& target) {
        if constexpr (std::is_same_v<T, bool>) {
            target = true;
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            target = std::string(text);
            return true;
        } else if constexpr (requires { typename T::value_type; target.emplace(); }) {
            typename T::value_type value{};
            if (!Read(text, value)) return false;
            target = value;
            return true;
        } else {
            static_assert(std::is_arithmetic_v<T>, "a flag is a number, a text, an optional of one or a switch");
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, target);
            return error == std::errc() && stop == end && !text.empty();
        }
    }

    const char* name_;
    bool switch_;
    std::function<bool(std::string_view)> set_;
};

// Prints "usage: " and `usage` to the standard error; 2, the tools' exit status for it.
inline int Usage(const char* usage) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return 2;
}

// Reads argv[1..] into the flags' variables, each flag in any order, a later one
// overriding an earlier; false after saying what is wrong, and the usage, on the
// standard error.
inline bool ParseFlags(int argc, char** argv, std::initializer_list<Flag> flags, const char* usage) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        const Flag* flag = nullptr;
        for (const Flag& f : flags)
            if (f.name() == name) flag = &f;
        if (!flag) {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            Usage(usage);
            return false;
        }
        if (flag->IsSwitch()) {
            flag->Set({});
            continue;
        }
        if (i + 1 == argc) {
            std::fprintf(stderr, "%s wants a value\n", argv[i]);
            Usage(usage);
            return false;
        }
        if (!flag->Set(argv[i + 1])) {
            std::fprintf(stderr, "%s: not a value of its kind: %s\n", argv[i], argv[i + 1]);
            Usage(usage);
            return false;
        }
        ++i;
    }
    return true;
}

} // namespace marvolt::bench
