#!/usr/bin/env python3
"""Attacks the game and its backend as a careful tester would, on this machine only, and prints
what held. Every loop is bounded in count and in time; it talks to 127.0.0.1 and nothing else.

    scripts/attack.py [--build DIR] [--server-kills N] [--window-kills N] [--headless-kills N]
                      [--requests N] [--races N] [--load N] [--seconds S] [--seed N]

Exits 0 when everything held, 1 otherwise. See docs/attack.md.
"""

import argparse
import collections
import http.client
import json
import os
import random
import shutil
import signal
import socket
import sqlite3
import subprocess
import tempfile
import threading
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HOST = "127.0.0.1"
STARTING_CASH = 1_000_000


class Tally:
    """What was tried and what held, by kind."""

    def __init__(self):
        self.rows = {}
        self.lock = threading.Lock()

    def count(self, kind, held, note=""):
        with self.lock:
            row = self.rows.setdefault(kind, [0, 0, []])
            row[0] += 1
            row[1] += bool(held)
            if not held and note and len(row[2]) < 3:
                row[2].append(note)

    def report(self):
        width = max(len(kind) for kind in self.rows) if self.rows else 10
        print(f"\n{'attack':<{width}}  {'tries':>7}  {'held':>7}")
        for kind, (tries, held, notes) in self.rows.items():
            print(f"{kind:<{width}}  {tries:>7}  {held:>7}")
            for note in notes:
                print(f"{'':<{width}}    not held: {note}")
        return all(tries == held for tries, held, _ in self.rows.values())


class Client:
    """One device's connection to the server: a session and keep-alive."""

    def __init__(self, url, device, timeout=10, source=None):
        self.port = int(url.rsplit(":", 1)[1])
        self.timeout = timeout
        self.connection = None
        self.session = ""
        self.device = device
        # Each device calls from an address of its own in the loopback range, as devices of many
        # players would, so that the limit on new accounts by address meets only the probe for it.
        number = zlib.crc32(device.encode()) % (250 * 250)
        self.source = source or f"127.{1 + number // 250 % 250}.{number % 250 + 1}.{1 + number % 200}"

    def call(self, endpoint, body, raw=None, headers=None):
        sent = raw if raw is not None else json.dumps(body).encode()
        # A server may close an idle connection to make room; the request then never reached it, and
        # goes once more on a new one, as any HTTP client does.
        for fresh in (self.connection is None, True):
            if self.connection is None:
                self.connection = http.client.HTTPConnection(HOST, self.port, timeout=self.timeout,
                                                             source_address=(self.source, 0))
            try:
                self.connection.request("POST", "/api/" + endpoint, sent,
                                        {"X-Session": self.session, "Content-Type": "application/json",
                                         **(headers or {})})
                answer = self.connection.getresponse()
                text = answer.read()
                return answer.status, json.loads(text) if text.startswith(b"{") else {}
            except (http.client.RemoteDisconnected, BrokenPipeError, ConnectionResetError) as error:
                self.connection.close()
                self.connection = None
                if fresh:
                    if os.environ.get("ATTACK_DEBUG"):
                        print("call failed on a new connection:", endpoint, repr(error), flush=True)
                    return 0, {}
            except (OSError, http.client.HTTPException, ValueError) as error:
                if os.environ.get("ATTACK_DEBUG"):
                    print("call failed:", endpoint, repr(error), flush=True)
                self.connection.close()
                self.connection = None
                return 0, {}
        return 0, {}

    def login(self, patience=15):
        """Waits, as a client would, while all new accounts together are over their rate."""
        deadline = time.monotonic() + patience
        while True:
            status, answer = self.call("LoginWithDevice", {"deviceId": self.device, "createAccount": True})
            self.session = answer.get("session", "") if status == 200 else ""
            if self.session or answer.get("code") != "TooManyAccounts" or time.monotonic() > deadline:
                return bool(self.session)
            time.sleep(0.2)

    def function(self, name, argument):
        return self.call("ExecuteFunction", {"name": name, "argument": argument})

    def inventory(self):
        status, answer = self.call("GetInventory", {})
        return answer if status == 200 else None


class Server:
    """A `verdona-server` on a free port of the loopback, killed without warning at the end."""

    def __init__(self, build, data, content):
        self.process = subprocess.Popen(
            [str(build / "bin/verdona-server"), "--data", str(data), "--content", str(content),
             "--listen", f"{HOST}:0", "--accept-test-receipts"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        line = self.process.stdout.readline().decode()
        if not line.startswith("Listening on"):
            self.process.kill()
            raise RuntimeError("the server did not start: " + self.process.stderr.read().decode())
        self.url = line.split()[-1]

    def kill(self):
        self.process.kill()
        self.process.wait()


def write_content(folder):
    """The game's content, with a cheap stackable pack and a large starting purse."""
    shutil.copytree(ROOT / "content", folder, dirs_exist_ok=True)
    (folder / "server/StartingGoods.json").write_text(
        json.dumps({"items": [], "currencies": {"CS": STARTING_CASH, "DM": 1000, "RS": 0}}))
    (folder / "catalog/Main/attack.json").write_text(json.dumps([
        {"itemId": "attackCard", "stackable": True},
        {"itemId": "attackPack", "prices": {"CS": 3},
         "bundle": {"items": ["attackCard"], "currencies": {"DM": 2}}}]))


def document(number):
    return str(number) + chr(97 + number % 26) * 6000


class Customer:
    """A device that saves and buys in turn, and what the server has acknowledged to it."""

    def __init__(self, name):
        self.name = name
        self.saves = 0
        self.purchases = 0

    def play(self, url, deadline):
        client = Client(url, self.name)
        if not client.login():
            return
        while time.monotonic() < deadline:
            status, _ = client.call("UpdatePlayerData",
                                    {"data": {k: document(self.saves + 1) for k in "ABCDE"}})
            if status != 200:
                return
            self.saves += 1
            status, _ = client.call("PurchaseItem", {"catalogVersion": "", "itemId": "attackPack",
                                                     "currency": "CS", "price": 3})
            if status != 200:
                return
            self.purchases += 1

    def check(self, url):
        """Nothing acknowledged was lost, nothing was granted twice, no write landed by halves."""
        client = Client(url, self.name, timeout=60)
        if not client.login():
            return False, "cannot log in"
        status, answer = client.call("GetPlayerData", {"keys": list("ABCDE")})
        data = answer.get("data", {})
        stored = int(data["A"][:-6000]) if data else 0
        if data and any(data.get(k) != document(stored) for k in "ABCDE"):
            return False, "a save landed by halves"
        inventory = client.inventory() or {}
        cards = sum(i.get("remainingUses", 1) for i in inventory.get("items", [])
                    if i.get("itemId") == "attackCard")
        currencies = inventory.get("currencies", {})
        if currencies.get("CS") != STARTING_CASH - 3 * cards or currencies.get("DM") != 1000 + 2 * cards:
            return False, f"the purse does not match {cards} packs: {currencies}"
        if stored < self.saves or cards < self.purchases:
            return False, f"lost acknowledged writes: {stored}/{self.saves} saves, {cards}/{self.purchases} packs"
        if stored + cards > self.saves + self.purchases + 1:
            return False, "more landed than was sent"
        self.saves, self.purchases = stored, cards
        return True, ""


def kill_servers(args, work, tally):
    data, content = work / "server-data", work / "content"
    customers = [Customer(f"attack-{n}") for n in range(4)]
    end = time.monotonic() + args.seconds
    for kill in range(args.server_kills):
        if time.monotonic() > end:
            break
        try:
            server = Server(args.build, data, content)
        except RuntimeError as error:
            tally.count("server SIGKILL, per device", False, str(error))
            return
        for customer in customers:
            held, note = customer.check(server.url)
            if kill > 0:
                tally.count("server SIGKILL, per device", held, note)
        deadline = time.monotonic() + 5
        threads = [threading.Thread(target=c.play, args=(server.url, deadline)) for c in customers]
        for thread in threads:
            thread.start()
        time.sleep(random.uniform(0.05, 0.4))
        server.kill()
        for thread in threads:
            thread.join()
    server = Server(args.build, data, content)
    for customer in customers:
        held, note = customer.check(server.url)
        tally.count("server SIGKILL, per device", held, note)
    server.kill()


def drive(args, folder, script, timeout=120):
    return subprocess.run([str(args.build / "bin/verdona-drive"), "--headless", "--data", str(folder), "-"],
                          input=script.encode(), capture_output=True, timeout=timeout)


def stored(args, folder, path):
    """What the backend in the folder holds, or None when it does not open."""
    result = drive(args, folder, f"stored {path}\n")
    if result.returncode != 0:
        return None, (result.stderr.decode().strip().splitlines() or [""])[-1]
    text = result.stdout.decode().strip().splitlines()
    try:
        return json.loads(text[-1]) if text else None, ""
    except ValueError:
        return text[-1], ""


def play_and_kill(args, folder, seconds):
    """The headless game, playing for hours of its time, killed after `seconds` of ours."""
    game = subprocess.Popen([str(args.build / "bin/verdona-drive"), "--headless", "--data", str(folder), "-"],
                            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game.stdin.write(b"wait 2h\nclose\n")
    game.stdin.close()
    time.sleep(seconds)
    game.kill()
    game.wait()


def kill_headless_games(args, work, tally):
    folder = work / "headless"
    drive(args, folder, "wait 5s\n")
    end = time.monotonic() + args.seconds
    played, _ = stored(args, folder, "PlayerSave/ActiveTimePlayed")
    for _ in range(args.headless_kills):
        if time.monotonic() > end:
            break
        play_and_kill(args, folder, random.uniform(0.05, 1.0))
        now, note = stored(args, folder, "PlayerSave/ActiveTimePlayed")
        held = isinstance(now, (int, float)) and (played is None or now >= played)
        tally.count("headless game SIGKILL", held, note or f"play time went from {played} to {now}")
        played = now if held else played


def kill_windows(args, work, tally):
    """SIGKILL at any moment, and SIGTERM followed by SIGKILL 0.2 s later: the closing save must land."""
    folder = work / "window"
    drive(args, folder, "wait 5s\n")
    environment = {**os.environ, "QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": str(work)}
    end = time.monotonic() + args.seconds
    for attempt in range(args.window_kills):
        if time.monotonic() > end:
            break
        before, _ = stored(args, folder, "PlayerSave/ActiveTimePlayed")
        game = subprocess.Popen([str(args.build / "bin/verdona"), "--data", str(folder), "--debug"],
                                env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        ready = False
        limit = time.monotonic() + 30
        for line in game.stderr:
            if "The main screen is ready" in line or time.monotonic() > limit:
                ready = "ready" in line
                break
        terminated = attempt % 2 == 0
        if terminated:
            time.sleep(random.uniform(0.5, 2.0))
            game.send_signal(signal.SIGTERM)
            time.sleep(0.2)
        else:
            time.sleep(random.uniform(0.0, 2.0))
        game.kill()
        game.wait()
        after, note = stored(args, folder, "PlayerSave/ActiveTimePlayed")
        if terminated:
            held = ready and isinstance(after, (int, float)) and before is not None and after > before
            tally.count("window SIGTERM + SIGKILL 0.2 s later", held, note or f"no closing save ({before} -> {after})")
        else:
            held = isinstance(after, (int, float)) and (before is None or after >= before)
            tally.count("window SIGKILL", held, note or f"play time went from {before} to {after}")


def flip(file, at):
    with open(file, "r+b") as stream:
        stream.seek(at)
        byte = stream.read(1)
        stream.seek(at)
        stream.write(bytes([byte[0] ^ 0x5A]))


MARKER = 77


def killed_folder(args, work, name):
    """A played folder, killed in the middle of a later game so that its log holds frames."""
    folder = work / name
    drive(args, folder, f"wait 5s\nstore PlayerSave/LifetimeQuests {MARKER}\nwait 5s\n")
    log = folder / "verdona.db-wal"
    for _ in range(6):
        play_and_kill(args, folder, random.uniform(0.8, 2.5))
        if log.exists() and log.stat().st_size > 3 * 4096:
            break
    # What the kill left committed, read from a copy so that the folder itself stays as it was.
    probe = work / (name + "-probe")
    shutil.copytree(folder, probe)
    played, _ = stored(args, probe, "PlayerSave/ActiveTimePlayed")
    shutil.rmtree(probe, ignore_errors=True)
    return folder, played


def document_of(folder, key="PlayerSave"):
    database = sqlite3.connect(f"file:{folder / 'verdona.db'}?mode=ro", uri=True)
    try:
        row = database.execute("SELECT value FROM documents WHERE key = ?", (key,)).fetchone()
        return row[0] if row else None
    finally:
        database.close()


def damage_files(args, work, tally):
    """Each damage leaves the game as it was, or is reported with the files left as they were."""
    def raw_document(text):
        def harm(folder):
            database = sqlite3.connect(folder / "verdona.db")
            database.execute("UPDATE documents SET value = ? WHERE key = 'PlayerSave'", (text,))
            database.commit()
            database.close()
        return harm

    def level_zero(folder):
        save = json.loads(document_of(folder))
        save["PlayerLevel"] = 0
        raw_document(json.dumps(save))(folder)

    database, log = "verdona.db", "verdona.db-wal"
    files = {
        "database truncated to 0 bytes": lambda f: os.truncate(f / database, 0),
        "database truncated to half": lambda f: os.truncate(f / database, (f / database).stat().st_size // 2),
        "database deleted": lambda f: (f / database).unlink(),
        "database pages flipped": lambda f: [flip(f / database, 4096 * 2 + n * 97) for n in range(30)],
        "database header flipped": lambda f: flip(f / database, 20),
        "log header flipped": lambda f: flip(f / log, 17),
        "log flipped in the middle": lambda f: flip(f / log, (f / log).stat().st_size // 2),
        "log flipped near its end": lambda f: flip(f / log, (f / log).stat().st_size - 2000),
        "log truncated to a third": lambda f: os.truncate(f / log, (f / log).stat().st_size // 3),
        "device.json deleted": lambda f: (f / "device.json").unlink(),
        "device.json damaged": lambda f: (f / "device.json").write_text('{"deviceId": '),
    }
    documents = {
        "PlayerSave {}": raw_document("{}"),
        "PlayerSave null": raw_document("null"),
        "PlayerSave level 0": level_zero,
        "PlayerSave cut short": raw_document('{"PlayerLevel": 6, "Acti'),
        "PlayerSave not JSON": raw_document("\u0000\u00ff garbage"),
    }
    for round_ in range(args.damage_rounds):
        for name, harm in {**files, **documents}.items():
            folder, played = killed_folder(args, work, f"damage-{round_}-{name.replace(' ', '-')}")
            if name.startswith("log") and not (folder / log).exists():
                tally.count("damaged file: " + name, False, "the kills left no log to damage")
                continue
            harm(folder)
            before = {n: (folder / n).read_bytes() for n in (database, log) if (folder / n).exists()}
            damaged_document = document_of(folder) if name in documents else None
            result = drive(args, folder, "wait 40s\nlook\nclose\n")
            said = result.stdout.decode() + result.stderr.decode()
            quests, _ = stored(args, folder, "PlayerSave/LifetimeQuests")
            now_played, _ = stored(args, folder, "PlayerSave/ActiveTimePlayed")
            went_on = (result.returncode == 0 and quests == MARKER and isinstance(now_played, (int, float))
                       and isinstance(played, (int, float)) and now_played >= played)
            untouched = all((folder / n).exists() and (folder / n).read_bytes() == b for n, b in before.items())
            refused = result.returncode != 0 and ("damaged" in said or "missing" in said) and untouched
            if name in documents:
                held = "LoginErrorPopup" in said and "damaged" in said and document_of(folder) == damaged_document
                tally.count("damaged document: " + name, held, f"exit {result.returncode}: {said.strip()[-200:]}")
            else:
                tally.count("damaged file: " + name, went_on or refused,
                            f"exit {result.returncode}, quests {quests}: {said.strip()[-200:]}")
            shutil.rmtree(folder, ignore_errors=True)


def malformed_requests(args, url, tally):
    rng = random.Random(args.seed)
    endpoints = ["LoginWithDevice", "GetPlayerData", "UpdatePlayerData", "PurchaseItem",
                 "ExecuteFunction", "GetInventory", "GetTime", "ConsumeItem", "Nowhere", "../etc"]
    bodies = [b"", b"{", b"[]", b"null", b"{\"data\": 7}", b"\xff\xfe", b"{" * 5000,
              b"[" * 100000, b"{\"a\":" + b"1" * 10000 + b"}", json.dumps({"data": {"A": "x" * 2_000_000}}).encode(),
              json.dumps({"name": "CloudCollectCash", "argument": {"amount": -1e308}}).encode(),
              json.dumps({"name": "SpendCurrency", "argument": {"currency": "diamonds", "amount": float("nan")}}).encode(),
              json.dumps({"catalogVersion": "", "itemId": "attackPack", "currency": "CS", "price": -3}).encode(),
              json.dumps({"deviceId": "", "createAccount": True}).encode()]
    client = Client(url, "malformed")
    client.login()
    end = time.monotonic() + args.seconds
    for number in range(args.requests):
        if time.monotonic() > end:
            break
        body = rng.choice(bodies)
        if rng.random() < 0.3:
            body = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 300)))
        status, _ = client.call(rng.choice(endpoints), None, raw=body,
                                headers={"X-Session": rng.choice([client.session, "", "x" * 5000])})
        tally.count("malformed request answered without a server fault", status not in (0, 500),
                    f"status {status}")
    after = Client(url, "after")
    alive = after.login() and after.call("GetTime", {})[0] == 200
    tally.count("server alive after the malformed requests", alive)


def slow_connections(args, url, tally):
    """Connections that trickle a request must not hold up anyone else."""
    port = int(url.rsplit(":", 1)[1])
    trickling = []
    for _ in range(args.slow):
        sock = socket.create_connection((HOST, port), timeout=5)
        sock.sendall(b"POST /api/GetTime HTTP/1.1\r\nHost: x\r\n")
        trickling.append(sock)
    honest = Client(url, "honest", timeout=3)
    answered = 0
    end = time.monotonic() + min(args.seconds, 8)
    tries = 0
    while time.monotonic() < end:
        for sock in trickling:
            try:
                sock.sendall(b"X")
            except OSError:
                pass
        tries += 1
        began = time.monotonic()
        answered += honest.login() and honest.call("GetTime", {})[0] == 200 and time.monotonic() - began < 2
        time.sleep(0.5)
    for sock in trickling:
        sock.close()
    tally.count(f"answers within 2 s beside {args.slow} trickling connections", answered == tries,
                f"{answered} of {tries} answered in time")


def limits(args, url, tally):
    """A player cannot fill the disk, nor make one answer too large, nor create accounts without end."""
    hoarder = Client(url, "hoarder", timeout=30)
    hoarder.login()
    refused = False
    for number in range(args.hoard):
        status, _ = hoarder.call("UpdatePlayerData", {"data": {f"Hoard{number}": "x" * 900_000}})
        if status != 200:
            refused = True
            break
    tally.count(f"storage of one player limited (tried {args.hoard} x 0.9 MB)", refused,
                "every document was taken")
    status, answer = hoarder.call("GetPlayerData", {})
    size = len(json.dumps(answer))
    tally.count("an answer's size limited", status != 200 or size < 16 << 20, f"an answer of {size >> 20} MB")

    created = 0
    for number in range(args.accounts):
        created += Client(url, f"new-{number}-{random.random()}", source=HOST).login(patience=0)
    tally.count(f"account creation limited ({args.accounts} from one address)", created < args.accounts,
                f"all {created} created")


def races(args, url, tally):
    """The same paying call, replayed and raced: granted once, never overdrawn."""
    for attempt in range(args.races):
        client = Client(url, f"racer-{attempt}-{random.random()}")
        client.login()
        start = client.inventory()["currencies"]
        receipt = f"attack-{attempt}"
        calls = [("CloudCollectCash", {"amount": 1000, "receiptId": receipt}),
                 ("SpendCurrency", {"currency": "diamonds", "amount": 7, "receiptId": receipt + "s"})]
        for name, argument in calls:
            threads = [threading.Thread(target=lambda: Client(url, client.device).login() and None)]
            results = []

            def replay():
                racer = Client(url, client.device)
                racer.session = client.session
                results.append(racer.function(name, argument)[0])

            threads = [threading.Thread(target=replay) for _ in range(8)]
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
        end = client.inventory()["currencies"]
        cash_ok = end["CS"] - start["CS"] == 1000
        diamonds_ok = start["DM"] - end["DM"] == 7
        tally.count("raced receipt calls granted once", cash_ok and diamonds_ok, f"{start} -> {end}")

        # More purchases than the purse holds, all at once.
        poor = Client(url, f"poor-{attempt}-{random.random()}")
        poor.login()
        dm = poor.inventory()["currencies"]["DM"]
        bought = []

        def buy():
            racer = Client(url, poor.device)
            racer.session = poor.session
            bought.append(racer.call("PurchaseItem", {"catalogVersion": "", "itemId": "cardRandomOne",
                                                       "currency": "DM", "price": 40})[0] == 200)

        threads = [threading.Thread(target=buy) for _ in range(dm // 40 + 5)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        left = poor.inventory()["currencies"]["DM"]
        tally.count("raced purchases never overdraw", sum(bought) == dm // 40 and left == dm - 40 * sum(bought),
                    f"{sum(bought)} bought of {dm} diamonds, {left} left")

        # A refused call changes nothing.
        before = poor.inventory()
        poor.function("SpendCurrency", {"currency": "diamonds", "amount": 10**9, "receiptId": "too-much"})
        poor.function("CloudCollectCash", {"amount": -5, "receiptId": "negative"})
        documents = poor.call("GetPlayerData", {})[1]
        poor.call("PurchaseItem", {"catalogVersion": "", "itemId": "cardRandomOne", "currency": "DM", "price": 1})
        poor.call("PurchaseItem", {"catalogVersion": "", "itemId": "cardRandomOne", "currency": "DM", "price": 40,
                                   "extra": "x" * 2_000_000})
        poor.function("PurchaseCashWithDiamonds", {"amount": -1})
        poor.function("OpenContainer", {"containerId": "nothing-of-mine"})
        poor.function("ClaimDailyLoginReward", {"day": 99})
        tally.count("refused calls change nothing",
                    poor.inventory() == before and poor.call("GetPlayerData", {})[1] == documents)

        # A receipt outlives many other calls.
        keeper = Client(url, f"keeper-{attempt}-{random.random()}")
        keeper.login()
        keeper.function("CloudCollectCash", {"amount": 1, "receiptId": "first"})
        for n in range(300):
            keeper.function("CloudCollectCash", {"amount": 1, "receiptId": f"filler-{n}"})
        cash = keeper.inventory()["currencies"]["CS"]
        keeper.function("CloudCollectCash", {"amount": 1, "receiptId": "first"})
        again = keeper.inventory()["currencies"]["CS"]
        tally.count("an old receipt is still honoured once", again == cash,
                    f"replayed after 300 other receipts, it paid {again - cash} again")


def load(args, url, tally):
    """Many devices at once, for a bounded time: every call answered, and how fast."""
    latencies, failures = [], []
    # The devices log in first, at the rate at which the server lets new accounts in.
    logged_in = threading.Barrier(args.load)
    deadline = [0.0]

    def device(number):
        client = Client(url, f"load-{number}")
        if not client.login(patience=args.load / 10 + 10):
            failures.append("login")
        if logged_in.wait() == 0:
            deadline[0] = time.monotonic() + min(args.seconds, 20)
        if not client.session:
            return
        while not deadline[0]:
            time.sleep(0.01)
        for _ in range(50):
            if time.monotonic() > deadline[0]:
                return
            began = time.monotonic()
            status, _ = client.call("UpdatePlayerData", {"data": {"Load": str(number)}})
            latencies.append(time.monotonic() - began)
            if status != 200:
                failures.append(status)

    threads = [threading.Thread(target=device, args=(n,)) for n in range(args.load)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    latencies.sort()
    p99 = latencies[int(len(latencies) * 0.99)] if latencies else 0
    print(f"load: {args.load} devices, {len(latencies)} writes, p50 "
          f"{latencies[len(latencies) // 2] * 1000 if latencies else 0:.0f} ms, p99 {p99 * 1000:.0f} ms")
    kinds = ", ".join(f"{count} x {kind}" for kind, count in collections.Counter(failures).items())
    tally.count(f"load of {args.load} devices answered", not failures, f"{len(failures)} failed: {kinds}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--server-kills", type=int, default=40)
    parser.add_argument("--window-kills", type=int, default=10)
    parser.add_argument("--headless-kills", type=int, default=20)
    parser.add_argument("--damage-rounds", type=int, default=1)
    parser.add_argument("--requests", type=int, default=3000)
    parser.add_argument("--races", type=int, default=3)
    parser.add_argument("--load", type=int, default=200)
    parser.add_argument("--slow", type=int, default=64, help="trickling connections")
    parser.add_argument("--hoard", type=int, default=40, help="documents of 0.9 MB that one player tries to store")
    parser.add_argument("--accounts", type=int, default=300, help="accounts created from one address")
    parser.add_argument("--seconds", type=float, default=90, help="the most that each kind of attack runs")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", help="comma-separated: server,headless,window,damage,requests,races,slow,limits,load")
    args = parser.parse_args()
    random.seed(args.seed)
    only = set(args.only.split(",")) if args.only else None
    tally = Tally()
    began = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="verdona-attack-") as temporary:
        work = Path(temporary)
        write_content(work / "content")
        phases = [("server", lambda: kill_servers(args, work, tally)),
                  ("headless", lambda: kill_headless_games(args, work, tally)),
                  ("window", lambda: kill_windows(args, work, tally)),
                  ("damage", lambda: damage_files(args, work, tally))]
        for name, run in phases:
            if only is None or name in only:
                print(f"== {name} ({time.monotonic() - began:.0f} s)", flush=True)
                run()
        server = Server(args.build, work / "online", work / "content")
        try:
            for name, run in [("requests", lambda: malformed_requests(args, server.url, tally)),
                              ("races", lambda: races(args, server.url, tally)),
                              ("slow", lambda: slow_connections(args, server.url, tally)),
                              ("limits", lambda: limits(args, server.url, tally)),
                              ("load", lambda: load(args, server.url, tally))]:
                if only is None or name in only:
                    print(f"== {name} ({time.monotonic() - began:.0f} s)", flush=True)
                    run()
        finally:
            server.kill()
    held = tally.report()
    print(f"\n{'everything held' if held else 'NOT everything held'} in {time.monotonic() - began:.0f} s")
    raise SystemExit(0 if held else 1)


if __name__ == "__main__":
    main()
