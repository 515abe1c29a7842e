#!/usr/bin/env python3
"""Sends signed requests to a running vintral-backend on the loopback address at a steady rate, as the game would send
them (a new connection each), and prints the 99th percentile of their times and the server's memory afterwards.

    backend_load.py PORT PID [RATE] [SECONDS]
"""
import hashlib
import hmac
import json
import pathlib
import socket
import sys
import time

ACCOUNT = json.loads((pathlib.Path(__file__).parents[2] / "assets/config/publisher.json").read_text())


def signed_request(note):
    body = json.dumps({"user_id": "bench", "note": note}, separators=(",", ":")).encode()
    signature = hmac.new(ACCOUNT["gameSecret"].encode(), body, hashlib.sha256).hexdigest()
    head = (f"POST /probe HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
            f"GameID: {ACCOUNT['gameId']}\r\nAuthorization: {signature}\r\nContent-Length: {len(body)}\r\n"
            f"Connection: close\r\n\r\n")
    return head.encode() + body


def exchange(port, request):
    with socket.create_connection(("127.0.0.1", port), timeout=5) as connection:
        connection.sendall(request)
        reply = b""
        while chunk := connection.recv(65536):
            reply += chunk
    if not reply.startswith(b"HTTP/1.1 200"):
        raise SystemExit(f"the backend answered {reply[:60]!r}")


def resident_megabytes(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0


def main():
    port, pid = int(sys.argv[1]), int(sys.argv[2])
    rate = float(sys.argv[3]) if len(sys.argv) > 3 else 200
    seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 20
    count = int(rate * seconds)
    times = []
    start = time.monotonic()
    for sent in range(count):
        due = start + sent / rate
        if (wait := due - time.monotonic()) > 0:
            time.sleep(wait)
        request = signed_request(f"note {sent}")
        began = time.perf_counter()
        exchange(port, request)
        times.append((time.perf_counter() - began) * 1000)
    times.sort()
    print(f"backend_p99_ms {times[int(len(times) * 0.99) - 1]:.2f} ms")
    print(f"backend_rss_mb {resident_megabytes(pid):.1f} MB")


main()
