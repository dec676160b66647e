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

With --coach it turns Game, Coach on by its key first and plays the same game with
the coach: after each roll that offers a choice the coach's ranking line must be
said, and must agree with the Coach window's list of choices (spots, directions,
keys, values); before some rolls it reads the map of the throws as a table, by its
row and column headers; at "Game over" it reads the review's summary and its list of
decisions. With Orca it also walks the map and the review by keys inside the Coach
window and checks what Orca says there, and leaves the window by Escape.

Usage: play_by_keys.py PROGRAM --work DIR [--orca LOG] [--speech OUT] [--linger] [--coach]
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
COACH = "Coach"
RANKED = re.compile(r"^Best: (.+?), expected (\d+)((?:; .+)*)$")
THROW = re.compile(r"^(\d) and (\d): (no move, roll again|expected (\d+), (as good as now|(\d+) (more|less) than now))$")
DECISION = re.compile(r"^Roll (\d+): (.+?)(, the best choice\.|, as good as the best choice\.|"
                      r" instead of (.+), an? (?:inaccuracy|mistake|blunder) costing (\d+)\.)(?: (.+))?$")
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

    def next_notification(self, since, what, then=None):
        """The one notification shown after the first `since`, waiting for it; or that
        one and what `then` lets follow it (the coach's line after a roll)."""
        self.until(lambda: len(self.notifications) > since, 10, "no notification " + what)
        self.pump(0.1)
        later = self.notifications[since + 1:]
        check(not later or (then is not None and len(later) == 1 and then(later[0])),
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
    def __init__(self, program, work, orca_log, linger, coach=False):
        self.work = work
        self.coach = None  # the Coach window's frame, once Game, Coach is on
        self.coach_wanted = coach
        self.coach_said = 0  # ranking lines heard
        self.maps_read = 0   # throw maps read by their headers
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

    def press(self, key, what, then=None):
        """Presses a key and returns the one notification it brought (and lets the one
        that `then` accepts follow it)."""
        since = len(self.ears.notifications)
        subprocess.run(["xdotool", "key", XDOTOOL_KEYS.get(key, key)], check=True)
        said = self.ears.next_notification(since, "after " + what, then)
        self.heard(what, said)
        return said

    def heard(self, what, said):
        self.said.append((what, said))
        if self.orca_log:
            self.until_orca_says("notification " + said, "Orca did not say %r (%s)" % (said, what))

    def expect_focus(self, role, name, what):
        # Until the screen reader has heard its first focus event (on a loaded machine the
        # bus may still be taking the listeners when the window first takes the focus),
        # the object's own focused state stands for it.
        def there():
            if self.ears.focused is None:
                return any(c.getRoleName() == role and c.name == name and c.getState().contains(pyatspi.STATE_FOCUSED)
                           for c in walk(self.frame, 4))
            return self.ears.focused == (role, name)
        self.ears.until(there, 5, "%s: the focus is on %r, not %s %r" % (what, self.ears.focused, role, name))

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


    # ---- The coach ----

    def coach_window(self):
        app = self.frame.parent
        return next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME and w.name == COACH), None)

    def coach_child(self, role, name=None):
        found = [c for c in walk(self.coach, 6) if c.getRole() == role and (name is None or c.name == name)
                 and c.getState().contains(pyatspi.STATE_SHOWING)]
        return found[0] if found else None

    def coach_headline(self):
        """The Coach window's first line: the first label, shown, that has the focus ring's place."""
        labels = [c for c in self.coach if c is not None and c.getRole() == pyatspi.ROLE_LABEL
                  and c.getState().contains(pyatspi.STATE_FOCUSABLE) and c.getState().contains(pyatspi.STATE_SHOWING)]
        return simplified(labels[0].name) if labels else ""

    def turn_coach_on(self, window):
        """C, the key of Game, Coach: the Coach window opens, and the game says nothing."""
        since = len(self.ears.notifications)
        subprocess.run(["xdotool", "key", "c"], check=True)
        end = time.monotonic() + 10
        while self.coach is None:
            check(time.monotonic() < end, "C opened no Coach window: %r" % [(w.getRoleName(), w.name) for w in self.frame.parent if w is not None])
            Ears.pump(0.1)
            self.coach = self.coach_window()
        self.focus_window()
        check(len(self.ears.notifications) == since, "turning the coach on made the game speak: %r"
              % self.ears.notifications[since:])
        after = self.read()
        check([s.label for s in after.spots] == [s.label for s in window.spots], "the coach changed the board's names")

    def coach_ranking(self, window, since, what):
        """After a roll that offers a choice, the coach's ranking line is said once it is
        known; it names the offered spots, best first, as the Coach window lists them."""
        self.ears.until(lambda: len(self.ears.notifications) > since, 120, "%s: the coach said no ranking" % what)
        self.ears.pump(0.1)
        check(len(self.ears.notifications) == since + 1, "%s: more than the ranking: %r"
              % (what, self.ears.notifications[since:]))
        said = self.ears.notifications[since]
        self.heard("the coach after " + what, said)
        self.coach_said += 1
        ranked = RANKED.match(said)
        check(ranked is not None, "%s: the coach said %r" % (what, said))
        self.ears.until(lambda: self.coach_headline() == said, 5,
                        "%s: the Coach window shows %r, not %r" % (what, self.coach_headline(), said))
        tree = self.coach_child(pyatspi.ROLE_TREE_TABLE) or self.coach_child(pyatspi.ROLE_TREE)
        check(tree is not None, "%s: no list of choices in the Coach window" % what)
        headers = [c.name for c in tree if c is not None and c.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER]
        check(headers == ["Spot", "Direction", "Key", "Expected", "Cost"], "%s: the choices' columns %r" % (what, headers))
        cells = [c.name for c in tree if c is not None and c.getRole() == pyatspi.ROLE_TABLE_CELL]
        check(len(cells) % 5 == 0 and cells, "%s: the choices' cells %r" % (what, cells))
        rows = [cells[i:i + 5] for i in range(0, len(cells), 5)]
        offered = {s.name: s for s in window.offered()}
        check(sorted(r[0] for r in rows) == sorted(offered), "%s: the coach lists %r, the board offers %r"
              % (what, [r[0] for r in rows], sorted(offered)))
        for spot, direction, key, expected, cost in rows:
            state = offered[spot].state
            way = "offered, key " + key if direction == "start" else "offered, %s, %s" % (direction, key)
            check(state == way, "%s: the coach gives %s as %s, %s; the board says %r" % (what, spot, direction, key, state))
            check(expected.isdigit(), "%s: %s expected %r" % (what, spot, expected))
        check(rows[0][0] == ranked.group(1) and rows[0][3] == ranked.group(2) and rows[0][4] == "the best",
              "%s: the first row %r against %r" % (what, rows[0], said))
        rest = [part for part in ranked.group(3).split("; ") if part]
        check(len(rest) == len(rows) - 1, "%s: %r ranks %d choices, the window %d" % (what, said, len(rest) + 1, len(rows)))
        for part, (spot, _, _, _, cost) in zip(rest, rows[1:]):
            wanted = spot + ", as good as the best" if cost == "as good as the best" else "%s costs %s" % (spot, cost)
            check(part == wanted, "%s: %r where the window lists %s, %s" % (what, part, spot, cost))
        return said

    def read_throw_map(self, what):
        """Before a roll, once the coach knows it: the map of the 36 throws, a table whose
        columns are die 1 and rows die 2, by their headers, with the chance of no move."""
        self.ears.until(lambda: self.coach_headline().startswith("Expected final score from here: "), 120,
                        "%s: the Coach window shows %r, not the throws" % (what, self.coach_headline()))
        now = int(self.coach_headline().rsplit(" ", 1)[1])
        table = self.coach_child(pyatspi.ROLE_TABLE, "Throws: die 1 across, die 2 down")
        check(table is not None, "%s: no map of the throws" % what)
        grid = table.queryTable()
        check((grid.nRows, grid.nColumns) == (6, 6), "%s: the map is %d x %d" % (what, grid.nRows, grid.nColumns))
        none = 0
        for column in range(6):
            header = grid.getColumnHeader(column)
            check(header is not None and header.name == "Die 1: %d" % (column + 1),
                  "%s: column %d's header %r" % (what, column, header and header.name))
        for row in range(6):
            header = grid.getRowHeader(row)
            check(header is not None and header.name == "Die 2: %d" % (row + 1),
                  "%s: row %d's header %r" % (what, row, header and header.name))
            for column in range(6):
                cell = grid.getAccessibleAt(row, column)
                match = THROW.match(cell.name or "")
                check(match is not None and (int(match.group(1)), int(match.group(2))) == (column + 1, row + 1),
                      "%s: the cell at row %d, column %d says %r" % (what, row, column, cell.name))
                none += match.group(3).startswith("no move")
                # The difference it says is the one between its value and the value now.
                if match.group(6):
                    said = int(match.group(6)) * (1 if match.group(7) == "more" else -1)
                    check(abs(said - (int(match.group(4)) - now)) <= 10,
                          "%s: %r against %d now" % (what, cell.name, now))
        labels = [c.name for c in walk(self.coach, 6) if c.getRole() == pyatspi.ROLE_LABEL
                  and c.getState().contains(pyatspi.STATE_SHOWING) and c.name.startswith("Chance of no move: ")]
        check(labels == ["Chance of no move: %d %%" % round(100.0 * none / 36)],
              "%s: %d throws of 36 offer nothing, the window says %r" % (what, none, labels))
        self.maps_read += 1
        if self.orca_log:
            self.walk_by_keys(table, what)

    def enter_coach(self):
        """Into the Coach window, as a window manager's switch would take a player."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid),
                                "--name", "^%s$" % COACH], capture_output=True, text=True).stdout.split()
        # xdotool also matches the program's other windows by their class: the name decides.
        found = [w for w in found if subprocess.run(["xdotool", "getwindowname", w], capture_output=True,
                                                    text=True).stdout.strip() == COACH]
        check(len(found) == 1, "the Coach window is not on the screen once: %r" % found)
        subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], capture_output=True)
        Ears.pump(0.3)
        if self.orca_log:
            self.until_orca_mentions(COACH + " frame", "Orca did not say it is in the Coach window")

    def until_orca_mentions(self, text, what):
        """Waits until Orca has spoken an utterance that holds `text` anywhere in it."""
        end = time.monotonic() + 20
        while True:
            if os.path.exists(self.orca_log):
                with open(self.orca_log, "rb") as log:
                    log.seek(self.orca_read)
                    data = log.read()
                for line in data.split(b"\n"):
                    spoken = re.search(rb"SPEECH OUTPUT: '(.*)'", line)
                    if spoken and text.encode() in spoken.group(1):
                        self.orca_read += data.find(line) + len(line)
                        return
            check(time.monotonic() < end, what)
            time.sleep(0.05)

    def leave_coach(self, what, back):
        """Escape in the Coach window gives the keys back to the main window, whose focus
        is where it was; the Coach window stays open."""
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        self.expect_focus("push button", back, what + ", Escape in the Coach window")
        check(self.coach_window() is not None, "%s: Escape closed the Coach window" % what)

    def walk_by_keys(self, table, what):
        """Orca reads the map as a table: its name and size as the window takes the keys,
        then, as Down moves from row to row, the whole row, every cell saying its two
        dice and what the throw is worth."""
        self.enter_coach()
        self.until_orca_mentions("Throws: die 1 across, die 2 down", "%s: Orca did not name the map" % what)
        self.until_orca_mentions("table with 6 rows 6 columns", "%s: Orca did not say the map is a table" % what)
        grid = table.queryTable()

        def focused_row():
            focused = [(r, c) for r in range(6) for c in range(6)
                       if grid.getAccessibleAt(r, c).getState().contains(pyatspi.STATE_FOCUSED)]
            check(len(focused) <= 1, "%s: the cells with the focus: %r" % (what, focused))
            return focused[0][0] if focused else None

        for _ in range(2):
            before = focused_row()
            subprocess.run(["xdotool", "key", "Up" if before == 5 else "Down"], check=True)
            self.ears.until(lambda: focused_row() not in (None, before), 5, "%s: the arrow key left the map's row" % what)
            row = focused_row()
            for column in range(6):
                cell = grid.getAccessibleAt(row, column).name
                self.until_orca_mentions(cell, "%s: Orca did not say the cell %r of row %d" % (what, cell, row + 1))
        self.leave_coach(what, "Roll")

    def read_review(self, window):
        """At "Game over" the Coach window's review: its summary, then the decisions,
        largest cost first, in a list a screen reader reads."""
        self.ears.until(lambda: self.coach_headline().startswith("Game over. "), 120,
                        "the review did not show: %r" % self.coach_headline())
        summary = self.coach_headline()
        # One sum a player can check: expected at the start, plus or less the dice, less
        # the choices, is the final score.
        match = re.match(r"^Game over\. (?:At the start|From roll \d+, with \d+ scored by then), expected (\d+) "
                         r"([+−]) (\d+) the dice (gave|took) − (\d+) the choices cost = (\d+), the final score\.$",
                         summary)
        check(match is not None, "the review's summary %r" % summary)
        check(int(match.group(6)) == window.score, "the review's final score %r, the game's %d" % (summary, window.score))
        check((match.group(2) == "+") == (match.group(4) == "gave"), "the dice's sign in %r" % summary)
        luck = int(match.group(3)) if match.group(2) == "+" else -int(match.group(3))
        check(int(match.group(1)) + luck - int(match.group(5)) == int(match.group(6)),
              "the review's summary %r does not add up" % summary)
        reviewed = self.coach_child(pyatspi.ROLE_LIST, "Decisions, largest cost first")
        check(reviewed is not None, "no list of decisions in the review")
        items = [c for c in reviewed if c is not None and c.getRole() == pyatspi.ROLE_LIST_ITEM]
        check(items, "the review lists no decisions")
        costs = []  # the costs written out; "as good as the best" and "the best" write none
        for item in items:
            decision = DECISION.match(item.name or "")
            check(decision is not None, "a decision reads %r" % item.name)
            if decision.group(5):
                costs.append(int(decision.group(5)))
        check(costs == sorted(costs, reverse=True), "the decisions are not largest cost first: %r" % costs)
        check(sum(costs) <= int(match.group(5)) + len(costs) * 10,
              "the decisions cost %d, the summary says %s" % (sum(costs), match.group(5)))
        check(items[0].getState().contains(pyatspi.STATE_SELECTED), "the costliest decision is not chosen")
        if self.orca_log:
            # Orca names the list and its size as the window takes the keys; the arrow
            # keys then read the decisions one by one.
            self.enter_coach()
            self.until_orca_mentions("Decisions, largest cost first", "Orca did not name the review's list")
            self.until_orca_mentions("List with %d items" % len(items), "Orca did not say the review's size")

            def focused_item():
                focused = [i for i, item in enumerate(items) if item.getState().contains(pyatspi.STATE_FOCUSED)]
                return focused[0] if focused else None

            for _ in range(2):
                before = focused_item()
                subprocess.run(["xdotool", "key", "Up" if before == len(items) - 1 else "Down"], check=True)
                self.ears.until(lambda: focused_item() not in (None, before), 5, "the arrow keys stay off the review")
                name = items[focused_item()].name
                self.until_orca_mentions(name, "Orca did not read the decision %r" % name)
            self.leave_coach("the review", "Yes")
        return len(items)

    def try_again_and_list_games(self, window):
        """At "Game over", by keys in the Coach window: Enter on the costliest decision
        opens a second try at it, said with its roll, its dice and what it offers; the key
        of an offered spot chooses it, and the coach's verdict is said and shown; back at
        the review, All games lists the run's game with its final score, and Enter on it
        opens its review again. Escape then gives the keys back to the game."""
        self.enter_coach()
        reviewed = self.coach_child(pyatspi.ROLE_LIST, "Decisions, largest cost first")
        check(reviewed is not None, "no review in the Coach window")
        self.ears.until(lambda: reviewed.getState().contains(pyatspi.STATE_FOCUSED), 5,
                        "the review's list does not have the keys in the Coach window: %r" % (
                            [(c.getRoleName(), c.name) for c in walk(self.coach, 8) if c.getState().contains(pyatspi.STATE_FOCUSED)],))
        costliest = DECISION.match(reviewed[0].name or "")
        opening = self.press("Return", "Enter on the costliest decision")
        tried = re.match(r"^Second try at roll (\d+)\. Die 1 shows \d, die 2 shows \d, total \d+\..* Offered: (.+)\.$", opening)
        check(tried is not None, "the second try opens with %r" % opening)
        check(tried.group(1) == costliest.group(1), "the second try is at roll %s, the costliest decision's is %s"
              % (tried.group(1), costliest.group(1)))
        offer = tried.group(2).split("; ")
        key = offer[-1].rsplit(", ", 1)[1]
        key = key[len("key "):] if key.startswith("key ") else key
        verdict = self.press(key, "the key %s on the second try's board" % key)
        said = DECISION.match(verdict.split(" In the game you chose ")[0].split(" It is the choice you made")[0])
        check(said is not None and said.group(1) == tried.group(1), "the second try's verdict %r" % verdict)
        check(verdict.endswith(" It is the choice you made in the game.") or " In the game you chose " in verdict,
              "the verdict %r does not compare the choice with the game's" % verdict)
        check(any(c.getRole() == pyatspi.ROLE_LABEL and simplified(c.name) == verdict for c in walk(self.coach, 8)),
              "the verdict %r is not shown" % verdict)
        subprocess.run(["xdotool", "key", "alt+r"], check=True)  # Back to the review
        self.ears.until(lambda: self.coach_child(pyatspi.ROLE_LIST, "Decisions, largest cost first") is not None, 5,
                        "Back to the review did not show the review")
        subprocess.run(["xdotool", "key", "alt+g"], check=True)  # All games
        def listed():
            return next((c for c in walk(self.coach, 8) if c.name == "This run's games"
                         and c.getState().contains(pyatspi.STATE_SHOWING)), None)
        self.ears.until(lambda: listed() is not None, 5, "All games did not list the run's games: %r" % (
            [(c.getRoleName(), c.name) for c in walk(self.coach, 8) if c.getState().contains(pyatspi.STATE_SHOWING)],))
        games = listed()
        check(games.getState().contains(pyatspi.STATE_FOCUSED), "the list of games does not have the keys")
        cells = [c.name for c in walk(games, 3) if c.getRole() == pyatspi.ROLE_TABLE_CELL]
        check(cells[:2] == ["1", str(window.score)], "the list of games begins %r, the game made %d" % (cells[:7], window.score))
        subprocess.run(["xdotool", "key", "Return"], check=True)
        self.ears.until(lambda: self.coach_child(pyatspi.ROLE_LIST, "Decisions, largest cost first") is not None, 5,
                        "Enter on the game did not open its review")
        self.leave_coach("the second try and the list of games", "Yes")

    # ---- The whole game ----

    def play(self):
        window = self.read()
        self.expect_focus("push button", "Roll", "the start")
        check(not window.offered(), "spots offered before the first roll: %r" % [s.label for s in window.offered()])
        self.check_how_to_play()
        self.check_about()
        self.refuse(window, "the start key 1 before the first roll", "1", "Roll the dice first.")
        if self.coach_wanted:
            self.turn_coach_on(window)
        rolls = moves = 0
        while True:
            check(rolls < 300, "the game does not end")
            if window.enabled("Roll"):
                if self.coach and rolls % 8 == 1:
                    self.read_throw_map("before roll %d" % (rolls + 1))
                since = len(self.ears.notifications) + 1
                said = self.press("Return", "roll %d" % (rolls + 1),
                                  (lambda line: RANKED.match(line) is not None) if self.coach else None)
                rolls += 1
                window = self.read()
                self.check_roll(window, said)
                if self.coach and window.offered():
                    self.coach_ranking(window, since, "roll %d" % rolls)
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
        if self.coach:
            self.reviewed = self.read_review(window)
            self.try_again_and_list_games(window)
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
    parser.add_argument("--coach", action="store_true", help="play with Game, Coach on")
    args = parser.parse_args()
    player = None
    try:
        player = Player(args.program, args.work, args.orca, 2.0 if args.linger else 0.0, args.coach)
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
        if args.coach:
            print("With the coach: %d ranking lines heard and matched to the Coach window, %d maps of the "
                  "throws read by their headers, %d decisions in the review" % (player.coach_said, player.maps_read,
                                                                               player.reviewed))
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
