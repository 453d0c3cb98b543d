#!/usr/bin/python3
"""daywise --sync against real peers: Radicale as the CalDAV server, vdirsyncer
between it and the vdir, python3-caldav as a phone on the server's side and
khal reading the vdir. Each scenario starts its own server on a free
localhost port with a temporary storage and no authentication, and stops it.

Usage: sync_peers.py DAYWISE SCENARIO"""

import os
import random
import signal
import socket
import subprocess
import sys
import tempfile
import time
import uuid

import caldav
import icalendar

DAYWISE = sys.argv[1]
TIMEOUT = 60


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT, check=False, **options)


class World:
    """A server, a vdir paired with one of its calendars, a data directory and
    a phone."""

    def __init__(self, root):
        self.root = root
        self.data = os.path.join(root, "data")
        self.folder = os.path.join(root, "data", "cal")
        os.makedirs(self.folder)
        self.start_server()
        url = "http://127.0.0.1:%d/" % self.port
        self.client = caldav.DAVClient(url=url, username="phone", password="phone")
        self.calendar = self.client.principal().make_calendar(name="daywise", cal_id="daywise")
        self.write_configurations(url + "phone/daywise/")
        self.vdirsyncer("discover")

    def start_server(self):
        """Starts Radicale on a free port. A port found free can be taken by
        another test before Radicale binds it: then Radicale ends at once, or
        another server answers there while it ends, so it is started again on
        another port until it is the one that stays up."""
        log = os.path.join(self.root, "radicale.log")
        for _ in range(5):
            self.port = free_port()
            self.server = subprocess.Popen(
                ["radicale", "--storage-filesystem-folder=" + os.path.join(self.root, "storage"),
                 "--auth-type=none", "--server-hosts=127.0.0.1:%d" % self.port, "--logging-level=warning"],
                stdout=subprocess.DEVNULL, stderr=open(log, "w"))
            if self.wait_for_server():
                return
            self.server.wait(timeout=10)
        raise SystemExit("radicale did not start: " + open(log).read())

    def wait_for_server(self):
        """Whether the server started answers on its port and is still up a
        moment later; false when it ended."""
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            if self.server.poll() is not None:
                return False
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                time.sleep(0.5)
                return self.server.poll() is None
            except OSError:
                time.sleep(0.1)
        self.server.kill()
        return False

    def write_configurations(self, calendar_url):
        self.vdirsyncer_config = os.path.join(self.root, "vdirsyncer.conf")
        with open(self.vdirsyncer_config, "w") as config:
            config.write(f"""[general]
status_path = "{self.root}/vdirsyncer-status/"

[pair daywise]
a = "daywise_local"
b = "daywise_server"
collections = null

[storage daywise_local]
type = "filesystem"
path = "{self.folder}/"
fileext = ".ics"

[storage daywise_server]
type = "caldav"
url = "{calendar_url}"
username = "phone"
password = "phone"
""")
        self.khal_config = os.path.join(self.root, "khal.conf")
        with open(self.khal_config, "w") as config:
            config.write(f"""[calendars]
[[daywise]]
path = {self.folder}/
type = calendar

[sqlite]
path = {self.root}/khal.db

[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = UTC
default_timezone = UTC
""")

    def close(self):
        self.server.terminate()
        try:
            self.server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()

    # daywise's side

    def write_appointments(self, text):
        with open(os.path.join(self.data, "DATEDATA.DAT"), "w", newline="", encoding="cp437") as file:
            file.write(text)

    def appointments(self):
        """The bytes of DATEDATA.DAT; none before a sync has made it."""
        if not os.path.exists(os.path.join(self.data, "DATEDATA.DAT")):
            return ""
        with open(os.path.join(self.data, "DATEDATA.DAT"), newline="", encoding="cp437") as file:
            return file.read()

    def sync(self, expect_status=0):
        done = run([DAYWISE, "-C", self.data, "--sync", self.folder])
        check(done.returncode == expect_status, "daywise --sync: %d %s" % (done.returncode, done.stderr))
        return done

    def agenda(self, date, days):
        done = run([DAYWISE, "-C", self.data, "--agenda", "--date", date, "--days", str(days)],
                   env=dict(os.environ, LC_ALL="C.UTF-8"))
        check(done.returncode == 0, "daywise --agenda: " + done.stderr)
        return done.stdout

    def vdirsyncer(self, *arguments):
        done = run(["vdirsyncer", "-c", self.vdirsyncer_config] + list(arguments), input="")
        check(done.returncode == 0, "vdirsyncer %s: %s%s" % (" ".join(arguments), done.stdout, done.stderr))
        return done

    def round(self):
        """One round as the timer runs it: daywise --sync, then vdirsyncer sync."""
        synced = self.sync()
        self.vdirsyncer("sync")
        return synced

    def khal(self, start, end):
        done = run(["khal", "-c", self.khal_config, "list", "--format", "{start-date} {title}", "--day-format", "",
                    start, end])
        check(done.returncode == 0, "khal: " + done.stdout + done.stderr)
        return [line for line in done.stdout.splitlines() if line.strip()]

    # the phone's side

    def server_items(self):
        """The summary of every item on the server, with its component."""
        items = {}
        for resource in self.calendar.events() + self.calendar.todos(include_completed=True):
            for component in icalendar.Calendar.from_ical(resource.data).walk():
                if component.name in ("VEVENT", "VTODO"):
                    items.setdefault(str(component.get("SUMMARY", "")), []).append(component)
        return items

    def phone_event(self, summary, start, rule, uid=None):
        uid = uid or str(uuid.uuid4())
        self.calendar.save_event(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\n"
            "DTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:%s\r\nRRULE:%s\r\nSUMMARY:%s\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n" % (uid, start, rule, summary))
        return uid

    def phone_import(self, events):
        """Puts a whole calendar of weekly Friday events, one per summary, in
        the calendar's place in one upload, as a phone importing a file does."""
        body = "".join("BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270305\r\n"
                       "RRULE:FREQ=WEEKLY;BYDAY=FR\r\nSUMMARY:%s\r\nEND:VEVENT\r\n" % (uuid.uuid4(), summary)
                       for summary in events)
        response = self.client.put(str(self.calendar.url), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n"
                                   + body + "END:VCALENDAR\r\n", {"Content-Type": "text/calendar"})
        check(response.status in (200, 201, 204), "the upload: %d" % response.status)

    def phone_find(self, summary):
        for resource in self.calendar.events():
            for component in icalendar.Calendar.from_ical(resource.data).walk("VEVENT"):
                if str(component.get("SUMMARY")) == summary:
                    return resource
        raise AssertionError("not on the server: " + summary)

    def phone_change(self, summary, new_summary):
        resource = self.phone_find(summary)
        calendar = icalendar.Calendar.from_ical(resource.data)
        for component in calendar.walk():
            if component.name == "VEVENT":
                component["SUMMARY"] = new_summary
                if "DESCRIPTION" in component:
                    del component["DESCRIPTION"]
        resource.data = calendar.to_ical().decode()
        resource.save()

    def phone_delete(self, summary):
        self.phone_find(summary).delete()


FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAILED: " + message)


def agenda_days(agenda):
    """The agenda's texts under each date line, sorted."""
    days = {}
    for line in agenda.splitlines():
        if line.endswith(", 2027"):
            days[line] = []
            last = line
        elif line:
            days[last].append(line)
    return {day: sorted(texts) for day, texts in days.items()}


def counts(done):
    return done.stdout.strip()


EVERY_KIND = ("@01-05-20263\r\nChoir practice\r\n\r\n"
              "@01-05-20267\r\nStand-up\r\n\r\n"
              "@01-05-20268\r\nLie-in\r\n\r\n"
              "@01-05-20269\r\nBuy milk\r\n\r\n"
              "@03-12-2026:\r\nWinter sale ends\r\n\r\n")


def every_kind_reaches_the_server(world):
    world.write_appointments(EVERY_KIND)
    world.round()
    items = world.server_items()
    rules = {summary: sorted(components[0].get("RRULE").to_ical().decode().split(";"))
             if components[0].get("RRULE") else None for summary, components in items.items()}
    check(rules == {"Choir practice": ["BYDAY=WE", "FREQ=WEEKLY"], "Stand-up": ["BYDAY=MO,TU,WE,TH,FR", "FREQ=WEEKLY"],
                    "Lie-in": ["BYDAY=SA,SU", "FREQ=WEEKLY"], "Buy milk": None,
                    "Winter sale ends": ["BYMONTH=3", "BYMONTHDAY=12", "FREQ=YEARLY"]}, "rules on the server: %r" % rules)
    check([item.name for item in items.get("Buy milk", [])] == ["VTODO"], "the to-do is a VTODO")
    # khal reads the same folder: Wednesday 10 March 2027 to Sunday 14.
    listed = world.khal("2027-03-10", "2027-03-14")
    expected = ["2027-03-10 Choir practice", "2027-03-10 Stand-up", "2027-03-11 Stand-up", "2027-03-12 Stand-up",
                "2027-03-12 Winter sale ends", "2027-03-13 Lie-in", "2027-03-14 Lie-in"]
    check(sorted(line for line in listed if "Buy milk" not in line) == sorted(expected), "khal: %r" % listed)
    # Erased in daywise, gone from the server.
    world.write_appointments(EVERY_KIND.replace("@01-05-20263\r\nChoir practice\r\n\r\n", ""))
    synced = world.round()
    check(counts(synced).endswith("0 added, 1 removed; 0 not representable; 0 conflicts"), counts(synced))
    check("Choir practice" not in world.server_items(), "the erased appointment left the server")
    check(sorted(world.server_items()) == ["Buy milk", "Lie-in", "Stand-up", "Winter sale ends"], "the rest stays")


def phone_events_arrive_change_and_go(world):
    # vdirsyncer refuses to carry a calendar emptied whole: one item stays.
    world.write_appointments("@01-05-20263\r\nChoir practice\r\n\r\n")
    world.phone_event("Yoga", "20270305", "FREQ=WEEKLY;BYDAY=FR")
    world.phone_event("Commute", "20270301", "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR")
    world.vdirsyncer("sync")
    synced = world.round()
    check(counts(synced).startswith("DATEDATA.DAT: 2 added"), counts(synced))
    week = agenda_days(world.agenda("03-12-2027", 3))
    check(week == {"Friday, March 12, 2027": ["Commute", "Yoga"], "Saturday, March 13, 2027": [],
                   "Sunday, March 14, 2027": []}, "agenda: %r" % week)
    check(sorted(world.khal("2027-03-12", "2027-03-12")) == ["2027-03-12 Commute", "2027-03-12 Yoga"], "khal")
    world.phone_change("Yoga", "Yoga in the park")
    world.vdirsyncer("sync")
    synced = world.round()
    check(counts(synced).startswith("DATEDATA.DAT: 0 added, 1 changed, 0 erased"), counts(synced))
    check("Yoga in the park" in world.agenda("03-12-2027", 1) and "Yoga\n" not in world.agenda("03-12-2027", 1),
          "the change arrived")
    check(sorted(world.server_items()) == ["Choir practice", "Commute", "Yoga in the park"],
          "the server keeps the change")
    world.phone_delete("Yoga in the park")
    world.phone_delete("Commute")
    world.vdirsyncer("sync")
    synced = world.round()
    check(counts(synced).startswith("DATEDATA.DAT: 0 added, 0 changed, 2 erased"), counts(synced))
    check(world.appointments() == "@01-05-20263\r\nChoir practice\r\n\r\n", "both erased: %r" % world.appointments())
    check(world.khal("2027-03-12", "2027-03-12") == [], "khal sees none")


def what_cannot_be_held_stays(world):
    world.write_appointments("@01-05-20263\r\nChoir practice\r\n\r\n")
    world.phone_event("Rent", "20270301", "FREQ=MONTHLY")
    world.vdirsyncer("sync")
    before = world.phone_find("Rent").data
    first = world.round()
    check("1 not representable" in counts(first), counts(first))
    check("not representable" in first.stderr and "Rent" in first.stderr, first.stderr)
    for _ in range(5):
        later = world.round()
        check("0 not representable" in counts(later) and later.stderr == "", counts(later) + later.stderr)
    check(world.phone_find("Rent").data == before, "the server's item is untouched")
    check("Rent" not in world.appointments(), "not in daywise")
    check(sorted(world.server_items()) == ["Choir practice", "Rent"], "both on the server")


def changed_on_both_sides_is_kept_twice(world):
    world.write_appointments("@01-05-20263\r\nChoir practice\r\n\r\n")
    world.round()
    world.phone_change("Choir practice", "Choir at the church")
    world.vdirsyncer("sync")
    # In daywise the appointment is erased and typed again changed.
    world.write_appointments("@01-05-20263\r\nChoir practice at eight\r\n\r\n")
    synced = world.round()
    check(counts(synced).endswith("1 conflicts"), counts(synced))
    check("conflict" in synced.stderr, synced.stderr)
    wednesday = world.agenda("03-10-2027", 1)
    check("Choir at the church" in wednesday and "Choir practice at eight" in wednesday, wednesday)
    check(sorted(world.server_items()) == ["Choir at the church", "Choir practice at eight"], "both on the server")
    quiet = world.round()
    check(counts(quiet).endswith("0 added, 0 removed; 0 not representable; 0 conflicts")
          and counts(quiet).startswith("DATEDATA.DAT: 0 added, 0 changed, 0 erased"), counts(quiet))


def kills_lose_nothing(world):
    # 1,000 events made on the phone wait for daywise; syncs are killed at
    # random moments, each later than the one before (from a few
    # milliseconds to a second, so some fall in the middle of a run however
    # fast the build), each going on from what the one before left; then one
    # runs to its end.
    world.phone_import(["Phone %d" % i for i in range(1000)])
    world.vdirsyncer("sync")
    expected = sorted(["Phone %d" % i for i in range(1000)])
    generator = random.Random(20261225)
    killed = 0
    progress = []
    for _ in range(8):
        sync = subprocess.Popen([DAYWISE, "-C", world.data, "--sync", world.folder], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(0.005 * 2 ** len(progress) * generator.uniform(0.5, 1.5))
        sync.send_signal(signal.SIGKILL)
        killed += sync.wait() == -signal.SIGKILL
        progress.append(world.appointments().count("\r\n@") + world.appointments().startswith("@"))
    print("syncs killed before their end: %d of 8; appointments after each: %r" % (killed, progress))
    world.round()
    texts = sorted(line for line in world.appointments().split("\r\n")[1::3])
    check(texts == expected, "daywise holds each once: %d of %d" % (len(texts), len(expected)))
    on_server = world.server_items()
    check(sorted(on_server) == expected and all(len(items) == 1 for items in on_server.values()),
          "the server holds each once: %d" % len(on_server))
    quiet = world.round()
    check(counts(quiet).startswith("DATEDATA.DAT: 0 added, 0 changed, 0 erased")
          and "0 added, 0 removed" in counts(quiet), counts(quiet))


def a_lost_state_erases_nothing(world):
    world.write_appointments(EVERY_KIND)
    world.phone_event("Yoga", "20270305", "FREQ=WEEKLY;BYDAY=FR")
    world.vdirsyncer("sync")
    world.round()
    stored = world.appointments()
    os.remove(os.path.join(world.folder, ".daywise-sync"))
    synced = world.round()
    check(counts(synced).startswith("DATEDATA.DAT: 0 added, 0 changed, 0 erased")
          and "0 added, 0 removed" in counts(synced), counts(synced))
    check(world.appointments() == stored, "DATEDATA.DAT unchanged")
    check(sorted(world.server_items()) == sorted(["Choir practice", "Stand-up", "Lie-in", "Buy milk",
                                                  "Winter sale ends", "Yoga"]), "the server unchanged")


SCENARIOS = {function.__name__: function for function in (
    every_kind_reaches_the_server, phone_events_arrive_change_and_go, what_cannot_be_held_stays,
    changed_on_both_sides_is_kept_twice, kills_lose_nothing, a_lost_state_erases_nothing)}


def main():
    scenario = SCENARIOS[sys.argv[2]]
    with tempfile.TemporaryDirectory(prefix="daywise-peers-") as root:
        world = World(root)
        try:
            scenario(world)
        finally:
            world.close()
    if FAILURES:
        sys.exit(1)
    print("passed: " + sys.argv[2])


if __name__ == "__main__":
    main()
