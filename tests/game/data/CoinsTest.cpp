/*
 * Checks coin arithmetic at the edges of int with two tables: Add has to stop at the limits, and
 * CanPay and Take have to agree on each balance and price.
 */
#include "game/data/Coins.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int TOP = std::numeric_limits<int>::max();
constexpr int BOTTOM = std::numeric_limits<int>::min();

TEST(Coins, AdditionsStopAtTheTopOfTheRange)
{
    struct Case
    {
        int balance;
        int amount;
        int expected;
        const char* why;
    };
    // Signed overflow is undefined in C++, so the limit must be found before adding. TOP - 499
    // plus 500 would be TOP + 1 and stays at TOP, while TOP - 500 plus 500 fits exactly.
    const Case cases[] = {
        {1500, 500, 2000, "a win's reward"},
        {TOP, 500, TOP, "a win's reward on a full balance"},
        {TOP - 499, 500, TOP, "a reward that would pass the top by one"},
        {TOP - 500, 500, TOP, "a reward that reaches the top exactly"},
        {TOP, 50, TOP, "the consolation on a full balance"},
        {TOP - 20000, 50000, TOP, "a watched video near the top"},
        {TOP, TOP, TOP, "the largest amount on the largest balance"},
        {-5, 50, 45, "a balance below zero (a damaged store) still gets paid"},
        {BOTTOM, -1, BOTTOM, "nothing wraps at the bottom either"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Coins::Add(c.balance, c.amount), c.expected);
    }
}

TEST(Coins, APriceIsTakenOnlyFromABalanceThatCanPayIt)
{
    struct Case
    {
        int balance;
        int price;
        bool canPay;
        int after;
        const char* why;
    };
    // A refused price leaves the balance as it was, as 4999 does against 5000. The price of -1
    // needs its own check, since 100 >= -1 would otherwise allow the purchase.
    const Case cases[] = {
        {5000, 5000, true, 0, "exactly the price"},
        {4999, 5000, false, 4999, "one coin short"},
        {TOP, 5000, true, TOP - 5000, "a car bought with a full balance"},
        {TOP, TOP, true, 0, "the largest price"},
        {0, 0, true, 0, "a free item"},
        {-5, 0, false, -5, "a balance below zero pays nothing"},
        {BOTTOM, 1, false, BOTTOM, "the bottom of the range pays nothing"},
        {100, -1, false, 100, "a price below zero would add coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Coins::CanPay(c.balance, c.price), c.canPay);
        EXPECT_EQ(Coins::Take(c.balance, c.price), c.after);
    }
}

} // namespace
