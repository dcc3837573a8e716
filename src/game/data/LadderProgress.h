#pragma once

// How far the player has come on the ladder, from the stored unlock flags: a level is won when the one
// after it is unlocked.
struct LadderProgress
{
    int levelsWon = 0;
    int furthestUnlocked = 0; // index of the furthest level that is unlocked

    static LadderProgress Read(int levelCount);
};
