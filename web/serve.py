#!/usr/bin/env python3
"""Serves the built site as a host should (scripts/web): the .br or .gz copy beside a file when
the browser takes it, with Content-Encoding and Vary; the files named with the build's hash kept
for good ("immutable"); index.html, sw.js and the manifest checked on every visit, so a new
build is found at once; the right types for WebAssembly and the manifest.

Usage: serve.py DIR PORT [ADDRESS]
"""
import email.utils
import http.server
import os
import re
import sys

HASHED = re.compile(r"^velmora\.[0-9a-f]{12}\.(js|wasm|data)$")
ALWAYS_CHECKED = {"index.html", "sw.js", "manifest.webmanifest"}
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
# The encodings a copy may be in, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def cache_control(name):
    """The Cache-Control of a file of the site, by its name."""
    if HASHED.match(name):
        return "public, max-age=31536000, immutable"
    if name in ALWAYS_CHECKED:
        return "no-cache"
    return "public, max-age=86400"


def accepted(header):
    """The content codings an Accept-Encoding header takes (q=0 refuses one)."""
    out = set()
    for part in header.split(","):
        token, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and float(q[2:] or 0) == 0:
            continue
        if token:
            out.add(token.strip().lower())
    return out


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """A static handler that picks a precompressed copy and names the caching of each file."""

    # Every answer has its length, so one connection serves the page and all its files.
    protocol_version = "HTTP/1.1"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        name = os.path.basename(path)
        if not os.path.isfile(path) or name.endswith((".gz", ".br")):
            self.send_error(404, "File not found")
            return None
        takes = accepted(self.headers.get("Accept-Encoding", ""))
        encoding, served = None, path
        for coding, suffix in ENCODINGS:
            if coding in takes and os.path.isfile(path + suffix):
                encoding, served = coding, path + suffix
                break
        try:
            f = open(served, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        stat = os.fstat(f.fileno())
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1],
                                                   "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("Cache-Control", cache_control(name))
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        return f


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: serve.py DIR PORT [ADDRESS]")
    site, port = sys.argv[1], int(sys.argv[2])
    address = sys.argv[3] if len(sys.argv) == 4 else "127.0.0.1"

    def handler(*args, **kwargs):
        return SiteHandler(*args, directory=site, **kwargs)

    with http.server.ThreadingHTTPServer((address, port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
