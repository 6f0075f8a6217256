#!/usr/bin/env python3
"""A TLS peer that sends one byte a second, for the clients' deadlines. It prints "PORT n" once
it listens on a free loopback port and serves each connection on a thread of its own.

    drip_server.py --cert CERT.pem --key KEY.pem --mode handshake|record [--text TEXT]

"handshake": after the client's first bytes, the header of a 16 KB handshake record, then a
zero byte a second, so that the handshake never ends. "record": a whole handshake, then the
record holding TEXT (an SMTP greeting by default) a byte a second."""

import argparse
import socket
import ssl
import threading
import time


def drip(conn, data):
    for i in range(len(data)):
        conn.sendall(data[i:i + 1])
        time.sleep(1)


def handshake_forever(conn, _context, _text):
    conn.recv(65536)
    conn.sendall(b"\x16\x03\x03\x40\x00")
    drip(conn, bytes(16384))


def record_slowly(conn, context, text):
    incoming, outgoing = ssl.MemoryBIO(), ssl.MemoryBIO()
    tls = context.wrap_bio(incoming, outgoing, server_side=True)
    while True:
        try:
            tls.do_handshake()
            break
        except ssl.SSLWantReadError:
            conn.sendall(outgoing.read())
            data = conn.recv(65536)
            if not data:
                return
            incoming.write(data)
    conn.sendall(outgoing.read())
    tls.write(text.encode("ascii"))
    drip(conn, outgoing.read())


def serve(conn, mode, context, text):
    try:
        with conn:
            mode(conn, context, text)
    except OSError:
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--mode", choices=["handshake", "record"], required=True)
    parser.add_argument("--text", default="220 drip.test ESMTP\r\n")
    options = parser.parse_args()
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(options.cert, options.key)
    mode = handshake_forever if options.mode == "handshake" else record_slowly
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen()
    print("PORT %d" % listener.getsockname()[1], flush=True)
    while True:
        conn, _ = listener.accept()
        threading.Thread(target=serve, args=(conn, mode, context, options.text), daemon=True).start()


if __name__ == "__main__":
    main()
