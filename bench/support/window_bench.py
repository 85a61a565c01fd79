"""Shared set-up of the window benchmarks (first-frame, drag-presents, rss, idle-cpu): a private
X server, the bare SDL window and the present probe compiled from bench/support, and the game
started as a player starts it, in a data folder of its own.

Times are CLOCK_MONOTONIC nanoseconds: Python's time.monotonic_ns() and the probe's
clock_gettime(CLOCK_MONOTONIC) read the same clock, so "exec to first present" is the time
between the launcher's exec and the probe's record of the first SDL_RenderPresent, measured the
same way for the game and for the bare window.
"""
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SUPPORT = os.path.join(ROOT, "bench", "support")


def game_program():
    return os.environ.get("VELMORA", os.path.join(ROOT, "build", "velmora"))


def game_pack():
    return os.environ.get("PACK", os.path.join(ROOT, "build", "velmora.pack"))


def load():
    """The machine's load averages, as the figures' context."""
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def median(values):
    return statistics.median(values) if values else float("nan")


class Bench:
    """A private Xvfb and the two helper programs, removed again when done."""

    def __init__(self, screen="1280x1280x24"):
        self.folder = tempfile.mkdtemp(prefix="velmora-winbench-")
        self.bare = os.path.join(self.folder, "bare_window")
        self.probe = os.path.join(self.folder, "present_probe.so")
        sdl = subprocess.run(["sdl2-config", "--cflags", "--libs"], check=True,
                             capture_output=True, text=True).stdout.split()
        subprocess.run(["cc", "-O2", "-o", self.bare, os.path.join(SUPPORT, "bare_window.c")] + sdl,
                       check=True)
        subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", self.probe,
                        os.path.join(SUPPORT, "present_probe.c"), "-ldl"], check=True)
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen,
                                      "-nolisten", "tcp"], pass_fds=(write,),
                                     stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()
        self.count = 0

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *args):
        self.close()

    def data_folder(self, returning=True):
        """A fresh data folder; a returning player's has today's daily reward already given and
        the how-to-play card seen, so Home and the play screen show what such a player sees
        rather than a dialog."""
        self.count += 1
        folder = os.path.join(self.folder, "data%d" % self.count)
        os.mkdir(folder, 0o700)
        prefs = os.path.join(os.path.dirname(game_program()), "velmora-prefs")
        if returning and os.access(prefs, os.X_OK):
            day = (int(time.time()) + time.localtime().tm_gmtoff) // 86400
            for key, value in (("day_action_daily_reward", day), ("introHelpShown", 1)):
                subprocess.run([prefs, "--data-dir", folder, "set", key, str(value)], check=True,
                               stdout=subprocess.DEVNULL)
        return folder

    def game(self, folder, *args):
        """The game's command line for a run in FOLDER."""
        return [game_program(), "--pack", game_pack(), "--data-dir", folder, "--offline"] + list(args)

    def start(self, command, cores=0, sync_ms=0):
        """Starts COMMAND in the X server with the probe; returns (process, log, exec time)."""
        log = os.path.join(self.folder, "probe%d.log" % self.count)
        self.count += 1
        env = dict(os.environ, DISPLAY=self.display, LD_PRELOAD=self.probe, PROBE_LOG=log,
                   SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        env.pop("WAYLAND_DISPLAY", None)
        if sync_ms:
            env["PROBE_SYNC_MS"] = str(sync_ms)
        if cores:
            command = ["taskset", "-c", "0-%d" % (cores - 1)] + command
        start = time.monotonic_ns()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        return process, log, start

    @staticmethod
    def records(log, kind):
        """The probe's records of one kind ("P" presents, "S" syncs) as lists of fields."""
        try:
            with open(log) as f:
                return [line.split()[1:] for line in f if line.startswith(kind + " ")]
        except FileNotFoundError:
            return []

    @classmethod
    def presents(cls, log):
        return [int(r[0]) for r in cls.records(log, "P")]

    @classmethod
    def wait_first_present(cls, log, process, timeout=20.0):
        """The time of the first present, or None when none came in TIMEOUT seconds."""
        end = time.monotonic() + timeout
        while time.monotonic() < end and process.poll() is None:
            times = cls.presents(log)
            if times:
                return times[0]
            time.sleep(0.002)
        times = cls.presents(log)
        return times[0] if times else None

    @classmethod
    def wait_still(cls, log, quiet=1.0, timeout=15.0):
        """Waits until no present came for QUIET seconds (the scene has settled)."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            times = cls.presents(log)
            if times and time.monotonic_ns() - times[-1] > quiet * 1e9:
                return True
            time.sleep(0.05)
        return False

    @staticmethod
    def stop(process):
        """Closes a program as the desktop would (SIGTERM: SDL's quit event), then kills it."""
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
