#!/usr/bin/env python3
"""How long a win stays only in memory: from the driver's answer for the win until each copy of the saved
game holds its record. A kill in that time loses the win. Plays every level that has a solution, ROUNDS
times over, and prints the median, the 99th percentile and the longest wait of each copy in milliseconds.
Given several drivers, as builds of two versions, it plays a round with each in turn, so that all of them
meet the same load.

    bench/save-window.py [ROUNDS [DRIVER...]]
"""
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
ROUNDS = int(sys.argv[1]) if len(sys.argv) > 1 else 10
DRIVERS = sys.argv[2:] or [str(ROOT / "build/release/tindravel-drive")]
RECORD = re.compile(r'<punteggio available="true" collectable="\d">([1-9]\d*)</punteggio>')
GIVE_UP_SECONDS = 5


def solutions():
    found = []
    for path in (ROOT / "tests/solutions").glob("Level*_Chap_*.txt"):
        level, chapter = map(int, re.match(r"Level(\d+)_Chap_(\d+)", path.name).groups())
        found.append(((chapter - 1) * 14 + level, path.read_text()))
    return sorted(found)


def records(path):
    try:
        return len(RECORD.findall(path.read_text()))
    except (FileNotFoundError, UnicodeDecodeError):
        return -1


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def play(driver, data, waits):
    copies = {"storage": data / "storage/Tindravel/gameState.xml",
              "documents": data / "documents/Tindravel/gameState.xml"}
    driver = subprocess.Popen([driver, "--data-dir", str(data)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, bufsize=1)
    won = 0
    for _, script in solutions():
        for line in script.splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            driver.stdin.write(line + "\n")
            driver.stdin.flush()
            answer = json.loads(driver.stdout.readline())
            if answer.get("end") != "win" or not line.startswith("until end win"):
                continue
            answered = time.perf_counter()
            won += 1
            waiting = dict(copies)
            while waiting and time.perf_counter() - answered < GIVE_UP_SECONDS:
                for name, path in list(waiting.items()):
                    if records(path) >= won:
                        waits[name].append((time.perf_counter() - answered) * 1000)
                        del waiting[name]
            for name in waiting:
                waits[name].append(GIVE_UP_SECONDS * 1000)
    driver.stdin.close()
    driver.wait()


def main():
    waits = {driver: {"storage": [], "documents": []} for driver in DRIVERS}
    for _ in range(ROUNDS):
        for driver in DRIVERS:
            with tempfile.TemporaryDirectory() as data:
                play(driver, pathlib.Path(data), waits[driver])
    for driver in DRIVERS:
        print(driver)
        for name, values in waits[driver].items():
            print(f"  {name:10} {len(values)} wins: median {percentile(values, 0.5):.1f} ms, "
                  f"p99 {percentile(values, 0.99):.1f} ms, max {max(values):.1f} ms")


main()
