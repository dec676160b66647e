<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Messages</name>
    <message>
        <source>Welcome to the Marvolt Wizard!             Begin by rolling the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now select a starting point for the yellow ball.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now select a starting point for the blue ball.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry Yellow already occupies that spot, please roll again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now roll the dice!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now choose a point to move to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry no moves are possible, please roll again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus score for Yellow Ball is %1. You&apos;re halfway there! Now play the blue ball.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is %1. Now play the blue ball.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus score for the blue ball is %1. Game over!  Final Score is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Bonus of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excellent, you are a true Marvolt Wizard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very good, you are well on your way to achieving Marvolt Wizardry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not bad, keep at it and one day you may achieve Marvolt Wizardry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have another go, I&apos;m sure you&apos;ll do better next time!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start circle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 section %2, spot %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom, %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offered, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visited by the yellow ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visited by the blue ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die %1 shows %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden by the wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permits no direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permits %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die 1 shows %1, die 2 shows %2, total %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compass %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue ball on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow ball on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus %1 points, score %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ball is not on the board yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spot %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is visited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No die shows %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a start circle first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not offered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No way from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dice do not permit %1, which needs %2 or %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the ball first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected final score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, expected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 section %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>The Marvolt Wizard  Version %1

This game is free software, released under the MIT licence.  Play it, copy it and share it with your friends!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About The Marvolt Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>%1 is expected to cost %2 against the best, %3. Choose it again to make the move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as good as the best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices, best first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game re&amp;views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coach is thinking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best: %1, expected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as good as the best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 costs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected final score from here: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of no move: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected final score before each roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board: %1 was chosen, the best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board: %1 was chosen, %2 was best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decisions, largest cost first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Try it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next mistake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All &amp;games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back to the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &amp;again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the &amp;review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run&apos;s games: choose one to open its review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run&apos;s games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open its review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As good as the best: under %1, or within the noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inaccuracy: %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistake: %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blunder: %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n blunders</source>
        <translation>
            <numerusform>%n blunder</numerusform>
            <numerusform>%n blunders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inaccuracies</source>
        <translation>
            <numerusform>%n inaccuracy</numerusform>
            <numerusform>%n inaccuracies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as good as the best</source>
        <translation>
            <numerusform>%n as good as the best</numerusform>
            <numerusform>%n as good as the best</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: start circle %2, the best choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: start circle %2, as good as the best choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, an inaccuracy costing %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, a mistake costing %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, a blunder costing %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4, the best choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4, as good as the best choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, an inaccuracy costing %8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a mistake costing %8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a blunder costing %8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second try at roll %1: choose as you would in the game, by a click or a key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second try at roll %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is the choice you made in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the game you chose start circle %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the game you chose %1 (%2) to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throws: die 1 across, die 2 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die 1: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die 2: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die 1 (the left die) across, die 2 down:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc gives the keys back to the game. 1 to 6, Enter, H, C and F1 act on the game from here too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn before costly moves: a choice that costs %1 or more, a mistake, is held until chosen again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour against the %1 expected now: green more, red less, pale yellow within %2. “none”: no move, roll again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as good as now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more than now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 less than now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2: no move, roll again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2: expected %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours against now: green more, red less, deeper from %1 and %2 on; pale yellow within %3, as good as now; grey: no move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1 + %2 the dice gave − %3 the choices cost = %4, the final score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1 − %2 the dice took − %3 the choices cost = %4, the final score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over. At the start, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over. From roll %1, with %2 scored by then, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graph starts at the first roll the coach sees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolls %1 to %2: expected %3 at first, %4 now; score so far %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow keys go from decision to decision; Enter opens one in the review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like the coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like the table player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like a greedy player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>like a random player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill: like the coach, whose choices cost under %1 in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill: like the table player, who takes what the coach&apos;s value table rates best at a glance, with choices costing %1 to %2 in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill: like a greedy player, who takes the most points now, with choices costing %1 to %2 in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill: like a random player, with choices costing %1 or more in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cuts the blue ball off from sections it can reach after the best: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From there the ball can no longer reach sections it can reach after the best: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It leaves the blue ball no bottom spot to reach, against one worth %1 after the best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From there the ball can reach no bottom spot, against one worth %1 after the best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best bottom spot left to the blue ball is worth %1, against %2 after the best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best bottom spot the ball can still reach is worth %1, against %2 after the best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ends the ball for %1 points, where the best ends it for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ends the game at once, for %1 points and a final score of %2, where the best plays on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ends the ball at once, for %1 points and a score of %2, where the best plays on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It takes a bottom spot worth %1, where the best keeps one worth %2 within reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From there the ball can reach no bottom spot, where after the best it can still end on one worth %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no path takes in all its free spots: its double bonus of %2 is lost, which the best can still earn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no path takes in all its free spots: its bonus of %2 is lost, which the best can still earn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no ball can reach %2 any more: its double bonus of %3 is lost, which the best can still earn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no ball can reach %2 any more: its bonus of %3 is lost, which the best can still earn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From there the ball can finish the %1 for its double bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From there the ball can finish the %1 for its bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It enters the %1, which can no longer be finished, as no path takes in all its free spots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It enters the %1, which can no longer be finished, as no ball can reach %2 any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It leaves the blue ball&apos;s start circle %1 with no free spot below it, which the best keeps open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best earns more at once: %1 points against %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It takes the ball further down the board than the best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It leaves the ball %n free way on, against %1 after the best.</source>
        <translation>
            <numerusform>It leaves the ball %n free way on, against %1 after the best.</numerusform>
            <numerusform>It leaves the ball %n free ways on, against %1 after the best.</numerusform>
        </translation>
    </message>
    <message>
        <source>No single fact tells it from the best: the difference comes from the chances further on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDice</name>
    <message>
        <source>Play Again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: expected final score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Warn before costly moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Marvolt Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmExitKX</name>
    <message>
        <source>Thank you for playing The Marvolt Wizard!  This is version %1, free software under the MIT licence, so share it with your friends.  Come back soon and become a true Marvolt Wizard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmHelpKX</name>
    <message>
        <source>Welcome to The Marvolt Wizard.  The board represents the face of a marvolt machine.  Balls start at the top, are moved through scoring sections (the numbered areas) and - if you play them well - end up at the bottom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play is simple!  Begin by clicking the roll button to start the dice rolling.  Now choose a starting point for the yellow ball.  You may choose any circle in the top row that matches one of the two dice numbers thrown.  If you threw a double, sorry you have to choose that number.  Now roll the dice again and hey presto the wizard disappears and in his place forms a compass point which will show you which way you are allowed to go.  You may click on any available adjacent dot that is permitted according to compass diagram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue rolling the dice and moving according to the compass from point to point until you either reach the bottom or cannot move anymore.  The aim of the game is to score as many points as possible , so try to enter as many scoring areas as you can.  When you can no longer move with the  yellow ball you can start at the top with the blue ball.  Playing the game is easy, but it requires a considerable amount of strategy to master it and become a Marvolt Wizard!  Good Luck!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing The Marvolt Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmScoreKX</name>
    <message>
        <source>1.  Each time a circle in a scoring section is reached , you receive the number of points that circle represents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.  As a bonus, when a circle is reached that completes a scoring section, you receive bonus points equal to the sections value multiplied by the number of different colored balls that have entered that section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.  If a ball reaches a circle at the bottom of the field, it scores the number of points indicated under that circle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Each ball scores an additional bonus of 200 points for each different scoring section it enters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.  You win the game and get inaugerated into Marvolt Wizard Hall of Fame if you score 10,000 points.  7,500 points puts you on the road to true Marvolt Wizardry, while 5,000 is a good score for a Wizard&apos;s apprentice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
