"""A recording SMTP server for the mail tests, on loopback only.

It listens on a free port of 127.0.0.1 (or ::1), prints "PORT <n>" and serves until it
is terminated. Every command line and sign-in answer it receives is written to the
record file as one JSON line {"line": ..., "tls": ...}, and every message it accepts as
{"message": ...} with its envelope, the mechanism used and its MIME parts.

Sign-in: PLAIN and LOGIN (built in), CRAM-MD5 and NTLM (NTLMv2), all for one user.
"""

import argparse
import asyncio
import base64
import hmac
import json
import os
import signal
import ssl
import sys
import time
from email import message_from_bytes, policy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from aiosmtpd.smtp import MISSING, SMTP, AuthResult  # noqa: E402
from ntlm_server import NtlmServer  # noqa: E402

DSN_MAIL_PARAMETERS = ("RET=", "ENVID=")
DSN_RCPT_PARAMETERS = ("NOTIFY=", "ORCPT=")


class Recorder:
    def __init__(self, path):
        self.file = open(path, "a", encoding="utf-8")

    def write(self, entry):
        self.file.write(json.dumps(entry) + "\n")
        self.file.flush()


class RecordingSMTP(SMTP):
    """Records each line with whether TLS protected it; accepts the DSN parameters when
    it advertises DSN."""

    def __init__(self, handler, recorder, implicit_tls, dsn, **kwargs):
        super().__init__(handler, **kwargs)
        self.recorder = recorder
        self.implicit_tls = implicit_tls
        self.dsn = dsn
        for name, method in list(self._smtp_methods.items()):
            self._smtp_methods[name] = self._recording(name, method)

    def tls_on(self):
        return self.implicit_tls or self._tls_protocol is not None

    def _recording(self, name, method):
        async def record_then_run(arg):
            self.recorder.write({"line": name if arg is None else f"{name} {arg}", "tls": self.tls_on()})
            return await method(self._without_dsn(name, arg))
        return record_then_run

    def _without_dsn(self, name, arg):
        if not self.dsn or arg is None or name not in ("MAIL", "RCPT"):
            return arg
        parameters = DSN_MAIL_PARAMETERS if name == "MAIL" else DSN_RCPT_PARAMETERS
        words = arg.split(" ")
        return " ".join(w for w in words if not w.upper().startswith(parameters))

    async def challenge_auth(self, challenge, encode_to_b64=True, log_client_response=False):
        answer = await super().challenge_auth(challenge, encode_to_b64, False)
        decoded = "" if answer is MISSING else answer.decode("latin-1")
        self.recorder.write({"auth_answer": decoded, "tls": self.tls_on()})
        return answer


class Handler:
    def __init__(self, args, recorder):
        self.args = args
        self.recorder = recorder

    def signed_in(self, session, mechanism, user):
        session.mechanism = mechanism
        return AuthResult(success=True, auth_data=user)

    def authenticate(self, server, session, envelope, mechanism, auth_data):
        ok = (auth_data.login.decode() == self.args.user and auth_data.password.decode() == self.args.password)
        return self.signed_in(session, mechanism, auth_data.login.decode()) if ok else AuthResult(success=False)

    async def auth_CRAM__MD5(self, server, args):
        challenge = f"<{os.getpid()}.{time.time_ns()}@localhost>".encode()
        answer = await server.challenge_auth(challenge)
        if answer is MISSING:
            return AuthResult(success=False, handled=True)
        user, _, digest = answer.partition(b" ")
        expected = hmac.new(self.args.password.encode(), challenge, "md5").hexdigest().encode()
        if user.decode() == self.args.user and hmac.compare_digest(digest, expected):
            return self.signed_in(server.session, "CRAM-MD5", user.decode())
        return AuthResult(success=False)

    async def auth_NTLM(self, server, args):
        if len(args) < 2:
            return AuthResult(success=False, message="501 NTLM needs an initial token")
        ntlm = NtlmServer()
        answer = await server.challenge_auth(ntlm.challenge(base64.b64decode(args[1])))
        if answer is MISSING:
            return AuthResult(success=False, handled=True)
        signed = ntlm.check(answer, self.args.user, self.args.password)
        if signed is None:
            return AuthResult(success=False)
        return self.signed_in(server.session, "NTLM", "\\".join(signed))

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        if self.args.dsn:
            responses.insert(-1, "250-DSN")
        return responses

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith(self.args.refuse):
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        envelope.rcpt_options.extend(rcpt_options)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        parsed = message_from_bytes(envelope.content, policy=policy.compat32)
        parts = []
        for part in parsed.walk():
            if part.is_multipart():
                continue
            payload = part.get_payload(decode=True) or b""
            parts.append({"type": part.get_content_type(), "charset": part.get_content_charset(),
                          "filename": part.get_filename(), "payload": base64.b64encode(payload).decode()})
        self.recorder.write({"message": {
            "mail_from": envelope.mail_from, "mail_options": envelope.mail_options,
            "rcpt_tos": envelope.rcpt_tos, "rcpt_options": envelope.rcpt_options,
            "mechanism": getattr(session, "mechanism", None), "tls": server.tls_on(),
            "data": base64.b64encode(envelope.content).decode(), "parts": parts}})
        return "250 OK queued"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--record", required=True)
    parser.add_argument("--host", default="127.0.0.1", choices=("127.0.0.1", "::1"))
    parser.add_argument("--tls", choices=("none", "implicit", "starttls"), default="none")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--dsn", action="store_true")
    parser.add_argument("--user", default="teacher")
    parser.add_argument("--password", default="s3cret")
    parser.add_argument("--refuse", default="refused")
    parser.add_argument("--exclude", nargs="*", default=[], help="mechanisms not to offer")
    args = parser.parse_args()

    context = None
    if args.tls != "none":
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
    recorder = Recorder(args.record)
    if context:
        context.sni_callback = lambda connection, name, _: recorder.write({"sni": name})
    handler = Handler(args, recorder)

    def factory():
        return RecordingSMTP(handler, recorder, args.tls == "implicit", args.dsn,
                             hostname="localhost", auth_require_tls=False,
                             authenticator=handler.authenticate, auth_exclude_mechanism=args.exclude,
                             tls_context=context if args.tls == "starttls" else None,
                             data_size_limit=64 * 1024 * 1024, timeout=30)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(
        factory, host=args.host, port=0, ssl=context if args.tls == "implicit" else None))
    print("PORT", server.sockets[0].getsockname()[1], flush=True)
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    # Stop with the test even if it could not terminate the server.
    loop.call_later(120, loop.stop)
    loop.run_forever()
    server.close()


if __name__ == "__main__":
    main()
