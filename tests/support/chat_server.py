#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A chat's incoming webhook of our own, on the loopback address, for the tests and the bench.

  chat_server.py DIR [--plain]

Makes a certificate authority and a certificate for 127.0.0.1 and localhost signed by it in DIR
(with openssl, at each start), serves HTTPS with it on 127.0.0.1 at a free port (plain HTTP with
--plain), and prints two lines once it listens: 'port N' and 'ca DIR/ca.pem'. It runs until
standard input closes or it is terminated.

Every POST is logged to DIR/posts.jsonl as it arrives, one JSON object a line: its path, its
body as text, its Content-Type, its number among the posts to that path (1 for the first) and
the time it came (time.monotonic(), which the bench compares with its own clock on the same
machine). The answer follows the path's last part, a list of answers separated by '-', one per
post to that path in turn, the last repeated: '/hooks/500-204' answers the first post 500 and
every later one 204. An answer is an HTTP status (204, 200, 404, 500, ...), '429' (rate limited:
a JSON body with "retry_after": 0.3 and a Retry-After header of 1, as Discord sends them),
'429h' (the header alone, 1 second), 'hang' (reads the post and never answers) or 'close'
(reads the post and closes the connection without a word). A CONNECT (the server taken for a
proxy) is logged with the path 'CONNECT host:port' and answered 502. A path may be changed while the
server runs: 'switch OLD NEW' on standard input makes posts to OLD answer as NEW would, and
'switched OLD' on standard output says it has taken effect.
"""
import http.server
import json
import os
import ssl
import subprocess
import sys
import threading
import time

DIR = sys.argv[1]
PLAIN = "--plain" in sys.argv[2:]
LOG = os.path.join(DIR, "posts.jsonl")
lock = threading.Lock()
counts = {}
switched = {}
hung = threading.Event()  # set at the end: hung handlers return


def make_certificates():
    ca_key, ca = os.path.join(DIR, "ca.key"), os.path.join(DIR, "ca.pem")
    key, csr, cert = (os.path.join(DIR, n) for n in ("server.key", "server.csr", "server.pem"))
    ext = os.path.join(DIR, "server.ext")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n")
    quiet = {"check": True, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca,
                    "-days", "2", "-subj", "/CN=Tumblewick test chat CA"], **quiet)
    subprocess.run(["openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", csr,
                    "-subj", "/CN=127.0.0.1"], **quiet)
    subprocess.run(["openssl", "x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial",
                    "-out", cert, "-days", "2", "-extfile", ext], **quiet)
    return ca, cert, key


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_CONNECT(self):
        # A client that takes this server for its proxy: logged, and refused.
        with lock:
            with open(LOG, "a") as f:
                f.write(json.dumps({"path": "CONNECT " + self.path, "body": "", "type": None, "number": 1,
                                    "time": time.monotonic()}) + "\n")
        self.send_response(502)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8", "replace")
        path = self.path
        with lock:
            counts[path] = counts.get(path, 0) + 1
            number = counts[path]
            script = switched.get(path, path).rstrip("/").split("/")[-1].split("-")
            with open(LOG, "a") as f:
                f.write(json.dumps({"path": path, "body": body, "type": self.headers.get("Content-Type"),
                                    "number": number, "time": time.monotonic()}) + "\n")
        answer = script[min(number, len(script)) - 1]
        if answer == "hang":
            hung.wait()
            self.close_connection = True
            return
        if answer == "close":
            self.close_connection = True
            self.connection.close()
            return
        if answer in ("429", "429h"):
            payload = json.dumps({"message": "You are being rate limited.", "retry_after": 0.3,
                                  "global": False}).encode() if answer == "429" else b""
            self.send_response(429)
            self.send_header("Retry-After", "1")
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(payload)))
            self.end_headers()
            self.wfile.write(payload)
            return
        status = int(answer)
        payload = b"" if status == 204 else json.dumps({"code": status}).encode()
        self.send_response(status)
        self.send_header("Content-Length", str(len(payload)))
        if payload:
            self.send_header("Content-Type", "application/json")
        self.end_headers()
        self.wfile.write(payload)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a client that went away, a handshake refused: the test sees what it sent


def main():
    os.makedirs(DIR, exist_ok=True)
    open(LOG, "w").close()
    server = Server(("127.0.0.1", 0), Handler)
    ca = ""
    if not PLAIN:
        ca, cert, key = make_certificates()
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"port {server.server_address[1]}", flush=True)
    print(f"ca {ca}", flush=True)
    for line in sys.stdin:
        words = line.split()
        if len(words) == 3 and words[0] == "switch":
            with lock:
                switched[words[1]] = words[2]
            print(f"switched {words[1]}", flush=True)
    hung.set()
    server.shutdown()


if __name__ == "__main__":
    main()
