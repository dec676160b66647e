<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Messages</name>
    <message>
        <source>Welcome to the Marvolt Wizard!             Begin by rolling the dice.</source>
        <translation>¡Bienvenido a El Mago Marvolt!
Empieza tirando los dados.</translation>
    </message>
    <message>
        <source>Now select a starting point for the yellow ball.</source>
        <translation>Ahora elige un punto de salida para la bola amarilla.</translation>
    </message>
    <message>
        <source>Now select a starting point for the blue ball.</source>
        <translation>Ahora elige un punto de salida para la bola azul.</translation>
    </message>
    <message>
        <source>Sorry Yellow already occupies that spot, please roll again.</source>
        <translation>Lo siento, la bola amarilla ya ocupa ese punto. Vuelve a tirar.</translation>
    </message>
    <message>
        <source>Now roll the dice!</source>
        <translation>¡Ahora tira los dados!</translation>
    </message>
    <message>
        <source>Now choose a point to move to.</source>
        <translation>Ahora elige el punto al que moverte.</translation>
    </message>
    <message>
        <source>Sorry no moves are possible, please roll again.</source>
        <translation>Lo siento, no hay ningún movimiento posible. Vuelve a tirar.</translation>
    </message>
    <message>
        <source>Bonus score for Yellow Ball is %1. You&apos;re halfway there! Now play the blue ball.</source>
        <translation>Bonificación de la bola amarilla:&#xa0;%1. ¡Ya vas por la mitad! Ahora juega con la bola azul.</translation>
    </message>
    <message>
        <source>Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is %1. Now play the blue ball.</source>
        <translation>Lo siento, la bola amarilla ya no puede moverse. Bonificación de la bola amarilla:&#xa0;%1. Ahora juega con la bola azul.</translation>
    </message>
    <message>
        <source>Bonus score for the blue ball is %1. Game over!  Final Score is %2.</source>
        <translation>Bonificación de la bola azul:&#xa0;%1. ¡Fin de la partida! Puntuación final:&#xa0;%2.</translation>
    </message>
    <message>
        <source>Score Bonus of %1</source>
        <translation>Bonificación de %1 puntos</translation>
    </message>
    <message>
        <source>Excellent, you are a true Marvolt Wizard!</source>
        <translation>¡Excelente, eres un auténtico Mago Marvolt!</translation>
    </message>
    <message>
        <source>Very good, you are well on your way to achieving Marvolt Wizardry!</source>
        <translation>¡Muy bien, vas camino de dominar la magia Marvolt!</translation>
    </message>
    <message>
        <source>Not bad, keep at it and one day you may achieve Marvolt Wizardry!</source>
        <translation>¡Nada mal! Sigue así y un día dominarás la magia Marvolt.</translation>
    </message>
    <message>
        <source>Have another go, I&apos;m sure you&apos;ll do better next time!</source>
        <translation>Prueba otra vez, ¡seguro que la próxima te sale mejor!</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Compass</source>
        <translation>Brújula</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation>El Mago Marvolt</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>north</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>noroeste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Retroceder página</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>noreste</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>suroeste</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Avanzar página</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sureste</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>blue ball</source>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola amarilla</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>en el centro</translation>
    </message>
    <message>
        <source>middle left</source>
        <translation>en el centro a la izquierda</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>Start circle %1</source>
        <translation>Círculo de salida %1</translation>
    </message>
    <message>
        <source>Dot %1</source>
        <translation>Punto %1</translation>
    </message>
    <message>
        <source>%1 section %2, spot %3</source>
        <translation>Zona %1 %2, círculo %3</translation>
    </message>
    <message>
        <source>Bottom, %1 points</source>
        <translation>Abajo, %1 puntos</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>tecla %1</translation>
    </message>
    <message>
        <source>%1 here</source>
        <translation>%1 aquí</translation>
    </message>
    <message>
        <source>offered, %1</source>
        <translation>disponible, %1</translation>
    </message>
    <message>
        <source>visited by the yellow ball</source>
        <translation>visitado por la bola amarilla</translation>
    </message>
    <message>
        <source>visited by the blue ball</source>
        <translation>visitado por la bola azul</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Die %1 shows %2</source>
        <translation>El dado %1 muestra %2</translation>
    </message>
    <message>
        <source>hidden by the wizard</source>
        <translation>oculta por el mago</translation>
    </message>
    <message>
        <source>permits no direction</source>
        <translation>no permite ninguna dirección</translation>
    </message>
    <message>
        <source>permits %1</source>
        <translation>permite %1</translation>
    </message>
    <message>
        <source>Die 1 shows %1, die 2 shows %2, total %3</source>
        <translation>El dado 1 muestra %1, el dado 2 muestra %2, total %3</translation>
    </message>
    <message>
        <source>The compass %1</source>
        <translation>La brújula %1</translation>
    </message>
    <message>
        <source>Offered: %1</source>
        <translation>Disponibles: %1</translation>
    </message>
    <message>
        <source>Blue ball on %1</source>
        <translation>Bola azul en %1</translation>
    </message>
    <message>
        <source>Yellow ball on %1</source>
        <translation>Bola amarilla en %1</translation>
    </message>
    <message>
        <source>Plus %1 points, score %2</source>
        <translation>Más %1 puntos, puntuación %2</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partida ha terminado.</translation>
    </message>
    <message>
        <source>The ball is not on the board yet.</source>
        <translation>La bola aún no está en el tablero.</translation>
    </message>
    <message>
        <source>there</source>
        <translation>Ahí</translation>
    </message>
    <message>
        <source>No spot %1 of %2.</source>
        <translation>%1: no hay ningún punto junto a %2.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Primero tira los dados.</translation>
    </message>
    <message>
        <source>%1 is visited.</source>
        <translation>Ya visitado: %1.</translation>
    </message>
    <message>
        <source>No die shows %1.</source>
        <translation>Ningún dado muestra %1.</translation>
    </message>
    <message>
        <source>%1 is not offered.</source>
        <translation>No disponible: %1.</translation>
    </message>
    <message>
        <source>Choose a start circle first.</source>
        <translation>Primero elige un círculo de salida.</translation>
    </message>
    <message>
        <source>No way from %1 to %2.</source>
        <translation>No hay camino de %1 a %2.</translation>
    </message>
    <message>
        <source>The dice do not permit %1, which needs %2 or %3.</source>
        <translation>Los dados no permiten ir al %1; hace falta %2 o %3.</translation>
    </message>
    <message>
        <source>Move the ball first.</source>
        <translation>Primero mueve la bola.</translation>
    </message>
    <message>
        <source>Expected final score %1</source>
        <translation>Puntuación final esperada %1</translation>
    </message>
    <message>
        <source>%1, expected %2</source>
        <translation>%1, esperado %2</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Mejor opción: %1</translation>
    </message>
    <message>
        <source>%1 section %2</source>
        <translation>zona %1 %2</translation>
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
        <translation>El Mago Marvolt, versión %1

Este juego es software libre, publicado bajo la licencia MIT. ¡Juega, cópialo y compártelo con tus amigos!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>About The Marvolt Wizard</source>
        <translation>Acerca de El Mago Marvolt</translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>start</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>the best</source>
        <translation>la mejor</translation>
    </message>
    <message>
        <source>as good as the best</source>
        <translation>tan buena opción como la mejor</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Choices, best first</source>
        <translation>Opciones, la mejor primero</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Decisions, largest cost first</source>
        <translation>Decisiones, la más costosa primero</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Puntuación final esperada</translation>
    </message>
    <message>
        <source>Score so far</source>
        <translation>Puntuación actual</translation>
    </message>
    <message>
        <source>The coach is thinking.</source>
        <translation>El entrenador está pensando.</translation>
    </message>
    <message>
        <source>Best: %1, expected %2</source>
        <translation>Mejor opción: %1, esperado %2</translation>
    </message>
    <message>
        <source>%1, as good as the best</source>
        <translation>%1, tan buena opción como la mejor</translation>
    </message>
    <message>
        <source>%1 costs %2</source>
        <translation>%1: %2 menos</translation>
    </message>
    <message>
        <source>Expected final score from here: %1</source>
        <translation>Puntuación final esperada desde aquí: %1</translation>
    </message>
    <message>
        <source>Chance of no move: %1 %</source>
        <translation>Probabilidad de que no haya movimiento: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Expected final score before each roll</source>
        <translation>Puntuación final esperada antes de cada tirada</translation>
    </message>
    <message>
        <source>The board: %1 was chosen, the best</source>
        <translation>El tablero: se eligió %1, la mejor opción</translation>
    </message>
    <message>
        <source>The board: %1 was chosen, %2 was best</source>
        <translation>El tablero: se eligió %1, la mejor era %2</translation>
    </message>
    <message>
        <source>Throws: die 1 across, die 2 down</source>
        <translation>Tiradas: dado 1 en columnas, dado 2 en filas</translation>
    </message>
    <message>
        <source>Die 1: %1</source>
        <translation>Dado 1: %1</translation>
    </message>
    <message>
        <source>Die 2: %1</source>
        <translation>Dado 2: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 is expected to cost %2 against the best, %3. Choose it again to make the move.</source>
        <translation>%1 costaría unos %2 puntos frente a la mejor opción, %3. Elígelo otra vez para hacer el movimiento.</translation>
    </message>
    <message>
        <source>expected %1 + %2 the dice gave − %3 the choices cost = %4, the final score.</source>
        <translation>esperado %1 + %2 que dieron los dados − %3 que costaron las decisiones = %4, la puntuación final.</translation>
    </message>
    <message>
        <source>expected %1 − %2 the dice took − %3 the choices cost = %4, the final score.</source>
        <translation>esperado %1 − %2 que quitaron los dados − %3 que costaron las decisiones = %4, la puntuación final.</translation>
    </message>
    <message>
        <source>Game over. At the start, %1</source>
        <translation>Fin de la partida. Al inicio, %1</translation>
    </message>
    <message>
        <source>Game over. From roll %1, with %2 scored by then, %3</source>
        <translation>Fin de la partida. Desde la tirada %1, con %2 puntos hasta entonces, %3</translation>
    </message>
    <message>
        <source>Die 1 (the left die) across, die 2 down:</source>
        <translation>Dado 1 (el de la izquierda) en columnas, dado 2 en filas:</translation>
    </message>
    <message>
        <source>Esc gives the keys back to the game. 1 to 6, Enter, H, C and F1 act on the game from here too.</source>
        <translation>Esc devuelve las teclas al juego. Del 1 al 6, Intro, H, C y F1 también actúan sobre el juego desde aquí.</translation>
    </message>
    <message>
        <source>Warn before costly moves: a choice that costs %1 or more, a mistake, is held until chosen again.</source>
        <translation>Avisar antes de jugadas costosas: una opción que cuesta %1 o más (un error) queda retenida hasta que la elijas otra vez.</translation>
    </message>
    <message>
        <source>as good as now</source>
        <translation>más o menos lo mismo que ahora</translation>
    </message>
    <message>
        <source>%1 more than now</source>
        <translation>%1 más que ahora</translation>
    </message>
    <message>
        <source>%1 less than now</source>
        <translation>%1 menos que ahora</translation>
    </message>
    <message>
        <source>%1 and %2: no move, roll again</source>
        <translation>%1 y %2: sin movimiento, vuelve a tirar</translation>
    </message>
    <message>
        <source>%1 and %2: expected %3, %4</source>
        <translation>%1 y %2: esperado %3, %4</translation>
    </message>
    <message>
        <source>Colours against now: green more, red less, deeper from %1 and %2 on; pale yellow within %3, as good as now; grey: no move</source>
        <translation>Colores frente a ahora: verde más, rojo menos, más intensos a partir de %1 y de %2; amarillo pálido a menos de %3, más o menos lo mismo que ahora; gris: sin movimiento</translation>
    </message>
    <message>
        <source>Colour against the %1 expected now: green more, red less, pale yellow within %2. “none”: no move, roll again.</source>
        <translation>Color frente a los %1 esperados ahora: verde más, rojo menos, amarillo pálido a menos de %2. «ninguno»: sin movimiento, vuelve a tirar.</translation>
    </message>
    <message>
        <source>Game re&amp;views</source>
        <translation>&amp;Análisis de las partidas</translation>
    </message>
    <message>
        <source>&amp;Try it again</source>
        <translation>&amp;Repetir esta decisión</translation>
    </message>
    <message>
        <source>&amp;Next mistake</source>
        <translation>&amp;Siguiente error</translation>
    </message>
    <message>
        <source>All &amp;games</source>
        <translation>&amp;Todas las partidas</translation>
    </message>
    <message>
        <source>&amp;Back to the game</source>
        <translation>&amp;Volver a la partida</translation>
    </message>
    <message>
        <source>Try &amp;again</source>
        <translation>Intentar de n&amp;uevo</translation>
    </message>
    <message>
        <source>Back to the &amp;review</source>
        <translation>Volver al anál&amp;isis</translation>
    </message>
    <message>
        <source>This run&apos;s games: choose one to open its review.</source>
        <translation>Las partidas de esta sesión: elige una para abrir su análisis.</translation>
    </message>
    <message>
        <source>This run&apos;s games</source>
        <translation>Partidas de esta sesión</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Puntuación final</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>&amp;Open its review</source>
        <translation>Ab&amp;rir su análisis</translation>
    </message>
    <message>
        <source>%1, in play</source>
        <translation>%1, en juego</translation>
    </message>
    <message>
        <source>%1, left</source>
        <translation>%1, abandonada</translation>
    </message>
    <message>
        <source>As good as the best: under %1, or within the noise</source>
        <translation>Tan buena opción como la mejor: menos de %1, o dentro del margen de error</translation>
    </message>
    <message>
        <source>Inaccuracy: %1 or more</source>
        <translation>Imprecisión: %1 o más</translation>
    </message>
    <message>
        <source>Mistake: %1 or more</source>
        <translation>Error: %1 o más</translation>
    </message>
    <message>
        <source>Blunder: %1 or more</source>
        <translation>Error grave: %1 o más</translation>
    </message>
    <message numerus="yes">
        <source>%n blunders</source>
        <translation>
            <numerusform>%n error grave</numerusform>
            <numerusform>%n errores graves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inaccuracies</source>
        <translation>
            <numerusform>%n imprecisión</numerusform>
            <numerusform>%n imprecisiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as good as the best</source>
        <translation>
            <numerusform>%n tan buena como la mejor</numerusform>
            <numerusform>%n tan buenas como la mejor</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Roll %1: start circle %2, the best choice.</source>
        <translation>Tirada %1: círculo de salida %2, la mejor opción.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2, as good as the best choice.</source>
        <translation>Tirada %1: círculo de salida %2, tan buena opción como la mejor.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, an inaccuracy costing %4.</source>
        <translation>Tirada %1: círculo de salida %2 en lugar de %3, una imprecisión que cuesta %4.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, a mistake costing %4.</source>
        <translation>Tirada %1: círculo de salida %2 en lugar de %3, un error que cuesta %4.</translation>
    </message>
    <message>
        <source>Roll %1: start circle %2 instead of %3, a blunder costing %4.</source>
        <translation>Tirada %1: círculo de salida %2 en lugar de %3, un error grave que cuesta %4.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4, the best choice.</source>
        <translation>Tirada %1: hacia el %2 (%3) hasta %4, la mejor opción.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4, as good as the best choice.</source>
        <translation>Tirada %1: hacia el %2 (%3) hasta %4, tan buena opción como la mejor.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, an inaccuracy costing %8.</source>
        <translation>Tirada %1: hacia el %2 (%3) hasta %4 en lugar de hacia el %5 (%6) hasta %7, una imprecisión que cuesta %8.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a mistake costing %8.</source>
        <translation>Tirada %1: hacia el %2 (%3) hasta %4 en lugar de hacia el %5 (%6) hasta %7, un error que cuesta %8.</translation>
    </message>
    <message>
        <source>Roll %1: %2 (%3) to %4 instead of %5 (%6) to %7, a blunder costing %8.</source>
        <translation>Tirada %1: hacia el %2 (%3) hasta %4 en lugar de hacia el %5 (%6) hasta %7, un error grave que cuesta %8.</translation>
    </message>
    <message>
        <source>Second try at roll %1: choose as you would in the game, by a click or a key.</source>
        <translation>Segundo intento en la tirada %1: elige como en la partida, con un clic o una tecla.</translation>
    </message>
    <message>
        <source>Second try at roll %1.</source>
        <translation>Segundo intento en la tirada %1.</translation>
    </message>
    <message>
        <source>It is the choice you made in the game.</source>
        <translation>Es la opción que elegiste en la partida.</translation>
    </message>
    <message>
        <source>In the game you chose start circle %1.</source>
        <translation>En la partida elegiste el círculo de salida %1.</translation>
    </message>
    <message>
        <source>In the game you chose %1 (%2) to %3.</source>
        <translation>En la partida fuiste hacia el %1 (%2) hasta %3.</translation>
    </message>
    <message>
        <source>The graph starts at the first roll the coach sees.</source>
        <translation>El gráfico empieza en la primera tirada que ve el entrenador.</translation>
    </message>
    <message>
        <source>Rolls %1 to %2: expected %3 at first, %4 now; score so far %5</source>
        <translation>Tiradas %1 a %2: esperado %3 al principio, %4 ahora; puntuación actual %5</translation>
    </message>
    <message>
        <source>The arrow keys go from decision to decision; Enter opens one in the review.</source>
        <translation>Las flechas van de decisión en decisión; Intro abre la decisión en el análisis.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>like the coach</source>
        <translation>como el entrenador</translation>
    </message>
    <message>
        <source>like the table player</source>
        <translation>como el jugador de la tabla</translation>
    </message>
    <message>
        <source>like a greedy player</source>
        <translation>como un jugador codicioso</translation>
    </message>
    <message>
        <source>like a random player</source>
        <translation>como un jugador al azar</translation>
    </message>
    <message>
        <source>Skill: like the coach, whose choices cost under %1 in all.</source>
        <translation>Nivel: como el entrenador, cuyas decisiones cuestan menos de %1 en total.</translation>
    </message>
    <message>
        <source>Skill: like the table player, who takes what the coach&apos;s value table rates best at a glance, with choices costing %1 to %2 in all.</source>
        <translation>Nivel: como el jugador de la tabla, que elige de un vistazo lo que la tabla de valores del entrenador considera mejor, con decisiones que cuestan de %1 a %2 en total.</translation>
    </message>
    <message>
        <source>Skill: like a greedy player, who takes the most points now, with choices costing %1 to %2 in all.</source>
        <translation>Nivel: como un jugador codicioso, que toma en el acto los máximos puntos, con decisiones que cuestan de %1 a %2 en total.</translation>
    </message>
    <message>
        <source>Skill: like a random player, with choices costing %1 or more in all.</source>
        <translation>Nivel: como un jugador al azar, con decisiones que cuestan %1 o más en total.</translation>
    </message>
    <message>
        <source>It cuts the blue ball off from sections it can reach after the best: %1.</source>
        <translation>Esta opción deja a la bola azul sin acceso a zonas que alcanza tras la mejor opción: %1.</translation>
    </message>
    <message>
        <source>From there the ball can no longer reach sections it can reach after the best: %1.</source>
        <translation>Desde allí la bola ya no alcanza zonas que sí alcanza tras la mejor opción: %1.</translation>
    </message>
    <message>
        <source>It leaves the blue ball no bottom spot to reach, against one worth %1 after the best.</source>
        <translation>Esta opción no deja a la bola azul ninguna casilla de abajo que alcanzar, frente a una de %1 puntos tras la mejor opción.</translation>
    </message>
    <message>
        <source>From there the ball can reach no bottom spot, against one worth %1 after the best.</source>
        <translation>Desde allí la bola no alcanza ninguna casilla de abajo, frente a una de %1 puntos tras la mejor opción.</translation>
    </message>
    <message>
        <source>The best bottom spot left to the blue ball is worth %1, against %2 after the best.</source>
        <translation>La mejor casilla de abajo que le queda a la bola azul vale %1 puntos, frente a %2 tras la mejor opción.</translation>
    </message>
    <message>
        <source>The best bottom spot the ball can still reach is worth %1, against %2 after the best.</source>
        <translation>La mejor casilla de abajo que la bola aún alcanza vale %1 puntos, frente a %2 tras la mejor opción.</translation>
    </message>
    <message>
        <source>It ends the ball for %1 points, where the best ends it for %2.</source>
        <translation>Esta opción termina la bola con %1 puntos, mientras que la mejor la termina con %2.</translation>
    </message>
    <message>
        <source>It ends the game at once, for %1 points and a final score of %2, where the best plays on.</source>
        <translation>Esta opción termina la partida en el acto, con %1 puntos y una puntuación final de %2, mientras que con la mejor se sigue jugando.</translation>
    </message>
    <message>
        <source>It ends the ball at once, for %1 points and a score of %2, where the best plays on.</source>
        <translation>Esta opción termina la bola en el acto, con %1 puntos y una puntuación de %2, mientras que con la mejor se sigue jugando.</translation>
    </message>
    <message>
        <source>It takes a bottom spot worth %1, where the best keeps one worth %2 within reach.</source>
        <translation>Esta opción toma una casilla de abajo de %1 puntos, mientras que la mejor mantiene al alcance una de %2.</translation>
    </message>
    <message>
        <source>From there the ball can reach no bottom spot, where after the best it can still end on one worth %1.</source>
        <translation>Desde allí la bola no alcanza ninguna casilla de abajo, mientras que tras la mejor opción aún puede terminar en una de %1 puntos.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no path takes in all its free spots: its double bonus of %2 is lost, which the best can still earn.</source>
        <translation>Esta opción deja la %1 sin completar para siempre, pues ningún camino recorre ya todas sus casillas libres: se pierde su bonificación doble de %2, que la mejor opción aún puede ganar.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no path takes in all its free spots: its bonus of %2 is lost, which the best can still earn.</source>
        <translation>Esta opción deja la %1 sin completar para siempre, pues ningún camino recorre ya todas sus casillas libres: se pierde su bonificación de %2, que la mejor opción aún puede ganar.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no ball can reach %2 any more: its double bonus of %3 is lost, which the best can still earn.</source>
        <translation>Esta opción deja la %1 sin completar para siempre, pues ninguna bola puede ya alcanzar %2: se pierde su bonificación doble de %3, que la mejor opción aún puede ganar.</translation>
    </message>
    <message>
        <source>It leaves the %1 unfinished for good, as no ball can reach %2 any more: its bonus of %3 is lost, which the best can still earn.</source>
        <translation>Esta opción deja la %1 sin completar para siempre, pues ninguna bola puede ya alcanzar %2: se pierde su bonificación de %3, que la mejor opción aún puede ganar.</translation>
    </message>
    <message>
        <source>From there the ball can finish the %1 for its double bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both.</source>
        <translation>Desde allí la bola solo puede completar la %1, por su bonificación doble de %2, por un camino que no le deja ninguna casilla de abajo que alcanzar; tras la mejor opción puede hacer ambas cosas.</translation>
    </message>
    <message>
        <source>From there the ball can finish the %1 for its bonus of %2 only on a path that leaves it no bottom spot to reach; after the best it can do both.</source>
        <translation>Desde allí la bola solo puede completar la %1, por su bonificación de %2, por un camino que no le deja ninguna casilla de abajo que alcanzar; tras la mejor opción puede hacer ambas cosas.</translation>
    </message>
    <message>
        <source>It enters the %1, which can no longer be finished, as no path takes in all its free spots.</source>
        <translation>Esta opción entra en la %1, que ya no puede completarse, pues ningún camino recorre ya todas sus casillas libres.</translation>
    </message>
    <message>
        <source>It enters the %1, which can no longer be finished, as no ball can reach %2 any more.</source>
        <translation>Esta opción entra en la %1, que ya no puede completarse, pues ninguna bola puede ya alcanzar %2.</translation>
    </message>
    <message>
        <source>It leaves the blue ball&apos;s start circle %1 with no free spot below it, which the best keeps open.</source>
        <translation>Esta opción no deja ninguna casilla libre bajo el círculo de salida %1 de la bola azul, que la mejor opción mantiene abierto.</translation>
    </message>
    <message>
        <source>The best earns more at once: %1 points against %2.</source>
        <translation>La mejor opción da más en el acto: %1 puntos frente a %2.</translation>
    </message>
    <message>
        <source>It takes the ball further down the board than the best.</source>
        <translation>Esta opción lleva la bola más abajo en el tablero que la mejor.</translation>
    </message>
    <message numerus="yes">
        <source>It leaves the ball %n free way on, against %1 after the best.</source>
        <translation>
            <numerusform>Esta opción deja a la bola %n camino libre para seguir, frente a %1 tras la mejor.</numerusform>
            <numerusform>Esta opción deja a la bola %n caminos libres para seguir, frente a %1 tras la mejor.</numerusform>
        </translation>
    </message>
    <message>
        <source>No single fact tells it from the best: the difference comes from the chances further on.</source>
        <translation>Ningún hecho concreto distingue esta opción de la mejor: la diferencia está en las probabilidades de lo que sigue.</translation>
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
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Cómo &amp;jugar</translation>
    </message>
    <message>
        <source>&amp;Scoring</source>
        <translation>&amp;Puntuación</translation>
    </message>
    <message>
        <source>&amp;About Marvolt Wizard</source>
        <translation>&amp;Acerca de El Mago Marvolt</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Tirar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>¿Otra vez?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation>El Mago Marvolt</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Hint: expected final score %1</source>
        <translation>Pista: puntuación final esperada %1</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Entrenador</translation>
    </message>
    <message>
        <source>&amp;Warn before costly moves</source>
        <translation>&amp;Avisar antes de jugadas costosas</translation>
    </message>
</context>
<context>
    <name>frmExitKX</name>
    <message>
        <source>Thank you for playing The Marvolt Wizard!  This is version %1, free software under the MIT licence, so share it with your friends.  Come back soon and become a true Marvolt Wizard!</source>
        <translation>¡Gracias por jugar a El Mago Marvolt! Esta es la versión %1, software libre bajo la licencia MIT, así que compártelo con tus amigos. ¡Vuelve pronto y conviértete en un auténtico Mago Marvolt!</translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard</source>
        <translation>&amp;Jugar a El Mago Marvolt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>The Marvolt Wizard</source>
        <translation>El Mago Marvolt</translation>
    </message>
</context>
<context>
    <name>frmHelpKX</name>
    <message>
        <source>Welcome to The Marvolt Wizard.  The board represents the face of a marvolt machine.  Balls start at the top, are moved through scoring sections (the numbered areas) and - if you play them well - end up at the bottom.</source>
        <translation>Bienvenido a El Mago Marvolt. El tablero representa el frente de una máquina Marvolt. Las bolas salen de arriba, recorren las zonas de puntuación (las áreas numeradas) y, si las juegas bien, llegan hasta abajo.</translation>
    </message>
    <message>
        <source>Play is simple!  Begin by clicking the roll button to start the dice rolling.  Now choose a starting point for the yellow ball.  You may choose any circle in the top row that matches one of the two dice numbers thrown.  If you threw a double, sorry you have to choose that number.  Now roll the dice again and hey presto the wizard disappears and in his place forms a compass point which will show you which way you are allowed to go.  You may click on any available adjacent dot that is permitted according to compass diagram.</source>
        <translation>¡Jugar es fácil! Primero pulsa el botón «Tirar» para que rueden los dados. Después elige un punto de salida para la bola amarilla: cualquier círculo de la fila superior cuyo número muestre uno de los dos dados. Si sacas dobles, lo siento, tendrás que elegir ese número. Vuelve a tirar y, ¡abracadabra!, el mago desaparece y en su lugar aparece una brújula que te indica hacia dónde puedes ir. Puedes pulsar en cualquier punto vecino libre que permita la brújula.</translation>
    </message>
    <message>
        <source>Continue rolling the dice and moving according to the compass from point to point until you either reach the bottom or cannot move anymore.  The aim of the game is to score as many points as possible , so try to enter as many scoring areas as you can.  When you can no longer move with the  yellow ball you can start at the top with the blue ball.  Playing the game is easy, but it requires a considerable amount of strategy to master it and become a Marvolt Wizard!  Good Luck!</source>
        <translation>Sigue tirando los dados y moviéndote de punto en punto según la brújula hasta llegar abajo o no poder moverte más. El objetivo es conseguir tantos puntos como puedas, así que intenta entrar en todas las zonas de puntuación posibles. Cuando la bola amarilla ya no pueda moverse, empiezas arriba con la bola azul. Jugar es fácil, pero hace falta mucha estrategia para dominarlo y convertirte en un Mago Marvolt. ¡Buena suerte!</translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard!</source>
        <translation>¡&amp;Jugar a El Mago Marvolt!</translation>
    </message>
    <message>
        <source>Playing The Marvolt Wizard</source>
        <translation>Cómo se juega a El Mago Marvolt</translation>
    </message>
</context>
<context>
    <name>frmScoreKX</name>
    <message>
        <source>1.  Each time a circle in a scoring section is reached , you receive the number of points that circle represents.</source>
        <translation>1. Cada vez que se alcanza un círculo de una zona de puntuación, recibes los puntos que vale ese círculo.</translation>
    </message>
    <message>
        <source>2.  As a bonus, when a circle is reached that completes a scoring section, you receive bonus points equal to the sections value multiplied by the number of different colored balls that have entered that section.</source>
        <translation>2. Como bonificación, cuando el círculo alcanzado completa una zona de puntuación, recibes el valor de la zona multiplicado por el número de bolas de distinto color que han entrado en ella.</translation>
    </message>
    <message>
        <source>3.  If a ball reaches a circle at the bottom of the field, it scores the number of points indicated under that circle.</source>
        <translation>3. Si una bola llega a un círculo de la parte inferior del tablero, gana los puntos indicados bajo ese círculo.</translation>
    </message>
    <message>
        <source>4. Each ball scores an additional bonus of 200 points for each different scoring section it enters.</source>
        <translatorcomment>La regla dice lo que paga el juego: 100 puntos de bonificación por zona, no los 200 del texto inglés. No volver al inglés.</translatorcomment>
        <translation>4. Cada bola gana además una bonificación de 100 puntos por cada zona de puntuación distinta en la que entra.</translation>
    </message>
    <message>
        <source>5.  You win the game and get inaugerated into Marvolt Wizard Hall of Fame if you score 10,000 points.  7,500 points puts you on the road to true Marvolt Wizardry, while 5,000 is a good score for a Wizard&apos;s apprentice.</source>
        <translatorcomment>La regla dice lo que paga el juego: cada valoración pide más de 10.000, 7500 o 5000 puntos, de ahí «más de». No volver al inglés.</translatorcomment>
        <translation>5. Con más de 10.000 puntos ganas y entras en el Salón de la Fama de los Magos Marvolt. Más de 7500 puntos te ponen en el camino de la auténtica magia Marvolt, y más de 5000 son una buena puntuación para un aprendiz de mago.</translation>
    </message>
    <message>
        <source>&amp;Play The Marvolt Wizard!</source>
        <translation>¡&amp;Jugar a El Mago Marvolt!</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
</context>
</TS>
