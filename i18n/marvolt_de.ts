<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Messages</name>
    <message>
        <source>Welcome to the Marvolt Wizard!             Begin by rolling the dice.</source>
        <translation>Willkommen beim Marvolt‑Zauberer!
Würfle, um anzufangen.</translation>
    </message>
    <message>
        <source>Now select a starting point for the yellow ball.</source>
        <translation>Wähle jetzt einen Startpunkt für die gelbe Kugel.</translation>
    </message>
    <message>
        <source>Now select a starting point for the blue ball.</source>
        <translation>Wähle jetzt einen Startpunkt für die blaue Kugel.</translation>
    </message>
    <message>
        <source>Sorry Yellow already occupies that spot, please roll again.</source>
        <translation>Schade, dort steht schon die gelbe Kugel. Bitte würfle noch einmal.</translation>
    </message>
    <message>
        <source>Now roll the dice!</source>
        <translation>Und jetzt würfeln!</translation>
    </message>
    <message>
        <source>Now choose a point to move to.</source>
        <translation>Wähle jetzt den Punkt, auf den du ziehst.</translation>
    </message>
    <message>
        <source>Sorry no moves are possible, please roll again.</source>
        <translation>Schade, kein Zug möglich. Bitte würfle noch einmal.</translation>
    </message>
    <message>
        <source>Bonus score for Yellow Ball is %1. You&apos;re halfway there! Now play the blue ball.</source>
        <translation>Bonus für die gelbe Kugel: %1. Die Hälfte ist geschafft! Jetzt spielst du die blaue Kugel.</translation>
    </message>
    <message>
        <source>Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is %1. Now play the blue ball.</source>
        <translation>Schade, die gelbe Kugel kommt nicht mehr weiter. Bonus für die gelbe Kugel: %1. Jetzt spielst du die blaue Kugel.</translation>
    </message>
    <message>
        <source>Bonus score for the blue ball is %1. Game over!  Final Score is %2.</source>
        <translation>Bonus für die blaue Kugel: %1. Spiel vorbei! Endstand: %2.</translation>
    </message>
    <message>
        <source>Score Bonus of %1</source>
        <translation>Bonus von %1 Punkten</translation>
    </message>
    <message>
        <source>Excellent, you are a true Marvolt Wizard!</source>
        <translation>Ausgezeichnet, du bist ein wahrer Marvolt‑Zauberer!</translation>
    </message>
    <message>
        <source>Very good, you are well on your way to achieving Marvolt Wizardry!</source>
        <translation>Sehr gut, du bist auf dem besten Weg zur Marvolt‑Zauberkunst!</translation>
    </message>
    <message>
        <source>Not bad, keep at it and one day you may achieve Marvolt Wizardry!</source>
        <translation>Nicht schlecht! Bleib dran, dann meisterst du eines Tages die Marvolt‑Zauberkunst!</translation>
    </message>
    <message>
        <source>Have another go, I&apos;m sure you&apos;ll do better next time!</source>
        <translation>Versuch es noch einmal, beim nächsten Mal klappt es bestimmt besser!</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Compass</source>
        <translation>Kompass</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation>Der Marvolt-Zauberer</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>Nordwesten</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>Nordosten</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>Südwesten</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>Südosten</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>blaue Kugel</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>gelbe Kugel</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>Start circle %1</source>
        <translation>Startkreis %1</translation>
    </message>
    <message>
        <source>Dot %1</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>%1 section %2, spot %3</source>
        <translation>%1er-Bereich %2, Kreis %3</translation>
    </message>
    <message>
        <source>Bottom, %1 points</source>
        <translation>Unten, %1 Punkte</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>%1 here</source>
        <translation>%1 hier</translation>
    </message>
    <message>
        <source>offered, %1</source>
        <translation>angeboten, %1</translation>
    </message>
    <message>
        <source>visited by the yellow ball</source>
        <translation>von der gelben Kugel besucht</translation>
    </message>
    <message>
        <source>visited by the blue ball</source>
        <translation>von der blauen Kugel besucht</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>Die %1 shows %2</source>
        <translation>Würfel %1 zeigt %2</translation>
    </message>
    <message>
        <source>hidden by the wizard</source>
        <translation>vom Zauberer verdeckt</translation>
    </message>
    <message>
        <source>permits no direction</source>
        <translation>erlaubt keine Richtung</translation>
    </message>
    <message>
        <source>permits %1</source>
        <translation>erlaubt Züge nach %1</translation>
    </message>
    <message>
        <source>Die 1 shows %1, die 2 shows %2, total %3</source>
        <translation>Würfel 1 zeigt %1, Würfel 2 zeigt %2, Summe %3</translation>
    </message>
    <message>
        <source>The compass %1</source>
        <translation>Der Kompass %1</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Angeboten: %1</translation>
    </message>
    <message>
        <source>Blue ball on %1</source>
        <translation>Blaue Kugel auf %1</translation>
    </message>
    <message>
        <source>Yellow ball on %1</source>
        <translation>Gelbe Kugel auf %1</translation>
    </message>
    <message>
        <source>Plus %1 points, score %2</source>
        <translation>Plus %1 Punkte, Stand %2</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>The ball is not on the board yet.</source>
        <translation>Die Kugel ist noch nicht auf dem Brett.</translation>
    </message>
    <message>
        <source>there</source>
        <translation>Dort</translation>
    </message>
    <message>
        <source>No spot %1 of %2.</source>
        <translation>%1: kein Punkt neben %2.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Würfle zuerst.</translation>
    </message>
    <message>
        <source>%1 is visited.</source>
        <translation>%1 ist schon besucht.</translation>
    </message>
    <message>
        <source>No die shows %1.</source>
        <translation>Kein Würfel zeigt %1.</translation>
    </message>
    <message>
        <source>%1 is not offered.</source>
        <translation>%1 ist nicht angeboten.</translation>
    </message>
    <message>
        <source>Choose a start circle first.</source>
        <translation>Wähle zuerst einen Startkreis.</translation>
    </message>
    <message>
        <source>No way from %1 to %2.</source>
        <translation>Kein Weg von %1 nach %2.</translation>
    </message>
    <message>
        <source>The dice do not permit %1, which needs %2 or %3.</source>
        <translation>Die Würfel erlauben keinen Zug nach %1; dafür braucht es %2 oder %3.</translation>
    </message>
    <message>
        <source>Move the ball first.</source>
        <translation>Zieh zuerst die Kugel.</translation>
    </message>
    <message>
        <source>Expected final score %1</source>
        <translation>Erwartete Endpunktzahl %1</translation>
    </message>
    <message>
        <source>%1, expected %2</source>
        <translation>%1, erwartet %2</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Bester Zug: %1</translation>
    </message>
    <message>
        <source>%1 section %2</source>
        <translation>%1er-Bereich %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>The Marvolt Wizard  Version %1

This game is free software, released under the MIT licence.  Play it, copy it and share it with your friends!</source>
        <translation>Der Marvolt‑Zauberer, Version %1

Dieses Spiel ist freie Software unter der MIT‑Lizenz. Spiel es, kopier es und teile es mit deinen Freunden!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About The Marvolt Wizard</source>
        <translation>Über den Marvolt-Zauberer</translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>the best</source>
        <translation>beste Wahl</translation>
    </message>
    <message>
        <source>as good as the best</source>
        <translation>so gut wie die beste Wahl</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Choices, best first</source>
        <translation>Möglichkeiten, die beste zuerst</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartung</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Decisions, largest cost first</source>
        <translation>Entscheidungen, die teuerste zuerst</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwartete Endpunktzahl</translation>
    </message>
    <message>
        <source>Score so far</source>
        <translation>Bisheriger Punktestand</translation>
    </message>
    <message>
        <source>The coach is thinking.</source>
        <translation>Der Trainer denkt nach.</translation>
    </message>
    <message>
        <source>Best: %1, expected %2</source>
        <translation>Bester Zug: %1, erwartet %2</translation>
    </message>
    <message>
        <source>%1, as good as the best</source>
        <translation>%1, so gut wie die beste Wahl</translation>
    </message>
    <message>
        <source>%1 costs %2</source>
        <translation>%1: %2 weniger</translation>
    </message>
    <message>
        <source>Expected final score from here: %1</source>
        <translation>Erwartete Endpunktzahl ab hier: %1</translation>
    </message>
    <message>
        <source>Chance of no move: %1 %</source>
        <translation>Wahrscheinlichkeit, dass kein Zug möglich ist: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Expected final score before each roll</source>
        <translation>Erwartete Endpunktzahl vor jedem Wurf</translation>
    </message>
    <message>
        <source>The board: %1 was chosen, the best</source>
        <translation>Brett: %1 gewählt, die beste Wahl</translation>
    </message>
    <message>
        <source>The board: %1 was chosen, %2 was best</source>
        <translation>Brett: %1 gewählt, am besten war %2</translation>
    </message>
    <message>
        <source>Throws: die 1 across, die 2 down</source>
        <translation>Würfe: Würfel 1 waagrecht, Würfel 2 senkrecht</translation>
    </message>
    <message>
        <source>Die 1: %1</source>
        <translation>Würfel 1: %1</translation>
    </message>
    <message>
        <source>Die 2: %1</source>
        <translation>Würfel 2: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 is expected to cost %2 against the best, %3. Choose it again to make the move.</source>
        <translation>%1 kostet voraussichtlich %2 gegenüber der besten Wahl, %3. Wähle dasselbe Ziel noch einmal, um trotzdem zu ziehen.</translation>
    </message>
    <message>
        <source>expected %1 + %2 the dice gave − %3 the choices cost = %4, the final score.</source>
        <translation>erwartet %1 + %2 durch die Würfel − %3 durch die Entscheidungen = %4, die Endpunktzahl.</translation>
    </message>
    <message>
        <source>expected %1 − %2 the dice took − %3 the choices cost = %4, the final score.</source>
        <translation>erwartet %1 − %2 durch die Würfel − %3 durch die Entscheidungen = %4, die Endpunktzahl.</translation>
    </message>
    <message>
        <source>Game over. At the start, %1</source>
        <translation>Spielende. Zu Beginn %1</translation>
    </message>
    <message>
        <source>Game over. From roll %1, with %2 scored by then, %3</source>
        <translation>Spielende. Ab Wurf %1, mit %2 Punkten bis dahin, %3</translation>
    </message>
    <message>
        <source>Die 1 (the left die) across, die 2 down:</source>
        <translation>Würfel 1 (der linke) in den Spalten, Würfel 2 in den Zeilen:</translation>
    </message>
    <message>
        <source>Esc gives the keys back to the game. 1 to 6, Enter, H, C and F1 act on the game from here too.</source>
        <translation>Esc gibt die Tasten an das Spiel zurück. Auch von hier aus steuern 1 bis 6, Enter, H, C und F1 das Spiel.</translation>
    </message>
    <message>
        <source>Warn before costly moves: a choice that costs %1 or more, a mistake, is held until chosen again.</source>
        <translation>Vor teuren Zügen warnen: Eine Wahl, die %1 oder mehr kostet (ein Fehler), wird zurückgehalten, bis du sie noch einmal wählst.</translation>
    </message>
    <message>
        <source>as good as now</source>
        <translation>etwa so viel wie jetzt</translation>
    </message>
    <message>
        <source>%1 more than now</source>
        <translation>%1 mehr als jetzt</translation>
    </message>
    <message>
        <source>%1 less than now</source>
        <translation>%1 weniger als jetzt</translation>
    </message>
    <message>
        <source>%1 and %2: no move, roll again</source>
        <translation>%1 und %2: kein Zug, noch einmal würfeln</translation>
    </message>
    <message>
        <source>%1 and %2: expected %3, %4</source>
        <translation>%1 und %2: erwartet %3, %4</translation>
    </message>
    <message>
        <source>Colours against now: green more, red less, deeper from %1 and %2 on; pale yellow within %3, as good as now; grey: no move</source>
        <translation>Farben gegenüber jetzt: grün mehr, rot weniger, kräftiger ab %1 und ab %2; blassgelb innerhalb von %3, etwa so viel wie jetzt; grau: kein Zug</translation>
    </message>
    <message>
        <source>Colour against the %1 expected now: green more, red less, pale yellow within %2. “none”: no move, roll again.</source>
        <translation>Farbe gegenüber den jetzt erwarteten %1: grün mehr, rot weniger, blassgelb innerhalb von %2. „keiner“: kein Zug, noch einmal würfeln.</translation>
    </message>
    <message>
        <source>Game re&amp;views</source>
        <translation>Aus&amp;wertungen</translation>
    </message>
    <message>
        <source>&amp;Try it again</source>
        <translation>Noch einmal &amp;versuchen</translation>
    </message>
    <message>
        <source>&amp;Next mistake</source>
        <translation>&amp;Nächster Fehler</translation>
    </message>
    <message>
        <source>All &amp;games</source>
        <translation>Alle &amp;Partien</translation>
    </message>
    <message>
        <source>&amp;Back to the game</source>
        <translation>&amp;Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Try &amp;again</source>
        <translation>Noch ein&amp;mal</translation>
    </message>
    <message>
        <source>Back to the &amp;review</source>
        <translation>&amp;Zurück zur Auswertung</translation>
    </message>
    <message>
        <source>This run&apos;s games: choose one to open its review.</source>
        <translation>Die Partien dieser Sitzung: Wähle eine, um ihre Auswertung zu öffnen.</translation>
    </message>
    <message>
        <source>This run&apos;s games</source>
        <translation>Partien dieser Sitzung</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Endpunktzahl</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>&amp;Open its review</source>
        <translation>Auswertung ö&amp;ffnen</translation>
    </message>
    <message>
        <source>%1, in play</source>
        <translation>%1, läuft</translation>
    </message>
    <message>
        <source>%1, left</source>
        <translation>%1, abgebrochen</translation>
    </message>
    <message>
        <source>As good as the best: under %1, or within the noise</source>
        <translation>So gut wie die beste Wahl: unter %1 oder innerhalb der Streuung</translation>
    </message>
    <message>
        <source>Inaccuracy: %1 or more</source>
        <translation>Ungenauigkeit: ab %1</translation>
    </message>
    <message>
        <source>Mistake: %1 or more</source>
        <translation>Fehler: ab %1</translation>
    </message>
    <message>
        <source>Blunder: %1 or more</source>
        <translation>Patzer: ab %1</translation>
    </message>
    <message numerus="yes">
        <source>%n blunders</source>
        <translation>
            <numerusform>%n Patzer</numerusform>
            <numerusform>%n Patzer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inaccuracies</source>
        <translation>
            <numerusform>%n Ungenauigkeit</numerusform>
            <numerusform>%n Ungenauigkeiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as good as the best</source>
        <translation>
            <numerusform>%n so gut wie die beste Wahl</numerusform>
            <numerusform>%n so gut wie die beste Wahl</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Roll %1: start circle %2, the best choice.</source>
        <translation>Wurf %1: Startkreis %2, beste Wahl.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2, as good as the best choice.</source>
        <translation>Wurf %1: Startkreis %2, so gut wie die beste Wahl.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, an inaccuracy costing %4.</source>
        <translation>Wurf %1: Startkreis %2 statt %3, eine Ungenauigkeit, Kosten %4.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, a mistake costing %4.</source>
        <translation>Wurf %1: Startkreis %2 statt %3, ein Fehler, Kosten %4.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, a blunder costing %4.</source>
        <translation>Wurf %1: Startkreis %2 statt %3, ein Patzer, Kosten %4.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4, the best choice.</source>
        <translation>Wurf %1: nach %2 (%3) auf %4, beste Wahl.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4, as good as the best choice.</source>
        <translation>Wurf %1: nach %2 (%3) auf %4, so gut wie die beste Wahl.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, an inaccuracy costing %8.</source>
        <translation>Wurf %1: nach %2 (%3) auf %4 statt nach %5 (%6) auf %7, eine Ungenauigkeit, Kosten %8.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a mistake costing %8.</source>
        <translation>Wurf %1: nach %2 (%3) auf %4 statt nach %5 (%6) auf %7, ein Fehler, Kosten %8.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a blunder costing %8.</source>
        <translation>Wurf %1: nach %2 (%3) auf %4 statt nach %5 (%6) auf %7, ein Patzer, Kosten %8.</translation>
    </message>
    <message>
        <source>Second try at roll %1: choose as you would in the game, by a click or a key.</source>
        <translation>Zweiter Versuch bei Wurf %1: Wähle wie im Spiel, per Klick oder Taste.</translation>
    </message>
    <message>
        <source>Second try at roll %1.</source>
        <translation>Zweiter Versuch bei Wurf %1.</translation>
    </message>
    <message>
        <source>It is the choice you made in the game.</source>
        <translation>Das ist die Wahl, die du im Spiel getroffen hast.</translation>
    </message>
    <message>
        <source>In the game you chose start circle %1.</source>
        <translation>Im Spiel hast du Startkreis %1 gewählt.</translation>
    </message>
    <message>
        <source>In the game you chose %1 (%2) to %3.</source>
        <translation>Im Spiel bist du nach %1 (%2) auf %3 gezogen.</translation>
    </message>
    <message>
        <source>The graph starts at the first roll the coach sees.</source>
        <translation>Die Grafik beginnt beim ersten Wurf, den der Trainer sieht.</translation>
    </message>
    <message>
        <source>Rolls %1 to %2: expected %3 at first, %4 now; score so far %5</source>
        <translation>Würfe %1 bis %2: erwartet zuerst %3, jetzt %4; bisheriger Punktestand %5</translation>
    </message>
    <message>
        <source>The arrow keys go from decision to decision; Enter opens one in the review.</source>
        <translation>Die Pfeiltasten gehen von Entscheidung zu Entscheidung; Enter öffnet sie in der Auswertung.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>like the coach</source>
        <translation>wie der Trainer</translation>
    </message>
    <message>
        <source>like the table player</source>
        <translation>wie der Tabellenspieler</translation>
    </message>
    <message>
        <source>like a greedy player</source>
        <translation>wie ein gieriger Spieler</translation>
    </message>
    <message>
        <source>like a random player</source>
        <translation>wie ein Zufallsspieler</translation>
    </message>
    <message>
        <source>Skill: like the coach, whose choices cost under %1 in all.</source>
        <translation>Spielstärke: wie der Trainer, dessen Entscheidungen insgesamt weniger als %1 kosten.</translation>
    </message>
    <message>
        <source>Skill: like the table player, who takes what the coach&apos;s value table rates best at a glance, with choices costing %1 to %2 in all.</source>
        <translation>Spielstärke: wie der Tabellenspieler, der auf einen Blick nimmt, was die Wertetabelle des Trainers am besten bewertet; seine Entscheidungen kosten insgesamt %1 bis %2.</translation>
    </message>
    <message>
        <source>Skill: like a greedy player, who takes the most points now, with choices costing %1 to %2 in all.</source>
        <translation>Spielstärke: wie ein gieriger Spieler, der immer sofort die meisten Punkte nimmt; seine Entscheidungen kosten insgesamt %1 bis %2.</translation>
    </message>
    <message>
        <source>Skill: like a random player, with choices costing %1 or more in all.</source>
        <translation>Spielstärke: wie ein Zufallsspieler; die Entscheidungen kosten insgesamt %1 oder mehr.</translation>
    </message>
    <message>
        <source>It cuts the blue ball off from sections it can reach after the best: %1.</source>
        <translation>Diese Wahl schneidet die blaue Kugel von Bereichen ab, die sie nach der besten Wahl erreichen kann: %1.</translation>
    </message>
    <message>
        <source>From there the ball can no longer reach sections it can reach after the best: %1.</source>
        <translation>Von dort erreicht die Kugel Bereiche nicht mehr, die sie nach der besten Wahl erreichen kann: %1.</translation>
    </message>
    <message>
        <source>It leaves the blue ball no bottom spot to reach, against one worth %1 after the best.</source>
        <translation>Diese Wahl lässt der blauen Kugel kein erreichbares Feld unten, nach der besten Wahl dagegen eines mit %1 Punkten.</translation>
    </message>
    <message>
        <source>From there the ball can reach no bottom spot, against one worth %1 after the best.</source>
        <translation>Von dort erreicht die Kugel kein Feld unten mehr, nach der besten Wahl dagegen eines mit %1 Punkten.</translation>
    </message>
    <message>
        <source>The best bottom spot left to the blue ball is worth %1, against %2 after the best.</source>
        <translation>Das beste Feld unten, das der blauen Kugel bleibt, bringt %1 Punkte, nach der besten Wahl %2.</translation>
    </message>
    <message>
        <source>The best bottom spot the ball can still reach is worth %1, against %2 after the best.</source>
        <translation>Das beste Feld unten, das die Kugel noch erreichen kann, bringt %1 Punkte, nach der besten Wahl %2.</translation>
    </message>
    <message>
        <source>It ends the ball for %1 points, where the best ends it for %2.</source>
        <translation>Damit endet die Kugel mit %1 Punkten, mit der besten Wahl endet sie mit %2.</translation>
    </message>
    <message>
        <source>It ends the game at once, for %1 points and a final score of %2, where the best plays on.</source>
        <translation>Damit endet das Spiel sofort, mit %1 Punkten und einer Endpunktzahl von %2; mit der besten Wahl geht es weiter.</translation>
    </message>
    <message>
        <source>It ends the ball at once, for %1 points and a score of %2, where the best plays on.</source>
        <translation>Damit endet die Kugel sofort, mit %1 Punkten und einem Punktestand von %2; mit der besten Wahl geht es weiter.</translation>
    </message>
    <message>
        <source>It takes a bottom spot worth %1, where the best keeps one worth %2 within reach.</source>
        <translation>Diese Wahl nimmt ein Feld unten mit %1 Punkten, während die beste Wahl eines mit %2 Punkten erreichbar hält.</translation>
    </message>
    <message>
        <source>From there the ball can reach no bottom spot, where after the best it can still end on one worth %1.</source>
        <translation>Von dort erreicht die Kugel kein Feld unten mehr; nach der besten Wahl kann sie noch auf einem mit %1 Punkten enden.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no path takes in all its free spots: its double bonus of %2 is lost, which the best can still earn.</source>
        <translation>Damit bleibt der %1 für immer unvollständig, da kein Weg mehr alle seine freien Felder abdeckt: Sein doppelter Bonus von %2 ist verloren, den die beste Wahl noch holen kann.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no path takes in all its free spots: its bonus of %2 is lost, which the best can still earn.</source>
        <translation>Damit bleibt der %1 für immer unvollständig, da kein Weg mehr alle seine freien Felder abdeckt: Sein Bonus von %2 ist verloren, den die beste Wahl noch holen kann.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no ball can reach %2 any more: its double bonus of %3 is lost, which the best can still earn.</source>
        <translation>Damit bleibt der %1 für immer unvollständig, da keine Kugel %2 mehr erreichen kann: Sein doppelter Bonus von %3 ist verloren, den die beste Wahl noch holen kann.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no ball can reach %2 any more: its bonus of %3 is lost, which the best can still earn.</source>
        <translation>Damit bleibt der %1 für immer unvollständig, da keine Kugel %2 mehr erreichen kann: Sein Bonus von %3 ist verloren, den die beste Wahl noch holen kann.</translation>
    </message>
    <message>
        <source>From there the ball can finish the %1 for its double bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both.</source>
        <translation>Von dort kann die Kugel den %1 für seinen doppelten Bonus von %2 nur auf einem Weg abschließen, der ihr kein Feld unten mehr lässt; nach der besten Wahl geht beides.</translation>
    </message>
    <message>
        <source>From there the ball can finish the %1 for its bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both.</source>
        <translation>Von dort kann die Kugel den %1 für seinen Bonus von %2 nur auf einem Weg abschließen, der ihr kein Feld unten mehr lässt; nach der besten Wahl geht beides.</translation>
    </message>
    <message>
        <source>It enters the %1, which can no longer be finished, as no path takes in all its free spots.</source>
        <translation>Diese Wahl führt in den %1, der sich nicht mehr abschließen lässt, da kein Weg mehr alle seine freien Felder abdeckt.</translation>
    </message>
    <message>
        <source>It enters the %1, which can no longer be finished, as no ball can reach %2 any more.</source>
        <translation>Diese Wahl führt in den %1, der sich nicht mehr abschließen lässt, da keine Kugel %2 mehr erreichen kann.</translation>
    </message>
    <message>
        <source>It leaves the blue ball&apos;s start circle %1 with no free spot below it, which the best keeps open.</source>
        <translation>Diese Wahl lässt der blauen Kugel unter Startkreis %1 kein freies Feld; die beste Wahl hält ihn offen.</translation>
    </message>
    <message>
        <source>The best earns more at once: %1 points against %2.</source>
        <translation>Die beste Wahl bringt sofort mehr: %1 Punkte gegenüber %2.</translation>
    </message>
    <message>
        <source>It takes the ball further down the board than the best.</source>
        <translation>Diese Wahl bringt die Kugel weiter nach unten als die beste Wahl.</translation>
    </message>
    <message numerus="yes">
        <source>It leaves the ball %n free way on, against %1 after the best.</source>
        <translation>
            <numerusform>Diese Wahl lässt der Kugel %n freien Weg weiter, nach der besten Wahl %1.</numerusform>
            <numerusform>Diese Wahl lässt der Kugel %n freie Wege weiter, nach der besten Wahl %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No single fact tells it from the best: the difference comes from the chances further on.</source>
        <translation>Kein einzelner Umstand unterscheidet diese Wahl von der besten: Der Unterschied liegt in den Chancen der weiteren Würfe.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>frmDice</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Spiel&amp;anleitung</translation>
    </message>
    <message>
        <source>&amp;Scoring</source>
        <translation>&amp;Punktwertung</translation>
    </message>
    <message>
        <source>&amp;About Marvolt Wizard</source>
        <translation>&amp;Über den Marvolt-Zauberer</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>Noch mal?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation>Der Marvolt-Zauberer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Hint: expected final score %1</source>
        <translation>Hinweis: erwartete Endpunktzahl %1</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Trainer</translation>
    </message>
    <message>
        <source>&amp;Warn before costly moves</source>
        <translation>Vor teuren Zügen &amp;warnen</translation>
    </message>
</context>
<context>
    <name>frmExitKX</name>
    <message>
        <source>Thank you for playing The Marvolt Wizard!  This is version %1, free software under the MIT licence, so share it with your friends.  Come back soon and become a true Marvolt Wizard!</source>
        <translation>Danke, dass du den Marvolt‑Zauberer gespielt hast! Dies ist Version %1, freie Software unter der MIT‑Lizenz, also teile sie mit deinen Freunden. Komm bald wieder und werde ein wahrer Marvolt‑Zauberer!</translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard</source>
        <translation>&amp;Marvolt-Zauberer spielen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation>Der Marvolt-Zauberer</translation>
    </message>
</context>
<context>
    <name>frmHelpKX</name>
    <message>
        <source>Welcome to The Marvolt Wizard.  The board represents the face of a marvolt machine.  Balls start at the top, are moved through scoring sections (the numbered areas) and - if you play them well - end up at the bottom.</source>
        <translation>Willkommen beim Marvolt‑Zauberer. Das Spielbrett ist die Vorderseite eines Marvolt‑Automaten. Die Kugeln starten oben, laufen durch die Punktebereiche (die nummerierten Zonen) und landen – wenn du sie gut spielst – ganz unten.</translation>
    </message>
    <message>
        <source>Play is simple!  Begin by clicking the roll button to start the dice rolling.  Now choose a starting point for the yellow ball.  You may choose any circle in the top row that matches one of the two dice numbers thrown.  If you threw a double, sorry you have to choose that number.  Now roll the dice again and hey presto the wizard disappears and in his place forms a compass point which will show you which way you are allowed to go.  You may click on any available adjacent dot that is permitted according to compass diagram.</source>
        <translation>Das Spiel ist einfach! Klicke zuerst auf „Würfeln“, damit die Würfel rollen. Wähle dann einen Startpunkt für die gelbe Kugel: einen Kreis in der obersten Reihe, dessen Zahl einer der beiden Würfel zeigt. Bei einem Pasch musst du leider diese Zahl nehmen. Würfle nun noch einmal, und simsalabim: Der Zauberer verschwindet, und an seiner Stelle erscheint ein Kompass, der dir zeigt, in welche Richtungen du ziehen darfst. Du kannst jeden freien Nachbarpunkt anklicken, den der Kompass erlaubt.</translation>
    </message>
    <message>
        <source>Continue rolling the dice and moving according to the compass from point to point until you either reach the bottom or cannot move anymore.  The aim of the game is to score as many points as possible , so try to enter as many scoring areas as you can.  When you can no longer move with the  yellow ball you can start at the top with the blue ball.  Playing the game is easy, but it requires a considerable amount of strategy to master it and become a Marvolt Wizard!  Good Luck!</source>
        <translation>Würfle weiter und ziehe nach dem Kompass von Punkt zu Punkt, bis du unten ankommst oder nicht mehr weiterkannst. Ziel ist es, so viele Punkte wie möglich zu holen, also besuche möglichst viele Punktebereiche. Kommt die gelbe Kugel nicht mehr weiter, startest du oben mit der blauen Kugel. Das Spiel ist leicht, aber es braucht viel Strategie, um es zu meistern und ein Marvolt‑Zauberer zu werden! Viel Glück!</translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard!</source>
        <translation>&amp;Marvolt-Zauberer spielen!</translation>
    </message>
    <message>
        <source>Playing The Marvolt Wizard</source>
        <translation>So spielt man den Marvolt-Zauberer</translation>
    </message>
</context>
<context>
    <name>frmScoreKX</name>
    <message>
        <source>1.  Each time a circle in a scoring section is reached , you receive the number of points that circle represents.</source>
        <translation>1. Jedes Mal, wenn ein Kreis in einem Punktebereich erreicht wird, bekommst du die Punkte, für die dieser Kreis steht.</translation>
    </message>
    <message>
        <source>2.  As a bonus, when a circle is reached that completes a scoring section, you receive bonus points equal to the sections value multiplied by the number of different colored balls that have entered that section.</source>
        <translation>2. Wird ein Kreis erreicht, der einen Punktebereich vervollständigt, bekommst du als Bonus den Wert des Bereichs mal die Anzahl der verschiedenfarbigen Kugeln, die in diesem Bereich waren.</translation>
    </message>
    <message>
        <source>3.  If a ball reaches a circle at the bottom of the field, it scores the number of points indicated under that circle.</source>
        <translation>3. Erreicht eine Kugel einen Kreis ganz unten auf dem Brett, bringt sie die Punkte, die unter diesem Kreis stehen.</translation>
    </message>
    <message>
        <source>4. Each ball scores an additional bonus of 200 points for each different scoring section it enters.</source>
        <translatorcomment>Die Regel nennt, was das Spiel zahlt: 100 Bonuspunkte je Bereich, nicht die 200 des englischen Textes. Bitte nicht an das Englische angleichen.</translatorcomment>
        <translation>4. Jede Kugel bringt zusätzlich 100 Bonuspunkte für jeden verschiedenen Punktebereich, den sie betritt.</translation>
    </message>
    <message>
        <source>5.  You win the game and get inaugerated into Marvolt Wizard Hall of Fame if you score 10,000 points.  7,500 points puts you on the road to true Marvolt Wizardry, while 5,000 is a good score for a Wizard&apos;s apprentice.</source>
        <translatorcomment>Die Regel nennt, was das Spiel zahlt: jede Bewertung braucht mehr als 10.000, 7.500 oder 5.000 Punkte, daher „mehr als“. Bitte nicht an das Englische angleichen.</translatorcomment>
        <translation>5. Mit mehr als 10.000 Punkten gewinnst du und kommst in die Ruhmeshalle der Marvolt‑Zauberer. Mehr als 7.500 Punkte bringen dich auf den Weg zur wahren Marvolt‑Zauberkunst, und mehr als 5.000 sind ein gutes Ergebnis für einen Zauberlehrling.</translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard!</source>
        <translation>&amp;Marvolt-Zauberer spielen!</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktwertung</translation>
    </message>
</context>
</TS>
