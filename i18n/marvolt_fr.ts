<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Messages</name>
    <message>
        <source>Welcome to the Marvolt Wizard!             Begin by rolling the dice.</source>
        <translation>Bienvenue chez le Magicien&#xa0;Marvolt&#xa0;!
Commencez par lancer les dés.</translation>
    </message>
    <message>
        <source>Now select a starting point for the yellow ball.</source>
        <translation>Choisissez maintenant un point de départ pour la bille jaune.</translation>
    </message>
    <message>
        <source>Now select a starting point for the blue ball.</source>
        <translation>Choisissez maintenant un point de départ pour la bille bleue.</translation>
    </message>
    <message>
        <source>Sorry Yellow already occupies that spot, please roll again.</source>
        <translation>Désolé, la bille jaune occupe déjà ce point. Relancez les dés.</translation>
    </message>
    <message>
        <source>Now roll the dice!</source>
        <translation>Lancez maintenant les dés&#xa0;!</translation>
    </message>
    <message>
        <source>Now choose a point to move to.</source>
        <translation>Choisissez maintenant le point où aller.</translation>
    </message>
    <message>
        <source>Sorry no moves are possible, please roll again.</source>
        <translation>Désolé, aucun déplacement possible. Relancez les dés.</translation>
    </message>
    <message>
        <source>Bonus score for Yellow Ball is %1. You&apos;re halfway there! Now play the blue ball.</source>
        <translation>Bonus de la bille jaune&#xa0;:&#xa0;%1. Vous êtes à mi-chemin&#xa0;! Jouez maintenant la bille bleue.</translation>
    </message>
    <message>
        <source>Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is %1. Now play the blue ball.</source>
        <translation>Désolé, la bille jaune ne peut plus bouger. Bonus de la bille jaune&#xa0;:&#xa0;%1. Jouez maintenant la bille bleue.</translation>
    </message>
    <message>
        <source>Bonus score for the blue ball is %1. Game over!  Final Score is %2.</source>
        <translation>Bonus de la bille bleue&#xa0;:&#xa0;%1. Partie terminée&#xa0;! Score final&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>Score Bonus of %1</source>
        <translation>Bonus de %1 points</translation>
    </message>
    <message>
        <source>Excellent, you are a true Marvolt Wizard!</source>
        <translation>Excellent, vous êtes un vrai Magicien&#xa0;Marvolt&#xa0;!</translation>
    </message>
    <message>
        <source>Very good, you are well on your way to achieving Marvolt Wizardry!</source>
        <translation>Très bien, vous êtes en bonne voie pour maîtriser la magie Marvolt&#xa0;!</translation>
    </message>
    <message>
        <source>Not bad, keep at it and one day you may achieve Marvolt Wizardry!</source>
        <translation>Pas mal&#xa0;! Persévérez et vous maîtriserez un jour la magie Marvolt&#xa0;!</translation>
    </message>
    <message>
        <source>Have another go, I&apos;m sure you&apos;ll do better next time!</source>
        <translation>Faites une autre partie, vous ferez sûrement mieux la prochaine fois&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Compass</source>
        <translation>Boussole</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation>Le Magicien Marvolt</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ouest</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sud-ouest</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bille bleue</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bille jaune</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>au milieu</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>au milieu à gauche</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>Start circle %1</source>
        <translation>Cercle de départ %1</translation>
    </message>
    <message>
        <source>Dot %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>%1 section %2, spot %3</source>
        <translation>Zone %1 %2, cercle %3</translation>
    </message>
    <message>
        <source>Bottom, %1 points</source>
        <translation>En bas, %1 points</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>touche %1</translation>
    </message>
    <message>
        <source>%1 here</source>
        <translation>%1 ici</translation>
    </message>
    <message>
        <source>offered, %1</source>
        <translation>proposé, %1</translation>
    </message>
    <message>
        <source>visited by the yellow ball</source>
        <translation>visité par la bille jaune</translation>
    </message>
    <message>
        <source>visited by the blue ball</source>
        <translation>visité par la bille bleue</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Die %1 shows %2</source>
        <translation>Le dé %1 montre %2</translation>
    </message>
    <message>
        <source>hidden by the wizard</source>
        <translation>cachée par le magicien</translation>
    </message>
    <message>
        <source>permits no direction</source>
        <translation>ne permet aucune direction</translation>
    </message>
    <message>
        <source>permits %1</source>
        <translation>autorise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die 1 shows %1, die 2 shows %2, total %3</source>
        <translation>Le dé 1 montre %1, le dé 2 montre %2, total %3</translation>
    </message>
    <message>
        <source>The compass %1</source>
        <translation>La boussole %1</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Choix&#xa0;: %1</translation>
    </message>
    <message>
        <source>Blue ball on %1</source>
        <translation>Bille bleue sur %1</translation>
    </message>
    <message>
        <source>Yellow ball on %1</source>
        <translation>Bille jaune sur %1</translation>
    </message>
    <message>
        <source>Plus %1 points, score %2</source>
        <translation>Plus %1 points, score %2</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>The ball is not on the board yet.</source>
        <translation>La bille n&apos;est pas encore sur le plateau.</translation>
    </message>
    <message>
        <source>there</source>
        <translation>Là</translation>
    </message>
    <message>
        <source>No spot %1 of %2.</source>
        <translation>Depuis %2&#xa0;: aucun point (%1).</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Lancez d&apos;abord les dés.</translation>
    </message>
    <message>
        <source>%1 is visited.</source>
        <translation>Déjà visité&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No die shows %1.</source>
        <translation>Aucun dé ne montre %1.</translation>
    </message>
    <message>
        <source>%1 is not offered.</source>
        <translation>Non proposé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Choose a start circle first.</source>
        <translation>Choisissez d&apos;abord un cercle de départ.</translation>
    </message>
    <message>
        <source>No way from %1 to %2.</source>
        <translation>Depuis %1&#xa0;: aucun chemin vers %2.</translation>
    </message>
    <message>
        <source>The dice do not permit %1, which needs %2 or %3.</source>
        <translation>Direction %1 non permise par les dés&#xa0;: il faut %2 ou %3.</translation>
    </message>
    <message>
        <source>Move the ball first.</source>
        <translation>Déplacez d&apos;abord la bille.</translation>
    </message>
    <message>
        <source>Expected final score %1</source>
        <translation>Score final estimé %1</translation>
    </message>
    <message>
        <source>%1, expected %2</source>
        <translation>%1, estimé à %2</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Meilleur choix&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 section %2</source>
        <translation>zone %1 %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>The Marvolt Wizard  Version %1

This game is free software, released under the MIT licence.  Play it, copy it and share it with your friends!</source>
        <translation>Le Magicien&#xa0;Marvolt, version %1

Ce jeu est un logiciel libre, publié sous licence MIT. Jouez-y, copiez-le et partagez-le avec vos amis&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About The Marvolt Wizard</source>
        <translation>À propos du Magicien Marvolt</translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>the best</source>
        <translation>meilleur choix</translation>
    </message>
    <message>
        <source>as good as the best</source>
        <translation>aussi bon que le meilleur choix</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Choices, best first</source>
        <translation>Choix, le meilleur d&apos;abord</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Estimé</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Decisions, largest cost first</source>
        <translation>Décisions, la plus coûteuse d&apos;abord</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Score final estimé</translation>
    </message>
    <message>
        <source>Score so far</source>
        <translation>Score actuel</translation>
    </message>
    <message>
        <source>The coach is thinking.</source>
        <translation>Le coach réfléchit.</translation>
    </message>
    <message>
        <source>Best: %1, expected %2</source>
        <translation>Meilleur choix&#xa0;: %1, estimé à %2</translation>
    </message>
    <message>
        <source>%1, as good as the best</source>
        <translation>%1, aussi bon que le meilleur choix</translation>
    </message>
    <message>
        <source>%1 costs %2</source>
        <translation>%1&#xa0;: %2 de moins</translation>
    </message>
    <message>
        <source>Expected final score from here: %1</source>
        <translation>Score final estimé à partir d&apos;ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chance of no move: %1 %</source>
        <translation>Probabilité de ne pas pouvoir bouger&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Expected final score before each roll</source>
        <translation>Score final estimé avant chaque lancer</translation>
    </message>
    <message>
        <source>The board: %1 was chosen, the best</source>
        <translation>Plateau&#xa0;: %1 choisi, meilleur choix</translation>
    </message>
    <message>
        <source>The board: %1 was chosen, %2 was best</source>
        <translation>Plateau&#xa0;: %1 choisi, le meilleur choix était %2</translation>
    </message>
    <message>
        <source>Throws: die 1 across, die 2 down</source>
        <translation>Lancers&#xa0;: dé 1 en colonnes, dé 2 en lignes</translation>
    </message>
    <message>
        <source>Die 1: %1</source>
        <translation>Dé 1&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die 2: %1</source>
        <translation>Dé 2&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 is expected to cost %2 against the best, %3. Choose it again to make the move.</source>
        <translation>%1 devrait coûter %2 par rapport au meilleur choix, %3. Choisissez-le de nouveau pour jouer ce coup.</translation>
    </message>
    <message>
        <source>expected %1 + %2 the dice gave − %3 the choices cost = %4, the final score.</source>
        <translation>estimé à %1 + %2 donnés par les dés − %3 coûtés par les choix = %4, le score final.</translation>
    </message>
    <message>
        <source>expected %1 − %2 the dice took − %3 the choices cost = %4, the final score.</source>
        <translation>estimé à %1 − %2 pris par les dés − %3 coûtés par les choix = %4, le score final.</translation>
    </message>
    <message>
        <source>Game over. At the start, %1</source>
        <translation>Partie terminée. Au départ, %1</translation>
    </message>
    <message>
        <source>Game over. From roll %1, with %2 scored by then, %3</source>
        <translation>Partie terminée. À partir du lancer %1, avec %2 points marqués jusque-là, %3</translation>
    </message>
    <message>
        <source>Die 1 (the left die) across, die 2 down:</source>
        <translation>Dé 1 (celui de gauche) en colonnes, dé 2 en lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Esc gives the keys back to the game. 1 to 6, Enter, H, C and F1 act on the game from here too.</source>
        <translation>Échap rend les touches au jeu. Les touches 1 à 6, Entrée, H, C et F1 agissent aussi sur le jeu depuis cette fenêtre.</translation>
    </message>
    <message>
        <source>Warn before costly moves: a choice that costs %1 or more, a mistake, is held until chosen again.</source>
        <translation>Avertir avant un coup coûteux&#xa0;: un choix qui coûte %1 ou plus (une erreur) est retenu jusqu&apos;à ce que vous le choisissiez de nouveau.</translation>
    </message>
    <message>
        <source>as good as now</source>
        <translation>à peu près autant que maintenant</translation>
    </message>
    <message>
        <source>%1 more than now</source>
        <translation>%1 de plus que maintenant</translation>
    </message>
    <message>
        <source>%1 less than now</source>
        <translation>%1 de moins que maintenant</translation>
    </message>
    <message>
        <source>%1 and %2: no move, roll again</source>
        <translation>%1 et %2&#xa0;: aucun déplacement, relancez les dés</translation>
    </message>
    <message>
        <source>%1 and %2: expected %3, %4</source>
        <translation>%1 et %2&#xa0;: estimé à %3, %4</translation>
    </message>
    <message>
        <source>Colours against now: green more, red less, deeper from %1 and %2 on; pale yellow within %3, as good as now; grey: no move</source>
        <translation>Couleurs par rapport à maintenant&#xa0;: vert plus, rouge moins, plus foncés à partir de %1 et de %2&#xa0;; jaune pâle à moins de %3, à peu près autant que maintenant&#xa0;; gris&#xa0;: aucun déplacement</translation>
    </message>
    <message>
        <source>Colour against the %1 expected now: green more, red less, pale yellow within %2. “none”: no move, roll again.</source>
        <translation>Couleur par rapport aux %1 estimés maintenant&#xa0;: vert plus, rouge moins, jaune pâle à moins de %2. «&#xa0;aucun&#xa0;»&#xa0;: aucun déplacement, relancez les dés.</translation>
    </message>
    <message>
        <source>Game re&amp;views</source>
        <translation>&amp;Analyses des parties</translation>
    </message>
    <message>
        <source>&amp;Try it again</source>
        <translation>&amp;Rejouer ce choix</translation>
    </message>
    <message>
        <source>&amp;Next mistake</source>
        <translation>Erreur &amp;suivante</translation>
    </message>
    <message>
        <source>All &amp;games</source>
        <translation>&amp;Toutes les parties</translation>
    </message>
    <message>
        <source>&amp;Back to the game</source>
        <translation>Retour à la &amp;partie</translation>
    </message>
    <message>
        <source>Try &amp;again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Back to the &amp;review</source>
        <translation>Retour à l&apos;ana&amp;lyse</translation>
    </message>
    <message>
        <source>This run&apos;s games: choose one to open its review.</source>
        <translation>Les parties de cette session&#xa0;: choisissez-en une pour ouvrir son analyse.</translation>
    </message>
    <message>
        <source>This run&apos;s games</source>
        <translation>Parties de cette session</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Score final</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>&amp;Open its review</source>
        <translation>&amp;Ouvrir son analyse</translation>
    </message>
    <message>
        <source>%1, in play</source>
        <translation>%1, en cours</translation>
    </message>
    <message>
        <source>%1, left</source>
        <translation>%1, abandonnée</translation>
    </message>
    <message>
        <source>As good as the best: under %1, or within the noise</source>
        <translation>Aussi bon que le meilleur choix&#xa0;: moins de %1, ou dans la marge d&apos;erreur</translation>
    </message>
    <message>
        <source>Inaccuracy: %1 or more</source>
        <translation>Imprécision&#xa0;: %1 ou plus</translation>
    </message>
    <message>
        <source>Mistake: %1 or more</source>
        <translation>Erreur&#xa0;: %1 ou plus</translation>
    </message>
    <message>
        <source>Blunder: %1 or more</source>
        <translation>Gaffe&#xa0;: %1 ou plus</translation>
    </message>
    <message numerus="yes">
        <source>%n blunders</source>
        <translation>
            <numerusform>%n gaffe</numerusform>
            <numerusform>%n gaffes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inaccuracies</source>
        <translation>
            <numerusform>%n imprécision</numerusform>
            <numerusform>%n imprécisions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as good as the best</source>
        <translation>
            <numerusform>%n aussi bon que le meilleur choix</numerusform>
            <numerusform>%n aussi bons que le meilleur choix</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Roll %1: start circle %2, the best choice.</source>
        <translation>Lancer %1&#xa0;: cercle de départ %2, meilleur choix.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2, as good as the best choice.</source>
        <translation>Lancer %1&#xa0;: cercle de départ %2, aussi bon que le meilleur choix.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, an inaccuracy costing %4.</source>
        <translation>Lancer %1&#xa0;: cercle de départ %2 au lieu de %3, une imprécision qui coûte %4.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, a mistake costing %4.</source>
        <translation>Lancer %1&#xa0;: cercle de départ %2 au lieu de %3, une erreur qui coûte %4.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, a blunder costing %4.</source>
        <translation>Lancer %1&#xa0;: cercle de départ %2 au lieu de %3, une gaffe qui coûte %4.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4, the best choice.</source>
        <translation>Lancer %1&#xa0;: direction %2 (%3) vers %4, meilleur choix.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4, as good as the best choice.</source>
        <translation>Lancer %1&#xa0;: direction %2 (%3) vers %4, aussi bon que le meilleur choix.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, an inaccuracy costing %8.</source>
        <translation>Lancer %1&#xa0;: direction %2 (%3) vers %4 au lieu de direction %5 (%6) vers %7, une imprécision qui coûte %8.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a mistake costing %8.</source>
        <translation>Lancer %1&#xa0;: direction %2 (%3) vers %4 au lieu de direction %5 (%6) vers %7, une erreur qui coûte %8.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a blunder costing %8.</source>
        <translation>Lancer %1&#xa0;: direction %2 (%3) vers %4 au lieu de direction %5 (%6) vers %7, une gaffe qui coûte %8.</translation>
    </message>
    <message>
        <source>Second try at roll %1: choose as you would in the game, by a click or a key.</source>
        <translation>Deuxième essai au lancer %1&#xa0;: choisissez comme dans la partie, d&apos;un clic ou d&apos;une touche.</translation>
    </message>
    <message>
        <source>Second try at roll %1.</source>
        <translation>Deuxième essai au lancer %1.</translation>
    </message>
    <message>
        <source>It is the choice you made in the game.</source>
        <translation>C&apos;est le choix que vous avez fait dans la partie.</translation>
    </message>
    <message>
        <source>In the game you chose start circle %1.</source>
        <translation>Dans la partie, vous aviez choisi le cercle de départ %1.</translation>
    </message>
    <message>
        <source>In the game you chose %1 (%2) to %3.</source>
        <translation>Dans la partie, vous aviez joué direction %1 (%2) vers %3.</translation>
    </message>
    <message>
        <source>The graph starts at the first roll the coach sees.</source>
        <translation>Le graphique commence au premier lancer que le coach voit.</translation>
    </message>
    <message>
        <source>Rolls %1 to %2: expected %3 at first, %4 now; score so far %5</source>
        <translation>Lancers %1 à %2&#xa0;: estimé à %3 au début, %4 maintenant&#xa0;; score actuel %5</translation>
    </message>
    <message>
        <source>The arrow keys go from decision to decision; Enter opens one in the review.</source>
        <translation>Les flèches vont de décision en décision&#xa0;; Entrée ouvre la décision dans l&apos;analyse.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>like the coach</source>
        <translation>comme le coach</translation>
    </message>
    <message>
        <source>like the table player</source>
        <translation>comme le joueur à la table</translation>
    </message>
    <message>
        <source>like a greedy player</source>
        <translation>comme un joueur glouton</translation>
    </message>
    <message>
        <source>like a random player</source>
        <translation>comme un joueur au hasard</translation>
    </message>
    <message>
        <source>Skill: like the coach, whose choices cost under %1 in all.</source>
        <translation>Niveau&#xa0;: comme le coach, dont les choix coûtent moins de %1 en tout.</translation>
    </message>
    <message>
        <source>Skill: like the table player, who takes what the coach&apos;s value table rates best at a glance, with choices costing %1 to %2 in all.</source>
        <translation>Niveau&#xa0;: comme le joueur à la table, qui prend d&apos;un coup d&apos;œil ce que la table de valeurs du coach juge le meilleur, avec des choix qui coûtent de %1 à %2 en tout.</translation>
    </message>
    <message>
        <source>Skill: like a greedy player, who takes the most points now, with choices costing %1 to %2 in all.</source>
        <translation>Niveau&#xa0;: comme un joueur glouton, qui prend le plus de points tout de suite, avec des choix qui coûtent de %1 à %2 en tout.</translation>
    </message>
    <message>
        <source>Skill: like a random player, with choices costing %1 or more in all.</source>
        <translation>Niveau&#xa0;: comme un joueur au hasard, avec des choix qui coûtent %1 ou plus en tout.</translation>
    </message>
    <message>
        <source>It cuts the blue ball off from sections it can reach after the best: %1.</source>
        <translation>Ce choix coupe la bille bleue de zones qu&apos;elle peut atteindre après le meilleur choix&#xa0;: %1.</translation>
    </message>
    <message>
        <source>From there the ball can no longer reach sections it can reach after the best: %1.</source>
        <translation>De là, la bille ne peut plus atteindre des zones qu&apos;elle peut atteindre après le meilleur choix&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It leaves the blue ball no bottom spot to reach, against one worth %1 after the best.</source>
        <translation>Ce choix ne laisse à la bille bleue aucune case du bas à atteindre, contre une de %1 points après le meilleur choix.</translation>
    </message>
    <message>
        <source>From there the ball can reach no bottom spot, against one worth %1 after the best.</source>
        <translation>De là, la bille ne peut atteindre aucune case du bas, contre une de %1 points après le meilleur choix.</translation>
    </message>
    <message>
        <source>The best bottom spot left to the blue ball is worth %1, against %2 after the best.</source>
        <translation>La meilleure case du bas qui reste à la bille bleue vaut %1 points, contre %2 après le meilleur choix.</translation>
    </message>
    <message>
        <source>The best bottom spot the ball can still reach is worth %1, against %2 after the best.</source>
        <translation>La meilleure case du bas que la bille peut encore atteindre vaut %1 points, contre %2 après le meilleur choix.</translation>
    </message>
    <message>
        <source>It ends the ball for %1 points, where the best ends it for %2.</source>
        <translation>Ce choix termine la bille pour %1 points, là où le meilleur choix la termine pour %2.</translation>
    </message>
    <message>
        <source>It ends the game at once, for %1 points and a final score of %2, where the best plays on.</source>
        <translation>Ce choix termine la partie aussitôt, pour %1 points et un score final de %2, là où le meilleur choix continue.</translation>
    </message>
    <message>
        <source>It ends the ball at once, for %1 points and a score of %2, where the best plays on.</source>
        <translation>Ce choix termine la bille aussitôt, pour %1 points et un score de %2, là où le meilleur choix continue.</translation>
    </message>
    <message>
        <source>It takes a bottom spot worth %1, where the best keeps one worth %2 within reach.</source>
        <translation>Ce choix prend une case du bas de %1 points, là où le meilleur choix en garde une de %2 à portée.</translation>
    </message>
    <message>
        <source>From there the ball can reach no bottom spot, where after the best it can still end on one worth %1.</source>
        <translation>De là, la bille ne peut atteindre aucune case du bas, alors qu&apos;après le meilleur choix elle peut encore finir sur une de %1 points.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no path takes in all its free spots: its double bonus of %2 is lost, which the best can still earn.</source>
        <translation>Ce choix laisse la %1 inachevée pour de bon, car aucun chemin ne passe plus par toutes ses cases libres&#xa0;: son bonus double de %2 est perdu, alors que le meilleur choix peut encore le gagner.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no path takes in all its free spots: its bonus of %2 is lost, which the best can still earn.</source>
        <translation>Ce choix laisse la %1 inachevée pour de bon, car aucun chemin ne passe plus par toutes ses cases libres&#xa0;: son bonus de %2 est perdu, alors que le meilleur choix peut encore le gagner.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no ball can reach %2 any more: its double bonus of %3 is lost, which the best can still earn.</source>
        <translation>Ce choix laisse la %1 inachevée pour de bon, car aucune bille ne peut plus atteindre %2&#xa0;: son bonus double de %3 est perdu, alors que le meilleur choix peut encore le gagner.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no ball can reach %2 any more: its bonus of %3 is lost, which the best can still earn.</source>
        <translation>Ce choix laisse la %1 inachevée pour de bon, car aucune bille ne peut plus atteindre %2&#xa0;: son bonus de %3 est perdu, alors que le meilleur choix peut encore le gagner.</translation>
    </message>
    <message>
        <source>From there the ball can finish the %1 for its double bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both.</source>
        <translation>De là, la bille ne peut achever la %1, pour son bonus double de %2, que par un chemin qui ne lui laisse aucune case du bas à atteindre&#xa0;; après le meilleur choix, elle peut faire les deux.</translation>
    </message>
    <message>
        <source>From there the ball can finish the %1 for its bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both.</source>
        <translation>De là, la bille ne peut achever la %1, pour son bonus de %2, que par un chemin qui ne lui laisse aucune case du bas à atteindre&#xa0;; après le meilleur choix, elle peut faire les deux.</translation>
    </message>
    <message>
        <source>It enters the %1, which can no longer be finished, as no path takes in all its free spots.</source>
        <translation>Ce choix entre dans la %1, qui ne peut plus être achevée, car aucun chemin ne passe plus par toutes ses cases libres.</translation>
    </message>
    <message>
        <source>It enters the %1, which can no longer be finished, as no ball can reach %2 any more.</source>
        <translation>Ce choix entre dans la %1, qui ne peut plus être achevée, car aucune bille ne peut plus atteindre %2.</translation>
    </message>
    <message>
        <source>It leaves the blue ball&apos;s start circle %1 with no free spot below it, which the best keeps open.</source>
        <translation>Ce choix ne laisse aucune case libre sous le cercle de départ %1 de la bille bleue, que le meilleur choix garde ouvert.</translation>
    </message>
    <message>
        <source>The best earns more at once: %1 points against %2.</source>
        <translation>Le meilleur choix rapporte plus tout de suite&#xa0;: %1 points contre %2.</translation>
    </message>
    <message>
        <source>It takes the ball further down the board than the best.</source>
        <translation>Ce choix emmène la bille plus bas sur le plateau que le meilleur choix.</translation>
    </message>
    <message numerus="yes">
        <source>It leaves the ball %n free way on, against %1 after the best.</source>
        <translation>
            <numerusform>Ce choix laisse à la bille %n chemin libre pour continuer, contre %1 après le meilleur choix.</numerusform>
            <numerusform>Ce choix laisse à la bille %n chemins libres pour continuer, contre %1 après le meilleur choix.</numerusform>
        </translation>
    </message>
    <message>
        <source>No single fact tells it from the best: the difference comes from the chances further on.</source>
        <translation>Aucun fait isolé ne distingue ce choix du meilleur&#xa0;: la différence vient des chances pour la suite.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>frmDice</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Scoring</source>
        <translation>&amp;Décompte des points</translation>
    </message>
    <message>
        <source>&amp;About Marvolt Wizard</source>
        <translation>À &amp;propos du Magicien Marvolt</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>Rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation>Le Magicien Marvolt</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Hint: expected final score %1</source>
        <translation>Indice&#xa0;: score final estimé %1</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Coach</translation>
    </message>
    <message>
        <source>&amp;Warn before costly moves</source>
        <translation>&amp;Avertir avant un coup coûteux</translation>
    </message>
</context>
<context>
    <name>frmExitKX</name>
    <message>
        <source>Thank you for playing The Marvolt Wizard!  This is version %1, free software under the MIT licence, so share it with your friends.  Come back soon and become a true Marvolt Wizard!</source>
        <translation>Merci d&apos;avoir joué au Magicien&#xa0;Marvolt&#xa0;! Voici la version %1, un logiciel libre sous licence MIT&#xa0;: partagez-le avec vos amis. Revenez vite et devenez un vrai Magicien&#xa0;Marvolt&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard</source>
        <translation>&amp;Jouer au Magicien Marvolt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation>Le Magicien Marvolt</translation>
    </message>
</context>
<context>
    <name>frmHelpKX</name>
    <message>
        <source>Welcome to The Marvolt Wizard.  The board represents the face of a marvolt machine.  Balls start at the top, are moved through scoring sections (the numbered areas) and - if you play them well - end up at the bottom.</source>
        <translation>Bienvenue chez le Magicien&#xa0;Marvolt. Le plateau représente la façade d&apos;une machine Marvolt. Les billes partent du haut, traversent les zones de score (les zones numérotées) et, si vous les jouez bien, arrivent tout en bas.</translation>
    </message>
    <message>
        <source>Play is simple!  Begin by clicking the roll button to start the dice rolling.  Now choose a starting point for the yellow ball.  You may choose any circle in the top row that matches one of the two dice numbers thrown.  If you threw a double, sorry you have to choose that number.  Now roll the dice again and hey presto the wizard disappears and in his place forms a compass point which will show you which way you are allowed to go.  You may click on any available adjacent dot that is permitted according to compass diagram.</source>
        <translation>Le jeu est simple&#xa0;! Cliquez d&apos;abord sur «&#xa0;Lancer&#xa0;» pour faire rouler les dés. Choisissez ensuite un point de départ pour la bille jaune&#xa0;: n&apos;importe quel cercle de la rangée du haut dont le numéro correspond à l&apos;un des deux dés. Si vous avez fait un double, vous devez hélas prendre ce numéro. Relancez les dés et, abracadabra, le magicien disparaît&#xa0;: à sa place apparaît une boussole qui vous montre dans quelles directions vous pouvez aller. Vous pouvez cliquer sur tout point voisin libre que la boussole permet.</translation>
    </message>
    <message>
        <source>Continue rolling the dice and moving according to the compass from point to point until you either reach the bottom or cannot move anymore.  The aim of the game is to score as many points as possible , so try to enter as many scoring areas as you can.  When you can no longer move with the  yellow ball you can start at the top with the blue ball.  Playing the game is easy, but it requires a considerable amount of strategy to master it and become a Marvolt Wizard!  Good Luck!</source>
        <translation>Continuez à lancer les dés et à avancer de point en point selon la boussole, jusqu&apos;à atteindre le bas ou ne plus pouvoir bouger. Le but est de marquer le plus de points possible&#xa0;: traversez donc autant de zones de score que vous pouvez. Quand la bille jaune ne peut plus bouger, vous repartez du haut avec la bille bleue. Le jeu est facile, mais il faut beaucoup de stratégie pour le maîtriser et devenir un Magicien&#xa0;Marvolt&#xa0;! Bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard!</source>
        <translation>&amp;Jouer au Magicien Marvolt&#xa0;!</translation>
    </message>
    <message>
        <source>Playing The Marvolt Wizard</source>
        <translation>Comment jouer au Magicien Marvolt</translation>
    </message>
</context>
<context>
    <name>frmScoreKX</name>
    <message>
        <source>1.  Each time a circle in a scoring section is reached , you receive the number of points that circle represents.</source>
        <translation>1. Chaque fois qu&apos;un cercle d&apos;une zone de score est atteint, vous recevez les points que vaut ce cercle.</translation>
    </message>
    <message>
        <source>2.  As a bonus, when a circle is reached that completes a scoring section, you receive bonus points equal to the sections value multiplied by the number of different colored balls that have entered that section.</source>
        <translation>2. En bonus, quand le cercle atteint complète une zone de score, vous recevez la valeur de la zone multipliée par le nombre de billes de couleurs différentes qui y sont entrées.</translation>
    </message>
    <message>
        <source>3.  If a ball reaches a circle at the bottom of the field, it scores the number of points indicated under that circle.</source>
        <translation>3. Si une bille atteint un cercle en bas du plateau, elle marque les points indiqués sous ce cercle.</translation>
    </message>
    <message>
        <source>4. Each ball scores an additional bonus of 200 points for each different scoring section it enters.</source>
        <translatorcomment>La règle dit ce que le jeu paie : 100 points de bonus par zone, et non les 200 du texte anglais. Ne pas la ramener à l&apos;anglais.</translatorcomment>
        <translation>4. Chaque bille gagne en plus un bonus de 100 points pour chaque zone de score différente où elle entre.</translation>
    </message>
    <message>
        <source>5.  You win the game and get inaugerated into Marvolt Wizard Hall of Fame if you score 10,000 points.  7,500 points puts you on the road to true Marvolt Wizardry, while 5,000 is a good score for a Wizard&apos;s apprentice.</source>
        <translatorcomment>La règle dit ce que le jeu paie : chaque appréciation demande plus de 10 000, 7 500 ou 5 000 points, d&apos;où « plus de ». Ne pas la ramener à l&apos;anglais.</translatorcomment>
        <translation>5. Avec plus de 10&#xa0;000 points, vous gagnez et entrez au Panthéon des Magiciens&#xa0;Marvolt. Plus de 7&#xa0;500 points vous mettent sur la voie de la vraie magie Marvolt, et plus de 5&#xa0;000 sont un bon score pour un apprenti magicien.</translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard!</source>
        <translation>&amp;Jouer au Magicien Marvolt&#xa0;!</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Décompte des points</translation>
    </message>
</context>
</TS>
