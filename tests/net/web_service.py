#!/usr/bin/env python3
"""A web service for Marklow's web client: the protocol of docs/web-protocol.md over HTTPS,
its state in an SQLite file. The tests start it on a free loopback port; a school may run it
by hand to try the program:

    web_service.py --folder DIR --cert CERT.pem --key KEY.pem [--port 8443]

It prints "PORT n" once it listens. Mailed passwords are not mailed: they are written to the
"mail" table (and to stderr). --fault makes it misbehave: "fail" answers HTTP 503 with a
page that is not a reply, "slow" waits --delay seconds before answering, "stall" acts on the
request and answers only --delay seconds later (after the client gave up), "drop" closes the
connection without an answer, "lose-answer" acts on the request and then closes the connection
without the answer unless it was the first request of its connection (a request sent again on
a new connection is answered), "bad-token" hands out session tokens that end in a header line
of its own, "long-token" session tokens of 8 KB, "refuse" answers --refuse-code (20, the service
failed, by default; 2 answers as a service that does not know the operation) after recording
the request. "mixed" misbehaves at random: each request draws, from --seed, whether it
misbehaves (with the chance written in the file "fault-rate" of the folder, 0 while there is
none) and then how: dropped, stalled or refused. --fault-ops names the operations that misbehave (every one by default),
--fault-except those that never do. A request with a "requestKey" the service answered before
is answered again with the first answer, without acting on it again. Every request is noted in
the "exchanges" table with what became of it: the fault it met, the code of its answer and
whether that answer reached the client. --stdin-queries answers SQL queries on stdin (see
answer_queries). --protocol 1 makes it a service of the protocol's first version, which knows
no request keys: it acts on every request it gets and answers code 2 to the requests of any
other version. Only
127.0.0.1 is served unless --host says otherwise. Each answer is written at once, its headers
and body in one piece, with Nagle's algorithm off."""

import argparse
import hashlib
import hmac
import http.client
import http.server
import json
import os
import random
import secrets
import socketserver
import sqlite3
import ssl
import sys
import threading
import time

PATH = "/members/processor.ashx"
MAX_BODY = 4 * 1024 * 1024

OK, STUDENT_EXISTS, BAD_REQUEST, NOT_SIGNED_IN, TEACHER_TAKEN, NO_TEACHER, WRONG_PASSWORD = 0, 1, 2, 3, 4, 5, 6
CLASS_EXISTS, NO_CLASS, ALREADY_ENROLLED, NO_REPORT, NO_STUDENT = 10, 11, 12, 13, 14
SERVICE_FAILED = 20

SCHEMA = """
CREATE TABLE IF NOT EXISTS teachers (webId TEXT PRIMARY KEY, salt BLOB, hash BLOB, name TEXT, altEmail TEXT);
CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, webId TEXT);
CREATE TABLE IF NOT EXISTS classes (teacherWebId TEXT, classKey TEXT, classTitle TEXT,
                                    PRIMARY KEY (teacherWebId, classKey));
CREATE TABLE IF NOT EXISTS students (webId TEXT PRIMARY KEY, name TEXT);
CREATE TABLE IF NOT EXISTS enrolments (studentWebId TEXT, studentName TEXT, teacherWebId TEXT, classKey TEXT,
                                       PRIMARY KEY (studentWebId, studentName, teacherWebId, classKey));
CREATE TABLE IF NOT EXISTS reports (classKey TEXT, studentWebId TEXT, studentName TEXT, teacherWebId TEXT,
                                    date TEXT, term TEXT, page INTEGER, title TEXT, body TEXT,
                                    PRIMARY KEY (classKey, studentWebId, studentName, teacherWebId, title));
CREATE TABLE IF NOT EXISTS mail (address TEXT, what TEXT);
CREATE TABLE IF NOT EXISTS requests (op TEXT, fields TEXT, bearer INTEGER);
CREATE TABLE IF NOT EXISTS connections (opened REAL);
CREATE TABLE IF NOT EXISTS answers (requestKey TEXT PRIMARY KEY, digest TEXT, answer TEXT);
CREATE TABLE IF NOT EXISTS exchanges (op TEXT, requestKey TEXT, webId TEXT, name TEXT, title TEXT, fault TEXT,
                                      code INTEGER, answered INTEGER);
"""

# Operations that need no session: finding, signing in, creating an account, mailing a
# forgotten password.
OPEN_OPS = {"GetTeacher", "ValidateTeacher", "AddTeacher", "RememberTeacherPassword"}


def password_hash(password, salt):
    return hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"), salt, 100000)


class Service:
    def __init__(self, path, token_suffix="", token_bytes=24):
        self.token_suffix = token_suffix
        self.token_bytes = token_bytes
        self.db = sqlite3.connect(path, check_same_thread=False, isolation_level=None)
        # A test service: its records need not survive a power cut, and a sync per request
        # would be most of the time a request takes; nor a crash, and a journal file made and
        # removed for every request's transaction would be much of the rest.
        self.db.execute("PRAGMA synchronous = OFF")
        self.db.execute("PRAGMA journal_mode = MEMORY")
        self.db.executescript(SCHEMA)
        self.lock = threading.Lock()
        # The requests being acted on, which a query waits for.
        self.busy = threading.Condition()
        self.handling = 0

    def one(self, sql, *args):
        return self.db.execute(sql, args).fetchone()

    def note_request(self, op, record, token):
        self.db.execute("INSERT INTO requests VALUES (?, ?, ?)",
                        (op, json.dumps(sorted(k for k, v in record.items() if v not in ("", None))),
                         1 if token else 0))

    def refuse(self, op, record, token, code):
        with self.lock:
            self.note_request(op, record, token)
        if code == BAD_REQUEST:
            return reply(code, "Unknown operation %s." % op)
        return reply(code, "The service failed: %s is out of order." % op)

    def run(self, op, record, token, key="", digest=""):
        with self.lock:
            # The request is noted in the transaction of its answer: one write of the file
            # per request. A handler that fails still leaves its request noted.
            self.db.execute("BEGIN")
            try:
                self.note_request(op, record, token)
                answer = self.answer_once(op, record, token, key, digest)
                self.db.execute("COMMIT")
            except Exception:
                self.db.execute("ROLLBACK")
                self.note_request(op, record, token)
                raise
            return answer

    def answer_once(self, op, record, token, key, digest):
        """The answer of a request key answered before, when the request is the same; else the
        request is acted on and its answer kept under its key."""
        if not key:
            return self.answer(op, record, token)
        row = self.one("SELECT digest, answer FROM answers WHERE requestKey = ?", key)
        if row:
            if row[0] != digest:
                return reply(BAD_REQUEST, "The request key was given to another request.")
            return json.loads(row[1])
        answer = self.answer(op, record, token)
        self.db.execute("INSERT INTO answers VALUES (?, ?, ?)", (key, digest, json.dumps(answer)))
        return answer

    def answer(self, op, record, token):
        handler = getattr(self, "op_" + op, None)
        if handler is None:
            return reply(BAD_REQUEST, "Unknown operation %s." % op)
        signed_in = None
        if token:
            row = self.one("SELECT webId FROM sessions WHERE token = ?", token)
            signed_in = row[0] if row else None
        if op not in OPEN_OPS and signed_in is None:
            return reply(NOT_SIGNED_IN, "Please sign in first.")
        return handler(record, signed_in)

    def note_exchange(self, op, record, key, fault, code, answered):
        """What became of a request: its operation, its key, the student (or teacher) and page it
        names, how it misbehaved, the code of its answer (none when it was not acted on) and
        whether that answer reached the client."""
        record = record if isinstance(record, dict) else {}
        with self.lock:
            self.db.execute("INSERT INTO exchanges VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                            (op, key, record.get("studentWebId", record.get("webId", "")),
                             record.get("studentName", record.get("name", "")), record.get("title", ""), fault,
                             code, 1 if answered else 0))

    def note_connection(self):
        with self.lock:
            self.db.execute("INSERT INTO connections VALUES (?)", (time.time(),))

    def new_session(self, web_id):
        token = secrets.token_urlsafe(self.token_bytes)
        self.db.execute("INSERT INTO sessions VALUES (?, ?)", (token, web_id))
        return token + self.token_suffix

    def teacher(self, web_id):
        row = self.one("SELECT webId, name, altEmail FROM teachers WHERE webId = ?", web_id)
        return {"webId": row[0], "password": "", "name": row[1], "altEmail": row[2]} if row else None

    def own(self, signed_in, web_id):
        return signed_in is not None and signed_in == web_id

    # ---- teachers
    def op_GetTeacher(self, r, _):
        found = self.teacher(r.get("webId", ""))
        if not found:
            return reply(NO_TEACHER, "No teacher with that e-mail address.")
        return reply(OK, "", teacher=found)

    def op_ValidateTeacher(self, r, _):
        row = self.one("SELECT salt, hash FROM teachers WHERE webId = ?", r.get("webId", ""))
        if not row:
            return reply(NO_TEACHER, "No teacher with that e-mail address.")
        if not hmac.compare_digest(password_hash(r.get("password", ""), row[0]), row[1]):
            return reply(WRONG_PASSWORD, "Wrong password.")
        return reply(OK, "", teacher=self.teacher(r["webId"]), token=self.new_session(r["webId"]))

    def op_AddTeacher(self, r, _):
        web_id = r.get("webId", "")
        if not web_id or not r.get("password"):
            return reply(BAD_REQUEST, "An e-mail address and a password are needed.")
        if self.teacher(web_id):
            return reply(TEACHER_TAKEN, "A teacher with that e-mail address exists.")
        salt = os.urandom(16)
        self.db.execute("INSERT INTO teachers VALUES (?, ?, ?, ?, ?)",
                        (web_id, salt, password_hash(r["password"], salt), r.get("name", ""), r.get("altEmail", "")))
        return reply(OK, "", teacher=self.teacher(web_id), token=self.new_session(web_id))

    def op_UpdateTeacher(self, r, signed_in):
        old, t = r.get("oldWebId", ""), r.get("teacher", {})
        new = t.get("webId", "") or old
        if not self.own(signed_in, old):
            return reply(NOT_SIGNED_IN, "You may change only your own account.")
        if new != old and self.teacher(new):
            return reply(TEACHER_TAKEN, "A teacher with that e-mail address exists.")
        self.db.execute("UPDATE teachers SET webId = ?, name = ?, altEmail = ? WHERE webId = ?",
                        (new, t.get("name", ""), t.get("altEmail", ""), old))
        if t.get("password"):
            salt = os.urandom(16)
            self.db.execute("UPDATE teachers SET salt = ?, hash = ? WHERE webId = ?",
                            (salt, password_hash(t["password"], salt), new))
        for table, column in (("sessions", "webId"), ("classes", "teacherWebId"),
                              ("enrolments", "teacherWebId"), ("reports", "teacherWebId")):
            self.db.execute("UPDATE %s SET %s = ? WHERE %s = ?" % (table, column, column), (new, old))
        return reply(OK, "")

    def op_DeleteTeacher(self, r, signed_in):
        web_id = r.get("webId", "")
        if not self.own(signed_in, web_id):
            return reply(NOT_SIGNED_IN, "You may delete only your own account.")
        for table, column in (("teachers", "webId"), ("sessions", "webId"), ("classes", "teacherWebId"),
                              ("enrolments", "teacherWebId"), ("reports", "teacherWebId")):
            self.db.execute("DELETE FROM %s WHERE %s = ?" % (table, column), (web_id,))
        return reply(OK, "The account of %s and all its classes have been deleted." % web_id)

    def op_RememberTeacherPassword(self, r, _):
        if not self.teacher(r.get("webId", "")):
            return reply(NO_TEACHER, "No teacher with that e-mail address.")
        self.mail(r["webId"], "teacher password")
        return reply(OK, "")

    # ---- classes
    def op_AddClass(self, r, signed_in):
        t, key = r.get("teacherWebId", ""), r.get("classKey", "")
        if not self.teacher(t):
            return reply(NO_TEACHER, "No teacher with that e-mail address.")
        if not self.own(signed_in, t) or not key:
            return reply(NOT_SIGNED_IN if key else BAD_REQUEST, "Not your class." if key else "No class key.")
        row = self.one("SELECT classTitle FROM classes WHERE teacherWebId = ? AND classKey = ?", t, key)
        if row:
            return reply(CLASS_EXISTS, "The class exists.",
                         **{"class": {"teacherWebId": t, "classKey": key, "classTitle": row[0]}})
        self.db.execute("INSERT INTO classes VALUES (?, ?, ?)", (t, key, r.get("classTitle", "")))
        return reply(OK, "")

    def class_op(self, r, signed_in, sql):
        t, key = r.get("teacherWebId", ""), r.get("classKey", "")
        if not self.own(signed_in, t):
            return reply(NOT_SIGNED_IN, "Not your class.")
        if not self.one("SELECT 1 FROM classes WHERE teacherWebId = ? AND classKey = ?", t, key):
            return reply(NO_CLASS, "No such class.")
        for statement in sql:
            self.db.execute(statement, {"t": t, "k": key, "title": r.get("classTitle", "")})
        return reply(OK, "")

    def op_UpdateClass(self, r, s):
        return self.class_op(r, s, ["UPDATE classes SET classTitle = :title WHERE teacherWebId = :t AND classKey = :k"])

    def op_DeleteClass(self, r, s):
        return self.class_op(r, s, ["DELETE FROM %s WHERE teacherWebId = :t AND classKey = :k" % table
                                    for table in ("classes", "enrolments", "reports")])

    def op_GetClass(self, r, s):
        return self.class_op(r, s, [])

    def op_TeacherGetClassInfo(self, r, s):
        return self.class_op(r, s, [])

    # ---- students
    def op_AddStudent(self, r, _):
        web_id = r.get("webId", "")
        if not web_id:
            return reply(BAD_REQUEST, "No student web ID.")
        if self.one("SELECT 1 FROM students WHERE webId = ?", web_id):
            return reply(STUDENT_EXISTS, "The student exists.")
        self.db.execute("INSERT INTO students VALUES (?, ?)", (web_id, r.get("name", "")))
        return reply(OK, "")

    # A student is a web ID and a name: brothers and sisters share their parent's address.
    def op_AddStudentClass(self, r, signed_in):
        s, name, t, key = r.get("studentWebId", ""), r.get("studentName", ""), r.get("teacherWebId", ""), r.get("classKey", "")
        if not self.own(signed_in, t):
            return reply(NOT_SIGNED_IN, "Not your class.")
        if not self.one("SELECT 1 FROM classes WHERE teacherWebId = ? AND classKey = ?", t, key):
            return reply(NO_CLASS, "No such class.")
        if not self.one("SELECT 1 FROM students WHERE webId = ?", s):
            return reply(NO_STUDENT, "No such student.")
        if self.one("SELECT 1 FROM enrolments WHERE studentWebId = ? AND studentName = ? AND teacherWebId = ?"
                    " AND classKey = ?", s, name, t, key):
            return reply(ALREADY_ENROLLED, "The student is enrolled.")
        self.db.execute("INSERT INTO enrolments VALUES (?, ?, ?, ?)", (s, name, t, key))
        return reply(OK, "")

    def op_DeleteStudentClass(self, r, signed_in):
        s, name, t, key = r.get("studentWebId", ""), r.get("studentName", ""), r.get("teacherWebId", ""), r.get("classKey", "")
        if not self.own(signed_in, t):
            return reply(NOT_SIGNED_IN, "Not your class.")
        for table in ("enrolments", "reports"):
            self.db.execute("DELETE FROM %s WHERE studentWebId = ? AND studentName = ? AND teacherWebId = ?"
                            " AND classKey = ?" % table, (s, name, t, key))
        return reply(OK, "")

    # The students enrolled in the class; nothing is changed.
    def op_GetClassStudents(self, r, signed_in):
        t, key = r.get("teacherWebId", ""), r.get("classKey", "")
        if not self.own(signed_in, t):
            return reply(NOT_SIGNED_IN, "Not your class.")
        if not self.one("SELECT 1 FROM classes WHERE teacherWebId = ? AND classKey = ?", t, key):
            return reply(NO_CLASS, "No such class.")
        rows = self.db.execute("SELECT studentWebId, studentName FROM enrolments WHERE teacherWebId = ? AND classKey = ?"
                               " ORDER BY studentName, studentWebId", (t, key)).fetchall()
        return reply(OK, "", students=[{"webId": s, "name": name} for s, name in rows])

    def op_RememberStudentPassword(self, r, _):
        if not self.one("SELECT 1 FROM students WHERE webId = ?", r.get("webId", "")):
            return reply(NO_STUDENT, "No student with web ID %s." % r.get("webId", ""))
        self.mail(r["webId"], "student password")
        return reply(OK, "")

    def op_SendStudentLoginInformation(self, r, _):
        if not self.one("SELECT 1 FROM students WHERE webId = ?", r.get("webId", "")):
            return reply(NO_STUDENT, "No student with web ID %s." % r.get("webId", ""))
        self.mail(r.get("copyTo", ""), "login information of " + r["webId"])
        return reply(OK, "")

    # ---- reports
    def op_AddReport(self, r, signed_in):
        t = r.get("teacherWebId", "")
        if not self.own(signed_in, t):
            return reply(NOT_SIGNED_IN, "Not your class.")
        if not self.one("SELECT 1 FROM enrolments WHERE studentWebId = ? AND studentName = ? AND teacherWebId = ?"
                        " AND classKey = ?", r.get("studentWebId", ""), r.get("studentName", ""), t, r.get("classKey", "")):
            return reply(NO_STUDENT, "The student is not enrolled in the class.")
        self.db.execute("INSERT OR REPLACE INTO reports VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        tuple(r.get(k, "") for k in ("classKey", "studentWebId", "studentName", "teacherWebId",
                                                     "date", "term")) + (int(r.get("page", 0)),)
                        + tuple(r.get(k, "") for k in ("title", "body")))
        return reply(OK, "")

    def op_DeleteReport(self, r, signed_in):
        t = r.get("teacherWebId", "")
        if not self.own(signed_in, t):
            return reply(NOT_SIGNED_IN, "Not your class.")
        gone = self.db.execute("DELETE FROM reports WHERE classKey = ? AND studentWebId = ? AND studentName = ?"
                               " AND teacherWebId = ? AND title = ?",
                               (r.get("classKey", ""), r.get("studentWebId", ""), r.get("studentName", ""), t,
                                r.get("title", ""))).rowcount
        return reply(OK, "") if gone else reply(NO_REPORT, "No such page.")

    def mail(self, address, what):
        self.db.execute("INSERT INTO mail VALUES (?, ?)", (address, what))
        print("MAIL %s: %s" % (address, what), file=sys.stderr, flush=True)


def reply(code, message, **extra):
    answer = {"code": code, "message": message}
    answer.update(extra)
    return answer


class Headers(dict):
    """A request's headers by their names in lower case: as much as the service and the
    standard handler read of them."""

    def get(self, name, default=None):
        return dict.get(self, name.lower(), default)


def parse_headers(fp, _class=None):
    """The standard handler's header parser without the e-mail parser behind it, which took
    about a third of the time the service spent on a request. The lines are read, and their
    limits kept, as the standard parser reads them; of a header given twice the last counts."""
    headers = Headers()
    for line in http.client._read_headers(fp):
        name, colon, value = line.decode("iso-8859-1").partition(":")
        if colon:
            headers[name.strip().lower()] = value.strip()
    return headers


http.client.parse_headers = parse_headers


MIXED_FAULTS = ("drop", "stall", "refuse")


def make_handler(service, options):
    draws = random.Random(options.seed)
    draws_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"
        disable_nagle_algorithm = True

        def log_message(self, *args):
            pass

        def setup(self):
            super().setup()
            self.requests = 0  # the requests this connection has carried
            service.note_connection()

        def send(self, status, body, content_type="application/json"):
            data = body.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(data)))
            # The headers wait in their buffer and go out with the body in one write.
            self._headers_buffer.append(b"\r\n" + data)
            self.flush_headers()

        def do_GET(self):
            self.send(405, "Use POST.\n", "text/plain")

        def faulty(self, op):
            """True for an operation the fault is for."""
            if options.fault_ops and op not in options.fault_ops.split(","):
                return False
            return not (options.fault_except and op in options.fault_except.split(","))

        def draw(self, op):
            """The fault of this request: the one chosen, or for "mixed" a random one or none."""
            if options.fault != "mixed":
                return options.fault
            try:
                with open(os.path.join(options.folder, "fault-rate")) as rate_file:
                    rate = float(rate_file.read())
            except (OSError, ValueError):
                rate = 0.0
            with draws_lock:
                return draws.choice(MIXED_FAULTS) if draws.random() < rate else "none"

        def misbehaves(self, op, record, key):
            """Answers as the fault says for the operation; false when it answers as the service."""
            if not self.faulty(op):
                return False
            if self.fault == "drop":
                service.note_exchange(op, record, key, "drop", None, False)
                self.close_connection = True
                return True
            if self.fault == "slow":
                # A query does not wait for a request the service has yet to look at.
                self.settle()
                time.sleep(options.delay)
            if self.fault == "fail":
                service.note_exchange(op, record, key, "fail", None, False)
                self.send(503, "<html><body>Service unavailable</body></html>", "text/html")
                return True
            if self.fault == "refuse" and op is not None:
                answer = service.refuse(op, record, self.bearer(), options.refuse_code)
                service.note_exchange(op, record, key, "refuse", answer["code"], True)
                self.send(200, json.dumps(answer))
                return True
            return False

        def bearer(self):
            authorization = self.headers.get("Authorization", "")
            return authorization[7:] if authorization.startswith("Bearer ") else ""

        def do_POST(self):
            with service.busy:
                service.handling += 1
            self.settled = False
            try:
                self.answer_post()
            finally:
                self.settle()

        def settle(self):
            """Marks the request settled once: acted on (or not) and noted, whatever is still to
            be sent. The test's queries wait for every request to be settled."""
            if self.settled:
                return
            self.settled = True
            with service.busy:
                service.handling -= 1
                service.busy.notify_all()

        def answer_post(self):
            length = int(self.headers.get("Content-Length", "0"))
            if length < 0 or length > MAX_BODY:
                self.send(413, "Too large.\n", "text/plain")
                return
            body = self.rfile.read(length)
            try:
                request = json.loads(body)
                op, record = request["op"], request.get("record", {})
                if request.get("version") != options.protocol or not isinstance(op, str) or not isinstance(record, dict):
                    raise ValueError
            except (ValueError, KeyError, TypeError):
                op, record, request = None, None, {}
            # A service of the first version knows no request keys.
            key = request.get("requestKey", "") if options.protocol > 1 else ""
            if not isinstance(key, str):
                key = ""
            self.fault = self.draw(op)
            if self.misbehaves(op, record, key):
                return
            if self.path != PATH:
                self.send(404, "Not found.\n", "text/plain")
                return
            if op is None:
                self.send(200, json.dumps(reply(BAD_REQUEST, "The request is not understood.")))
                return
            digest = hashlib.sha256(body + b"\0" + self.bearer().encode("utf-8")).hexdigest()
            answer = service.run(op, record, self.bearer(), key, digest)
            lost = self.loses_answer(op)
            stalled = self.fault == "stall" and self.faulty(op)
            service.note_exchange(op, record, key, "lose-answer" if lost else "stall" if stalled else "none",
                                  answer["code"], not (lost or stalled))
            if lost:
                self.close_connection = True
                return
            if stalled:
                # The answer comes after the client gave up waiting.
                self.settle()
                time.sleep(options.delay)
                self.close_connection = True
                try:
                    self.send(200, json.dumps(answer))
                except OSError:
                    pass  # the client gave up waiting
                return
            self.send(200, json.dumps(answer))

        def loses_answer(self, op):
            """True for a request, not the first of its connection, whose answer the fault loses."""
            self.requests += 1
            if self.fault != "lose-answer" or not self.faulty(op):
                return False
            return self.requests > 1

    return Handler


def answer_queries(service):
    """Answers each line of stdin, an SQL query as a JSON string, with a line of its rows as a JSON
    array (an object with the error when it fails), once no request is being acted on."""
    for line in sys.stdin:
        with service.busy:
            service.busy.wait_for(lambda: service.handling == 0, timeout=10)
        try:
            with service.lock:
                rows = service.db.execute(json.loads(line)).fetchall()
            out = [[v if not isinstance(v, bytes) else "" for v in row] for row in rows]
        except (ValueError, sqlite3.Error) as error:
            out = {"error": str(error)}
        print(json.dumps(out), flush=True)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--folder", required=True, help="where the SQLite file service.sqlite is kept")
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0, help="0: a free port")
    parser.add_argument("--fault", choices=["none", "fail", "slow", "drop", "bad-token", "long-token", "refuse",
                                            "lose-answer", "stall", "mixed"],
                        default="none")
    parser.add_argument("--fault-ops", default="", help="comma-separated operations; empty: every one")
    parser.add_argument("--fault-except", default="", help="comma-separated operations that never misbehave")
    parser.add_argument("--refuse-code", type=int, default=SERVICE_FAILED, help="the code a refusing service answers")
    parser.add_argument("--protocol", type=int, default=2, help="the version of the protocol the service speaks")
    parser.add_argument("--delay", type=float, default=30.0)
    parser.add_argument("--seed", type=int, default=0, help="the seed of the draws of --fault mixed")
    parser.add_argument("--stdin-queries", action="store_true",
                        help="answer SQL queries, one JSON string a line on stdin, with their rows on stdout")
    options = parser.parse_args()

    os.makedirs(options.folder, exist_ok=True)
    token_suffix = "\r\nX-Injected: yes" if options.fault == "bad-token" else ""
    token_bytes = 6144 if options.fault == "long-token" else 24
    service = Service(os.path.join(options.folder, "service.sqlite"), token_suffix, token_bytes)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(options.cert, options.key)
    server = Server((options.host, options.port), make_handler(service, options))
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    if options.stdin_queries:
        threading.Thread(target=answer_queries, args=(service,), daemon=True).start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
