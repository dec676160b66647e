#!/usr/bin/python3
"""A blind player's whole game of The Marvolt Wizard, by keys, heard through AT-SPI.

Runs inside a private D-Bus session with an X server (session.sh sets both up):
starts the AT-SPI bus, optionally Orca with its debug log, and the game; then plays
from the first roll to "Play Again?" the way a screen reader user does: it presses
only keys, and learns what to press only from what a screen reader is told (the
names of the focused and offered spots, and the game's notifications). After every
step it checks the focused object, the names of the ball's spot and of the offered
spots against where they lie on the screen, and that the notification a screen
reader speaks from carries the dice, the spot, the points and the messages. On the
way it presses keys that the game refuses and checks the reason it gives, chooses the
first start circle by Enter on the spot that has the focus, opens How
to Play and checks it is a dialog with its text, and presses About's menu item
through AT-SPI, which must answer before About is closed. At the end it answers No,
finds the closing window as a dialog with its text, and leaves through its Exit.

Usage: play_by_keys.py PROGRAM --work DIR [--orca LOG] [--speech OUT] [--linger]
"""
import argparse
import os
import re
import signal
import subprocess
import sys
import threading
import time
import tty

import pyatspi
from gi.repository import GLib

TITLE = "The Marvolt Wizard"
SPOT = re.compile(r"^(Start circle (\d)|Dot \d+|\d+ section [a-z ]+, spot \d|Bottom, \d+ points), (.+)$")
XDOTOOL_KEYS = {"Page Up": "Prior", "Page Down": "Next"}
DIRECTIONS = {  # (row step, column step): direction name, key name
    (-1, 0): ("north", "Up"), (1, 0): ("south", "Down"), (0, -1): ("west", "Left"),
    (0, 1): ("east", "Right"), (-1, -1): ("north-west", "Home"), (-1, 1): ("north-east", "Page Up"),
    (1, -1): ("south-west", "End"), (1, 1): ("south-east", "Page Down"),
}


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def simplified(text):
    return " ".join(text.split())


# ---- What a screen reader hears ----

class Ears:
    """The events a screen reader speaks from: focus moves and notifications shown."""

    def __init__(self):
        self.notifications = []  # the texts, in the order they were shown
        self.focused = None      # (role name, name) of the last object that took the focus
        pyatspi.Registry.registerEventListener(
            self.hear, "object:state-changed:showing", "object:state-changed:focused")

    def hear(self, event):
        try:
            if event.host_application.name != TITLE:
                return
            role = event.source.getRole()
            name = event.source.name
        except Exception:
            return
        if event.type.endswith("showing") and role == pyatspi.ROLE_NOTIFICATION and event.detail1:
            self.notifications.append(name)
        elif event.type.endswith("focused") and event.detail1:
            self.focused = (event.source.getRoleName(), name)

    @staticmethod
    def pump(seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def until(self, condition, seconds, what):
        end = time.monotonic() + seconds
        while not condition():
            check(time.monotonic() < end, what)
            self.pump(0.02)

    def next_notification(self, since, what):
        """The one notification shown after the first `since`, waiting for it."""
        self.until(lambda: len(self.notifications) > since, 10, "no notification " + what)
        self.pump(0.1)
        check(len(self.notifications) == since + 1,
              "%s: more than one notification: %r" % (what, self.notifications[since:]))
        return self.notifications[since]


# ---- What the main window shows, read as a screen reader reads it ----

class Spot:
    def __init__(self, accessible, match, centre):
        self.accessible = accessible
        self.name = match.group(1)
        self.state = match.group(3)
        self.circle = match.group(2)  # the start circle's number, else None
        self.label = match.group(0)
        self.centre = centre

    @property
    def focused(self):
        return self.accessible.getState().contains(pyatspi.STATE_FOCUSED)

    def step_to(self, other):
        """(row step, column step) from this spot to a neighbour, from where they lie."""
        dx, dy = other.centre[0] - self.centre[0], other.centre[1] - self.centre[1]
        row = 0 if abs(dy) < 10 else (1 if dy > 0 else -1)
        column = 0 if abs(dx) < 10 else (1 if dx > 0 else -1)
        return row, column

    def near(self, other):
        dx, dy = abs(other.centre[0] - self.centre[0]), abs(other.centre[1] - self.centre[1])
        return 0 < dx + dy and dx < 45 and dy < 45


class Board:
    """The board's accessible children, found once: their roles and places never change."""

    def __init__(self, frame):
        board = next((child for child in walk(frame, 3)
                      if child.getRoleName() != "menu bar" and child.childCount > 90), None)
        check(board is not None, "the board is not in the accessible tree")
        self.children = []
        for child in board:
            if child is None:
                continue
            role, centre = child.getRole(), None
            if role == pyatspi.ROLE_PUSH_BUTTON:
                x, y, w, h = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                centre = (x + w / 2.0, y + h / 2.0)
            self.children.append((child, role, centre))


class Window:
    """One reading of the main window as a screen reader reads it."""

    def __init__(self, board):
        self.spots, self.labels, self.buttons = [], [], {}
        self.dice, self.compass, self.score = [], None, None
        for child, role, centre in board.children:
            if role == pyatspi.ROLE_NOTIFICATION:
                continue
            name = child.name or ""
            if role == pyatspi.ROLE_PUSH_BUTTON and SPOT.match(name):
                self.spots.append(Spot(child, SPOT.match(name), centre))
            elif role == pyatspi.ROLE_PUSH_BUTTON:
                self.buttons[name] = child.getState()
            elif name.startswith("Die "):
                self.dice.append(int(name.split()[-1]))
            elif name.startswith("Compass"):
                self.compass = name
            elif role == pyatspi.ROLE_LABEL and child.getState().contains(pyatspi.STATE_SHOWING):
                self.labels.append(simplified(name))
            elif role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
                text = child.queryText()
                self.score = int(text.getText(0, text.characterCount))
        check(len(self.spots) == 90, "%d spots in the tree" % len(self.spots))
        check(len(self.dice) == 2, "dice: %r" % self.dice)
        # The labels, in the window's order: "Score", the instructions, the end line.
        check(self.labels[:1] == ["Score"], "labels: %r" % self.labels)
        self.instructions = self.labels[1] if len(self.labels) > 1 else ""
        self.end_line = self.labels[2] if len(self.labels) > 2 else ""

    def enabled(self, button):
        states = self.buttons.get(button)
        return bool(states) and states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_SENSITIVE)

    def ball(self):
        here = [s for s in self.spots if s.state.endswith("ball here")]
        check(len(here) <= 1, "the ball is in two places: %r" % [s.label for s in here])
        return here[0] if here else None

    def offered(self):
        return [s for s in self.spots if s.state.startswith("offered")]

    def spot(self, name):
        return next(s for s in self.spots if s.name == name)


def walk(accessible, depth):
    for child in accessible:
        if child is None:
            continue
        yield child
        if depth > 1:
            yield from walk(child, depth - 1)


# ---- The player ----

class Player:
    def __init__(self, program, work, orca_log, linger):
        self.work = work
        self.orca_log = orca_log
        self.orca_read = 0  # how far the player has listened to Orca's log
        self.linger = linger  # seconds a dialog stays open, so Orca can read it out
        self.children = []
        self.program_log = os.path.join(work, "program.log")
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "bus.log")
        time.sleep(0.5)
        if orca_log:
            prefs = os.path.join(work, "orca")
            os.makedirs(prefs, exist_ok=True)
            self.start(["orca", "-u", prefs, "--debug-file", self.line_by_line(orca_log)], "orca.log")
            self.until_orca_says("Screen reader on.", "Orca did not start")
        self.ears = Ears()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.game = self.start([program], "program.log", env)
        self.frame = self.find_frame()
        self.window_id = self.find_window()
        self.focus_window()
        self.board = None
        self.said = []  # (what the player did, what the game said)
        self.yellow_done = False  # the ball that moves: yellow until its bonus, then blue

    @staticmethod
    def line_by_line(path):
        """A terminal for Orca's debug log, copied to `path` as it comes: Orca writes a
        file in blocks, a terminal line by line, so the player hears Orca in time."""
        master, slave = os.openpty()
        tty.setraw(slave)

        def copy():
            with open(path, "wb") as log:
                while True:
                    try:
                        data = os.read(master, 65536)
                    except OSError:
                        return
                    if not data:
                        return
                    log.write(data)
                    log.flush()
        threading.Thread(target=copy, daemon=True).start()
        return os.ttyname(slave)

    def until_orca_says(self, text, what):
        """Waits, as a listener does, until Orca has spoken `text`."""
        wanted = ("SPEECH OUTPUT: '" + text).encode()
        end = time.monotonic() + 20
        while True:
            if os.path.exists(self.orca_log):
                with open(self.orca_log, "rb") as log:
                    log.seek(self.orca_read)
                    data = log.read()
                found = data.find(wanted)
                if found >= 0:
                    self.orca_read += found + len(wanted)
                    return
            check(time.monotonic() < end, what)
            time.sleep(0.05)

    def start(self, command, log, env=None):
        out = open(os.path.join(self.work, log), "wb")
        process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT, env=env)
        self.children.append(process)
        return process

    def stop(self):
        for process in reversed(self.children):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def find_frame(self):
        end = time.monotonic() + 20
        while time.monotonic() < end:
            check(self.game.poll() is None, "the game ended at start")
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.name == TITLE:
                    for frame in app:
                        if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME and frame.name == TITLE:
                            return frame
            Ears.pump(0.1)
        raise Failure("the game's window never reached the AT-SPI bus")

    def find_window(self):
        end = time.monotonic() + 10
        while time.monotonic() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid),
                                    "--name", "^%s$" % TITLE], capture_output=True, text=True).stdout.split()
            if found:
                return found[0]
            Ears.pump(0.05)
        raise Failure("the main window never showed")

    def focus_window(self):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id], capture_output=True)
        Ears.pump(0.3)

    def read(self):
        if self.board is None:
            self.board = Board(self.frame)
        return Window(self.board)

    def press(self, key, what):
        """Presses a key and returns the one notification it brought."""
        since = len(self.ears.notifications)
        subprocess.run(["xdotool", "key", XDOTOOL_KEYS.get(key, key)], check=True)
        said = self.ears.next_notification(since, "after " + what)
        self.said.append((what, said))
        if self.orca_log:
            self.until_orca_says("notification " + said, "Orca did not say %r (%s)" % (said, what))
        return said

    def expect_focus(self, role, name, what):
        self.ears.until(lambda: self.ears.focused == (role, name), 5,
                        "%s: the focus is on %r, not %s %r" % (what, self.ears.focused, role, name))

    # ---- Checks of what is heard ----

    def check_offer(self, window, what):
        """The offered spots say the way and the key that reach them, as they lie."""
        ball = window.ball()
        for spot in window.offered():
            if spot.circle:
                check(ball is None, "%s: %s offered with the ball on the board" % (what, spot.name))
                check(spot.state == "offered, key " + spot.circle, "%s: %s" % (what, spot.label))
                check(int(spot.circle) in window.dice, "%s: %s offered, dice %r" % (what, spot.name, window.dice))
            else:
                check(ball is not None and ball.near(spot), "%s: %s offered away from the ball" % (what, spot.label))
                direction, key = DIRECTIONS[ball.step_to(spot)]
                check(spot.state == "offered, %s, %s" % (direction, key), "%s: %s lies %s of the ball"
                      % (what, spot.label, direction))
                check(direction in window.compass, "%s: %s offered, %s" % (what, spot.label, window.compass))

    def check_roll(self, window, said):
        what = "the roll %r" % window.dice
        die1, die2 = window.dice
        check(said.startswith("Die 1 shows %d, die 2 shows %d, total %d." % (die1, die2, die1 + die2)),
              "%s: %r" % (what, said))
        check(window.instructions in said, "%s: %r lacks %r" % (what, said, window.instructions))
        if "hidden by the wizard" not in window.compass:
            check("The compass " + window.compass[len("Compass, "):] + "." in said, "%s: %r" % (what, said))
        for spot in window.offered():
            check(spot.name + ", " + spot.state[len("offered, "):] in said, "%s: %r lacks %s" % (what, said, spot.label))
        self.check_offer(window, what)
        if window.enabled("Roll"):  # no move was possible
            check(not window.offered(), "%s: spots offered with Roll enabled" % what)
            self.expect_focus("push button", "Roll", what)
        else:
            target = window.ball() or window.offered()[0]
            check(target.focused, "%s: %s lacks the focus" % (what, target.label))
            self.expect_focus("push button", target.label, what)

    def check_move(self, before, window, spot, ball, said):
        what = "the move to %s" % spot.name
        check(said.startswith("%s ball on %s." % (ball.capitalize(), spot.name)), "%s: %r" % (what, said))
        now = window.spot(spot.name)
        check(now.state in ("%s ball here" % ball, "visited by the %s ball" % ball), "%s: %s" % (what, now.label))
        if window.score != before.score:
            check("Plus %d points, score %d." % (window.score - before.score, window.score) in said,
                  "%s: %r, score %d to %d" % (what, said, before.score, window.score))
        check(window.instructions in said, "%s: %r lacks %r" % (what, said, window.instructions))
        if window.end_line and window.end_line != before.end_line:
            check(window.end_line in said, "%s: %r lacks %r" % (what, said, window.end_line))
        if window.enabled("Yes"):
            check(said.endswith("Play Again?"), "%s: %r" % (what, said))
            check("Final Score is %d." % window.score in said, "%s: %r" % (what, said))
            self.expect_focus("push button", "Yes", what)
        else:
            check(window.enabled("Roll"), "%s: Roll is disabled after the move" % what)
            self.expect_focus("push button", "Roll", what)

    # ---- Keys the game refuses ----

    def refuse(self, window, what, key, reason):
        said = self.press(key, what)
        check(said == reason, "%s: the game said %r, not %r" % (what, said, reason))
        after = self.read()
        check([s.label for s in after.spots] == [s.label for s in window.spots], "%s changed the board" % what)

    def refusals(self, window):
        """One refused key for this turn, with the reason a sighted player works out."""
        ball = window.ball()
        if ball is None:
            taken = [s for s in window.spots if s.circle and s.state.startswith("visited")]
            if taken and int(taken[0].circle) in window.dice:
                return  # the start roll was refused already
            unshown = [n for n in range(1, 7) if n not in window.dice and not any(
                s.circle == str(n) and s.state.startswith("visited") for s in window.spots)]
            if unshown:
                self.refuse(window, "the start key %d" % unshown[0], str(unshown[0]),
                            "No die shows %d." % unshown[0])
            return
        neighbours = {ball.step_to(s): s for s in window.spots if ball.near(s)}
        for step, (direction, key) in sorted(DIRECTIONS.items()):
            spot = neighbours.get(step)
            if spot is None:
                self.refuse(window, "the key %s off the board" % key, key,
                            "No spot %s of %s." % (direction, ball.name))
                return
            if spot.state.startswith("visited"):
                self.refuse(window, "the key %s to %s" % (key, spot.name), key, "%s is visited." % spot.name)
                return

    # ---- The help windows ----

    def check_how_to_play(self):
        since = len(self.ears.notifications)
        subprocess.run(["xdotool", "key", "F1"], check=True)
        app = self.frame.parent
        dialog = None
        end = time.monotonic() + 10
        while dialog is None:
            check(time.monotonic() < end, "F1 opened no How to Play dialog")
            Ears.pump(0.1)
            dialog = next((w for w in app if w is not None and w.name == "Playing The Marvolt Wizard"), None)
        check(dialog.getRole() == pyatspi.ROLE_DIALOG, "How to Play is a %s" % dialog.getRoleName())
        texts = [child.name for child in dialog if child is not None and child.getRole() == pyatspi.ROLE_LABEL]
        check(any(t.startswith("Welcome to The Marvolt Wizard.") for t in texts), "How to Play says %r" % texts)
        Ears.pump(self.linger)
        play = next(c for c in dialog if c is not None and c.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        play.queryAction().doAction(0)
        self.ears.until(lambda: all(w is None or w.name != dialog.name for w in app), 10, "How to Play stays")
        self.focus_window()
        check(len(self.ears.notifications) == since, "How to Play made the game speak")

    def check_about(self):
        item = next((i for i in walk(self.frame, 5)
                     if i.getRole() == pyatspi.ROLE_MENU_ITEM and i.name == "About Marvolt Wizard"), None)
        check(item is not None, "no About menu item")
        item.queryAction().doAction(0)  # blocks until the game answers
        app = self.frame.parent
        about = None
        end = time.monotonic() + 10
        while about is None:
            check(time.monotonic() < end, "About did not open after its menu item answered")
            Ears.pump(0.1)
            about = next((w for w in app if w is not None and w.name == "About The Marvolt Wizard"), None)
        Ears.pump(self.linger)
        ok = next(c for c in walk(about, 2) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == "OK")
        ok.queryAction().doAction(0)
        self.ears.until(lambda: all(w is None or w.name != about.name for w in app), 10, "About stays")
        self.focus_window()

    # ---- The whole game ----

    def play(self):
        window = self.read()
        self.expect_focus("push button", "Roll", "the start")
        check(not window.offered(), "spots offered before the first roll: %r" % [s.label for s in window.offered()])
        self.check_how_to_play()
        self.check_about()
        self.refuse(window, "the start key 1 before the first roll", "1", "Roll the dice first.")
        rolls = moves = 0
        while True:
            check(rolls < 300, "the game does not end")
            if window.enabled("Roll"):
                said = self.press("Return", "roll %d" % (rolls + 1))
                rolls += 1
                window = self.read()
                self.check_roll(window, said)
                continue
            check(not window.enabled("Yes"), "Yes before the end")
            offered = window.offered()
            check(offered, "Roll is disabled and no spot is offered")
            if moves == 1:
                said = self.press("Return", "Enter on the ball's own spot")
                check(said == "Move the ball first.", "Enter with the ball's spot focused said %r" % said)
            self.refusals(window)
            if moves == 0:
                # The focus stands on the first start circle offered: Enter chooses it.
                spot = next((s for s in offered if s.focused), None)
                check(spot is not None, "no offered spot has the focus: %r" % [s.label for s in offered])
                key = "Return"
            else:
                # Down the board: the most southerly offered spot first.
                spot = max(offered, key=lambda s: (s.centre[1], -s.centre[0]))
                key = spot.circle or spot.state.split(", ")[-1]
            ball = "blue" if self.yellow_done else "yellow"
            said = self.press(key, "the key %s to %s" % (key, spot.name))
            moves += 1
            before, window = window, self.read()
            self.check_move(before, window, spot, ball, said)
            self.yellow_done |= "Bonus score for Yellow Ball" in said
            if window.enabled("Yes"):
                break
        self.leave()
        return rolls, moves

    def leave(self):
        """No to "Play Again?": the closing window is a dialog with its text, read out
        as it opens; its Exit ends the game."""
        app = self.frame.parent
        subprocess.run(["xdotool", "key", "alt+n"], check=True)
        closing = None
        end = time.monotonic() + 10
        while closing is None:
            check(time.monotonic() < end, "No opened no closing window")
            Ears.pump(0.1)
            closing = next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_DIALOG
                            and w.name == TITLE), None)
        texts = [c.name for c in closing if c is not None and c.getRole() == pyatspi.ROLE_LABEL]
        check(any(TITLE in t for t in texts), "the closing window says %r" % texts)
        if self.orca_log:
            self.until_orca_says(TITLE + " dialog " + texts[0].split("\n")[0][:40],
                                 "Orca did not read the closing window")
        exit_button = next(c for c in closing if c is not None and c.getRole() == pyatspi.ROLE_PUSH_BUTTON
                           and c.name == "Exit")
        exit_button.queryAction().doAction(0)
        try:
            self.game.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("Exit in the closing window did not end the game")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--work", required=True)
    parser.add_argument("--orca")
    parser.add_argument("--speech")
    parser.add_argument("--linger", action="store_true",
                        help="keep dialogs open a while, so Orca reads them out")
    args = parser.parse_args()
    player = None
    try:
        player = Player(args.program, args.work, args.orca, 2.0 if args.linger else 0.0)
        rolls, moves = player.play()
        player.stop()
        with open(player.program_log, errors="replace") as log:
            output = log.read()
        check("ALSA" not in output, "the game's bell wrote ALSA's errors to stderr")
        # Exit ends the game with status 0, unless a sanitizer spoke.
        check(player.game.returncode == 0, "the game ended with status %s:\n%s"
              % (player.game.returncode, output[-3000:]))
        print("A whole game by keys: %d rolls, %d start choices and moves, %d notifications checked"
              % (rolls, moves, len(player.said)))
        if args.orca:
            check_speech(args.orca, player.said, args.speech)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        if player:
            for what, said in player.said[-5:]:
                print("  %s: %r" % (what, said), file=sys.stderr)
            player.stop()
            with open(player.program_log, errors="replace") as log:
                sys.stderr.write(log.read()[-2000:])
        return 1
    finally:
        if player:
            player.stop()
    return 0


def check_speech(orca_log, said, speech_out):
    """Every notification the game showed is in Orca's speech output."""
    spoken = []
    with open(orca_log, errors="replace") as log:
        for line in log:
            match = re.search(r"SPEECH OUTPUT: '(.*)' ?\{'established", line)
            if match:
                spoken.append(match.group(1))
    if speech_out:
        with open(speech_out, "w") as out:
            out.write("\n".join(spoken) + "\n")
    rest = iter(spoken)
    for what, text in said:
        check(any(simplified(text) in simplified(s) for s in rest),
              "Orca did not say %r (%s)" % (text, what))
    print("Orca spoke all %d notifications, in order, among %d utterances" % (len(said), len(spoken)))


if __name__ == "__main__":
    sys.exit(main())
