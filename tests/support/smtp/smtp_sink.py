#!/usr/bin/python3
"""A local SMTP server for the mail tests: stores each message it accepts in OUTDIR and prints
"PORT n" once it listens on 127.0.0.1. Never talks to the network beyond the loopback.

  smtp_sink.py OUTDIR [--delay S] [--tls CERT KEY] [--auth USER:PASSWORD] [--silent]

Message n is stored as n.eml (the bytes received), n.parts/ (each MIME part decoded: the text as
body.txt, attachments under their file names) and, written last, n.meta (lines "from A", "to A",
"auth USER", "tls 0|1"). --silent accepts connections and never answers. Runs until killed.
"""
import argparse
import asyncio
import email
import email.policy
import os
import socket
import sys
import threading
import time


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def store(outdir, number, envelope, session):
    base = os.path.join(outdir, "%04d" % number)
    with open(base + ".eml", "wb") as raw:
        raw.write(envelope.original_content)
    parts = base + ".parts"
    os.makedirs(parts, exist_ok=True)
    message = email.message_from_bytes(envelope.original_content, policy=email.policy.compat32)
    for part in message.walk():
        if part.is_multipart():
            continue
        name = part.get_filename()
        name = os.path.basename(name) if name else "body.txt"
        with open(os.path.join(parts, name), "wb") as out:
            out.write(part.get_payload(decode=True) or b"")
    meta = ["from " + envelope.mail_from] + ["to " + r for r in envelope.rcpt_tos]
    if session.authenticated:
        meta.append("auth %s" % session.auth_data)
    meta.append("tls %d" % (1 if session.ssl else 0))
    with open(base + ".meta.new", "w") as out:
        out.write("\n".join(meta) + "\n")
    os.rename(base + ".meta.new", base + ".meta")


class Sink:
    def __init__(self, outdir, delay):
        self.outdir = outdir
        self.delay = delay
        self.count = 0
        self.lock = threading.Lock()

    async def handle_DATA(self, server, session, envelope):
        if self.delay:
            await asyncio.sleep(self.delay)
        with self.lock:
            self.count += 1
            number = self.count
        store(self.outdir, number, envelope, session)
        return "250 OK"


def silent(port):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(16)
    print("PORT %d" % port, flush=True)
    held = []
    while True:
        connection, _ = listener.accept()
        held.append(connection)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("outdir")
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--auth")
    parser.add_argument("--silent", action="store_true")
    args = parser.parse_args()
    port = free_port()
    if args.silent:
        silent(port)
        return

    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult

    options = {}
    if args.tls:
        import ssl
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.tls[0], args.tls[1])
        options["tls_context"] = context
    if args.auth:
        user, password = args.auth.split(":", 1)

        def check(server, session, envelope, mechanism, data):
            ok = data.login.decode() == user and data.password.decode() == password
            return AuthResult(success=ok, handled=False, auth_data=user)

        options["authenticator"] = check
        options["auth_require_tls"] = bool(args.tls)
    else:
        options["auth_require_tls"] = False
    controller = Controller(Sink(args.outdir, args.delay), hostname="127.0.0.1", port=port,
                            ready_timeout=30, **options)
    controller.start()
    print("PORT %d" % port, flush=True)
    try:
        while True:
            time.sleep(3600)
    finally:
        controller.stop()


if __name__ == "__main__":
    sys.exit(main())
