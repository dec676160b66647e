/*
 * Checks ParseFlags against one flag of each supported type. Parse turns a list of words into an
 * argv, binds the flags to the fields of a Parsed and returns it with the verdict in ok, so a test
 * can look at both the result and the values left behind.
 */
#include "bench/flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marvolt::bench {
namespace {

// Every kind of flag a tool has, parsed from `words` (the program's name first).
struct Parsed {
    bool ok = false;
    // Neither 0 nor a value the tests pass in, so a field that was left alone can be told from one
    // that was written.
    int games = 7;
    // Optional, so that no seed given differs from a seed of 0.
    std::optional<std::uint64_t> seed;
    std::int64_t rollouts = 0;
    double ridge = 10;
    std::string out = "keep";
    bool json = false;
};

Parsed Parse(std::vector<std::string> words) {
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, which is this function's own copy and must
    // not change size before ParseFlags returns.
    for (std::string& w : words) argv.push_back(w.data());
    Parsed p;
    p.ok = ParseFlags(int(argv.size()), argv.data(),
                      {{"--games", p.games}, {"--first-seed", p.seed}, {"--rollouts", p.rollouts}, {"--ridge", p.ridge},
                       {"--out", p.out}, {"--json", p.json}},
                      "tool [--games N] ...");
    return p;
}

TEST(BenchFlags, EachKindOfFlagIsReadInAnyOrderAndTheLastOneCounts) {
    // The seed is the largest 64-bit unsigned value, which a signed type could not hold. The -3
    // shows that a value may begin with a dash, and of the two --games the later 40 must win.
    const Parsed p = Parse({"tool", "--out", "a.jsonl", "--json", "--first-seed", "18446744073709551615", "--ridge",
                            "2.5", "--rollouts", "-3", "--games", "1", "--games", "40"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.games, 40);
    EXPECT_EQ(p.seed, std::optional<std::uint64_t>(18446744073709551615ull));
    EXPECT_EQ(p.rollouts, -3);
    EXPECT_EQ(p.ridge, 2.5);
    EXPECT_EQ(p.out, "a.jsonl");
    EXPECT_TRUE(p.json);
}

TEST(BenchFlags, FlagsNotGivenKeepTheirDefaults) {
    const Parsed p = Parse({"tool"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.games, 7);
    EXPECT_FALSE(p.seed.has_value());
    EXPECT_EQ(p.out, "keep");
    EXPECT_FALSE(p.json);
}

TEST(BenchFlags, AnUnknownFlagAMissingValueOrAValueOfTheWrongKindIsRefused) {
    // Each row breaks one rule, such as trailing characters in 3x, a number too large for an int,
    // or a sign on an unsigned seed. In the fourth row a valid --games does not make up for the
    // missing value after it.
    const std::vector<std::vector<std::string>> refused = {
        {"tool", "--help"},
        {"tool", "games", "3"},
        {"tool", "--games"},
        {"tool", "--games", "3", "--out"},
        {"tool", "--games", "x"},
        {"tool", "--games", "3x"},
        {"tool", "--games", ""},
        {"tool", "--games", "1.5"},
        {"tool", "--games", "99999999999"},
        {"tool", "--first-seed", "-1"},
        {"tool", "--ridge", "ten"},
        {"tool", "--json", "1"},  // a switch takes no value: "1" is no flag
    };
    for (const auto& words : refused) {
        std::string line;
        for (const std::string& w : words) line += w + ' ';
        // The joined words name the failing row, and the loop goes on to the remaining ones.
        EXPECT_FALSE(Parse(words).ok) << line;
    }
}

} // namespace
} // namespace marvolt::bench
