#!/usr/bin/python3
"""What a screen reader hears from the real program on the accessibility bus.

Runs the program (its path is the first argument) on the bus that
run_on_bus.sh set up, presses its keys as a user does (through the registry's
key synthesis) and listens to the events a reader gets. Each check starts the
program afresh and ends it by its id.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = sys.argv[1]
failures = []

# X key symbols
F5, RETURN, TAB, ALT = 0xFFC2, 0xFF0D, 0xFF09, 0xFFE9


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds):
    """Lets events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(condition, seconds=20.0):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        if not context.iteration(False):
            time.sleep(0.02)
    return condition()


def safe(call, default=None):
    try:
        return call()
    except GLib.Error:
        return default


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    pump(0.15)


# The keys of Xvfb's standard map (evdev codes + 8), for a chord held key by key.
KEYCODES = {ALT: 64, 0xFFE1: 50, ord("i"): 31, ord("k"): 45, 0xFFBE: 67}


def chord(modifier, keysym):
    """A key with a modifier held, each step given time as a hand does."""
    Atspi.generate_keyboard_event(KEYCODES[modifier], None, Atspi.KeySynthType.PRESS)
    pump(0.1)
    Atspi.generate_keyboard_event(KEYCODES[keysym], None, Atspi.KeySynthType.PRESSRELEASE)
    pump(0.1)
    Atspi.generate_keyboard_event(KEYCODES[modifier], None, Atspi.KeySynthType.RELEASE)
    pump(0.15)


def alt(keysym):
    chord(ALT, keysym)


def type_text(text):
    for c in text:
        key(ord(c))


class Heard:
    """The events a reader gets, in order: kind, object, its name then, detail."""

    KINDS = ("object:state-changed:focused", "object:property-change:accessible-name",
             "object:state-changed:showing")

    def __init__(self):
        self.events = []
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in self.KINDS:
            self.listener.register(kind)

    def on_event(self, event):
        if event.type.startswith("object:state-changed") and not event.detail1:
            return
        source = event.source
        self.events.append((event.type, source, safe(source.get_name, ""), safe(source.get_role_name, "")))

    def stop(self):
        for kind in self.KINDS:
            self.listener.deregister(kind)

    def focused(self):
        return [e for e in self.events if e[0] == "object:state-changed:focused"]


def descendants(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(safe(node.get_child_count, 0)):
        yield from descendants(safe(lambda: node.get_child_at_index(i)), depth + 1)


def find(root, role, name_start=""):
    for node in descendants(root):
        if safe(node.get_role_name) == role and safe(node.get_name, "").startswith(name_start):
            return node
    return None


class Program:
    def __init__(self, *arguments):
        self.process = subprocess.Popen([PROGRAM, *arguments])
        self.app = wait_for(self.application)

    def application(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = safe(lambda: desktop.get_child_at_index(i))
            if app is not None and safe(app.get_process_id) == self.process.pid:
                return app
        return None

    def window(self, name):
        def found():
            for i in range(safe(self.app.get_child_count, 0)):
                w = safe(lambda: self.app.get_child_at_index(i))
                if w is not None and safe(w.get_name, "") == name and \
                        safe(w.get_state_set).contains(Atspi.StateType.SHOWING):
                    return w
            return None
        return wait_for(found)

    def end(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def normal_result_is_read_at_the_focus():
    program = Program("--modul", "normal")
    try:
        window = program.window("Normalverteilung")
        if not check(window is not None, "the normal window is on the bus"):
            return
        # The scroll bar's name carries the value the window shows.
        bar = find(window, "scroll bar", "Wahrscheinlichkeit")
        check(bar is not None and "p = 0,50" in safe(bar.get_name, ""),
              "the p scroll bar speaks 'p = 0,50': %r" % (bar and safe(bar.get_name)))
        safe(window.grab_focus)
        pump(0.5)
        heard = Heard()
        key(F5)
        dialog = program.window("Berechnung von Wahrscheinlichkeiten")
        if not check(dialog is not None, "F5 opens the probability dialog"):
            return
        wait_for(lambda: any(e[3] == "text" for e in heard.focused()), 10)
        type_text("260")
        key(RETURN)  # to OK
        key(RETURN)  # presses it
        result_focus = wait_for(lambda: [e for e in heard.focused() if e[3] == "label"], 10)
        pump(1.0)  # whatever follows the focus
        heard.stop()
        if not check(bool(result_focus), "after OK the focus lands on the result"):
            return
        kind, result, name, _ = result_focus[0]
        check(name.startswith("P(H ≤ 260) = 0,"), "the first focus event carries the result: %r" % name)
        at = heard.events.index(result_focus[0])
        renamed_later = [e for e in heard.events[at + 1:]
                         if e[0] == "object:property-change:accessible-name" and e[1] == result]
        check(not renamed_later, "the result's name does not change after the focus reached it: %r"
              % [e[2] for e in renamed_later])
    finally:
        program.end()


def wheel_run_key_figures_and_table():
    program = Program("--modul", "gluecksrad", "--seed", "7")
    try:
        start = program.window("Startwerte")
        if not check(start is not None, "the wheel asks for its start values"):
            return
        ok = find(start, "push button", "OK")
        if not check(ok is not None, "the start values dialog has OK"):
            return
        heard = Heard()
        ok.get_action_iface().do_action(0)
        window = program.window("Glücksrad")
        if not check(window is not None, "the wheel window is on the bus"):
            return
        pump(0.5)
        alt(ord("i"))  # Simulation
        # The run's end: one notification that appears with its text.
        ended = wait_for(lambda: [e for e in heard.events if e[0] == "object:state-changed:showing"
                                  and e[2].startswith("Simulation beendet")], 60)
        pump(0.5)
        ended = [e for e in heard.events if e[0] == "object:state-changed:showing"
                 and e[2].startswith("Simulation beendet")]
        check(len(ended) == 1 and ended[0][3] == "notification",
              "the run's end is announced once, as a notification: %r" % [(e[2], e[3]) for e in ended])
        table = find(window, "table")
        if check(table is not None, "the wheel's table is a table"):
            name = safe(table.get_name, "")
            check(name.startswith("Tabelle für n = ") and "Simulation beendet" not in name and len(name) < 100,
                  "the table's name is short and keeps no announcement: %r" % name)
            cells = table.get_table_iface()
            rows, columns = cells.get_n_rows(), cells.get_n_columns()
            check(columns == 4 and rows >= 2, "the table has rows and columns: %d × %d" % (rows, columns))
            header = safe(lambda: cells.get_column_header(1))
            check(header is not None and safe(header.get_name) == "H(k)",
                  "column 2's header is H(k): %r" % (header and safe(header.get_name)))
            row_header = safe(lambda: cells.get_row_header(0))
            check(row_header is not None and safe(row_header.get_name) == "k = 0",
                  "row 1's header is k = 0: %r" % (row_header and safe(row_header.get_name)))
            last = safe(lambda: cells.get_accessible_at(rows - 1, 0))
            check(last is not None and safe(last.get_name) == "Summe", "the last row is the sum")
        # The key figures: the focus opens on the first of them, Tab reaches the second.
        heard.events.clear()
        alt(ord("k"))
        figures = wait_for(lambda: [e for e in heard.focused() if e[2].startswith("Mittelwert")], 10)
        check(bool(figures), "Alt+K: the first focus event reads the key figures: %r"
              % [e[2][:40] for e in heard.focused()])
        heard.events.clear()
        key(TAB)
        second = wait_for(lambda: heard.focused(), 5)
        check(bool(second) and second[0][2].startswith("Erwartungswert"),
              "Tab reaches the probability figures: %r" % [e[2][:40] for e in second or []])
        heard.stop()
    finally:
        program.end()


def galton_board_and_counter_are_reached_by_tab():
    program = Program("--modul", "nagelbrett", "--seed", "7")
    try:
        start = program.window("Startwerte")
        if not check(start is not None, "the Galton board asks for its start values"):
            return
        find(start, "push button", "OK").get_action_iface().do_action(0)
        window = program.window("Nagelbrett")
        if not check(window is not None, "the Galton window is on the bus"):
            return
        pump(0.5)
        heard = Heard()
        reached = []
        for _ in range(4):
            key(TAB)
            got = wait_for(lambda: heard.focused(), 3)
            reached += [(e[3], e[2]) for e in got or []]
            heard.events.clear()
        heard.stop()
        counter = [name for role, name in reached if role == "panel"]
        check(bool(counter) and counter[0].startswith("Aktueller Versuch: ")
              and any(role == "table" for role, _ in reached),
              "Tab reaches the board and the counter: %r" % reached)
        board = [name for role, name in reached if role == "table"]
        check(bool(board) and board[0].startswith("Nagelbrett mit "), "the board is described: %r" % board)
    finally:
        program.end()


def help_is_a_document():
    program = Program("--modul", "normal")
    try:
        window = program.window("Normalverteilung")
        if not check(window is not None, "the normal window is on the bus"):
            return
        safe(window.grab_focus)
        pump(0.3)
        chord(0xFFE1, 0xFFBE)  # Shift+F1: the keyboard help
        viewer = program.window("Zenoval – Hilfe")
        if not check(viewer is not None, "Shift+F1 opens the help"):
            return
        pump(1.0)
        document = wait_for(lambda: find(viewer, "document frame"), 5)
        if not check(document is not None, "the help text is a document"):
            return
        text = document.get_text_iface()
        count = text.get_character_count()
        # Line by line, as a reader walks it (the bridge answers by boundary).
        first = text.get_text_at_offset(0, Atspi.TextBoundaryType.LINE_START)
        check(first.content.strip() == "Tastaturhilfe", "its first line is its heading: %r" % first.content)
        second = text.get_text_at_offset(first.end_offset, Atspi.TextBoundaryType.LINE_START)
        check(second.content.startswith("Zenoval lässt sich"), "the next line follows: %r" % second.content[:40])
        check(count > 1000, "the whole help is in its text: %d characters" % count)
    finally:
        program.end()


for test in (normal_result_is_read_at_the_focus, wheel_run_key_figures_and_table,
             galton_board_and_counter_are_reached_by_tab, help_is_a_document):
    print("== " + test.__name__, flush=True)
    try:
        test()
    except Exception as error:  # a broken check fails, it does not hang
        check(False, "%s: %r" % (test.__name__, error))

print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
