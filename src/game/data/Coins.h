#pragma once

// Coin arithmetic: a balance never overflows, and a price is only taken from a balance that can pay it.
struct Coins
{
    // balance + amount, held at the top of the int range (and at the bottom, for a negative amount).
    static int Add(int balance, int amount);
    // A price of zero or more that the balance covers.
    static bool CanPay(int balance, int price) { return price >= 0 && balance >= price; }
    // balance - price for a balance that can pay it; a balance that cannot is left as it is.
    static int Take(int balance, int price) { return CanPay(balance, price) ? balance - price : balance; }
};
